// Mineral volume terms: constant volume with its traced term, the modified Tait equation with
// thermal pressure, and the volume terms of sloped transitions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

struct Vt {
  double V, VdP;
};

Vt vt(const Mineral& m, double P, double T, int phase) {
  thermo::MineralState s;
  const thermo::VolumeTerms t = thermo::mineral_volume(mindata(m), P, T, phase, s);
  return {t.V, t.VdP};
}

TEST(VolumeTerms, ConstantVolumeWithoutEquationOfState) {
  Mineral m;  // kappa = 0 and kappadp = 0, as the database holds minerals without such data
  EXPECT_EQ(vt(m, 1.0, TREF, 1).VdP, 0.0);
  thermo::MineralState s;
  thermo::mineral_volume(mindata(m), 2001.0, 900.0, 1, s);
  EXPECT_TRUE(s.trace.constant_volume);
  EXPECT_DOUBLE_EQ(s.trace.vdp_constant, 2000.0 * m.V * CCBAR);
  struct Case {
    double P, T;
  };
  for (Case c : {Case{5000.0, 300.0}, Case{0.0, 1500.0}, Case{30000.0, TREF}}) {
    SCOPED_TRACE(c.P);
    const Vt r = vt(m, c.P, c.T, 1);
    EXPECT_EQ(r.V, m.V);
    EXPECT_DOUBLE_EQ(r.VdP, (c.P - 1.0) * m.V * CCBAR);
  }
  m.kappadp = 0.5;  // K'' >= 0 also means constant volume
  EXPECT_DOUBLE_EQ(vt(m, 2001.0, 900.0, 1).VdP, 2000.0 * m.V * CCBAR);
}

TEST(VolumeTerms, TaitTermVanishesAtTheReferencePressure) {
  for (double T : {250.0, TREF, 800.0, 1500.0, 2500.0}) {
    SCOPED_TRACE(T);
    const Vt r = vt(forsterite(), 1.0, T, 1);
    EXPECT_EQ(r.VdP, 0.0);
  }
  thermo::MineralState s;
  thermo::mineral_volume(mindata(forsterite()), 2000.0, 900.0, 1, s);
  EXPECT_FALSE(s.trace.constant_volume);  // nothing traced with equation-of-state data
}

// The modified Tait volume V(p)/V0 = 1 - a·(1 - (1 + b·(p - Pth))^-c) (p in kbar), and its
// integral from 1 bar to P by Simpson's rule, against the volume and the closed form of the
// volume terms.  Built here from the equation's definitions with plain double constants.
struct TaitRef {
  double V, VdP;
};

TaitRef taitref(const Mineral& m, double V0, double P, double T) {
  const double K0 = m.kappa, K1 = m.kappap, K2 = m.kappadp;
  const double a = (1 + K1) / (1 + K1 + K0 * K2);
  const double b = K1 / K0 - K2 / (1 + K1);
  const double c = (1 + K1 + K0 * K2) / (K1 * K1 + K1 - K0 * K2);
  const double th = 10636.0 / (m.S * 4.184 / m.numatoms + 6.44);
  const double u = th / 298.15;
  const double xi = u * u * std::exp(u) / std::pow(std::exp(u) - 1, 2);
  const double Pth = m.alpha * K0 * th / xi * (1 / (std::exp(th / T) - 1) - 1 / (std::exp(u) - 1));
  auto v = [&](double p) { return V0 * (1 - a * (1 - std::pow(1 + b * (p - Pth), -c))); };
  const int n = 4000;
  const double pr = 0.001, pk = P * 0.001, h = (pk - pr) / n;
  double s = v(pr) + v(pk);
  for (int k = 1; k < n; ++k) s += v(pr + k * h) * (k % 2 ? 4.0 : 2.0);
  return {v(pk), s * h / 3.0 * 23.901488};  // cc·kbar to cal
}

