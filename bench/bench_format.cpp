// Throughput of formatted and free-format writes of typical table rows to a text file
// (CR LF lines, written in large blocks) and into a string unit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int benchunit = 90;
constexpr int drainevery = 4096;  // rows written before the string unit is emptied

const char* const rowtmpl =
    "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x, 1x,f9.1,/)";

// One reaction-table row: temperature, pressure, density, log K, dG, dH, dS, dV, dCp.
void BM_TableRowToFile(benchmark::State& state) {
  char name[21];
  std::snprintf(name, sizeof name, "/tmp/bfmt%d.txt", static_cast<int>(getpid()));
  ::unlink(name);
  if (!openf(6, benchunit, Text<20>(name), 2, 1, 1, 0)) {
    state.SkipWithError("cannot create the output file");
    return;
  }
  double t = 25.0;
  for (auto _ : state) {
    fmtwrt(benchunit, rowtmpl, {t, 500.0, 0.99712, -3.98765, 5432.1, -12345.6, -23.45, 1.25, -45.6});
    t += 0.001;
  }
  state.SetItemsProcessed(state.iterations());
  closeu(benchunit);
  ::unlink(name);
}
BENCHMARK(BM_TableRowToFile);

void BM_TableRow(benchmark::State& state) {
  usestringout(benchunit, true);
  double t = 25.0;
  long n = 0;
  for (auto _ : state) {
    fmtwrt(benchunit, rowtmpl, {t, 500.0, 0.99712, -3.98765, 5432.1, -12345.6, -23.45, 1.25, -45.6});
    t += 0.001;
    if (++n % drainevery == 0) benchmark::DoNotOptimize(takestring(benchunit));
  }
  state.SetItemsProcessed(state.iterations());
  takestring(benchunit);
}
BENCHMARK(BM_TableRow);

// A row of twelve E-format values.
void BM_ExponentRow(benchmark::State& state) {
  usestringout(benchunit, true);
  double x = 1.2345678e-3;
  long n = 0;
  for (auto _ : state) {
    fmtwrt(benchunit, "(12(e14.7,2x))", {x, -x, x * 3, x * 7, x * 1e5, x * 1e-5, x, x, x, x, x, x});
    x *= 1.0001;
    if (++n % drainevery == 0) benchmark::DoNotOptimize(takestring(benchunit));
  }
  state.SetItemsProcessed(state.iterations());
  takestring(benchunit);
}
BENCHMARK(BM_ExponentRow);

// A free-format line of five reals, as saved in conditions files.
void BM_FreeRow(benchmark::State& state) {
  usestringout(benchunit, true);
  double x = 0.1;
  long n = 0;
  for (auto _ : state) {
    freewrt(benchunit, {x, 2 * x, 3 * x, 4 * x, 5 * x});
    x += 0.001;
    if (++n % drainevery == 0) benchmark::DoNotOptimize(takestring(benchunit));
  }
  state.SetItemsProcessed(state.iterations());
  takestring(benchunit);
}
BENCHMARK(BM_FreeRow);

}  // namespace
