// Validity limits of the water equations, region selection and the triple-point convention.
#pragma once

#include "water/property_vectors.h"

namespace veltraq {

struct WaterWorkspace;

// Given: the nine option codes and the state t, p, d in the caller's units.  Returned: true
// when accepted; isat set to 1 for a (T, density) state inside the liquid-vapour dome.
bool valid(int tunit, int dunit, int punit, int eunit, int tripl, int& isat, int iopt, int lvsopt, int epsopt,
           double t, double p, double d, WaterWorkspace& ws);
// True when every option code is in range.
bool valspc(int tunit, int dunit, int punit, int eunit, int tripl, int isat, int iopt, int lvsopt, int epsopt);
// Given: t, degC; p, bar.  Returned: true inside the fluid domain.
bool valtp(double t, double p);
// Given: t, degC, and tk, the same temperature in K as the equations take it; d, g/cm3.
// Returned: true inside the fluid domain; isat = 1 inside the dome (from the saturated densities
// at tk, which the request's own saturation step then finds solved; none are solved for a
// density clearly outside the dome, offdome).
bool valtd(double t, double tk, double d, int& isat, WaterWorkspace& ws);
// Sublimation pressure, bar.  Given: t, degC.
double psublm(double t);
// Given: isat, iopt, tunit and the state in the caller's units.  Returned: 1 inside the
// critical region, else 0; t converted to K, p to MPa (iopt 2) and d to kg/m3 (isat 0, iopt 1).
int crtreg(int isat, int iopt, int tunit, double& t, double& p, double& d, WaterWorkspace& ws);
// Shifts A, G, S, U, H of a property vector to the triple-point reference.  Given: t, K.
void triple(double t, WaterProps& w, WaterWorkspace& ws);

}  // namespace veltraq
