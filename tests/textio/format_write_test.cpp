// Formatted writes: layout of literals, skips, line breaks, reversion and every field kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// Writes values through format templates into a string unit and compares the resulting text
// exactly, blanks and line ends included. One helper connects the unit, runs a single write
// statement and takes the text back, in that order; nearly all checks go through it. Single-value
// tables cover rounding, width and overflow of a field, while whole-statement tables cover line
// breaks, literals and what happens when items and descriptors do not match in number. Templates
// that must be refused run in a child process, since the refusal ends the program.
constexpr int strunit = 7;
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Runs one complete statement on a newly connected unit. The text returned includes the line end
// that closes the statement, so even the template "()" gives "\n".
std::string wr(const char* tmpl, const std::vector<Out>& items) {
  usestringout(strunit, false);
  fmtwrt(strunit, tmpl, std::span<const Out>(items));
  return takestring(strunit);
}

// One value under one descriptor.
struct FieldCase {
  const char* tmpl;
  double x;
  // The field alone, without the line end; `runfields` adds it before comparing.
  const char* want;
};

void runfields(const std::vector<FieldCase>& cases) {
  for (const auto& c : cases)
    EXPECT_EQ(wr(c.tmpl, {c.x}), std::string(c.want) + "\n") << c.tmpl << " of " << c.x;
}

TEST(FormatWrite, FixedPointFields) {
  // Rounding works on the exact binary value, so only true ties such as 0.125 go to the even
  // digit. When the width is one short, the 0 before the point is dropped: 0.5 under f4.3 is
  // ".500". If that is still too wide the field fills with asterisks: -0.25 under f3.2 would need
  // the four characters "-.25". A minus stays even when all digits round to zero, as for -0.0004.
  runfields({
      {"(f5.2)", 0.125, " 0.12"},  // exact tie goes to the even digit
      {"(f5.2)", 0.375, " 0.38"},
      {"(f4.0)", 2.5, "  2."},
      {"(f4.0)", 3.5, "  4."},
      {"(f5.1)", 0.05, "  0.1"},  // the double lies just above the tie
      {"(f5.1)", 0.15, "  0.1"},  // the double lies just below the tie
      {"(f9.1)", -273.15, "   -273.1"},
      {"(f6.0)", 25.0, "   25."},
      {"(f7.2)", -0.25, "  -0.25"},
      {"(f5.3)", 0.5, "0.500"},
      {"(f4.3)", 0.5, ".500"},
      {"(f3.2)", 0.25, ".25"},
      {"(f4.2)", -0.25, "-.25"},
      {"(f3.2)", -0.25, "***"},
      {"(f8.3)", -0.0004, "  -0.000"},
      {"(f8.3)", -0.0, "  -0.000"},
      {"(f8.3)", 0.0, "   0.000"},
      {"(f9.3)", -1.0e-5, "   -0.000"},
      {"(f8.3)", 123456.7, "********"},
      {"(f8.3)", 12345.6784, "********"},
      {"(f2.0)", -1.0, "**"},
      {"(f2.0)", 0.0, "0."},
      {"(f1.0)", 0.0, "."},  // no digit at all: only the point fits (other writers give asterisks)
      {"(f1.0)", 0.3, "."},
      {"(f2.0)", -0.3, "-."},
      {"(f2.0)", -0.0, "-."},
      {"(f1.0)", -0.3, "*"},
      {"(f3.0)", 1000.0, "***"},
      {"(f3.0)", 99.5, "***"},  // rounds up to 100.
      {"(f3.0)", 99.49, "99."},
      {"(f10.3)", 1.0e300, "**********"},
      {"(f12.6)", 1.0 / 3.0, "    0.333333"},
      {"(f30.4)", 1.0e20, "    100000000000000000000.0000"},
      {"(f10.0)", -1.0e7, "-10000000."},
      {"(f10.0)", -1.0e8, "**********"},
      {"(F6.2)", 5.0e-324, "  0.00"},
  });
}

