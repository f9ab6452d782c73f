// The solvent grid through the real water equations: the default saturation grid with its
// 1-bar liquid points, pressure as the saturation variable, an isochore through the dome, a
// point beyond the equations, the EQ3/6 grid turning to saturated liquid, and water at 25 °C.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "drivers/runs.h"
#include "drivers/solvent_grid.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "support/harness.h"
#include "water/h2o92.h"

using namespace veltraq;

namespace {

constexpr double H2OMW = 18.0152;  // molar mass of water, g/mol

// Water by one direct call: specs (°C, g/cm3, bar, cal/mol), state given in st.
struct Water {
  H2oStates st;
  H2oProps pr;
  int err = 0;
  int isat = 0;
};
Water water(int isat, int iopt, H2oStates st) {
  Water w;
  H2oSpecs s{2, 2, 2, 5, 1, isat, iopt, 1, 4, 0};
  w.st = st;
  WaterWorkspace ws;
  h2o92(s, w.st, w.pr, w.err, ws);
  w.isat = s(6);
  return w;
}

class SolventGrid : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    freshrun();
  }
  // Saturation grid from v2min by v2inc, nv2 points, temperature (iopt 1) or pressure independent.
  void satgrid(int iopt, double v2min, double v2inc, int nv2) {
    icon.isat = 1;
    icon.iopt = iopt;
    icon.iplot = 3;
    grid.v2min = v2min;
    grid.v2inc = v2inc;
    grid.v2max = v2min + (nv2 - 1) * v2inc;
    grid.nv2 = nv2;
    grid.niso = 1;
  }
  // One-phase grid of the single isopleth iso, nv2 rows from v2min by v2inc, in the layout
  // iopt, iplot.
  void onegrid(int iopt, int iplot, double iso, double v2min, double v2inc, int nv2) {
    icon.iopt = iopt;
    icon.iplot = iplot;
    grid.isomin = grid.isomax = iso;
    grid.niso = 1;
    grid.v2min = v2min;
    grid.v2inc = v2inc;
    grid.v2max = v2min + (nv2 - 1) * v2inc;
    grid.nv2 = nv2;
  }
};

TEST_F(SolventGrid, DefaultSaturationGridStartsAtTheTriplePointAsOneBarLiquid) {
  satgrid(1, 0.0, 25.0, 15);
  geth2o(run, 0);
  EXPECT_EQ(icon.isat, 1);
  EXPECT_EQ(run.solvent.lv1b.lv1bar, 1);
  const Water first = water(0, 2, H2oStates{0.01, 1.0, 0.0, 0.0});
  ASSERT_EQ(first.err, 0);
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.vwgrd(1, 1), H2OMW / first.st(3));
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.gwgrd(1, 1), first.pr(2 * gw - 1));
  for (int inc = 1; inc <= 4; ++inc) {
    EXPECT_EQ(run.solvent.h2ogrd.dvgrd(inc, 1), 1.0) << "row " << inc;  // liquid at 1 bar up to 75 °C
  }
  for (int inc = 5; inc <= 15; ++inc) {
    const double t = (inc - 1) * 25.0;
    const Water sat = water(1, 1, H2oStates{t, 0.0, 0.0, 0.0});
    ASSERT_EQ(sat.err, 0);
    EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(inc, 1), sat.st(2)) << t << " °C";  // saturation pressure
    EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.vwgrd(inc, 1), H2OMW / sat.st(4));      // liquid
    EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.cpwgrd(inc, 1), sat.pr(2 * cpw));
  }
  for (int inc = 1; inc <= 15; ++inc) {
    EXPECT_EQ(run.solvent.badtd.errflg(inc, 1), 0);
    EXPECT_EQ(run.solvent.badtd.domflg(inc, 1), 0);
  }
  EXPECT_GT(run.solvent.h2ogrd.dvgrd(5, 1), 1.0);
}

TEST_F(SolventGrid, SaturationGridBelowTheBoilingPointIsAllOneBarLiquid) {
  satgrid(1, 0.0, 25.0, 4);
  geth2o(run, 0);
  EXPECT_EQ(icon.isat, 1);
  for (int inc = 1; inc <= 4; ++inc) EXPECT_EQ(run.solvent.h2ogrd.dvgrd(inc, 1), 1.0);
}

// A 1-bar point at the boiling point itself comes back from the water equations as a
// saturation result; the liquid of that result is stored, not the vapour.
TEST_F(SolventGrid, OneBarPointAtTheBoilingPointStoresTheLiquid) {
  satgrid(1, 99.6324, 25.0, 2);
  const Water w = water(0, 2, H2oStates{99.6324, 1.0, 0.0, 0.0});
  ASSERT_EQ(w.isat, 1);
  geth2o(run, 0);
  EXPECT_EQ(run.solvent.lv1b.lv1bar, 1);
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.vwgrd(1, 1), H2OMW / w.st(4));
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.gwgrd(1, 1), w.pr(2 * gw));
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(1, 1), w.st(2));
  EXPECT_NEAR(H2OMW / run.solvent.h2ogrd.vwgrd(2, 1), 0.94, 0.01);  // 124.6324 °C on the curve
  EXPECT_EQ(icon.isat, 1);
}

