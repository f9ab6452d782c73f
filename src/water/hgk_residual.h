// Residual Helmholtz function of the HGK equation and its partial derivatives.
#pragma once

#include <limits>

// Ar (J/g) and its partial derivatives in density (g/cm3) and temperature (K).
struct Resder {
  double a = 0, at = 0, att = 0;                // Ar, dAr/dT, d2Ar/dT2
  double ad = 0, add = 0, adt = 0;              // dAr/drho, d2Ar/drho2, d2Ar/drho dT
  double addd = 0, addt = 0, adtt = 0;          // third derivatives (when asked)
};

// The powers (T0/T)**l, l = 0..6, of the power terms at the temperature t last evaluated: the
// evaluations at one temperature (every pass of a density or saturation solve) form them once.
struct Tzpowers {
  static constexpr int maxl = 6;
  double t = std::numeric_limits<double>::quiet_NaN();
  double tz[maxl + 1] = {};
};

// What an evaluation is for: the pressure and its density derivative alone (ad, add), every
// first and second derivative, or the third derivatives too.
enum class Resneed { pressure, second, third };

// Given: t, K; d, g/cm3; need, the derivatives wanted; tzp, the powers of an earlier
// evaluation (made anew when t differs).  Returned: r (what need leaves out is 0), tzp.
void resder(double t, double d, Resneed need, Resder& r, Tzpowers& tzp);
