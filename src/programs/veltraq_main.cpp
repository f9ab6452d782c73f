// veltraq: standard molal thermodynamic properties of minerals, gases, aqueous species and
// reactions at elevated temperatures and pressures.
#include <cstdio>
#include <memory>
#include <string>

#include "programs/standard_output.h"
#include "programs/veltraq_options.h"
#include "records/run.h"
#include "records/slots.h"
#include "report/csv_output.h"
#include "run/default_database.h"
#include "run/species_list.h"
#include "sequence/run_sequence.h"
#include "textio/units.h"
#include "veltraq/version.h"

using namespace veltraq;

// Turns the parsed options into either a short answer or a full run. A parse error ends the
// program before the mode is looked at; help, version and list go through StandardOutput and
// return its status. Only the dialogue mode leaves the switch, to fill a Run from the options.
int main(int argc, char** argv) {
  setprogname("veltraq");
  const RunOptions opts =
      parseoptions({const_cast<const char* const*>(argv) + 1, static_cast<std::size_t>(argc - 1)});
  if (!opts.error.empty()) {
    std::fprintf(stderr, "veltraq: %s (veltraq --help lists the options)\n", opts.error.c_str());
    return 1;
  }
  StandardOutput out("veltraq");
  switch (opts.mode) {
    case RunOptions::Mode::help:
      out.put(veltraqhelp);
      return out.finish(0);
    case RunOptions::Mode::version:
      out.put(std::string("veltraq ") + veltraq::version() + "\n");
      return out.finish(0);
    case RunOptions::Mode::list: {
      std::string list;
      const int status = listspecies(opts.database, opts.listtext, list);
      // The list is printed whatever the status, which then becomes the exit status.
      out.put(list);
      return out.finish(status);
    }
    case RunOptions::Mode::dialogue:
      break;
  }
  const auto run = std::make_unique<Run>();
  run->setup.dbchoice = opts.database;
  // Set before the run, since the row cautions are collected only while keep is set.
  run->setup.csvwanted = run->report.tabcautions.keep = opts.csv;
  run->slots.quiettrace = opts.quiet;
  runveltraq(*run);
  stoprun(opts.csv ? writecsv(*run) : RUNDONE);
}