// A field of more digits than a double holds: the exact binary value, then zeros (digits
// beyond the usual buffer).
TEST(FormatWrite, ExponentFieldOfManyDigitsIsTheExactValue) {
  // These are the 54 decimals of the double nearest to 1/3; the other 356 of the 410 digits must
  // be zeros. The width adds up as 14 blanks, "0.", 410 digits and the four characters of "E+00",
  // 430 in all.
  const std::string exact = "333333333333333314829616256247390992939472198486328125";
  EXPECT_EQ(wr("(e430.410)", {1.0 / 3.0}),
            std::string(14, ' ') + "0." + exact + std::string(410 - exact.size(), '0') + "E+00\n");
  // Sign, "0.", 13 digits and exponent make exactly 20 characters, so nothing is left for padding.
  EXPECT_EQ(wr("(e20.13)", {-1.0 / 3.0}), "-0.3333333333333E+00\n");
}

TEST(FormatWrite, ExponentFields) {
  // The digits are scaled to lie between 0.1 and 1, so 1234.5678 becomes 0.1234568E+04. The
  // exponent part stays four characters wide: 1.0e100 has exponent 101, and a three-digit exponent
  // takes the place of the letter E. 1.0e-100 is 0.1E-99 and keeps it. With e9.1, 25 is 0.25
  // scaled, a tie that goes to 0.2.
  runfields({
      {"(e14.7)", 0.99999996, " 0.1000000E+01"},  // rounding carries into the exponent
      {"(e14.7)", 1.0e100, " 0.1000000+101"},
      {"(e14.7)", 1.0e-120, " 0.1000000-119"},
      {"(e14.7)", 1.0e-100, " 0.1000000E-99"},
      {"(e14.7)", 0.0, " 0.0000000E+00"},
      {"(e14.7)", -0.0, "-0.0000000E+00"},
      {"(e14.7)", 1234.5678, " 0.1234568E+04"},
      {"(e14.7)", -0.000123, "-0.1230000E-03"},
      {"(e12.5)", -25.0, "-0.25000E+02"},
      {"(e11.4)", 298.15, " 0.2981E+03"},
      {"(e11.4)", 0.5, " 0.5000E+00"},
      {"(e11.4)", 0.11115, " 0.1111E+00"},  // the double lies below the tie
      {"(e11.4)", 0.12345, " 0.1235E+00"},  // the double lies above the tie
      {"(e11.4)", 0.125, " 0.1250E+00"},
      {"(e20.13)", -1.0 / 3.0, "-0.3333333333333E+00"},
      {"(e14.7)", 1.7976931348623157e308, " 0.1797693+309"},
      {"(e14.7)", 4.9e-324, " 0.4940656-323"},
      {"(e10.4)", -1.0, "-.1000E+01"},  // no room for the 0 before the point
      {"(e9.4)", -1.0, "*********"},
      {"(e9.1)", 25.0, "  0.2E+02"},  // one digit, the tie to even
      {"(e7.0)", 35.0, " 0.E+02"},    // no digit at all
      {"(e6.0)", -35.0, "-.E+02"},
      {"(E12.5)", 1.0, " 0.10000E+01"},
  });
}

TEST(FormatWrite, NanAndInfinity) {
  // The long spelling is used as soon as it fits: 8 characters for Infinity, 9 with a minus. Thus
  // -inf under f8.1 falls back to "-Inf" with blanks in front. Below 3 characters, or 4 with a
  // minus, only asterisks remain.
  runfields({
      {"(f8.3)", nan, "     NaN"}, {"(e14.7)", nan, "           NaN"}, {"(f3.1)", nan, "NaN"},
      {"(f2.0)", nan, "**"},         {"(f8.0)", inf, "Infinity"},        {"(f9.1)", -inf, "-Infinity"},
      {"(f8.1)", -inf, "    -Inf"}, {"(f7.2)", inf, "    Inf"},          {"(f3.0)", inf, "Inf"},
      {"(f3.0)", -inf, "***"},       {"(f4.0)", -inf, "-Inf"},           {"(e11.4)", -inf, "  -Infinity"},
      {"(f2.0)", inf, "**"},
  });
}

