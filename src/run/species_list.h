// The species list of the calculator's --list option.
#pragma once

#include <string>

namespace veltraq {

// The list of class, name and formula of every species of the database whose name or formula
// contains text (any case).  Given: path, the database (empty: the default search).
// Returned: the exit status, 0 when listed, 1 when the database cannot be opened (with its
// message on standard error); the list in out.
int listspecies(const std::string& path, const std::string& text, std::string& out);

// True when text contains part, letters compared without case (an empty part is in every text).
bool containsnocase(const std::string& text, const std::string& part);

}  // namespace veltraq
