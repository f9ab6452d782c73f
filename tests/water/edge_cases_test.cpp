// Edge cases of h2o92: refused requests, the domain limits, dome and saturation detection,
// the critical region and the critical point, the dielectric and Born-function limits, the
// transport ranges and the surface-tension rules.
#include <gtest/gtest.h>

#include <cmath>

#include "water/critical_records.h"
#include "water/critical_region.h"
#include "water/hgk.h"
#include "water/hgk_records.h"
#include "water/limits.h"
#include "water/unit_conversion.h"
#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double sentinel = -12345.0;

WaterResult prefilled(int isat, int iopt, double t, double p, double d, const H2oSpecs& base) {
  WaterResult r;
  H2oSpecs specs = base;
  specs(6) = isat;
  specs(7) = iopt;
  r.states = H2oStates{t, p, d, sentinel};
  r.props.fill(sentinel);
  WaterWorkspace ws;
  h2o92(specs, r.states, r.props, r.error, ws);
  r.isat = specs(6);
  r.icrit = specs(10);
  return r;
}

const H2oSpecs usual{2, 2, 2, 5, 1, 0, 2, 1, 4, 0};

struct Refused {
  const char* why;
  int isat, iopt;
  double t, p, d;
  H2oSpecs specs;
};

TEST(H2o92Refusal, RefusedRequestsLeaveStatesAndPropsUntouched) {
  const Refused cases[] = {
      {"-10 C, 1 bar: below the ice Ih line (1383.2 bar there)", 0, 2, -10.0, 1.0, 0.0, usual},
      {"-10 C, 3000 bar: above the high-pressure ice line (2946.8 bar)", 0, 2, -10.0, 3000.0, 0.0, usual},
      {"-10 C, 0.005 bar: above the sublimation pressure", 0, 2, -10.0, 0.005, 0.0, usual},
      {"2251 C", 0, 2, 2251.0, 100.0, 0.0, usual},
      {"-21 C", 0, 2, -21.0, 2000.0, 0.0, usual},
      {"30001 bar", 0, 2, 500.0, 30001.0, 0.0, usual},
      {"0.0009 bar", 0, 2, 500.0, 0.0009, 0.0, usual},
      {"400 C, 1.38 g/cm3: above the high-temperature density bound (1.3378)", 0, 1, 400.0, 0.0, 1.38, usual},
      {"zero density (the slack 1e-7 exceeds the lowest density 8.587e-8)", 0, 1, 500.0, 0.0, 0.0, usual},
      {"negative density", 0, 1, 500.0, 0.0, -1e-8, usual},
      {"saturation above Tc", 1, 1, 374.0, 0.0, 0.0, usual},
      {"saturation below the triple point", 1, 1, 0.0, 0.0, 0.0, usual},
      {"saturation above Pc", 1, 2, 0.0, 220.5, 0.0, usual},
      {"temperature unit 5", 0, 2, 25.0, 1.0, 0.0, {5, 2, 2, 5, 1, 0, 2, 1, 4, 0}},
      {"pressure unit 6", 0, 2, 25.0, 1.0, 0.0, {2, 2, 6, 5, 1, 0, 2, 1, 4, 0}},
      {"energy unit 7", 0, 2, 25.0, 1.0, 0.0, {2, 2, 2, 7, 1, 0, 2, 1, 4, 0}},
      {"dielectric option 6", 0, 2, 25.0, 1.0, 0.0, {2, 2, 2, 5, 1, 0, 2, 1, 6, 0}},
      {"lvsopt 2", 0, 2, 25.0, 1.0, 0.0, {2, 2, 2, 5, 1, 0, 2, 2, 4, 0}},
      {"tripl 2", 0, 2, 25.0, 1.0, 0.0, {2, 2, 2, 5, 2, 0, 2, 1, 4, 0}},
  };
  for (const Refused& c : cases) {
    const WaterResult r = prefilled(c.isat, c.iopt, c.t, c.p, c.d, c.specs);
    EXPECT_EQ(r.error, 1) << c.why;
    EXPECT_EQ(r.isat, c.isat) << c.why;
    EXPECT_EQ(r.states(1), c.t) << c.why;
    EXPECT_EQ(r.states(2), c.p) << c.why;
    EXPECT_EQ(r.states(3), c.d) << c.why;
    EXPECT_EQ(r.states(4), sentinel) << c.why;
    for (int i = 1; i <= 46; ++i) ASSERT_EQ(r.props(i), sentinel) << c.why << ", entry " << i;
  }
}

