// Species lookup by name in the direct-access database: one name searched in its own class, as
// the reaction-file reader does, and over every species, as the reaction dialogue does.  The
// names stand at the start, middle and end of their classes in the shipped database and are
// in every compilation of it, so that a database before and after a change of its contents
// can be timed side by side:
//   bench_lookup                          the database of this build tree (data/dkelvahp.dat)
//   VELTRAQ_BENCH_DB=/path/old.dat bench_lookup
// Counter records: records examined by one lookup.  Where the in-memory species table of the
// database core is at hand, the same names are also looked up in it, and the reading of the
// whole table is timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "database/record_layout.h"
#include "records/run.h"
#include "records/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"
#if __has_include("database/species_table.h")
#include "database/species_table.h"
#define VELTRAQ_BENCH_TABLE 1
#endif

using namespace veltraq;

namespace {

namespace fs = std::filesystem;

// The database to time: VELTRAQ_BENCH_DB, else the one built beside this program.
fs::path database() {
  if (const char* p = std::getenv("VELTRAQ_BENCH_DB")) return fs::absolute(p);
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "dkelvahp.dat";
}

// The class a name is looked up in; Any is every species.
enum class Range { Minerals, Gases, Aqueous, Any };

// The database copied to a scratch folder and opened on the database unit, its directory read
// into the records of a run of its own.
class OpenDatabase {
 public:
  OpenDatabase() {
    fs::create_directories(dir_);
    fs::copy_file(database(), dir_ / "dkelvahp.dat", fs::copy_options::overwrite_existing);
    fs::current_path(dir_);
    usestringout(io.conout, false);
    ok_ = openf(io.conout, io.dbunit, Text<20>("dkelvahp.dat"), 1, 2, 1, DBRECL);
    if (!ok_) return;
    Rlimit& rlimit = run_->setup.rlimit;
    fmtrd(io.dbunit, 1, dirfmt,
          {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs});
    fmtrd(io.dbunit, 2, dirfmt,
          {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a});
    loaddb(run_->setup.dbmem, rlimit, "dkelvahp.dat");
  }
  ~OpenDatabase() {
    closeu(io.dbunit);
    useconsole();
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  bool ok() const { return ok_; }
  Run& run() { return *run_; }

 private:
  fs::path home_ = fs::current_path();
  fs::path dir_ = fs::temp_directory_path() / ("veltraq_bench_lookup_" + std::to_string(getpid()));
  bool ok_ = false;
  std::unique_ptr<Run> run_ = std::make_unique<Run>();
};

// A search over range r: its first record, first and last species index (match takes the two
// indices).
struct Span {
  int firstrec, first, last;
};
Span span(const Rlimit& rlimit, Range r, int nm) {
  const int ng = rlimit.ngas, na = rlimit.naqs;
  switch (r) {
    case Range::Minerals: return {rlimit.rec1m1, 1, nm};
    case Range::Gases: return {rlimit.rec1g, nm + 1, nm + ng};
    case Range::Aqueous: return {rlimit.rec1a, nm + ng + 1, nm + ng + na};
    case Range::Any: break;
  }
  return {rlimit.rec1m1, 1, nm + ng + na};
}

void lookup(benchmark::State& state, const char* name, Range range) {
  OpenDatabase db;
  if (!db.ok()) {
    state.SkipWithError(("cannot open " + database().string()).c_str());
    return;
  }
  const Rlimit& rlimit = db.run().setup.rlimit;
  const Dbmem& dbmem = db.run().setup.dbmem;
  const int nm = rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4;
  const Span s = span(rlimit, range, nm);
  const Text<20> key(name);
  Text<30> form;
  int rec = 0;
  if (!match(dbmem, key, form, rec, s.first, s.last)) {
    state.SkipWithError((std::string(name) + " is not in " + database().string()).c_str());
    return;
  }
  int examined = 1;  // the entries of the range up to the name (their name records checked)
  for (int mga = s.first, r = s.firstrec; r != rec; r = nxtrec(rlimit, r, mga, nm), ++mga) ++examined;
  for (auto _ : state) {
    match(dbmem, key, form, rec, s.first, s.last);
    benchmark::DoNotOptimize(rec);
  }
  state.counters["records"] = examined;
  state.SetItemsProcessed(state.iterations());
}

#ifdef VELTRAQ_BENCH_TABLE
// The whole database read into the in-memory table.
void table_read(benchmark::State& state) {
  const fs::path path = database();
  for (auto _ : state) {
    auto t = thermo::read_species_file(path);
    if (!t) {
      state.SkipWithError(t.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(t->entries.size());
  }
  state.SetItemsProcessed(state.iterations());
}

// One name looked up in the in-memory table, in its class or over every species.
void table_find(benchmark::State& state, const char* name, Range range) {
  const auto t = thermo::read_species_file(database());
  if (!t) {
    state.SkipWithError(t.error().c_str());
    return;
  }
  std::optional<thermo::SpeciesClass> cls;
  if (range == Range::Minerals) cls = thermo::SpeciesClass::mineral;
  if (range == Range::Gases) cls = thermo::SpeciesClass::gas;
  if (range == Range::Aqueous) cls = thermo::SpeciesClass::aqueous;
  if (t->find(name, cls) == nullptr) {
    state.SkipWithError((std::string(name) + " is not in " + database().string()).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(t->find(name, cls));
  state.SetItemsProcessed(state.iterations());
}
#endif

}  // namespace

namespace {

// The names looked up: in their class, as a reaction file names them, and over every species,
// as the reaction dialogue looks them up.
struct Case {
  const char* label;
  const char* name;
  Range range;
};
const Case cases[] = {
    {"ALBITE_first_mineral", "ALBITE", Range::Minerals},  {"WOLLASTONITE", "WOLLASTONITE", Range::Minerals},
    {"QUARTZ_last_mineral", "QUARTZ", Range::Minerals},   {"CO2g_gas", "CO2,g", Range::Gases},
    {"H2aq_last_aqueous", "H2,aq", Range::Aqueous},       {"any_ALBITE", "ALBITE", Range::Any},
    {"any_CO2g", "CO2,g", Range::Any},                    {"any_H2aq_last_species", "H2,aq", Range::Any},
};

// Registers fn as prefix/label for every case.
bool registercases(const char* prefix, void (*fn)(benchmark::State&, const char*, Range)) {
  for (const Case& c : cases)
    benchmark::RegisterBenchmark((std::string(prefix) + "/" + c.label).c_str(), fn, c.name, c.range);
  return true;
}

const bool lookups = registercases("lookup", lookup);
#ifdef VELTRAQ_BENCH_TABLE
BENCHMARK(table_read)->Unit(benchmark::kMicrosecond);
const bool tablefinds = registercases("table_find", table_find);
#endif

}  // namespace
