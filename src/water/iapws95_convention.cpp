// IAPWS-95 water in the units and on the reference convention of the console's water path.
//
// Units: the console path's, degC, bar, g/cm3, cal/mol, cal/(mol K), cm3/mol, cm/s, 1/K,
// 1/bar.  Specific energies (kJ/kg = J/g) become molar ones with that path's factor
// 4.305816 cal/mol per J/g, and volumes with its molar mass 18.0152 g/mol, so that the two
// water equations differ only by the equation.  Temperatures are taken as given (IAPWS-95 is
// on ITS-90).
//
// Convention: the console path reports S and H as absolute entropy and enthalpy of formation
// and G, A as apparent Gibbs and Helmholtz energies of formation, G = H - T S + cG and
// A = U - T S + cA with constants cG, cA of its triple-point reference.  Here
//   S = f s95 + dS,  H = f h95 + dH,  U = f u95 + dU,  G = H - T S + cG,  A = U - T S + cA,
// with f the energy factor, T in K, and the five constants fixed once so that S, H, U, G, A
// equal the console path's values at 25 degC and 1 bar (values below).  Differences in T and P
// of every property are then IAPWS-95's own, and log K computed with either water equation
// starts from the same reference state.  (IAPWS-95's own zero is u = s = 0 for the liquid at
// the triple point.)
#include "water/iapws95.h"
#include "water/iapws95_message.h"
#include "water/unit_factors.h"

namespace veltraq {

namespace iapws95 {
namespace {

constexpr double kelvin = 273.15;       // 0 degC, K
constexpr double barmpa = 10.0;         // bar per MPa
constexpr double efac = calmol_per_jg;  // cal/mol per J/g (the console path's factor)
constexpr double mwcon = h2omw;         // g/mol (the console path's molar mass)
constexpr double gcm3 = 1.0e-3;         // g/cm3 per kg/m3
constexpr double cms = 100.0;         // cm/s per m/s

// The console path's values at the reference state, 25 degC and 1 bar (cal/mol, cal/(mol K)).
constexpr double tref = 298.15;
constexpr double sref = 16.712280089329148, href = -68316.755329819702, uref = -67434.494900234698;
constexpr double gref = -56687.711481033926, aref = -55814.062683448916;

// IAPWS-95 at the reference state on its own convention (kJ/kg, kJ/(kg K)), as this code
// evaluates it (density 997.0470390177727 kg/m3).
constexpr double s95ref = 0.36719998402130805, h95ref = 104.91889282745601, u95ref = 104.81859665678344;

constexpr double dsc = sref - efac * s95ref, dhc = href - efac * h95ref, duc = uref - efac * u95ref;
constexpr double cgc = gref - href + tref * sref, cac = aref - uref + tref * sref;

}  // namespace

Water95 toconsole(const State95& s) {
  Water95 w;
  const double t = s.t;
  w.t = t - kelvin;
  w.p = s.p * barmpa;
  w.rho = s.rho * gcm3;
  w.s = efac * s.s + dsc;
  w.h = efac * s.h + dhc;
  w.u = efac * s.u + duc;
  w.g = w.h - t * w.s + cgc;
  w.a = w.u - t * w.s + cac;
  w.cv = efac * s.cv;
  w.cp = efac * s.cp;
  w.v = mwcon / w.rho;
  w.w = s.w * cms;
  w.alpha = s.alpha;
  w.beta = s.beta / barmpa;
  w.daldt = s.daldt;
  return w;
}

std::expected<Water95, std::string> water95(double t, double p, Phase phase) {
  const double tk = t + kelvin, pm = p / barmpa;
  const Tau95 k = tauterms(tk);  // density95 judges the temperature
  const auto rho = density95(k, pm, phase);
  if (!rho) return std::unexpected(rho.error());
  const auto s = state95(k, *rho);
  if (!s) return std::unexpected(s.error());
  return toconsole(*s);
}

std::expected<WaterSat95, std::string> saturation95(double value, bool given_t) {
  const auto sat = given_t ? saturation95t(value + kelvin) : saturation95p(value / barmpa);
  if (!sat) return std::unexpected(sat.error());
  const auto l = state95(sat->t, sat->rhol), v = state95(sat->t, sat->rhov);
  if (!l || !v) return failure("IAPWS-95 saturation at %.10g %s: no state", value, given_t ? "degC" : "bar");
  WaterSat95 r{toconsole(*l), toconsole(*v)};
  r.liquid.p = r.vapour.p = sat->p * barmpa;  // the equilibrium pressure, not each phase's own evaluation
  return r;
}

}  // namespace iapws95

}  // namespace veltraq
