// The h2oprops output line against the same line written with printf's %d and %.17g, for
// special values, values around every power of ten and random bit patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "programs/h2oprops_line.h"

using namespace veltraq;

namespace {
// Builds one expected line with snprintf and one actual line with h2oline, and requires the two
// strings to match byte for byte. The layout is three integers, four states and 46 properties,
// separated by single blanks and closed by a newline. Both tests pass a list of doubles to
// compare, which deals it out in blocks of 50 to the two builders.
std::string byprintf(int error, int isat, int icrit, const H2oStates& s, const H2oProps& p) {
  std::string line;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d %d %d", error, isat, icrit);
  line += buf;
  for (int i = 1; i <= 4; ++i) {
    std::snprintf(buf, sizeof buf, " %.17g", s(i));
    line += buf;
  }
  for (int i = 1; i <= 46; ++i) {
    std::snprintf(buf, sizeof buf, " %.17g", p(i));
    line += buf;
  }
  return line + "\n";
}

std::string byline(int error, int isat, int icrit, const H2oStates& s, const H2oProps& p) {
  char buf[h2olinemax];
  return std::string(buf, h2oline(buf, error, isat, icrit, s, p));
}

// Lines of 50 values from v, in order, with the integers given.
void compare(const std::vector<double>& v, int error, int isat, int icrit) {
  // The index wraps round, so a last block that is not full is topped up from the start: 21 values
  // make one line, and its 22nd number is v[0] again.
  for (std::size_t k = 0; k < v.size(); k += 50) {
    H2oStates s;
    H2oProps p;
    for (int i = 0; i < 50; ++i) {
      const double x = v[(k + i) % v.size()];
      // Both containers count from 1: i = 3 fills s(4), i = 4 fills p(1) and i = 49 fills p(46).
      if (i < 4) s(i + 1) = x;
      else p(i - 3) = x;
    }
    ASSERT_EQ(byline(error, isat, icrit, s, p), byprintf(error, isat, icrit, s, p));
  }
}

TEST(H2opropsLine, SpecialValuesAndIntegers) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> v = {0.0,   -0.0, 1.0,  -1.0, inf, -inf, nan, -nan, 4.9406564584124654e-324,
                           2.2250738585072014e-308, 1.7976931348623157e308, -1.7976931348623157e308,
                           0.1,   1e-5, 1e-4, 1e15, 1e16, 1e17, 123456789012345680.0, 25.0, 0.99706136430616776};
  compare(v, 0, 0, 0);
  compare(v, 1, -2147483647, 2147483647);
}

TEST(H2opropsLine, PowersOfTenAndRandomBitPatterns) {
  std::vector<double> v;
  for (int e = -324; e <= 308; ++e) {
    const double x = std::pow(10.0, e);
    // The + 1.0 keeps the target above x even where the power underflows to zero; 9.5 * x
    // overflows to infinity at e = 308.
    v.insert(v.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 2.0 * x + 1.0), -x, 9.5 * x, 0.5 * x});
  }
  std::mt19937_64 gen(17);
  for (int k = 0; k < 20000; ++k) {
    const unsigned long long bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    v.push_back(x);
  }
  compare(v, 0, 1, 0);
}
}  // namespace