TEST(VolumeTerms, TaitTermIsTheIntegralOfTheTaitVolume) {
  Mineral albite;
  albite.name = "ALBITE";
  albite.S = 49.5698, albite.V = 100.67;
  albite.alpha = 2.36e-5, albite.kappa = 541.0, albite.kappap = 5.91, albite.kappadp = -0.0109;
  albite.numatoms = 13;
  Mineral trans = transmin(0.0);  // the volume of phase 2 enters the equation of state
  trans.alpha = 1.23e-5, trans.kappa = 979.0, trans.kappap = 4.19, trans.kappadp = -0.0043;
  trans.numatoms = 3;
  const Mineral fo = forsterite();
  struct Case {
    const Mineral* m;
    double P, T;
    int phase;
  };
  for (Case c : {Case{&fo, 1.0, TREF, 1}, Case{&fo, 5000.0, 700.0, 1},
                 Case{&fo, 30000.0, 1500.0, 1}, Case{&fo, 500.0, 250.0, 1},
                 Case{&fo, 0.0, 900.0, 1}, Case{&albite, 20000.0, 1000.0, 1},
                 Case{&albite, 1000.0, TREF, 1}, Case{&trans, 8000.0, 1000.0, 2}}) {
    SCOPED_TRACE(c.P);
    const Vt r = vt(*c.m, c.P, c.T, c.phase);
    const TaitRef want = taitref(*c.m, c.m->V + (c.phase == 2 ? c.m->Vtr[0] : 0.0), c.P, c.T);
    // Single-precision constants of the program against the double ones above: 1e-6 relative.
    EXPECT_NEAR(r.VdP, want.VdP, 1e-6 * std::fabs(r.VdP) + 1e-9);
    EXPECT_NEAR(r.V, want.V, 1e-7 * r.V);
  }
}

// Volume terms of sloped transitions: which term is added and which PtrT entry is stored.
TEST(VolumeTerms, SlopedTransitionTerms) {
  Mineral two;
  two.ntr = 2;
  two.Ttr[0] = 800.0, two.Ttr[1] = 1000.0;
  two.Vtr[0] = 0.5, two.Vtr[1] = -0.25;
  two.dPdT[0] = 20.0, two.dPdT[1] = 40.0;
  Mineral one = transmin(38.5);
  Mineral flat = two;
  flat.dPdT[0] = 0.0;  // a pressure-independent first transition switches the terms off
  auto t = [](const Mineral& m, int j, double T) {
    return CCBAR * m.Vtr[j - 1] * m.dPdT[j - 1] * (T - m.Ttr[j - 1]);
  };
  // The terms are linear in T: their slope goes to the entropy, nothing to the heat capacity.
  auto sl = [](const Mineral& m, int j) { return -CCBAR * m.Vtr[j - 1] * m.dPdT[j - 1]; };
  struct Case {
    const char* what;
    const Mineral* m;
    int phase;
    double T;
    double term, slope;
    bool ptr1, ptr2;
  };
  const Case cases[] = {
      {"one, phase 1 above Ttr", &one, 1, 860.0, t(one, 1, 860.0), sl(one, 1), true, false},
      {"one, phase 1 at Ttr", &one, 1, 848.0, 0.0, 0.0, false, false},
      {"one, phase 2", &one, 2, 900.0, 0.0, 0.0, false, false},
      {"two, phase 1 below Ttr2", &two, 1, 900.0, t(two, 1, 900.0), sl(two, 1), true, false},
      {"two, phase 1 above Ttr2", &two, 1, 1100.0, t(two, 2, 1100.0) + t(two, 1, 1100.0),
       sl(two, 2) + sl(two, 1), true, true},
      {"two, phase 2 below Ttr2", &two, 2, 900.0, 0.0, 0.0, false, false},
      {"two, phase 2 above Ttr2", &two, 2, 1100.0, t(two, 2, 1100.0), sl(two, 2), false, true},
      {"two, phase 3", &two, 3, 1100.0, 0.0, 0.0, false, false},
      {"two, flat first boundary", &flat, 1, 900.0, 0.0, 0.0, false, false},
  };
  const double P = 3000.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    thermo::MineralState s;
    s.PtrT.fill(-1.0);
    const thermo::VolumeTerms r = thermo::mineral_volume(mindata(*c.m), P, c.T, c.phase, s);
    double V = c.m->V;
    for (int j = 1; j < c.phase; ++j) V += c.m->Vtr[j - 1];
    EXPECT_DOUBLE_EQ(r.V, V);
    EXPECT_NEAR(r.VdP, (P - 1.0) * V * CCBAR + c.term, 1e-9);
    EXPECT_NEAR(r.SdP, c.slope, 1e-12);
    EXPECT_EQ(r.CpdP, 0.0);
    EXPECT_EQ(s.hasPtrT[0], c.ptr1);
    EXPECT_EQ(s.hasPtrT[1], c.ptr2);
    EXPECT_EQ(s.PtrT[0] != -1.0, c.ptr1);
    EXPECT_EQ(s.PtrT[1] != -1.0, c.ptr2);
    if (c.ptr1) {
      EXPECT_DOUBLE_EQ(s.PtrT[0], 1.0 + c.m->dPdT[0] * (c.T - c.m->Ttr[0]));
    }
    EXPECT_FALSE(s.hasPtrT[2]);
    EXPECT_EQ(s.PtrT[2], -1.0);
  }
}

}  // namespace
