// State values taken from fuzz data, shared by the targets of the water and reaction calls:
// 8 bytes as a raw bit pattern (any double, NaN and infinities too) or spread over a range
// with margins, and bitwise equality of results.
#pragma once

#include <cstdint>
#include <cstring>

namespace fuzz {

// A state value from the 8 bytes at b: their bit pattern when raw, else a value spread
// uniformly over lo..hi and a tenth of the range beyond either end.
inline double value(const std::uint8_t* b, bool raw, double lo, double hi) {
  std::uint64_t u;
  std::memcpy(&u, b, sizeof u);
  if (raw) {
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
  }
  const double f = static_cast<double>(u >> 11) / 9007199254740992.0;  // [0, 1)
  return lo + (hi - lo) * (1.2 * f - 0.1);
}

// Bitwise equality of two doubles (a NaN equal to the same NaN).
inline bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace fuzz
