// The edges of the critical region, each from both sides and exactly on it: 643 K and 695 K,
// the lower and upper pressure lines of (T, P) requests with the vapour-side strip below
// 645.3 K, and the density bounds 199.775 and 420.04 kg/m3 of (T, density) requests.
// Requests in K, MPa and kg/m3, so that each bound is met exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "water/h2o92.h"
#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double tlo = 643.0, tmid = 645.3, thi = 695.0;            // K
constexpr double p1 = 20.99456911359407, s1 = 0.17577751704626784;  // MPa, MPa/K
constexpr double p2 = 21.58140578752641, s2 = 0.3802936461262291;
constexpr double dlo = 199.775, dhi = 420.04;  // kg/m3
constexpr double eps = 1e-9;                   // relative step off an edge

double pmin(double t) { return p1 + s1 * (t - tlo); }
double pmax(double t) { return p2 + s2 * (t - tmid); }

struct Out {
  int error, isat, icrit;
  double p, d;  // MPa, kg/m3
};

// One request in K, kg/m3, MPa, J/g; iopt 1 (T, density) or 2 (T, P).  With lvsopt 0 icrit is
// the region's membership; with lvsopt 1 it is 0 also where the region's equation has no state
// and HGK computes it.
Out si(int iopt, double t, double x, int lvsopt = 1) {
  H2oSpecs specs{1, 1, 1, 2, 1, 0, iopt, lvsopt, 4, 0};
  H2oStates states{t, iopt == 2 ? x : 0.0, iopt == 1 ? x : 0.0, 0.0};
  H2oProps props;
  int error = 0;
  WaterWorkspace ws;
  h2o92(specs, states, props, error, ws);
  return {error, specs(6), specs(10), states(2), states(3)};
}

struct Edge {
  const char* what;
  int iopt;
  double t, x;  // K; MPa or kg/m3
  int icrit;
};

TEST(CriticalRegionEdges, EachEdgeFromBothSides) {
  const double t1 = 643.5, t2 = 660.0, t3 = 644.0;
  const WaterResult sat644 = h2o(1, 1, t3 - 273.15, 0.0, 0.0);
  ASSERT_EQ(sat644.error, 0);
  const double ps644 = sat644.states(2) / 10.0;  // MPa
  const Edge cases[] = {
      // (T, density): temperatures and densities
      {"643 K on the low-density bound", 1, tlo, dlo, 1},
      {"just below 643 K", 1, tlo * (1 - eps), dlo, 0},
      {"643 K just below the low-density bound", 1, tlo, dlo * (1 - eps), 0},
      {"695 K on the high-density bound", 1, thi, dhi, 1},
      {"just above 695 K", 1, thi * (1 + eps), dhi, 0},
      {"695 K just above the high-density bound", 1, thi, dhi * (1 + eps), 0},
      {"660 K on the low-density bound", 1, t2, dlo, 1},
      {"660 K just below it", 1, t2, dlo * (1 - eps), 0},
      {"660 K on the high-density bound", 1, t2, dhi, 1},
      {"660 K just above it", 1, t2, dhi * (1 + eps), 0},
      // (T, P): temperatures
      {"695 K, 35 MPa", 2, thi, 35.0, 1},
      {"just above 695 K, 35 MPa", 2, thi * (1 + eps), 35.0, 0},
      {"695.65 K, 35 MPa", 2, 695.65, 35.0, 0},
      {"643.5 K on the lower pressure line", 2, t1, pmin(t1), 1},
      {"just below 643 K at that pressure", 2, tlo * (1 - eps), pmin(t1), 0},
      // (T, P): the pressure lines
      {"643.5 K just below the lower line", 2, t1, pmin(t1) * (1 - eps), 0},
      {"660 K on the lower line", 2, t2, pmin(t2), 1},
      {"660 K just below it", 2, t2, pmin(t2) * (1 - eps), 0},
      {"660 K on the upper line", 2, t2, pmax(t2), 1},
      {"660 K just above it", 2, t2, pmax(t2) * (1 + eps), 0},
      {"695 K on the lower line", 2, thi, pmin(thi), 1},
      {"695 K just below it", 2, thi, pmin(thi) * (1 - eps), 0},
      {"695 K on the upper line", 2, thi, pmax(thi), 1},
      {"695 K just above it", 2, thi, pmax(thi) * (1 + eps), 0},
      // (T, P): the vapour-side strip below 645.3 K reaches the saturation pressure
      {"644 K above the upper line, below Ps", 2, t3, ps644 - 1e-4, 1},
      {"644 K just above Ps", 2, t3, ps644 + 1e-4, 0},
  };
  for (const Edge& c : cases) {
    const Out r = si(c.iopt, c.t, c.x, 0);
    ASSERT_EQ(r.error, 0) << c.what;
    EXPECT_EQ(r.icrit, c.icrit) << c.what;
    // With the region's equation asked for, a state outside stays outside.
    if (c.icrit == 0) {
      EXPECT_EQ(si(c.iopt, c.t, c.x).icrit, 0) << c.what;
    }
  }
  ASSERT_GT(ps644 - 1e-4, pmax(t3));  // the strip case lies above the upper line
}

// On either side of 695 K at 350 bar the state comes from a different equation: the density
// steps where the region ends.
TEST(CriticalRegionEdges, The695KEdgeSeparatesTheEquations) {
  const WaterResult out = h2otp(422.5, 350.0), in = h2otp(421.85, 350.0);
  ASSERT_EQ(out.error, 0);
  ASSERT_EQ(in.error, 0);
  EXPECT_EQ(out.icrit, 0);
  EXPECT_EQ(in.icrit, 1);
  EXPECT_NEAR(out.states(3), 0.3079207, 1e-7);
  EXPECT_NEAR(in.states(3), 0.3118733, 1e-7);
  // HGK on both sides of the edge differs from the region's equation inside it
  EXPECT_GT(std::fabs(in.states(3) - h2otp(421.85, 350.0, 0).states(3)), 1e-4);
}
}  // namespace
