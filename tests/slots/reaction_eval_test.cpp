// The calculator's evaluation of the reaction in its slots: the minerals' trace lines on the
// console, the results put back into the slot records as the species routines return them,
// the transition points of the slots kept where the routines did not compute them, steam
// and the minerals' ordering solves taken once per state, the slot records and the sums with
// the verdict as the core's one evaluation gives them, and the incomplete-data verdict, which
// leaves the data as read.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <string>

#include "records/setup.h"
#include "records/slots.h"
#include "slots/reaction.h"
#include "species/conversions.h"
#include "species/ordering.h"
#include "species/reaction_state.h"
#include "species/species_props.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

std::string f(const char* fmt, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, x);
  return buf;
}

// A mineral of constant volume in slot i (no transition), or forsterite with its equation of
// state.
void putmineral(Slots& slots, int i, bool eos) {
  Mnames& mnames = slots.mnames;
  Minref& minref = slots.minref;
  mnames.mname(i) = eos ? "FORSTERITE" : "MINERAL";
  minref.Gfmin(i) = eos ? -490803.7 : -200000.0;
  minref.Hfmin(i) = eos ? -519261.5 : -210000.0;
  minref.SPrTrm(i) = eos ? 22.7294 : 10.0;
  minref.VPrTrm(i) = eos ? 43.66 : 20.0;
  minref.cpm.fill(0.0);
  minref.cpm(1, 1, i) = eos ? 55.76004 : 20.0;
  minref.cpm(2, 1, i) = eos ? 0.357075e-3 : 5.0e-3;
  minref.cpm(3, 1, i) = eos ? -1.44312e5 : -4.0e5;
  minref.cpm(4, 1, i) = eos ? -446.8690 : 0.0;
  minref.ntr(i) = 0;
  minref.alpha(i) = eos ? 2.85e-5 : 0.0;
  minref.kappa(i) = eos ? 1285.0 : 0.0;
  minref.kappap(i) = eos ? 3.84 : 0.0;
  minref.kappadp(i) = eos ? -0.003 : 0.0;
  minref.numatoms(i) = eos ? 7.0 : 0.0;
  minref.tmaxm(i) = 2000.0;
}

class ReactionEval : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    usestringout(io.conout, false);
    reac2.nm(1) = 0, reac2.ng(1) = 0, reac2.na(1) = 0, reac2.ch2o(1) = 0.0;
  }
  void TearDown() override { takestring(io.conout); }
  std::string console() { return takestring(io.conout); }
  // Reaction 1 at P (bar), TC (°C) without solvent.
  void at(double P, double TC) { reac92(slots, reac2, 1, P, TC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3); }
};

TEST_F(ReactionEval, TraceLinesPerMineral) {
  putmineral(slots, 1, false);
  putmineral(slots, 2, true);
  reac2.nm(1) = 2;
  reac2.cmin(1, 1) = -1.0, reac2.cmin(1, 2) = 1.0;
  at(1.0, 25.0);
  const std::string label = "Gmin, Gfmin, SPrTrm*(T-Tref), CprdT, T*CprdlT, Gpttrm";
  const std::string zeros = f("%12.4f", 0.0) + f("%12.4f", 0.0) + f("%12.4f", 0.0) +
                            f("%12.4f", 0.0);
  const std::string expect =
      "\nOld VdP=" + f("%12.4f", 0.0) + "\n\n" + "\n" + label + f("%30.4f", -200000.0) +
      f("%30.4f", -200000.0) + zeros + "\n\n" + "\n" + label + f("%30.4f", minsp.Gmin(2)) +
      f("%30.4f", -490803.7) + zeros + "\n\n";
  EXPECT_EQ(console(), expect);
  EXPECT_EQ(fmeq.dGr, minsp.Gmin(2) - minsp.Gmin(1));
  reac2.nm(1) = 0;
  at(1.0, 25.0);
  EXPECT_EQ(console(), "");
}

