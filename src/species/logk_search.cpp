// The log K search: a scan of the bracket, each sign change refined by Brent's method, with the
// classic golden-section point kept where it lands on a root.
#include "species/logk_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "species/conversions.h"
#include "species/species_props.h"

namespace veltraq::logk {

namespace {

// Golden-section stage: ratio (3 - sqrt 5) / 2 and step limit; the acceptance divisor.
constexpr double GOLDEN = 0.3819660112501051;
constexpr int MAXSTEP = 50;
constexpr double KTOL = 1.0e6;
// Scan: steps of the bracket; halvings of a step where the curvature may hide two roots, and
// the most points they may add; bisections that locate an edge of the states with a value.
constexpr int STEPS = 100;
constexpr int PASSES = 12;
constexpr std::size_t MOREPOINTS = 400;
constexpr int EDGESTEPS = 40;
// Distinct points: closer than this times the bracket's scale count as one.
constexpr double XREL = 1.0e-12;
// Brent's method: iteration limit; it refines to this fraction of the acceptance where it can.
constexpr int BRENTSTEPS = 200;
constexpr double FINER = 1.0e-3;

// A point of the scan: x and log K - target there (none beyond the equations).
struct Node {
  double x;
  std::optional<double> g;
};

// log K - target at x, none where there is no finite value.
std::optional<double> misfit(const LogKAt& logk, double target, double x, bool classic) {
  const std::optional<double> k = logk(x, classic);
  if (!k || !std::isfinite(*k)) return std::nullopt;
  return *k - target;
}

// The golden-section search of |log K - target| over [lo, hi], as the console's univariant
// runs have always made it.  Returned: the point accepted, or none (not found within the step
// limit, or a trial point without a value).
std::optional<double> golden(const LogKAt& logk, double target, double lo, double hi, double accept) {
  auto f = [&](double x) -> double {
    const std::optional<double> g = misfit(logk, target, x, true);
    return g ? std::fabs(*g) : std::numeric_limits<double>::quiet_NaN();
  };
  double a = lo, b = hi;
  const double major = (b - a) * GOLDEN;
  double c = a + major, d = b - major;
  double fc = f(c);
  if (std::isnan(fc)) return std::nullopt;
  double fd = f(d);
  for (int j = 0;; ++j) {
    if (std::isnan(fc) || std::isnan(fd)) return std::nullopt;
    if (fc <= accept || fd <= accept) return fc <= accept ? c : d;
    if (j > MAXSTEP) return std::nullopt;
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = a + (b - a) * GOLDEN;
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = b - (b - a) * GOLDEN;
      fd = f(d);
    }
  }
}

// The scan points: STEPS equal steps of [lo, hi] and the knots within it, ascending, each once.
std::vector<double> scanpoints(double lo, double hi, std::span<const double> knots, double xtol) {
  std::vector<double> xs;
  for (int i = 0; i <= STEPS; ++i) xs.push_back(i == STEPS ? hi : lo + (hi - lo) * i / STEPS);
  for (double k : knots)
    if (std::isfinite(k) && k > lo && k < hi) xs.push_back(k);
  std::sort(xs.begin(), xs.end());
  std::vector<double> out;
  for (double x : xs)
    if (out.empty() || x - out.back() > xtol) out.push_back(x);
  if (out.back() != hi) out.back() = hi;
  return out;
}

// Locates each edge between a point with a value and one without by bisection, adding the
// last points on either side.
void edges(const LogKAt& logk, double target, double xtol, std::vector<Node>& nodes) {
  std::vector<Node> added;
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    if (nodes[i].g.has_value() == nodes[i + 1].g.has_value()) continue;
    Node in = nodes[i].g ? nodes[i] : nodes[i + 1], out = nodes[i].g ? nodes[i + 1] : nodes[i];
    for (int s = 0; s < EDGESTEPS && std::fabs(out.x - in.x) > xtol; ++s) {
      const double m = 0.5 * (in.x + out.x);
      const Node n{m, misfit(logk, target, m, false)};
      (n.g ? in : out) = n;
    }
    added.push_back(in);
    added.push_back(out);
  }
  nodes.insert(nodes.end(), added.begin(), added.end());
  std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.x < b.x; });
}

