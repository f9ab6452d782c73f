// Choice and opening of the direct-access thermodynamic database, and reading its directory.
#include "database/record_layout.h"
#include "run/questions.h"
#include "run/records.h"
#include "run/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

namespace {

constexpr int maxtry = 5;      // names the user may give before the dialogue gives up
constexpr const char* defaultdb = "dkelvahp.dat";

// Read records 1 and 2 of the open database into the directory rlimit, then the whole
// database into memory.
void readdirectory() {
  fmtrd(io.dbunit, 1, dirfmt,
        {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs});
  fmtrd(io.dbunit, 2, dirfmt,
        {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a});
  loaddb(dbfile);
}

}  // namespace

// Database dialogue: the default database or a named one, five attempts in all.
// Returned: true when the database is open on dbunit and rlimit is filled.
bool getdf() {
  if (askyn("(/,' would you like to use the default thermodynamic',' database? (y/n)',/)") == 1) {
    dbfile = defaultdb;
  } else {
    fmtwrt(io.conout, "(/,' specify filename for thermodynamic database: ',/)");
    fmtrd(io.conin, "(a20)", {dbfile});
  }
  for (int attempt = 1;; ++attempt) {
    if (openf(io.conout, io.dbunit, dbfile, 1, 2, 1, DBRECL)) {
      readdirectory();
      return true;
    }
    if (attempt == maxtry) break;
    fmtwrt(io.conout, "(/,' Cannot find ',a20,/,' enter correct filename: ',/)", {dbfile});
    fmtrd(io.conin, "(a20)", {dbfile});
  }
  fmtwrt(io.conout,
         "(/,' I am tired of looking for this file;',/,' please do the legwork yourself!',//,"
         "' Bye for now ...',/)");
  return false;
}
