// The species of the open database by class, name and formula, read from their name records.
#pragma once

#include <string>
#include <vector>

#include "records/setup.h"

namespace veltraq {

// One species: its class (1 mineral, 2 gas, 3 aqueous), its name and formula without the
// trailing blanks, and the first record of its entry.
struct Spname {
  int cls = 0;
  std::string name, formula;
  int rec = 0;
};

// True when the file begins with the first directory record of a direct-access database: six
// fields of a blank and a four-column integer, then blanks to the record length.  A text file
// (a conditions or reaction file, the text database) fails at once.
bool isdirectdb(const std::string& path);
// Read records 1 and 2 of the database open on dbunit into the directory rlimit.
void readdbdir(Rlimit& rlimit);
// Every species of the database open on dbunit (rlimit filled), in database order.
std::vector<Spname> dbspecies(const Rlimit& rlimit);
// Word for the class of a species: "mineral", "gas", "aqueous".
const char* clsword(int cls);

}  // namespace veltraq
