// Properties of IAPWS-95 at (T, rho) from the Helmholtz function and its derivatives.
#include <cmath>

#include "water/iapws95.h"
#include "water/iapws95_message.h"

namespace veltraq {

namespace iapws95 {
namespace {
constexpr double kpa = 1000.0;  // kPa per MPa (rho R T with R in kJ/(kg K) gives kPa)
}  // namespace

// Returns P in MPa and its density derivative at constant temperature, the pair a Newton step on
// density needs. The caller must pass the t from which k was built, since tau comes from k and the
// factor R T from t.
std::array<double, 2> pressure(double delta, const Tau95& k, double t) {
  const Phir r = residual(delta, k);
  const double rt = rgas * t, rho = delta * rhoc;
  return {rho * rt * (1.0 + delta * r.d) / kpa, rt * (1.0 + 2.0 * delta * r.d + delta * delta * r.dd) / kpa};
}

std::expected<State95, std::string> state95(double t, double rho) {
  // Tested before tauterms, which divides by t and takes the logarithm of tau; the negated
  // comparison also catches NaN. The density is left to the overload.
  if (!(t > 0.0) || !std::isfinite(t))
    return failure("IAPWS-95 state: temperature %g K and density %g kg/m3 must be positive", t, rho);
  return state95(tauterms(t), rho);
}

// Takes ready temperature factors, so both phases at one temperature can share a single tauterms
// call.
std::expected<State95, std::string> state95(const Tau95& k, double rho) {
  const double t = k.t;
  if (!(t > 0.0) || !(rho > 0.0) || !std::isfinite(t) || !std::isfinite(rho))
    return failure("IAPWS-95 state: temperature %g K and density %g kg/m3 must be positive", t, rho);
  const double delta = rho / rhoc, tau = k.tau;
  const Phir r = residual(delta, k);
  const double rt = rgas * t;
  // k.phi0 holds only the temperature part of the ideal-gas function, so ln delta is added here.
  const double phi0 = std::log(delta) + k.phi0, ut = tau * (k.phi0t + r.t);
  State95 s;
  s.t = t;
  s.rho = rho;
  s.p = rho * rt * (1.0 + delta * r.d) / kpa;
  s.u = rt * ut;
  s.h = rt * (1.0 + ut + delta * r.d);
  s.s = rgas * (ut - phi0 - r.f);
  s.a = rt * (phi0 + r.f);
  s.g = rt * (1.0 + phi0 + r.f + delta * r.d);
  s.cv = -rgas * tau * tau * (k.phi0tt + r.tt);
  // Pressure derivatives in kPa, kg/m3 and K.
  const double d2 = delta * delta;
  const double pr = rt * (1.0 + 2.0 * delta * r.d + d2 * r.dd);
  // The minus sign comes from dtau/dT = -tau/T.
  const double pt = rho * rgas * (1.0 + delta * r.d - delta * tau * r.dt);
  const double prr = rt / rho * (2.0 * delta * r.d + 4.0 * d2 * r.dd + d2 * delta * r.ddd);
  const double prt = rgas * (1.0 + 2.0 * delta * r.d + d2 * r.dd - tau * (2.0 * delta * r.dt + d2 * r.ddt));
  const double ptt = rho * rgas * delta * tau * tau * r.dtt / t;
  s.cp = s.cv + t * pt * pt / (rho * rho * pr);
  // pr is in kJ/kg, so the factor 1000 gives m2/s2 under the root.
  s.w = std::sqrt(kpa * pr * s.cp / s.cv);
  const double rhot = -pt / pr;
  s.drhodt = rhot;
  s.drhodp = kpa / pr;
  s.alpha = -rhot / rho;
  s.beta = kpa / (rho * pr);
  // Quotient rule on -pt/pr along an isobar, where each total T derivative adds rhot times the
  // density derivative.
  s.d2rhodt2 = -((ptt + prt * rhot) * pr - pt * (prt + prr * rhot)) / (pr * pr);
  s.daldt = -s.d2rhodt2 / rho + s.alpha * s.alpha;
  return s;
}

}  // namespace iapws95

}  // namespace veltraq