// The trace lines' fields are kept by their values from one evaluation to the next: a warm
// run that visits other states and another mineral in between gives, at every state, the
// lines of an evaluation that starts with nothing kept.
TEST_F(ReactionEval, KeptTraceFieldsEqualFreshOnesAcrossOtherStates) {
  putmineral(slots, 1, true);
  reac2.nm(1) = 1;
  reac2.cmin(1, 1) = 1.0;
  const double states[][2] = {{1.0, 25.0}, {2000.0, 300.0}, {5000.0, 800.0}};
  auto fresh = [&](const double* s, bool eos) {
    slots.tracecache = Tracecache{};
    putmineral(slots, 1, eos);
    at(s[0], s[1]);
    return console();
  };
  std::string want[3][2];
  for (int k = 0; k < 3; ++k)
    for (int eos = 0; eos < 2; ++eos) want[k][eos] = fresh(states[k], eos == 1);
  slots.tracecache = Tracecache{};
  for (int round = 0; round < 2; ++round)
    for (int k : {0, 1, 2, 1, 0})
      for (int eos : {1, 0}) {
        putmineral(slots, 1, eos == 1);
        at(states[k][0], states[k][1]);
        EXPECT_EQ(console(), want[k][eos]) << "state " << k << (eos ? " forsterite" : " constant volume");
      }
}

// The slot results are the species routines' values, bit for bit, and a transition point the
// routines did not compute keeps the slot's earlier value.
TEST_F(ReactionEval, SlotsHoldTheRoutinesResults) {
  putmineral(slots, 1, false);
  minref.ntr(1) = 1;
  minref.cpm(1, 2, 1) = 25.0;
  minref.Ttr(1, 1) = 800.0, minref.Htr(1, 1) = 300.0, minref.Vtr(1, 1) = 0.2;
  minref.dPdTtr(1, 1) = 0.0;
  reac2.nm(1) = 1;
  reac2.cmin(1, 1) = 1.0;
  pttran.TtrP(2, 1) = -7.0;
  pttran.PtrT(1, 1) = -7.0;
  at(2000.0, 600.0);
  thermo::MineralData d;
  d.info.name = "MINERAL";
  d.G = -200000.0, d.H = -210000.0, d.S = 10.0, d.V = 20.0, d.ntr = 1;
  d.cp[0] = {20.0, 5.0e-3, -4.0e5, 0.0};
  d.cp[1] = {25.0, 0.0, 0.0, 0.0};
  d.transition[0] = {800.0, 300.0, 0.2, 0.0};
  d.tmax = 2000.0;
  const thermo::MineralState s = thermo::mineral_properties(d, 2000.0, 600.0 + 273.15);
  EXPECT_EQ(minsp.mphase(1), 2);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(minsp.Gmin(1)), std::bit_cast<std::uint64_t>(s.props.G));
  EXPECT_EQ(minsp.Cpmin(1), s.props.Cp);
  EXPECT_EQ(minsp.Vmin(1), 20.2);
  EXPECT_EQ(pttran.TtrP(1, 1), 800.0);
  EXPECT_EQ(pttran.TtrP(2, 1), -7.0);  // not examined: one transition
  EXPECT_EQ(pttran.PtrT(1, 1), -7.0);  // a vertical boundary has no volume term
}

// "H2O,g" above 99.6324 °C: steam is solved once per temperature of the run and the value
// taken from the cache is that of a fresh solve, bit for bit, after other states between.
TEST_F(ReactionEval, SteamOncePerTemperature) {
  slots.steamcache = thermo::SteamCache{};
  gnames.gname(1) = "H2O,g";
  gasref.VPrTrg(1) = 0.0;
  reac2.ng(1) = 1;
  reac2.cgas(1, 1) = 1.0;
  const double temps[] = {150.0, 300.0, 150.0, 600.0, 300.0, 150.0};
  for (double TC : temps) {
    SCOPED_TRACE(TC);
    at(1000.0, TC);
    const thermo::StandardProps fresh = thermo::steam_properties(TC + TZERO - TZERO);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gassp.Ggas(1)), std::bit_cast<std::uint64_t>(fresh.G));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gassp.Hgas(1)), std::bit_cast<std::uint64_t>(fresh.H));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gassp.Sgas(1)), std::bit_cast<std::uint64_t>(fresh.S));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gassp.Cpgas(1)), std::bit_cast<std::uint64_t>(fresh.Cp));
  }
  EXPECT_EQ(slots.steamcache.size(), 3u);
  at(1000.0, 50.0);  // below the switch steam is not taken from the water equations
  EXPECT_EQ(slots.steamcache.size(), 3u);
}

