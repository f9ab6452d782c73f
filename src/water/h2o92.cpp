// The single entry to the water properties: checks the request, chooses the critical-region
// or the HGK equation, and returns the completed state and the property vector.
#include "water/h2o92.h"

#include "water/critical_region.h"
#include "water/hgk.h"
#include "water/unit_conversion.h"
#include "water/unit_factors.h"
#include "water/validity.h"

void h2o92(H2oSpecs& specs, H2oStates& states, H2oProps& props, int& error) {
  const int tunit = specs(1), tripl = specs(5), iopt = specs(7), lvsopt = specs(8), epsopt = specs(9);
  // The factor tables are indexed by the unit codes, so the codes are checked before use.
  if (!valspc(specs(1), specs(2), specs(3), specs(4), tripl, specs(6), iopt, lvsopt, epsopt)) {
    error = 1;
    return;
  }
  unit(specs(1), specs(2), specs(3), specs(4), tripl);
  if (!valid(specs(1), specs(2), specs(3), specs(4), tripl, specs(6), iopt, lvsopt, epsopt, states(1), states(2),
             states(3))) {
    error = 1;
    return;
  }
  error = 0;
  specs(10) = crtreg(specs(6), iopt, tunit, states(1), states(2), states(3));
  const bool uselvs = specs(10) == 1 && lvsopt == 1;
  DensPair dens;
  if (uselvs) {
    dens(1) = states(3);
    lvseqn(specs(6), iopt, tripl, states(1), states(2), dens, epsopt);
    dens(1) /= 1000.0;
    if (specs(6) == 1) dens(2) /= 1000.0;
  } else {
    dens(1) = states(3) / 1000.0;
    hgkeqn(specs(6), iopt, tripl, states(1), states(2), dens, epsopt);
  }
  load(1, wpvals.wpmain, props);
  if (specs(6) == 1) {
    const double dl = dens(1);
    dens(1) = dens(2);
    dens(2) = dl;
    load(2, wpvals.wpsat, props);
  }
  states(1) = tdegus(tunit, states(1));
  states(2) = states(2) * units.pfac;
  states(3) = dens(1) / units.dfac;
  if (specs(6) == 1) states(4) = dens(2) / units.dfac;
}
