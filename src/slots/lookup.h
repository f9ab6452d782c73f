// The calculator's species lookup by name and the loading of a reaction's species into the
// slot records, both from the open database held in memory (dbmem).
#pragma once

#include <string_view>

#include "common/fixed_text.h"
#include "records/setup.h"
#include "records/slots.h"

namespace veltraq {

// Read the database just opened on the database unit as name (its directory in rlimit) into
// dbmem: one read of the whole file.  A file that cannot be read stops the run.
void loaddb(Dbmem& dbmem, const Rlimit& rlimit, std::string_view path);

// Search species index first..last (from 1, in database order) for name, in the table of the
// open database (dbmem.table, its index by name).  Returned: true with recno = first record of
// the first entry of that name and formula its scform; false with recno unchanged and formula
// the scform of the last entry of the range.  A name record beyond the end of the file among
// the entries of the range up to the one found stops the run with the diagnostic naming it.
bool match(const Dbmem& dbmem, const Text<20>& name, Text<30>& formula, int& recno, int first, int last);
// Search the minerals for name: the four classes by transitions, then those with an ordering
// term.  Returned as for match.
bool matchmin(const Dbmem& dbmem, const Rlimit& rlimit, const Text<20>& name, Text<30>& formula, int& recno);
// First record of the entry after the one beginning at irec with species index mga (indices
// beyond the aqueous species are the minerals with an ordering term).
int nxtrec(const Rlimit& rlimit, int irec, int mga, int nm1234);
// Load every species of reaction reac into the per-reaction species records.
void getmgi(Slots& slots, const Setup& setup, int reac);
// Load the entry beginning at record rec into mineral, gas or aqueous slot i, with the
// mineral loader's console echoes.  A record that cannot be read stops the run with the
// diagnostic naming it, after the echoes of the records before it.
void getmin(Slots& slots, const Setup& setup, int i, int rec);
void getgas(Slots& slots, const Setup& setup, int i, int rec);
void getaqs(Slots& slots, const Setup& setup, int i, int rec);

}  // namespace veltraq