// The run's ordering solves are keyed by the terms' values, not by the slot: two minerals at
// the same states, and a slot whose mineral another with a different term takes later, each
// get the values of the species routines without a cache, bit for bit.
TEST_F(ReactionEval, OrderingSolvesTakeEachMineralsOwnTerm) {
  slots.orderingcache = thermo::OrderingCache{};
  const thermo::OrderingTerm sillimanite{thermo::OrderingModel::bragg_williams, 0, 0, 0, 1135.2772, 0.1,
                                         1135.2772, 0.1, 1.0, 0.25};
  const thermo::OrderingTerm albite{thermo::OrderingModel::bragg_williams, 0, 0, 0, 3346.0803, 0.42, 3107.0746, 0.42,
                                    3.0, 0.9};
  const thermo::OrderingTerm albite2 = [&] {
    thermo::OrderingTerm o = albite;
    o.W += 100.0;
    return o;
  }();
  reac2.nm(1) = 2;
  reac2.cmin(1, 1) = -1.0, reac2.cmin(1, 2) = 1.0;
  const double states[][2] = {{1000.0, 500.0}, {5000.0, 900.0}, {1000.0, 500.0}, {5000.0, 900.0}};
  for (const thermo::OrderingTerm& second : {albite, albite2, albite}) {
    putmineral(slots, 1, true), putmineral(slots, 2, false);
    minref.ordering(1) = sillimanite, minref.ordering(2) = second;
    for (const auto& st : states) {
      SCOPED_TRACE(std::to_string(st[1]) + " W " + std::to_string(second.W));
      at(st[0], st[1]);
      for (int i : {1, 2}) {
        thermo::MineralData d;
        mineralslot(slots, i, d);
        const thermo::MineralState s = thermo::mineral_properties(d, st[0], st[1] + TZERO);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(minsp.Gmin(i)), std::bit_cast<std::uint64_t>(s.props.G)) << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(minsp.Cpmin(i)), std::bit_cast<std::uint64_t>(s.props.Cp)) << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(minsp.Smin(i)), std::bit_cast<std::uint64_t>(s.props.S)) << i;
        EXPECT_NE(slots.orderingcache.find(d.ordering, st[0], st[1] + TZERO), nullptr) << i;
      }
    }
  }
  console();
}

