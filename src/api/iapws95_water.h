// The library's IAPWS-95 water and its dielectric options: water at (T, P), (T, density) and on
// the saturation curve from IAPWS-95, and the dielectric constant with the Born functions of a
// state by the formulation the options select, for either water equation.
#pragma once

#include "api/water_core.h"
#include "veltraq/options.h"
#include "veltraq/water.h"

namespace veltraq::detail {

// Boiling point of IAPWS-95 water at 1 bar, °C (ITS-90).
inline constexpr double IAPWS95_BOIL_1BAR = 99.6059288971;

// Sets w.dielectric, Z, Y, Q, X by the options' formulation from w.T (°C), w.P (bar), density,
// alpha, beta and dalpha_dT, each formulation within its own range (JN91: to 1000 °C and
// 5000 bar; IAPWS97: 238 K to 1000 °C, to 10000 bar); beyond it all NaN, with a line in
// w.missing naming the range.
void set_dielectric(WaterState& w, const Options& options);

// Viscosity and thermal conductivity that their correlations leave 0 (beyond their ranges)
// become NaN with a line in w.missing; the surface tension becomes NaN unless satliquid (the
// saturated liquid).
void mark_transport(WaterState& w, bool satliquid);

// The state of phase 0 or 1 of a computed HGK call with the dielectric the options select,
// NaN (and w.missing) for every property without a value.
WaterState model_state(const WaterCall& call, int phase, const Options& options);

// IAPWS-95 water, one phase at (T °C, P bar); at (T °C, D g/cm3); saturated phases by
// temperature (iopt 1, °C) or pressure (iopt 2, bar).  Errors: beyond the equation's range,
// inside the liquid-vapour dome, off the saturation curve.
Result<WaterState> iapws95_water(double T, double P, const Options& options);
Result<WaterState> iapws95_water_density(double T, double D, const Options& options);
Result<Saturation> iapws95_saturation(int iopt, double x, const Options& options);

}  // namespace veltraq::detail
