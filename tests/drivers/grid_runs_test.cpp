// Phase-transition crossings between two rows of a table (m2tran, getsct) on hand-filled
// mineral records: isobars, isotherms and isochores, both directions of a table, two crossings
// in one step, the ferrosilite case, the orderly stop beyond the water equations; and tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <string>

#include "drivers/grid_runs.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "support/harness.h"
#include "textio/units.h"
#include "water/h2o92.h"

using namespace veltraq;

namespace {

// Transition boundaries of the test mineral: 700 K at 1 bar rising 10 bar/K, then 900 K flat.
constexpr double T1 = 700.0, SLOPE1 = 10.0, T2 = 900.0;

class Crossings : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    freshrun();
    minref = Minref{};
    minsp = Minsp{};
    minref.ntr(1) = 2;
    minref.Ttr(1, 1) = T1;
    minref.dPdTtr(1, 1) = SLOPE1;
    minref.Ttr(2, 1) = T2;
    minref.dPdTtr(2, 1) = 0.0;
    mnames.mname(1) = "TWOTRANS";
    mnames.mname(2) = "STEADY";
    tpdtrn.fill(-1.0);
  }
  // One row: phases of slots 1 and 2, then m2tran.
  void step(int inc, int newiso, int ph1, int ph2 = 1, int wetrun = 0) {
    minsp.mphase(1) = ph1;
    minsp.mphase(2) = ph2;
    m2tran(run, prprev, inc, 1, newiso, 2, rptran, ptrans, tpd, tpdtrn, wetrun);
  }
  void expectpt(int slot, int j, double t, double p, double d) {
    EXPECT_NEAR(tpdtrn(slot, j, 1), t, 1e-9) << "crossing " << j;
    EXPECT_NEAR(tpdtrn(slot, j, 2), p, 1e-9) << "crossing " << j;
    EXPECT_NEAR(tpdtrn(slot, j, 3), d, 1e-9) << "crossing " << j;
  }
  StatePoint tpd;
  TransitionPoints tpdtrn;
  TransitionCounts ptrans;
  Arr1<int, NSLOT> prprev;  // the phases at the last computed row
  int rptran = -1;
};

TEST_F(Crossings, IsobarBothWaysWithTwoTransitionsInOneStep) {
  icon.iopt = 2;
  icon.iplot = 1;
  tpd = StatePoint{500.0, 1001.0, 0.0, 0.0};
  const double tx1 = T1 + 1000.0 / SLOPE1 - 273.15, tx2 = T2 - 273.15;
  step(1, 1, 1);
  EXPECT_EQ(rptran, 0);
  EXPECT_EQ(ptrans(1), 0);
  step(2, 0, 3);  // temperature rising: transition 1 first, then 2
  EXPECT_EQ(rptran, 1);
  EXPECT_EQ(ptrans(1), 2);
  EXPECT_EQ(ptrans(2), 0);
  expectpt(1, 2, tx1, 1001.0, 0.0);
  expectpt(1, 1, tx2, 1001.0, 0.0);
  step(3, 0, 3);
  EXPECT_EQ(rptran, 0);
  EXPECT_EQ(ptrans(1), 0);
  step(4, 0, 1);  // a table running the other way: transition 2 first, then 1
  EXPECT_EQ(ptrans(1), 2);
  expectpt(1, 2, tx2, 1001.0, 0.0);
  expectpt(1, 1, tx1, 1001.0, 0.0);
  step(5, 0, 2);
  EXPECT_EQ(ptrans(1), 1);
  expectpt(1, 1, tx1, 1001.0, 0.0);
}

TEST_F(Crossings, NoCrossingAtTheStartOfARunOfComputedRows) {
  icon.iopt = 2;
  icon.iplot = 1;
  tpd = StatePoint{500.0, 1.0, 0.0, 0.0};
  step(1, 1, 1);
  step(2, 1, 3, 2);  // after a flagged row: phases taken afresh
  EXPECT_EQ(rptran, 0);
  EXPECT_EQ(ptrans(1), 0);
  EXPECT_EQ(ptrans(2), 0);
  step(3, 0, 3, 1);
  EXPECT_EQ(rptran, 1);
  EXPECT_EQ(ptrans(1), 0);
  EXPECT_EQ(ptrans(2), 1);
}

TEST_F(Crossings, PhaseNumbersOutsideOneToFourNameNoTransition) {
  icon.iopt = 2;
  icon.iplot = 1;
  tpd = StatePoint{500.0, 1.0, 0.0, 0.0};
  step(1, 1, 1);
  step(2, 0, 0);
  EXPECT_EQ(rptran, 0);
  step(3, 0, 5);
  EXPECT_EQ(rptran, 0);
  EXPECT_EQ(tpdtrn(1, 1, 1), -1.0);
}

