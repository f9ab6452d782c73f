// Residual Helmholtz function of the HGK equation and its partial derivatives.
#pragma once

#include <limits>

#include "water/power.h"

namespace veltraq {

// Ar (J/g) and its partial derivatives in density (g/cm3) and temperature (K).
struct Resder {
  double a = 0, at = 0, att = 0;                // Ar, dAr/dT, d2Ar/dT2
  double ad = 0, add = 0, adt = 0;              // dAr/drho, d2Ar/drho2, d2Ar/drho dT
  double addd = 0, addt = 0, adtt = 0;          // third derivatives (when asked)
};

// The parts of the residual function that depend on temperature alone, at the temperature t
// last evaluated, with the powers formed as form: the powers (T0/T)**l of the power terms with
// their relative temperature derivatives, and the factor exp(-beta tau**2) of each additional
// term with its first two temperature derivatives.  The evaluations at one temperature (every
// pass of a density or saturation solve) form them once.
struct Tempterms {
  static constexpr int maxl = 6, nadd = 4;
  double t = std::numeric_limits<double>::quiet_NaN();
  Powers form = Powers::pow;
  double tz[maxl + 1] = {};
  double t1[maxl + 1] = {}, t2[maxl + 1] = {};  // -l/T, l(l+1)/T**2, 1/K and 1/K2
  double s[nadd][3] = {};  // [term j - 1][order]
};

// What an evaluation is for: the pressure and its density derivative alone (ad, add), every
// first and second derivative, or the third derivatives too.
enum class Resneed { pressure, second, third };

// Given: t, K; d, g/cm3; need, the derivatives wanted; tt, the temperature parts of an earlier
// evaluation (made anew when t or form differs); form, how the integer powers are formed.
// Returned: r (what need leaves out is 0), tt.
void resder(double t, double d, Resneed need, Resder& r, Tempterms& tt, Powers form);

// The derivatives of the last full evaluation (resid) and the state they are of.
struct Reslast {
  double t = std::numeric_limits<double>::quiet_NaN(), d = 0.0;  // K, g/cm3
  Powers form = Powers::pow;
  Resder r;
};

}  // namespace veltraq
