// Reaction sums: a reaction at 25 °C and 1 bar against sums worked by hand, the order of the
// sums, coefficients of zero, and log K with its derivatives by central differences.
#include <gtest/gtest.h>

#include <cmath>

#include "species/reaction.h"
#include "species_fixture.h"

namespace {

using namespace spt;
using Reaction = Species;

constexpr double RLN10 = 1.9872 * 2.302585;

// Water at 25 °C and 1 bar as the solvent grid hands it over.
struct Water {
  double D = 0.997061, V = 18.068, beta = 4.5248e-5, alpha = 2.5724e-4, daldT = 9.5708e-6;
  double S = 16.712, Cp = 18.002, H = -68317.0, G = -56688.0;
  double Z = -0.01278034682, Q = 5.9e-7, Y = -5.798650444e-05, X = -3.09e-7;
};

void run(int reac, double P, double TC, const Water& w) {
  reac92(reac, P, TC, w.D, w.V, w.beta, w.alpha, w.daldT, w.S, w.Cp, w.H, w.G, w.Z, w.Q, w.Y,
         w.X, 3);
}

// CALCITE + 2 H+ = Ca+2 + CO2,g + H2O, from the reference data of the shipped tables.
void calcite() {
  Mineral cc;
  cc.name = "CALCITE";
  cc.Gf = -269880.0, cc.Hf = -288552.0, cc.S = 22.15, cc.V = 36.934;
  cc.cp[0][0] = 24.98, cc.cp[0][1] = 5.24e-3, cc.cp[0][2] = -6.20e5, cc.cp[0][3] = 0.0;
  putmin(1, cc);
  Gas co2;
  co2.V = 0.0;
  putgas(1, co2);
  spt::Aqueous h;
  h.name = "H+";
  h.Gf = h.Hf = h.S = h.a1 = h.a2 = h.a3 = h.a4 = h.c1 = h.c2 = h.omega = 0.0;
  putaqs(1, h);
  spt::Aqueous ca;
  ca.name = "Ca+2";
  ca.charge = 2.0;
  ca.Gf = -132120.0, ca.Hf = -129800.0, ca.S = -13.5;
  ca.a1 = -0.01947, ca.a2 = -725.2, ca.a3 = 5.2966, ca.a4 = -24792.0;
  ca.c1 = 9.0, ca.c2 = -25220.0, ca.omega = 123660.0;
  putaqs(2, ca);
  const double cm[] = {-1.0}, cg[] = {1.0}, ca2[] = {-2.0, 1.0};
  putrxn(1, 1, cm, 1, cg, 2, ca2, 1.0);
}

TEST_F(Reaction, At25CAnd1BarAgainstHandSums) {
  calcite();
  const Water w;
  run(1, 1.0, 25.0, w);
  // dG = (-56688 + (-2·0 + -132120)) + -94251.2 + 269880 = 13179.2 ... with the signs:
  //   water -56688, aqueous -132120, gas -94251.2, mineral +269880  ->  -13179.2
  EXPECT_NEAR(fmeq.dGr, -13179.2, 1e-6);
  //   -68317 - 129800 - 94051.1 + 288552 = -3616.1
  EXPECT_NEAR(fmeq.dHr, -3616.1, 1e-6);
  //   16.712 - 13.5 + 51.0755 - 22.15 = 32.1375
  EXPECT_NEAR(fmeq.dSr, 32.1375, 1e-9);
  //   18.068 + V(Ca+2) + 0 - 36.934, V(Ca+2) from its parameters at 25 °C, 1 bar
  const double psi = 2600.0, th = 228.0;
  const double vca = 41.84004 * (-123660.0 * w.Q) +
                     41.84004 * (-0.01947 - 725.2 / (psi + 1) + 5.2966 / (TREF - th) -
                                 24792.0 / ((psi + 1) * (TREF - th)));
  // Water of 0.997 g/cm3 leaves g at about -1e-15 Å, so the Born term moves by ~1e-9 cc.
  EXPECT_NEAR(fmeq.dVr, 18.068 + vca - 36.934, 1e-8);
  EXPECT_NEAR(fmeq.logKr, 13179.2 / (298.15 * RLN10), 1e-9);
  EXPECT_NEAR(fmeq.logKr, 9.66044, 1e-5);
  EXPECT_NEAR(fmeq.dlKdT, -3616.1 / (RLN10 * 298.15 * 298.15), 1e-12);
  EXPECT_NEAR(fmeq.dlKdP, -fmeq.dVr * 0.023901488 / (298.15 * RLN10), 1e-15);
}

TEST_F(Reaction, MineralsOnlyAtTheReferenceState) {
  Mineral a, b;
  a.name = "A", b.name = "B";
  b.Gf = -300000.0, b.Hf = -320000.0, b.S = 30.0, b.V = 50.0;
  putmin(1, a);
  putmin(2, b);
  const double cm[] = {-2.0, 1.0};
  putrxn(1, 2, cm, 0, nullptr, 0, nullptr, 0.0);
  run(1, 1.0, 25.0, Water{});
  EXPECT_DOUBLE_EQ(fmeq.dGr, -2 * a.Gf + b.Gf);
  EXPECT_DOUBLE_EQ(fmeq.dHr, -2 * a.Hf + b.Hf);
  EXPECT_DOUBLE_EQ(fmeq.dSr, -2 * a.S + b.S);
  EXPECT_DOUBLE_EQ(fmeq.dVr, -2 * a.V + b.V);
  EXPECT_DOUBLE_EQ(fmeq.logKr, -fmeq.dGr / (298.15 * 1.9872 * 2.302585));
}

TEST_F(Reaction, OneAqueousSpeciesReversed) {
  putaqs(1, chloride());
  const double ca[] = {-1.0};
  putrxn(1, 0, nullptr, 0, nullptr, 1, ca, 0.0);
  Water w;
  w.D = 0.8, w.Z = -0.03, w.Q = 3e-6, w.Y = -2e-4, w.X = -2e-6;
  run(1, 800.0, 300.0, w);
  EXPECT_EQ(fmeq.dGr, -aqsp.Gaqs(1));
  EXPECT_EQ(fmeq.dHr, -aqsp.Haqs(1));
  EXPECT_EQ(fmeq.dSr, -aqsp.Saqs(1));
  EXPECT_EQ(fmeq.dCpr, -aqsp.Cpaqs(1));
  EXPECT_EQ(fmeq.dVr, -aqsp.Vaqs(1));
}

TEST_F(Reaction, ZeroCoefficientStillComputesTheSpecies) {
  calcite();
  run(1, 1.0, 25.0, Water{});
  const Fmeq with = fmeq;
  Gas other;
  other.Gf = -1e6;
  putgas(2, other);
  reac2.ng(1) = 2;
  reac2.cgas(1, 2) = 0.0;
  gassp.Ggas(2) = 0.0;
  run(1, 1.0, 25.0, Water{});
  EXPECT_EQ(gassp.Ggas(2), -1e6);
  EXPECT_EQ(fmeq.dGr, with.dGr);
  EXPECT_EQ(fmeq.logKr, with.logKr);
}

// The sums are ((water + aqueous) + gases) + minerals, each class in slot order; values that
// do not survive another order of addition show it.
TEST_F(Reaction, OrderOfSummation) {
  reac2.nm(1) = 2, reac2.ng(1) = 1, reac2.na(1) = 1;
  reac2.cmin(1, 1) = 1.0, reac2.cmin(1, 2) = 1.0;
  reac2.cgas(1, 1) = 1.0, reac2.caqs(1, 1) = 1.0, reac2.ch2o(1) = 1.0;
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
    minsp.Gmin(1) = c.m1, minsp.Gmin(2) = c.m2, gassp.Ggas(1) = c.g, aqsp.Gaqs(1) = c.a;
    reactn(1, 500.0, 0.0, 0.0, 0.0, 0.0, c.w);
    EXPECT_EQ(fmeq.dGr, c.expect);
  }
}

