// IAPWS-95 water for the library: the equation's state in the console's units and convention
// (src/water/iapws95.h), with the transport correlations and surface tension the HGK path uses
// evaluated at the IAPWS-95 state, and the dielectric constant of either formulation.
//
// Temperatures are taken as given: the HGK path treats them on the 1968 scale, IAPWS-95 on
// ITS-90 (the two differ by 0.006 K at 25 °C and up to 0.04 K near 300 °C).
#include "api/iapws95_water.h"

#include <cmath>
#include <limits>

#include "water/born.h"
#include "water/dielectric_r897.h"
#include "water/hgk.h"
#include "water/iapws95.h"
#include "water/transport.h"

namespace veltraq::detail {

namespace {

constexpr double TZERO = 273.15;
// Where the dielectric constant and Born functions of Johnson & Norton (1991) are given (°C,
// bar), as in the console.
constexpr double EPS_TMAX = 1000.001, EPS_PMAX = 5000.001;
// Range of the IAPWS formulation of 1997: 238 to 873 K up to 1000 MPa as the release states
// it, continued to 1273 K as its extrapolation (K, bar; the same slack as above).
constexpr double R897_TMIN = 238.0, R897_TMAX = 1273.151, R897_PMAX = 10000.001;
constexpr int EPS_JN91 = 4;  // the formulation code of born92
constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
// Pressures (bar) and densities (g/cm3) below this are too small for the equation's products.
constexpr double TINY = 1.0e-100;
// A temperature in °C compared in kelvin: the conversion's rounding, K.
constexpr double KSLACK = 1.0e-9;
// A pressure this close to the saturation pressure is on the curve, as the HGK path takes it
// (1e-6 MPa), bar.
constexpr double ONCURVE = 1.0e-5;
// Unit factors: poise per Pa s, cal/(cm s K) per W/(m K), dyn/cm per N/m, 1/Pa per 1/bar.
constexpr double POISE = 10.0, CALCM = 0.0023901, DYNCM = 1000.0, PABAR = 1.0e-5;

std::unexpected<Error> fail(std::string what) { return std::unexpected(Error{std::move(what)}); }

// True when every property of an IAPWS-95 state is a finite number (at the critical point
// itself the equation's nonanalytic terms have none).
bool finite95(const iapws95::Water95& s) {
  for (double x : {s.rho, s.p, s.g, s.h, s.s, s.u, s.a, s.cv, s.cp, s.v, s.w, s.alpha, s.beta, s.daldt})
    if (!std::isfinite(x)) return false;
  return true;
}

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
  w.surface_tension = surten(tk) * DYNCM;
  set_dielectric(w, options);
  mark_transport(w, satliquid);
  return w;
}

}  // namespace

namespace {

// No dielectric constant and Born functions at the state: NaN, and why in w.missing.
void no_dielectric(WaterState& w, const std::string& why) {
  w.dielectric = w.Z = w.Y = w.Q = w.X = NAN_;
  w.missing.push_back("dielectric constant and Born functions beyond their range (" + why + ")");
}

// Why a state lies beyond the dielectric formulation of the options; empty within it.
std::string beyond_dielectric(const WaterState& w, const Options& options) {
  if (options.dielectric == Dielectric::JN91) {
    if (w.T > EPS_TMAX) return "above 1000 °C with JN91";
    if (w.P > EPS_PMAX) return "above 5000 bar with JN91";
    return {};
  }
  const double tk = w.T + TZERO;
  if (!(tk > R897_TMIN)) return "at or below 238 K with IAPWS97";
  if (tk > R897_TMAX) return "above 1000 °C with IAPWS97";
  if (w.P > R897_PMAX) return "above 10000 bar with IAPWS97";
  return {};
}

}  // namespace

void set_dielectric(WaterState& w, const Options& options) {
  const double tk = w.T + TZERO;
  if (const std::string why = beyond_dielectric(w, options); !why.empty()) return no_dielectric(w, why);
  if (options.dielectric == Dielectric::JN91) {
    born92(tk, w.P, w.density, w.beta, w.alpha, w.dalpha_dT, w.dielectric, w.Z, w.Q, w.Y, w.X, EPS_JN91);
    return;
  }
  const auto b = dielectric97::born(tk, {w.density, w.alpha, w.beta, w.dalpha_dT});
  if (!b) return no_dielectric(w, b.error());
  w.dielectric = b->eps;
  w.Z = b->z;
  w.Y = b->y;
  w.Q = b->q;
  w.X = b->x;
}

void mark_transport(WaterState& w, bool satliquid) {
  // The correlations give exactly 0 beyond their ranges, which no state within them reaches.
  if (w.viscosity == 0.0) {
    w.viscosity = NAN_;
    w.missing.push_back("viscosity beyond its range (up to 900 °C and 5000 bar; 3500 bar above 150 °C, "
                        "3000 bar above 600 °C)");
  }
  if (w.thermal_conductivity == 0.0) {
    w.thermal_conductivity = NAN_;
    w.missing.push_back("thermal conductivity beyond its range (up to 800 °C and 4000 bar; 2000 bar above "
                        "125 °C, 1500 bar above 400 °C)");
  }
  // A property of the saturated liquid alone; it falls to 0 at the critical point.
  if (!satliquid) w.surface_tension = NAN_;
}