// True when the parabola through three points with values, all of one sign, has its vertex
// between the outer two with a value of the other sign or within accept of zero: a pair of
// roots (or a touching one) may lie there.
bool hides(const Node& p, const Node& q, const Node& r, double accept) {
  const double a = *p.g, b = *q.g, c = *r.g;
  if ((a > 0) != (b > 0) || (b > 0) != (c > 0)) return false;
  const double d1 = (b - a) / (q.x - p.x), d2 = (c - b) / (r.x - q.x);
  const double curv = (d2 - d1) / (r.x - p.x);  // half the second derivative
  if (curv == 0.0) return false;
  // p(x) = b + s (x - q.x) + curv (x - q.x)^2 with s the slope at q.x
  const double s = d1 + curv * (q.x - p.x);
  const double xv = q.x - s / (2 * curv);
  if (!(xv > p.x && xv < r.x)) return false;
  const double v = b - s * s / (4 * curv);
  return std::fabs(v) <= accept || (v > 0) != (b > 0);
}

// Halves the steps around each place where the curvature may hide roots, until none is left,
// the steps reach minstep, or MOREPOINTS points were added.
void refine(const LogKAt& logk, double target, double accept, double minstep, std::vector<Node>& nodes) {
  std::size_t more = 0;
  for (int pass = 0; pass < PASSES && more < MOREPOINTS; ++pass) {
    std::vector<double> split;
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i) {
      const Node &p = nodes[i - 1], &q = nodes[i], &r = nodes[i + 1];
      if (!p.g || !q.g || !r.g || !hides(p, q, r, accept)) continue;
      if (q.x - p.x > minstep) split.push_back(0.5 * (p.x + q.x));
      if (r.x - q.x > minstep) split.push_back(0.5 * (q.x + r.x));
    }
    std::sort(split.begin(), split.end());
    split.erase(std::unique(split.begin(), split.end()), split.end());
    if (split.empty()) return;
    for (double x : split) {
      if (more == MOREPOINTS) break;
      nodes.push_back(Node{x, misfit(logk, target, x, false)});
      ++more;
    }
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.x < b.x; });
  }
}

// Brent's method on [a, b] where log K - target changes sign (fa, fb).  Returned: the root,
// where |log K - target| <= accept * FINER or, when the bracket closes first, <= accept; none
// for a jump of log K (the bracket closes farther from the value) or a state without a value.
std::optional<double> brent(const LogKAt& logk, double target, double a, double fa, double b, double fb,
                            double accept, double xtol, bool& skipped) {
  double c = a, fc = fa, d = b - a, e = d;
  for (int it = 0; it < BRENTSTEPS; ++it) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    if (std::fabs(fb) <= accept * FINER) return b;
    const double tol = 2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * xtol;
    const double m = 0.5 * (c - b);
    // The bracket closed: a root within the acceptance, or a sign change without one (a jump).
    if (std::fabs(m) <= tol) return std::fabs(fb) <= accept ? std::optional<double>(b) : std::nullopt;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      double p, q;
      const double s = fb / fa;
      if (a == c) {
        p = 2 * m * s;
        q = 1 - s;
      } else {
        const double r = fb / fc, t = fa / fc;
        p = s * (2 * m * t * (t - r) - (b - a) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = m;
        e = m;
      }
    } else {
      d = m;
      e = m;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
    const std::optional<double> g = misfit(logk, target, b, false);
    if (!g) {
      skipped = true;  // a gap too narrow for the scan: the point is not the scan's
      return std::nullopt;
    }
    fb = *g;
  }
  return std::fabs(fb) <= accept ? std::optional<double>(b) : std::nullopt;
}

