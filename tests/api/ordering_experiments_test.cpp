// The ordering minerals of the shipped database against experiments: the alpha-beta transition
// of the Holland & Powell quartz at 1 bar and its pressure slope, quartz = coesite with that
// quartz between 600 and 1000 °C, the hematite-magnetite oxygen buffer at 1 bar, and jadeite +
// quartz = albite with the albite's Bragg-Williams term.  Each against the independent
// evaluation of the same data where there is one (figures of its report) and the experiment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <veltraq/veltraq.h>

#include "support/shipped_database.h"

namespace {

constexpr double TK = 273.15;

double cp(const veltraq::Reaction& r, double T, double P) {
  auto p = r.at(T, P);
  EXPECT_TRUE(p.has_value()) << (p ? "" : p.error().message);
  return p ? p->species.front().Cp : NAN;
}

// Alpha-beta quartz at 1 bar: 573 °C (the model's Tc0 is 847 K, 573.85 °C): the Landau Cp
// grows without bound below it and drops to the base Cp above; the transition rises 0.0240
// K/bar (experiment about 0.025), to 598 °C at 1 kbar and 814 °C at 10 kbar.
TEST(OrderingExperiments, AlphaBetaQuartzAndItsPressureSlope) {
  auto q = veltraq::Reaction::from(shipped(), {{1.0, "QUARTZ_HP11"}});
  ASSERT_TRUE(q.has_value()) << q.error().message;
  const veltraq::Ordering& o = shipped().find("QUARTZ_HP11")->ordering;
  ASSERT_EQ(o.model, veltraq::OrderingModel::landau);
  const double slope = o.Vmax * 0.023901488 / o.Smax;  // K/bar
  EXPECT_NEAR(slope, 0.025, 0.0015);
  EXPECT_NEAR(o.Tc0 - TK, 573.0, 1.0);  // the experiment, within the incommensurate phase
  struct Point {
    double P, TcC;
  };
  for (const Point& p : {Point{1.0, 573.85}, {1000.0, 597.8}, {10000.0, 813.85}}) {
    SCOPED_TRACE(p.P);
    const double TcC = o.Tc0 + slope * (p.P - 1.0) - TK;
    EXPECT_NEAR(TcC, p.TcC, 0.05);
    const double below = cp(*q, TcC - 0.01, p.P), above = cp(*q, TcC + 0.01, p.P);
    const double farbelow = cp(*q, TcC - 20.0, p.P), farabove = cp(*q, TcC + 20.0, p.P);
    EXPECT_GT(below, 2.0 * farbelow);  // the lambda peak
    EXPECT_LT(above, 1.1 * farabove);  // the base Cp alone above
    EXPECT_GT(below - above, 10.0);
  }
}

// Quartz = coesite: 27.92 / 28.52 / 29.16 / 29.85 / 30.62 kbar at 600 ... 1000 °C in the
// independent evaluation of the exact source values (27.91 and 30.61 from the stored rows),
// experiment about 27-31 kbar with a positive slope (Bohlen & Boettcher 1982).
TEST(OrderingExperiments, QuartzCoesiteWithTheHollandPowellQuartz) {
  const auto r = reaction("QUARTZ_HP11 = COESITE");
  const double T[] = {600, 700, 800, 900, 1000};
  const double evaluation[] = {27920, 28520, 29160, 29850, 30620};
  double last = 0.0;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(T[k]);
    auto p = r.pressure_at_logK(0.0, T[k], 15000.0, 40000.0);
    ASSERT_TRUE(p.has_value()) << p.error().message;
    EXPECT_NEAR(p->root.value, evaluation[k], 30.0);
    EXPECT_GE(p->root.value, 27000.0);
    EXPECT_LE(p->root.value, 31000.0);
    EXPECT_GT(p->root.value, last);
    last = p->root.value;
  }
}

// 6 HEMATITE = 4 MAGNETITE + O2,g at 1 bar: log fO2 = log K.  The independent evaluation gives
// -22.79 at 700 K ... -1.95 at 1543 K; Myers & Eugster (1983) measured -23847.6/T + 13.480
// (±0.055) over 1313-1543 K, 0.26 above the model at 1313 K and 0.02 below it at 1543 K.
TEST(OrderingExperiments, HematiteMagnetiteBufferAt1Bar) {
  const auto r = reaction("6 HEMATITE = 4 MAGNETITE + O2,g");
  struct Point {
    double T, logfO2;
  };
  for (const Point& p : {Point{700, -22.79}, {800, -18.05}, {900, -14.23}, {1000, -11.24}, {1100, -8.84},
                         {1200, -6.84}, {1313, -4.94}, {1400, -3.70}, {1543, -1.95}}) {
    SCOPED_TRACE(p.T);
    auto k = r.at(p.T - TK, 1.0);
    ASSERT_TRUE(k.has_value()) << k.error().message;
    EXPECT_NEAR(k->logK, p.logfO2, 0.015);
    if (p.T >= 1313) {
      EXPECT_NEAR(k->logK, -23847.6 / p.T + 13.480, 0.3);
    }
  }
}

// Jadeite + quartz = albite at 600 °C with the dataset's quartz: with its Bragg-Williams term
// the ordered ALBITE lies 0.84 kbar above the HIGH_ALBITE (16.63 against 15.79 kbar), within
// the experiment, 16.25 ± 0.5 kbar (Holland 1980).
TEST(OrderingExperiments, JadeiteQuartzAlbite) {
  auto low = reaction("JADEITE + QUARTZ_HP11 = ALBITE").pressure_at_logK(0.0, 600.0, 5000.0, 30000.0);
  auto high = reaction("JADEITE + QUARTZ_HP11 = HIGH_ALBITE").pressure_at_logK(0.0, 600.0, 5000.0, 30000.0);
  ASSERT_TRUE(low.has_value()) << low.error().message;
  ASSERT_TRUE(high.has_value()) << high.error().message;
  EXPECT_NEAR(low->root.value, 16629.0, 5.0);
  EXPECT_NEAR(low->root.value - high->root.value, 844.0, 10.0);
  EXPECT_GE(low->root.value, 15750.0);
  EXPECT_LE(low->root.value, 16750.0);
}

// Calcite = aragonite at 500 °C: 11.8 ± 0.6 kbar in experiment; the HDNB78 CALCITE with the
// HP11 ARAGONITE gives 12.65 kbar, the dataset's own calcite 11.66 kbar, within the experiment.
TEST(OrderingExperiments, CalciteAragoniteWithTheHollandPowellCalcite) {
  auto hp = reaction("CALCITE_HP11 = ARAGONITE").pressure_at_logK(0.0, 500.0, 5000.0, 30000.0);
  auto mixed = reaction("CALCITE = ARAGONITE").pressure_at_logK(0.0, 500.0, 5000.0, 30000.0);
  ASSERT_TRUE(hp.has_value()) << hp.error().message;
  ASSERT_TRUE(mixed.has_value()) << mixed.error().message;
  EXPECT_NEAR(mixed->root.value, 12648.0, 5.0);
  EXPECT_NEAR(hp->root.value, 11658.0, 5.0);
  EXPECT_GE(hp->root.value, 11200.0);
  EXPECT_LE(hp->root.value, 12400.0);
}

}  // namespace
