// The calculator's run sequence.
#pragma once

namespace veltraq {

void banner();
void readin(int& nreac, int& wetrun, int& unirun);
void runrxn(int reac, int wetrun);
// The whole run: banner, set-up, solvent grid, header, every reaction, closing message.
void runveltraq();

}  // namespace veltraq
