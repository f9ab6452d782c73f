// The Landau and Bragg-Williams ordering terms.  Every property is the derivative of the excess
// Gibbs energy at the equilibrium order parameter, where dG/dQ = 0 (or Q sits at a bound), so
// S, V and H follow at fixed Q and Cp from the change of Q with T.
#include "species/ordering.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "species/conversions.h"

namespace veltraq {

namespace thermo {

namespace {

constexpr int MAXBIS = 400;  // bisection steps; each halves its interval, so far more than needed

// Landau excess (Holland & Powell 1998, 2011).  Tc rises linearly with P; Q^4 = (Tc - T)/Tc0
// below Tc with the 1-bar Tc0, and Q = 0 above; Q0 is Q at TREF, PREF.
// Given: o, P (bar), T (K).  Returned: the excess and Q.
OrderingExcess landau(const OrderingTerm& o, double P, double T) {
  const double Tc = o.Tc0 + o.Vmax * CCBAR_CAL / o.Smax * (P - PREF);
  const double q02 = o.Tc0 > TREF ? std::sqrt(1.0 - TREF / o.Tc0) : 0.0;  // Q0^2
  const double q2 = T < Tc ? std::sqrt((Tc - T) / o.Tc0) : 0.0;         // Q^2
  OrderingExcess e;
  e.Q = std::sqrt(q2);
  StandardProps& x = e.props;
  x.G = o.Smax * ((T - Tc) * q2 + o.Tc0 * q2 * q2 * q2 / 3.0) +
        o.Smax * o.Tc0 * (q02 - q02 * q02 * q02 / 3.0) - T * o.Smax * q02 +
        o.Vmax * CCBAR_CAL * q02 * (P - PREF);
  x.S = o.Smax * (q02 - q2);
  x.V = o.Vmax * (q02 - q2);
  x.H = x.G + T * x.S;
  x.Cp = T < Tc ? T * o.Smax / (2.0 * std::sqrt(o.Tc0 * (Tc - T))) : 0.0;
  return e;
}

// Bragg-Williams model at one state: one A and n B atoms over a site of multiplicity 1 and n
// sites of multiplicity 1, with dH* = dH + P dV and W* = W + P Wv.  Functions of t = ln(1 - Q),
// which keeps the digits of 1 - Q near full order.
struct BraggWilliams {
  double dHs, Ws, n, f, T, k;  // k = R T f n / (n + 1)

  BraggWilliams(const OrderingTerm& o, double P, double T_)
      : dHs(o.dH + CCBAR_CAL * o.dV * P), Ws(o.W + CCBAR_CAL * o.Wv * P), n(o.n), f(o.factor),
        T(T_), k(GASCON * T_ * o.factor * o.n / (o.n + 1.0)) {}

