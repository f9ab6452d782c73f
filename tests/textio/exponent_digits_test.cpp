// Digits of Ew.d and Fw.d fields: the floating-point and integer paths for the usual
// magnitudes and the exact conversion for the rest must give the same fields.  Each field is
// compared with one built from the exactly rounded digits std::to_chars gives (ties to even):
// at ties, carries into a new digit, powers of ten and two, the ends of the fast paths,
// subnormals, and sweeps of random values over many decades.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "textio/edit.h"

using namespace veltraq;

namespace {

// The Ew.d field of x from to_chars' digits: 0.ddd E+xx (or +xxx beyond two exponent digits),
// right-justified.
std::string reference(int w, int d, double x) {
  char buf[64];
  std::string body;
  if (x == 0.0) {
    body = "0." + std::string(static_cast<std::size_t>(d), '0') + "E+00";
  } else {
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, d - 1);
    std::string t(buf, r.ptr);
    const std::size_t epos = t.find('e');
    std::string digits = t.substr(0, epos);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    const int e = std::atoi(t.c_str() + epos + 1) + 1;
    const int a = std::abs(e) % 1000;
    char ex[8];
    std::snprintf(ex, sizeof ex, a > 99 ? "%c%03d" : "E%c%02d", e < 0 ? '-' : '+', a);
    body = "0." + digits + ex;
  }
  if (std::signbit(x)) body = "-" + body;
  if (static_cast<int>(body.size()) > w) body.erase(body.find('0'), 1);  // no room for the 0
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

std::string field(int w, int d, double x) {
  std::string s;
  edite(s, w, d, x);
  return s;
}

TEST(ExponentDigits, EdgeValuesUnderEveryDigitCount) {
  const double cases[] = {
      1.0, 0.125, 0.5, 2.5, 0.15, 9.9999995, 9.99999949999, 0.99999999999999989, 99999995.0,
      1e7, 1e-7, 1e-11, 1.5e-12, 1e16, 1e17, 9.999999999999999e16, 1e18, 123456789012345678.0,
      std::ldexp(1.0, 60), std::ldexp(1.0, 63), std::ldexp(1.0, -60), 4503599627370497.0,
      0.1, 0.3, 2.0 / 3.0, 299792.458, -218.5, -0.0, 0.0, 2.2250738585072014e-308, 5e-324, 1e-99,
      9.999999e98,
  };
  for (double x : cases)
    for (int d = 1; d <= 17; ++d)
      for (int w : {d + 6, d + 7}) EXPECT_EQ(field(w, d, x), reference(w, d, x)) << "x " << x << " e" << w << "." << d;
}

TEST(ExponentDigits, RandomValuesOverManyDecades) {
  std::mt19937_64 rng(20261222);
  std::uniform_real_distribution<double> decade(-90.0, 90.0);
  std::uniform_int_distribution<int> digits(1, 17);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 20; ++i) {
    // A value of random magnitude with random low bits, and one next to a decimal tie.
    double x = std::pow(10.0, decade(rng)) * (i % 2 ? -1.0 : 1.0);
    x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) ^ (rng() & 0xfff));
    const int d = digits(rng);
    if (i % 3 == 0) {
      const double scale = std::pow(10.0, std::floor(decade(rng) / 10.0));
      x = (std::round(std::fabs(x) * 1e3) + 0.5) / 1e3 * scale;
    }
    const std::string got = field(d + 7, d, x), want = reference(d + 7, d, x);
    if (got != want) {
      ++failures;
      ADD_FAILURE() << "x " << x << " e" << d + 7 << "." << d << ": " << got << " vs " << want;
    }
  }
}

// The Fw.d field of x from to_chars' fixed digits, right-justified; the 0 before the point
// only where there is room.
std::string fixedreference(int w, int d, double x) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
  std::string body(buf, r.ptr);
  if (d == 0) body += '.';
  if (std::signbit(x)) body = "-" + body;
  if (static_cast<int>(body.size()) > w && body.find("0.") <= 1) body.erase(body.find("0."), 1);
  if (static_cast<int>(body.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

std::string fixedfield(int w, int d, double x) {
  std::string s;
  editf(s, w, d, x);
  return s;
}

TEST(FixedDigits, TiesCarriesAndRandomValues) {
  const double cases[] = {0.5, 1.5, 2.5, 0.125, 0.375, 9.9995, 0.05, 0.15, 1e-7, 123456.5, 4503599627370495.5,
                          9007199254740993.0, 2251799813685247.5, 999999.9999995, 1e15 + 0.5, 0.0, -0.0};
  for (double x : cases)
    for (int d = 0; d <= 18; ++d) {
      EXPECT_EQ(fixedfield(40, d, x), fixedreference(40, d, x)) << "x " << x << " f40." << d;
      EXPECT_EQ(fixedfield(40, d, -x), fixedreference(40, d, -x)) << "x " << -x << " f40." << d;
    }
  std::mt19937_64 rng(20261223);
  std::uniform_real_distribution<double> decade(-20.0, 20.0);
  std::uniform_int_distribution<int> digits(0, 18);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 20; ++i) {
    double x = std::pow(10.0, decade(rng));
    x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) ^ (rng() & 0xfff));
    const int d = digits(rng);
    if (i % 3 == 0) x = (std::floor(x * std::pow(10.0, d)) + 0.5) / std::pow(10.0, d);  // next to a tie
    const std::string got = fixedfield(45, d, x), want = fixedreference(45, d, x);
    if (got != want) {
      ++failures;
      ADD_FAILURE() << "x " << x << " f45." << d << ": " << got << " vs " << want;
    }
  }
}

}  // namespace
