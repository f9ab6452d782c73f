// Univariant search on a hand-made mineral whose log K is known in closed form: found
// temperatures and pressures, the LOG K NOT FOUND rows, the number of evaluations that write
// trace lines, and trial points beyond the water equations skipped.
#include "drivers/univariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/runs.h"
#include "records/setup.h"
#include "records/slots.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr double LN10R = 2.302585 * 1.9872;  // ln 10 times the gas constant, cal/(mol K)
constexpr double CCBAR = 0.023901488;        // cc·bar to cal
constexpr double TREF = 298.15;

// One mineral as the only species (coefficient 1), no heat capacity, no transition, volume v:
// G(T, P) = gf - sref (T - Tref) + v (P - 1), so log K = -G / (ln10 R T).
constexpr double gf = 1000.0, sref = 2.0;

double logk(double tc, double p, double v) {
  const double t = tc + 273.15;
  return -(gf - sref * (t - TREF) + v * (p - 1) * CCBAR) / (LN10R * t);
}

// Temperature (°C) at which log K = k at pressure p.
double troot(double k, double p, double v) {
  return (gf + sref * TREF + v * (p - 1) * CCBAR) / (sref - k * LN10R) - 273.15;
}
// Pressure (bar) at which log K = k at temperature tc.
double proot(double k, double tc, double v) {
  const double t = tc + 273.15;
  return 1 + (-k * LN10R * t - gf + sref * (t - TREF)) / (v * CCBAR);
}

// A table row split into its numbers.
std::vector<double> numbers(const std::string& line) {
  std::istringstream s(line);
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

class Univariant : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    freshrun();
    icon.iopt = 2;
    icon.iplot = 1;
    icon.univar = 1;
    reac2.nm(1) = 1;
    reac2.na(1) = reac2.ng(1) = reac2.nw(1) = 0;
    reac2.ch2o(1) = 0;
    reac2.cmin(1, 1) = 1;
    reac2.trnrxn(1) = 0;
    mineral(0.0);
    capturetab();
  }
  void TearDown() override { releasetab(); }
  void mineral(double v) {
    mnames.mname(1) = "TESTMIN";
    minref.Gfmin(1) = gf;
    minref.Hfmin(1) = gf + sref * TREF;
    minref.SPrTrm(1) = sref;
    minref.VPrTrm(1) = v;
    minref.cpm.fill(0.0);
    minref.ntr(1) = 0;
    minref.tmaxm(1) = 5000;
    minref.kappadp(1) = 0;
  }
  // Evaluations made so far: one trace line of the mineral per state point.
  int evaluations() { return countof(takestring(io.conout), "Gmin, Gfmin"); }
  // The rows of the table written so far (the non-empty lines).
  std::vector<std::string> rows() {
    std::istringstream s(takestring(io.tfunit));
    std::vector<std::string> r;
    for (std::string l; std::getline(s, l);)
      if (l.size() > 1) r.push_back(l.substr(0, l.size() - 1));
    return r;
  }
};

TEST_F(Univariant, FindsTheTemperatureWithinTheTolerance) {
  for (double k : {-0.2, 0.0, 0.2, 0.1}) {
    double t = -1, d = -1;
    ASSERT_TRUE(foundk(run, 1, 0, k, 1000.0, 100.0, 1300.0, t, d)) << k;
    const double slope = (gf + sref * TREF) / (LN10R * std::pow(t + 273.15, 2));  // |d log K / dT|
    EXPECT_NEAR(t, troot(k, 1000.0, 0.0), (std::fabs(k) + 1) / 1e6 / slope * 1.01) << k;
    EXPECT_NEAR(fmeq.logKr, k, (std::fabs(k) + 1) / 1e6) << k;  // the solution's properties
    EXPECT_EQ(d, 0.0);
    const int n = evaluations();
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 2 + 51 + 1);
  }
}

TEST_F(Univariant, AValueOutsideTheBracketIsNotFoundAfter51Steps) {
  double t = 123.0, d = -1;
  EXPECT_FALSE(foundk(run, 1, 0, 0.4, 1000.0, 100.0, 1300.0, t, d));
  EXPECT_EQ(t, 123.0);  // left as it was
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(evaluations(), 2 + 51);
  // The search closed in on the end of the bracket nearest to the value.
  EXPECT_NEAR(fmeq.logKr, logk(1300.0, 1000.0, 0.0), 1e-6);
}

TEST_F(Univariant, IsobarRowsShowTheTemperatureFoundOrTheBracket) {
  grid.niso = 2;
  grid.isomin = 1000;
  grid.isoinc = 1000;
  grid.isomax = 2000;
  grid.Kmin = -0.2;
  grid.Kinc = 0.2;
  grid.Kmax = 0.4;
  grid.nlogk = 4;
  grid.v2min = 100;
  grid.v2max = 1300;
  rununi(run, 1);
  EXPECT_EQ(grid.nv2, 4);
  const std::vector<std::string> r = rows();
  ASSERT_EQ(r.size(), 8u);
  for (int iso = 0; iso < 2; ++iso)
    for (int i = 0; i < 3; ++i) {
      const std::vector<double> v = numbers(r[4 * iso + i]);
      ASSERT_EQ(v.size(), 9u) << r[4 * iso + i];
      EXPECT_EQ(v[0], 1000.0 * (iso + 1));
      EXPECT_NEAR(v[1], troot(-0.2 + 0.2 * i, 1000.0 * (iso + 1), 0.0), 0.01);
      EXPECT_EQ(v[2], 0.0);  // no water in the reaction: density 0
      EXPECT_NEAR(v[3], -0.2 + 0.2 * i, 0.0005);
    }
  const std::string lost =
      std::string(26, ' ') + "     0.400    " + " LOG K NOT FOUND:    100.000 <= T <=   1300.000";
  EXPECT_EQ(r[3], "   1000.000" + lost);
  EXPECT_EQ(r[7], "   2000.000" + lost);
}