TEST_F(SolventGrid, PressureAsSaturationVariableStartsAtTheTriplePointPressure) {
  satgrid(2, 0.0, 50.0, 3);
  geth2o(run, 0);
  EXPECT_EQ(run.solvent.lv1b.lv1bar, 0);
  EXPECT_EQ(icon.isat, 1);
  EXPECT_NEAR(run.solvent.h2ogrd.dvgrd(1, 1), 0.01, 1e-3);  // temperature at 0.006117316772 bar
  const Water sat = water(1, 2, H2oStates{0.0, 50.0, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(2, 1), sat.st(1));
}

TEST_F(SolventGrid, IsochoreCrossingTheDomeMarksItsLowTemperatureRows) {
  onegrid(1, 1, 0.5, 100.0, 100.0, 5);
  geth2o(run, 0);
  for (int inc = 1; inc <= 3; ++inc) {
    EXPECT_EQ(run.solvent.badtd.domflg(inc, 1), 1) << "row " << inc;
    EXPECT_EQ(run.solvent.h2ogrd.vwgrd(inc, 1), 0.0);
  }
  for (int inc = 4; inc <= 5; ++inc) {
    EXPECT_EQ(run.solvent.badtd.domflg(inc, 1), 0) << "row " << inc;
    const Water w = water(0, 1, H2oStates{inc * 100.0, 0.0, 0.5, 0.0});
    EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(inc, 1), w.st(2));  // the pressure of the point
    EXPECT_NEAR(run.solvent.h2ogrd.vwgrd(inc, 1), H2OMW / 0.5, 1e-9);
  }
  EXPECT_EQ(icon.isat, 0);
}

TEST_F(SolventGrid, PointBeyondTheWaterEquationsIsFlaggedAndNotStored) {
  onegrid(2, 1, 1000.0, 2200.0, 100.0, 2);
  geth2o(run, 0);
  EXPECT_EQ(run.solvent.badtd.errflg(1, 1), 0);
  EXPECT_EQ(run.solvent.badtd.errflg(2, 1), 1);  // 2200 °C lies within the equations, 2300 °C beyond
  EXPECT_EQ(run.solvent.badtd.domflg(2, 1), 0);
  EXPECT_EQ(run.solvent.h2ogrd.vwgrd(2, 1), 0.0);
  EXPECT_GT(run.solvent.h2ogrd.vwgrd(1, 1), 0.0);
}

TEST_F(SolventGrid, EqGridStoresSaturatedLiquidFromTheFirstSaturationPointOn) {
  const double t[8] = {0.01, 25, 60, 100, 150, 200, 250, 300};
  const double p[8] = {1.01322, 1.01322, 1.01322, 1.01322, 4.75717, 15.5365, 39.73649, 85.83784};
  icon.iopt = 2;
  icon.iplot = 2;
  icon.noninc = 8;
  eq36.eqgrid = 1;
  for (int i = 1; i <= 8; ++i) {
    grid.oddv1(i) = t[i - 1];
    grid.oddv2(i) = p[i - 1];
  }
  geth2o(run, 0);
  EXPECT_EQ(icon.isat, 0);
  int first = 0;
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(run.solvent.badtd.errflg(i, 1), 0);
    EXPECT_EQ(run.solvent.badtd.domflg(i, 1), 0);
    const Water w = water(0, 2, H2oStates{t[i - 1], p[i - 1], 0.0, 0.0});
    if (first == 0 && w.isat == 1) first = i;
    const Water liq = water(1, 1, H2oStates{t[i - 1], 0.0, 0.0, 0.0});
    if (first > 0) {
      EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(i, 1), liq.st(4)) << "point " << i;  // saturated liquid
      EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.hwgrd(i, 1), liq.pr(2 * hw)) << "point " << i;
    } else {
      EXPECT_DOUBLE_EQ(run.solvent.h2ogrd.dvgrd(i, 1), w.st(3)) << "point " << i;  // one phase at T, P
    }
  }
  EXPECT_GT(first, 0);  // the grid's last points are saturation pressures
}

