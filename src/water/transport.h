// Transport properties and surface tension of H2O, SI units.
#pragma once

#include "water/property_vectors.h"

namespace veltraq {

struct WaterWorkspace;

// Dynamic viscosity, Pa s; 0 outside the range.  Given: t, K; p, bar; d, kg/m3; beta, Pa**-1.
double viscos(double t, double p, double d, double beta);
// Thermal conductivity, W/(m K); 0 outside the range.  Given: t, K; p, bar; d, kg/m3;
// alpha, K**-1; beta, Pa**-1.
double thcond(double t, double p, double d, double alpha, double beta);
// Surface tension of the saturated liquid, N/m; 0 outside 273.16..647.067 K.  Given: t, K.
double surten(double t);

// Fills the transport, dielectric and derived entries of a property vector whose energies,
// alpha, beta and (d alpha/dT)P are set.  Given: t, K; pbars, bar; d, g/cm3; betapa, Pa**-1;
// betab, bar**-1; cpjkkg, Cp in J/(kg K); surf, surface tension already in the caller's unit.
void fillrest(double t, double pbars, double d, double betapa, double betab, double cpjkkg, double surf,
              WaterProps& w, int epsopt, WaterWorkspace& ws);

}  // namespace veltraq
