// Regression tests of templates whose nested repeat counts multiply into an astronomically
// long walk.  Found by fuzzing the formatted reader: "(1000000(1000000(1x)))" read with no
// items walks 1e12 skip nodes looking for a data descriptor and never comes back, and the
// same nesting around a literal written out grows the output line without bound.  The
// parser accepts each count (at most 1e6) and depth (at most 64) on its own; nothing bounds
// their product.  Every template must end in a result or a fatal diagnostic within seconds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int strunit = 9;
constexpr unsigned limit = 10;  // seconds, sanitizers included

// A finished run: exit status 0 (the transfer returned) or 2 (a fatal diagnostic).
bool endedinorder(int st) {
  return WIFEXITED(st) && (WEXITSTATUS(st) == 0 || WEXITSTATUS(st) == 2);
}

TEST(TemplateWalk, NestedRepeatsWithoutDataDescriptorEndOnRead) {
  auto read = [] {
    alarm(limit);
    usestringin(strunit, "abc\n");
    fmtrd(strunit, "(1000000(1000000(1x)))");
    _exit(0);
  };
  EXPECT_EXIT(read(), endedinorder, "");
}

TEST(TemplateWalk, NestedRepeatsOfALiteralEndOnWrite) {
  auto write = [] {
    alarm(limit);
    usestringout(strunit, false);
    fmtwrt(strunit, "(1000000(1000000('x')))");
    _exit(0);
  };
  EXPECT_EXIT(write(), endedinorder, "");
}

}  // namespace
