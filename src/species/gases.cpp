// Gas properties: heat-capacity integrals from Tref, or steam at 1 bar from the water
// equations, by temperature through the caller's cache.
#include <bit>
#include <limits>

#include "species/conversions.h"
#include "species/heat_capacity.h"
#include "species/species_props.h"
#include "water/h2o92.h"

namespace veltraq {

namespace thermo {

namespace {

constexpr double TSTEAM = 99.6324;  // °C from which "H2O,g" is taken from the water equations

}  // namespace

const StandardProps* SteamCache::find(double TC) const {
  auto it = entries.find(std::bit_cast<std::uint64_t>(TC));
  return it == entries.end() ? nullptr : &it->second;
}

void SteamCache::store(double TC, const StandardProps& p) {
  if (entries.size() >= CAPACITY) entries.clear();
  entries[std::bit_cast<std::uint64_t>(TC)] = p;
}

StandardProps steam_properties(double TC) {
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 0, 4, 0};  // °C, g/cm3, bar, cal/mol; one phase, T and P
  H2oStates states{TC, 1.0, 0.0, 0.0};
  H2oProps props;
  int error = 0;
  WaterWorkspace ws;  // a fresh one: the result depends on TC alone
  h2o92(specs, states, props, error, ws);
  StandardProps r;
  if (error != 0) {
    // No steam properties exist for this state: mark them as not available rather than
    // substituting values of another state or of another model.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    r.G = r.S = r.H = r.Cp = nan;
    return r;
  }
  r.G = props(2 * gw - 1);
  r.S = props(2 * sw - 1);
  r.H = props(2 * hw - 1);
  r.Cp = props(2 * cpw - 1);
  return r;
}

StandardProps gas_properties(const GasData& g, double T, SteamCache* steam) {
  const double TC = T - TZERO;
  StandardProps r;
  r.V = g.V;
  if (g.info.name == "H2O,g" && TC >= TSTEAM) {
    const StandardProps* hit = steam ? steam->find(TC) : nullptr;
    StandardProps s = hit ? *hit : steam_properties(TC);
    if (steam && !hit) steam->store(TC, s);
    r.G = s.G;
    r.S = s.S;
    r.H = s.H;
    r.Cp = s.Cp;
    return r;
  }
  const CpCoefficients& c = g.cp;
  r.Cp = cp(T, c.a, c.b, c.c, c.d);
  const double cprdt = cpdt(TREF, T, c.a, c.b, c.c, c.d);
  const double cprdlt = cpdlnt(TREF, T, c.a, c.b, c.c, c.d);
  r.S = g.S + cprdlt;
  r.H = g.H + cprdt;
  r.G = g.G - g.S * (T - TREF) + cprdt - T * cprdlt;
  return r;
}

}  // namespace thermo

}  // namespace veltraq
