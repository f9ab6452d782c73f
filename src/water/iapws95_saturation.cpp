// Saturation curve of IAPWS-95 by the phase-equilibrium condition: equal pressure and Gibbs
// energy of liquid and vapour, solved by Newton's method in the two reduced densities
// (the formulation of Akasaka 2008), and the saturation temperature of a pressure by
// Newton's method along the curve with the Clapeyron slope.
#include <cmath>

#include "water/iapws95.h"
#include "water/iapws95_message.h"

namespace veltraq {

namespace iapws95 {
namespace {

constexpr double rtol = 1.0e-12;                 // relative step below which one last step ends a solve
constexpr double resid = 1.0e-14;                // J, K residuals at round-off
constexpr int maxit = 100;
constexpr int bisect = 60;
constexpr int polishit = 8;                      // steps of the final pressure and density polish                       // halvings of the auxiliary inversion
constexpr double kpa = 1000.0;                   // kPa per MPa

// J = delta (1 + delta phir_d) and K = delta phir_d + phir + ln delta with their delta
// derivatives: equal J and K in the two phases is the equilibrium.
struct Jk {
  double j, k, jd, kd;
};

Jk jk(double delta, const Tau95& f) {
  const Phir r = residual(delta, f);
  return {delta * (1.0 + delta * r.d), delta * r.d + r.f + std::log(delta),
          1.0 + 2.0 * delta * r.d + delta * delta * r.dd, 2.0 * r.d + delta * r.dd + 1.0 / delta};
}

// Saturation temperature of the auxiliary vapour-pressure correlation.  Given: p, MPa.
double tsataux(double p) {
  double lo = tmin, hi = tc;
  for (int i = 0; i < bisect; ++i) {
    const double mid = 0.5 * (lo + hi);
    (psataux(mid) < p ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// Root of P(rho) = p near rho (a few Newton steps from a close start).  Given: factors, t K,
// p MPa, rho kg/m3.
double nearroot(const Tau95& f, double t, double p, double rho) {
  for (int i = 0; i < polishit; ++i) {
    const auto [pp, dpdr] = pressure(rho / rhoc, f, t);
    const double step = (pp - p) / dpdr;
    rho -= step;
    if (std::fabs(step) <= 1e-15 * rho) break;
  }
  return rho;
}

// The equilibrium pressure from the equal Gibbs energy of the phases at a given pressure,
// g = a(rho) + p/rho with each rho the root at p.  In the liquid at low temperature the
// pressure computed from the density is the small difference of large terms (double precision
// leaves about 1e-12 of rho R T), so J = J' - J'' of the density iteration fixes the pressure
// only to some 1e-7 at 275 K; g at a given p is stationary in rho and free of that loss.
// Given: factors, t K, the converged densities.  Returned: the saturation state.
Sat95 polish(const Tau95& f, double t, double rl, double rv) {
  const double rt = rgas * t;
  double p = pressure(rv / rhoc, f, t)[0];  // the vapour's pressure carries no cancellation
  for (int i = 0; i < polishit; ++i) {
    rl = nearroot(f, t, p, rl);
    rv = nearroot(f, t, p, rv);
    const Phir l = residual(rl / rhoc, f), v = residual(rv / rhoc, f);
    const double pk = p * kpa;
    const double dg = (std::log(rl / rv) + l.f - v.f) * rt + pk / rl - pk / rv;  // kJ/kg
    const double step = dg / (1.0 / rv - 1.0 / rl) / kpa;                        // MPa
    p += step;
    if (std::fabs(step) <= 1e-15 * p) break;
  }
  return Sat95{t, p, nearroot(f, t, p, rl), nearroot(f, t, p, rv)};
}

}  // namespace

std::expected<Sat95, std::string> saturation95t(double t) {
  if (!(t >= tmin && t <= tc))
    return failure("IAPWS-95 saturation: temperature %.10g K outside %g to %g K", t, tmin, tc);
  if (t == tc) return Sat95{tc, pc, rhoc, rhoc};
  const Tau95 f = tauterms(t);
  double dl = rholaux(t) / rhoc, dv = rhovaux(t) / rhoc;
  for (int it = 0; it < maxit; ++it) {
    const Jk l = jk(dl, f), v = jk(dv, f);
    const double ej = l.j - v.j, ek = l.k - v.k;
    const double det = v.jd * l.kd - l.jd * v.kd;
    if (det == 0.0 || !std::isfinite(det)) break;
    // Close to Tc the system is nearly singular and the densities settle at the round-off of
    // J and K, some 1e-11 of themselves, before the steps fall below rtol.
    if (it > 0 && std::fabs(ej) <= resid * std::fabs(l.j) && std::fabs(ek) <= resid * (1.0 + std::fabs(l.k))) {
      if (!(dl > dv)) break;
      return polish(f, t, dl * rhoc, dv * rhoc);
    }
    double sl = (ej * v.kd - v.jd * ek) / det, sv = (l.kd * ej - l.jd * ek) / det;
    // keep both densities positive and the liquid denser than the vapour
    double damp = 1.0;
    while ((dl + damp * sl <= 0.0 || dv + damp * sv <= 0.0 || dl + damp * sl <= dv + damp * sv) && damp > 1e-6)
      damp *= 0.5;
    sl *= damp;
    sv *= damp;
    dl += sl;
    dv += sv;
    if (std::fabs(sl) <= rtol * dl && std::fabs(sv) <= rtol * dv) {
      if (!(dl > dv)) break;
      return polish(f, t, dl * rhoc, dv * rhoc);
    }
  }
  return failure("IAPWS-95 saturation: no phase equilibrium found at %.10g K", t);
}

std::expected<Sat95, std::string> saturation95p(double p) {
  if (!(p >= ptriple * (1.0 - 1e-12) && p <= pc))
    return failure("IAPWS-95 saturation: pressure %.10g MPa outside %.10g to %g MPa", p, ptriple, pc);
  if (p == pc) return Sat95{tc, pc, rhoc, rhoc};
  double t = tsataux(p);
  for (int it = 0; it < maxit; ++it) {
    const auto s = saturation95t(t);
    if (!s) return failure("IAPWS-95 saturation at %.10g MPa: %s", p, s.error().c_str());
    const Tau95 k = tauterms(t);
    const auto l = state95(k, s->rhol), v = state95(k, s->rhov);
    // Clapeyron: dPs/dT = (s'' - s')/(v'' - v'), MPa/K
    const double slope = (v->s - l->s) / (1.0 / v->rho - 1.0 / l->rho) / kpa;
    double step = (p - s->p) / slope;
    if (t + step >= tc) step = 0.5 * (tc - t);
    t += step;
    if (std::fabs(step) <= rtol * t) {
      const auto fin = saturation95t(t);
      if (!fin) break;
      return fin;
    }
  }
  return failure("IAPWS-95 saturation: no saturation temperature found at %.10g MPa", p);
}

}  // namespace iapws95

}  // namespace veltraq
