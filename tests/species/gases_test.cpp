// Gas properties: reference state, independence of pressure, the "H2O,g" switch to the water
// equations at 99.6324 °C and its refused states, and consistency by central differences.
#include <gtest/gtest.h>

#include <cmath>

#include "species/gases.h"
#include "species/heat_capacity.h"
#include "species/reaction.h"
#include "species_fixture.h"
#include "water/h2o92.h"

namespace {

using namespace spt;
using Gases = Species;

struct Props {
  double V, S, Cp, H, G;
};

Props gasat(double T, int i = 1) {
  gases(i, T);
  return {gassp.Vgas(i), gassp.Sgas(i), gassp.Cpgas(i), gassp.Hgas(i), gassp.Ggas(i)};
}

// Steam at TC and 1 bar straight from the water equations; error as returned.
Props steam(double TC, int& error) {
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 0, 4, 0};
  H2oStates states{TC, 1.0, 0.0, 0.0};
  H2oProps props;
  WaterWorkspace ws;
  h2o92(specs, states, props, error, ws);
  return {0.0, props(2 * sw - 1), props(2 * cpw - 1), props(2 * hw - 1), props(2 * gw - 1)};
}

// Gas data of the steam entry under the given name.
Gas steamgas(const char* name) {
  Gas g;
  g.name = name;
  g.Gf = -54632.4, g.Hf = -57797.8, g.S = 45.1326, g.V = 0.0;
  g.cp[0] = 7.6439, g.cp[1] = 2.743126e-3, g.cp[2] = 0.58044e5, g.cp[3] = -18.625;
  return g;
}

TEST_F(Gases, ReferenceState) {
  Gas g;
  g.V = 24789.0;  // any reference volume is reported as it stands
  putgas(1, g);
  const Props p = gasat(TREF);
  EXPECT_DOUBLE_EQ(p.G, g.Gf);
  EXPECT_DOUBLE_EQ(p.H, g.Hf);
  EXPECT_DOUBLE_EQ(p.S, g.S);
  EXPECT_EQ(p.V, 24789.0);
  EXPECT_DOUBLE_EQ(p.Cp, cp(TREF, g.cp[0], g.cp[1], g.cp[2], g.cp[3]));
  EXPECT_EQ(console(), "");
}

TEST_F(Gases, PressureEntersNoGasProperty) {
  putgas(1, Gas{});
  const double one = 1.0;
  putrxn(1, 0, nullptr, 1, &one, 0, nullptr, 0.0);
  reac92(1, 1.0, 500.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
  const Fmeq lo = fmeq;
  const Props a = gasat(773.15);
  reac92(1, 5000.0, 500.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
  const Props b = gasat(773.15);
  EXPECT_EQ(a.G, b.G);
  EXPECT_EQ(a.H, b.H);
  EXPECT_EQ(a.S, b.S);
  EXPECT_EQ(a.Cp, b.Cp);
  EXPECT_EQ(lo.dGr, fmeq.dGr);
  EXPECT_EQ(lo.logKr, fmeq.logKr);
  EXPECT_EQ(fmeq.dlKdP, 0.0);
}

// Only "H2O,g" exactly, from 99.6324 °C on, is taken from the water equations.
TEST_F(Gases, SteamSwitch) {
  putgas(2, steamgas("STEAM"));  // the same data on the heat-capacity path
  struct Case {
    const char* name;
    double TC;
    bool water;
  };
  const Case cases[] = {
      {"H2O,g", 99.6323, false}, {"H2O,g", 99.6324, true},  {"H2O,g", 500.0, true},
      {"h2o,g", 500.0, false},   {"H2O, g", 500.0, false},  {"H2O,G", 500.0, false},
      {"H2O,g", 25.0, false},    {" H2O,g", 500.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.TC));
    putgas(1, steamgas(c.name));
    gases(2, c.TC + 273.15);
    int error = 0;
    const Props w = c.water ? steam(c.TC, error) : Props{0, gassp.Sgas(2), gassp.Cpgas(2),
                                                         gassp.Hgas(2), gassp.Ggas(2)};
    ASSERT_EQ(error, 0);
    EXPECT_EQ(gassp.Vgas(1), 0.0);
    EXPECT_EQ(gassp.Ggas(1), w.G);
    EXPECT_EQ(gassp.Hgas(1), w.H);
    EXPECT_EQ(gassp.Sgas(1), w.S);
    EXPECT_EQ(gassp.Cpgas(1), w.Cp);
  }
}

// Where the water equations refuse the state (above 2250 °C) steam has no properties: G, S, H
// and Cp are NaN, never the values of an earlier state; the next state is computed afresh.
TEST_F(Gases, RefusedSteamStateIsNotAvailable) {
  putgas(1, steamgas("H2O,g"));
  gasat(500.0 + 273.15);
  int error = 0;
  steam(2300.0, error);
  ASSERT_EQ(error, 1);
  const Props p = gasat(2300.0 + 273.15);
  EXPECT_EQ(p.V, 0.0);
  EXPECT_TRUE(std::isnan(p.G) && std::isnan(p.S) && std::isnan(p.H) && std::isnan(p.Cp));
  const Props q = gasat(150.0 + 273.15);
  const Props w = steam(150.0, error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(q.G, w.G);
  EXPECT_EQ(q.Cp, w.Cp);
}

// Central differences: S = -dG/dT, Cp = T·dS/dT = dH/dT; H - G - T·S = Hf - Gf - Tref·S.
// Steam follows the water equations, whose energies are on their own reference.
TEST_F(Gases, ConsistentByFiniteDifferences) {
  struct Case {
    const char* what;
    Gas g;
    double T;
    bool water;
  };
  const Case cases[] = {
      {"CO2,g at Tref", Gas{}, TREF, false},
      {"CO2,g below Tref", Gas{}, 250.0, false},
      {"CO2,g hot", Gas{}, 1500.0, false},
      {"H2O,g below the switch", steamgas("H2O,g"), 350.0, false},
      {"H2O,g from the water equations", steamgas("H2O,g"), 773.15, true},
      {"H2O,g hot", steamgas("H2O,g"), 1573.15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putgas(1, c.g);
    const Props p = gasat(c.T);
    const double h = 0.01;
    const double dGdT = cdiff([&](double T) { return gasat(T).G; }, c.T, h);
    const double dSdT = cdiff([&](double T) { return gasat(T).S; }, c.T, h);
    const double dHdT = cdiff([&](double T) { return gasat(T).H; }, c.T, h);
    const double tol = c.water ? 1e-5 : 1e-7;
    EXPECT_NEAR(p.S, -dGdT, tol * std::fabs(p.S));
    EXPECT_NEAR(p.Cp, c.T * dSdT, 10 * tol * p.Cp);
    EXPECT_NEAR(p.Cp, dHdT, 10 * tol * p.Cp);
    if (!c.water) {
      EXPECT_NEAR(p.H - p.G - c.T * p.S, c.g.Hf - c.g.Gf - TREF * c.g.S, 1e-7);
    }
  }
}

}  // namespace