TEST_F(Crossings, IsothermTakesThePressureOfTheBoundaryAtTheTableTemperature) {
  icon.iopt = 2;
  icon.iplot = 2;
  tpd = StatePoint{600.0, 3000.0, 0.0, 0.0};
  const double px = 1.0 + SLOPE1 * (600.0 + 273.15 - T1);
  step(1, 1, 2);
  step(2, 0, 1);  // pressure rising: back across transition 1
  EXPECT_EQ(ptrans(1), 1);
  expectpt(1, 1, 600.0, px, 0.0);
  step(3, 0, 2);  // and forward again
  expectpt(1, 1, 600.0, px, 0.0);
}

// A transition whose slope is missing (the marker 999999) is a flat boundary for the crossing
// rows, as the run's evaluation of the mineral counts it: its temperature at any pressure.
TEST_F(Crossings, AMissingSlopeIsAFlatBoundaryAsInTheEvaluation) {
  icon.iopt = 2;
  icon.iplot = 1;
  minref.dPdTtr(1, 1) = thermo::NULLMG;
  tpd = StatePoint{500.0, 1001.0, 0.0, 0.0};
  step(1, 1, 1);
  step(2, 0, 2);
  ASSERT_EQ(ptrans(1), 1);
  expectpt(1, 1, T1 - 273.15, 1001.0, 0.0);
}

TEST(Tint, IntersectionOfIsochoreAndBoundary) {
  // Isochore through (100 °C, 1000 bar) and (200 °C, 3000 bar); boundary through (150, 3000).
  EXPECT_NEAR(tint(1000.0, 3000.0, 100.0, 200.0, 150.0, 10.0), 250.0, 1e-9);
  EXPECT_NEAR(tint(1000.0, 3000.0, 100.0, 200.0, 150.0, -20.0), 175.0, 1e-9);
  // A falling isochore step is handled the same way.
  EXPECT_NEAR(tint(3000.0, 1000.0, 200.0, 100.0, 150.0, 10.0), 50.0, 1e-9);
}

// Orderly stops are caught here instead of ending the test program.
std::jmp_buf stopjmp;
int stopstatus = -1;
void catchstop(int status) {
  stopstatus = status;
  std::longjmp(stopjmp, 1);
}

class WetCrossings : public Crossings {
 protected:
  void SetUp() override {
    Crossings::SetUp();
    capturetab();
  }
  void TearDown() override { releasetab(); }
  // Saturation state at t °C.
  static H2oStates saturated(double t) {
    H2oSpecs s{2, 2, 2, 5, 1, 1, 1, 1, 4, 0};
    H2oStates st{t, 0.0, 0.0, 0.0};
    H2oProps pr;
    int err = 0;
    WaterWorkspace ws;
    h2o92(s, st, pr, err, ws);
    return err == 0 ? st : H2oStates{-1.0, -1.0, -1.0, -1.0};
  }
  // Saturated liquid density (g/cm3) and saturation pressure (bar) at t °C.
  static double liquid(double t) { return saturated(t)(4); }
  static double pressure(double t) { return saturated(t)(2); }
};

