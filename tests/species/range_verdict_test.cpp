// The range verdict the calculator's tables and the library share: where the aqueous species
// equations hold (neutral and charged), where charged species give log K and delta G alone,
// and the transition band of a mineral's phase.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>

#include "species/range_verdict.h"

using namespace veltraq;

namespace {

TEST(RangeVerdict, AqueousEquationsByStateAndCharge) {
  struct Case {
    double T, P, D;
    bool charged;
    std::string_view why;
  };
  const Case cases[] = {
      {25.0, 1.0, 0.997, false, ""},
      {25.0, 1.0, 0.997, true, ""},
      {1000.0, 5000.0, 0.9, true, ""},  // the limits themselves hold
      {25.0, 5000.1, 1.1, false, "above 5000 bar"},
      {1000.1, 2000.0, 0.5, true, "above 1000 °C"},
      {600.0, 1000.0, 0.049, false, "density of H2O below 0.05 g/cm3"},
      {600.0, 1000.0, 0.2, false, ""},
      {600.0, 1000.0, 0.2, true, "density of H2O below 0.35 g/cm3 with charged species"},
      {375.0, 400.0, 0.5, true, "charged species at 350 to 400 °C below 500 bar"},
      {375.0, 400.0, 0.5, false, ""},
      {350.0, 400.0, 0.6, true, ""},  // the band is open at both ends
      {375.0, 500.0, 0.5, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + " °C " + std::to_string(c.P) + " bar " + std::to_string(c.D));
    EXPECT_EQ(thermo::aqueous_beyond(c.T, c.P, c.D, c.charged), c.why);
  }
  EXPECT_TRUE(thermo::delta_G_only(350.1, 999.0, true));
  EXPECT_FALSE(thermo::delta_G_only(350.1, 999.0, false));
  EXPECT_FALSE(thermo::delta_G_only(350.0, 999.0, true));
  EXPECT_FALSE(thermo::delta_G_only(500.0, 1000.0, true));
}

TEST(RangeVerdict, TransitionBandOfTheMineralsPhase) {
  const std::array<double, 3> ttr{800.0, 1000.0, 1200.0};
  struct Case {
    int ntr, phase;
    double TK;
    bool near;
  };
  const Case cases[] = {
      {0, 1, 800.0, false},    // no transition
      {1, 1, 775.0, true},     // 25 K below the first
      {1, 1, 774.9, false},
      {1, 2, 824.0, true},     // above it, in the second phase
      {3, 2, 990.0, true},     // phase 2 looks at transitions 1 and 2
      {3, 2, 1190.0, false},
      {3, 4, 1210.0, true},    // the last phase at the last transition
      {3, 5, 1200.0, false},   // no such phase
      {2, 3, 1000.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thermo::near_transition(c.ntr, c.phase, ttr, c.TK), c.near) << c.ntr << " " << c.phase << " " << c.TK;
}

}  // namespace
