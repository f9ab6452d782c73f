// Mineral properties: reference state, phase and heat-capacity region at transitions, the
// console trace, and thermodynamic consistency by central differences.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "species/heat_capacity.h"
#include "species/minerals.h"
#include "species/volume_terms.h"
#include "species_fixture.h"

namespace {

using namespace spt;
using Minerals = Species;

struct Props {
  double V, S, Cp, H, G;
  int phase;
};

Props minat(double P, double T, int i = 1) {
  solids(i, P, T);
  return {minsp.Vmin(i), minsp.Smin(i), minsp.Cpmin(i), minsp.Hmin(i), minsp.Gmin(i),
          minsp.mphase(i)};
}

std::string f(const char* fmt, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, x);
  return buf;
}

TEST_F(Minerals, ReferenceStateIsTheReferenceData) {
  Mineral plain;
  Mineral trans = transmin(0.0);
  Mineral sloped = transmin(38.5);
  for (const Mineral* m : {&plain, &trans, &sloped}) {
    SCOPED_TRACE(m->name);
    putmin(1, *m);
    const Props p = minat(1.0, TREF);
    EXPECT_EQ(p.phase, 1);
    EXPECT_DOUBLE_EQ(p.G, m->Gf);
    EXPECT_DOUBLE_EQ(p.H, m->Hf);
    EXPECT_DOUBLE_EQ(p.S, m->S);
    EXPECT_DOUBLE_EQ(p.V, m->V);
    EXPECT_DOUBLE_EQ(p.Cp, cp(TREF, m->cp[0][0], m->cp[0][1], m->cp[0][2], m->cp[0][3]));
  }
}

// With equation-of-state data the pressure term is integrated from zero pressure, so at the
// reference state G and H exceed the formation values by the integral over 0..1 bar.
TEST_F(Minerals, EquationOfStateTermRunsFromZeroPressure) {
  putmin(1, forsterite());
  const Props p = minat(1.0, TREF);
  EXPECT_DOUBLE_EQ(p.S, forsterite().S);
  EXPECT_DOUBLE_EQ(p.V, forsterite().V);
  EXPECT_NEAR(p.G - forsterite().Gf, 43.66 * CCBAR, 1e-5);
  EXPECT_NEAR(p.H - forsterite().Hf, 43.66 * CCBAR, 1e-5);
}

// The Holland & Powell path: the reported volume is the reference volume and the entropy has
// no thermal-pressure term, so both are independent of pressure; only G and H carry the Tait
// integral.
TEST_F(Minerals, EquationOfStatePathKeepsReferenceVolumeAndEntropy) {
  putmin(1, forsterite());
  const Props lo = minat(1.0, 1200.0);
  const Props hi = minat(20000.0, 1200.0);
  EXPECT_EQ(hi.V, 43.66);
  EXPECT_EQ(hi.S, lo.S);
  EXPECT_EQ(hi.Cp, lo.Cp);
  double V = 0.0, vdp = 0.0;
  vterms(1, 20000.0, 1200.0, 1, V, vdp, pttran.PtrT);
  const Props zero = minat(0.0, 1200.0);  // the Tait integral starts at zero pressure
  EXPECT_NEAR(hi.G - zero.G, vdp, 1e-6);
  EXPECT_NEAR(hi.H - zero.H, vdp, 1e-6);
  EXPECT_GT(vdp, 0.0);
  EXPECT_NEAR(hi.H - hi.G - 1200.0 * hi.S, lo.H - lo.G - 1200.0 * lo.S, 1e-6);
}

