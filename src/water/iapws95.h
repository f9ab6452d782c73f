// The IAPWS-95 equation of state of H2O (Wagner & Pruss 2002; IAPWS R6-95(2018)): its
// Helmholtz function and derivatives, the properties at (T, rho), the density at (T, P) in
// either phase and the saturation curve by the phase-equilibrium condition.
//
// Internal units are those of the formulation: T in K, rho in kg/m3, P in MPa, energies in
// kJ/kg, entropies and heat capacities in kJ/(kg K).  The routines are plain functions over
// explicit values; a temperature's coefficients are gathered once in Tau95 and passed in.
//
// water95 and saturation95t/p give the properties in the units and on the reference
// convention of the console's water path (see iapws95_convention.cpp for how).
#pragma once

#include <array>
#include <expected>
#include <string>

namespace veltraq {

namespace iapws95 {

inline constexpr double tc = 647.096;       // critical temperature, K
inline constexpr double rhoc = 322.0;       // critical density, kg/m3
inline constexpr double pc = 22.064;        // critical pressure, MPa
inline constexpr double rgas = 0.46151805;  // specific gas constant, kJ/(kg K)
inline constexpr double molar = 18.015268;  // molar mass, g/mol
inline constexpr double ttriple = 273.16;   // triple-point temperature, K
inline constexpr double ptriple = 611.654771007e-6;  // its saturation pressure on the equation, MPa

// Range accepted by the solvers: the formulation's range of validity with its range of
// reasonable extrapolation (K, MPa).
inline constexpr double tmin = 250.0, tmax = 2523.15, pmax = 3000.0;

inline constexpr int nsep = 54;  // terms separable in delta and tau (polynomial, exponential, Gaussian)

// The temperature-dependent factors of one temperature: tau = Tc/T, the tau factor of each
// separable residual term with its first two tau derivatives, and the ideal-gas part.
struct Tau95 {
  double t = 0.0, tau = 0.0;  // K, Tc/T
  std::array<double, nsep> g{}, gt{}, gtt{};
  double phi0 = 0.0, phi0t = 0.0, phi0tt = 0.0;  // ideal part without its ln(delta)
};

// Residual Helmholtz function phir(delta, tau) and its partial derivatives (d: delta, t: tau).
struct Phir {
  double f = 0.0, d = 0.0, dd = 0.0, ddd = 0.0, t = 0.0, tt = 0.0, dt = 0.0, ddt = 0.0, dtt = 0.0;
};

// Properties of one state (SI units of the formulation).
struct State95 {
  double t = 0.0, rho = 0.0;                   // K, kg/m3
  double p = 0.0;                              // MPa
  double u = 0.0, h = 0.0, a = 0.0, g = 0.0;   // kJ/kg, zero for the triple-point liquid's u, s
  double s = 0.0, cv = 0.0, cp = 0.0;          // kJ/(kg K)
  double w = 0.0;                              // speed of sound, m/s
  double alpha = 0.0;                          // isobaric expansivity, 1/K
  double beta = 0.0;                           // isothermal compressibility, 1/MPa
  double daldt = 0.0;                          // (d alpha/dT)P, 1/K2
  double drhodt = 0.0, drhodp = 0.0;           // (drho/dT)P, kg/(m3 K); (drho/dP)T, kg/(m3 MPa)
  double d2rhodt2 = 0.0;                       // (d2rho/dT2)P, kg/(m3 K2)
};

enum class Phase { stable, liquid, vapour };

// Saturation state: temperature, pressure and the two coexisting densities.
struct Sat95 {
  double t = 0.0, p = 0.0, rhol = 0.0, rhov = 0.0;  // K, MPa, kg/m3
};

// Factors of one temperature.  Given: t, K (> 0).  Returned: the Tau95 record.
Tau95 tauterms(double t);
// Residual part and derivatives.  Given: delta = rho/rhoc (> 0); the factors of the temperature.
Phir residual(double delta, const Tau95& k);
// Pressure and (dP/drho)T at one density, from the delta derivatives alone (the density
// solve's evaluation).  Given: delta; the factors; t, K.  Returned: {P MPa, dP/drho MPa m3/kg}.
std::array<double, 2> pressure(double delta, const Tau95& k, double t);

// All properties at (T, rho).  Given: t, K; rho, kg/m3 (both > 0).
std::expected<State95, std::string> state95(double t, double rho);
// The same with the factors of the temperature already gathered.
std::expected<State95, std::string> state95(const Tau95& k, double rho);

// Density at (T, P).  Given: t, K; p, MPa; phase: stable (the phase of lower Gibbs energy),
// or liquid or vapour (the root of that branch below Tc, metastable if need be).
// Returned: rho, kg/m3, or what failed.
std::expected<double, std::string> density95(double t, double p, Phase phase = Phase::stable);
// The same with the factors of the temperature already gathered.
std::expected<double, std::string> density95(const Tau95& k, double p, Phase phase = Phase::stable);

// Auxiliary correlations of the saturation curve (Wagner & Pruss 2002), the first guesses of
// the solvers.  Given: t, K, below Tc.  Returned: MPa, kg/m3, kg/m3.
double psataux(double t);
double rholaux(double t);
double rhovaux(double t);

// Saturation state at a temperature by the phase-equilibrium (Maxwell) condition: equal
// pressure and Gibbs energy of the two phases.  Given: t, K, from tmin (below the triple
// point the curve is the metastable extension) to Tc.
std::expected<Sat95, std::string> saturation95t(double t);
// Saturation state at a pressure.  Given: p, MPa, from the triple-point pressure to Pc.
std::expected<Sat95, std::string> saturation95p(double p);

// ---- Console units and reference convention ----

// Properties of water in the console path's units: degC, bar, g/cm3, cal/mol, cal/(mol K),
// cm3/mol, cm/s, 1/K, 1/bar, 1/K2; G, H, S, U, A on the console's reference convention.
struct Water95 {
  double t = 0.0, p = 0.0, rho = 0.0;          // degC, bar, g/cm3
  double g = 0.0, h = 0.0, s = 0.0, u = 0.0, a = 0.0;  // cal/mol, S in cal/(mol K)
  double cv = 0.0, cp = 0.0;                   // cal/(mol K)
  double v = 0.0;                              // cm3/mol
  double w = 0.0;                              // speed of sound, cm/s
  double alpha = 0.0, beta = 0.0, daldt = 0.0;  // 1/K, 1/bar, 1/K2
};

// The same from the SI state.  Given: a State95.  Returned: console units and convention.
Water95 toconsole(const State95& s);
// One-phase water at (T, P).  Given: t, degC; p, bar; phase as for density95.
std::expected<Water95, std::string> water95(double t, double p, Phase phase = Phase::stable);
// Coexisting liquid and vapour at a temperature (degC) or pressure (bar).
struct WaterSat95 {
  Water95 liquid, vapour;
};
std::expected<WaterSat95, std::string> saturation95(double value, bool given_t);

}  // namespace iapws95

}  // namespace veltraq
