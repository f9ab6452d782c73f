// Choice and opening of the direct-access thermodynamic database, and reading its directory.
#include <string>

#include "database/record_layout.h"
#include "records/setup.h"
#include "run/default_database.h"
#include "run/questions.h"
#include "run/setup.h"
#include "run/species_names.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int maxtry = 5;      // names the user may give before the dialogue gives up

}  // namespace

// Database dialogue: the default database or a named one, five attempts in all.  The default
// is the database named on the command line, else the first found by finddefaultdb; its name
// in the reports is the name as given, or the default name.
// Returned: true when the database is open on dbunit and rlimit is filled.
bool getdf(Setup& setup) {
  std::string path;
  if (askyn("(/,' would you like to use the default thermodynamic',' database? (y/n)',/)") == 1) {
    path = setup.dbchoice.empty() ? finddefaultdb() : setup.dbchoice;
    setup.dbfile.assign(setup.dbchoice.empty() ? std::string(defaultdb) : setup.dbchoice);
  } else {
    do fmtwrt(io.conout, "(/,' specify filename for thermodynamic database: ',/)");
    while (!readfname(io.conin, io.conout, setup.dbfile));
    path = setup.dbfile.trimmed();
  }
  for (int attempt = 1;; ++attempt) {
    const bool found = openf(io.conout, io.dbunit, path, 1, 2, 1, DBRECL);
    if (found && isdirectdb(path)) {
      readdbdir(setup.rlimit);
      loaddb(setup.dbmem, setup.rlimit, path);
      return true;
    }
    if (found) closeu(io.dbunit);
    if (attempt == maxtry) break;
    if (found)
      fmtwrt(io.conout, "(/,1x,a,' is not a direct-access thermodynamic database',/,' enter correct filename: ',/)",
             {std::string_view(path)});
    else
      fmtwrt(io.conout, "(/,' Cannot find ',a20,/,' enter correct filename: ',/)",
             {namefield(setup.dbfile, 20)});
    while (!readfname(io.conin, io.conout, setup.dbfile))
      fmtwrt(io.conout, "(' enter correct filename: ',/)");
    path = setup.dbfile.trimmed();
  }
  fmtwrt(io.conout,
         "(/,' I am tired of looking for this file;',/,' please do the legwork yourself!',//,"
         "' Bye for now ...',/)");
  return false;
}

}  // namespace veltraq
