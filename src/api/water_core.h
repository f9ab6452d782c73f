// The library's one door into the water equations: a request in the console's units (°C, bar,
// g/cm3, cal/mol) and the completed state and property vector.
#pragma once

#include <string>

#include "veltraq/options.h"
#include "veltraq/water.h"
#include "water/h2o92.h"
#include "water/workspace.h"

namespace veltraq::detail {

// One request to the water equations.  isat/iopt as h2o92 takes them; states in °C, bar, g/cm3.
struct WaterCall {
  H2oSpecs specs;
  H2oStates states;
  H2oProps props;
  int error = 0;
};

// The workspace's density solve for the options (set before each request with them).
void use_options(WaterWorkspace& ws, const Options& options);
// Specs for a request: °C, g/cm3, bar, cal/mol, triple-point reference, the options' switches.
H2oSpecs water_specs(int isat, int iopt, const Options& options);

// Computes the request in place (specs(6) and specs(10) returned, states completed, props),
// in a workspace of its own or in ws (whose saturation states seed it; the same results).
void compute_water(WaterCall& call);
void compute_water(WaterCall& call, WaterWorkspace& ws);

// Water at T (°C) and x, P (bar) for iopt 2 or density (g/cm3) for iopt 1, computed in ws;
// errors say what and where.
Result<WaterState> one_phase(int iopt, double T, double x, const Options& options, WaterWorkspace& ws);

// The saturated phases at x, T (°C) for iopt 1 or P (bar) for iopt 2, computed in ws.
Result<Saturation> saturated(int iopt, double x, const Options& options, WaterWorkspace& ws);

// The state of phase 0 (one phase or vapour) or 1 (saturated liquid) of a computed call.
WaterState water_state(const WaterCall& call, int phase);

// Fails when the options ask for what this build does not compute.
Result<void> check_options(const Options& options);

// "25 °C", "1000 bar": a number as a message shows it.
std::string show(double v);

}  // namespace veltraq::detail
