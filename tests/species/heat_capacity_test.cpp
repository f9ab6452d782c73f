// Heat-capacity kernels and their piecewise integration from Tref across transitions.
#include <gtest/gtest.h>

#include <cmath>

#include "species/heat_capacity.h"
#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

// Composite Simpson rule of f over [a, b].
template <class F>
double simpson(F f, double a, double b, int n = 2000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  // Interior points weigh 4 at odd k and 2 at even k, the two ends 1, so n must be even for the
  // pattern to close.
  for (int k = 1; k < n; ++k) s += f(a + k * h) * (k % 2 ? 4.0 : 2.0);
  return s * h / 3.0;
}

struct Span {
  double T1, T2;
};

TEST(HeatCapacity, KernelsAreTheIntegralsOfCp) {
  const double a = 55.76, b = 0.357e-3, c = -1.443e5, d = -446.87;
  auto f = [&](double T) { return cp(T, a, b, c, d); };
  // The second span runs downward: h is then negative, so the Simpson sum changes sign just as the
  // closed-form integral must.
  for (Span s : {Span{298.15, 1200.0}, Span{298.15, 250.0}, Span{500.0, 501.0}}) {
    SCOPED_TRACE(s.T2);
    EXPECT_NEAR(cpdt(s.T1, s.T2, a, b, c, d), simpson(f, s.T1, s.T2), 1e-7);
    EXPECT_NEAR(cpdlnt(s.T1, s.T2, a, b, c, d),
                simpson([&](double T) { return f(T) / T; }, s.T1, s.T2), 1e-9);
  }
  // At 400 K the terms can be checked by hand: T squared is 160000 and the square root of T is 20.
  EXPECT_DOUBLE_EQ(cp(400.0, a, b, c, d), a + b * 400.0 + c / 160000.0 + d / 20.0);
}

// A mineral with three transitions: the piecewise integral must use phase p on
// [Ttr(p-1), Ttr(p)] and the phase of the region up to T.
TEST(HeatCapacity, MineralPathIsCutAtTheTransitions) {
  Mineral m;
  m.ntr = 3;
  m.Ttr[0] = 400.0, m.Ttr[1] = 600.0, m.Ttr[2] = 900.0;
  const thermo::MineralData d = mindata(m);
  // Phases count from 1 but the rows of m.cp from 0, hence p - 1.
  auto piece = [&](int p, double T1, double T2, bool log) {
    const double* k = m.cp[p - 1];
    return log ? cpdlnt(T1, T2, k[0], k[1], k[2], k[3]) : cpdt(T1, T2, k[0], k[1], k[2], k[3]);
  };
  struct Case {
    int region;
    double T;
    int phase;  // phase whose Cp holds at T
  };
  // Three transitions give four phases; regions 7 and 0 lie outside 1 to 4 and are expected to use
  // the last phase.
  for (Case c : {Case{1, 350.0, 1}, Case{2, 500.0, 2}, Case{3, 700.0, 3}, Case{4, 1000.0, 4},
                 Case{7, 1000.0, 4}, Case{0, 1000.0, 4}, Case{1, 250.0, 1}}) {
    SCOPED_TRACE(c.region);
    const thermo::CpTerms t = thermo::mineral_cp_terms(d, c.region, c.T);
    const double Cp = t.Cp, dt = t.CprdT, dlt = t.CprdlT;
    // For phase 3 at 700 K the sum is phase 1 from Tref to 400, phase 2 from 400 to 600, then
    // phase 3 from 600 to 700.
    double edt = 0, edlt = 0, lo = TREF;
    for (int p = 1; p < c.phase; ++p) {
      edt += piece(p, lo, m.Ttr[p - 1], false);
      edlt += piece(p, lo, m.Ttr[p - 1], true);
      lo = m.Ttr[p - 1];
    }
    edt += piece(c.phase, lo, c.T, false);
    edlt += piece(c.phase, lo, c.T, true);
    const double* k = m.cp[c.phase - 1];
    EXPECT_DOUBLE_EQ(Cp, cp(c.T, k[0], k[1], k[2], k[3]));
    EXPECT_NEAR(dt, edt, 1e-9);
    EXPECT_NEAR(dlt, edlt, 1e-12);
    // Below Tref the path runs backwards, so a positive Cp must give a negative integral.
    if (c.T < TREF) {
      EXPECT_LT(dt, 0.0);
    }
  }
}

TEST(HeatCapacity, GasUsesItsOwnCoefficients) {
  Gas g;
  const thermo::StandardProps p = thermo::gas_properties(gasdata(g), 700.0);
  // Taking the reference values off H and S leaves the integrals of Cp and of Cp/T from Tref.
  const double Cp = p.Cp, dt = p.H - g.Hf, dlt = p.S - g.S;
  EXPECT_DOUBLE_EQ(Cp, cp(700.0, g.cp[0], g.cp[1], g.cp[2], g.cp[3]));
  EXPECT_NEAR(dt, cpdt(TREF, 700.0, g.cp[0], g.cp[1], g.cp[2], g.cp[3]), 1e-9);
  EXPECT_NEAR(dlt, cpdlnt(TREF, 700.0, g.cp[0], g.cp[1], g.cp[2], g.cp[3]), 1e-12);
}

}  // namespace
