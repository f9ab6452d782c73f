// Fuzz target: the reaction-file reader on an arbitrary file against the shipped database,
// then the loading of the species of the first reactions read.  The data is the file; the
// console answers the file-name prompt with its name.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "database/record_layout.h"
#include "fuzz/harness.h"
#include "records/run.h"
#include "records/setup.h"
#include "run/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int loaded = 3;  // reactions whose species are loaded after a successful read

// Open the shipped database on dbunit (under a short name in the scratch folder) and read
// its directory and the database into memory, once for the whole fuzzing run: the records of
// that run.
Run& opendb() {
  static const auto run = std::make_unique<Run>();
  Setup& setup = run->setup;
  Rlimit& rlimit = setup.rlimit;
  Fname& dbfile = setup.dbfile;
  fuzz::enterscratch();
  unlink("db.dat");
  if (symlink(DEFAULT_DB, "db.dat") != 0) std::abort();
  dbfile = "db.dat";
  usestringout(io.conout, false);
  if (!openf(io.conout, io.dbunit, dbfile, 1, 2, 1, DBRECL)) std::abort();
  fmtrd(io.dbunit, 1, dirfmt,
        {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs});
  fmtrd(io.dbunit, 2, dirfmt,
        {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a});
  loaddb(setup.dbmem, rlimit, dbfile.trimmed());
  return *run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Run& run = opendb();
  Setup& setup = run.setup;
  fuzz::putfile("rf.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::consolestrings("rf.dat\n");
  fuzz::guarded([&] {
    int nreac = 0, wetrxn = 0;
    readrf(setup, nreac, wetrxn);
    for (int r = 1; r <= std::min(nreac, loaded); ++r) getmgi(run.slots, setup, r);
  });
  closeu(io.rfunit);
  closeu(io.conin);
  closeu(io.conout);
  return 0;
}
