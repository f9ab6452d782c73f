// The converter's banner and the dialogue that opens its two files.
#include "converter/converter.h"
#include "database/record_layout.h"
#include "common/file_name.h"
#include "textio/format.h"
#include "textio/units.h"
#include "veltraq/version.h"

namespace veltraq {

namespace kelvaconv {

void banner() { fmtwrt(io.conout, "(/,' kelvaconv version ',a,/)", {veltraq::version()}); }

// The input must exist (sequential, formatted); the output must be new (records of DBRECL
// characters).  Each question is asked again until its file opens.  A conversion that does
// not complete removes the output it created.
void opener() {
  banner();
  Fname fname;
  do {
    fmtwrt(io.conout, "(/,' specify name of INPUT sequential-access',' THERMODYNAMIC DATABASE: ',/)");
  } while (!readfname(io.conin, io.conout, fname) || !openf(io.conout, io.squnit, fname, 1, 1, 1, DBRECL));
  numberlines(io.squnit);
  do {
    fmtwrt(io.conout, "(/,' specify name of OUTPUT direct-access',' THERMODYNAMIC DATABASE: ',/)");
  } while (!readfname(io.conin, io.conout, fname) || !openf(io.conout, io.daunit, fname, 2, 2, 1, DBRECL));
  dropiffail(io.daunit);
}

}  // namespace kelvaconv

}  // namespace veltraq
