// Univariant curves: the temperature (isobars) or pressure (isotherms) at which a reaction's
// log K takes a requested value.
#pragma once

#include <map>
#include <optional>

namespace veltraq {

struct Run;

// Every root of log K(x) = kfind for x in [vmin, vmax] along the isopleth isoval, by the log K
// search of the core (the golden-section search of old first, whose trial points alone write
// the mineral trace lines, then the scan and refinement).
// Given: reac, reaction number; wetrxn, 1 when the reaction holds H2O or aqueous species;
//        kfind, requested log K; isoval, the isopleth's pressure (bar) or temperature (°C);
//        vmin, vmax, the bounding range of the temperature (°C) or pressure (bar).
// Returned: the number of roots the bounding range holds, 0 when none; with roots, v2val the
//        lowest (unchanged when none); dh2o, density of H2O at the last point evaluated
//        (g/cm3), 0 when wetrxn = 0.  The reaction properties at v2val (when found) are left
//        in fmeq.  Trial points beyond the water equations, beyond the range of the aqueous
//        species equations or without a finite log K are skipped.
// memo, when given, keeps the log K of the scan's points along the isopleth for the next search
// along it (the same values: the evaluation has no state that changes them).
using ScanMemo = std::map<double, std::optional<double>>;
int foundk(Run& run, int reac, int wetrxn, double kfind, double isoval, double vmin, double vmax, double& v2val,
           double& dh2o, ScanMemo* memo = nullptr);

}  // namespace veltraq
