// Helpers of the water-property tests: one h2o92 request in the units every caller uses
// (degC, bar, g/cm3, cal/mol, triple-point reference, dielectric formulation 4).
#pragma once

#include "water/h2o92.h"

using namespace veltraq;

struct WaterResult {
  int error = 0, isat = 0, icrit = 0;
  H2oStates states;
  H2oProps props;
  double v(int i) const { return props(2 * i - 1); }  // one-phase or vapour value
  double l(int i) const { return props(2 * i); }      // saturated-liquid value
};

inline WaterResult h2o(int isat, int iopt, double t, double p, double d, int lvsopt = 1,
                       DensitySolve solve = DensitySolve::classic) {
  WaterResult r;
  H2oSpecs specs{2, 2, 2, 5, 1, isat, iopt, lvsopt, 4, 0};
  r.states = H2oStates{t, p, d, 0.0};
  WaterWorkspace ws;
  ws.solve = solve;
  h2o92(specs, r.states, r.props, r.error, ws);
  r.isat = specs(6);
  r.icrit = specs(10);
  return r;
}

// One-phase (T degC, P bar) request.
inline WaterResult h2otp(double t, double p, int lvsopt = 1) { return h2o(0, 2, t, p, 0.0, lvsopt); }
