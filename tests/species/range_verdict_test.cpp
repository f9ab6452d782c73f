// The range verdict the calculator's tables and the library share: where the aqueous species
// equations hold (neutral and charged), where charged species give log K and delta G alone,
// the transition band of a mineral's phase, the pressure and heat-capacity limits of the
// minerals and gases, and the verdict on a state without a finite value.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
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

TEST(RangeVerdict, PressureAndHeatCapacityLimitsOfMineralsAndGases) {
  std::array<thermo::MineralData, 2> minerals{};
  minerals[0].tmax = 1000.0;
  minerals[1].tmax = 1500.0;
  std::array<thermo::GasData, 1> gas{};
  gas[0].tmax = 800.0;
  struct Case {
    double TK, P;
    std::span<const thermo::MineralData> m;
    std::span<const thermo::GasData> g;
    bool beyond_P, beyond_T;
  } cases[] = {
      {700.0, 10000.0, minerals, gas, false, false},
      {700.0, 10000.1, minerals, gas, true, false},
      {800.0, 1.0, minerals, gas, false, false},  // at a limit: still within
      {800.1, 1.0, minerals, gas, false, true},   // the gas's limit
      {1000.1, 1.0, minerals, {}, false, true},   // the lower mineral limit
      {999.0, 1.0, minerals, {}, false, false},
      {5000.0, 20000.0, {}, {}, false, false},    // no mineral or gas: no caution
  };
  for (const Case& c : cases) {
    const thermo::MineralGasLimits r = thermo::mineral_gas_limits(c.TK, c.P, c.m, c.g);
    EXPECT_EQ(r.beyond_P, c.beyond_P) << c.TK << " K " << c.P << " bar";
    EXPECT_EQ(r.beyond_T, c.beyond_T) << c.TK << " K " << c.P << " bar";
  }
}

TEST(RangeVerdict, ValuesWithoutFiniteValueAndTheirCause) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  EXPECT_TRUE(thermo::props_finite(-1.0, -2.0, 3.0, 4.0, 5.0));
  for (int k = 0; k < 5; ++k) {
    double v[5] = {-1.0, -2.0, 3.0, 4.0, 5.0};
    v[k] = k % 2 ? inf : nan;
    EXPECT_FALSE(thermo::props_finite(v[0], v[1], v[2], v[3], v[4])) << k;
  }
  // logK, dG, dH, dS, dV, dCp, which are shown, finite?
  struct Case {
    double sums[6];
    bool hsv, cp, finite;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6}, true, true, true},
      {{1, 2, 3, 4, 5, nan}, true, true, false},
      {{1, 2, 3, 4, 5, nan}, true, false, true},  // delta Cp not shown (transition band)
      {{1, 2, nan, inf, nan, nan}, false, true, true},  // delta G only
      {{nan, 2, 3, 4, 5, 6}, false, false, false},
      {{1, inf, 3, 4, 5, 6}, true, true, false},
      {{1, 2, 3, nan, 5, 6}, true, true, false},
  };
  for (const Case& c : cases) {
    const double* x = c.sums;
    EXPECT_EQ(thermo::sums_finite(x[0], x[1], x[2], x[3], x[4], x[5], c.hsv, c.cp), c.finite)
        << x[0] << " " << x[1] << " " << x[2] << " " << x[3] << " " << x[4] << " " << x[5];
  }
  using thermo::NoValueCause;
  EXPECT_EQ(thermo::no_value_cause(true, true), NoValueCause::water);
  EXPECT_EQ(thermo::no_value_cause(true, false), NoValueCause::water);
  EXPECT_EQ(thermo::no_value_cause(false, true), NoValueCause::mineral_gas);
  EXPECT_EQ(thermo::no_value_cause(false, false), NoValueCause::aqueous);
  EXPECT_TRUE(thermo::is_steam("H2O,g"));
  EXPECT_TRUE(thermo::is_steam("H2O,g               "));  // a record's blank-padded name
  EXPECT_FALSE(thermo::is_steam(" H2O,g"));
  EXPECT_FALSE(thermo::is_steam("H2O"));
  EXPECT_FALSE(thermo::is_steam("h2o,g"));
}

}  // namespace
