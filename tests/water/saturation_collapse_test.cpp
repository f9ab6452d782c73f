// Saturation requests computed by the HGK equation (lvsopt 0) up to the critical temperature of
// the critical-region equation: close to it the phase-equilibrium solve can collapse onto a
// single density, which is no coexistence; such a request is refused.  Every saturation result
// returned has two distinct phases of equal Gibbs energy.
#include <gtest/gtest.h>

#include <cmath>

#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double gtol = 0.5;  // cal/mol: the solve's tolerance of 1e-4 RT and its last temperature step

struct Sat {
  const char* what;
  int iopt;
  double t, p;  // degC (iopt 1) or bar (iopt 2)
  int lvsopt, error;
};

TEST(SaturationCollapse, CollapsedSolvesAreRefused) {
  const Sat cases[] = {
      {"by P at Pc, HGK", 2, 0.0, 220.46, 0, 1},
      {"by T at Tc, HGK", 1, 373.917, 0.0, 0, 1},
      {"by T at 373.8 C, HGK", 1, 373.8, 0.0, 0, 1},
      {"by P at 220 bar, HGK", 2, 0.0, 220.0, 0, 1},
      {"by T at 373.5 C, HGK", 1, 373.5, 0.0, 0, 0},
      {"by P at 219 bar, HGK", 2, 0.0, 219.0, 0, 0},
      {"by T at 350 C, HGK", 1, 350.0, 0.0, 0, 0},
      {"by P at Pc, critical-region equation", 2, 0.0, 220.46, 1, 0},
      {"by T at 373.8 C, critical-region equation", 1, 373.8, 0.0, 1, 0},
  };
  for (const Sat& c : cases) {
    const WaterResult r = h2o(1, c.iopt, c.t, c.p, 0.0, c.lvsopt);
    EXPECT_EQ(r.error, c.error) << c.what;
    if (r.error != 0) {
      EXPECT_EQ(r.states(1), c.t) << c.what;  // refused: nothing written
      EXPECT_EQ(r.states(3), 0.0) << c.what;
      continue;
    }
    EXPECT_EQ(r.isat, 1) << c.what;
  }
}

// Along the curve by temperature and by pressure to its end, each result the HGK equation
// returns has distinct densities and phases of equal Gibbs energy.
TEST(SaturationCollapse, EveryReturnedSaturationStateHasTwoPhases) {
  int computed = 0, refused = 0;
  auto check = [&](const WaterResult& r, const char* by, double x) {
    if (r.error != 0) {
      ++refused;
      return;
    }
    ++computed;
    const double dv = r.states(3), dl = r.states(4);
    EXPECT_GT(dl - dv, 1e-3 * dl) << by << " " << x;
    EXPECT_NEAR(r.v(gw), r.l(gw), gtol) << by << " " << x;
  };
  for (double t = 360.0; t <= 373.917; t += 0.01) check(h2o(1, 1, t, 0.0, 0.0, 0), "T", t);
  check(h2o(1, 1, 373.917, 0.0, 0.0, 0), "T", 373.917);
  for (double p = 190.0; p <= 220.46; p += 0.02) check(h2o(1, 2, 0.0, p, 0.0, 0), "P", p);
  check(h2o(1, 2, 0.0, 220.46, 0.0, 0), "P", 220.46);
  EXPECT_GT(computed, 2000);
  EXPECT_GT(refused, 20);
}
}  // namespace
