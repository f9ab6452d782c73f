// The species list of the calculator's --list option.
#pragma once

#include <string>

namespace veltraq {

// Print class, name and formula of every species of the database whose name or formula
// contains text (any case) on standard output.  Given: path, the database (empty: the default
// search).  Returned: the exit status, 0 when listed, 1 when the database cannot be opened.
int listspecies(const std::string& path, const std::string& text);

// True when text contains part, letters compared without case (an empty part is in every text).
bool containsnocase(const std::string& text, const std::string& part);

}  // namespace veltraq
