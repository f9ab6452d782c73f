// Aqueous species and reactions over the solvent properties of the water equations: reference
// state, the ionization of water at 25 °C and 1 bar, and consistency by central differences.
#include <gtest/gtest.h>

#include <cmath>

#include "species_fixture.h"
#include "water/h2o92.h"

using namespace veltraq;

namespace {

using namespace spt;

constexpr double RLN10 = 1.9872 * 2.302585;

using Water = thermo::SolventProps;

// Water at TC (°C), P (bar) in the units the drivers use.
Water waterat(double TC, double P) {
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 1, 4, 0};
  H2oStates states{TC, P, 0.0, 0.0};
  H2oProps p;
  int error = 1;
  WaterWorkspace ws;
  h2o92(specs, states, p, error, ws);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(specs(6), 0);
  auto v = [&](int i) { return p(2 * i - 1); };
  const double D = states(3);
  return {D,      thermo::H2OMW / D, v(bew), v(alw), v(dalwdt), v(sw), v(cpw),
          v(hw),  v(gw),            v(zbw), v(qbw), v(ybw),    v(xbw)};
}

struct Props {
  double V, S, Cp, H, G;
};

Props aqsat(const spt::Aqueous& a, double P, double T) {
  const Water w = waterat(T - 273.15, P);
  const thermo::StandardProps p =
      thermo::aqueous_properties(aqsdata(a), P, T, w, thermo::solvent_function(T - 273.15, P, w, 3))
          .props;
  return {p.V, p.S, p.Cp, p.H, p.G};
}

spt::Aqueous hydroxide() {
  spt::Aqueous a;
  a.name = "OH-";
  a.charge = -1.0;
  a.Gf = -37595.0, a.Hf = -54977.0, a.S = -2.56;
  a.a1 = 0.12527, a.a2 = 7.38, a.a3 = 1.8423, a.a4 = -27821.0;
  a.c1 = 4.15, a.c2 = -103460.0, a.omega = 172460.0;
  return a;
}

spt::Aqueous hydrogen() {
  spt::Aqueous a;
  a.name = "H+";
  a.Gf = a.Hf = a.S = a.a1 = a.a2 = a.a3 = a.a4 = a.c1 = a.c2 = a.omega = 0.0;
  return a;
}

TEST(WaterSolvent, ReferenceStateOfAqueousSpecies) {
  for (const spt::Aqueous& a : {neutral(), spt::Aqueous{}, chloride()}) {
    SCOPED_TRACE(a.name);
    const Props p = aqsat(a, 1.0, TREF);
    // The water equations give Z and Y at 25 °C, 1 bar to within 1e-9 of ZPrTr, YPrTr.
    EXPECT_NEAR(p.G, a.Gf, 1e-3);
    EXPECT_NEAR(p.H, a.Hf, 1e-3);
    EXPECT_NEAR(p.S, a.S, 1e-5);
  }
}

// H2O = H+ + OH-: log K = -13.995 at 25 °C and 1 bar from the shipped data.
Rxn ionization() {
  Rxn r;
  r.a = {aqsdata(hydrogen()), aqsdata(hydroxide())};
  r.ca = {1.0, 1.0};
  r.cw = -1.0;
  return r;
}

thermo::ReactionSums rxnat(Rxn& r, double P, double T) { return r.at(P, T, waterat(T - 273.15, P)); }

TEST(WaterSolvent, IonizationOfWater) {
  Rxn r = ionization();
  EXPECT_NEAR(rxnat(r, 1.0, TREF).logK, -13.995, 1e-3);
  // At 300 °C and 500 bar log Kw is about -11.
  const double hot = rxnat(r, 500.0, 573.15).logK;
  EXPECT_GT(hot, -11.6);
  EXPECT_LT(hot, -10.6);
}

