// Calculation drivers: the solvent grid and the reaction runs over grids, point lists and
// univariant curves.
#pragma once

namespace veltraq {

// Water at 25 °C, 1 bar and, unless unirun = 1, solvent properties over the whole grid.
void geth2o(int unirun);
// Reaction reac over the regular grid; wetrun = 1 when solvent properties were computed.
void rungrd(int reac, int wetrun);
// Reaction reac over the list of unequally spaced points.
void runodd(int reac);
// Reaction reac along univariant curves.
void rununi(int reac);

}  // namespace veltraq
