// Reaction sums: a reaction at 25 °C and 1 bar against sums worked by hand, the order of the
// sums, coefficients of zero, and log K with its derivatives by central differences.
#include <gtest/gtest.h>

#include <cmath>

#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

constexpr double RLN10 = 1.9872 * 2.302585;

// Water at 25 °C and 1 bar as the solvent grid hands it over.
thermo::SolventProps water25() {
  return {0.997061, 18.068, 4.5248e-5, 2.5724e-4, 9.5708e-6, 16.712, 18.002, -68317.0, -56688.0,
          -0.01278034682, 5.9e-7, -5.798650444e-05, -3.09e-7};
}

// CALCITE + 2 H+ = Ca+2 + CO2,g + H2O, from the reference data of the shipped tables.
Rxn calcite() {
  Rxn r;
  Mineral cc;
  cc.name = "CALCITE";
  cc.Gf = -269880.0, cc.Hf = -288552.0, cc.S = 22.15, cc.V = 36.934;
  cc.cp[0][0] = 24.98, cc.cp[0][1] = 5.24e-3, cc.cp[0][2] = -6.20e5, cc.cp[0][3] = 0.0;
  Gas co2;
  co2.V = 0.0;
  spt::Aqueous h;
  h.name = "H+";
  h.Gf = h.Hf = h.S = h.a1 = h.a2 = h.a3 = h.a4 = h.c1 = h.c2 = h.omega = 0.0;
  spt::Aqueous ca;
  ca.name = "Ca+2";
  ca.charge = 2.0;
  ca.Gf = -132120.0, ca.Hf = -129800.0, ca.S = -13.5;
  ca.a1 = -0.01947, ca.a2 = -725.2, ca.a3 = 5.2966, ca.a4 = -24792.0;
  ca.c1 = 9.0, ca.c2 = -25220.0, ca.omega = 123660.0;
  r.m = {mindata(cc)};
  r.cm = {-1.0};
  r.g = {gasdata(co2)};
  r.cg = {1.0};
  r.a = {aqsdata(h), aqsdata(ca)};
  r.ca = {-2.0, 1.0};
  r.cw = 1.0;
  return r;
}

TEST(Reaction, At25CAnd1BarAgainstHandSums) {
  Rxn r = calcite();
  const thermo::SolventProps w = water25();
  const thermo::ReactionSums f = r.at(1.0, TREF, w);
  // dG = (-56688 + (-2·0 + -132120)) + -94251.2 + 269880 = 13179.2 ... with the signs:
  //   water -56688, aqueous -132120, gas -94251.2, mineral +269880  ->  -13179.2
  EXPECT_NEAR(f.dG, -13179.2, 1e-6);
  //   -68317 - 129800 - 94051.1 + 288552 = -3616.1
  EXPECT_NEAR(f.dH, -3616.1, 1e-6);
  //   16.712 - 13.5 + 51.0755 - 22.15 = 32.1375
  EXPECT_NEAR(f.dS, 32.1375, 1e-9);
  //   18.068 + V(Ca+2) + 0 - 36.934, V(Ca+2) from its parameters at 25 °C, 1 bar
  const double psi = 2600.0, th = 228.0;
  const double vca = 41.84004 * (-123660.0 * w.Q) +
                     41.84004 * (-0.01947 - 725.2 / (psi + 1) + 5.2966 / (TREF - th) -
                                 24792.0 / ((psi + 1) * (TREF - th)));
  // Water of 0.997 g/cm3 leaves g at about -1e-15 Å, so the Born term moves by ~1e-9 cc.
  EXPECT_NEAR(f.dV, 18.068 + vca - 36.934, 1e-8);
  EXPECT_NEAR(f.logK, 13179.2 / (298.15 * RLN10), 1e-9);
  EXPECT_NEAR(f.logK, 9.66044, 1e-5);
  EXPECT_NEAR(f.dlogK_dT, -3616.1 / (RLN10 * 298.15 * 298.15), 1e-12);
  EXPECT_NEAR(f.dlogK_dP, -f.dV * 0.023901488 / (298.15 * RLN10), 1e-15);
}

