// The calculator's run sequence.
#pragma once

#include "records/setup.h"

namespace veltraq {

struct Run;

void banner();
void readin(Setup& setup, int& nreac, int& wetrun, int& unirun);
void runrxn(Run& run, int reac, int wetrun);
// The whole run: banner, set-up, solvent grid, header, every reaction, closing message, on the
// records of run (fresh ones for a run of their own).
void runveltraq(Run& run);

}  // namespace veltraq