// Central differences of aqueous species over the water equations.  Over a solvent with exact
// derivatives the species equations agree to 2e-6 (aqueous tests); here they are as consistent
// as the water equations' own derivatives (alpha, beta, d(alpha)/dT, Z, Y, Q, X), which grows
// with temperature: at 800 °C, 4000 bar up to 9e-4 cc/mol in V, 5e-5 in S, 1.2e-4 in Cp.
TEST(WaterSolvent, AqueousConsistentByFiniteDifferences) {
  struct State {
    double P, TC;
  };
  for (const spt::Aqueous& a : {spt::Aqueous{}, chloride(), hydroxide(), neutral()}) {
    for (State s : {State{1.0, 25.0}, State{500.0, 300.0}, State{1000.0, 200.0},
                    State{2000.0, 500.0}, State{4000.0, 800.0}}) {
      SCOPED_TRACE(std::string(a.name) + " " + std::to_string(s.TC));
      const double T = s.TC + 273.15;
      const Props p = aqsat(a, s.P, T);
      const double hT = 1e-2, hP = 0.1;
      const double dGdT = cdiff([&](double t) { return aqsat(a, s.P, t).G; }, T, hT);
      const double dGdP = cdiff([&](double q) { return aqsat(a, q, T).G; }, s.P, hP);
      const double dSdT = cdiff([&](double t) { return aqsat(a, s.P, t).S; }, T, hT);
      const double dHdT = cdiff([&](double t) { return aqsat(a, s.P, t).H; }, T, hT);
      EXPECT_NEAR(p.S, -dGdT, 1e-4);
      EXPECT_NEAR(p.V, 41.84004 * dGdP, 2e-3);
      EXPECT_NEAR(p.Cp, T * dSdT, 5e-4);
      EXPECT_NEAR(p.Cp, dHdT, 5e-4);
      EXPECT_NEAR(p.H - p.G - T * p.S, a.Hf - a.Gf - TREF * a.S, 1e-6);
    }
  }
}

TEST(WaterSolvent, ReactionConsistentByFiniteDifferences) {
  Rxn r = ionization();
  struct State {
    double P, TC;
  };
  for (State s : {State{1.0, 25.0}, State{500.0, 300.0}, State{2000.0, 500.0}}) {
    SCOPED_TRACE(s.TC);
    const double T = s.TC + 273.15;
    const thermo::ReactionSums f = rxnat(r, s.P, T);
    const double dVaq = r.as[0].props.V + r.as[1].props.V;
    const double hT = 1e-2, hP = 0.1;
    const double dGdT = cdiff([&](double t) { return rxnat(r, s.P, t).dG; }, T, hT);
    const double dSdT = cdiff([&](double t) { return rxnat(r, s.P, t).dS; }, T, hT);
    const double dKdT = cdiff([&](double t) { return rxnat(r, s.P, t).logK; }, T, hT);
    const double dKdP = cdiff([&](double q) { return rxnat(r, q, T).logK; }, s.P, hP);
    EXPECT_NEAR(f.dS, -dGdT, 1e-4);
    EXPECT_NEAR(f.dCp, T * dSdT, 1e-2);
    // Water's G, H, S are on the triple-point reference, the species' on the apparent-formation
    // convention: dH - dG - T·dS is a constant, and dlKdT is off by it (see the reaction tests).
    const double c = f.dH - f.dG - T * f.dS;
    EXPECT_NEAR(f.dlogK_dT - c / (RLN10 * T * T), dKdT, 1e-8);
    // dlKdP converts every volume with 0.023901488 cal/(cc·bar); the aqueous volumes come
    // with 41.84004 and the water equations' energies with 0.23901 cal/J, so dG/dP of water is
    // 0.023901·Vw: both shares are missing from dlKdP (4e-5 and 2e-5 relative).
    const double aqshare = dVaq * (0.023901488 - 1.0 / 41.84004) / (T * RLN10);
    const double watershare = -1.0 * (thermo::H2OMW / waterat(s.TC, s.P).D) *
                              (0.023901488 - 0.023901) / (T * RLN10);
    // What remains (2e-6 relative at 300 and 500 °C) is the water equations' own consistency.
    EXPECT_NEAR(f.dlogK_dP + aqshare + watershare, dKdP, 5e-6 * std::fabs(dKdP));
  }
}

}  // namespace
