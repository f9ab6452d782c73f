// Calls per second of h2o92 for (T, P) requests in liquid, steam, supercritical fluid and the
// critical region, for (T, density) requests, and for saturation requests by T and by P.
#include <benchmark/benchmark.h>

#include "water/h2o92.h"

namespace {
void request(benchmark::State& state, int isat, int iopt, double t, double p, double d) {
  H2oStates states;
  H2oProps props;
  int error = 0;
  WaterWorkspace ws;
  for (auto _ : state) {
    H2oSpecs specs{2, 2, 2, 5, 1, isat, iopt, 1, 4, 0};
    states = H2oStates{t, p, d, 0.0};
    h2o92(specs, states, props, error, ws);
    benchmark::DoNotOptimize(props);
  }
  if (error != 0) state.SkipWithError("request refused");
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void tpLiquid(benchmark::State& s) { request(s, 0, 2, 25.0, 1000.0, 0.0); }
void tpLiquid1bar(benchmark::State& s) { request(s, 0, 2, 25.0, 1.0, 0.0); }
void tpSteam(benchmark::State& s) { request(s, 0, 2, 300.0, 10.0, 0.0); }
void tpSupercritical(benchmark::State& s) { request(s, 0, 2, 500.0, 1000.0, 0.0); }
void tpCriticalRegion(benchmark::State& s) { request(s, 0, 2, 376.85, 230.0, 0.0); }
void tdLiquid(benchmark::State& s) { request(s, 0, 1, 200.0, 0.0, 0.9); }
void satByT(benchmark::State& s) { request(s, 1, 1, 200.0, 0.0, 0.0); }
void satByP(benchmark::State& s) { request(s, 1, 2, 0.0, 50.0, 0.0); }
void satCriticalRegion(benchmark::State& s) { request(s, 1, 1, 372.0, 0.0, 0.0); }
}  // namespace

BENCHMARK(tpLiquid);
BENCHMARK(tpLiquid1bar);
BENCHMARK(tpSteam);
BENCHMARK(tpSupercritical);
BENCHMARK(tpCriticalRegion);
BENCHMARK(tdLiquid);
BENCHMARK(satByT);
BENCHMARK(satByP);
BENCHMARK(satCriticalRegion);
