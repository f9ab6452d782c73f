// Calculation drivers: the solvent grid and the reaction runs over grids, point lists and
// univariant curves.
#pragma once

namespace veltraq {

struct Run;

// Water at 25 °C, 1 bar and, unless unirun = 1, solvent properties over the whole grid.
void geth2o(Run& run, int unirun);
// Reaction reac over the regular grid; wetrun = 1 when solvent properties were computed.
void rungrd(Run& run, int reac, int wetrun);
// Reaction reac over the list of unequally spaced points.
void runodd(Run& run, int reac);
// Reaction reac along univariant curves.
void rununi(Run& run, int reac);

}  // namespace veltraq
