// (T, P) states near the density bounds of the critical region (199.775 and 420.04 kg/m3).
// Where the critical-region equation has no density for the pressure within its bounds, the
// state is the HGK equation's, and icrit says so (0): every state returned has the density of
// the pressure asked for, and V = dG/dP holds within the bands where this happens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double tk0 = 273.15;
constexpr double dlo = 0.199775, dhi = 0.42004;  // density bounds of the region, g/cm3
constexpr double ptol = 1e-6;                    // pressure back from the density, relative
constexpr double vbar = 0.1 / 4.184;             // cal/(mol bar) per cm3/mol
constexpr double mw = 18.0152;                   // g/mol

// Pressure (bar) at the temperature and density of r by the critical-region equation where
// it applies (lvsopt 1) and by the HGK equation (lvsopt 0).
struct Back {
  double lvs, hgk;
};
Back pressureback(const WaterResult& r) {
  return {h2o(0, 1, r.states(1), 0.0, r.states(3), 1).states(2), h2o(0, 1, r.states(1), 0.0, r.states(3), 0).states(2)};
}
// True when one of the two equations gives p back at the state's density; via names it (HGK
// first: beyond the region's densities both requests are computed by it).
bool givesback(const WaterResult& r, double p, int& via) {
  const Back b = pressureback(r);
  via = std::fabs(b.hgk - p) <= ptol * p ? 0 : std::fabs(b.lvs - p) <= ptol * p ? 1 : -1;
  return via >= 0;
}

// V = dG/dP by central differences (step h bar) against V = M/rho, cal/(mol bar).
void checkvolume(double t, double p, double h, const char* what) {
  const WaterResult a = h2otp(t, p - h), b = h2otp(t, p + h), c = h2otp(t, p);
  int va = -1, vb = -1, vc = -1;
  ASSERT_TRUE(givesback(a, p - h, va) && givesback(b, p + h, vb) && givesback(c, p, vc)) << what;
  ASSERT_TRUE(va == vc && vb == vc) << what << ": the step crosses an edge";
  const double dgdp = (b.v(gw) - a.v(gw)) / (2.0 * h), v = mw / c.states(3) * vbar;
  EXPECT_NEAR(dgdp, v, 2e-3 * v) << what << " at " << t << " C, " << p << " bar";
}

struct Band {
  const char* what;
  double t, p;  // degC, bar
  int via;      // the equation that computes it: 1 critical region, 0 HGK
};

TEST(CriticalBands, StatesInTheBandsHaveTheDensityOfTheirPressure) {
  const Band cases[] = {
      {"386.85 C, 239.9 bar: below the low-density bound", 386.85, 239.9, 0},
      {"386.85 C, 240.7 bar: below the low-density bound", 386.85, 240.7, 0},
      {"386.85 C, 240.8 bar: within the bounds", 386.85, 240.8, 1},
      {"650 K, 233.0 bar: above the high-density bound", 650.0 - tk0, 233.0, 0},
      {"660 K, 271.0 bar: above the high-density bound", 660.0 - tk0, 271.0, 0},
      {"680 K, 275.2 bar: below the low-density bound", 680.0 - tk0, 275.2, 0},
      {"680 K, 347.0 bar: above the high-density bound", 680.0 - tk0, 347.0, 0},
      {"646 K, 215.5 bar: below the low-density bound", 646.0 - tk0, 215.5, 0},
      {"670 K, 290.0 bar: inside the region", 670.0 - tk0, 290.0, 1},
  };
  for (const Band& c : cases) {
    const WaterResult r = h2otp(c.t, c.p);
    ASSERT_EQ(r.error, 0) << c.what;
    ASSERT_EQ(r.isat, 0) << c.what;
    EXPECT_EQ(r.icrit, c.via) << c.what;  // icrit names the equation that computed the state
    EXPECT_NE(r.states(3), dlo) << c.what;
    EXPECT_NE(r.states(3), dhi) << c.what;
    int via = -1;
    EXPECT_TRUE(givesback(r, c.p, via)) << c.what;
    EXPECT_EQ(via, c.via) << c.what;
    checkvolume(c.t, c.p, 0.02, c.what);
  }
}

// Every state along isotherms from 643 to 695 K, in steps of 0.05 bar over 3 bar on each side
// of the pressures where the region's equation reaches its two density bounds.
TEST(CriticalBands, EveryStateAroundTheBoundsHasTheDensityOfItsPressure) {
  int states = 0, hgk = 0;
  for (double tk = 643.5; tk <= 695.0; tk += 1.5) {
    const double t = tk - tk0;
    for (double dbound : {dlo, dhi}) {
      const WaterResult edge = h2o(0, 1, t, 0.0, dbound);
      ASSERT_EQ(edge.error, 0) << tk << " K";
      if (edge.isat == 1) continue;  // the bound lies inside the dome at this temperature
      for (int k = -60; k <= 60; ++k) {
        const double p = edge.states(2) + 0.05 * k;
        const WaterResult r = h2otp(t, p);
        if (r.error != 0 || r.isat != 0) continue;
        ++states;
        int via = -1;
        EXPECT_TRUE(givesback(r, p, via)) << tk << " K, " << p << " bar: density " << r.states(3);
        // icrit names the equation that computed it: that equation gives p back (near a bound
        // both may).
        const Back b = pressureback(r);
        EXPECT_LE(std::fabs((r.icrit == 1 ? b.lvs : b.hgk) - p), ptol * p) << tk << " K, " << p << " bar";
        // In the region (as a request for HGK alone reports it), yet computed by HGK.
        hgk += h2o(0, 2, t, p, 0.0, 0).icrit == 1 && via == 0;
      }
    }
  }
  EXPECT_GT(states, 3000);
  EXPECT_GT(hgk, 500);
}
}  // namespace