TEST_F(Univariant, IsothermRowsShowThePressureFoundOneRowPerIsothermWhenKminIsKmax) {
  icon.iplot = 2;
  mineral(-5.0);
  grid.niso = 2;
  grid.isomin = 300;
  grid.isoinc = 100;
  grid.isomax = 400;
  grid.Kmin = grid.Kmax = 0;
  grid.Kinc = 0;
  grid.nlogk = 1;
  grid.v2min = 1;
  grid.v2max = 10000;
  rununi(run, 1);
  const std::vector<std::string> r = rows();
  ASSERT_EQ(r.size(), 2u);
  for (int iso = 0; iso < 2; ++iso) {
    const std::vector<double> v = numbers(r[iso]);
    ASSERT_EQ(v.size(), 9u) << r[iso];
    EXPECT_EQ(v[0], 300.0 + 100 * iso);
    EXPECT_NEAR(v[1], proot(0.0, 300.0 + 100 * iso, -5.0), 0.05);
    EXPECT_EQ(v[3], 0.0);
  }
}

TEST_F(Univariant, ATrialPointBeyondTheWaterEquationsIsSkipped) {
  // A bracket reaching 3000 °C: the value 0 is found at 525 °C, with water or without.
  reac2.nw(1) = 1;
  double t = 0, d = 0;
  EXPECT_EQ(foundk(run, 1, 1, 0.0, 1000.0, 25.0, 3000.0, t, d), 1);
  EXPECT_NEAR(t, troot(0.0, 1000.0, 0.0), 0.01);
  EXPECT_GT(d, 0.1);  // the density of water at the solution
  EXPECT_LT(d, 1.2);
  EXPECT_EQ(foundk(run, 1, 0, 0.0, 1000.0, 25.0, 3000.0, t, d), 1);
  EXPECT_NEAR(t, troot(0.0, 1000.0, 0.0), 0.01);
  // The value 0.4 lies beyond the hot end: not found, without water and with it, where the
  // trial points above 2250 °C are skipped and the run goes on without a word.
  takestring(io.conout);
  t = 123.0;
  EXPECT_EQ(foundk(run, 1, 0, 0.4, 1000.0, 25.0, 3000.0, t, d), 0);
  EXPECT_EQ(foundk(run, 1, 1, 0.4, 1000.0, 25.0, 3000.0, t, d), 0);
  EXPECT_EQ(t, 123.0);
  EXPECT_EQ(takestring(io.conout).find("beyond validity limits"), std::string::npos);
  EXPECT_EQ(takestring(io.tfunit), "");
}

// A misfit without finite value (a species equation beyond its range) ends the search as not
// found at once, instead of steering the bracket by comparisons that NaN always fails: the
// mineral without a free energy has none anywhere; with steam ("H2O,g", coefficient 0) the
// misfit has none above 2250 °C, where log K 0.4 drives the search.  Within range the steam
// changes nothing.
TEST_F(Univariant, AMisfitWithoutFiniteValueEndsTheSearchAsNotFound) {
  struct Case {
    const char* name;
    bool nogf, steam;
    double k, lo, hi;
    bool found;
    int maxevals;
  };
  const std::vector<Case> cases = {
      {"mineral without free energy", true, false, 0.0, 100.0, 1300.0, false, 2},
      {"steam beyond the water equation", false, true, 0.4, 25.0, 3000.0, false, 12},
      {"steam within range", false, true, 0.0, 0.0, 1000.0, true, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mineral(0.0);
    if (c.nogf) minref.Gfmin(1) = std::numeric_limits<double>::quiet_NaN();
    reac2.ng(1) = c.steam ? 1 : 0;
    reac2.cgas(1, 1) = 0.0;
    gnames.gname(1) = "H2O,g";
    gasref.VPrTrg(1) = 0.0;
    double t = -7.0, d = -1.0;
    takestring(io.conout);
    EXPECT_EQ(foundk(run, 1, 0, c.k, 1000.0, c.lo, c.hi, t, d), c.found);
    EXPECT_LE(evaluations(), c.maxevals);
    if (c.found) {
      EXPECT_NEAR(t, troot(c.k, 1000.0, 0.0), 0.01);
    } else {
      EXPECT_EQ(t, -7.0);
    }
  }
  // In a run the row says LOG K NOT FOUND with the value asked for.
  grid.niso = 1;
  grid.isomin = grid.isomax = 1000;
  grid.isoinc = 0;
  grid.Kmin = grid.Kmax = 0.4;
  grid.Kinc = 0;
  grid.nlogk = 1;
  grid.v2min = 25;
  grid.v2max = 3000;
  takestring(io.tfunit);
  rununi(run, 1);
  const std::vector<std::string> r = rows();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find("LOG K NOT FOUND:"), std::string::npos) << r[0];
  EXPECT_EQ(numbers(r[0].substr(0, 50)), (std::vector<double>{1000.0, 0.4}));
  reac2.ng(1) = 0;
}

}  // namespace
