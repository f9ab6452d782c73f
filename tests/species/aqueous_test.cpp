// Aqueous species: the Born coefficient branches, the g function with its limits and its
// correction band, reference-state identities and consistency by central differences over a
// solvent with exact derivatives.
#include <gtest/gtest.h>

#include <cmath>

#include "species/aqueous.h"
#include "species_fixture.h"

namespace {

using namespace spt;
using Aqueous = Species;

struct Born {
  double w, dwdp, dwdt, d2wdt2;
};

Born born(double g, double dgdp, double dgdt, double d2gdt2, double wref, double Z,
          const char* name) {
  Born b{};
  omeg92(g, dgdp, dgdt, d2gdt2, wref, Z, b.w, b.dwdp, b.dwdt, b.d2wdt2, Text<20>(name));
  return b;
}

TEST(Omega, NeutralAndHydrogenIonKeepTheReferenceValue) {
  struct Case {
    const char* name;
    double Z;
  };
  for (Case c : {Case{"SiO2,aq", 0.0}, Case{"H+", 1.0}, Case{"H+", -2.0}}) {
    SCOPED_TRACE(c.name);
    const Born b = born(2.5, 1e-4, -3e-3, 1e-5, 12345.0, c.Z, c.name);
    EXPECT_EQ(b.w, 12345.0);
    EXPECT_EQ(b.dwdp, 0.0);
    EXPECT_EQ(b.dwdt, 0.0);
    EXPECT_EQ(b.d2wdt2, 0.0);
  }
  // Any other name, "h+" included, is a charged species whose w follows g.
  EXPECT_NE(born(2.5, 0, 0, 0, 12345.0, 1.0, "h+").w, 12345.0);
}

TEST(Omega, ChargedSpeciesFollowsG) {
  struct Case {
    double wref, Z;
  };
  for (Case c : {Case{33060.0, 1.0}, Case{145600.0, -1.0}, Case{123660.0, 2.0},
                 Case{287110.0, 3.0}, Case{172000.0, -2.0}}) {
    SCOPED_TRACE(c.Z);
    EXPECT_NEAR(born(0, 0, 0, 0, c.wref, c.Z, "ION").w, c.wref, 1e-9 * c.wref);
    // dw/dg and d2w/dg2 by differences in g, through unit derivatives of g.
    const double g = 0.3, h = 1e-5;
    auto w = [&](double x) { return born(x, 0, 0, 0, c.wref, c.Z, "ION").w; };
    const Born b = born(g, 1.0, 1.0, 0.0, c.wref, c.Z, "ION");
    EXPECT_NEAR(b.dwdp, cdiff(w, g, h), 1e-6 * std::fabs(b.dwdp));
    EXPECT_EQ(b.dwdt, b.dwdp);
    const double d2 = (w(g + h) - 2 * w(g) + w(g - h)) / (h * h);
    EXPECT_NEAR(b.d2wdt2, d2, 1e-4 * std::fabs(d2));
    const Born s = born(g, 0.0, 0.0, 1.0, c.wref, c.Z, "ION");
    EXPECT_EQ(s.d2wdt2, b.dwdp);  // d2w/dT2 carries dw/dg times d2g/dT2
  }
}

struct G {
  double g, dgdp, dgdt, d2gdt2;
};

G gat(double TC, double P, double D, double beta, double alpha, double daldT, int opt = 3) {
  G r{1, 1, 1, 1};
  gfun92(TC, P, D, beta, alpha, daldT, r.g, r.dgdp, r.dgdt, r.d2gdt2, opt);
  return r;
}

TEST(GFunction, Limits) {
  struct Case {
    const char* what;
    double TC, P, D;
    int opt;
    bool zero;
  };
  const Case cases[] = {
      {"dense solvent", 300.0, 2000.0, 1.0, 3, true},
      {"denser solvent", 300.0, 2000.0, 1.05, 3, true},
      {"above 1000.0001 C", 1000.0002, 2000.0, 0.3, 3, true},
      {"above 5000.0001 bar", 500.0, 5000.0002, 0.7, 3, true},
      {"another g-function switch", 500.0, 2000.0, 0.7, 1, true},
      {"at 1000.0001 C", 1000.0001, 2000.0, 0.3, 3, false},
      {"at 5000.0001 bar", 500.0, 5000.0001, 0.7, 3, false},
      {"just below 1 g/cm3", 300.0, 2000.0, 0.999, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const G r = gat(c.TC, c.P, c.D, 5e-5, 1e-3, 5e-6, c.opt);
    if (c.zero) {
      EXPECT_EQ(r.g, 0.0);
      EXPECT_EQ(r.dgdp, 0.0);
      EXPECT_EQ(r.dgdt, 0.0);
      EXPECT_EQ(r.d2gdt2, 0.0);
    } else {
      EXPECT_NE(r.g, 0.0);
      EXPECT_NE(r.dgdt, 0.0);
    }
  }
}

// The correction of 155..355 C up to 1000 bar, isolated as the difference from the same solvent
// state at a pressure above the band (the uncorrected g depends on P only through the solvent).
G corr(double TC, double P) {
  const double D = 0.8, beta = 8e-5, alpha = 2e-3, daldT = 1e-5;
  const G in = gat(TC, P, D, beta, alpha, daldT);
  const G out = gat(TC, 1000.5, D, beta, alpha, daldT);
  return {in.g - out.g, in.dgdp - out.dgdp, in.dgdt - out.dgdt, in.d2gdt2 - out.d2gdt2};
}

TEST(GFunction, CorrectionBand) {
  struct Case {
    const char* what;
    double TC, P;
    bool corrected;
  };
  const Case cases[] = {
      {"155 C: x = 0", 155.0, 500.0, false},   {"below the band", 154.99, 500.0, false},
      {"above the band", 355.01, 500.0, false}, {"1000 bar: fp = 0", 300.0, 1000.0, false},
      {"355 C is inside", 355.0, 500.0, true},  {"inside", 250.0, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const G d = corr(c.TC, c.P);
    if (!c.corrected) {
      EXPECT_EQ(d.g, 0.0);
      EXPECT_EQ(d.dgdp, 0.0);
      EXPECT_EQ(d.dgdt, 0.0);
      EXPECT_EQ(d.d2gdt2, 0.0);
    } else {
      EXPECT_GT(std::fabs(d.g), 1e-4);
    }
  }
  // Inside the band the derivatives of the correction are those of its value.
  for (double TC : {200.0, 280.0, 340.0}) {
    for (double P : {1.0, 400.0, 900.0}) {
      SCOPED_TRACE(TC + P);
      const G d = corr(TC, P);
      EXPECT_NEAR(d.dgdp, cdiff([&](double p) { return corr(TC, p).g; }, P, 0.01),
                  1e-6 * std::fabs(d.dgdp) + 1e-14);
      EXPECT_NEAR(d.dgdt, cdiff([&](double t) { return corr(t, P).g; }, TC, 1e-3),
                  1e-6 * std::fabs(d.dgdt) + 1e-14);
      EXPECT_NEAR(d.d2gdt2, cdiff([&](double t) { return corr(t, P).dgdt; }, TC, 1e-3),
                  1e-6 * std::fabs(d.d2gdt2) + 1e-14);
    }
  }
  // The band ends with a step at 355 C below 1000 bar: g is defined piecewise there and no
  // difference quotient across 355 C means anything.
  EXPECT_GT(std::fabs(gat(355.0, 500.0, 0.6, 1e-4, 3e-3, 2e-5).g -
                      gat(355.0 + 1e-9, 500.0, 0.6, 1e-4, 3e-3, 2e-5).g),
            1e-4);
}

// g along the analytic solvent: its derivatives against differences in T and P.
G galong(double T, double P) {
  const Solvent s = solvent(T, P);
  return gat(T - 273.15, P, s.D, s.beta, s.alpha, s.daldT);
}

TEST(GFunction, DerivativesAlongTheSolvent) {
  struct Case {
    double TC, P;
  };
  for (Case c : {Case{100.0, 1.0}, Case{250.0, 500.0}, Case{300.0, 2000.0}, Case{600.0, 3000.0},
                 Case{900.0, 500.0}}) {
    SCOPED_TRACE(c.TC);
    const double T = c.TC + 273.15;
    const G r = galong(T, c.P);
    ASSERT_NE(r.g, 0.0);
    EXPECT_NEAR(r.dgdt, cdiff([&](double t) { return galong(t, c.P).g; }, T, 1e-3),
                1e-6 * std::fabs(r.dgdt));
    EXPECT_NEAR(r.d2gdt2, cdiff([&](double t) { return galong(t, c.P).dgdt; }, T, 1e-3),
                1e-6 * std::fabs(r.d2gdt2));
    EXPECT_NEAR(r.dgdp, cdiff([&](double p) { return galong(T, p).g; }, c.P, 0.5),
                1e-6 * std::fabs(r.dgdp));
  }
}

struct Props {
  double V, S, Cp, H, G;
};

// Species in slot 1 at P, T with the analytic solvent.
Props aqsat(double P, double T) {
  const Solvent s = solvent(T, P);
  aqsps(1, P, T, s.D, s.beta, s.alpha, s.daldT, s.Z, s.Q, s.Y, s.X, 3);
  return {aqsp.Vaqs(1), aqsp.Saqs(1), aqsp.Cpaqs(1), aqsp.Haqs(1), aqsp.Gaqs(1)};
}

TEST_F(Aqueous, ReferenceStateOfANeutralSpecies) {
  const spt::Aqueous a = neutral();
  putaqs(1, a);
  aqsps(1, 1.0, TREF, 0.997, 4.5e-5, 2.6e-4, 9e-6, refval.ZPrTr, 5.9e-6, refval.YPrTr, -3e-7, 3);
  EXPECT_DOUBLE_EQ(aqsp.Gaqs(1), a.Gf);
  EXPECT_DOUBLE_EQ(aqsp.Haqs(1), a.Hf);
  EXPECT_DOUBLE_EQ(aqsp.Saqs(1), a.S);
  EXPECT_DOUBLE_EQ(solvn.Gsolv(1), 0.0);
}

TEST_F(Aqueous, DenseSolventKeepsOmegaOfChargedSpecies) {
  putaqs(1, spt::Aqueous{});
  putaqs(2, neutral());
  anames.aname(2) = "Na+";  // same data as slot 2 but named and charged like slot 1
  aqsref.charge(2) = 1.0;
  aqsref.omega(2) = aqsref.omega(1);
  // At D >= 1 g is zero, so the charged species' w is its reference value: its solvation
  // parts then depend on the Born functions alone, like those of a neutral species.
  aqsps(2, 3000.0, 400.0, 1.02, 3e-5, 4e-4, 5e-6, -0.0125, 5e-6, -6e-5, -3e-7, 3);
  const double w = aqsref.omega(1);
  EXPECT_NEAR(solvn.Gsolv(1), w * (0.0125 - 1) - w * (-refval.ZPrTr - 1) + w * refval.YPrTr * (400 - TREF),
              1e-6);
  EXPECT_NEAR(solvn.Vsolv(1), 41.84004 * (-w * 5e-6), 1e-9);
  EXPECT_EQ(solvn.Gsolv(1), solvn.Gsolv(2));
  EXPECT_EQ(solvn.Vsolv(1), solvn.Vsolv(2));
}

TEST_F(Aqueous, NoSpeciesComputesNothing) {
  aqsp.Gaqs.fill(7.0);
  aqsps(0, 1.0, TREF, 0.997, 4.5e-5, 2.6e-4, 9e-6, -0.0128, 5.9e-6, -5.8e-5, -3e-7, 3);
  EXPECT_EQ(aqsp.Gaqs(1), 7.0);
}

// The equations are singular at T = theta = 228 K: every property is NaN, not a number made up.
TEST_F(Aqueous, SingularTemperature) {
  putaqs(1, spt::Aqueous{});
  putaqs(2, neutral());
  aqsps(2, 1.0, 228.0, 1.0, 4.5e-5, 2.6e-4, 9e-6, -0.0128, 5.9e-6, -5.8e-5, -3e-7, 3);
  for (int j = 1; j <= 2; ++j) {
    for (double x : {aqsp.Vaqs(j), aqsp.Saqs(j), aqsp.Cpaqs(j), aqsp.Haqs(j), aqsp.Gaqs(j),
                     solvn.Gsolv(j)})
      EXPECT_TRUE(std::isnan(x));
  }
  // Just above theta the values are finite; below it ln((T - theta)/...) has no value either.
  putaqs(1, neutral());
  const Props hi = aqsat(1.0, 228.0 + 1e-6);
  EXPECT_TRUE(std::isfinite(hi.G) && std::isfinite(hi.S) && std::isfinite(hi.Cp));
  EXPECT_TRUE(std::isnan(aqsat(1.0, 228.0 - 1e-6).G));
}

// Central differences with the analytic solvent: S = -dG/dT, V = 41.84004·dG/dP,
// Cp = T·dS/dT = dH/dT, H - G - T·S = Hf - Gf - Tref·S.
TEST_F(Aqueous, ConsistentByFiniteDifferences) {
  struct State {
    const char* what;
    double P, T;
  };
  const State states[] = {
      {"reference state", 1.0, TREF},
      {"below Tref", 200.0, 260.0},
      {"g correction band", 500.0, 573.15},
      {"band edge region", 900.0, 620.0},
      {"high P, T", 4000.0, 1073.15},
      {"outside the g range", 5500.0, 900.0},
  };
  const spt::Aqueous species[] = {spt::Aqueous{}, chloride(), neutral()};
  for (const spt::Aqueous& a : species) {
    putaqs(1, a);
    for (const State& s : states) {
      SCOPED_TRACE(std::string(a.name) + ", " + s.what);
      const Props p = aqsat(s.P, s.T);
      const double hT = 1e-3, hP = 0.1;
      const double dGdT = cdiff([&](double T) { return aqsat(s.P, T).G; }, s.T, hT);
      const double dGdP = cdiff([&](double P) { return aqsat(P, s.T).G; }, s.P, hP);
      const double dSdT = cdiff([&](double T) { return aqsat(s.P, T).S; }, s.T, hT);
      const double dHdT = cdiff([&](double T) { return aqsat(s.P, T).H; }, s.T, hT);
      EXPECT_NEAR(p.S, -dGdT, 2e-6);
      EXPECT_NEAR(p.V, 41.84004 * dGdP, 2e-5);
      EXPECT_NEAR(p.Cp, s.T * dSdT, 1e-4);
      EXPECT_NEAR(p.Cp, dHdT, 1e-4);
      EXPECT_NEAR(p.H - p.G - s.T * p.S, a.Hf - a.Gf - TREF * a.S, 1e-6);
    }
  }
}

}  // namespace
