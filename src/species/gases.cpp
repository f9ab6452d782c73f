// Gas properties: heat-capacity integrals from Tref, or steam from the water equations.
#include "species/gases.h"

#include <limits>

#include "species/conversions.h"
#include "species/heat_capacity.h"
#include "species/records.h"
#include "water/h2o92.h"

namespace {

constexpr double TSTEAM = 99.6324;  // °C from which "H2O,g" is taken from the water equations

// Properties of steam at TC (°C) and 1 bar into gas slot i.
void steam(int i, double TC) {
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 0, 4, 0};  // °C, g/cm3, bar, cal/mol; one phase, T and P
  H2oStates states{TC, 1.0, 0.0, 0.0};
  H2oProps props;
  int error = 0;
  WaterWorkspace ws;
  h2o92(specs, states, props, error, ws);
  Gassp& r = gassp;
  r.Vgas(i) = gasref.VPrTrg(i);
  if (error != 0) {
    // No steam properties exist for this state: mark them as not available rather than
    // substituting values of another state or of another model.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    r.Ggas(i) = r.Sgas(i) = r.Hgas(i) = r.Cpgas(i) = nan;
    return;
  }
  r.Ggas(i) = props(2 * gw - 1);
  r.Sgas(i) = props(2 * sw - 1);
  r.Hgas(i) = props(2 * hw - 1);
  r.Cpgas(i) = props(2 * cpw - 1);
}

}  // namespace

void gases(int ng, double T) {
  const double TC = T - TZERO;
  const double Tref = refval.Tref;
  const Gasref& g = gasref;
  Gassp& r = gassp;
  for (int i = 1; i <= ng; ++i) {
    if (gnames.gname(i) == "H2O,g" && TC >= TSTEAM) {
      steam(i, TC);
      continue;
    }
    double cprdt = 0.0, cprdlt = 0.0;
    r.Vgas(i) = g.VPrTrg(i);
    cptrms("gas", i, 1, T, r.Cpgas(i), cprdt, cprdlt);
    r.Sgas(i) = g.SPrTrg(i) + cprdlt;
    r.Hgas(i) = g.Hfgas(i) + cprdt;
    r.Ggas(i) = g.Gfgas(i) - g.SPrTrg(i) * (T - Tref) + cprdt - T * cprdlt;
  }
}
