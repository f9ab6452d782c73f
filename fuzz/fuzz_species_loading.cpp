// Fuzz target: species loading from an arbitrary direct-access database.  The data is the
// file; its directory is read as the calculator reads it, then the first entries of every
// class are loaded and a name is looked up among the minerals.  Each step runs on its own,
// so a stop in one does not hide the others.
#include <cstdint>
#include <memory>
#include <string_view>

#include "database/record_layout.h"
#include "fuzz/harness.h"
#include "records/run.h"
#include "records/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int perclass = 2;  // entries loaded from each class

// Load the first entries of one class: kind 0 minerals, 1 gases, 2 aqueous species.
// Given: firstrec, first record; first, last, species index range.
void loadclass(Run& run, int kind, int firstrec, int first, int last, int nm1234) {
  int rec = firstrec;
  for (int k = 0, mga = first; k < perclass && mga <= last; ++k, ++mga) {
    fuzz::guarded([&] {
      if (kind == 0)
        getmin(run.slots, run.setup, 1 + k, rec);
      else if (kind == 1)
        getgas(run.slots, run.setup, 1 + k, rec);
      else
        getaqs(run.slots, run.setup, 1 + k, rec);
    });
    rec = nxtrec(run.setup.rlimit, rec, mga, nm1234);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterscratch();
  fuzz::putfile("sp.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::consolestrings("");
  // The records of the fuzzing run: the directory and the database of each input anew.
  static const auto run = std::make_unique<Run>();
  const Fname dbfile("sp.dat");
  Rlimit& rlimit = run->setup.rlimit;
  rlimit = Rlimit{};
  run->setup.dbmem = Dbmem{};
  const bool open =
      fuzz::guarded([&] {
        if (!openf(io.conout, io.dbunit, dbfile, 1, 2, 1, DBRECL)) stoprun(0);
        fmtrd(io.dbunit, 1, dirfmt,
              {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs});
        fmtrd(io.dbunit, 2, dirfmt,
              {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g,
               rlimit.rec1a});
        loaddb(run->setup.dbmem, rlimit, dbfile.trimmed());
      }) == -1;
  if (open) {
    const Rlimit& d = rlimit;
    const int nm1 = d.nmin1, nm12 = nm1 + d.nmin2, nm123 = nm12 + d.nmin3;
    const int nm1234 = nm123 + d.nmin4, ng = nm1234 + d.ngas, na = ng + d.naqs;
    loadclass(*run, 0, d.rec1m1, 1, nm1, nm1234);
    loadclass(*run, 0, d.rec1m2, nm1 + 1, nm12, nm1234);
    loadclass(*run, 0, d.rec1m3, nm12 + 1, nm123, nm1234);
    loadclass(*run, 0, d.rec1m4, nm123 + 1, nm1234, nm1234);
    loadclass(*run, 1, d.rec1g, nm1234 + 1, ng, nm1234);
    loadclass(*run, 2, d.rec1a, ng + 1, na, nm1234);
    fuzz::guarded([&] {
      Text<30> formula;
      int recno = 0;
      match(run->setup.dbmem, "QUARTZ", formula, recno, 1, nm1234);
    });
  }
  closeu(io.dbunit);
  closeu(io.conin);
  closeu(io.conout);
  return 0;
}