struct Accepted {
  const char* why;
  int iopt;
  double t, p, d;
  int isat;  // returned
};

TEST(H2o92Domain, AcceptedStatesAtTheLimits) {
  const Accepted cases[] = {
      {"-10 C, 1500 bar: between the ice lines", 2, -10.0, 1500.0, 0.0, 0},
      {"-10 C, 0.001 bar: vapour below the sublimation pressure (0.0026 bar)", 2, -10.0, 0.001, 0.0, 0},
      {"25 C, 0.005 bar: sublimation branch, extrapolated 0.040 bar", 2, 25.0, 0.005, 0.0, 0},
      {"400 C, 0.3 g/cm3", 1, 400.0, 0.0, 0.3, 0},
      {"500 C, 1e-8 g/cm3: below the lowest density, within the slack", 1, 500.0, 0.0, 1e-8, 0},
      {"2250 C, 30000 bar", 2, 2250.0, 30000.0, 0.0, 0},
      {"25 C, 0.5 g/cm3: inside the dome", 1, 25.0, 0.0, 0.5, 1},
      {"300 C, 0.1 g/cm3: inside the dome", 1, 300.0, 0.0, 0.1, 1},
      {"645 K, 0.3 g/cm3: inside the dome, critical-region saturation", 1, 371.85, 0.0, 0.3, 1},
  };
  for (const Accepted& c : cases) {
    const WaterResult r = prefilled(0, c.iopt, c.t, c.p, c.d, usual);
    ASSERT_EQ(r.error, 0) << c.why;
    EXPECT_EQ(r.isat, c.isat) << c.why;
    if (c.isat == 1) {
      // both phases: states(3) the vapour, states(4) the liquid density, the liquid's entries filled
      EXPECT_LT(r.states(3), c.d) << c.why;
      EXPECT_GT(r.states(4), c.d) << c.why;
      EXPECT_NE(r.l(gw), sentinel) << c.why;
      EXPECT_GT(r.l(stw), 0.0) << c.why;
      EXPECT_EQ(r.v(stw), 0.0) << c.why;
    } else {
      EXPECT_EQ(r.states(4), sentinel) << c.why;
      for (int i = 2; i <= 46; i += 2) ASSERT_EQ(r.props(i), sentinel) << c.why << ", entry " << i;
      EXPECT_EQ(r.v(stw), 0.0) << c.why;
    }
  }
}

// The equation of state reproduces the densities and the triple-point state that its own
// domain bounds were built from (stored to 16 digits).
TEST(H2o92Domain, ReproducesItsStoredBoundaryStates) {
  struct Pin {
    const char* what;
    double t, p, d;
  };
  const Pin pins[] = {
      {"corner of the ice lines, -15 C, 2074.1 bar", -15.0, 2074.1, 1.0875563157060262},
      {"highest density, 145 C, 30000 bar", 145.0, 30000.0, 1.3807466642368695},
      {"end of the high-temperature bound, 2250 C, 30000 bar", 2250.0, 30000.0, 1.0263164058185317},
  };
  for (const Pin& p : pins) EXPECT_NEAR(h2otp(p.t, p.p).states(3), p.d, 1e-11 * p.d) << p.what;
  const WaterResult tr = h2o(1, 1, 0.01, 0.0, 0.0);
  ASSERT_EQ(tr.error, 0);
  EXPECT_NEAR(tr.states(2), 0.006117316771935632, 1e-12);
  EXPECT_NEAR(tr.states(4), 0.9997782110309366, 1e-11);
  EXPECT_NEAR(tr.states(3), 4.854675834482873e-06, 1e-16);
}

