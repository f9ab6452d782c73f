// Free-format reads and writes: separators, continuation, nulls, repeats, strict integers,
// the 11- and 25-column layouts and exact read-back of written reals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// The number is part of the expected text "unit 8" in the fatal diagnostics below, so changing it
// breaks those patterns.
constexpr int inunit = 8;
constexpr int outunit = 7;

TEST(FreeRead, SeparatorsContinuationAndDiscardedRest) {
  // Each freerd starts on a fresh line: the first takes 2 and drops ",3", the next begins at "0
  // 1000" and goes on until its third item, 100, is found.
  usestringin(inunit, "2,3\n 0 1000\n\n\t\n 100\n1 , 2,3\t4\n9 9\n  5\n");
  std::int32_t k = 0;
  freerd(inunit, {k});
  EXPECT_EQ(k, 2);  // the rest of the line is discarded
  double a = 0, b = 0, c = 0;
  freerd(inunit, {a, b, c});  // continues over a blank line and a line of a tab
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 1000.0);
  EXPECT_EQ(c, 100.0);
  std::int32_t v[4];
  // Blanks around a comma belong to that one separator, so "1 , 2" holds no null value; a tab
  // separates like a blank.
  freerd(inunit, {v[0], v[1], v[2], v[3]});
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 4);
  freerd(inunit, {k});
  EXPECT_EQ(k, 9);
  freerd(inunit, {k});
  EXPECT_EQ(k, 5);
}

TEST(FreeRead, NullsRepeatsAndSlash) {
  struct Case {
    const char* line;
    std::vector<double> want;  // from starting values 1, 2, 3, 4
  };
  const std::vector<Case> cases = {
      {"10,,30,40", {10, 2, 30, 40}},
      {",20,30,40", {1, 20, 30, 40}},  // a leading comma is a null value
      {"10 , , 30 40", {10, 2, 30, 40}},
      {"3*0.5 7", {0.5, 0.5, 0.5, 7}},
      {"2*,9,8", {1, 2, 9, 8}},
      {"10 /", {10, 2, 3, 4}},
      {"10/ 20 30", {10, 2, 3, 4}},
      {"/", {1, 2, 3, 4}},
      {"10,20,\n30 40", {10, 20, 30, 40}},
      {"5*6", {6, 6, 6, 6}},
  };
  for (const auto& c : cases) {
    // The "next" line is a guard: a read that went on past a slash or a satisfied list would meet
    // it and stop as a bad real number.
    usestringin(inunit, std::string(c.line) + "\nnext\n");
    // Distinct starting values show which items a null left alone. "2*,9,8" skips two items,
    // keeping 1 and 2, then stores 9 and 8; "5*6" fills all four and its fifth copy is unused.
    double v[4] = {1, 2, 3, 4};
    freerd(inunit, {v[0], v[1], v[2], v[3]});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.want[static_cast<std::size_t>(i)]) << c.line << " item " << i + 1;
  }
}

TEST(FreeRead, NumberSyntax) {
  struct RealCase {
    const char* tok;
    double want;
  };
  // Either letter, E or D, in either case marks the exponent. Underflow is accepted as zero
  // ("1e-400"), whereas overflow is fatal, as the death cases show.
  const std::vector<RealCase> reals = {
      {"25", 25.0},     {"-2.5", -2.5}, {"+.5", 0.5},    {"1e2", 100.0},   {"1E-2", 0.01}, {"1.5d3", 1500.0},
      {"2D+1", 20.0},   {"7.", 7.0},    {"0.1", 0.1},    {"-0", -0.0},     {"1e-400", 0.0},
  };
  for (const auto& c : reals) {
    usestringin(inunit, std::string(c.tok) + "\n");
    double x = -999;
    freerd(inunit, {x});
    EXPECT_EQ(x, c.want) << c.tok;
  }
  usestringin(inunit, "-2147483648 +17 007\n");
  std::int32_t i, j, k;
  freerd(inunit, {i, j, k});
  EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(j, 17);
  EXPECT_EQ(k, 7);
}

