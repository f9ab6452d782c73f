// kelvaconv: converts the sequential text thermodynamic database to the direct-access one.
#include <cstdio>
#include <string>
#include <string_view>

#include "converter/converter.h"
#include "programs/standard_output.h"
#include "textio/units.h"
#include "veltraq/version.h"

using namespace veltraq;

namespace {

// Runs the database conversion as a console program with no options of its own beyond help and
// version. main answers those two through StandardOutput and returns; without arguments it calls
// opener, then trnsfr, and hands RUNDONE to stoprun.
const char* const help =
    "Usage: kelvaconv\n"
    "       kelvaconv --help | --version\n"
    "\n"
    "Converts a sequential text thermodynamic database into the direct-access database that\n"
    "veltraq reads.  It asks two questions on the console, one answer per line: the name of\n"
    "the text database (it must exist) and the name of the direct-access database (it must\n"
    "be new; an existing name is refused and the question asked again).  Names are paths of\n"
    "up to 255 characters, relative to the working folder or absolute:\n"
    "  printf 'kelvahp.txt\\ndkelvahp.dat\\n' | kelvaconv\n"
    "\n"
    "Options:\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 the database was written, 1 the conversion was refused (with its\n"
    "message), 2 a fatal diagnostic on standard error names unit, file and item (a write\n"
    "that fails, a full disk, is one; the database being written is removed).\n";

}  // namespace

int main(int argc, char** argv) {
  setprogname("kelvaconv");
  StandardOutput out("kelvaconv");
  // Every branch of the body returns, so the first argument alone decides: "--help extra" prints
  // the help and never looks at "extra".
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      out.put(help);
      // put only buffers a text this short and StandardOutput has no destructor that writes it
      // out, so finish must run before main returns.
      return out.finish(0);
    }
    if (a == "--version") {
      out.put(std::string("kelvaconv ") + veltraq::version() + "\n");
      return out.finish(0);
    }
    std::fprintf(stderr, "kelvaconv: unknown argument '%s' (kelvaconv --help lists the options)\n", argv[i]);
    return 1;
  }
  // Reached only when the command line is empty.
  kelvaconv::opener();
  kelvaconv::trnsfr();
  stoprun(RUNDONE);
}
