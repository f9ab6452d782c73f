// Real powers with the sign rules of the water equations.
#include "water/power.h"

#include <cmath>

#include "textio/format.h"
#include "textio/units.h"

namespace {
constexpr int conout = 6;            // console output unit
constexpr double zerobase = 1.0e-7;  // bases within this of zero count as zero
}  // namespace

double power(double base, double e) {
  if (base > 0.0) return std::pow(base, e);
  if (std::fabs(base) <= zerobase) {
    if (e > 0.0) return 0.0;
    fmtwrt(conout, "(/,' zero base ** (exp <= 0) is undefined',/,' base,exp: ',2e20.13)", {base, e});
    stoprun(0);
  }
  if (e != std::trunc(e)) {
    fmtwrt(conout, "(/,' neg base ** real exp is complex',/,' base,exp: ',2e20.13,/)", {base, e});
    stoprun(0);
  }
  const double m = std::pow(-base, e);
  return std::fmod(e, 2.0) == 0.0 ? m : -m;
}
