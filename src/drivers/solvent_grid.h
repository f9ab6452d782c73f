// The solvent grid: water properties at every state point of the run, computed once and read by
// every reaction's run.
#pragma once

#include "water/h2o92.h"

namespace veltraq {

struct Run;

// Regular grid in the one-phase region: h2ogrd and badtd over niso x nv2 points.
void oneh2o(Run& run);
// Saturation curve (isat = 1), column 1; 1-bar liquid below 99.6324 °C when lv1bar = 1.
void twoh2o(Run& run);
// Unequally spaced points, column 1; on the EQ3/6 grid saturated liquid from the first point
// found on the saturation curve onwards.
void oddh2o(Run& run);
// Store point (inc, iso) from a successful h2o92 call: states °C, bar, g/cm3; props cal/mol units.
void h2osav(Run& run, int inc, int iso, const H2oStates& states, const H2oProps& props);
// Store water at 25 °C, 1 bar (one-phase) into h2oss.
void h2ostd(Run& run, const H2oStates& states, const H2oProps& props);

}  // namespace veltraq