// The slot records and fmeq hold the core's result for the same species at the same state,
// bit for bit, verdict included: a mineral with a transition, steam and another gas, a
// charged and a neutral aqueous species, and water, at states in range, in the transition
// band, with delta G only and beyond the aqueous range.
TEST_F(ReactionEval, SlotsAndSumsAreTheCoresResult) {
  putmineral(slots, 1, true);
  putmineral(slots, 2, false);
  minref.ntr(2) = 1;
  minref.cpm(1, 2, 2) = 25.0;
  minref.Ttr(1, 2) = 800.0, minref.Htr(1, 2) = 300.0, minref.Vtr(1, 2) = 0.2, minref.dPdTtr(1, 2) = 40.0;
  gnames.gname(1) = "H2O,g";
  gnames.gname(2) = "CO2,g";
  for (int i = 1; i <= 2; ++i) {
    gasref.Gfgas(i) = -50000.0 * i, gasref.Hfgas(i) = -55000.0 * i, gasref.SPrTrg(i) = 45.0, gasref.VPrTrg(i) = 0.0;
    gasref.cpg(1, i) = 7.0, gasref.cpg(2, i) = 2.0e-3, gasref.cpg(3, i) = -1.0e5, gasref.cpg(4, i) = 0.0;
    gasref.tmaxg(i) = 1500.0;
  }
  anames.aname(1) = "Na+";
  anames.aname(2) = "SiO2,aq";
  const double aq[2][11] = {{-62591.0, -57433.0, 13.96, 0.1839, -228.5, 3.256, -27260.0, 18.18, -29810.0, 33060.0, 1.0},
                            {-199190.0, -209775.0, 18.0, 0.19, 1150.0, 1.2, -31000.0, 29.1, -51200.0, 10000.0, 0.0}};
  for (int i = 1; i <= 2; ++i) {
    const double* x = aq[i - 1];
    aqsref.Gfaqs(i) = x[0], aqsref.Hfaqs(i) = x[1], aqsref.SPrTra(i) = x[2];
    aqsref.a1(i) = x[3], aqsref.a2(i) = x[4], aqsref.a3(i) = x[5], aqsref.a4(i) = x[6];
    aqsref.c1(i) = x[7], aqsref.c2(i) = x[8], aqsref.omega(i) = x[9], aqsref.charge(i) = x[10];
  }
  reac2.nm(1) = 2, reac2.ng(1) = 2, reac2.na(1) = 2, reac2.ch2o(1) = -1.5;
  reac2.cmin(1, 1) = -1.0, reac2.cmin(1, 2) = 2.0, reac2.cgas(1, 1) = 1.0, reac2.cgas(1, 2) = -0.5;
  reac2.caqs(1, 1) = 1.0, reac2.caqs(1, 2) = 0.25;
  // The species as the core takes them, from the slots.
  std::array<thermo::MineralData, 2> md;
  std::array<thermo::GasData, 2> gd;
  std::array<thermo::AqueousData, 2> ad;
  for (int i = 1; i <= 2; ++i) {
    mineralslot(slots, i, md[i - 1]);
    thermo::GasData& g = gd[i - 1];
    g.info.name = gnames.gname(i);
    g.G = gasref.Gfgas(i), g.H = gasref.Hfgas(i), g.S = gasref.SPrTrg(i), g.V = gasref.VPrTrg(i);
    g.cp = {gasref.cpg(1, i), gasref.cpg(2, i), gasref.cpg(3, i), gasref.cpg(4, i)};
    g.tmax = gasref.tmaxg(i);
    thermo::AqueousData& a = ad[i - 1];
    const double* x = aq[i - 1];
    a.info.name = anames.aname(i);
    a.G = x[0], a.H = x[1], a.S = x[2], a.a1 = x[3], a.a2 = x[4], a.a3 = x[5], a.a4 = x[6];
    a.c1 = x[7], a.c2 = x[8], a.omega = x[9], a.charge = x[10];
  }
  const std::array<double, 2> cm{-1.0, 2.0}, cg{1.0, -0.5}, ca{1.0, 0.25};
  const thermo::ReactionSpecies r{md, cm, gd, cg, ad, ca, -1.5};
  struct State {
    const char* what;
    double P, TC, D;
    bool band, gonly, aqueous_beyond;
  } states[] = {{"in range", 2000.0, 300.0, 0.8, false, false, false},
                {"in the transition band", 2000.0, 800.0 + 1999.0 / 40.0 - 273.15 + 5.0, 0.5, true, false, false},
                {"delta G only", 800.0, 450.0, 0.5, false, true, false},
                {"beyond the aqueous range", 300.0, 375.0, 0.3, false, true, true}};
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    const thermo::SolventProps w{s.D, 18.015 / s.D, 1e-4, 1e-3, 1e-5, 30.0, 20.0, -65000.0, -60000.0,
                                 -0.02, 1e-6, -1e-4, -1e-6};
    reac92(slots, reac2, 1, s.P, s.TC, w.D, w.V, w.beta, w.alpha, w.daldT, w.S, w.Cp, w.H, w.G, w.Z, w.Q, w.Y,
           w.X, 3, false);
    std::array<thermo::MineralState, 2> ms;
    std::array<thermo::StandardProps, 2> gs;
    std::array<thermo::AqueousState, 2> as;
    const thermo::ReactionState st = thermo::reaction_state(r, s.P, s.TC, w, 3, nullptr, nullptr, {ms, gs, as});
    const auto b = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int i = 1; i <= 2; ++i) {
      const thermo::StandardProps &m = st.minerals[i - 1].props, &g = st.gases[i - 1], &a = st.aqueous[i - 1].props;
      EXPECT_EQ(b(minsp.Gmin(i)), b(m.G));
      EXPECT_EQ(b(minsp.Hmin(i)), b(m.H));
      EXPECT_EQ(b(minsp.Smin(i)), b(m.S));
      EXPECT_EQ(b(minsp.Vmin(i)), b(m.V));
      EXPECT_EQ(b(minsp.Cpmin(i)), b(m.Cp));
      EXPECT_EQ(minsp.mphase(i), st.minerals[i - 1].phase);
      EXPECT_EQ(b(gassp.Ggas(i)), b(g.G));
      EXPECT_EQ(b(gassp.Cpgas(i)), b(g.Cp));
      EXPECT_EQ(b(aqsp.Gaqs(i)), b(a.G));
      EXPECT_EQ(b(aqsp.Vaqs(i)), b(a.V));
      EXPECT_EQ(b(solvn.Gsolv(i)), b(st.aqueous[i - 1].solvation.G));
    }
    EXPECT_EQ(b(pttran.TtrP(1, 2)), b(st.minerals[1].TtrP[0]));
    EXPECT_EQ(b(pttran.PtrT(1, 2)), b(st.minerals[1].PtrT[0]));
    for (auto [x, y] : {std::pair{fmeq.dGr, st.sums.dG}, {fmeq.dHr, st.sums.dH}, {fmeq.dSr, st.sums.dS},
                        {fmeq.dVr, st.sums.dV}, {fmeq.dCpr, st.sums.dCp}, {fmeq.logKr, st.sums.logK},
                        {fmeq.dlKdT, st.sums.dlogK_dT}, {fmeq.dlKdP, st.sums.dlogK_dP}})
      EXPECT_EQ(b(x), b(y));
    const thermo::StateVerdict& v = fmeq.verdict;
    EXPECT_EQ(v.aqueous_beyond, st.verdict.aqueous_beyond);
    EXPECT_EQ(!v.aqueous_beyond.empty(), s.aqueous_beyond);
    EXPECT_EQ(v.near_transition, s.band);
    EXPECT_EQ(v.delta_G_only, s.gonly);
    EXPECT_EQ(v.near_transition, st.verdict.near_transition);
    EXPECT_EQ(v.beyond_T_limit, st.verdict.beyond_T_limit);
    EXPECT_EQ(v.steam_without_value, st.verdict.steam_without_value);
    EXPECT_EQ(v.held_finite, st.verdict.held_finite);
    EXPECT_EQ(v.all_finite, st.verdict.all_finite);
    EXPECT_FALSE(v.incomplete_data);
  }
}

