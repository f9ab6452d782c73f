// Through the calculator: a point list holding a density the water equations cannot evaluate
// tabulates that point as beyond the range of the equation of state and goes on with the rest.
#include <gtest/gtest.h>

#include <string>

#include "e2e/fault_harness.h"

namespace {
const std::string beyond = "*** BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE **";

TEST(VeltraqPoints, UnevaluableDensityIsTabulatedAsBeyondRangeAndTheRunCompletes) {
  struct Case {
    const char* name;
    const char* points;  // density g/cm3, temperature degC per line
    int beyondrows;
  };
  const Case cases[] = {
      {"1e-20 g/cm3 between two states", " 0.5 400\r\n 1e-20 1000\r\n 0.6 400\r\n", 1},
      {"subnormal density first", " 5e-324 500\r\n 0.5 400\r\n 0.6 400\r\n", 1},
      {"evaluable states only", " 0.5 400\r\n 1e-9 1000\r\n 0.6 400\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string con = std::string(
                                " Line 1 (free format): isat, iopt, iplot, univar, noninc\r\n"
                                " Lines 2..4 (free format): oddv1(i), oddv2(i)\r\n"
                                "******************************************************************\r\n"
                                "******************************************************************\r\n"
                                "   0   1   1   0   3\r\n") +
                            c.points;
    auto dir = faultdir("veltraq_points", defaultdb(), {{"c.con", con}, {"r.rxn", quartzrxn()}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n2\nc.con\n1\nr.rxn\ntab.out\n1\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(hastail(r.out, completed));
    const std::string tab = readfile(dir / "tab.out");
    EXPECT_EQ(countof(tab, beyond), c.beyondrows);
    EXPECT_EQ(countof(tab, "      0.500     400.000 "), 1);
    EXPECT_EQ(countof(tab, "      0.600     400.000 "), 1);
  }
}
}  // namespace
