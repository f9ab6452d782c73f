// Species lookup by name in the direct-access database and loading of a reaction's species.
#pragma once

#include "common/fixed_text.h"

// Search species index first..last, whose entries begin at record firstrec, for name.
// Returned: true with recno = first record of the entry and formula its scform; false with
// recno unchanged and formula the scform of the last entry examined.
bool match(const Text<20>& name, Text<30>& formula, int& recno, int firstrec, int first, int last,
           int nm1234);
// First record of the entry after the one beginning at irec with species index mga.
int nxtrec(int irec, int mga, int nm1234);
// Load every species of reaction reac into the per-reaction species records.
void getmgi(int reac);
void getmin(int i, int rec);
void getgas(int i, int rec);
void getaqs(int i, int rec);
