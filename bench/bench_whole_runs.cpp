// Whole calculator runs, in process, on the default one-phase grid (10 isobars x 11 temperatures)
// of the shipped database: 100 and 1000 reactions among minerals and gases only (no solvent
// grid), and among minerals, gases, aqueous species and H2O (solvent grid, aqueous equations);
// 300 reactions BRUCITE = PERICLASE + H2O,g against 300 reactions MAGNESITE = PERICLASE + CO2,g
// (steam at 1 bar is taken from the water equations once per temperature of the run, so the two
// cost about the same).  The reaction files are generated in a scratch folder; the console goes
// to a string.  Counter per_reaction: seconds of run time per reaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "records/run.h"
#include "records/setup.h"
#include "sequence/run_sequence.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

namespace fs = std::filesystem;

struct Term {
  double c;
  const char* name;
  char cls;  // m mineral, a aqueous species, g gas, w H2O
};
using Reaction = std::vector<Term>;

// Reactions among minerals and gases of the shipped database.
const std::vector<Reaction> dry = {
    {{-1, "CALCITE", 'm'}, {-1, "QUARTZ", 'm'}, {1, "WOLLASTONITE", 'm'}, {1, "CO2,g", 'g'}},
    {{-1, "ARAGONITE", 'm'}, {1, "CALCITE", 'm'}},
    {{-1, "KYANITE", 'm'}, {1, "SILLIMANITE", 'm'}},
    {{-1, "ANDALUSITE", 'm'}, {1, "SILLIMANITE", 'm'}},
    {{-1, "QUARTZ", 'm'}, {1, "COESITE", 'm'}},
    {{-1, "MAGNESITE", 'm'}, {1, "PERICLASE", 'm'}, {1, "CO2,g", 'g'}},
    {{-1, "DOLOMITE", 'm'}, {1, "CALCITE", 'm'}, {1, "MAGNESITE", 'm'}},
    {{-1, "FORSTERITE", 'm'}, {-1, "QUARTZ", 'm'}, {2, "ENSTATITE", 'm'}},
    {{-1, "JADEITE", 'm'}, {-1, "QUARTZ", 'm'}, {1, "ALBITE", 'm'}},
    {{-1, "BRUCITE", 'm'}, {1, "PERICLASE", 'm'}, {1, "H2O,g", 'g'}},
};

// Reactions with aqueous species and H2O.
const std::vector<Reaction> wet = {
    {{-1, "QUARTZ", 'm'}, {1, "SiO2,aq", 'a'}},
    {{-1, "CALCITE", 'm'}, {1, "Ca+2", 'a'}, {1, "CO3-2", 'a'}},
    {{1, "H+", 'a'}, {1, "OH-", 'a'}, {-1, "H2O", 'w'}},
    {{-1, "CO2,aq", 'a'}, {1, "H+", 'a'}, {1, "HCO3-", 'a'}, {-1, "H2O", 'w'}},
    {{-1, "HCO3-", 'a'}, {1, "H+", 'a'}, {1, "CO3-2", 'a'}},
    {{1, "CO2,aq", 'a'}, {-1, "CO2,g", 'g'}},
    {{-1, "HALITE", 'm'}, {1, "Na+", 'a'}, {1, "Cl-", 'a'}},
    {{-1, "NaCl,aq", 'a'}, {1, "Na+", 'a'}, {1, "Cl-", 'a'}},
    {{-1, "BRUCITE", 'm'}, {-2, "H+", 'a'}, {1, "Mg+2", 'a'}, {2, "H2O", 'w'}},
    {{-1, "NH4+", 'a'}, {1, "NH3,aq", 'a'}, {1, "H+", 'a'}},
};

// One reaction, with steam or carbon dioxide as its gas.
const std::vector<Reaction> steam = {{{-1, "BRUCITE", 'm'}, {1, "PERICLASE", 'm'}, {1, "H2O,g", 'g'}}};
const std::vector<Reaction> co2 = {{{-1, "MAGNESITE", 'm'}, {1, "PERICLASE", 'm'}, {1, "CO2,g", 'g'}}};

// Reaction file of n reactions taken in turn from set, with the solvent switch iwet.
void writerxn(const fs::path& file, const std::vector<Reaction>& set, int n, int iwet) {
  std::ofstream f(file, std::ios::binary);
  for (int i = 0; i < 13; ++i) f << " header line\r\n";
  f << " " << n << " " << iwet << "\r\n";
  char line[128];
  for (int r = 0; r < n; ++r) {
    const Reaction& x = set[static_cast<std::size_t>(r) % set.size()];
    int cnt[4] = {0, 0, 0, 0};
    for (const Term& t : x) ++cnt[t.cls == 'm' ? 0 : t.cls == 'a' ? 1 : t.cls == 'g' ? 2 : 3];
    f << "\r\n reaction " << r + 1 << "\r\n";
    f << cnt[0] << " " << cnt[1] << " " << cnt[2] << " " << cnt[3] << "\r\n";
    for (char cls : {'m', 'a', 'g', 'w'}) {
      for (const Term& t : x) {
        if (t.cls != cls) continue;
        std::snprintf(line, sizeof line, " %9.3f  %-20s  %-30s\r\n", t.c, t.name, t.name);
        f << line;
      }
    }
  }
}

// The folder of the benchmark program's build tree, for the shipped database beside it.
fs::path builddir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

void wholerun(benchmark::State& state, const std::vector<Reaction>* set, int iwet) {
  const int n = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / ("veltraq_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::copy_file(builddir() / "data" / "dkelvahp.dat", dir / "dkelvahp.dat",
                fs::copy_options::overwrite_existing);
  writerxn(dir / "bench.rxn", *set, n, iwet);
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  // Default database; default grid, one-phase region; reaction file; tabulation file; no plots.
  const std::string answers = "y\n1\n1\n1\nbench.rxn\nbench.tab\n1\n";
  // One run's records for every iteration, so that the caches a run keeps (trace fields, steam,
  // ordering solves) are warm after the first, as these rows have always been measured; runs
  // of the program itself, each on fresh records, are timed by bench/run_all.py.
  const auto run = std::make_unique<Run>();
  for (auto _ : state) {
    fs::remove("bench.tab");
    usestringin(io.conin, answers);
    usestringout(io.conout, false);
    runveltraq(*run);
    benchmark::DoNotOptimize(takestring(io.conout).size());
    for (int u : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  }
  useconsole();
  fs::current_path(here);
  fs::remove_all(dir);
  state.counters["per_reaction"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(wholerun, minerals_gases, &dry, 0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholerun, with_aqueous, &wet, 1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholerun, steam, &steam, 0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholerun, co2, &co2, 0)->Arg(300)->Unit(benchmark::kMillisecond);