// A reaction of two minerals, a gas and a charged and a neutral aqueous species over the
// analytic solvent, water coefficient 0.
void mixed(bool consistentdata) {
  Mineral a;
  a.name = "PLAIN";
  putmin(1, a);
  Mineral t = transmin(0.0);
  putmin(2, t);
  putgas(1, Gas{});
  putaqs(1, spt::Aqueous{});
  putaqs(2, neutral());
  if (consistentdata) {  // Gf = Hf - Tref·S for every species
    for (int i = 1; i <= 2; ++i) minref.Gfmin(i) = minref.Hfmin(i) - TREF * minref.SPrTrm(i);
    gasref.Gfgas(1) = gasref.Hfgas(1) - TREF * gasref.SPrTrg(1);
    for (int j = 1; j <= 2; ++j) aqsref.Gfaqs(j) = aqsref.Hfaqs(j) - TREF * aqsref.SPrTra(j);
  }
  const double cm[] = {-1.0, 2.0}, cg[] = {-3.0}, ca[] = {1.5, -0.5};
  putrxn(1, 2, cm, 1, cg, 2, ca, 0.0);
}

Fmeq rxnat(double P, double T) {
  const Solvent s = solvent(T, P);
  reac92(1, P, T - 273.15, s.D, 0, s.beta, s.alpha, s.daldT, 0, 0, 0, 0, s.Z, s.Q, s.Y, s.X, 3);
  return fmeq;
}

