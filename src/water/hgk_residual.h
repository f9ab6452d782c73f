// Residual Helmholtz function of the HGK equation and its partial derivatives.
#pragma once

// Ar (J/g) and its partial derivatives in density (g/cm3) and temperature (K).
struct Resder {
  double a = 0, at = 0, att = 0;                // Ar, dAr/dT, d2Ar/dT2
  double ad = 0, add = 0, adt = 0;              // dAr/drho, d2Ar/drho2, d2Ar/drho dT
  double addd = 0, addt = 0, adtt = 0;          // third derivatives (when asked)
};

// Given: t, K; d, g/cm3; third, true to add the third derivatives.  Returned: r.
void resder(double t, double d, bool third, Resder& r);