TEST(Reaction, MineralsOnlyAtTheReferenceState) {
  Mineral a, b;
  a.name = "A", b.name = "B";
  b.Gf = -300000.0, b.Hf = -320000.0, b.S = 30.0, b.V = 50.0;
  Rxn r;
  r.m = {mindata(a), mindata(b)};
  r.cm = {-2.0, 1.0};
  const thermo::ReactionSums f = r.at(1.0, TREF, water25());
  EXPECT_DOUBLE_EQ(f.dG, -2 * a.Gf + b.Gf);
  EXPECT_DOUBLE_EQ(f.dH, -2 * a.Hf + b.Hf);
  EXPECT_DOUBLE_EQ(f.dS, -2 * a.S + b.S);
  EXPECT_DOUBLE_EQ(f.dV, -2 * a.V + b.V);
  EXPECT_DOUBLE_EQ(f.logK, -f.dG / (298.15 * 1.9872 * 2.302585));
}

TEST(Reaction, OneAqueousSpeciesReversed) {
  Rxn r;
  r.a = {aqsdata(chloride())};
  r.ca = {-1.0};
  thermo::SolventProps w = water25();
  w.D = 0.8, w.Z = -0.03, w.Q = 3e-6, w.Y = -2e-4, w.X = -2e-6;
  const thermo::ReactionSums f = r.at(800.0, 573.15, w);
  const thermo::StandardProps& p = r.as[0].props;
  EXPECT_EQ(f.dG, -p.G);
  EXPECT_EQ(f.dH, -p.H);
  EXPECT_EQ(f.dS, -p.S);
  EXPECT_EQ(f.dCp, -p.Cp);
  EXPECT_EQ(f.dV, -p.V);
}

TEST(Reaction, ZeroCoefficientStillComputesTheSpecies) {
  Rxn r = calcite();
  const thermo::ReactionSums with = r.at(1.0, TREF, water25());
  Gas other;
  other.Gf = -1e6;
  r.g.push_back(gasdata(other));
  r.cg.push_back(0.0);
  r.gs[1].G = 0.0;
  const thermo::ReactionSums f = r.at(1.0, TREF, water25());
  EXPECT_EQ(r.gs[1].G, -1e6);
  EXPECT_EQ(f.dG, with.dG);
  EXPECT_EQ(f.logK, with.logK);
}

