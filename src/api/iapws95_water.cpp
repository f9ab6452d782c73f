// IAPWS-95 water for the library: the equation's state in the console's units and convention
// (src/water/iapws95.h), with the transport correlations and surface tension the HGK path uses
// evaluated at the IAPWS-95 state, and the dielectric constant of either formulation.
//
// Temperatures are taken as given: the HGK path treats them on the 1968 scale, IAPWS-95 on
// ITS-90 (the two differ by 0.006 K at 25 °C and up to 0.04 K near 300 °C).
#include "api/iapws95_water.h"

#include "water/born.h"
#include "water/dielectric_r897.h"
#include "water/iapws95.h"
#include "water/transport.h"

namespace veltraq::detail {

namespace {

constexpr double TZERO = 273.15;
// Where the dielectric constant and Born functions are given (°C, bar), as in the console.
constexpr double EPS_TMAX = 1000.001, EPS_PMAX = 5000.001;
constexpr int EPS_JN91 = 4;  // the formulation code of born92
// Unit factors: poise per Pa s, cal/(cm s K) per W/(m K), dyn/cm per N/m, 1/Pa per 1/bar.
constexpr double POISE = 10.0, CALCM = 0.0023901, DYNCM = 1000.0, PABAR = 1.0e-5;

std::unexpected<Error> fail(std::string what) { return std::unexpected(Error{std::move(what)}); }

// A library state from an IAPWS-95 state at T (°C) and P (bar) as asked for (surface tension
// for the saturated liquid only).
WaterState from95(const iapws95::Water95& s, double T, double P, bool satliquid, const Options& options) {
  WaterState w;
  w.T = T;
  w.P = P;
  w.density = s.rho;
  w.G = s.g;
  w.H = s.h;
  w.S = s.s;
  w.U = s.u;
  w.A = s.a;
  w.Cv = s.cv;
  w.Cp = s.cp;
  w.V = s.v;
  w.alpha = s.alpha;
  w.beta = s.beta;
  w.dalpha_dT = s.daldt;
  w.speed_of_sound = s.w;
  const double tk = T + TZERO, dkg = 1000.0 * s.rho, betapa = s.beta * PABAR;
  w.viscosity = viscos(tk, P, dkg, betapa) * POISE;
  w.thermal_conductivity = thcond(tk, P, dkg, s.alpha, betapa) * CALCM;
  w.surface_tension = satliquid ? surten(tk) * DYNCM : 0.0;
  set_dielectric(w, options);
  return w;
}

}  // namespace

void set_dielectric(WaterState& w, const Options& options) {
  const double tk = w.T + TZERO;
  w.dielectric = w.Z = w.Y = w.Q = w.X = 0.0;
  if (options.dielectric == Dielectric::JN91) {
    born92(tk, w.P, w.density, w.beta, w.alpha, w.dalpha_dT, w.dielectric, w.Z, w.Q, w.Y, w.X, EPS_JN91);
    return;
  }
  if (w.T > EPS_TMAX || w.P > EPS_PMAX) return;
  const auto b = dielectric97::born(tk, {w.density, w.alpha, w.beta, w.dalpha_dT});
  if (!b) return;
  w.dielectric = b->eps;
  w.Z = b->z;
  w.Y = b->y;
  w.Q = b->q;
  w.X = b->x;
}

WaterState model_state(const WaterCall& call, int phase, const Options& options) {
  WaterState w = water_state(call, phase);
  if (options.dielectric != Dielectric::JN91) set_dielectric(w, options);
  return w;
}

Result<WaterState> iapws95_water(double T, double P, const Options& options) {
  const auto s = iapws95::water95(T, P);
  if (!s) return fail("water at " + show(T) + " °C and " + show(P) + " bar: " + s.error());
  return from95(*s, T, P, false, options);
}

Result<WaterState> iapws95_water_density(double T, double D, const Options& options) {
  const std::string where = "water at " + show(T) + " °C and " + show(D) + " g/cm3";
  const double tk = T + TZERO;
  if (!(tk >= iapws95::tmin && tk <= iapws95::tmax))
    return fail(where + ": beyond the range of IAPWS-95 (" + show(iapws95::tmin - TZERO) + " to " +
                show(iapws95::tmax - TZERO) + " °C)");
  if (tk < iapws95::tc && tk >= iapws95::ttriple) {
    const auto sat = iapws95::saturation95t(tk);
    if (!sat) return fail(where + ": " + sat.error());
    if (1000.0 * D < sat->rhol && 1000.0 * D > sat->rhov) return fail(where + ": inside the liquid-vapour dome");
  }
  const auto s = iapws95::state95(tk, 1000.0 * D);
  if (!s) return fail(where + ": " + s.error());
  if (!(s->p > 0.0 && s->p <= iapws95::pmax))
    return fail(where + ": the pressure there, " + show(10.0 * s->p) + " bar, is beyond the range of IAPWS-95");
  return from95(iapws95::toconsole(*s), T, 10.0 * s->p, false, options);
}

Result<Saturation> iapws95_saturation(int iopt, double x, const Options& options) {
  const double tlo = iapws95::ttriple - TZERO, thi = iapws95::tc - TZERO;
  const double plo = 10.0 * iapws95::ptriple, phi = 10.0 * iapws95::pc;
  if (iopt == 1 && !(x >= tlo && x <= thi))
    return fail("saturation at " + show(x) + " °C: outside the saturation curve of IAPWS-95 (" + show(tlo) + " to " +
                show(thi) + " °C)");
  if (iopt == 2 && !(x >= plo && x <= phi))
    return fail("saturation at " + show(x) + " bar: outside the saturation curve of IAPWS-95 (" + show(plo) +
                " to " + show(phi) + " bar)");
  const auto s = iapws95::saturation95(x, iopt == 1);
  if (!s) return fail("saturation at " + show(x) + (iopt == 1 ? " °C: " : " bar: ") + s.error());
  Saturation r;
  r.T = iopt == 1 ? x : s->liquid.t;
  r.P = iopt == 2 ? x : s->liquid.p;
  r.liquid = from95(s->liquid, r.T, r.P, true, options);
  r.vapour = from95(s->vapour, r.T, r.P, false, options);
  return r;
}

}  // namespace veltraq::detail
