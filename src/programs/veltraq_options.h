// Command-line options of the calculator.  Without options the program runs its dialogue.
#pragma once

#include <span>
#include <string>

namespace veltraq {

struct RunOptions {
  enum class Mode { dialogue, help, version, list };
  Mode mode = Mode::dialogue;
  bool csv = false;          // --csv: also write the tabulation as FILE.csv
  bool quiet = false;        // --quiet: no mineral trace lines in the console text
  std::string database;      // --database PATH; empty for the default search
  std::string listtext;      // --list TEXT: the text names or formulas must contain
  std::string error;         // what is wrong with the arguments; empty when they are right
};

// Parse the arguments after the program name.
// Returned: the options; when an argument is wrong, error says which.  (A plain record rather
// than std::expected: the fuzzing build's compiler lacks it.)
RunOptions parseoptions(std::span<const char* const> args);

// The text of --help.
extern const char* const veltraqhelp;

}  // namespace veltraq
