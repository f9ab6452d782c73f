// Help for reactions on the console: the closest names of a species not in the database, and
// the balance of elements and charge of a reaction.
#pragma once

#include <string_view>

#include "records/setup.h"

namespace veltraq {

// One console line listing up to five species names of the database closest to name (equal
// but for case first, then by edit distance), each with its class; nothing for an empty
// database.  Given: indent, blanks before the line.
void suggest(const Setup& setup, std::string_view name, int indent);

// One console line when reaction reac (of reac1 and reac2, database open) is not balanced in
// its elements or charge, naming the reaction and the amounts of products minus reactants;
// nothing when it is balanced.
void chkbalance(const Setup& setup, int reac);

}  // namespace veltraq
