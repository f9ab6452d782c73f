// Mineral properties: reference state, phase and heat-capacity region at transitions, the
// traced terms, and thermodynamic consistency by central differences.
#include <gtest/gtest.h>

#include "species/heat_capacity.h"
#include "species_fixture.h"

using namespace veltraq;

namespace {

using namespace spt;

struct Props {
  double V, S, Cp, H, G;
  int phase;
};

Props minat(const Mineral& m, double P, double T) {
  const thermo::MineralState s = thermo::mineral_properties(mindata(m), P, T);
  return {s.props.V, s.props.S, s.props.Cp, s.props.H, s.props.G, s.phase};
}

TEST(Minerals, ReferenceStateIsTheReferenceData) {
  Mineral plain;
  Mineral trans = transmin(0.0);
  Mineral sloped = transmin(38.5);
  for (const Mineral* m : {&plain, &trans, &sloped}) {
    SCOPED_TRACE(m->name);
    const Props p = minat(*m, 1.0, TREF);
    EXPECT_EQ(p.phase, 1);
    EXPECT_DOUBLE_EQ(p.G, m->Gf);
    EXPECT_DOUBLE_EQ(p.H, m->Hf);
    EXPECT_DOUBLE_EQ(p.S, m->S);
    EXPECT_DOUBLE_EQ(p.V, m->V);
    EXPECT_DOUBLE_EQ(p.Cp, cp(TREF, m->cp[0][0], m->cp[0][1], m->cp[0][2], m->cp[0][3]));
  }
}

// With equation-of-state data the pressure term is integrated from the reference pressure: at
// 25 °C and 1 bar G, H, S and Cp are the reference data, and at 1 bar and any T the Tait terms
// add nothing to G, H, S or Cp (the constant-volume mineral of the same data has none there).
TEST(Minerals, EquationOfStateTermRunsFromTheReferencePressure) {
  const Mineral fo = forsterite();
  const Props ref = minat(fo, 1.0, TREF);
  EXPECT_DOUBLE_EQ(ref.G, fo.Gf);
  EXPECT_DOUBLE_EQ(ref.H, fo.Hf);
  EXPECT_DOUBLE_EQ(ref.S, fo.S);
  EXPECT_DOUBLE_EQ(ref.Cp, cp(TREF, fo.cp[0][0], fo.cp[0][1], fo.cp[0][2], fo.cp[0][3]));
  EXPECT_NEAR(ref.V, fo.V, 1e-6 * fo.V);  // the Tait volume at 1 bar, 1 - 1/(1000 K0) of V0
  Mineral flat = fo;
  flat.kappadp = 0.0;
  for (double T : {TREF, 700.0, 1200.0}) {
    SCOPED_TRACE(T);
    const Props e = minat(fo, 1.0, T), c = minat(flat, 1.0, T);
    EXPECT_EQ(e.G, c.G);
    EXPECT_EQ(e.H, c.H);
    EXPECT_EQ(e.S, c.S);
    EXPECT_EQ(e.Cp, c.Cp);
  }
}

// At pressure the Tait volume shrinks and the thermal pressure makes it grow with T: V < V0 at
// 20 kbar and 298 K, V and S fall with pressure at 1200 K, and the heat capacity of the
// compressed mineral is below its 1-bar value; H - G - T S stays Hf - Gf - Tref S0.
TEST(Minerals, EquationOfStatePropertiesMoveWithPressure) {
  const Mineral fo = forsterite();
  const Props cold = minat(fo, 20000.0, TREF);
  const Props lo = minat(fo, 1.0, 1200.0);
  const Props hi = minat(fo, 20000.0, 1200.0);
  EXPECT_LT(cold.V, 0.99 * fo.V);
  EXPECT_GT(lo.V, 1.03 * fo.V);  // thermal expansion at 1 bar
  EXPECT_LT(hi.V, lo.V);
  EXPECT_LT(hi.S, lo.S);
  EXPECT_LT(hi.Cp, lo.Cp);
  EXPECT_GT(hi.G, lo.G);
  const double k = fo.Hf - fo.Gf - TREF * fo.S;
  EXPECT_NEAR(hi.H - hi.G - 1200.0 * hi.S, k, 1e-6);
  EXPECT_NEAR(lo.H - lo.G - 1200.0 * lo.S, k, 1e-6);
}

TEST(Minerals, TransitionAt848K) {
  const Mineral m = transmin(0.0);
  const thermo::MineralData d = mindata(m);
  EXPECT_EQ(thermo::cp_region(d, 848.0), 1);
  EXPECT_EQ(thermo::cp_region(d, 848.01), 2);
  const Props lo = minat(m, 1.0, 848.0);
  const Props hi = minat(m, 1.0, 848.0 + 1e-7);
  EXPECT_EQ(lo.phase, 1);
  EXPECT_EQ(hi.phase, 2);
  const thermo::MineralState s = thermo::mineral_properties(d, 1.0, 848.0);
  EXPECT_EQ(s.nTtrP, 1);
  EXPECT_DOUBLE_EQ(s.TtrP[0], 848.0);
  EXPECT_NEAR(hi.S - lo.S, 290.0 / 848.0, 1e-6);
  EXPECT_NEAR(hi.H - lo.H, 290.0, 1e-4);
  EXPECT_NEAR(hi.G - lo.G, 0.0, 1e-4);  // G is continuous across the transition
  EXPECT_NEAR(hi.V - lo.V, 0.372, 1e-12);
  EXPECT_EQ(minat(m, 1.0, 848.01).phase, 2);
}

TEST(Minerals, SlopedBoundaryAt1001Bar) {
  const thermo::MineralData d = mindata(transmin(38.5));
  struct Case {
    double T;
    int phase, region;
  };
  for (Case c : {Case{840.0, 1, 1}, Case{860.0, 1, 2}, Case{873.9, 1, 2}, Case{874.0, 2, 2}}) {
    SCOPED_TRACE(c.T);
    thermo::MineralState s;
    EXPECT_EQ(thermo::mineral_phase(d, 1001.0, c.T, s), c.phase);
    EXPECT_NEAR(s.TtrP[0], 848.0 + 1000.0 / 38.5, 1e-12);
    EXPECT_NEAR(s.TtrP[0], 873.974026, 1e-6);
    EXPECT_EQ(thermo::cp_region(d, c.T), c.region);
  }
}

// A transition's boundary: its temperature at a pressure and its pressure at a temperature,
// vertical (slope 0: the 1-bar temperature at every pressure) or sloped; the two are inverse
// on a sloped boundary, and the phase search and the volume terms take them.
TEST(Minerals, TransitionBoundaryInTemperatureAndPressure) {
  struct Case {
    double slope, P, T, TtrP, PtrT;  // bar/K, bar, K, K, bar
  };
  for (Case c : {Case{0.0, 5000.0, 900.0, 848.0, 1.0}, Case{38.5, 1001.0, 900.0, 848.0 + 1000.0 / 38.5, 1.0 + 38.5 * 52.0},
                 Case{-20.0, 201.0, 800.0, 838.0, 961.0}}) {
    SCOPED_TRACE(c.slope);
    const thermo::PhaseTransition t{848.0, 290.0, 0.372, c.slope};
    EXPECT_NEAR(thermo::transition_temperature(t, c.P), c.TtrP, 1e-12);
    EXPECT_NEAR(thermo::transition_pressure(t, c.T), c.PtrT, 1e-9);
    if (c.slope != 0.0) {
      EXPECT_NEAR(thermo::transition_pressure(t, thermo::transition_temperature(t, c.P)), c.P, 1e-9);
    }
    thermo::MineralState s;
    thermo::mineral_phase(mindata(transmin(c.slope)), c.P, c.T, s);
    EXPECT_EQ(s.TtrP[0], thermo::transition_temperature(t, c.P));
  }
}

// Two transitions, the second with a sloped boundary (910 K at 201 bar): the phase, the
// heat-capacity region (from the 1-bar temperatures), the transition temperatures examined
// and the transition term of G on each side of each transition.
TEST(Minerals, TwoTransitionsNumberThePhases) {
  Mineral m;
  m.ntr = 2;
  m.Ttr[0] = 700.0, m.Ttr[1] = 900.0;
  m.Htr[0] = 150.0, m.Htr[1] = 250.0;
  m.dPdT[1] = 20.0;
  const thermo::MineralData d = mindata(m);
  auto g1 = [](double T) { return 150.0 * (1.0 - T / 700.0); };
  auto g2 = [](double T) { return 250.0 * (1.0 - T / 900.0); };
  struct Case {
    double T;
    int phase, region, examined;
    double Gpt;
  };
  const Case cases[] = {
      {650.0, 1, 1, 1, 0.0},
      {700.0, 1, 1, 1, 0.0},  // a transition temperature belongs to the lower phase
      {700.5, 2, 2, 2, g1(700.5)},
      {800.0, 2, 2, 2, g1(800.0)},
      {905.0, 2, 3, 2, g1(905.0)},  // above 900 K at 1 bar, below the boundary at 201 bar
      {910.0, 2, 3, 2, g1(910.0)},
      {910.5, 3, 3, 2, g1(910.5) + g2(910.5)},
      {1100.0, 3, 3, 2, g1(1100.0) + g2(1100.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    const thermo::MineralState s = thermo::mineral_properties(d, 201.0, c.T);
    EXPECT_EQ(s.phase, c.phase);
    EXPECT_EQ(thermo::cp_region(d, c.T), c.region);
    EXPECT_EQ(s.nTtrP, c.examined);
    EXPECT_EQ(s.TtrP[0], 700.0);
    if (c.examined == 2) {
      EXPECT_EQ(s.TtrP[1], 910.0);
    }
    EXPECT_DOUBLE_EQ(s.trace.Gpt, c.Gpt);
    EXPECT_DOUBLE_EQ(s.props.V, m.V + (c.phase >= 2 ? m.Vtr[0] : 0.0) + (c.phase >= 3 ? m.Vtr[1] : 0.0));
  }
}

TEST(Minerals, ThreeTransitionsSetTtrPUpToThePhase) {
  Mineral m;
  m.ntr = 3;
  m.Ttr[0] = 400.0, m.Ttr[1] = 600.0, m.Ttr[2] = 900.0;
  m.dPdT[1] = 10.0;
  m.Htr[0] = 100.0, m.Htr[1] = 200.0, m.Htr[2] = 300.0;
  const thermo::MineralData d = mindata(m);
  thermo::MineralState s;
  s.TtrP.fill(-1.0);
  EXPECT_EQ(thermo::mineral_phase(d, 101.0, 500.0, s), 2);
  EXPECT_EQ(s.nTtrP, 2);
  EXPECT_DOUBLE_EQ(s.TtrP[0], 400.0);
  EXPECT_DOUBLE_EQ(s.TtrP[1], 610.0);
  EXPECT_DOUBLE_EQ(s.TtrP[2], -1.0);  // not examined
  EXPECT_EQ(thermo::mineral_phase(d, 101.0, 950.0, s), 4);
  EXPECT_EQ(s.nTtrP, 3);
  EXPECT_DOUBLE_EQ(s.TtrP[2], 900.0);
  // The transition term of G in phase 4 sums the three transitions.
  const thermo::MineralState p = thermo::mineral_properties(d, 101.0, 950.0);
  EXPECT_EQ(p.phase, 4);
  EXPECT_DOUBLE_EQ(p.trace.Gpt, 100.0 * (1 - 950.0 / 400.0) + 200.0 * (1 - 950.0 / 600.0) +
                                    300.0 * (1 - 950.0 / 900.0));
}

// The traced terms are those G is assembled from; a mineral without equation of state has
// its constant-volume pressure term traced.
TEST(Minerals, TracedTermsAddUpToG) {
  struct Case {
    const char* what;
    Mineral m;
    double P, T;
    bool constant;
  };
  const Case cases[] = {
      {"constant volume, reference state", Mineral{}, 1.0, TREF, true},
      {"constant volume, hot", Mineral{}, 2000.0, 900.0, true},
      {"equation of state", forsterite(), 2000.0, 900.0, false},
      {"transition, phase 2", transmin(0.0), 2000.0, 900.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const thermo::MineralState s = thermo::mineral_properties(mindata(c.m), c.P, c.T);
    const thermo::MineralTrace& t = s.trace;
    EXPECT_EQ(t.constant_volume, c.constant);
    EXPECT_EQ(t.G, s.props.G);
    EXPECT_EQ(t.Gf, c.m.Gf);
    EXPECT_EQ(t.STterm, c.m.S * (c.T - TREF));
    if (c.constant) {
      EXPECT_EQ(t.vdp_constant, (c.P - 1.0) * s.props.V * CCBAR);
      EXPECT_NEAR(t.G, t.Gf - t.STterm + t.CprdT - t.TCprdlT + t.vdp_constant + t.Gpt, 1e-8);
    }
  }
  const thermo::MineralTrace ref = thermo::mineral_properties(mindata(Mineral{}), 1.0, TREF).trace;
  EXPECT_EQ(ref.CprdT, 0.0);
  EXPECT_EQ(ref.TCprdlT, 0.0);
  EXPECT_EQ(ref.vdp_constant, 0.0);
}

TEST(Minerals, QuartzNamesAreExact) {
  // Only "QUARTZ" and "COESITE" take the quartz treatment, which gives V = 23.72 for beta
  // quartz at 1 bar; any other spelling keeps the mineral's own volume.
  for (const char* name : {"quartz", " QUARTZ", "QUARTZ,beta", "Coesite"}) {
    SCOPED_TRACE(name);
    Mineral m = transmin(38.5);
    m.name = name;
    EXPECT_DOUBLE_EQ(minat(m, 1.0, 900.0).V, 22.688 + 0.372);
  }
  Mineral q = transmin(38.5);
  q.name = "QUARTZ";
  EXPECT_DOUBLE_EQ(minat(q, 1.0, 900.0).V, 23.72);
}

// Central differences against the returned values: S = -dG/dT, V = dG/dP, Cp = T dS/dT =
// dH/dT; H - G - T·S is Hf - Gf - Tref·S0.  With and without equation-of-state data, across
// transitions and on the band of a sloped boundary between the 1-bar transition temperature and
// the transition at P, where the pressure term carries the transition's volume term.
struct FdCase {
  const char* what;
  Mineral m;
  double P, T;
};

TEST(Minerals, ConsistentByFiniteDifferences) {
  Mineral three;
  three.ntr = 3;
  three.Ttr[0] = 400.0, three.Ttr[1] = 600.0, three.Ttr[2] = 900.0;
  three.Htr[0] = 100.0, three.Htr[1] = 200.0, three.Htr[2] = 300.0;
  three.Vtr[0] = 0.1, three.Vtr[1] = -0.2, three.Vtr[2] = 0.3;
  Mineral two;  // two sloped boundaries, each term on its band
  two.ntr = 2;
  two.Ttr[0] = 800.0, two.Ttr[1] = 1000.0;
  two.Htr[0] = 200.0, two.Htr[1] = 300.0;
  two.Vtr[0] = 0.5, two.Vtr[1] = -0.25;
  two.dPdT[0] = 20.0, two.dPdT[1] = 40.0;
  const Mineral plain;
  const Mineral fo = forsterite();
  Mineral eostr = transmin(38.5);  // a sloped transition with equation-of-state data
  eostr.alpha = fo.alpha, eostr.kappa = 979.0, eostr.kappap = 4.19, eostr.kappadp = -0.0043;
  eostr.numatoms = 3;
  const FdCase cases[] = {
      {"plain, reference state", plain, 1.0, TREF},
      {"plain, below Tref", plain, 500.0, 260.0},
      {"plain, high P and T", plain, 4000.0, 1200.0},
      {"transition, phase 1", transmin(0.0), 2000.0, 700.0},
      {"transition, phase 2", transmin(0.0), 2000.0, 1000.0},
      {"sloped, phase 1 below Ttr", transmin(38.5), 1001.0, 700.0},
      {"sloped, phase 1 between Ttr and TtrP", transmin(38.5), 1001.0, 860.0},
      {"sloped, phase 2", transmin(38.5), 1001.0, 950.0},
      {"two sloped, phase 1 below Ttr2", two, 5000.0, 900.0},
      {"two sloped, phase 1 above Ttr2", two, 9000.0, 1100.0},
      {"two sloped, phase 2 above Ttr2", two, 4000.0, 1050.0},
      {"three transitions, phase 3", three, 500.0, 700.0},
      {"three transitions, phase 4", three, 500.0, 1100.0},
      {"equation of state, reference state", fo, 1.0, TREF},
      {"equation of state, 1 bar, hot", fo, 1.0, 1300.0},
      {"equation of state, 50 kbar, cold", fo, 50000.0, 300.0},
      {"equation of state, 135 kbar, hot", fo, 135000.0, 1273.15},
      {"equation of state, below Tref", fo, 3000.0, 260.0},
      {"equation of state, sloped band", eostr, 3001.0, 870.0},
      {"equation of state, sloped, phase 2", eostr, 3001.0, 1000.0},
  };
  for (const FdCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Props p = minat(c.m, c.P, c.T);
    const double hT = 0.01, hP = 1.0;
    const double dGdT = cdiff([&](double T) { return minat(c.m, c.P, T).G; }, c.T, hT);
    const double dGdP = cdiff([&](double P) { return minat(c.m, P, c.T).G; }, c.P, hP);
    const double dSdT = cdiff([&](double T) { return minat(c.m, c.P, T).S; }, c.T, hT);
    const double dHdT = cdiff([&](double T) { return minat(c.m, c.P, T).H; }, c.T, hT);
    EXPECT_NEAR(p.S, -dGdT, 1e-6);
    EXPECT_NEAR(p.V, dGdP / CCBAR, 2e-6);
    EXPECT_NEAR(p.Cp, c.T * dSdT, 1e-5);
    EXPECT_NEAR(p.Cp, dHdT, 1e-5);
    EXPECT_NEAR(p.H - p.G - c.T * p.S, c.m.Hf - c.m.Gf - TREF * c.m.S, 1e-6);
  }
}

}  // namespace
