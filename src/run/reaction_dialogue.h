// Pieces of the reaction dialogue: splitting a typed line, filing a species into a reaction,
// listing the names not found and confirming a reaction.
#pragma once

#include "common/fixed_text.h"
#include "records/setup.h"

namespace veltraq {

inline constexpr int MAXBAD = 3 * MAXSPC;  // names not found held before a replacement step
inline constexpr int MAXTOK = 20;          // characters of a typed coefficient or species name

// Split a typed line into a coefficient and a species name.
// Given: string, the line; chrlen, the number of its characters examined (80).
// Returned: true with coeff and specie (20 characters, blank-padded; blank when the line holds
// only the number) when the line starts with a plain decimal number followed by a blank;
// false otherwise.  toolng: 1 when the number, 2 when the name is longer than 20 characters
// (the result is then false), else 0.
bool parse(const Text<80>& string, double& coeff, Text<20>& specie, int chrlen, int& toolng);
// File a species found at database record rec, with its formula, into reaction reac by class.
// Returned: false (and a message on the console) when the class already holds MAXSPC species.
bool umaker(Setup& setup, int reac, double coeff, const Text<20>& specie, const Text<30>& form, int rec);
// List the ibad names of sbad that are not in the database and ask for replacements.
// Returned: ibad = 0.
void wrtbad(const Setup& setup, int& ibad, const Arr1<Text<20>, MAXBAD>& sbad);
// Show the stoichiometry of reaction reac, reactants first, and ask whether it is correct.
// Returned: ok = 1 for yes, 0 for no.
void chkrxn(Setup& setup, int reac, int& ok);

}  // namespace veltraq