TEST_F(Minerals, TransitionAt848K) {
  const Mineral m = transmin(0.0);
  putmin(1, m);
  EXPECT_EQ(getcpr(1, 848.0), 1);
  EXPECT_EQ(getcpr(1, 848.01), 2);
  const Props lo = minat(1.0, 848.0);
  const Props hi = minat(1.0, 848.0 + 1e-7);
  EXPECT_EQ(lo.phase, 1);
  EXPECT_EQ(hi.phase, 2);
  EXPECT_DOUBLE_EQ(pttran.TtrP(1, 1), 848.0);
  EXPECT_NEAR(hi.S - lo.S, 290.0 / 848.0, 1e-6);
  EXPECT_NEAR(hi.H - lo.H, 290.0, 1e-4);
  EXPECT_NEAR(hi.G - lo.G, 0.0, 1e-4);  // G is continuous across the transition
  EXPECT_NEAR(hi.V - lo.V, 0.372, 1e-12);
  EXPECT_EQ(minat(1.0, 848.01).phase, 2);
}

TEST_F(Minerals, SlopedBoundaryAt1001Bar) {
  putmin(1, transmin(38.5));
  struct Case {
    double T;
    int phase, region;
  };
  for (Case c : {Case{840.0, 1, 1}, Case{860.0, 1, 2}, Case{873.9, 1, 2}, Case{874.0, 2, 2}}) {
    SCOPED_TRACE(c.T);
    EXPECT_EQ(getphr(1, 1001.0, c.T, pttran.TtrP), c.phase);
    EXPECT_NEAR(pttran.TtrP(1, 1), 848.0 + 1000.0 / 38.5, 1e-12);
    EXPECT_EQ(getcpr(1, c.T), c.region);
  }
  EXPECT_NEAR(pttran.TtrP(1, 1), 873.974026, 1e-6);
}

TEST_F(Minerals, ThreeTransitionsSetTtrPUpToThePhase) {
  Mineral m;
  m.ntr = 3;
  m.Ttr[0] = 400.0, m.Ttr[1] = 600.0, m.Ttr[2] = 900.0;
  m.dPdT[1] = 10.0;
  m.Htr[0] = 100.0, m.Htr[1] = 200.0, m.Htr[2] = 300.0;
  putmin(1, m);
  pttran.TtrP.fill(-1.0);
  EXPECT_EQ(getphr(1, 101.0, 500.0, pttran.TtrP), 2);
  EXPECT_DOUBLE_EQ(pttran.TtrP(1, 1), 400.0);
  EXPECT_DOUBLE_EQ(pttran.TtrP(2, 1), 610.0);
  EXPECT_DOUBLE_EQ(pttran.TtrP(3, 1), -1.0);  // not examined
  EXPECT_EQ(getphr(1, 101.0, 950.0, pttran.TtrP), 4);
  EXPECT_DOUBLE_EQ(pttran.TtrP(3, 1), 900.0);
  double S, H, G;
  pttrms(1, 4, 950.0, S, H, G);
  EXPECT_DOUBLE_EQ(H, 600.0);
  EXPECT_DOUBLE_EQ(S, 100.0 / 400.0 + 200.0 / 600.0 + 300.0 / 900.0);
  EXPECT_DOUBLE_EQ(G, 100.0 * (1 - 950.0 / 400.0) + 200.0 * (1 - 950.0 / 600.0) +
                          300.0 * (1 - 950.0 / 900.0));
}

TEST_F(Minerals, TraceLinePerMineral) {
  Mineral m;
  putmin(1, m);
  putmin(2, forsterite());
  solids(2, 1.0, TREF);
  const std::string label = "Gmin, Gfmin, SPrTrm*(T-Tref), CprdT, T*CprdlT, Gpttrm";
  const std::string zeros = f("%12.4f", 0.0) + f("%12.4f", 0.0) + f("%12.4f", 0.0) +
                            f("%12.4f", 0.0);
  const std::string expect =
      "\nOld VdP=" + f("%12.4f", 0.0) + "\n\n" + "\n" + label + f("%30.4f", m.Gf) +
      f("%30.4f", m.Gf) + zeros + "\n\n" + "\n" + label + f("%30.4f", minsp.Gmin(2)) +
      f("%30.4f", forsterite().Gf) + zeros + "\n\n";
  EXPECT_EQ(console(), expect);
  solids(0, 1.0, TREF);
  EXPECT_EQ(console(), "");
}

