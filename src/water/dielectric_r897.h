// Static dielectric constant of H2O from the formulation of Fernandez, Goodwin, Lemmon,
// Levelt Sengers & Williams (1997), adopted by IAPWS in 1997, and the Born functions from it.
// The constant is a function of temperature and density alone; the Born functions take the
// density derivatives of whichever water equation gave the density, so the formulation
// serves the HGK path and IAPWS-95 alike.
#pragma once

#include <expected>
#include <string>

namespace veltraq {

namespace dielectric97 {

// Range of the formulation: 238 to 1273 K (its data reach 873 K; above, an extrapolation),
// densities to 1.3 g/cm3.  The harmonic term is singular at 228 K.
inline constexpr double tlow = 228.0;  // K

// The dielectric constant and its partial derivatives in T (K) and rho (g/cm3).
struct Epsilon {
  double eps = 0.0;
  double et = 0.0, er = 0.0;              // d/dT (1/K), d/drho (cm3/g)
  double ett = 0.0, etr = 0.0, err = 0.0;  // second derivatives
};

// Given: t, K (> 228); rho, g/cm3 (>= 0).  Returned: eps and its derivatives, or what failed.
std::expected<Epsilon, std::string> epsilon(double t, double rho);

// Density and its derivatives from a water equation at the state.
struct WaterDerivs {
  double rho = 0.0;    // g/cm3
  double alpha = 0.0;  // isobaric expansivity, 1/K
  double beta = 0.0;   // isothermal compressibility, 1/bar
  double daldt = 0.0;  // (d alpha/dT)P, 1/K2
};

// Born functions.
struct Born {
  double eps = 0.0;
  double z = 0.0;  // -1/eps
  double y = 0.0;  // (dZ/dT)P, 1/K
  double q = 0.0;  // (dZ/dP)T, 1/bar
  double x = 0.0;  // (dY/dT)P, 1/K2
};

// Born functions by the chain rule through the water's (drho/dT)P = -rho alpha,
// (drho/dP)T = rho beta and (d2rho/dT2)P = rho (alpha^2 - d alpha/dT).
// Given: t, K; the water's derivatives.  Returned: eps, Z, Y, Q, X.
std::expected<Born, std::string> born(double t, const WaterDerivs& w);

}  // namespace dielectric97

}  // namespace veltraq
