// Command-line options of the calculator.
#include "programs/veltraq_options.h"

#include <string_view>
#include <utility>

#include "common/file_name.h"

namespace veltraq {

// Holds the help text and the parser that turns the arguments into a RunOptions record.
// parseoptions goes through the arguments once, storing values directly and noting the mode
// options as flags, then settles the mode and checks combinations after the loop. It prints
// nothing and does not exit: a problem comes back as text in error, which the caller must test
// before using the rest.
const char* const veltraqhelp =
    "Usage: veltraq [--csv] [--quiet] [--database PATH]\n"
    "       veltraq --list [TEXT] [--database PATH]\n"
    "       veltraq --help | --version\n"
    "\n"
    "Standard molal thermodynamic properties of minerals, gases, aqueous species and their\n"
    "reactions.  Without options veltraq asks its questions on the console, one answer per\n"
    "line, so a run can be fed from a file:  veltraq < answers.txt\n"
    "\n"
    "Options:\n"
    "  --csv            beside the tabulation file FILE, also write FILE.csv: one line per\n"
    "                   state point per reaction (LF line ends, RFC 4180 quoting)\n"
    "  --quiet          leave the mineral trace lines (the G terms and \"Old VdP=\" of each\n"
    "                   mineral at each state) out of the console text; the tabulation,\n"
    "                   plot and CSV files are the same\n"
    "  --database PATH  the database used when the first question is answered y, and the\n"
    "                   one --list reads (default: dkelvahp.dat, looked for in the working\n"
    "                   folder, in $VELTRAQ_DATA, in share/veltraq beside the program's\n"
    "                   folder, then in the build tree's data folder)\n"
    "  --list [TEXT]    print class, name and formula of the species of the database whose\n"
    "                   name or formula contains TEXT (any case), then exit\n"
    "  --help           print this text and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Exit status: 0 the run completed, 1 it stopped on bad input or a limit (with its\n"
    "message), 2 a fatal diagnostic on standard error names unit, file and item (a write\n"
    "that fails, a full disk, is one); a run that ends with 2 removes the output files it\n"
    "had not completed.\n";

RunOptions parseoptions(std::span<const char* const> args) {
  RunOptions o;
  // Returns a copy of what was parsed so far with error filled in, so the first wrong argument
  // ends the parsing.
  auto wrong = [&o](std::string what) {
    o.error = std::move(what);
    return o;
  };
  bool list = false, help = false, version = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--csv") {
      o.csv = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--list") {
      list = true;
      // TEXT is optional, so the next argument is taken unless it starts with two dashes: "--list
      // quartz" stores quartz and skips it, while "--list --quiet" leaves the text empty and
      // --quiet is parsed in the next pass.
      if (i + 1 < args.size() && std::string_view(args[i + 1]).substr(0, 2) != "--") o.listtext = args[++i];
    } else if (a == "--database" || a.starts_with("--database=")) {
      if (a.starts_with("--database=")) {
        // Cuts at the first equals sign, so a path may hold others: "--database=a=b" gives "a=b".
        o.database = a.substr(a.find('=') + 1);
      } else if (i + 1 < args.size()) {
        o.database = args[++i];
      } else {
        return wrong("option --database needs a path");
      }
      // Catches "--database=" and an empty separate argument; an empty path would otherwise read
      // as the default search.
      if (o.database.empty()) return wrong("option --database needs a path");
      if (o.database.size() > MAXFNAME)
        return wrong("option --database: the path is longer than " + std::to_string(MAXFNAME) + " bytes");
    } else {
      return wrong("unknown argument '" + std::string(a) + "'");
    }
  }
  // The mode follows this precedence, not the order typed: "--list --help" gives help.
  if (help)
    o.mode = RunOptions::Mode::help;
  else if (version)
    o.mode = RunOptions::Mode::version;
  else if (list)
    o.mode = RunOptions::Mode::list;
  // Tested after the loop so that either order is caught, and also when help or version has won
  // the mode.
  if (list && o.csv) return wrong("--csv and --list cannot be given together");
  return o;
}

}  // namespace veltraq