  // ln[(1 + nQ)(n + Q) / (n (1 - Q)^2)] at t, with y = exp(t) = 1 - Q (the caller's, so that
  // the bisection of dG/dQ takes one exponential a step).
  double lnratio(double t, double y) const {
    return std::log((n + 1.0 - n * y) * (n + 1.0 - y) / n) - 2.0 * t;
  }
  // dG/dQ at t.
  double dGdQ(double t) const {
    const double y = std::exp(t);
    return -dHs + (2.0 * y - 1.0) * Ws + k * lnratio(t, y);
  }
  // h(Q) = n/(1 + nQ) + 1/(n + Q) + 2/(1 - Q), so that d2G/dQ2 = k h - 2 W*.
  double h(double y) const { return n / (n + 1.0 - n * y) + 1.0 / (n + 1.0 - y) + 2.0 / y; }
  double dhdy(double y) const {
    const double a = n + 1.0 - n * y, b = n + 1.0 - y;
    return n * n / (a * a) + 1.0 / (b * b) - 2.0 / (y * y);
  }
  // Configurational entropy at t, cal/(mol K).
  double Sconf(double t) const {
    const double y = std::exp(t), m = n + 1.0;
    auto xlnx = [](double x, double lnx) { return x > 0.0 ? x * lnx : 0.0; };
    const double site1 = xlnx(1.0 - n * y / m, std::log1p(-n * y / m)) +
                         xlnx(n * y / m, std::log(n / m) + t);
    const double siten = xlnx(y / m, t - std::log(m)) + xlnx(1.0 - y / m, std::log1p(-y / m));
    return -GASCON * f * (site1 + n * siten);
  }
  // G(Q) relative to the fully ordered mineral at t.
  double G(double t) const {
    const double y = std::exp(t);
    return y * dHs + (1.0 - y) * y * Ws - T * Sconf(t);
  }
};

// Bisection of fn on [lo, hi] whose ends differ in sign (or one is zero); always returns a
// point of the interval, within one ulp of a sign change when the ends bracket one.
template <class Fn>
double bisect(Fn fn, double lo, double hi) {
  double flo = fn(lo);
  if (flo == 0.0) return lo;
  if (fn(hi) == 0.0) return hi;
  for (int i = 0; i < MAXBIS; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    const double fm = fn(mid);
    if (fm == 0.0) return mid;
    if ((fm < 0.0) == (flo < 0.0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// The equilibrium t = ln(1 - Q) of the Bragg-Williams term: the least G(Q) over 0 <= Q < 1.
// dG/dQ - k h has at most two turning points (h is convex), so [0, 1) splits into at most three
// intervals on which dG/dQ is monotonic; each rising one holds at most one minimum, found by
// bisection, and Q = 0 is a candidate of its own.
double bwequilibrium(const BraggWilliams& b) {
  // The least h: its derivative in y = 1 - Q rises from -inf; below ylo it is negative.
  const double ylo = 0.5 * std::sqrt(2.0 / (b.n * b.n + 1.0 / (b.n * b.n)));
  const double ym = b.dhdy(1.0) <= 0.0 ? 1.0 : bisect([&](double y) { return b.dhdy(y); }, ylo, 1.0);
  const double tm = std::log(ym);
  // Below tfar, dG/dQ > 0 whatever Q: -2k t exceeds dH* + |W*|.
  const double tfar = -(std::max(b.dHs, 0.0) + std::abs(b.Ws)) / (2.0 * b.k) - 1.0;
  std::array<std::array<double, 2>, 2> rising{};  // [t of larger Q, t of smaller Q]
  int nrising = 0;
  if (b.k * b.h(ym) >= 2.0 * b.Ws) {
    rising[nrising++] = {tfar, 0.0};
  } else {
    auto turn = [&](double t) { return b.k * b.h(std::exp(t)) - 2.0 * b.Ws; };
    // Near full order h grows as 2/y, so k h > 2 W* for y < k / W*.
    const double tinner = std::min(std::log(b.k / b.Ws) - 1.0, tm);
    const double t2 = bisect(turn, tinner, tm);
    rising[nrising++] = {std::min(tfar, t2 - 1.0), t2};
    if (turn(0.0) > 0.0) rising[nrising++] = {bisect(turn, tm, 0.0), 0.0};
  }
  double best = 0.0, gbest = b.G(0.0);
  for (int i = 0; i < nrising; ++i) {
    const auto [ta, tb] = rising[static_cast<std::size_t>(i)];
    auto F = [&](double t) { return b.dGdQ(t); };
    if (!(F(tb) < 0.0 && F(ta) > 0.0)) continue;
    const double t = bisect(F, ta, tb);
    const double g = b.G(t);
    if (g < gbest) best = t, gbest = g;
  }
  return best;
}

// Bragg-Williams excess at the equilibrium Q.  Given: o, P (bar), T (K).  Returned: the excess
// and Q.
OrderingExcess braggwilliams(const OrderingTerm& o, double P, double T) {
  const BraggWilliams b(o, P, T);
  const double t = bwequilibrium(b);
  const double y = std::exp(t);
  OrderingExcess e;
  e.Q = 1.0 - y;
  StandardProps& x = e.props;
  x.G = b.G(t);
  x.S = b.Sconf(t);
  x.H = y * b.dHs + (1.0 - y) * y * b.Ws;
  x.V = y * o.dV + (1.0 - y) * y * o.Wv;
  // Cp = T (dS/dQ)^2 / (d2G/dQ2); dS/dQ vanishes at Q = 0, where Q may sit at its bound.
  const double dSdQ = -(b.k / T) * b.lnratio(t, y);
  const double gqq = b.k * b.h(y) - 2.0 * b.Ws;
  x.Cp = dSdQ != 0.0 && gqq > 0.0 ? T * dSdQ * dSdQ / gqq : 0.0;
  return e;
}

}  // namespace

OrderingCache::OrderingCache(std::size_t slots) : mask(std::bit_ceil(std::max<std::size_t>(slots, 1)) - 1) {}

OrderingCache::Key OrderingCache::keyof(const OrderingTerm& o, double P, double T) {
  auto b = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  return {static_cast<std::uint64_t>(o.model), b(o.Tc0), b(o.Smax), b(o.Vmax), b(o.dH), b(o.dV), b(o.W),
          b(o.Wv), b(o.n), b(o.factor), b(P), b(T)};
}

// Slot of key k: the words mixed by multiplication (Fibonacci hashing), the high bits taken.
std::size_t OrderingCache::slotof(const Key& k) const {
  constexpr std::uint64_t MIX = 0x9e3779b97f4a7c15ULL;
  std::uint64_t h = 0;
  for (std::uint64_t w : k) h = (h ^ w ^ (w >> 32)) * MIX;
  return static_cast<std::size_t>(h >> 32) & mask;
}

const OrderingExcess* OrderingCache::find(const OrderingTerm& o, double P, double T) const {
  if (table.empty() || o.model == OrderingModel::none) return nullptr;
  const Key k = keyof(o, P, T);
  const Entry& e = table[slotof(k)];
  return e.key == k ? &e.value : nullptr;
}

void OrderingCache::store(const OrderingTerm& o, double P, double T, const OrderingExcess& x) {
  if (o.model == OrderingModel::none) return;
  if (table.empty()) table.resize(mask + 1);
  const Key k = keyof(o, P, T);
  Entry& e = table[slotof(k)];
  e.key = k;
  e.value = x;
}

std::optional<std::string> ordering_fault(const OrderingTerm& o) {
  auto bad = [](double v) { return !(v > 0.0) || !std::isfinite(v); };
  switch (o.model) {
    case OrderingModel::none: return std::nullopt;
    case OrderingModel::landau:
      if (bad(o.Tc0) || bad(o.Smax)) return "Landau term needs Tc0 > 0 and Smax > 0";
      if (!std::isfinite(o.Vmax)) return "Landau term needs a finite Vmax";
      return std::nullopt;
    case OrderingModel::bragg_williams:
      if (bad(o.n) || bad(o.factor)) return "Bragg-Williams term needs n > 0 and factor > 0";
      for (double v : {o.dH, o.dV, o.W, o.Wv})
        if (!std::isfinite(v)) return "Bragg-Williams term needs finite dH, dV, W and Wv";
      return std::nullopt;
  }
  return std::nullopt;
}

OrderingExcess ordering_excess(const OrderingTerm& o, double P, double T, OrderingCache* cache) {
  if (o.model == OrderingModel::none) return {};
  if (!(T > 0.0) || ordering_fault(o)) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {{nan, nan, nan, nan, nan}, nan};
  }
  if (o.model == OrderingModel::landau) return landau(o, P, T);
  if (cache == nullptr) return braggwilliams(o, P, T);
  if (const OrderingExcess* kept = cache->find(o, P, T)) return *kept;
  const OrderingExcess x = braggwilliams(o, P, T);
  cache->store(o, P, T, x);
  return x;
}

void add_ordering(const OrderingTerm& o, double P, double T, StandardProps& r, OrderingCache* cache) {
  if (o.model == OrderingModel::none) return;
  const StandardProps x = ordering_excess(o, P, T, cache).props;
  r.G += x.G, r.H += x.H, r.S += x.S, r.V += x.V, r.Cp += x.Cp;
}

}  // namespace thermo

}  // namespace veltraq
