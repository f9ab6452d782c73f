// Density of IAPWS-95 at given temperature and pressure: a Newton iteration on P(rho),
// safeguarded by a bracket on the branch of the phase asked for, and the choice of the stable
// phase near the saturation curve by the lower Gibbs energy.  Also the auxiliary saturation
// correlations that give the first guesses.
#include <cmath>
#include <limits>

#include "water/iapws95.h"
#include "water/iapws95_message.h"

namespace veltraq {

namespace iapws95 {
namespace {

// Auxiliary saturation correlations (Wagner & Pruss 2002): vapour pressure, saturated liquid
// and vapour densities, as sums of a_i theta^e_i with theta = 1 - T/Tc.
constexpr double psa[6] = {-7.85951783, 1.84408259, -11.7866497, 22.6807411, -15.9618719, 1.80122502};
constexpr double pse[6] = {1.0, 1.5, 3.0, 3.5, 4.0, 7.5};
constexpr double rla[6] = {1.99274064, 1.09965342, -0.510839303, -1.75493479, -45.5170352, -6.74694450e5};
constexpr double rle[6] = {1.0 / 3.0, 2.0 / 3.0, 5.0 / 3.0, 16.0 / 3.0, 43.0 / 3.0, 110.0 / 3.0};
constexpr double rva[6] = {-2.03150240, -2.68302940, -5.38626492, -17.2991605, -44.7586581, -63.9201063};
constexpr double rve[6] = {2.0 / 6.0, 4.0 / 6.0, 8.0 / 6.0, 18.0 / 6.0, 37.0 / 6.0, 71.0 / 6.0};

double auxsum(const double* a, const double* e, double t) {
  const double th = 1.0 - t / tc;
  double s = 0.0;
  for (int i = 0; i < 6; ++i) s += a[i] * std::pow(th, e[i]);
  return s;
}

constexpr double near = 5.0e-3;       // relative band about the auxiliary Ps where both phases are tried
constexpr double maxstep = 0.2;       // largest relative density change of one Newton step
constexpr double rtol = 1.0e-11;      // relative step below which one last Newton step ends the solve
constexpr int maxit = 200;            // Newton steps of one solve
constexpr double walk = 2.0e-3;       // relative step of the search for a branch bracket
constexpr int maxwalk = 400;          // steps of that search
constexpr double kpa = 1000.0;        // kPa per MPa
constexpr double inf = std::numeric_limits<double>::infinity();

// Safeguarded Newton iteration for P(rho) = p between lo (P < p) and hi (P > p, or infinite).
// Given: the factors of t; t, K; p, MPa; rho0, first guess; lo, hi, kg/m3.  Returned: rho.
std::expected<double, std::string> newton(const Tau95& k, double t, double p, double rho0, double lo, double hi) {
  double rho = rho0;
  for (int it = 0; it < maxit; ++it) {
    const auto [pp, dpdr] = pressure(rho / rhoc, k, t);
    const double f = pp - p;
    if (f < 0.0 && dpdr > 0.0) lo = std::max(lo, rho);
    if (f > 0.0 && dpdr > 0.0) hi = std::min(hi, rho);
    if (f == 0.0) return rho;
    double next = dpdr > 0.0 ? rho - f / dpdr : -1.0;
    // a step this small is the last: the root is then known to about rtol squared
    if (dpdr > 0.0 && std::fabs(next - rho) <= rtol * rho) return next;
    if (next > rho * (1.0 + maxstep)) next = rho * (1.0 + maxstep);
    if (next < rho * (1.0 - maxstep)) next = rho * (1.0 - maxstep);
    if (!(next > lo && next < hi)) next = std::isfinite(hi) ? 0.5 * (lo + hi) : rho * (1.0 + maxstep);
    rho = next;
  }
  return failure("IAPWS-95 density: no convergence at %.10g K, %.10g MPa", t, p);
}

// Liquid root below Tc (stable or metastable).  Given: factors, t K, p MPa.
std::expected<double, std::string> liquid(const Tau95& k, double t, double p) {
  const double rl = rholaux(t);
  double lo = rl, hi = inf;
  for (int i = 0;; ++i) {
    const auto [pp, dpdr] = pressure(lo / rhoc, k, t);
    if (!(dpdr > 0.0) || i == maxwalk)
      return failure("IAPWS-95 density: no liquid root at %.10g K, %.10g MPa (beyond the liquid spinodal)", t, p);
    if (pp < p) break;
    hi = lo;
    lo -= walk * rl;
  }
  return newton(k, t, p, std::isfinite(hi) ? 0.5 * (lo + hi) : lo, lo, hi);
}

// Vapour root below Tc (stable or metastable).  Given: factors, t K, p MPa.
std::expected<double, std::string> vapour(const Tau95& k, double t, double p) {
  const double rv = rhovaux(t);
  double hi = rv, lo = 0.0;
  for (int i = 0;; ++i) {
    const auto [pp, dpdr] = pressure(hi / rhoc, k, t);
    if (!(dpdr > 0.0) || i == maxwalk)
      return failure("IAPWS-95 density: no vapour root at %.10g K, %.10g MPa (beyond the vapour spinodal)", t, p);
    if (pp > p) break;
    lo = hi;
    hi += walk * rv;
  }
  const double ideal = kpa * p / (rgas * t);
  return newton(k, t, p, ideal > lo && ideal < hi ? ideal : 0.5 * (lo + hi), lo, hi);
}

// Gibbs energy over RT less the terms common to both phases.  Given: factors, rho kg/m3.
double reducedg(const Tau95& k, double rho) {
  const double delta = rho / rhoc;
  const Phir r = residual(delta, k);
  return std::log(delta) + r.f + delta * r.d;
}

}  // namespace

double psataux(double t) { return pc * std::exp(tc / t * auxsum(psa, pse, t)); }
double rholaux(double t) { return rhoc * (1.0 + auxsum(rla, rle, t)); }
double rhovaux(double t) { return rhoc * std::exp(auxsum(rva, rve, t)); }

std::expected<double, std::string> density95(double t, double p, Phase phase) {
  if (!(t >= tmin && t <= tmax))
    return failure("IAPWS-95 density: temperature %.10g K outside %g to %g K", t, tmin, tmax);
  return density95(tauterms(t), p, phase);
}

std::expected<double, std::string> density95(const Tau95& k, double p, Phase phase) {
  const double t = k.t;
  if (!(t >= tmin && t <= tmax))
    return failure("IAPWS-95 density: temperature %.10g K outside %g to %g K", t, tmin, tmax);
  if (!(p > 0.0 && p <= pmax)) return failure("IAPWS-95 density: pressure %.10g MPa outside 0 to %g MPa", p, pmax);
  if (t >= tc) {
    const double ideal = kpa * p / (rgas * t);
    return newton(k, t, p, std::min(ideal, 3.0 * rhoc), 0.0, inf);
  }
  if (phase == Phase::liquid) return liquid(k, t, p);
  if (phase == Phase::vapour) return vapour(k, t, p);
  const double ps = psataux(t);
  if (p >= ps * (1.0 + near)) return liquid(k, t, p);
  if (p <= ps * (1.0 - near)) return vapour(k, t, p);
  const auto l = liquid(k, t, p), v = vapour(k, t, p);
  if (!l) return v;
  if (!v) return l;
  return reducedg(k, *l) <= reducedg(k, *v) ? l : v;
}

}  // namespace iapws95

}  // namespace veltraq