// A root and the interval of the scan it stands for.
struct Found {
  double x, from, to;
};

}  // namespace

void transition_temperatures(const thermo::MineralData& m, double P, std::vector<double>& knots) {
  for (int j = 0; j < m.ntr && j < thermo::MAXTRN; ++j) {
    const thermo::PhaseTransition& t = m.transition[static_cast<std::size_t>(j)];
    knots.push_back(t.T - TZERO);
    if (t.dPdT != 0.0) knots.push_back(thermo::transition_temperature(t, P) - TZERO);
  }
}

void transition_pressures(const thermo::MineralData& m, double T, std::vector<double>& knots) {
  for (int j = 0; j < m.ntr && j < thermo::MAXTRN; ++j) {
    const thermo::PhaseTransition& t = m.transition[static_cast<std::size_t>(j)];
    if (t.dPdT != 0.0) knots.push_back(thermo::transition_pressure(t, T + TZERO));
  }
}

double acceptance(double target) { return (std::fabs(target) + 1.0) / KTOL; }

Roots find_roots(const LogKAt& logk, double target, double lo, double hi, std::span<const double> knots) {
  Roots out;
  const double accept = acceptance(target);
  const double xtol = XREL * (std::fabs(lo) + std::fabs(hi) + 1.0);
  const std::optional<double> classic = golden(logk, target, lo, hi, accept);

  std::vector<Node> nodes;
  for (double x : scanpoints(lo, hi, knots, xtol)) nodes.push_back(Node{x, misfit(logk, target, x, false)});
  edges(logk, target, xtol, nodes);
  refine(logk, target, accept, (hi - lo) * 1e-6, nodes);

  std::vector<Found> found;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (!n.g) {
      if (!out.skipped) out.skipx = n.x;
      out.skipped = true;
      continue;
    }
    const double k = *n.g + target;
    out.kmin = out.anyvalue ? std::min(out.kmin, k) : k;
    out.kmax = out.anyvalue ? std::max(out.kmax, k) : k;
    out.anyvalue = true;
    const double from = i > 0 ? nodes[i - 1].x : n.x, to = i + 1 < nodes.size() ? nodes[i + 1].x : n.x;
    if (std::fabs(*n.g) <= accept) {
      // A run of points within acceptance is one root, the point nearest to it.
      if (!found.empty() && found.back().to == n.x && i > 0 && nodes[i - 1].g &&
          std::fabs(*nodes[i - 1].g) <= accept) {
        if (std::fabs(*n.g) < std::fabs(*nodes[i - 1].g)) found.back().x = n.x;
        found.back().to = to;
      } else {
        found.push_back(Found{n.x, from, to});
      }
      continue;
    }
    if (i + 1 == nodes.size() || !nodes[i + 1].g) continue;
    const Node& m = nodes[i + 1];
    if (std::fabs(*m.g) <= accept || (*n.g > 0) == (*m.g > 0)) continue;
    if (const auto x = brent(logk, target, n.x, *n.g, m.x, *m.g, accept, xtol, out.skipped))
      found.push_back(Found{*x, n.x, m.x});
  }

  // The golden-section point stands for the root of its interval, or is one the scan missed.
  const std::optional<double> check = classic ? misfit(logk, target, *classic, false) : std::nullopt;
  if (check && std::fabs(*check) <= accept) {
    auto at = std::find_if(found.begin(), found.end(),
                           [&](const Found& f) { return *classic >= f.from && *classic <= f.to; });
    if (at != found.end())
      at->x = *classic;
    else
      found.push_back(Found{*classic, *classic, *classic});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.x < b.x; });
  for (const Found& f : found)
    if (out.x.empty() || f.x - out.x.back() > xtol) out.x.push_back(f.x);
  return out;
}

}  // namespace veltraq::logk
