// Residual Helmholtz function of the HGK equation and its partial derivatives.
#pragma once

#include <limits>

namespace veltraq {

// Ar (J/g) and its partial derivatives in density (g/cm3) and temperature (K).
struct Resder {
  double a = 0, at = 0, att = 0;                // Ar, dAr/dT, d2Ar/dT2
  double ad = 0, add = 0, adt = 0;              // dAr/drho, d2Ar/drho2, d2Ar/drho dT
  double addd = 0, addt = 0, adtt = 0;          // third derivatives (when asked)
};

// The parts of the residual function that depend on temperature alone, at the temperature t
// last evaluated: the powers (T0/T)**l of the power terms, and the factor exp(-beta tau**2) of
// each additional term with its first two temperature derivatives.  The evaluations at one
// temperature (every pass of a density or saturation solve) form them once.
struct Tempterms {
  static constexpr int maxl = 6, nadd = 4;
  double t = std::numeric_limits<double>::quiet_NaN();
  double tz[maxl + 1] = {};
  double s[nadd][3] = {};  // [term j - 1][order]
};

// What an evaluation is for: the pressure and its density derivative alone (ad, add), every
// first and second derivative, or the third derivatives too.
enum class Resneed { pressure, second, third };

// Given: t, K; d, g/cm3; need, the derivatives wanted; tt, the temperature parts of an earlier
// evaluation (made anew when t differs).  Returned: r (what need leaves out is 0), tt.
void resder(double t, double d, Resneed need, Resder& r, Tempterms& tt);

}  // namespace veltraq
