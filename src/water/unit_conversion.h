// Unit machinery of the water properties: factors by unit code, the triple-point reference
// values, loading a property vector into the 46-entry layout, temperatures to and from K.
#pragma once

#include "water/h2o92.h"
#include "water/property_vectors.h"

namespace veltraq {

struct WaterWorkspace;

// Given: the unit codes (temperature 1..4, density 1..4, pressure 1..5, energy 1..6) and
// tripl (1 = triple-point reference).  Returned: units set; tpoint's reference values when tripl = 1.
void unit(int tunit, int dunit, int punit, int eunit, int tripl, WaterWorkspace& ws);
// Stores the triple-point reference values, in the caller's energy unit, into tpoint.
void tpset(WaterWorkspace& ws);
// Given: phase 1 (one phase or vapour, odd entries) or 2 (liquid, even entries), source.
// Returned: props, the entries of that phase.
void load(int phase, const WaterProps& source, H2oProps& props);
// Given: tunit, t, temperature in K.  Returned: t in the caller's unit.
double tdegus(int tunit, double t);
// Given: tunit, t, temperature in the caller's unit.  Returned: t in K.
double tdegk(int tunit, double t);

}  // namespace veltraq
