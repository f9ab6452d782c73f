// Species lookup in the shipped database: the calculator's scan of the name records for the
// last species (the longest search) and for every species once, the table's lookup by name,
// and reading the whole database into memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/record_layout.h"
#include "database/species_table.h"
#include "run/records.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

namespace {

// The shipped database opened on the database unit as the calculator opens it, once.
const thermo::SpeciesTable& opened() {
  static const thermo::SpeciesTable table = [] {
    const std::filesystem::path db = std::filesystem::path(VELTRAQ_BINARY_DIR) / "data/dkelvahp.dat";
    std::filesystem::current_path(db.parent_path());
    dbfile = "dkelvahp.dat";
    if (!openf(io.conout, io.dbunit, dbfile, 1, 2, 1, DBRECL)) std::abort();
    fmtrd(io.dbunit, 1, dirfmt,
          {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs});
    fmtrd(io.dbunit, 2, dirfmt,
          {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a});
    loaddb(dbfile);
    return thermo::read_species_file(db).value();
  }();
  return table;
}

int nm1234() { return rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4; }

// The dialogue's search over every species for the last one.
void BM_match_last(benchmark::State& state) {
  const thermo::SpeciesTable& t = opened();
  const Text<20> name = t.info(t.entries.back()).name;
  const int nm = nm1234(), all = nm + rlimit.ngas + rlimit.naqs;
  for (auto _ : state) {
    Text<30> formula;
    int rec = 0;
    benchmark::DoNotOptimize(match(name, formula, rec, rlimit.rec1m1, 1, all, nm));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_match_last);

// Every species of the database looked up once by the dialogue's search.
void BM_match_every(benchmark::State& state) {
  const thermo::SpeciesTable& t = opened();
  std::vector<Text<20>> names;
  for (const auto& e : t.entries) names.push_back(t.info(e).name);
  const int nm = nm1234(), all = nm + rlimit.ngas + rlimit.naqs;
  for (auto _ : state) {
    for (const Text<20>& n : names) {
      Text<30> formula;
      int rec = 0;
      benchmark::DoNotOptimize(match(n, formula, rec, rlimit.rec1m1, 1, all, nm));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(names.size()));
}
BENCHMARK(BM_match_every);

// The table's lookup by name of every species.
void BM_table_find_every(benchmark::State& state) {
  const thermo::SpeciesTable& t = opened();
  std::vector<std::string> names;
  for (const auto& e : t.entries) names.emplace_back(t.info(e).name.trimmed());
  for (auto _ : state)
    for (const std::string& n : names) benchmark::DoNotOptimize(t.find(n));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(names.size()));
}
BENCHMARK(BM_table_find_every);

// The whole direct-access database read into a table.
void BM_read_database(benchmark::State& state) {
  opened();
  const std::filesystem::path db = std::filesystem::path(VELTRAQ_BINARY_DIR) / "data/dkelvahp.dat";
  for (auto _ : state) benchmark::DoNotOptimize(thermo::read_species_file(db));
}
BENCHMARK(BM_read_database);

}  // namespace
