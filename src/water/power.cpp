// Real powers with the sign rules of the water equations, and integer powers by products.
#include "water/power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace veltraq {

namespace {
constexpr double zerobase = 1.0e-7;  // bases within this of zero count as zero

// The C library's std::pow rounds the exact power to the nearest double but where the power
// lies within a few thousandths of a unit in the last place of halfway between two doubles
// (its bound, 0.54 units, is 0.509 from its exponential and the rest from its logarithm,
// growing with |n log x|: below 0.511 for the exponents here; over 2e7 powers checked against
// 113-bit arithmetic it missed the nearest double in 8 of 10,000, each within 0.008 units of
// halfway).  Closer than tiemargin to halfway (one power in 25) the products leave the power
// to std::pow, so that every value is std::pow's.
constexpr double tiemargin = 0.02;

// h + l rounded to a double, when the pair is not near a tie; else NaN.  Given: |l| < |h|.
double rounded(double h, double l) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  const double r = h + l;
  const double t = (h - r) + l;  // the exact remainder (h + l) - r
  constexpr std::uint64_t expbits = 0x7ff0000000000000ull, fracbits = 0x000fffffffffffffull;
  const std::uint64_t b = std::bit_cast<std::uint64_t>(r);
  // At a power of two the spacing below is half that above: left to std::pow, as is a
  // subnormal or an overflow.
  if ((b & fracbits) == 0 || (b & expbits) == 0 || (b & expbits) == expbits) return none;
  const double ulp = std::bit_cast<double>(b & expbits) * 0x1p-52;
  return 0.5 * ulp - std::fabs(t) < tiemargin * ulp ? none : r;
}
}  // namespace

double power(double base, double e) {
  if (base > 0.0) return std::pow(base, e);
  const double undefined = std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(base) <= zerobase) return e > 0.0 ? 0.0 : undefined;
  if (e != std::trunc(e)) return undefined;
  const double m = std::pow(-base, e);
  return std::fmod(e, 2.0) == 0.0 ? m : -m;
}

// x**n as h + l: each step multiplies by x, the product's rounding error by a fused
// multiply-add (exact), the low part's product rounded (an error some 1e-32 of the value).
// The reciprocals 1/(h + l) by one correction of the rounded quotient q, whose residual
// 1 - q h is exact.  Built for processors with and without the fused instruction: std::fma is
// exact either way, so both give the same values.  Under ThreadSanitizer one plain build: the
// resolver that picks a clone runs while the program is being loaded, before the sanitizer's
// runtime is set up, and an instrumented resolver crashes the program there.
#if defined(__SANITIZE_THREAD__)
#define POWER_CLONES
#else
#define POWER_CLONES __attribute__((target_clones("fma", "default")))
#endif
POWER_CLONES
void productpowers(double x, int neg, int pos, double* out) {
  double* at0 = out + neg;
  at0[0] = 1.0;
  double h = 1.0, l = 0.0;
  const int top = pos > neg ? pos : neg;
  for (int n = 1; n <= top; ++n) {
    const double p = h * x;
    const double e = std::fma(h, x, -p);
    l = std::fma(l, x, e);
    h = p;
    if (n <= pos) {
      const double r = rounded(h, l);
      at0[n] = r == r ? r : std::pow(x, n);
    }
    if (n <= neg) {
      const double q = 1.0 / h;
      const double c = std::fma(-q, l, std::fma(-q, h, 1.0)) * q;  // 1/(h + l) = q + c
      const double r = rounded(q, c);
      at0[-n] = r == r ? r : std::pow(x, -n);
    }
  }
}

}  // namespace veltraq