// Missing free-energy data of a mineral or a-coefficients of an aqueous species make the
// verdict's incomplete data (missing transition data alone do not); the slots keep the data
// as read, markers included.
TEST_F(ReactionEval, IncompleteDataIsTheVerdictsAndTheDataStayAsRead) {
  putmineral(slots, 1, false);
  putmineral(slots, 2, false);
  minref.Gfmin(1) = minref.Hfmin(1) = thermo::NULLMG;
  minref.ntr(1) = 1;
  minref.Ttr(1, 1) = 500.0;
  minref.Htr(1, 1) = thermo::NULLMG;
  minref.dPdTtr(1, 1) = thermo::NULLMG;
  aqsref = Aqsref{};
  aqsref.a1(1) = 1.0;
  aqsref.a3(1) = thermo::NULLAQ;
  aqsref.a3(2) = 3.0;
  reac2.nm(1) = 2, reac2.na(1) = 2;
  reac2.cmin(1, 1) = reac2.cmin(1, 2) = 1.0;
  reac2.caqs(1, 1) = reac2.caqs(1, 2) = 1.0;
  const Minref m0 = minref;
  const Aqsref a0 = aqsref;
  at(1.0, 25.0);
  EXPECT_TRUE(fmeq.verdict.incomplete_data);
  EXPECT_EQ(minref.Gfmin(1), thermo::NULLMG);
  EXPECT_EQ(minref.Hfmin(1), thermo::NULLMG);
  EXPECT_EQ(minref.Htr(1, 1), thermo::NULLMG);
  EXPECT_EQ(aqsref.a1(1), 1.0);
  EXPECT_EQ(aqsref.a3(1), thermo::NULLAQ);

  struct Case {
    const char* what;
    bool gf, a3, incomplete;
  } cases[] = {{"mineral without G", true, false, true},
               {"aqueous without a-coefficients", false, true, true},
               {"missing transition data alone", false, false, false}};
  for (const Case& c : cases) {
    minref = m0;
    aqsref = a0;
    if (!c.gf) minref.Gfmin(1) = minref.Hfmin(1) = -500.0;
    if (!c.a3) aqsref.a3(1) = 2.0;
    at(1.0, 25.0);
    EXPECT_EQ(fmeq.verdict.incomplete_data, c.incomplete) << c.what;
    EXPECT_EQ(minref.Htr(1, 1), thermo::NULLMG) << c.what;
  }
}

}  // namespace
