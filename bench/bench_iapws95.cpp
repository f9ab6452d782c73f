// IAPWS-95 per (T, P) state: the density solve with all properties, over a fixed grid of 500
// states from 0 to 1000 degC and 0.01 bar to 10 kbar (states within 2 % of the saturation
// pressure left out, as bench/bench_iapws95_python.py does for its side of the comparison);
// single states in each region; and the saturation curve by T and by P.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "water/iapws95.h"

using namespace veltraq;

namespace {
// The grid: 20 temperatures by 25 log-spaced pressures (K, MPa).
std::vector<std::pair<double, double>> grid() {
  std::vector<std::pair<double, double>> g;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 25; ++j) {
      const double t = 273.15 + 1000.0 * (i + 0.5) / 20.0, p = std::pow(10.0, -3.0 + 6.0 * (j + 0.5) / 25.0);
      if (t < iapws95::tc && std::fabs(p / iapws95::psataux(t) - 1.0) < 0.02) continue;
      g.push_back({t, p});
    }
  return g;
}

void gridStates(benchmark::State& state) {
  const auto g = grid();
  for (auto _ : state)
    for (const auto& [t, p] : g) {
      const iapws95::Tau95 k = iapws95::tauterms(t);
      const auto rho = iapws95::density95(k, p);
      if (!rho) {
        state.SkipWithError(rho.error().c_str());
        return;
      }
      benchmark::DoNotOptimize(iapws95::state95(k, *rho));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g.size()));
  state.counters["states"] = static_cast<double>(g.size());
}

void one(benchmark::State& state, double t, double p) {  // degC, bar
  for (auto _ : state) benchmark::DoNotOptimize(iapws95::water95(t, p));
  state.SetItemsProcessed(state.iterations());
}
void liquid(benchmark::State& s) { one(s, 25.0, 1.0); }
void liquidHigh(benchmark::State& s) { one(s, 300.0, 5000.0); }
void steam(benchmark::State& s) { one(s, 300.0, 10.0); }
void supercritical(benchmark::State& s) { one(s, 800.0, 2000.0); }
void nearCritical(benchmark::State& s) { one(s, 376.85, 230.0); }
void satByT(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(iapws95::saturation95(200.0, true));
}
void satByP(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(iapws95::saturation95(50.0, false));
}
}  // namespace

BENCHMARK(gridStates)->Unit(benchmark::kMicrosecond);
BENCHMARK(liquid);
BENCHMARK(liquidHigh);
BENCHMARK(steam);
BENCHMARK(supercritical);
BENCHMARK(nearCritical);
BENCHMARK(satByT);
BENCHMARK(satByP);