WaterState model_state(const WaterCall& call, int phase, const Options& options) {
  WaterState w = water_state(call, phase);
  // The HGK path computes the JN91 values within their range; beyond it, and for the other
  // formulation, they are set here.
  if (options.dielectric != Dielectric::JN91 || !beyond_dielectric(w, options).empty()) set_dielectric(w, options);
  mark_transport(w, call.specs(6) == 1 && phase == 1);
  return w;
}

Result<WaterState> iapws95_water(double T, double P, const Options& options) {
  const std::string where = "water at " + show(T) + " °C and " + show(P) + " bar";
  if (!(P >= TINY)) return fail(where + ": the pressure is too small to evaluate (below 1e-100 bar)");
  const double tk = T + TZERO;
  // The auxiliary correlation (within 0.03 % of the equation) picks the states worth a solve.
  if (tk >= iapws95::ttriple - KSLACK && tk < iapws95::tc && std::fabs(P / (10.0 * iapws95::psataux(tk)) - 1.0) < 1e-3) {
    const auto sat = iapws95::saturation95t(tk);
    if (sat && std::fabs(P - 10.0 * sat->p) <= ONCURVE)
      return fail(where + ": on the saturation curve (use saturation_T or saturation_P)");
  }
  const auto s = iapws95::water95(T, P);
  if (!s) return fail(where + ": " + s.error());
  if (!finite95(*s)) return fail(where + ": IAPWS-95 gives no finite value there");
  return from95(*s, T, P, false, options);
}

Result<WaterState> iapws95_water_density(double T, double D, const Options& options) {
  const std::string where = "water at " + show(T) + " °C and " + show(D) + " g/cm3";
  const double tk = T + TZERO;
  if (!(tk >= iapws95::tmin && tk <= iapws95::tmax))
    return fail(where + ": beyond the range of IAPWS-95 (" + show(iapws95::tmin - TZERO) + " to " +
                show(iapws95::tmax - TZERO) + " °C)");
  if (!(D >= TINY)) return fail(where + ": the density is too small to evaluate (below 1e-100 g/cm3)");
  // The dome, and below the triple point its metastable continuation, holds no one-phase state;
  // a density clearly outside it needs no saturation solve.
  if (tk < iapws95::tc && !offdome(tk, D)) {
    const auto sat = iapws95::saturation95t(tk);
    if (!sat) return fail(where + ": " + sat.error());
    if (1000.0 * D <= sat->rhol && 1000.0 * D >= sat->rhov) return fail(where + ": inside the liquid-vapour dome");
  }
  const auto s = iapws95::state95(tk, 1000.0 * D);
  if (!s) return fail(where + ": " + s.error());
  if (!std::isfinite(s->p)) return fail(where + ": IAPWS-95 gives no finite pressure there (the critical point)");
  if (!(s->p > 0.0 && s->p <= iapws95::pmax))
    return fail(where + ": the pressure there, " + show(10.0 * s->p) + " bar, is beyond the range of IAPWS-95");
  const iapws95::Water95 c = iapws95::toconsole(*s);
  if (!finite95(c)) return fail(where + ": IAPWS-95 gives no finite value there");
  return from95(c, T, 10.0 * s->p, false, options);
}

Result<Saturation> iapws95_saturation(int iopt, double x, const Options& options) {
  const double tlo = iapws95::ttriple - TZERO, thi = iapws95::tc - TZERO;
  const double plo = 10.0 * iapws95::ptriple, phi = 10.0 * iapws95::pc;
  // In kelvin, with the slack of the conversion: 0.01 °C is the triple point.
  const double tk = x + TZERO;
  if (iopt == 1 && !(tk >= iapws95::ttriple - KSLACK && tk <= iapws95::tc + KSLACK))
    return fail("saturation at " + show(x) + " °C: outside the saturation curve of IAPWS-95 (" + show(tlo) + " to " +
                show(thi) + " °C)");
  if (iopt == 2 && !(x >= plo && x <= phi))
    return fail("saturation at " + show(x) + " bar: outside the saturation curve of IAPWS-95 (" + show(plo) +
                " to " + show(phi) + " bar)");
  const auto s = iapws95::saturation95(x, iopt == 1);
  if (!s) return fail("saturation at " + show(x) + (iopt == 1 ? " °C: " : " bar: ") + s.error());
  if (!finite95(s->liquid) || !finite95(s->vapour))
    return fail("saturation at " + show(x) + (iopt == 1 ? " °C" : " bar") +
                ": IAPWS-95 gives no finite value there (the critical point)");
  Saturation r;
  r.T = iopt == 1 ? x : s->liquid.t;
  r.P = iopt == 2 ? x : s->liquid.p;
  r.liquid = from95(s->liquid, r.T, r.P, true, options);
  r.vapour = from95(s->vapour, r.T, r.P, false, options);
  return r;
}

}  // namespace veltraq::detail
