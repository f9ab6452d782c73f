// Free-format reads that report an unreadable token instead of stopping: what the item
// expected and the token, the rest of that line dropped, the next line read afresh; values
// read as the stopping read gives them.
#include <gtest/gtest.h>

#include <string>

#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int unit = 77;

struct SoftCase {
  const char* input;
  bool ok;
  const char* bad;  // the reason given when not ok
  int i;            // the integer read (when ok)
  double x;         // the real read (when ok)
};

TEST(FreeformAnswer, UnreadableTokensAreReportedNotFatal) {
  const SoftCase cases[] = {
      {"3 2.5\n", true, "", 3, 2.5},
      {"3,2.5e1\n", true, "", 3, 25.0},
      {"2*7\n", true, "", 7, 7.0},  // a repeat count fills both
      {"abc 1.0\n", false, "a whole number, not \"abc\"", 0, 0.0},
      {"3 x1\n", false, "a number, not \"x1\"", 0, 0.0},
      {"1.5 2\n", false, "a whole number, not \"1.5\"", 0, 0.0},
      {"3\n4.0\n", true, "", 3, 4.0},  // a read goes on over lines
      {"0*5 1\n", false, "a whole number, not \"0*5\"", 0, 0.0},  // a repeat count must be positive
  };
  for (const SoftCase& c : cases) {
    SCOPED_TRACE(c.input);
    usestringin(unit, std::string(c.input) + "9 9.5\n");
    int i = 0;
    double x = 0.0;
    std::string bad;
    const In items[] = {i, x};
    EXPECT_EQ(freerd(unit, items, bad), c.ok);
    EXPECT_EQ(bad, c.bad);
    if (c.ok) {
      EXPECT_EQ(i, c.i);
      EXPECT_EQ(x, c.x);
      continue;
    }
    // The line with the bad token is gone: the next read starts on the line after it.
    EXPECT_TRUE(freerd(unit, items, bad));
    EXPECT_EQ(i, 9);
    EXPECT_EQ(x, 9.5);
  }
}

}  // namespace
