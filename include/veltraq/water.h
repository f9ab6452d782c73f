// Properties of H2O at one state: a temperature with a pressure or a density, or a point on the
// liquid-vapour saturation curve.
//
// Units throughout: T in °C, P in bar, density in g/cm3, energies in cal/mol, entropies and heat
// capacities in cal/(mol K), volume in cm3/mol.  G, H, S, U and A are on the triple-point
// reference convention of the species equations (the apparent Gibbs energy of water is
// -56687.7 cal/mol at 25 °C and 1 bar).
//
// A property without a value at a state (beyond the range of its formulation) is NaN
// (std::numeric_limits<double>::quiet_NaN()), never 0, and WaterState::missing names it with
// its range; the other properties of the state keep their values.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "veltraq/options.h"
#include "veltraq/result.h"

#pragma GCC visibility push(default)
namespace veltraq {

// Every property of H2O at one state (one phase, or one of two coexisting phases).
struct WaterState {
  double T = 0.0;        // temperature, °C
  double P = 0.0;        // pressure, bar
  double density = 0.0;  // g/cm3
  double G = 0.0;        // Gibbs energy, cal/mol
  double H = 0.0;        // enthalpy, cal/mol
  double S = 0.0;        // entropy, cal/(mol K)
  double U = 0.0;        // internal energy, cal/mol
  double A = 0.0;        // Helmholtz energy, cal/mol
  double Cv = 0.0;       // isochoric heat capacity, cal/(mol K)
  double Cp = 0.0;       // isobaric heat capacity, cal/(mol K)
  double V = 0.0;        // molar volume, cm3/mol (18.0152 / density)
  double alpha = 0.0;    // isobaric expansivity, 1/K
  double beta = 0.0;     // isothermal compressibility, 1/bar
  double dalpha_dT = 0.0;   // (d alpha / dT) at constant P, 1/K2
  // The dielectric constant and the Born functions from it, each formulation to its own range
  // (Dielectric::JN91 to 1000 °C and 5000 bar; Dielectric::IAPWS97 from 238 K to 1000 °C and to
  // 10000 bar, beyond 873 K as the release's extrapolation); NaN beyond it.
  double dielectric = 0.0;  // dielectric constant
  double Z = 0.0;        // Born function Z = -1/eps
  double Y = 0.0;        // Born function Y, 1/K
  double Q = 0.0;        // Born function Q, 1/bar
  double X = 0.0;        // Born function X, 1/K2
  double speed_of_sound = 0.0;        // cm/s
  double viscosity = 0.0;             // dynamic viscosity, g/(cm s) (poise); NaN beyond its range
                                      // (900 °C, 5000 bar; 3500 bar above 150 °C, 3000 above 600 °C)
  double thermal_conductivity = 0.0;  // cal/(cm s K); NaN beyond its range (800 °C, 4000 bar;
                                      // 2000 bar above 125 °C, 1500 bar above 400 °C)
  double surface_tension = 0.0;       // dyn/cm; of the saturated liquid only, NaN for every
                                      // other state (one phase, or the saturated vapour)
  bool critical_region = false;       // true when the state lies in the critical region (and,
                                      // with the option on, was computed by its equation)
  // One line per property without a value at this state, naming it and its range, e.g.
  // "dielectric constant and Born functions beyond their range (above 5000 bar with JN91)";
  // empty when every property has one (the surface tension outside the saturated liquid is
  // not named: it has no value there by definition).
  std::vector<std::string> missing;
};

// Both phases on the liquid-vapour saturation curve.
struct Saturation {
  double T = 0.0;  // saturation temperature, °C
  double P = 0.0;  // saturation pressure, bar
  WaterState liquid;
  WaterState vapour;
};

// Every call below returns the state as given: T and P (or D; the saturation T or P) are the
// caller's numbers to the last bit.  With IAPWS-95, a pressure or density below 1e-100 and the
// critical point itself (where the equation has no finite value) are errors too.
//
// Water at temperature T (°C) and pressure P (bar), one phase.  Errors: a state beyond the
// limits of the water equations; a state on the saturation curve (use saturation_T or
// saturation_P, which give both phases).
Result<WaterState> water(double T, double P, const Options& options = {});

// Water at temperature T (°C) and density D (g/cm3).  Errors: a state beyond the limits of the
// water equations; a state inside the liquid-vapour dome.
Result<WaterState> water_density(double T, double D, const Options& options = {});

// The saturated liquid and vapour at temperature T (°C), from the triple point (0.01 °C) to the
// critical point.  Errors: T outside that range.
Result<Saturation> saturation_T(double T, const Options& options = {});

// The saturated liquid and vapour at pressure P (bar), from the triple-point pressure to the
// critical pressure.  Errors: P outside that range.
Result<Saturation> saturation_P(double P, const Options& options = {});

// Many states at once, element by element: T[i] with P[i] (or D[i]).  An array of length 1 is
// taken for every element of the other; arrays of other different lengths give an error in every
// element.  threads: number of threads to use, 0 = all cores, at most four per core (threads the
// system refuses to start leave the work to those that started).  Each element is exactly what
// the single-state call gives.
std::vector<Result<WaterState>> water(std::span<const double> T, std::span<const double> P, int threads = 0,
                                      const Options& options = {});
std::vector<Result<WaterState>> water_density(std::span<const double> T, std::span<const double> D,
                                              int threads = 0, const Options& options = {});
std::vector<Result<Saturation>> saturation_T(std::span<const double> T, int threads = 0,
                                             const Options& options = {});
std::vector<Result<Saturation>> saturation_P(std::span<const double> P, int threads = 0,
                                             const Options& options = {});

}  // namespace veltraq
#pragma GCC visibility pop