TEST_F(Minerals, QuartzNamesAreExact) {
  // Only "QUARTZ" and "COESITE" take the quartz treatment, which gives V = 23.72 for beta
  // quartz at 1 bar; any other spelling keeps the mineral's own volume.
  for (const char* name : {"quartz", " QUARTZ", "QUARTZ,beta", "Coesite"}) {
    SCOPED_TRACE(name);
    Mineral m = transmin(38.5);
    m.name = name;
    putmin(1, m);
    EXPECT_DOUBLE_EQ(minat(1.0, 900.0).V, 22.688 + 0.372);
  }
  Mineral q = transmin(38.5);
  q.name = "QUARTZ";
  putmin(1, q);
  EXPECT_DOUBLE_EQ(minat(1.0, 900.0).V, 23.72);
}

// Central differences against the returned values for minerals without equation-of-state
// data: S = -dG/dT, V = dG/dP, Cp = T dS/dT = dH/dT; H - G - T·S is Hf - Gf - Tref·S0.
struct FdCase {
  const char* what;
  Mineral m;
  double P, T;
  double sloped;  // volume term of a sloped transition on its P-T band, cal/(mol K)
};

TEST_F(Minerals, ConsistentByFiniteDifferences) {
  Mineral three;
  three.ntr = 3;
  three.Ttr[0] = 400.0, three.Ttr[1] = 600.0, three.Ttr[2] = 900.0;
  three.Htr[0] = 100.0, three.Htr[1] = 200.0, three.Htr[2] = 300.0;
  three.Vtr[0] = 0.1, three.Vtr[1] = -0.2, three.Vtr[2] = 0.3;
  const Mineral plain;
  const double band = CCBAR * 0.372 * 38.5;
  const FdCase cases[] = {
      {"plain, reference state", plain, 1.0, TREF, 0},
      {"plain, below Tref", plain, 500.0, 260.0, 0},
      {"plain, high P and T", plain, 4000.0, 1200.0, 0},
      {"transition, phase 1", transmin(0.0), 2000.0, 700.0, 0},
      {"transition, phase 2", transmin(0.0), 2000.0, 1000.0, 0},
      {"sloped, phase 1 below Ttr", transmin(38.5), 1001.0, 700.0, 0},
      {"sloped, phase 1 between Ttr and TtrP", transmin(38.5), 1001.0, 860.0, band},
      {"sloped, phase 2", transmin(38.5), 1001.0, 950.0, 0},
      {"three transitions, phase 3", three, 500.0, 700.0, 0},
      {"three transitions, phase 4", three, 500.0, 1100.0, 0},
  };
  for (const FdCase& c : cases) {
    SCOPED_TRACE(c.what);
    putmin(1, c.m);
    const Props p = minat(c.P, c.T);
    const double hT = 0.01, hP = 1.0;
    const double dGdT = cdiff([&](double T) { return minat(c.P, T).G; }, c.T, hT);
    const double dGdP = cdiff([&](double P) { return minat(P, c.T).G; }, c.P, hP);
    const double dSdT = cdiff([&](double T) { return minat(c.P, T).S; }, c.T, hT);
    const double dHdT = cdiff([&](double T) { return minat(c.P, T).H; }, c.T, hT);
    // On the band between the 1-bar transition and the transition at P the pressure term
    // carries the transition's volume term, whose temperature slope is not part of S.
    EXPECT_NEAR(p.S, -dGdT + c.sloped, 1e-6);
    EXPECT_NEAR(p.V, dGdP / CCBAR, 1e-6);
    EXPECT_NEAR(p.Cp, c.T * dSdT, 1e-5);
    EXPECT_NEAR(p.Cp, dHdT - c.sloped, 1e-5);
    EXPECT_NEAR(p.H - p.G - c.T * p.S, c.m.Hf - c.m.Gf - TREF * c.m.S, 1e-6);
  }
}

}  // namespace