// Saturation curve: the crossing is where the boundary meets the curve between the two rows,
// in either direction of the table and with either independent variable; a flat boundary
// gives its transition temperature, a ferrosilite its fixed value.  A boundary steep in
// temperature (1000 K, -0.2 bar/K) meets the curve just above 300 °C; at the pressure of the
// 325 °C row it would lie at 129.562 °C, far outside the step.
TEST_F(WetCrossings, SaturationCurveCrossingLiesOnTheCurveBetweenTheRows) {
  struct Case {
    const char* name;
    int iopt;
    double ttr, slope;   // boundary: K at 1 bar, bar/K
    double v2min, v2inc; // rows inc - 1 and inc of a temperature-independent table
    int inc;
    double t1, t2;       // °C of the two rows
    int ph1, ph2;        // phases at the two rows
    double want;         // crossing °C; NAN: on the boundary between t1 and t2
  };
  const double flat = 500.0 - 273.15;
  const Case cases[] = {
      {"steep falling boundary", 1, 1000.0, -0.2, 0.0, 25.0, 14, 300.0, 325.0, 1, 2, NAN},
      {"rising boundary", 1, 500.0, 10.0, 0.0, 25.0, 11, 225.0, 250.0, 1, 2, NAN},
      {"flat boundary", 1, 500.0, 0.0, 0.0, 25.0, 11, 225.0, 250.0, 1, 2, flat},
      {"missing slope, flat", 1, 500.0, thermo::NULLMG, 0.0, 25.0, 11, 225.0, 250.0, 1, 2, flat},
      {"table running down", 1, 500.0, 10.0, 350.0, -25.0, 6, 250.0, 225.0, 2, 1, NAN},
      {"pressure independent", 2, 1000.0, -0.2, 0.0, 0.0, 3, 300.0, 325.0, 1, 2, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    icon.isat = 1;
    icon.iopt = c.iopt;
    icon.iplot = 3;
    grid.v2min = c.v2min;
    grid.v2inc = c.v2inc;
    run.solvent.h2ogrd.dvgrd(c.inc - 1, 1) = c.t1;  // the temperatures of a pressure-independent table
    run.solvent.h2ogrd.dvgrd(c.inc, 1) = c.t2;
    minref.Ttr(1, 1) = c.ttr;
    minref.dPdTtr(1, 1) = c.slope;
    mnames.mname(1) = "TWOTRANS";
    tpd = StatePoint{c.t2, 0.0, 0.0, 0.0};
    minsp.mphase(1) = c.ph1;
    m2tran(run, prprev, c.inc - 1, 1, 1, 1, rptran, ptrans, tpd, tpdtrn, 1);
    minsp.mphase(1) = c.ph2;
    m2tran(run, prprev, c.inc, 1, 0, 1, rptran, ptrans, tpd, tpdtrn, 1);
    ASSERT_EQ(ptrans(1), 1);
    const double t = tpdtrn(1, 1, 1);
    EXPECT_GE(t, std::min(c.t1, c.t2));
    EXPECT_LE(t, std::max(c.t1, c.t2));
    if (!std::isnan(c.want)) {
      EXPECT_NEAR(t, c.want, 1e-9);
    }
    const double psat = pressure(t);
    EXPECT_NEAR(tpdtrn(1, 1, 2), psat, 1e-9);
    EXPECT_NEAR(tpdtrn(1, 1, 3), liquid(t), 1e-12);
    if (c.slope != 0.0 && c.slope != thermo::NULLMG) {  // the boundary pressure there is the saturation pressure
      EXPECT_NEAR(1.0 + c.slope * (t + 273.15 - c.ttr), psat, 1e-6);
    }
  }
  icon.iopt = 1;
  mnames.mname(1) = "FERROSILITE-ALPHA";
  minsp.mphase(1) = 1;
  m2tran(run, prprev, 3, 1, 0, 1, rptran, ptrans, tpd, tpdtrn, 1);
  EXPECT_NEAR(tpdtrn(1, 1, 1), 139.8888149, 1e-7);
  EXPECT_NEAR(tpdtrn(1, 1, 3), liquid(139.8888149), 1e-12);
}

TEST_F(WetCrossings, IsochoreMeetsTheSlopedBoundaryAtTheLineIntersection) {
  icon.iopt = 1;
  icon.iplot = 1;
  grid.v2min = 0.0;
  grid.v2inc = 100.0;
  run.solvent.h2ogrd.dvgrd(3, 1) = 2000.0;  // pressures of rows 3 (200 °C) and 4 (300 °C)
  run.solvent.h2ogrd.dvgrd(4, 1) = 4000.0;
  // A boundary of 40 bar/K through 275 °C at 4000 bar meets the isochore at 250 °C.
  minref.Ttr(1, 1) = 548.15 - 3999.0 / 40.0;
  minref.dPdTtr(1, 1) = 40.0;
  tpd = StatePoint{300.0, 4000.0, 1.0, 0.0};
  step(3, 1, 1, 1, 1);
  step(4, 0, 2, 1, 1);
  ASSERT_EQ(ptrans(1), 1);
  EXPECT_NEAR(tpdtrn(1, 1, 1), 250.0, 1e-9);
  EXPECT_NEAR(tpdtrn(1, 1, 3), 1.0, 1e-9);
  EXPECT_GT(tpdtrn(1, 1, 2), 0.0);
}

TEST_F(WetCrossings, CrossingBeyondTheWaterEquationsStopsTheRun) {
  icon.iopt = 2;
  icon.iplot = 1;
  minref.Ttr(1, 1) = 2600.01;
  minref.dPdTtr(1, 1) = 0.0;
  tpd = StatePoint{500.0, 40000.0, 1.2, 0.0};
  step(1, 1, 1, 1, 1);
  setstophook(catchstop);
  stopstatus = -1;
  if (setjmp(stopjmp) == 0) step(2, 0, 2, 1, 1);
  setstophook(nullptr);
  EXPECT_EQ(stopstatus, 1);
  const std::string msg =
      "\n State conditions fall beyond validity limits of\n the Haar et al. (1984) H2O equation of state:\n"
      " T < Tfusion@P; T > 2250 degC; or P > 30kb.\n VELTRAQ stopped in SUBROUTINE getsct:\n\n"
      " T =  0.23269E+04\n P =  0.40000E+05\n D =  0.00000E+00\n\n";
  EXPECT_EQ(takestring(io.conout), msg);
  std::string crlf;
  for (char c : msg) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(takestring(io.tfunit), crlf);
}

}  // namespace