TEST_F(SolventGrid, WaterAtTheReferenceStateAndNothingElseForUnivariantRuns) {
  icon.iopt = 2;
  icon.iplot = 1;
  grid.niso = grid.nv2 = 1;
  run.solvent.h2ogrd.vwgrd(1, 1) = -7.0;
  geth2o(run, 1);
  EXPECT_EQ(run.solvent.h2ogrd.vwgrd(1, 1), -7.0);
  EXPECT_NEAR(run.solvent.h2oss.h2o25(1), 0.997, 1e-3);
  EXPECT_DOUBLE_EQ(run.solvent.h2oss.h2o25(2), H2OMW / run.solvent.h2oss.h2o25(1));
  const Water w = water(0, 2, H2oStates{25.0, 1.0, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(run.solvent.h2oss.h2o25(9), w.pr(2 * gw - 1));
  EXPECT_DOUBLE_EQ(run.solvent.h2oss.h2o25(13), w.pr(2 * xbw - 1));
  EXPECT_EQ(refval.ZPrTr, -0.01278034682);
  EXPECT_EQ(refval.YPrTr, -5.798650444e-5);
}

// The run keeps one water workspace: isopleths that revisit the temperatures of the ones
// before (and, for isochores, cross the dome in between) take their saturation seeds from it.
// Every stored value must equal that of a fresh evaluation of the point bit for bit, and a
// request after the grid, at a state visited early in the run, as well.
TEST_F(SolventGrid, RunWorkspaceGivesTheValuesOfFreshEvaluationsBitForBit) {
  struct Case {
    const char* what;
    int iopt;      // 1: isochores (density given), 2: isobars (pressure given)
    double isomin, isoinc;
    int stored;    // points outside the dome and within the equations
  };
  const Case cases[] = {{"isobars", 2, 500.0, 500.0, 24}, {"isochores through the dome", 1, 0.3, 0.3, 11}};
  auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshrun();
    run.solvent.h2ogrd = H2ogrd{};
    icon.iopt = c.iopt;
    icon.iplot = 1;
    grid.isomin = c.isomin;
    grid.isoinc = c.isoinc;
    grid.niso = 3;
    grid.isomax = c.isomin + 2 * c.isoinc;
    grid.v2min = 100.0;
    grid.v2inc = 50.0;
    grid.nv2 = 8;
    grid.v2max = 450.0;
    geth2o(run, 0);
    EXPECT_GT(run.solvent.h2ows.satcache.reuses, 0);
    const int isoax = tpdmap.isoaxis(c.iopt, 1), incax = tpdmap.incaxis(c.iopt, 1);
    const int depax = tpdmap.depaxis(c.iopt, 1);
    int stored = 0;
    for (int iso = 1; iso <= grid.niso; ++iso) {
      for (int inc = 1; inc <= grid.nv2; ++inc) {
        if (run.solvent.badtd.errflg(inc, iso) != 0 || run.solvent.badtd.domflg(inc, iso) != 0) continue;
        ++stored;
        H2oStates st{};
        st(isoax) = grid.isomin + (iso - 1) * grid.isoinc;
        st(incax) = grid.v2min + (inc - 1) * grid.v2inc;
        H2oSpecs sp{2, 2, 2, 5, 1, 0, c.iopt, icon.lvsopt, icon.epsopt, 0};
        H2oProps pr;
        int err = 0;
        WaterWorkspace fresh;
        h2o92(sp, st, pr, err, fresh);
        ASSERT_EQ(err, 0);
        EXPECT_EQ(bits(run.solvent.h2ogrd.dvgrd(inc, iso)), bits(st(depax))) << "row " << inc << " iso " << iso;
        EXPECT_EQ(bits(run.solvent.h2ogrd.vwgrd(inc, iso)), bits(H2OMW / st(3))) << "row " << inc << " iso " << iso;
        EXPECT_EQ(bits(run.solvent.h2ogrd.gwgrd(inc, iso)), bits(pr(2 * gw - 1))) << "row " << inc << " iso " << iso;
        EXPECT_EQ(bits(run.solvent.h2ogrd.cpwgrd(inc, iso)), bits(pr(2 * cpw - 1))) << "row " << inc << " iso " << iso;
        EXPECT_EQ(bits(run.solvent.h2ogrd.xwgrd(inc, iso)), bits(pr(2 * xbw - 1))) << "row " << inc << " iso " << iso;
      }
    }
    EXPECT_EQ(stored, c.stored);
    // The first point again, through the run's workspace after all the others.
    H2oStates again{}, fresh_st{};
    again(isoax) = fresh_st(isoax) = grid.isomin;
    again(incax) = fresh_st(incax) = grid.v2max;
    H2oSpecs s1{2, 2, 2, 5, 1, 0, c.iopt, icon.lvsopt, icon.epsopt, 0}, s2 = s1;
    H2oProps p1, p2;
    int e1 = 0, e2 = 0;
    WaterWorkspace fresh;
    h2o92(s1, again, p1, e1, run.solvent.h2ows);
    h2o92(s2, fresh_st, p2, e2, fresh);
    EXPECT_EQ(e1, e2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(bits(again(i)), bits(fresh_st(i))) << "state " << i;
    for (int i = 1; i <= 46; ++i) EXPECT_EQ(bits(p1(i)), bits(p2(i))) << "property " << i;
  }
}

}  // namespace
