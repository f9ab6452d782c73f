// The library's cost per reaction state (a mineral, a gas and aqueous species with H2O; and two
// minerals, one with a Bragg-Williams ordering term), one state at a time and over a million
// states on every core, and water alone.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include <veltraq/veltraq.h>

namespace {

// Calcite to CO2 gas in acid: CALCITE (mineral), H+ and Ca+2 (aqueous), CO2,g (gas), H2O.
constexpr const char* EQUATION = "CALCITE + 2 H+ = Ca+2 + CO2,g + H2O";

// The reaction of an equation over the default database.
veltraq::Reaction parsed(const char* equation) {
  auto db = veltraq::Database::open_default();
  if (!db) throw std::runtime_error(db.error().message);
  auto rx = veltraq::Reaction::parse(*db, equation);
  if (!rx) throw std::runtime_error(rx.error().message);
  return *rx;
}

const veltraq::Reaction& reaction() {
  static const veltraq::Reaction r = parsed(EQUATION);
  return r;
}

// KYANITE = SILLIMANITE: two minerals, one with a Bragg-Williams ordering term; no water.
const veltraq::Reaction& ordering_reaction() {
  static const veltraq::Reaction r = parsed("KYANITE = SILLIMANITE");
  return r;
}

// n states over 100 to 600 °C and 1000 to 5000 bar (every one inside the ranges of the
// equations, so that each computes), stepping T fastest through 64 values.
void states(std::size_t n, std::vector<double>& T, std::vector<double>& P) {
  T.resize(n);
  P.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    T[i] = 100.0 + 500.0 * static_cast<double>(i % 64) / 63.0;
    P[i] = 1000.0 + 4000.0 * static_cast<double>((i / 64) % 64) / 63.0;
  }
}

// A reaction one state at a time over the states above (for the ordering reaction, its order
// parameter solved at every new state).
void reaction_states(benchmark::State& s, const veltraq::Reaction& r) {
  std::vector<double> T, P;
  states(4096, T, P);
  std::size_t i = 0;
  for (auto _ : s) {
    auto p = r.at(T[i], P[i]);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % T.size();
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_ReactionState(benchmark::State& s) { reaction_states(s, reaction()); }
BENCHMARK(BM_ReactionState);

// The reaction alone at states whose water is known (the console's per-point cost: its runs
// compute water once per point for every reaction).
void BM_ReactionGivenWater(benchmark::State& s) {
  const auto& r = reaction();
  std::vector<double> T, P;
  states(4096, T, P);
  std::vector<veltraq::WaterState> w;
  for (std::size_t i = 0; i < T.size(); ++i) w.push_back(*veltraq::water(T[i], P[i]));
  std::size_t i = 0;
  for (auto _ : s) {
    auto p = r.at(w[i]);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % w.size();
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_ReactionGivenWater);

// The ordering reaction one state at a time over the states of BM_ReactionState.
void BM_ReactionOrderingState(benchmark::State& s) { reaction_states(s, ordering_reaction()); }
BENCHMARK(BM_ReactionOrderingState);

// The same states through the array call on one thread, each state once (Arg 1), or each twice
// in a row (Arg 2: the second takes its ordering solve from the thread's cache); the time is
// that of the whole call, the items its elements.
void BM_ReactionOrderingArray(benchmark::State& s) {
  const auto& r = ordering_reaction();
  std::vector<double> T, P;
  states(4096, T, P);
  const auto times = static_cast<std::size_t>(s.range(0));
  std::vector<double> TT, PP;
  for (std::size_t i = 0; i < T.size(); ++i)
    for (std::size_t k = 0; k < times; ++k) TT.push_back(T[i]), PP.push_back(P[i]);
  for (auto _ : s) {
    auto all = r.at(TT, PP, 1);
    benchmark::DoNotOptimize(all);
  }
  s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(TT.size()));
}
BENCHMARK(BM_ReactionOrderingArray)->Arg(1)->Arg(2);

void BM_WaterState(benchmark::State& s) {
  std::vector<double> T, P;
  states(4096, T, P);
  std::size_t i = 0;
  for (auto _ : s) {
    auto w = veltraq::water(T[i], P[i]);
    benchmark::DoNotOptimize(w);
    i = (i + 1) % T.size();
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_WaterState);

// Water alone at one of the states of bench/run_all.py's comparison, by (T, P) or (T, D):
// the temperature steps by 1e-4 degC from call to call through 64 values, so every call is a
// new state.
void waterat(benchmark::State& s, double T, double P, double D, veltraq::Options o = {}) {
  std::size_t i = 0;
  for (auto _ : s) {
    const double t = T + 1e-4 * static_cast<double>(i);
    auto w = D > 0 ? veltraq::water_density(t, D, o) : veltraq::water(t, P, o);
    if (!w) s.SkipWithError(w.error().message.c_str());
    benchmark::DoNotOptimize(w);
    i = (i + 1) % 64;
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK_CAPTURE(waterat, liquid, 25.0, 1000.0, 0.0)->Name("library/water/liquid");
BENCHMARK_CAPTURE(waterat, steam, 300.0, 10.0, 0.0)->Name("library/water/steam");
BENCHMARK_CAPTURE(waterat, supercritical, 500.0, 1000.0, 0.0)->Name("library/water/supercritical");
BENCHMARK_CAPTURE(waterat, nearcritical, 376.85, 230.0, 0.0)->Name("library/water/nearcritical");
BENCHMARK_CAPTURE(waterat, TD_liquid, 200.0, 0.0, 0.9)->Name("library/water/TD_liquid");

// The same by IAPWS-95, and its (T, P) state at the conditions of the (T, D) one.
const veltraq::Options IAPWS95{.model = veltraq::WaterModel::IAPWS95};
void iapws95at(benchmark::State& s, double T, double P, double D) { waterat(s, T, P, D, IAPWS95); }
void iapws95tp_of_td(benchmark::State& s, double T, double D) {
  const auto w = veltraq::water_density(T, D, IAPWS95);
  if (!w) return s.SkipWithError(w.error().message.c_str());
  waterat(s, T, w->P, 0.0, IAPWS95);
}
BENCHMARK_CAPTURE(iapws95at, liquid, 25.0, 1000.0, 0.0)->Name("library/iapws95/liquid");
BENCHMARK_CAPTURE(iapws95at, steam, 300.0, 10.0, 0.0)->Name("library/iapws95/steam");
BENCHMARK_CAPTURE(iapws95at, TD_liquid, 200.0, 0.0, 0.9)->Name("library/iapws95/TD_liquid");
BENCHMARK_CAPTURE(iapws95tp_of_td, TP_liquid, 200.0, 0.9)->Name("library/iapws95/TP_liquid");

// A million states through the array call on threads threads (0 = every core).
void BM_MillionStates(benchmark::State& s) {
  const auto& r = reaction();
  std::vector<double> T, P;
  states(1000000, T, P);
  const int threads = static_cast<int>(s.range(0));
  for (auto _ : s) {
    auto all = r.at(T, P, threads);
    benchmark::DoNotOptimize(all);
  }
  s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(T.size()));
  s.counters["threads"] = threads == 0 ? std::thread::hardware_concurrency() : threads;
}
BENCHMARK(BM_MillionStates)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
