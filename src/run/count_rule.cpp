// Number of values of a (min, max, increment) trio.
#include "run/count_rule.h"

#include <cmath>

namespace veltraq {

namespace {
constexpr double CNTTOL = 1e-6;          // largest distance of the step count from a whole number
constexpr double CNTBIG = 2147483647.0;  // counts beyond a 32-bit integer are not representable
}  // namespace

int countrange(double vmin, double vmax, double vinc, int& count) {
  if (vmin == vmax) {
    count = 1;
    return 0;
  }
  if (vinc == 0.0) return 1;
  const double x = (vmax - vmin) / vinc + 1.0;
  if (!(std::fabs(x) <= CNTBIG)) return 1;  // overflow or NaN
  const double n = std::round(x);
  if (std::fabs(x - n) > CNTTOL) return 1;
  if (n < 1.0) return 1;  // the step points away from vmax
  count = static_cast<int>(n);
  return 0;
}

}  // namespace veltraq
