// Evaluations per second of reac92 for a reaction of two minerals, one gas and four aqueous
// species, with the console (the minerals' trace lines) sent to a string and cleared; of the
// same reaction through the species routines alone, without the slots and the console; and of
// a mineral with a Bragg-Williams ordering term, its solve done afresh or found in a cache.
#include <benchmark/benchmark.h>

#include <memory>

#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "slots/reaction.h"
#include "species/ordering.h"
#include "species/species_props.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// Forsterite (equation of state) and quartz (one sloped transition), CO2,g or H2O,g, and
// Na+, Cl-, H+ and SiO2,aq, in physical units, into the records of run.
void fill(Run& run, const char* gas) {
  Reac2& reac2 = run.setup.reac2;
  Slots& slots = run.slots;
  Minref& m = slots.minref;
  slots.mnames.mname(1) = "FORSTERITE";
  m.Gfmin(1) = -490803.7, m.Hfmin(1) = -519261.5, m.SPrTrm(1) = 22.7294, m.VPrTrm(1) = 43.66;
  m.cpm(1, 1, 1) = 55.76004, m.cpm(2, 1, 1) = 0.357075e-3, m.cpm(3, 1, 1) = -1.44312e5;
  m.cpm(4, 1, 1) = -446.869;
  m.ntr(1) = 0;
  m.alpha(1) = 2.85e-5, m.kappa(1) = 1285.0, m.kappap(1) = 3.84, m.kappadp(1) = -0.003;
  m.numatoms(1) = 7;
  slots.mnames.mname(2) = "QUARTZ";
  m.Gfmin(2) = -204646.0, m.Hfmin(2) = -217650.0, m.SPrTrm(2) = 9.88, m.VPrTrm(2) = 22.688;
  m.cpm(1, 1, 2) = 11.22, m.cpm(2, 1, 2) = 8.2e-3, m.cpm(3, 1, 2) = -2.7e5, m.cpm(4, 1, 2) = 0;
  m.cpm(1, 2, 2) = 14.41, m.cpm(2, 2, 2) = 1.94e-3, m.cpm(3, 2, 2) = 0, m.cpm(4, 2, 2) = 0;
  m.ntr(2) = 1;
  m.Ttr(1, 2) = 848.0, m.Htr(1, 2) = 290.0, m.Vtr(1, 2) = 0.372, m.dPdTtr(1, 2) = 38.5;
  m.kappadp(2) = 0.0, m.kappa(2) = 0.0;

  slots.gnames.gname(1) = gas;
  slots.gasref.Gfgas(1) = -94251.2, slots.gasref.Hfgas(1) = -94051.1, slots.gasref.SPrTrg(1) = 51.0755;
  slots.gasref.cpg(1, 1) = 20.9847, slots.gasref.cpg(2, 1) = -0.631931e-3, slots.gasref.cpg(3, 1) = 1.68834e5;
  slots.gasref.cpg(4, 1) = -238.7428;

  const char* names[4] = {"Na+", "Cl-", "H+", "SiO2,aq"};
  const double data[4][11] = {
      {-62591, -57433, 13.96, 0.1839, -228.5, 3.256, -27260, 18.18, -29810, 33060, 1},
      {-31379, -39933, 13.56, 0.4032, 480.1, 5.563, -28470, -4.4, -57140, 145600, -1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {-199190, -209775, 18.0, 0.19, 1150, 1.2, -31000, 29.1, -51200, 10000, 0}};
  Aqsref& a = slots.aqsref;
  for (int j = 1; j <= 4; ++j) {
    const double* d = data[j - 1];
    slots.anames.aname(j) = names[j - 1];
    a.Gfaqs(j) = d[0], a.Hfaqs(j) = d[1], a.SPrTra(j) = d[2];
    a.a1(j) = d[3], a.a2(j) = d[4], a.a3(j) = d[5], a.a4(j) = d[6];
    a.c1(j) = d[7], a.c2(j) = d[8], a.omega(j) = d[9], a.charge(j) = d[10];
  }

  reac2.nm(1) = 2, reac2.ng(1) = 1, reac2.na(1) = 4, reac2.nw(1) = 1;
  reac2.cmin(1, 1) = -1.0, reac2.cmin(1, 2) = 2.0, reac2.cgas(1, 1) = 1.0;
  reac2.caqs(1, 1) = 1.0, reac2.caqs(1, 2) = 1.0, reac2.caqs(1, 3) = -1.0;
  reac2.caqs(1, 4) = -1.0, reac2.ch2o(1) = 1.0;
  usestringout(io.conout, false);
}

// 300 °C, 500 bar (inside the g-function correction band), water properties of that state.
void evaluate(Run& run, benchmark::State& state) {
  const Reac2& reac2 = run.setup.reac2;
  Slots& slots = run.slots;
  long n = 0;
  for (auto _ : state) {
    reac92(slots, reac2, 1, 500.0, 300.0, 0.7683, 23.45, 2.7e-4, 2.6e-3, 1.6e-5, 33.2, 25.5, -65000.0,
           -72000.0, -0.0502, 4.4e-5, -1.2e-3, -2.2e-5, 3);
    benchmark::DoNotOptimize(slots.fmeq.logKr);
    if (++n % 256 == 0) takestring(io.conout);
  }
  takestring(io.conout);
  state.SetItemsProcessed(state.iterations());
}

void BM_reac92(benchmark::State& state) {
  const auto run = std::make_unique<Run>();
  fill(*run, "CO2,g");
  evaluate(*run, state);
}
BENCHMARK(BM_reac92);

// The same reaction with steam from the water equations in place of CO2.
void BM_reac92_steam(benchmark::State& state) {
  const auto run = std::make_unique<Run>();
  fill(*run, "H2O,g");
  evaluate(*run, state);
}
BENCHMARK(BM_reac92_steam);

// One class of species of the reaction alone: its minerals (nm), gas (ng), aqueous species
// and H2O (na, nw); steam from the water equations when gas is H2O,g.
void byclass(benchmark::State& state, const char* gas, int nm, int ng, int na, int nw) {
  const auto run = std::make_unique<Run>();
  fill(*run, gas);
  Reac2& reac2 = run->setup.reac2;
  reac2.nm(1) = nm, reac2.ng(1) = ng, reac2.na(1) = na, reac2.nw(1) = nw;
  evaluate(*run, state);
}
BENCHMARK_CAPTURE(byclass, minerals, "CO2,g", 2, 0, 0, 0)->Name("reaction/class/minerals");
BENCHMARK_CAPTURE(byclass, gas_co2, "CO2,g", 0, 1, 0, 0)->Name("reaction/class/gas_CO2");
BENCHMARK_CAPTURE(byclass, gas_steam, "H2O,g", 0, 1, 0, 0)->Name("reaction/class/gas_H2O");
BENCHMARK_CAPTURE(byclass, aqueous, "CO2,g", 0, 0, 4, 1)->Name("reaction/class/aqueous_H2O");
BENCHMARK_CAPTURE(byclass, mixed, "CO2,g", 2, 1, 4, 1)->Name("reaction/class/mixed");

// The reaction of fill(gas) as species records, evaluated by reaction_properties at the
// state of evaluate.
void core(benchmark::State& state, const char* gas) {
  const auto run = std::make_unique<Run>();
  fill(*run, gas);
  reac92(run->slots, run->setup.reac2, 1, 500.0, 300.0, 0.7683, 23.45, 2.7e-4, 2.6e-3, 1.6e-5, 33.2, 25.5,
         -65000.0, -72000.0, -0.0502, 4.4e-5, -1.2e-3, -2.2e-5, 3);  // fills the working species records
  takestring(io.conout);
  const Slotwork& b = run->slots.slotwork;
  const thermo::ReactionSpecies r{std::span(b.md).first(2), std::span(b.cm).first(2),
                                  std::span(b.gd).first(1), std::span(b.cg).first(1),
                                  std::span(b.ad).first(4), std::span(b.ca).first(4), 1.0};
  const thermo::SolventProps w{0.7683, 23.45,    2.7e-4,  2.6e-3, 1.6e-5,  33.2,    25.5,
                               -65000.0, -72000.0, -0.0502, 4.4e-5, -1.2e-3, -2.2e-5};
  std::array<thermo::MineralState, 2> ms;
  std::array<thermo::StandardProps, 1> gs;
  std::array<thermo::AqueousState, 4> as;
  thermo::SteamCache steam;
  thermo::OrderingCache ordering;
  const double T = 300.0 + 273.15;
  for (auto _ : state)
    benchmark::DoNotOptimize(thermo::reaction_properties(r, 500.0, T, w, 3, &steam, &ordering, {ms, gs, as}));
  state.SetItemsProcessed(state.iterations());
}

// Forsterite with the ordering term of sillimanite at 600 °C, 3000 bar: its properties with
// the order parameter solved at every call, or through a cache that holds the state (as a run
// that meets the mineral at this state in many reactions).
void ordered(benchmark::State& state, bool cached) {
  thermo::MineralData d;
  d.G = -490803.7, d.H = -519261.5, d.S = 22.7294, d.V = 43.66;
  d.cp[0] = {55.76004, 0.357075e-3, -1.44312e5, -446.869};
  d.alpha = 2.85e-5, d.kappa = 1285.0, d.kappap = 3.84, d.kappadp = -0.003, d.numatoms = 7;
  d.tmax = 2000.0;
  d.ordering = {thermo::OrderingModel::bragg_williams, 0, 0, 0, 1135.2772, 0.1, 1135.2772, 0.1, 1.0, 0.25};
  thermo::OrderingCache cache;
  for (auto _ : state)
    benchmark::DoNotOptimize(thermo::mineral_properties(d, 3000.0, 873.15, cached ? &cache : nullptr));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ordered, fresh, false)->Name("mineral/ordering/solved");
BENCHMARK_CAPTURE(ordered, cached, true)->Name("mineral/ordering/cached");

void BM_reaction_properties(benchmark::State& state) { core(state, "CO2,g"); }
BENCHMARK(BM_reaction_properties);

void BM_reaction_properties_steam(benchmark::State& state) { core(state, "H2O,g"); }
BENCHMARK(BM_reaction_properties_steam);

}  // namespace
