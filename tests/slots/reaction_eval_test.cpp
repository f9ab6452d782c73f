// The calculator's evaluation of the reaction in its slots: the minerals' trace lines on the
// console, the results put back into the slot records as the species routines return them,
// the transition points of the slots kept where the routines did not compute them, and steam
// taken once per temperature.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>

#include "run/records.h"
#include "slots/reaction.h"
#include "slots/records.h"
#include "species/conversions.h"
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
void putmineral(int i, bool eos) {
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
  void at(double P, double TC) { reac92(reac2, 1, P, TC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3); }
};

TEST_F(ReactionEval, TraceLinesPerMineral) {
  putmineral(1, false);
  putmineral(2, true);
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
  putmineral(1, true);
  reac2.nm(1) = 1;
  reac2.cmin(1, 1) = 1.0;
  const double states[][2] = {{1.0, 25.0}, {2000.0, 300.0}, {5000.0, 800.0}};
  auto fresh = [&](const double* s, bool eos) {
    tracecache = Tracecache{};
    putmineral(1, eos);
    at(s[0], s[1]);
    return console();
  };
  std::string want[3][2];
  for (int k = 0; k < 3; ++k)
    for (int eos = 0; eos < 2; ++eos) want[k][eos] = fresh(states[k], eos == 1);
  tracecache = Tracecache{};
  for (int round = 0; round < 2; ++round)
    for (int k : {0, 1, 2, 1, 0})
      for (int eos : {1, 0}) {
        putmineral(1, eos == 1);
        at(states[k][0], states[k][1]);
        EXPECT_EQ(console(), want[k][eos]) << "state " << k << (eos ? " forsterite" : " constant volume");
      }
}

// The slot results are the species routines' values, bit for bit, and a transition point the
// routines did not compute keeps the slot's earlier value.
TEST_F(ReactionEval, SlotsHoldTheRoutinesResults) {
  putmineral(1, false);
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
  steamcache = thermo::SteamCache{};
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
  EXPECT_EQ(steamcache.size(), 3u);
  at(1000.0, 50.0);  // below the switch steam is not taken from the water equations
  EXPECT_EQ(steamcache.size(), 3u);
}

}  // namespace
