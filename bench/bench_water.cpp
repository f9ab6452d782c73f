// Cost of one water state: h2o92 for (T, P) requests in liquid, steam, supercritical fluid and
// the critical region, for (T, density) requests and for saturation requests by T and by P;
// each at temperatures that change from call to call (every saturation solve made anew) and
// at one temperature over and over (the saturation state reused, as along a grid).  And the
// h2oprops path per state with its output line written, and the line alone.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "water/h2o92.h"
#include "programs/h2oprops_line.h"

using namespace veltraq;

namespace {
// Temperatures cycled through: more than the workspace keeps, so no state is reused.
constexpr int ncycle = 2 * Satcache::size + 1;
constexpr double tstep = 1e-3;  // degC between the cycled temperatures

struct Req {
  int isat, iopt;
  double t, p, d;
};

void solve(const Req& q, double t, WaterWorkspace& ws, H2oSpecs& specs, H2oStates& states, H2oProps& props,
           int& error) {
  specs = H2oSpecs{2, 2, 2, 5, 1, q.isat, q.iopt, 1, 4, 0};
  states = H2oStates{t, q.p, q.d, 0.0};
  h2o92(specs, states, props, error, ws);
}

// reuse: the same temperature every call; else cycled.
void request(benchmark::State& state, const Req& q, bool reuse) {
  WaterWorkspace ws;
  H2oSpecs specs;
  H2oStates states;
  H2oProps props;
  int error = 0, k = 0;
  for (auto _ : state) {
    const double t = (reuse || (q.iopt == 2 && q.isat == 1)) ? q.t : q.t + tstep * (k++ % ncycle);
    solve(q, t, ws, specs, states, props, error);
    benchmark::DoNotOptimize(props);
  }
  if (error != 0) state.SkipWithError("request refused");
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The h2oprops path: the request, its line formatted and written (to /dev/null).
void h2oprops(benchmark::State& state, const Req& q) {
  std::FILE* out = std::fopen("/dev/null", "w");
  WaterWorkspace ws;
  H2oSpecs specs;
  H2oStates states;
  H2oProps props;
  int error = 0, k = 0;
  char line[h2olinemax];
  for (auto _ : state) {
    solve(q, q.t + tstep * (k++ % ncycle), ws, specs, states, props, error);
    std::fwrite(line, 1, h2oline(line, error, specs(6), specs(10), states, props), out);
  }
  std::fclose(out);
  if (error != 0) state.SkipWithError("request refused");
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The output line alone, by h2oline and, for comparison, by printf's %.17g.
void lineonly(benchmark::State& state, bool byprintf) {
  WaterWorkspace ws;
  H2oSpecs specs;
  H2oStates states;
  H2oProps props;
  int error = 0;
  solve({0, 2, 25.0, 1000.0, 0.0}, 25.0, ws, specs, states, props, error);
  char line[h2olinemax];
  for (auto _ : state) {
    if (byprintf) {
      int n = std::snprintf(line, sizeof line, "%d %d %d", error, specs(6), specs(10));
      for (int i = 1; i <= 4; ++i) n += std::snprintf(line + n, sizeof line - n, " %.17g", states(i));
      for (int i = 1; i <= 46; ++i) n += std::snprintf(line + n, sizeof line - n, " %.17g", props(i));
      benchmark::DoNotOptimize(n);
    } else {
      benchmark::DoNotOptimize(h2oline(line, error, specs(6), specs(10), states, props));
    }
    benchmark::ClobberMemory();
  }
}

const Req liquid{0, 2, 25.0, 1000.0, 0.0}, liquid1bar{0, 2, 25.0, 1.0, 0.0}, steam{0, 2, 300.0, 10.0, 0.0};
const Req supercritical{0, 2, 500.0, 1000.0, 0.0}, critical{0, 2, 376.85, 230.0, 0.0};
const Req tdliquid{0, 1, 200.0, 0.0, 0.9}, satt{1, 1, 200.0, 0.0, 0.0}, satp{1, 2, 0.0, 50.0, 0.0};
const Req satcritical{1, 1, 372.0, 0.0, 0.0};
}  // namespace

#define WATER_CASE(name, req)                                                               \
  BENCHMARK_CAPTURE(request, name, req, false)->Name("water/" #name);                       \
  BENCHMARK_CAPTURE(request, name##_reused, req, true)->Name("water/" #name "/reused");
WATER_CASE(tpLiquid, liquid)
WATER_CASE(tpLiquid1bar, liquid1bar)
WATER_CASE(tpSteam, steam)
WATER_CASE(tpSupercritical, supercritical)
WATER_CASE(tpCriticalRegion, critical)
WATER_CASE(tdLiquid, tdliquid)
WATER_CASE(satByT, satt)
WATER_CASE(satCriticalRegion, satcritical)
BENCHMARK_CAPTURE(request, satByP, satp, false)->Name("water/satByP");
BENCHMARK_CAPTURE(h2oprops, liquid, liquid1bar)->Name("h2oprops/liquid");
BENCHMARK_CAPTURE(h2oprops, steam, steam)->Name("h2oprops/steam");
BENCHMARK_CAPTURE(h2oprops, supercritical, supercritical)->Name("h2oprops/supercritical");
BENCHMARK_CAPTURE(h2oprops, nearcritical, critical)->Name("h2oprops/nearcritical");
BENCHMARK_CAPTURE(h2oprops, tdliquid, tdliquid)->Name("h2oprops/tdliquid");
BENCHMARK_CAPTURE(lineonly, tochars, false)->Name("h2oprops/line/to_chars");
BENCHMARK_CAPTURE(lineonly, printf, true)->Name("h2oprops/line/printf");