TEST(FormatWrite, IntegerAndTextFields) {
  const std::int32_t big = std::numeric_limits<std::int32_t>::min();
  // The whole 80-character text is written, not just "title", hence the 75 blanks in the expected
  // line.
  const Text<80> title("title");
  struct Case {
    const char* tmpl;
    std::vector<Out> items;
    std::string want;
  };
  // Numbers are right-justified with no separator, so 333 under i3 runs into the 22 before it. A
  // text shorter than its field is also moved right, but one that is too long keeps its first
  // characters, "ab" from "abc"; a formatted read keeps the last ones instead. Without a width,
  // the field is as long as the text.
  const std::vector<Case> cases = {
      {"(i4)", {12}, "  12"},
      {"(i1)", {0}, "0"},
      {"(i2)", {-5}, "-5"},
      {"(i2)", {-10}, "**"},
      {"(i3)", {1000}, "***"},
      {"(i11)", {big}, "-2147483648"},
      {"(5i3)", {1, 22, 333, -4, 5}, "  1 22333 -4  5"},
      {"(a10)", {"abc"}, "       abc"},
      {"(a2)", {"abc"}, "ab"},
      {"(a5)", {"ab   "}, "ab   "},  // trailing blanks of a text are written
      {"(a)", {"xyz "}, "xyz "},
      {"(1x,a80)", {title}, " title" + std::string(75, ' ')},
  };
  for (const auto& c : cases) EXPECT_EQ(wr(c.tmpl, c.items), c.want + "\n") << c.tmpl;
}

struct LayoutCase {
  const char* tmpl;
  std::vector<Out> items;
  // The complete output with every line end, unlike the `want` of a `FieldCase`.
  std::string want;
};

// Whole statements: line breaks, skips, literals, reversion and descriptors outrunning items.
TEST(FormatWrite, StatementLayout) {
  // When the items run out, the walk goes on to the next data descriptor and stops there. Literals
  // before it are written and everything after it is left out: " specify ISO" appears without an
  // item for a12, but the slash and the second literal do not. A skip shows only if something is
  // written after it on the same line. A closing slash ends the current line and the statement
  // ends one more, which gives the blank line in outputs ending "\n\n".
  const std::vector<LayoutCase> cases = {
      {"(/,' LOG K = ',e12.5,' ; ',a10,', ',a10,' = ',/)",
       {-25.0, "H2O       ", "QUARTZ    "},
       "\n LOG K = -0.25000E+02 ; H2O       , QUARTZ     = \n\n"},
      {"(2x,a20,30x,5x,f8.3,3x,4x,f8.3,4x,4x,f6.1,6x)",
       {"QUARTZ              ", 1.5, -2.25, 3.0},
       "  QUARTZ                                                    1.500         -2.250           3.0\n"},
      {"(/,a7,11(2x,a1,'(logK =',e11.4,')'))",
       {"ISOBARS", "T", 1.0, "P", 298.15},
       "\nISOBARS  T(logK = 0.1000E+01)  P(logK = 0.2981E+03)\n"},
      {"(1x,f9.3,2x,a20,2x,a30)",
       {1.0, "a", "b", -2.0, "c", "d", 3.5, "e", "f"},
       "     1.000                     a                               b\n"
       "    -2.000                     c                               d\n"
       "     3.500                     e                               f\n"},
      {"(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
       {"TEMP      "},
       "            TEMP       range: min, max, increment:\n"},
      {"(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
       {"TEMP      ", 0.0, 350.0, 25.0},
       "            TEMP       range: min, max, increment:      0.0000    350.0000     25.0000\n"},
      {"(/,1x,a10,', ',a10,/)", {"abc", "de"}, "\n        abc,         de\n\n"},
      {"(/,' specify ISO',a12,/,' min, max, increment',/)", {}, "\n specify ISO\n"},
      {"(/,' specify ISO',a12,/,' min, max, increment',/)",
       {"THERMS"},
       "\n specify ISO      THERMS\n min, max, increment\n\n"},
      {"()", {}, "\n"},
      {"(///)", {}, "\n\n\n\n"},
      {"(//,' STANDARD STATE PROPERTIES OF THE SPECIES AT', ' 25 DEG C AND 1 BAR')",
       {},
       "\n\n STANDARD STATE PROPERTIES OF THE SPECIES AT 25 DEG C AND 1 BAR\n"},
      {"(66('*'))", {}, std::string(66, '*') + "\n"},
      {"(//,36('*'),' REACTION ',i2,2x,36('*'),/)",
       {3},
       "\n\n" + std::string(36, '*') + " REACTION  3  " + std::string(36, '*') + "\n\n"},
      {"(8x,' COEFF.',3x,'NAME',16x,3x,'FORMULA',22x,/, 8x,7('-'),3x,20('-'),3x,20('-'))",
       {},
       "         COEFF.   NAME                   FORMULA\n        -------   " + std::string(20, '-') + "   " +
           std::string(20, '-') + "\n"},
      {"(' a ',3x)", {}, " a \n"},  // blanks inside a literal are written, trailing skips are not
      {"(3x,/,2x,'b')", {}, "\n  b\n"},
      {"('it''s',\"say \"\"hi\"\"\")", {}, "it'ssay \"hi\"\n"},
      {"(' enter pairs, separated by'/,' blanks')", {}, " enter pairs, separated by\n blanks\n"},
      {"(24X,A9)", {"SATURATED"}, std::string(24, ' ') + "SATURATED\n"},
      {"  ( 1 x , F 6 . 2 )  ", {1.25}, "   1.25\n"},  // blanks outside literals carry no meaning
  };
  for (const auto& c : cases) EXPECT_EQ(wr(c.tmpl, c.items), c.want) << "template " << c.tmpl;
}

