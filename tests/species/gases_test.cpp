// Gas properties: reference state, independence of pressure, the "H2O,g" switch to the water
// equations at 99.6324 °C and its refused states, and consistency by central differences.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <utility>

#include "species/heat_capacity.h"
#include "species_fixture.h"
#include "water/h2o92.h"

using namespace veltraq;

namespace {

using namespace spt;

struct Props {
  double V, S, Cp, H, G;
};

Props gasat(const Gas& g, double T, thermo::SteamCache* cache = nullptr,
            thermo::SteamModel model = thermo::SteamModel::hgk) {
  const thermo::StandardProps p = thermo::gas_properties(gasdata(g), T, cache, model);
  return {p.V, p.S, p.Cp, p.H, p.G};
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

TEST(Gases, ReferenceState) {
  Gas g;
  g.V = 24789.0;  // any reference volume is reported as it stands
  const Props p = gasat(g, TREF);
  EXPECT_DOUBLE_EQ(p.G, g.Gf);
  EXPECT_DOUBLE_EQ(p.H, g.Hf);
  EXPECT_DOUBLE_EQ(p.S, g.S);
  EXPECT_EQ(p.V, 24789.0);
  EXPECT_DOUBLE_EQ(p.Cp, cp(TREF, g.cp[0], g.cp[1], g.cp[2], g.cp[3]));
}

TEST(Gases, PressureEntersNoGasProperty) {
  Rxn r;
  r.g = {gasdata(Gas{})};
  r.cg = {1.0};
  const thermo::ReactionSums lo = r.at(1.0, 773.15, thermo::SolventProps{});
  const Props a = {r.gs[0].V, r.gs[0].S, r.gs[0].Cp, r.gs[0].H, r.gs[0].G};
  const thermo::ReactionSums hi = r.at(5000.0, 773.15, thermo::SolventProps{});
  const Props b = {r.gs[0].V, r.gs[0].S, r.gs[0].Cp, r.gs[0].H, r.gs[0].G};
  EXPECT_EQ(a.G, b.G);
  EXPECT_EQ(a.H, b.H);
  EXPECT_EQ(a.S, b.S);
  EXPECT_EQ(a.Cp, b.Cp);
  EXPECT_EQ(lo.dG, hi.dG);
  EXPECT_EQ(lo.logK, hi.logK);
  EXPECT_EQ(hi.dlogK_dP, 0.0);
}

// Only "H2O,g" exactly, from 99.6324 °C on, is taken from the water equations.
TEST(Gases, SteamSwitch) {
  const Gas cpgas = steamgas("STEAM");  // the same data on the heat-capacity path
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
    const Props p = gasat(steamgas(c.name), c.TC + 273.15);
    int error = 0;
    const Props w = c.water ? steam(c.TC, error) : gasat(cpgas, c.TC + 273.15);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(p.V, 0.0);
    EXPECT_EQ(p.G, w.G);
    EXPECT_EQ(p.H, w.H);
    EXPECT_EQ(p.S, w.S);
    EXPECT_EQ(p.Cp, w.Cp);
  }
}

// Where the water equations refuse the state (above 2250 °C) steam has no properties: G, S, H
// and Cp are NaN, never the values of an earlier state; the next state is computed afresh.
TEST(Gases, RefusedSteamStateIsNotAvailable) {
  const Gas h2o = steamgas("H2O,g");
  gasat(h2o, 500.0 + 273.15);
  int error = 0;
  steam(2300.0, error);
  ASSERT_EQ(error, 1);
  const Props p = gasat(h2o, 2300.0 + 273.15);
  EXPECT_EQ(p.V, 0.0);
  EXPECT_TRUE(std::isnan(p.G) && std::isnan(p.S) && std::isnan(p.H) && std::isnan(p.Cp));
  const Props q = gasat(h2o, 150.0 + 273.15);
  const Props w = steam(150.0, error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(q.G, w.G);
  EXPECT_EQ(q.Cp, w.Cp);
}

// The steam cache: each temperature solved once, and what it gives back equals a fresh solve
// bit for bit, after the water equations have visited other states (liquid, steam at other
// temperatures, a refused state) in between.
TEST(Gases, SteamCacheGivesTheFreshValue) {
  const thermo::GasData h2o = gasdata(steamgas("H2O,g"));
  thermo::SteamCache cache;
  auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  // Two temperatures a microkelvin apart are two states.
  const double temps[] = {373.15, 573.15, 573.150001, 1273.15};
  for (double T : temps) thermo::gas_properties(h2o, T, &cache);
  EXPECT_EQ(cache.size(), 4u);
  int error = 0;
  for (double TC : {25.0, 350.0, 2300.0, 700.0}) steam(TC, error);  // other water states
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 1, 4, 0};
  H2oStates liquid{300.0, 2000.0, 0.0, 0.0};
  H2oProps props;
  WaterWorkspace ws;
  h2o92(specs, liquid, props, error, ws);
  for (double T : temps) {
    SCOPED_TRACE(T);
    const thermo::StandardProps* hit = cache.find(T - 273.15);
    ASSERT_NE(hit, nullptr);
    const thermo::StandardProps fresh = thermo::steam_properties(T - 273.15);
    const thermo::StandardProps p = thermo::gas_properties(h2o, T, &cache);
    for (auto [a, b] : {std::pair{hit->G, fresh.G}, {hit->H, fresh.H}, {hit->S, fresh.S},
                        {hit->Cp, fresh.Cp}, {p.G, fresh.G}, {p.Cp, fresh.Cp}})
      EXPECT_EQ(bits(a), bits(b));
  }
  EXPECT_EQ(cache.size(), 4u);  // nothing solved again
  EXPECT_EQ(cache.find(500.0), nullptr);
  // Other gases and steam below the switch do not enter the cache.
  thermo::gas_properties(gasdata(Gas{}), 773.15, &cache);
  thermo::gas_properties(h2o, 350.0, &cache);
  EXPECT_EQ(cache.size(), 4u);
  // Each water equation keeps its own steam: a temperature stored from HGK is solved afresh
  // for IAPWS-95, and each gives back its own.
  const auto i95 = thermo::SteamModel::iapws95;
  EXPECT_EQ(cache.find(300.0, i95), nullptr);
  const thermo::StandardProps p95 = thermo::gas_properties(h2o, 573.15, &cache, i95);
  EXPECT_EQ(cache.size(), 5u);
  EXPECT_EQ(bits(p95.G), bits(thermo::steam_properties(300.0, i95).G));
  EXPECT_EQ(bits(thermo::gas_properties(h2o, 573.15, &cache, i95).G), bits(p95.G));
  EXPECT_EQ(bits(thermo::gas_properties(h2o, 573.15, &cache).G), bits(thermo::steam_properties(300.0).G));
  EXPECT_GT(std::fabs(p95.G - thermo::steam_properties(300.0).G), 1e-3);
}

// Central differences: S = -dG/dT, Cp = T·dS/dT = dH/dT; H - G - T·S = Hf - Gf - Tref·S.
// Steam follows the water equations, whose energies are on their own reference.
TEST(Gases, ConsistentByFiniteDifferences) {
  struct Case {
    const char* what;
    Gas g;
    double T;
    bool water;
    thermo::SteamModel model = thermo::SteamModel::hgk;
  };
  const auto i95 = thermo::SteamModel::iapws95;
  const Case cases[] = {
      {"CO2,g at Tref", Gas{}, TREF, false},
      {"CO2,g below Tref", Gas{}, 250.0, false},
      {"CO2,g hot", Gas{}, 1500.0, false},
      {"H2O,g below the switch", steamgas("H2O,g"), 350.0, false},
      {"H2O,g below the switch, IAPWS-95", steamgas("H2O,g"), 350.0, false, i95},
      {"H2O,g from the water equations", steamgas("H2O,g"), 773.15, true},
      {"H2O,g hot", steamgas("H2O,g"), 1573.15, true},
      {"H2O,g from IAPWS-95", steamgas("H2O,g"), 773.15, true, i95},
      {"H2O,g from IAPWS-95, hot", steamgas("H2O,g"), 1573.15, true, i95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Props p = gasat(c.g, c.T, nullptr, c.model);
    const double h = 0.01;
    const double dGdT = cdiff([&](double T) { return gasat(c.g, T, nullptr, c.model).G; }, c.T, h);
    const double dSdT = cdiff([&](double T) { return gasat(c.g, T, nullptr, c.model).S; }, c.T, h);
    const double dHdT = cdiff([&](double T) { return gasat(c.g, T, nullptr, c.model).H; }, c.T, h);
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