// A one-phase request lying on the saturation curve (within 1e-6 MPa of Ps, or within
// 1e-9 g/cm3 of a saturated density) comes back as a saturation result.
TEST(H2o92Saturation, RequestsOnTheCurveBecomeSaturationResults) {
  const double t = 200.0;
  const WaterResult s = h2o(1, 1, t, 0.0, 0.0);
  ASSERT_EQ(s.error, 0);
  const double ps = s.states(2), dv = s.states(3), dl = s.states(4);
  struct Near {
    int iopt;
    double p, d;
    int isat;
  };
  const Near cases[] = {
      {2, ps + 0.5e-5, 0.0, 1}, {2, ps - 0.5e-5, 0.0, 1}, {2, ps + 1e-4, 0.0, 0}, {2, ps - 1e-4, 0.0, 0},
      {1, 0.0, dl + 0.5e-9, 1}, {1, 0.0, dl + 1e-8, 0},   {1, 0.0, dv - 0.5e-9, 1}, {1, 0.0, dv - 1e-8, 0},
  };
  for (const Near& c : cases) {
    const WaterResult r = h2o(0, c.iopt, t, c.p, c.d);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.isat, c.isat) << "iopt " << c.iopt << " P " << c.p << " D " << c.d;
    if (c.isat == 1) {
      EXPECT_EQ(r.states(2), ps);
      EXPECT_EQ(r.states(4), dl);
      EXPECT_EQ(r.states(3), dv);
      EXPECT_EQ(r.l(gw), s.l(gw));
    }
  }
}

TEST(H2o92Saturation, BothPhasesByTemperatureAndByPressure) {
  const WaterResult byt = h2o(1, 1, 100.0, 0.0, 0.0);
  ASSERT_EQ(byt.error, 0);
  EXPECT_NEAR(byt.states(2), 1.01325, 2e-4);  // the normal boiling point on the 1968 scale
  const WaterResult byp = h2o(1, 2, 0.0, byt.states(2), 0.0);
  ASSERT_EQ(byp.error, 0);
  EXPECT_NEAR(byp.states(1), 100.0, 1e-6);
  EXPECT_NEAR(byp.states(4), byt.states(4), 1e-5);  // both solves stop at |Gl - Gv| <= 1e-4 RT
  // liquid and vapour have equal Gibbs energies, different entropies; the liquid alone has a
  // surface tension
  EXPECT_NEAR(byt.v(gw), byt.l(gw), 1e-4 * std::fabs(byt.l(gw)));
  EXPECT_GT(byt.v(sw) - byt.l(sw), 25.0);
  EXPECT_NEAR(byt.l(stw), 58.9, 0.1);  // dyn/cm
  EXPECT_EQ(byt.v(stw), 0.0);
  // each phase has its own dielectric constant and Born functions
  EXPECT_NEAR(byt.l(diw), 55.5, 0.2);
  EXPECT_NEAR(byt.v(diw), 1.0, 0.01);
  EXPECT_NE(byt.l(zbw), byt.v(zbw));
}

TEST(H2o92CriticalRegion, Membership) {
  struct Member {
    const char* what;
    double tk, p;  // K, bar
    int icrit;
  };
  const WaterResult s644 = h2o(1, 1, 644.0 - 273.15, 0.0, 0.0);
  ASSERT_EQ(s644.icrit, 1);
  const double ps644 = s644.states(2);
  ASSERT_GT(ps644, 211.70);  // above Pmin there, so the vapour side reaches into the region
  const Member cases[] = {
      {"650 K, 23 MPa (Pmin 22.225, Pmax 23.369)", 650.0, 230.0, 1},
      {"650 K, 25 MPa", 650.0, 250.0, 0},
      {"700 K, 25 MPa", 700.0, 250.0, 0},
      {"642 K, 21 MPa", 642.0, 210.0, 0},
      {"644 K just above Pmin 21.170 MPa: vapour side", 644.0, 211.75, 1},
      {"644 K above the saturation pressure", 644.0, ps644 + 0.5, 0},
      {"644 K below Pmin", 644.0, 211.6, 0},
  };
  for (const Member& c : cases) {
    // lvsopt 0: icrit is the membership (with 1 it names the equation that computed the state).
    const WaterResult r = h2otp(c.tk - 273.15, c.p, 0);
    ASSERT_EQ(r.error, 0) << c.what;
    EXPECT_EQ(r.icrit, c.icrit) << c.what;
  }
  // saturation requests at 643 K and above, or at 20.99456911359407 MPa and above
  EXPECT_EQ(h2o(1, 1, 643.0 - 273.15, 0.0, 0.0).icrit, 1);
  EXPECT_EQ(h2o(1, 1, 642.9 - 273.15, 0.0, 0.0).icrit, 0);
  EXPECT_EQ(h2o(1, 2, 0.0, 209.9456911359407 + 1e-9, 0.0).icrit, 1);
  EXPECT_EQ(h2o(1, 2, 0.0, 209.9, 0.0).icrit, 0);
  // without lvsopt the region is still reported but HGK computes
  const WaterResult hgk = h2otp(650.0 - 273.15, 230.0, 0);
  EXPECT_EQ(hgk.icrit, 1);
  EXPECT_NE(hgk.states(3), h2otp(650.0 - 273.15, 230.0, 1).states(3));
}

