// Real powers with the sign rules of the water equations, and integer powers by products.
#pragma once

namespace veltraq {

// Given: base, e.  Returned: base**e; 0 for a base within 1e-7 of zero and e > 0; for a
// negative base an integral e gives the signed power.  A zero base with e <= 0 and a negative
// base with a non-integral exponent have no value: NaN, which makes the request that met it
// refused (h2o92 returns only finite properties).
double power(double base, double e);

// How the integer powers of the water equations are formed.
//   pow      by power (std::pow): the console's values.
//   product  by productpowers: the same values, bit for bit, sooner.
enum class Powers { pow, product };

// Integer powers of x: out[n + neg] = x**n for n = -neg .. pos, the values std::pow gives, at
// a fraction of its cost.  The chain of products x, x**2, .. is carried exactly, as a pair of
// doubles (the rounding error of each product by a fused multiply-add), and rounded once, to
// the nearest double, which std::pow gives too but within a few thousandths of a unit in the
// last place of halfway between two doubles; within 0.02 units of halfway (one power in 25)
// std::pow itself is called.  Checked over 10^8 bases of each use (3.3e9 powers).
// Given: x > 0 with every x**n between 1e-290 and 1e300 (no rounding error underflows);
// neg, pos >= 0.  Returned: out, neg + pos + 1 values.
void productpowers(double x, int neg, int pos, double* out);

}  // namespace veltraq
