// Univariant curves: the temperature (isobars) or pressure (isotherms) at which a reaction's
// log K takes a requested value.
#pragma once

namespace veltraq {

// Golden-section search of |log K(x) - kfind| over x in [vmin, vmax] along the isopleth isoval.
// Given: reac, reaction number; wetrxn, 1 when the reaction holds H2O or aqueous species;
//        kfind, requested log K; isoval, the isopleth's pressure (bar) or temperature (°C);
//        vmin, vmax, the bounding range of the temperature (°C) or pressure (bar).
// Returned: true when found, with v2val the temperature or pressure found (unchanged when not
//        found); dh2o, density of H2O at the last point evaluated (g/cm3), 0 when wetrxn = 0.
//        The reaction properties of the last point evaluated are left in fmeq.
// A trial point beyond the range of the water equations (wetrxn = 1) stops the run; one where
// the misfit has no finite value (a species equation beyond its range) ends the search as not
// found.
bool foundk(int reac, int wetrxn, double kfind, double isoval, double vmin, double vmax, double& v2val,
            double& dh2o);

}  // namespace veltraq