// Central differences of the reaction sums and of log K.  The aqueous volumes convert with
// 41.84004 cc/cal·bar, dlKdP with 0.023901488 cal/cc·bar: the two constants differ by 4e-5
// relative (1/41.84004 = 0.0239005), so dlKdP misses that share of the aqueous volume change.
// dlKdT = dH/(R ln10 T²) is the derivative of log K when dH - dG - T·dS vanishes, that is when
// the reference data satisfy Gf = Hf - Tref·S; otherwise it is off by that constant.
TEST_F(Reaction, ConsistentByFiniteDifferences) {
  struct State {
    double P, T;
  };
  for (bool consistentdata : {true, false}) {
    mixed(consistentdata);
    for (State s : {State{1.0, TREF}, State{500.0, 573.15}, State{2000.0, 700.0},
                    State{3000.0, 1000.0}}) {
      SCOPED_TRACE(std::to_string(consistentdata) + " " + std::to_string(s.T));
      const Fmeq f = rxnat(s.P, s.T);
      const double dVaq = 1.5 * aqsp.Vaqs(1) - 0.5 * aqsp.Vaqs(2);
      const double hT = 1e-3, hP = 0.1;
      const double dGdT = cdiff([&](double T) { return rxnat(s.P, T).dGr; }, s.T, hT);
      const double dSdT = cdiff([&](double T) { return rxnat(s.P, T).dSr; }, s.T, hT);
      const double dHdT = cdiff([&](double T) { return rxnat(s.P, T).dHr; }, s.T, hT);
      const double dKdT = cdiff([&](double T) { return rxnat(s.P, T).logKr; }, s.T, hT);
      const double dKdP = cdiff([&](double P) { return rxnat(P, s.T).logKr; }, s.P, hP);
      EXPECT_NEAR(f.dSr, -dGdT, 1e-5);
      EXPECT_NEAR(f.dCpr, s.T * dSdT, 1e-4);
      EXPECT_NEAR(f.dCpr, dHdT, 1e-4);
      const double c = f.dHr - f.dGr - s.T * f.dSr;
      const Fmeq hot = rxnat(s.P, s.T + 50.0);
      EXPECT_NEAR(c, hot.dHr - hot.dGr - (s.T + 50.0) * hot.dSr, 1e-6);  // a constant
      if (consistentdata) {
        EXPECT_NEAR(c, 0.0, 1e-6);
      } else {
        EXPECT_GT(std::fabs(c), 1.0);
      }
      EXPECT_NEAR(f.dlKdT - c / (RLN10 * s.T * s.T), dKdT, 1e-9);
      const double aqshare = dVaq * (0.023901488 - 1.0 / 41.84004) / (s.T * RLN10);
      EXPECT_GT(std::fabs(aqshare), 1e-10);
      EXPECT_NEAR(f.dlKdP + aqshare, dKdP, 1e-11);
    }
  }
}

}  // namespace
