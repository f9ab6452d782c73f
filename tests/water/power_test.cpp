// Integer powers by products, the converged density solve's, are the values std::pow gives,
// bit for bit: at random bases over the range of each use in the water equations, and at the
// bases where the products' rounding is hardest (powers that are exact, ties, powers of two).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "water/power.h"

using namespace veltraq;

namespace {
struct Use {
  const char* what;
  double lo, hi;  // bases
  int neg, pos;   // exponents -neg .. pos
};
const Use uses[] = {
    {"y = 1 - exp(-rho) of the residual function's power terms", 0.0, 1.0, 0, 9},
    {"T0/T of their temperature parts (250 to 2600 K)", 0.24, 2.6, 0, 6},
    {"T/100 of the ideal-gas function", 2.5, 26.0, 3, 12},
};

// The exponents of x whose product power is not std::pow's, as "n:" entries.
std::string differing(double x, int neg, int pos) {
  double out[32];
  productpowers(x, neg, pos, out);
  std::string bad;
  for (int n = -neg; n <= pos; ++n)
    if (out[n + neg] != std::pow(x, n)) bad += std::to_string(n) + " ";
  return bad;
}
}  // namespace

TEST(ProductPowers, EqualStdPowAtRandomBasesOfEachUse) {
  for (const Use& u : uses) {
    std::mt19937_64 rng(20270102);
    std::uniform_real_distribution<double> base(u.lo, u.hi);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 5; ++i) {
      const double x = base(rng);
      if (x <= 0.0) continue;
      const std::string bad = differing(x, u.neg, u.pos);
      if (!bad.empty()) ++failures;
      EXPECT_EQ(bad, "") << u.what << ": x = " << std::hexfloat << x;
    }
  }
}

TEST(ProductPowers, EqualStdPowWhereRoundingIsHardest) {
  const double bases[] = {
      1.0, 2.0, 0.5, 0.25, 4.0, 3.0, 10.0,  // exact powers, powers of two
      1.0 + 0x1p-27, 1.0 - 0x1p-27,         // x**2 halfway between two doubles
      1.0 + 0x1p-18, 1.0 + 0x1p-52, 1.0 - 0x1p-53,
      0x1p-40, 1e-16, 0.6321205588285577,  // tiny y, and y at 1 g/cm3
      2.5, 25.3, 0.24, 2.6,                 // ends of the ranges
  };
  for (const double x : bases) EXPECT_EQ(differing(x, 3, 12), "") << std::hexfloat << x;
}