TEST(H2o92CriticalRegion, SaturationNearTheCriticalPoint) {
  // A one-phase request within 0.01 K of the saturation temperature becomes a saturation
  // request, its temperature replaced by the saturation temperature.
  const WaterResult s = h2o(1, 2, 0.0, 215.0, 0.0);
  ASSERT_EQ(s.error, 0);
  ASSERT_EQ(s.icrit, 1);
  const double ts = s.states(1);
  const WaterResult r = h2otp(ts + 0.005, 215.0);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(r.icrit, 1);
  EXPECT_EQ(r.isat, 1);
  EXPECT_NEAR(r.states(1), ts, 1e-5);
  EXPECT_EQ(h2otp(ts + 0.02, 215.0).isat, 0);
  // A saturation request by temperature returns the temperature refined by the pressure solve.
  const WaterResult t645 = h2o(1, 1, 645.0 - 273.15, 0.0, 0.0);
  EXPECT_NEAR(t645.states(1) + 273.15, 645.0, 645.0 * 1e-8);
  EXPECT_GT(t645.states(4), t645.states(3));
}

TEST(H2o92CriticalRegion, SaturationAtTheCriticalTemperatureTakesTheNudgedPath) {
  const WaterResult r = h2o(1, 1, 373.917, 0.0, 0.0);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(r.isat, 1);
  EXPECT_EQ(r.icrit, 1);
  EXPECT_EQ(r.states(3), r.states(4));
  EXPECT_NEAR(r.states(3), 0.322778, 1e-12);
  EXPECT_NEAR(r.states(2), 220.460000008, 1e-8);
  for (double (WaterResult::*phase)(int) const : {&WaterResult::v, &WaterResult::l}) {
    EXPECT_DOUBLE_EQ((r.*phase)(vsw), 42.9352766443498 * 100.0);  // cm/s
    EXPECT_EQ((r.*phase)(viw), 1e6);
    EXPECT_EQ((r.*phase)(vikw), 1e6);
  }
  // the exchange: energies from the liquid evaluation, derivatives from the one-phase state
  EXPECT_EQ(r.v(gw), r.l(gw));
  EXPECT_EQ(r.v(cpw), r.l(cpw));
  EXPECT_GT(r.l(cpw), 1e3);
  EXPECT_EQ(r.l(stw), 0.0);
}

TEST(CriticalRegionRoutines, PressureDensityAndTemperatureRules) {
  WaterWorkspace ws;
  const double tc = 647.067, rhoc = 322.778;
  // inside the coexistence curve the pressure is the saturation pressure, phase flag 2
  double t = 645.0, d = rhoc, dv = 0.0;
  const double pin = pfind(0, t, d, ws);
  EXPECT_EQ(ws.satur.iphase, 2);
  const double psat = pfind(1, t, dv, ws);
  EXPECT_NEAR(pin, psat, 1e-12 * psat);
  EXPECT_LT(dv, rhoc);
  // a density below the saturated vapour's, flag 1
  d = 0.5 * dv;
  pfind(0, t, d, ws);
  EXPECT_EQ(ws.satur.iphase, 1);
  // a temperature within 1e-7 K of Tc is set to Tc
  t = tc + 5e-8;
  d = 300.0;
  pfind(0, t, d, ws);
  EXPECT_EQ(t, tc);
  t = tc + 2e-7;
  pfind(0, t, d, ws);
  EXPECT_EQ(t, tc + 2e-7);
  // densities from pressure stay within the region's bounds
  t = 650.0;
  denlvs(0, t, 60.0, ws);
  EXPECT_EQ(ws.satur.dh2o, 420.04);
  denlvs(0, t, 10.0, ws);
  EXPECT_EQ(ws.satur.dh2o, 199.775);
}

