// Formatted reads: fields, implied decimal point, short lines, slashes and line ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// Loads short texts into a string unit and checks what formatted reads make of them: the values
// stored, the lines used up, the end-of-file flag and the exit message on bad input. The small
// helpers load one line and read one item, and tables of templates and lines run through them. The
// unit keeps its place between reads, so successive reads in a test go on through the same text
// until new text is loaded; their order therefore matters. Reads that must stop the program run in
// a child process.
constexpr int strunit = 8;

// The added line end turns an empty `line` into an empty record instead of an end of file, so ""
// reads as 0.0. If the read left the item untouched, -999.0 would come back and fail the
// comparison.
double readreal(const char* tmpl, const std::string& line) {
  usestringin(strunit, line + "\n");
  double x = -999.0;
  fmtrd(strunit, tmpl, {x});
  return x;
}

std::int32_t readint(const char* tmpl, const std::string& line) {
  usestringin(strunit, line + "\n");
  std::int32_t i = -999;
  fmtrd(strunit, tmpl, {i});
  return i;
}

TEST(FormatRead, RealFields) {
  struct Case {
    const char* tmpl;
    const char* line;
    double want;
  };
  // Without a point in the field, the descriptor's decimals place it: "   12345" under f8.3 is
  // 12345/1000 = 12.345. A written point overrides them, so "25." stays 25. A sign alone may start
  // the exponent, as in "1.5+2" for 150.
  const std::vector<Case> cases = {
      {"(8x,f7.2)", "          25.00", 25.0},
      {"(8x,f7.2)", "           2500", 25.0},  // implied point, two decimals
      {"(8x,f7.2)", "", 0.0},
      {"(8x,f7.2)", "        ", 0.0},
      {"(f5.0)", "1 2.5", 12.5},  // blanks anywhere are ignored
      {"(f8.3)", "     125", 0.125},
      {"(f8.3)", "     25.", 25.0},
      {"(f8.3)", "   12345", 12.345},
      {"(f8.3)", "  -1 2 5", -0.125},
      {"(f8.0)", "   1.5E2", 150.0},
      {"(f8.0)", "  1.5d+2", 150.0},
      {"(f8.0)", "   1.5Q2", 150.0},
      {"(f8.0)", "   1.5+2", 150.0},
      {"(f8.0)", "  1.5e-2", 0.015},
      {"(f5.2)", "  1e2", 1.0},  // no point: 0.01 scaled by 10**2
      {"(f6.2)", "   -.5", -0.5},
      {"(f6.2)", "  +7.5", 7.5},
      {"(f12.6)", "0.1", 0.1},  // the nearest double
      {"(f22.0)", "1.7976931348623157e308", 1.7976931348623157e308},
      {"(f3.0)", "12345", 123.0},  // the field is three characters wide
      {"(1x,f4.1)", "x1234", 123.4},
      {"(e11.4)", " 0.2981E+03", 298.1},
      {"(F9.3)", "   -0.000", 0.0},
      {"(f7.2)", "   +", 0.0},  // fields without digits read as zero
      {"(f7.2)", "   .", 0.0},
      {"(f7.2)", "  e5", 0.0},
      {"(f7.2)", " -.", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(readreal(c.tmpl, c.line), c.want) << c.tmpl << " [" << c.line << "]";
  // Negative zero compares equal to 0.0, so the table above cannot tell them apart; only the sign
  // bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(readreal("(f6.2)", "  -0.0")));
  EXPECT_TRUE(std::signbit(readreal("(f6.2)", "  -.")));
  EXPECT_FALSE(std::signbit(readreal("(f6.2)", "  -")));  // a sign alone reads like blanks
}

TEST(FormatRead, IntegerFields) {
  struct Case {
    const char* tmpl;
    const char* line;
    std::int32_t want;
  };
  // The smallest value is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int
  // before the minus is applied.
  const std::vector<Case> cases = {
      {"(i4)", "  12", 12},       {"(i4)", "1 2 ", 12},  {"(i4)", "", 0},       {"(i4)", "  -7", -7},
      {"(i4)", "+  7", 7},        {"(i2)", "12345", 12}, {"(1x,i3)", "9123", 123},
      {"(i11)", "-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(readint(c.tmpl, c.line), c.want) << c.tmpl << " [" << c.line << "]";
}

TEST(FormatRead, TextFieldsAndShortLines) {
  // The skip passes over "0", a20 gets the nine characters left, and a30 starts beyond the end of
  // the line, so `b` must turn blank and not keep "previous".
  usestringin(strunit, "0123456789\n");
  Text<20> a;
  Text<30> b("previous");
  fmtrd(strunit, "(1x,a20,a30)", {a, b});
  EXPECT_EQ(a, "123456789");
  EXPECT_EQ(b, "");

  usestringin(strunit, "abcdefghijklmnopqrstuvwxyz\nxy\n,a, b\n");
  Text<13> last;
  Text<20> pad("zzz");
  Text<1> one;
  // The field covers a to t; dropping its first seven characters leaves h to t. The rest of the
  // line, u to z, is not seen by the next read.
  fmtrd(strunit, "(a20)", {last});  // 20 characters taken, the last 13 kept
  EXPECT_EQ(last, "hijklmnopqrst");
  fmtrd(strunit, "(a9,a1)", {pad, one});  // two characters: left-justified, then blanks
  EXPECT_EQ(pad, "xy");
  EXPECT_EQ(one, " ");
  fmtrd(strunit, "(a5)", {pad});  // commas are ordinary characters
  EXPECT_EQ(pad, ",a, b");

  usestringin(strunit, "ab\n");
  Text<3> t;
  std::int32_t i = 5;
  double x = 5.0;
  // "ab" ends inside the first field. The numeric fields lie wholly past the end, and must still
  // overwrite the 5s with zero.
  fmtrd(strunit, "(a3,i3,f5.1)", {t, i, x});
  EXPECT_EQ(t, "ab");
  EXPECT_EQ(i, 0);
  EXPECT_EQ(x, 0.0);
}

TEST(FormatRead, LinesConsumedBySlashesAndStatements) {
  const std::string lines = "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\nl12\nl13\nl14\nl15\n";
  struct Case {
    const char* tmpl;
    const char* next;
  };
  // A statement uses one line more than it has slashes: "(///)" takes l1 to l4, so the next read
  // finds l5.
  const std::vector<Case> cases = {
      {"()", "l2"}, {"(///)", "l5"}, {"(////////////)", "l14"}, {"(a1,/,a1)", "l3"}, {"(2x,/)", "l3"},
  };
  for (const auto& c : cases) {
    usestringin(strunit, lines);
    Text<2> a, b;
    // The templates with an a1 need two items; the others have no data descriptor and are run
    // without any.
    if (std::string(c.tmpl).find('a') != std::string::npos)
      fmtrd(strunit, c.tmpl, {a, b});
    else
      fmtrd(strunit, c.tmpl);
    Text<3> next;
    fmtrd(strunit, "(a3)", {next});
    EXPECT_EQ(next, c.next) << c.tmpl;
  }
  // Reversion starts a new line; the rest of the last line is skipped.
  usestringin(strunit, "   1   2   3\n   4   5 999\n   6\n");
  std::int32_t v[5];
  // Items 4 and 5 come from the second pass over the template; 999 has no item to go to.
  fmtrd(strunit, "(3i4)", {v[0], v[1], v[2], v[3], v[4]});
  EXPECT_EQ(v[4], 5);
  std::int32_t w;
  fmtrd(strunit, "(i4)", {w});
  EXPECT_EQ(w, 6);
}

TEST(FormatRead, LineEnds) {
  // CR LF, a lone CR and a lone LF each end one line. After a4 the first CR ends its line and the
  // CR LF ends an empty one, hence the "" in `want`. The last line has no end but still counts.
  usestringin(strunit, "a1\r\na2\ra3\na4\r\r\na6");
  const char* want[] = {"a1", "a2", "a3", "a4", "", "a6"};
  for (const char* w : want) {
    Text<3> t("zzz");
    fmtrd(strunit, "(a3)", {t});
    EXPECT_EQ(t, w);
  }
  Text<3> t;
  int eof = 0;
  fmtrd(strunit, "(a3)", {t}, eof);
  EXPECT_EQ(eof, 1);
}

TEST(FormatRead, EndOfFileFlag) {
  usestringin(strunit, "abc\n");
  Text<3> t;
  // Starting from 5 shows that a successful read sets the flag to 0.
  int eof = 5;
  fmtrd(strunit, "(a3)", {t}, eof);
  EXPECT_EQ(eof, 0);
  EXPECT_EQ(t, "abc");
  fmtrd(strunit, "(a3)", {t}, eof);
  EXPECT_EQ(eof, 1);
  EXPECT_EQ(t, "abc");  // unchanged
  // End of file met at a line break inside the statement.
  usestringin(strunit, "x\n");
  // The first a1 takes "x"; the slash then finds no second line.
  fmtrd(strunit, "(a1,/,a1)", {t, t}, eof);
  EXPECT_EQ(eof, 1);
}

TEST(FormatReadDeath, BadFieldsAndEndOfFile) {
  struct Case {
    const char* tmpl;
    const char* input;
    // Selects the type of the item, which has to suit the descriptor.
    bool integer;
    const char* msg;
  };
  const std::vector<Case> cases = {
      {"(i4)", "12a4\n", true, "unit 8: Bad value during integer read \\(item 1, field \"12a4\"\\)"},
      {"(i4)", "1.5\n", true, "Bad value during integer read"},
      {"(i4)", "  -\n", true, "Bad value during integer read"},
      {"(2x,i4)", "  - \n", true, "Bad value during integer read"},  // a sign alone, also on a short line
      {"(i12)", " 2147483648\n", true, "Value overflowed during integer read"},
      {"(f7.2)", "abc\n", false, "Bad value during floating point read \\(item 1, field \"abc\"\\)"},
      {"(f7.2)", "1.2.3\n", false, "Bad value during floating point read"},
      {"(f7.2)", "1.5e\n", false, "Bad value during floating point read"},
      {"(f7.2)", "d\n", false, "Bad value during floating point read"},
      {"(f7.2)", "1.5q\n", false, "Bad value during floating point read"},
      {"(f7.2)", "1e5x\n", false, "Bad value during floating point read"},
      // A field whose value is beyond the range of a double is refused with its text.
      {"(f7.2)", "1e400\n", false, "Value overflowed during floating point read \\(item 1, field \"1e400\"\\)"},
      {"(e12.4)", "-9.9999E+999\n", false, "Value overflowed during floating point read"},
      {"(f7.2)", "", false, "unit 8: End of file"},
      {"(f7.2,/,f7.2)", "1\n", false, "unit 8: End of file"},
      {"(' x',f7.2)", "1\n", false, "literal text in an input format template"},
  };
  for (const auto& c : cases) {
    // Two reals are passed so that "(f7.2,/,f7.2)" still has an item waiting when its second line
    // is not there.
    auto run = [&] {
      usestringin(strunit, c.input);
      std::int32_t i;
      double x;
      if (c.integer)
        fmtrd(strunit, c.tmpl, {i});
      else
        fmtrd(strunit, c.tmpl, {x, x});
    };
    // The child must exit with status 2. The message is matched as a regular expression, which is
    // why literal parentheses are escaped in the table.
    EXPECT_EXIT(run(), testing::ExitedWithCode(2), c.msg) << c.tmpl << " [" << c.input << "]";
  }
  EXPECT_EXIT(fmtrd(6, "(a1)"), testing::ExitedWithCode(2), "unit 6: read from a unit not connected for sequential input");
}

}  // namespace
