// Conversion factors between the internal units of the water equations (K, MPa, g/cm3, J/g)
// and the units the caller selected by code; set on every request (a member of the caller's
// WaterWorkspace).
#pragma once

namespace veltraq {

inline constexpr double tzero = 273.15;  // 0 °C in K

// Molar mass of H2O, g/mol, and the calculator's energy of H2O in cal/mol per J/g of the water
// equations: its cal/mol are these J/g times calmol_per_jg, its cm3/mol 1/density times h2omw.
inline constexpr double h2omw = 18.0152;
inline constexpr double calmol_per_jg = 4.305816;

struct Units {
  double tfac = 1.0;   // per-degree quantities
  double dfac = 1.0;   // density: g/cm3 = caller's value * dfac
  double vdfac = 1.0;  // dynamic viscosity
  double vkfac = 1.0;  // kinematic viscosity and thermal diffusivity
  double sfac = 1.0;   // speed of sound
  double pfac = 1.0;   // pressure: caller's value = MPa * pfac
  double efac = 1.0;   // energy: caller's value = J/g * efac
  double stfac = 1.0;  // surface tension
  double cfac = 1.0;   // thermal conductivity
};

}  // namespace veltraq