// Between 647.06676 K and Tc the surface-tension variable turns negative; the liquid gets 0.
TEST(H2o92CriticalRegion, SurfaceTensionVanishesJustBelowTc) {
  for (double t : {373.9169, 373.91699, 373.9165}) {
    const WaterResult r = h2o(1, 1, t, 0.0, 0.0);
    ASSERT_EQ(r.error, 0) << t;
    EXPECT_EQ(r.isat, 1) << t;
    EXPECT_GE(r.l(stw), 0.0) << t;
    EXPECT_LT(r.l(stw), 1e-4) << t;
  }
}

TEST(H2o92Dielectric, ValueAndLimits) {
  EXPECT_NEAR(h2o(0, 1, 25.0, 0.0, 0.997047).v(diw), 78.244, 5e-4);
  // The Born functions of water at 25 C and 1 bar that the aqueous-species equations use as
  // reference values (given to ten digits): they combine the equation of state, its alpha and
  // the dielectric formulation.
  const WaterResult ref = h2otp(25.0, 1.0);
  EXPECT_NEAR(ref.v(zbw), -0.01278034682, 5e-12);
  EXPECT_NEAR(ref.v(ybw), -5.798650444e-05, 5e-15);
  struct Limit {
    double t, p;
    bool computed;
  };
  const Limit cases[] = {{1000.0, 1000.0, true},  {1000.001, 1000.0, true}, {1000.01, 1000.0, false},
                         {500.0, 5000.0, true},   {500.0, 5000.001, true},  {500.0, 5000.01, false}};
  for (const Limit& c : cases) {
    const WaterResult r = h2otp(c.t, c.p);
    ASSERT_EQ(r.error, 0);
    if (c.computed) {
      EXPECT_GT(r.v(diw), 1.0) << c.t << " C " << c.p << " bar";
      EXPECT_NE(r.v(xbw), 0.0) << c.t << " C " << c.p << " bar";
    } else {
      for (int i : {diw, zbw, ybw, qbw, xbw}) EXPECT_EQ(r.v(i), 0.0) << c.t << " C " << c.p << " bar";
      EXPECT_GT(r.v(gw), -1e6);  // the rest of the vector is still computed
    }
  }
}

TEST(H2o92Transport, RangesAndDerivedEntries) {
  struct Range {
    double t, p;
    bool visc, cond;
  };
  const Range cases[] = {{25.0, 1.0, true, true},       {160.0, 3600.0, false, false}, {140.0, 3600.0, true, false},
                         {450.0, 1600.0, true, false},  {450.0, 1400.0, true, true},   {950.0, 100.0, false, false},
                         {850.0, 100.0, true, false}};
  for (const Range& c : cases) {
    const WaterResult r = h2otp(c.t, c.p);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.v(viw) > 0.0, c.visc) << c.t << " C " << c.p << " bar";
    EXPECT_EQ(r.v(tcw) > 0.0, c.cond) << c.t << " C " << c.p << " bar";
    if (!c.cond) {
      EXPECT_EQ(r.v(prw), 0.0);
      EXPECT_EQ(r.v(tdw), 0.0);
    }
    EXPECT_EQ(r.v(stw), 0.0);
  }
  // 25 C, 1 bar: viscosity 0.890 cP, conductivity 0.607 W/(m K), Prandtl number about 6.1
  const WaterResult r = h2otp(25.0, 1.0);
  EXPECT_NEAR(r.v(viw), 0.00890, 2e-5);
  EXPECT_NEAR(r.v(tcw) / 0.0023901, 0.607, 0.003);
  EXPECT_NEAR(r.v(prw), 6.1, 0.1);
  EXPECT_NEAR(r.v(vikw), r.v(viw) / r.states(3), 1e-12);
}

// Without the critical-region equation a (T, density) state close to Tc can fall inside the
// spinodal of the HGK equation (negative compressibility); the conductivity then has no
// critical term instead of stopping the program on a negative power.
TEST(H2o92Transport, MechanicallyUnstableStateHasNoCriticalConductivityTerm) {
  const WaterResult r = h2o(0, 1, 373.9, 0.0, 0.3, 0);
  ASSERT_EQ(r.error, 0);
  ASSERT_EQ(r.isat, 0);
  EXPECT_LT(r.v(bew), 0.0);
  EXPECT_GT(r.v(tcw), 0.0);
  EXPECT_TRUE(std::isfinite(r.v(tcw)));
}

