// Real powers with the sign rules of the water equations.
#include "water/power.h"

#include <cmath>
#include <limits>

namespace veltraq {

namespace {
constexpr double zerobase = 1.0e-7;  // bases within this of zero count as zero
}  // namespace

double power(double base, double e) {
  if (base > 0.0) return std::pow(base, e);
  const double undefined = std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(base) <= zerobase) return e > 0.0 ? 0.0 : undefined;
  if (e != std::trunc(e)) return undefined;
  const double m = std::pow(-base, e);
  return std::fmod(e, 2.0) == 0.0 ? m : -m;
}

}  // namespace veltraq
