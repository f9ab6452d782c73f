// Whole calculator runs, in process, on the default one-phase grid of the shipped database:
// 300 reactions BRUCITE = PERICLASE + H2O,g against 300 reactions MAGNESITE = PERICLASE + CO2,g.
// Steam at 1 bar is taken from the water equations once per temperature of the run, so the
// two cost about the same.  Counter per_reaction: seconds of run time per reaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/records.h"
#include "run/run_sequence.h"
#include "textio/units.h"

namespace {

namespace fs = std::filesystem;

constexpr int NREAC = 300;

// Reaction file of NREAC copies of mineral = PERICLASE + gas (no aqueous species, no H2O).
void writerxn(const fs::path& file, const char* mineral, const char* gas) {
  std::ofstream f(file, std::ios::binary);
  for (int i = 0; i < 13; ++i) f << " header line\r\n";
  f << " " << NREAC << " 0\r\n";
  char line[128];
  for (int r = 0; r < NREAC; ++r) {
    f << "\r\n reaction " << r + 1 << "\r\n2 0 1 0\r\n";
    for (auto [c, name] : {std::pair{-1.0, mineral}, {1.0, "PERICLASE"}, {1.0, gas}}) {
      std::snprintf(line, sizeof line, " %9.3f  %-20s  %-30s\r\n", c, name, name);
      f << line;
    }
  }
}

void run(benchmark::State& state, const char* mineral, const char* gas) {
  const fs::path dir = fs::temp_directory_path() / ("veltraq_bench_rr_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(VELTRAQ_BINARY_DIR) / "data" / "dkelvahp.dat", dir / "dkelvahp.dat",
                fs::copy_options::overwrite_existing);
  writerxn(dir / "bench.rxn", mineral, gas);
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  // Default database; default grid, one-phase region; reaction file; tabulation file; no plots.
  const std::string answers = "y\n1\n1\n1\nbench.rxn\nbench.tab\n1\n";
  for (auto _ : state) {
    fs::remove("bench.tab");
    usestringin(io.conin, answers);
    usestringout(io.conout, false);
    runveltraq();
    benchmark::DoNotOptimize(takestring(io.conout).size());
    for (int u : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  }
  useconsole();
  fs::current_path(here);
  fs::remove_all(dir);
  state.counters["per_reaction"] = benchmark::Counter(
      NREAC, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(run, steam, "BRUCITE", "H2O,g")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, co2, "MAGNESITE", "CO2,g")->Unit(benchmark::kMillisecond);