TEST(H2o92Units, OtherUnitCodesGiveTheSameState) {
  // K, MPa, kg/m3, J/g against degC, bar, g/cm3, cal/mol, both on the triple-point reference
  WaterResult si;
  H2oSpecs specs{1, 1, 1, 2, 1, 0, 2, 1, 4, 0};
  si.states = H2oStates{373.15, 10.0, 0.0, 0.0};
  WaterWorkspace ws;
  h2o92(specs, si.states, si.props, si.error, ws);
  ASSERT_EQ(si.error, 0);
  const WaterResult us = h2otp(100.0, 100.0);
  EXPECT_NEAR(si.states(1), 373.15, 1e-9);
  EXPECT_NEAR(si.states(2), 10.0, 1e-12);
  EXPECT_NEAR(si.states(3), us.states(3) * 1000.0, 1e-9);
  EXPECT_NEAR(si.props(2 * gw - 1) * 4.305816, us.v(gw), 1e-6);
  EXPECT_NEAR(si.props(2 * sw - 1) * 4.305816, us.v(sw), 1e-9);
  EXPECT_NEAR(si.props(2 * bew - 1), us.v(bew) * 10.0, 1e-15);
  EXPECT_NEAR(si.props(2 * viw - 1) * 10.0, us.v(viw), 1e-12);
}

// The saturation solvers meet their tolerance everywhere on the curve, so the pass limit they
// carry (reported through hgkcnv) is never reached; by pressure and by temperature they agree.
TEST(HgkSaturation, SolversConvergeOverTheWholeCurve) {
  WaterWorkspace ws;
  unit(2, 2, 2, 5, 1, ws);
  for (double t = 273.16; t <= 647.067; t += 2.5) {
    double p = 0.0, dl = 0.0, dv = 0.0;
    ws.rtcurr.rt = aconst.gascon * t;
    pcorr(t, p, dl, dv, ws);
    ASSERT_EQ(ws.hgkcnv.pcfail, 0) << t << " K";
    double t2 = 0.0, dl2 = 0.0, dv2 = 0.0;
    tcorr(1, t2, p, dl2, dv2, 4, ws);
    ASSERT_EQ(ws.hgkcnv.tcfail, 0) << p << " MPa";
    EXPECT_NEAR(t2, t, t < 640.0 ? 2e-3 : 0.05) << t << " K";
  }
}

// A one-phase state skips the saturation solve only where the curve cannot be near: every
// pressure taken as clearly below the curve is below the solved saturation pressure by more
// than the tolerance that puts a state on it, and every density taken as outside the dome
// lies beyond the solved saturated densities by more than theirs; the skips do happen well
// away from the curve, and never in the critical region.
TEST(HgkSaturation, StatesOffTheCurveAreClearlyOffIt) {
  WaterWorkspace ws;
  unit(2, 2, 2, 5, 1, ws);
  for (double t = 253.15; t < 647.067; t += 0.37) {
    double p = 0.0, dl = 0.0, dv = 0.0;
    ws.rtcurr.rt = aconst.gascon * t;
    pcorr(t, p, dl, dv, ws);
    EXPECT_FALSE(belowcurve(t, p - tolers.ptol)) << t << " K";
    EXPECT_EQ(belowcurve(t, 0.95 * p), t < 643.0) << t << " K";
    if (t < tpoint.ttripl) continue;
    EXPECT_FALSE(offdome(t, dl + tolers.dtol)) << t << " K";
    EXPECT_FALSE(offdome(t, dv - tolers.dtol)) << t << " K";
    EXPECT_FALSE(offdome(t, 0.5 * (dl + dv))) << t << " K";
    EXPECT_EQ(offdome(t, 1.03 * dl), t < 630.0) << t << " K";
    EXPECT_EQ(offdome(t, 0.97 * dv), t < 630.0) << t << " K";
  }
}

TEST(HgkCorrelation, SaturationTemperatureAbovePcIsZero) {
  EXPECT_EQ(tshgk(22.06), 0.0);
  EXPECT_NEAR(tshgk(pshgk(500.0)), 500.0, 1e-2);
}
}  // namespace
