// Command-line options of the calculator.  Without options the program runs its dialogue.
#pragma once

#include <expected>
#include <span>
#include <string>

struct RunOptions {
  enum class Mode { dialogue, help, version, list };
  Mode mode = Mode::dialogue;
  bool csv = false;          // --csv: also write the tabulation as FILE.csv
  std::string database;      // --database PATH; empty for the default search
  std::string listtext;      // --list TEXT: the text names or formulas must contain
};

// Parse the arguments after the program name.
// Returned: the options, or a message saying which argument is wrong.
std::expected<RunOptions, std::string> parseoptions(std::span<const char* const> args);

// The text of --help.
extern const char* const veltraqhelp;

// True when text contains part, letters compared without case (an empty part is in every text).
bool containsnocase(const std::string& text, const std::string& part);
