// veltraq: standard molal thermodynamic properties of minerals, gases, aqueous species and
// reactions at elevated temperatures and pressures.
#include <cstdio>
#include <string>

#include "run/csv_output.h"
#include "run/default_database.h"
#include "programs/veltraq_options.h"
#include "run/run_sequence.h"
#include "run/species_list.h"
#include "textio/units.h"
#include "veltraq/version.h"

using namespace veltraq;

int main(int argc, char** argv) {
  setprogname("veltraq");
  const RunOptions opts =
      parseoptions({const_cast<const char* const*>(argv) + 1, static_cast<std::size_t>(argc - 1)});
  if (!opts.error.empty()) {
    std::fprintf(stderr, "veltraq: %s (veltraq --help lists the options)\n", opts.error.c_str());
    return 1;
  }
  switch (opts.mode) {
    case RunOptions::Mode::help:
      std::fputs(veltraqhelp, stdout);
      return 0;
    case RunOptions::Mode::version:
      std::printf("veltraq %s\n", veltraq::version());
      return 0;
    case RunOptions::Mode::list:
      return listspecies(opts.database, opts.listtext);
    case RunOptions::Mode::dialogue:
      break;
  }
  dbchoice = opts.database;
  runveltraq();
  stoprun(opts.csv ? writecsv() : RUNDONE);
}
