// The door into the water equations: the console's unit codes, the options' switches, and the
// property vector read into a WaterState.
#include "api/water_core.h"

#include <cstdio>

#include "water/unit_factors.h"

namespace veltraq::detail {

namespace {
// Unit codes of every request: °C, g/cm3, bar, cal/mol; triple-point reference on.
constexpr int TUNIT = 2, DUNIT = 2, PUNIT = 2, EUNIT = 5, TRIPL = 1;
// Dielectric formulation code of the equations.
constexpr int EPS_JN91 = 4;
}  // namespace

H2oSpecs water_specs(int isat, int iopt, const Options& options) {
  const int lvsopt = options.critical_region ? 1 : 0;
  return H2oSpecs{TUNIT, DUNIT, PUNIT, EUNIT, TRIPL, isat, iopt, lvsopt, EPS_JN91, 0};
}

void use_options(WaterWorkspace& ws, const Options& options) {
  ws.solve = options.solve == WaterSolve::classic ? DensitySolve::classic : DensitySolve::converged;
}

void compute_water(WaterCall& call) {
  WaterWorkspace ws;  // the equations' working records, this call's own
  compute_water(call, ws);
}

void compute_water(WaterCall& call, WaterWorkspace& ws) { h2o92(call.specs, call.states, call.props, call.error, ws); }

WaterState water_state(const WaterCall& c, int phase) {
  auto p = [&](int i) { return c.props(2 * i - 1 + phase); };
  WaterState w;
  w.T = c.states(1);
  w.P = c.states(2);
  w.density = c.states(phase == 0 ? 3 : 4);
  w.A = p(aw);
  w.G = p(gw);
  w.S = p(sw);
  w.U = p(uw);
  w.H = p(hw);
  w.Cv = p(cvw);
  w.Cp = p(cpw);
  w.speed_of_sound = p(vsw);
  w.alpha = p(alw);
  w.beta = p(bew);
  w.dielectric = p(diw);
  w.viscosity = p(viw);
  w.thermal_conductivity = p(tcw);
  w.surface_tension = p(stw);
  w.Z = p(zbw);
  w.Y = p(ybw);
  w.Q = p(qbw);
  w.dalpha_dT = p(dalwdt);
  w.X = p(xbw);
  w.V = h2omw / w.density;
  w.critical_region = c.specs(10) == 1;
  return w;
}

Result<void> check_options(const Options& options) {
  if (options.model != WaterModel::HGK && options.model != WaterModel::IAPWS95)
    return std::unexpected(Error{"unknown water model"});
  if (options.dielectric != Dielectric::JN91 && options.dielectric != Dielectric::IAPWS97)
    return std::unexpected(Error{"unknown dielectric formulation"});
  return {};
}

std::string show(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace veltraq::detail