// The sums are ((water + aqueous) + gases) + minerals, each class in species order; values
// that do not survive another order of addition show it.
TEST(Reaction, OrderOfSummation) {
  const std::vector<thermo::MineralData> md(2);
  const std::vector<thermo::GasData> gd(1);
  const std::vector<thermo::AqueousData> ad(1);
  const std::vector<double> two{1.0, 1.0}, one{1.0};
  const thermo::ReactionSpecies r{md, two, gd, one, ad, one, 1.0};
  struct Case {
    const char* what;
    double w, a, g, m1, m2, expect;
  };
  const Case cases[] = {
      // (1e16 - 1e16) + 1 + 1 = 2; water + (aqueous + gas) would give 1.
      {"classes", 1e16, -1e16, 1.0, 1.0, 0.0, 2.0},
      // minerals: (0 + 1e16) + 1 = 1e16, then ((w + a) + g) + 1e16 with w + a + g = -1e16 -> 0;
      // the other slot order (1 + 1e16) gives the same, but summing minerals before the rest
      // (-1e16 + 1e16 + 1) would give 1.
      {"minerals last", -1e16, 0.0, 0.0, 1e16, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<thermo::MineralState> ms(2);
    std::vector<thermo::StandardProps> gs(1);
    std::vector<thermo::AqueousState> as(1);
    ms[0].props.G = c.m1, ms[1].props.G = c.m2, gs[0].G = c.g, as[0].props.G = c.a;
    thermo::SolventProps w;
    w.G = c.w;
    EXPECT_EQ(thermo::reaction_sums(r, 500.0, w, ms, gs, as).dG, c.expect);
  }
}

// A reaction of two minerals, a gas and a charged and a neutral aqueous species over the
// analytic solvent, water coefficient 0.
Rxn mixed(bool consistentdata) {
  Mineral a;
  a.name = "PLAIN";
  Rxn r;
  r.m = {mindata(a), mindata(transmin(0.0))};
  r.g = {gasdata(Gas{})};
  r.a = {aqsdata(spt::Aqueous{}), aqsdata(neutral())};
  if (consistentdata) {  // Gf = Hf - Tref·S for every species
    for (auto& m : r.m) m.G = m.H - TREF * m.S;
    for (auto& g : r.g) g.G = g.H - TREF * g.S;
    for (auto& q : r.a) q.G = q.H - TREF * q.S;
  }
  r.cm = {-1.0, 2.0};
  r.cg = {-3.0};
  r.ca = {1.5, -0.5};
  return r;
}

// The reaction at P, T over the analytic solvent, whose V, S, Cp, H and G are 0.
thermo::ReactionSums rxnat(Rxn& r, double P, double T) { return r.at(P, T, solvent(T, P)); }

// Central differences of the reaction sums and of log K.  The aqueous volumes convert with
// 41.84004 cc/cal·bar, dlKdP with 0.023901488 cal/cc·bar: the two constants differ by 4e-5
// relative (1/41.84004 = 0.0239005), so dlKdP misses that share of the aqueous volume change.
// dlKdT = dH/(R ln10 T²) is the derivative of log K when dH - dG - T·dS vanishes, that is when
// the reference data satisfy Gf = Hf - Tref·S; otherwise it is off by that constant.
TEST(Reaction, ConsistentByFiniteDifferences) {
  struct State {
    double P, T;
  };
  for (bool consistentdata : {true, false}) {
    Rxn r = mixed(consistentdata);
    for (State s : {State{1.0, TREF}, State{500.0, 573.15}, State{2000.0, 700.0},
                    State{3000.0, 1000.0}}) {
      SCOPED_TRACE(std::to_string(consistentdata) + " " + std::to_string(s.T));
      const thermo::ReactionSums f = rxnat(r, s.P, s.T);
      const double dVaq = 1.5 * r.as[0].props.V - 0.5 * r.as[1].props.V;
      const double hT = 1e-3, hP = 0.1;
      const double dGdT = cdiff([&](double T) { return rxnat(r, s.P, T).dG; }, s.T, hT);
      const double dSdT = cdiff([&](double T) { return rxnat(r, s.P, T).dS; }, s.T, hT);
      const double dHdT = cdiff([&](double T) { return rxnat(r, s.P, T).dH; }, s.T, hT);
      const double dKdT = cdiff([&](double T) { return rxnat(r, s.P, T).logK; }, s.T, hT);
      const double dKdP = cdiff([&](double P) { return rxnat(r, P, s.T).logK; }, s.P, hP);
      EXPECT_NEAR(f.dS, -dGdT, 1e-5);
      EXPECT_NEAR(f.dCp, s.T * dSdT, 1e-4);
      EXPECT_NEAR(f.dCp, dHdT, 1e-4);
      const double c = f.dH - f.dG - s.T * f.dS;
      const thermo::ReactionSums hot = rxnat(r, s.P, s.T + 50.0);
      EXPECT_NEAR(c, hot.dH - hot.dG - (s.T + 50.0) * hot.dS, 1e-6);  // a constant
      if (consistentdata) {
        EXPECT_NEAR(c, 0.0, 1e-6);
      } else {
        EXPECT_GT(std::fabs(c), 1.0);
      }
      EXPECT_NEAR(f.dlogK_dT - c / (RLN10 * s.T * s.T), dKdT, 1e-9);
      const double aqshare = dVaq * (0.023901488 - 1.0 / 41.84004) / (s.T * RLN10);
      EXPECT_GT(std::fabs(aqshare), 1e-10);
      EXPECT_NEAR(f.dlogK_dP + aqshare, dKdP, 1e-11);
    }
  }
}

}  // namespace
