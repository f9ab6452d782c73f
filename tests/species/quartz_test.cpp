// Quartz and coesite: the alpha-beta phase with a sloped boundary, the volumes, the added
// pressure terms, and the entries without a phase transition.
#include <gtest/gtest.h>

#include <cmath>

#include "species/quartz.h"
#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

struct Added {
  double V, S, Cp, H, G;
};

// What quartz adds to zero S, H, G at P, T with the 1-bar transition at TtPr.
Added qadd(const char* name, double P, double T, double TtPr = 848.0) {
  Added a{0, 0, 0, 0, 0};
  quartz(Text<20>(name), P, T, TtPr, a.V, a.S, a.Cp, a.H, a.G);
  return a;
}

TEST(Quartz, EdgeCases) {
  struct Case {
    const char* what;
    const char* name;
    double P, T, TtPr;
    double V, S, G;  // expected volume and added S and G
  };
  const double Pb = 1.0 + 38.5 * (900.0 - 848.0);  // the boundary at 900 K
  const double Vb = 22.688 - 4.973e-05 * (Pb - 1) +
                    (23.348 - 22.688 + 4.973e-05 * (Pb - 1)) * (900.0 - TREF) /
                        (848.0 + (Pb - 1) / 38.5 - TREF);
  const Case cases[] = {
      {"reference state", "QUARTZ", 1.0, TREF, 848.0, 22.688, 0.0, 0.0},
      {"beta at 1 bar", "QUARTZ", 1.0, 900.0, 848.0, 23.72, 0.0, 0.0},
      {"beta at 1 bar, coesite", "COESITE", 1.0, 900.0, 848.0, 23.72 - 2.047, 0.0, 0.0},
      {"boundary belongs to alpha", "QUARTZ", Pb, 900.0, 848.0, Vb, -0.342,
       CCBAR * 23.72 * (Pb - 1)},
      {"coesite at the reference state", "COESITE", 1.0, TREF, 848.0, 20.641, 0.0, 0.0},
      {"coesite, transition above Tref", "COESITE", 1.0, TREF, 300.0, 20.641, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Added a = qadd(c.name, c.P, c.T, c.TtPr);
    EXPECT_NEAR(a.V, c.V, 1e-12);
    EXPECT_NEAR(a.S, c.S, 1e-12);
    EXPECT_NEAR(a.G, c.G, 1e-9);
    EXPECT_NEAR(a.H, c.T * c.S + c.G, 1e-9);
  }
}

TEST(Quartz, BoundaryHasTheSlopeOfThePhase) {
  // Just above the boundary pressure the phase is alpha, just below it beta.
  const double Pb = 1.0 + 38.5 * (900.0 - 848.0);
  EXPECT_NE(qadd("QUARTZ", Pb + 1e-6, 900.0).V, 23.72);
  EXPECT_EQ(qadd("QUARTZ", Pb - 1e-6, 900.0).V, 23.72);
}

// The shipped COESITE has no transition: it is an ordinary mineral with its own equation of
// state, exactly as under any other name.
TEST(Quartz, EntryWithoutTransitionIsAnOrdinaryMineral) {
  for (bool eos : {true, false}) {
    SCOPED_TRACE(eos);
    Mineral m;
    m.S = 9.4646, m.V = 20.64;
    if (eos) m.alpha = 1.23e-5, m.kappa = 979.0, m.kappap = 4.19, m.kappadp = -0.0043, m.numatoms = 3;
    for (const char* name : {"COESITE", "QUARTZ"}) {
      SCOPED_TRACE(name);
      m.name = name;
      const thermo::StandardProps a = thermo::mineral_properties(mindata(m), 20000.0, 1100.0).props;
      m.name = "OTHER";
      const thermo::StandardProps b = thermo::mineral_properties(mindata(m), 20000.0, 1100.0).props;
      EXPECT_EQ(a.V, b.V);
      if (!eos) {
        EXPECT_EQ(a.V, 20.64);
      }
      EXPECT_EQ(a.Cp, b.Cp);
      EXPECT_EQ(a.G, b.G);
      EXPECT_EQ(a.H, b.H);
      EXPECT_EQ(a.S, b.S);
    }
  }
}

struct Props {
  double V, S, Cp, H, G;
};

// Quartz with its transition, through the mineral properties, by central differences.
TEST(Quartz, ConsistencyByFiniteDifferences) {
  Mineral m = transmin(38.5);
  m.name = "QUARTZ";
  const thermo::MineralData d = mindata(m);
  auto qtz = [&d](double P, double T) {
    const thermo::StandardProps p = thermo::mineral_properties(d, P, T).props;
    return Props{p.V, p.S, p.Cp, p.H, p.G};
  };
  struct Case {
    const char* what;
    double P, T;
    double dV;     // allowed |V - dG/dP|, cc/mol
    double dS;     // allowed |S + dG/dT|, cal/(mol K)
    bool above;    // alpha quartz above the 1-bar transition temperature
  };
  // In alpha quartz the volume and the pressure term come from two approximations of the same
  // volume surface (qtzb = 0.65995 against vtalf - vprtra = 0.66): they agree to about 1e-3 cc.
  // Above the 1-bar transition temperature the entropy step sjump = 0.342 stands for the
  // temperature derivative of the pressure term taken along the boundary, which is 0.34232 with
  // these constants: S and -dG/dT differ by 3e-4 there.  The heat capacity there is that of
  // the 1-bar path (beta quartz) plus T·d(svterm)/dT (about 1 cal/(mol K)), the temperature
  // derivative of the quartz entropy term, whose boundary pressure pstar moves with T.
  const Case cases[] = {
      {"alpha below the 1-bar transition", 5000.0, 800.0, 2e-3, 1e-6, false},
      {"alpha, low pressure", 100.0, 500.0, 2e-3, 1e-6, false},
      {"beta", 500.0, 1000.0, 1e-7, 1e-6, false},
      {"alpha above the 1-bar transition", 5000.0, 900.0, 2e-3, 5e-4, true},
      {"alpha above the 1-bar transition, high P", 10000.0, 1000.0, 2e-3, 5e-4, true},
  };
  const Qtzcon& q = qtzcon;
  const double k = 38.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Props p = qtz(c.P, c.T);
    const double dGdT = cdiff([&](double T) { return qtz(c.P, T).G; }, c.T, 0.01);
    const double dGdP = cdiff([&](double P) { return qtz(P, c.T).G; }, c.P, 1.0);
    const double dSdT = cdiff([&](double T) { return qtz(c.P, T).S; }, c.T, 0.01);
    const double dHdT = cdiff([&](double T) { return qtz(c.P, T).H; }, c.T, 0.01);
    double dsv = 0.0;  // temperature derivative of the quartz entropy term
    if (c.above) {
      const double pstar = 1.0 + k * (c.T - 848.0);
      const double B = k * (q.qtzb + q.qtza * q.qtzc * k);
      dsv = CCBAR * (-q.qtzc * k * k + B / (q.qtza + pstar / k));
      EXPECT_GT(c.T * dsv, 0.9);
    }
    // The quartz term of Cp: what quartz adds to the heat capacity of the 1-bar path.
    EXPECT_NEAR(qadd("QUARTZ", c.P, c.T).Cp, c.T * dsv, 1e-9);
    EXPECT_NEAR(p.S, -dGdT, c.dS);
    EXPECT_NEAR(p.V, dGdP / CCBAR, c.dV);
    EXPECT_NEAR(p.Cp, c.T * dSdT, 1e-5);
    // dH/dT = T·dS/dT + (S + dG/dT), the second term being the entropy mismatch above.
    EXPECT_NEAR(p.Cp, dHdT - (p.S + dGdT), 1e-5);
    EXPECT_NEAR(p.H - p.G - c.T * p.S, m.Hf - m.Gf - TREF * m.S, 1e-6);
  }
}

}  // namespace