TEST(FormatWrite, Reversion) {
  std::vector<Out> twelve, thirteen;
  // Twelve items use up the twelve fields exactly and must not start a second line; the thirteenth
  // must.
  for (int i = 1; i <= 13; ++i) {
    if (i <= 12) twelve.emplace_back(static_cast<double>(i));
    thirteen.emplace_back(static_cast<double>(i));
  }
  std::string line12;
  for (int i = 1; i <= 12; ++i) {
    usestringout(strunit, false);
    fmtwrt(strunit, "(e14.7)", {static_cast<double>(i)});
    std::string v = takestring(strunit);
    // Cuts the line end off each single field and joins the fields with the two blanks of 2x. None
    // follow the twelfth, because a trailing skip is not written.
    line12 += v.substr(0, v.size() - 1) + (i < 12 ? "  " : "");
  }
  EXPECT_EQ(wr("(12(e14.7,2x))", twelve), line12 + "\n");
  EXPECT_EQ(wr("(12(e14.7,2x))", thirteen), line12 + "\n 0.1300000E+02\n");
  std::string nine = wr("(9(e14.7,2x))", twelve);
  // Nine fields fill the first line and three the second, so there are two line ends.
  EXPECT_EQ(std::count(nine.begin(), nine.end(), '\n'), 2);
  EXPECT_EQ(nine.substr(nine.find('\n') + 1), " 0.1000000E+02   0.1100000E+02   0.1200000E+02\n");

  // In the second case the first pass takes items 1 to 6; the walk then resumes at 2(i1), giving
  // "78" and then "9" on lines of their own. In the last case '<' stands before the resumed group
  // and is not repeated, and 7 is followed by the point because that literal comes before the next
  // i1, which has no item.
  const std::vector<LayoutCase> cases = {
      // Resumes at the last group directly inside the outer parentheses, count afresh.
      {"(1x,a3,2(1x,i2))", {"abc", 1, 2, 3, 4, 5}, " abc  1  2\n  3  4\n  5\n"},
      {"(i2,3(i2),2(i1))", {1, 2, 3, 4, 5, 6, 7, 8, 9}, " 1 2 3 456\n78\n9\n"},
      // A repeated descriptor is not a group: the walk resumes at the start.
      {"(1x,2i2)", {1, 2, 3}, "  1 2\n  3\n"},
      {"(1x,f5.1)", {1.0, 2.0}, "   1.0\n   2.0\n"},
      // Nested groups: the outer one is the one resumed.
      {"('<',2(i1,2('.',i1)),'>')", {1, 2, 3, 4, 5, 6, 7}, "<1.2.34.5.6>\n7.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(wr(c.tmpl, c.items), c.want) << "template " << c.tmpl;
}

TEST(FormatWrite, LongTemplatesAndTheCacheKeyedByText) {
  // Builds a template of 2008 characters, to show that neither its length nor the 200 line breaks
  // are cut short.
  std::string big = "(";
  for (int i = 0; i < 200; ++i) big += "' line',/,";
  big += "' end')";
  std::string want;
  for (int i = 0; i < 200; ++i) want += " line\n";
  want += " end\n";
  EXPECT_EQ(wr(big.c_str(), {}), want);
  // Large repeat counts are fine while data descriptors keep the walk short.
  EXPECT_EQ(wr("(1000000(f4.1))", {1.0, 2.0}), " 1.0 2.0\n");
  // A thousand repeats with no data descriptor among them must still be accepted; the death test
  // below goes to ten million steps, where the walk is refused.
  EXPECT_EQ(wr("(1000(' '),'|')", {}), std::string(1000, ' ') + "|\n");
  // The same address holding another template text must not reuse the first tree.
  char buf[32] = "(i3)";
  EXPECT_EQ(wr(buf, {7}), "  7\n");
  // Overwrites the text in place, so the pointer passed to `wr` stays the same. A tree looked up
  // by address would still format with i3 and give "  7".
  std::snprintf(buf, sizeof buf, "(i5)");
  EXPECT_EQ(wr(buf, {7}), "    7\n");
}

TEST(FormatWriteDeath, MalformedTemplatesAndMismatchedItems) {
  struct Case {
    const char* tmpl;
    std::vector<Out> items;
    const char* msg;
  };
  // After the last descriptor the walk resumes for the items left over. In "(i2,3('-'))" it would
  // resume at a group that takes no item, so the second one could never be written and the
  // statement is refused. The last two templates put 1000 x 10000 and 100000 x 100 steps, ten
  // million each, before the next data descriptor. The final one has a single item, so the limit
  // also holds after the last item is written.
  const std::vector<Case> cases = {
      {"(f9)", {1.0}, "malformed format template"},
      {"(i)", {1}, "malformed format template"},
      {"(1x,,i2)", {1}, "malformed format template"},
      {"(1x i2)", {1}, "malformed format template"},
      {"(i2,)", {1}, "malformed format template"},
      {"(i2", {1}, "malformed format template"},
      {"i2", {1}, "malformed format template"},
      {"('abc)", {}, "malformed format template"},
      {"(3'abc')", {}, "malformed format template"},
      {"(0(i2))", {1}, "malformed format template"},
      {"(q5)", {1}, "malformed format template"},
      {"(i2))", {1}, "malformed format template"},
      {"(i3)", {1.0}, "item 1 does not match descriptor I3"},
      {"(f9.3)", {"abc"}, "item 1 does not match descriptor F9.3"},
      {"(a3,a3)", {"x", 2}, "item 2 does not match descriptor A3"},
      {"(1x,'only text')", {1}, "more items than data descriptors"},
      {"(i2,3('-'))", {1, 2}, "more items than data descriptors"},
      {"(f5.1,1000(10000(1x)),f5.1)", {1.0, 2.0}, "walk between data descriptors too long"},
      {"(2(i1,100000(100('-'))))", {1}, "walk between data descriptors too long"},
  };
  // Each refusal must end the child process with status 2 and print the message; the test itself
  // goes on to the next template.
  for (const auto& c : cases)
    EXPECT_EXIT(wr(c.tmpl, c.items), testing::ExitedWithCode(2), c.msg) << c.tmpl;
}

TEST(FormatWriteDeath, UnconnectedUnit) {
  // Calls `fmtwrt` directly, because `wr` would connect its own unit first.
  EXPECT_EXIT(fmtwrt(77, "(i2)", {1}), testing::ExitedWithCode(2), "unit 77: write to a unit that is not connected");
}

}  // namespace