TEST(FreeReadDeath, BadValuesAndEndOfFile) {
  struct Case {
    const char* input;
    bool integers;
    // A regular expression, hence the doubled backslashes before parentheses and the plus sign.
    const char* msg;
  };
  const std::vector<Case> cases = {
      {"2.5\n", true, "unit 8: Bad integer for item 1 in list input \\(\"2.5\"\\)"},
      {"1 x\n", true, "Bad integer for item 2 in list input"},
      {"1 2e1\n", true, "Bad integer for item 2 in list input"},
      {"2147483648\n", true, "Bad integer for item 1 in list input"},
      {"y\n", true, "Bad integer for item 1 in list input"},
      {"1 abc\n", false, "unit 8: Bad real number in item 2 of list input \\(\"abc\"\\)"},
      {"1.5e\n", false, "Bad real number in item 1 of list input"},
      {"1.5+3\n", false, "Bad real number in item 1 of list input"},
      {"*5\n", false, "Bad real number in item 1 of list input"},
      {"0*5\n", false, "Bad real number in item 1 of list input"},
      // Values beyond the range of a double are refused, not taken as infinite bounds.
      {"1e400\n", false, "unit 8: Bad real number in item 1 of list input \\(\"1e400\"\\)"},
      {"1 -1.5D+309\n", false, "Bad real number in item 2 of list input \\(\"-1.5D\\+309\"\\)"},
      {"2*1e999\n", false, "Bad real number in item 1 of list input"},
      {"inf\n", false, "Bad real number in item 1 of list input \\(\"inf\"\\)"},
      {"nan\n", false, "Bad real number in item 1 of list input \\(\"nan\"\\)"},
      {"", true, "unit 8: End of file"},
      {"1\n\n", false, "unit 8: End of file \\(item 2 of list input\\)"},
  };
  for (const auto& c : cases) {
    // The input is set inside the lambda because EXPECT_EXIT runs it in a child process, where the
    // fatal stop can exit with status 2. Two items are requested each time, so "1\n\n" runs out at
    // item 2.
    auto run = [&] {
      usestringin(inunit, c.input);
      std::int32_t i[2];
      double x[2];
      if (c.integers)
        freerd(inunit, {i[0], i[1]});
      else
        freerd(inunit, {x[0], x[1]});
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(2), c.msg) << "[" << c.input << "]";
  }
}

std::string fw(const std::vector<Out>& items) {
  usestringout(outunit, false);
  freewrt(outunit, std::span<const Out>(items));
  return takestring(outunit);
}

TEST(FreeWrite, Layout) {
  struct Case {
    std::vector<Out> items;
    const char* want;
  };
  // A blank precedes each item except a string that follows a string. Reals show 17 significant
  // digits in 25 columns: zero and magnitudes from 0.1 to below 1e17 are written without an
  // exponent, so 1e16 is plain but 1e17 gets E+017.
  const std::vector<Case> cases = {
      {{1.0}, "   1.0000000000000000     "},
      {{25.0}, "   25.000000000000000     "},
      {{0.01}, "   1.0000000000000000E-002"},
      {{0.1}, "  0.10000000000000001     "},
      {{-0.5}, " -0.50000000000000000     "},
      {{0.0}, "   0.0000000000000000     "},
      {{-0.0}, "  -0.0000000000000000     "},
      {{1.0e16}, "   10000000000000000.     "},
      {{-1.0e17}, "  -1.0000000000000000E+017"},
      {{1.0e-300}, "   1.0000000000000000E-300"},
      {{0.09999999999999999}, "   9.9999999999999992E-002"},
      {{5}, "           5"},
      {{-2147483647 - 1}, " -2147483648"},
      {{1, 2}, "           1           2"},
      {{" cannot open plot file ", "abc"}, "  cannot open plot file abc"},
      {{"n =", 3, "x", 1.5}, " n =           3 x   1.5000000000000000     "},
      {{}, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(fw(c.items), std::string(c.want) + "\n");
}

TEST(FreeWrite, RealsReadBackBitIdentical) {
  std::mt19937_64 gen(20261222);
  // 99999999999999984.0 and 0.1 - 1e-17 are the doubles just below 1e17 and 0.1, where the layout
  // switches form.
  std::vector<double> xs = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e17, 99999999999999984.0, 0.1 - 1e-17,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), -123.456e-7};
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    // Infinities and NaNs are left out because the reader refuses them.
    if (std::isfinite(x)) xs.push_back(x);
    // A 53-bit integer scaled by 2^-120 to 2^19 is exact and favours moderate magnitudes, which
    // raw bit patterns seldom hit.
    xs.push_back(std::ldexp(static_cast<double>(gen() >> 11), static_cast<int>(gen() % 140) - 120));
  }
  usestringout(outunit, true);
  // One value per line, since each freerd below discards the rest of its line.
  for (double x : xs) freewrt(outunit, {x});
  usestringin(inunit, takestring(outunit));
  for (double x : xs) {
    double y;
    freerd(inunit, {y});
    // Comparing bytes also catches a lost sign of zero, which == would let through.
    ASSERT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x;
  }
}

}  // namespace
