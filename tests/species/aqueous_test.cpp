// Aqueous species: the Born coefficient branches, the g function with its limits and its
// correction band, reference-state identities and consistency by central differences over a
// solvent with exact derivatives.
#include <gtest/gtest.h>

#include <cmath>

#include "species/aqueous.h"
#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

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

// The correction worked by hand from its definition, f = ft(x)·fp(P) with x = (TC - 155)/300,
// ft = x^4.8 + 36.66666·x^16, fp = -1.504956e-10·(1000 - P)^3 + 5.017997e-14·(1000 - P)^4,
// subtracted from g (and its derivatives from those of g).  At 250 °C and 500 bar:
//   x = 95/300, ft = 0.0040076638 + 3.7489e-7 = 0.0040080387,
//   fp = -0.01881195 + 0.0031362481 = -0.0156757019, so g rises by ft·fp = 6.28288e-5 Å.
// The other rows are the same arithmetic on both sides of each edge of the band (155 and
// 355 °C, 1000 bar); outside it nothing is subtracted.  The program's exponents are held at
// single precision (4.8 is 4.80000019), which moves these values by about 2e-7 relative.
TEST(GFunction, CorrectionWorkedByHand) {
  struct Case {
    const char* what;
    double TC, P;
    double g, dgdp, dgdt, d2gdt2;  // what the correction adds, Å, Å/bar, Å/K, Å/K2
  };
  const Case cases[] = {
      {"250 C, 500 bar", 250.0, 500.0, 6.2828819821e-05, -3.5183251119e-07, 3.1752016268e-06,
       1.2712475322e-07},
      {"200 C, 1 bar", 200.0, 1.0, 1.1105044709e-05, -2.7796284998e-08, 1.1845381623e-06,
       1.0002768836e-07},
      {"156 C, just inside the lower edge", 156.0, 500.0, 2.0185753833e-14, -1.1303736854e-16,
       9.6891618399e-14, 3.6818814992e-13},
      {"155.5 C, between the edge and 156 C", 155.5, 500.0, 7.2460444445e-16, -4.0576824781e-18,
       6.9562026667e-15, 5.2867140267e-14},
      {"155 C, the lower edge: x = 0", 155.0, 500.0, 0, 0, 0, 0},
      {"154 C, below the band", 154.0, 500.0, 0, 0, 0, 0},
      {"355 C, the upper edge, inside", 355.0, 500.0, 3.1137249329e-03, -1.7436419551e-05,
       1.2373280011e-04, 6.2711953396e-06},
      {"354 C, 999 bar", 354.0, 999.0, 2.8725535686e-11, -8.6167025866e-11, 1.1291161692e-12,
       5.6635498826e-14},
      {"356 C, above the band", 356.0, 500.0, 0, 0, 0, 0},
      {"300 C, 999 bar, just inside the pressure edge", 300.0, 999.0, 4.6384113055e-12,
       -1.3913686808e-11, 1.5732703017e-13, 4.5401148801e-15},
      {"300 C, 999.9 bar", 300.0, 999.9, 4.6398037029e-15, -1.3919256398e-13, 1.5737425792e-16,
       4.5414777700e-18},
      {"300 C, 1000 bar: fp = 0", 300.0, 1000.0, 0, 0, 0, 0},
      {"300 C, 1001 bar, above the band", 300.0, 1001.0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const G d = corr(c.TC, c.P);
    const G out = gat(c.TC, 1000.5, 0.8, 8e-5, 2e-3, 1e-5);  // the uncorrected values
    const double expect[] = {c.g, c.dgdp, c.dgdt, c.d2gdt2};
    const double got[] = {d.g, d.dgdp, d.dgdt, d.d2gdt2};
    const double base[] = {out.g, out.dgdp, out.dgdt, out.d2gdt2};
    for (int k = 0; k < 4; ++k) {
      if (expect[k] == 0.0) {
        EXPECT_EQ(got[k], 0.0) << k;
      } else {
        // The difference carries the rounding of the uncorrected value (a few of its ulp);
        // 1e-6 relative covers the single-precision exponents.
        EXPECT_NEAR(got[k], expect[k], 1e-6 * std::fabs(expect[k]) + 1e-15 * std::fabs(base[k]))
            << k;
      }
    }
  }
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

// Species a at P, T in the solvent w, g function on.
thermo::AqueousState aqsin(const thermo::AqueousData& a, double P, double T,
                           const thermo::SolventProps& w) {
  return thermo::aqueous_properties(a, P, T, w, thermo::solvent_function(T - 273.15, P, w, 3));
}

// Species a at P, T with the analytic solvent.
Props aqsat(const spt::Aqueous& a, double P, double T) {
  const thermo::StandardProps p = aqsin(aqsdata(a), P, T, solvent(T, P)).props;
  return {p.V, p.S, p.Cp, p.H, p.G};
}

// A solvent given by its density and Born functions (the rest as at 25 °C).
thermo::SolventProps water(double D, double Z, double Q, double Y, double X) {
  thermo::SolventProps w;
  w.D = D, w.beta = 4.5e-5, w.alpha = 2.6e-4, w.daldT = 9e-6, w.Z = Z, w.Q = Q, w.Y = Y, w.X = X;
  return w;
}

TEST(Aqueous, ReferenceStateOfANeutralSpecies) {
  const spt::Aqueous a = neutral();
  const thermo::AqueousState r =
      aqsin(aqsdata(a), 1.0, TREF, water(0.997, thermo::ZPRTR, 5.9e-6, thermo::YPRTR, -3e-7));
  EXPECT_DOUBLE_EQ(r.props.G, a.Gf);
  EXPECT_DOUBLE_EQ(r.props.H, a.Hf);
  EXPECT_DOUBLE_EQ(r.props.S, a.S);
  EXPECT_DOUBLE_EQ(r.solvation.G, 0.0);
}

TEST(Aqueous, DenseSolventKeepsOmegaOfChargedSpecies) {
  const thermo::AqueousData na = aqsdata(spt::Aqueous{});
  thermo::AqueousData other = aqsdata(neutral());
  other.info.name = "Na+";  // the neutral species' data, named and charged like Na+
  other.charge = 1.0;
  other.omega = na.omega;
  // At D >= 1 g is zero, so the charged species' w is its reference value: its solvation
  // parts then depend on the Born functions alone, like those of a neutral species.
  thermo::SolventProps dense = water(1.02, -0.0125, 5e-6, -6e-5, -3e-7);
  dense.beta = 3e-5, dense.alpha = 4e-4, dense.daldT = 5e-6;
  const thermo::AqueousState a = aqsin(na, 3000.0, 400.0, dense);
  const thermo::AqueousState b = aqsin(other, 3000.0, 400.0, dense);
  const double w = na.omega;
  EXPECT_NEAR(a.solvation.G,
              w * (0.0125 - 1) - w * (-thermo::ZPRTR - 1) + w * thermo::YPRTR * (400 - TREF), 1e-6);
  EXPECT_NEAR(a.solvation.V, 41.84004 * (-w * 5e-6), 1e-9);
  EXPECT_EQ(a.solvation.G, b.solvation.G);
  EXPECT_EQ(a.solvation.V, b.solvation.V);
}

// The equations are singular at T = theta = 228 K: every property is NaN, not a number made up.
TEST(Aqueous, SingularTemperature) {
  for (const spt::Aqueous& a : {spt::Aqueous{}, neutral()}) {
    SCOPED_TRACE(a.name);
    const thermo::AqueousState r =
        aqsin(aqsdata(a), 1.0, 228.0, water(1.0, -0.0128, 5.9e-6, -5.8e-5, -3e-7));
    for (double x : {r.props.V, r.props.S, r.props.Cp, r.props.H, r.props.G, r.solvation.G})
      EXPECT_TRUE(std::isnan(x));
  }
  // Just above theta the values are finite; below it ln((T - theta)/...) has no value either.
  const Props hi = aqsat(neutral(), 1.0, 228.0 + 1e-6);
  EXPECT_TRUE(std::isfinite(hi.G) && std::isfinite(hi.S) && std::isfinite(hi.Cp));
  EXPECT_TRUE(std::isnan(aqsat(neutral(), 1.0, 228.0 - 1e-6).G));
}

// Central differences with the analytic solvent: S = -dG/dT, V = 41.84004·dG/dP,
// Cp = T·dS/dT = dH/dT, H - G - T·S = Hf - Gf - Tref·S.
TEST(Aqueous, ConsistentByFiniteDifferences) {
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
    for (const State& s : states) {
      SCOPED_TRACE(std::string(a.name) + ", " + s.what);
      const Props p = aqsat(a, s.P, s.T);
      const double hT = 1e-3, hP = 0.1;
      const double dGdT = cdiff([&](double T) { return aqsat(a, s.P, T).G; }, s.T, hT);
      const double dGdP = cdiff([&](double P) { return aqsat(a, P, s.T).G; }, s.P, hP);
      const double dSdT = cdiff([&](double T) { return aqsat(a, s.P, T).S; }, s.T, hT);
      const double dHdT = cdiff([&](double T) { return aqsat(a, s.P, T).H; }, s.T, hT);
      EXPECT_NEAR(p.S, -dGdT, 2e-6);
      EXPECT_NEAR(p.V, 41.84004 * dGdP, 2e-5);
      EXPECT_NEAR(p.Cp, s.T * dSdT, 1e-4);
      EXPECT_NEAR(p.Cp, dHdT, 1e-4);
      EXPECT_NEAR(p.H - p.G - s.T * p.S, a.Hf - a.Gf - TREF * a.S, 1e-6);
    }
  }
}

}  // namespace
