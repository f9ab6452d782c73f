// Gas properties: heat-capacity integrals from Tref, or steam at 1 bar from the water
// equations, by temperature through the caller's cache.
#include <bit>
#include <limits>

#include "species/conversions.h"
#include "species/heat_capacity.h"
#include "species/range_verdict.h"
#include "species/species_props.h"
#include "water/h2o92.h"
#include "water/iapws95.h"

namespace veltraq {

namespace thermo {

namespace {

constexpr double TSTEAM = 99.6324;  // °C from which "H2O,g" is taken from the water equations

}  // namespace

const StandardProps* SteamCache::find(double TC, SteamModel model) const {
  auto it = entries.find(Key{std::bit_cast<std::uint64_t>(TC), model});
  return it == entries.end() ? nullptr : &it->second;
}

void SteamCache::store(double TC, const StandardProps& p, SteamModel model) {
  if (entries.size() >= CAPACITY) entries.clear();
  entries[Key{std::bit_cast<std::uint64_t>(TC), model}] = p;
}

namespace {

// No steam properties exist for this state: marked as not available rather than taking values
// of another state or of another model.
StandardProps no_steam() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StandardProps r;
  r.G = r.S = r.H = r.Cp = nan;
  return r;
}

// Steam at TC (°C) and 1 bar from IAPWS-95, on the HGK path's reference convention.
StandardProps steam95(double TC) {
  const auto s = iapws95::water95(TC, 1.0);
  if (!s) return no_steam();
  StandardProps r;
  r.G = s->g;
  r.S = s->s;
  r.H = s->h;
  r.Cp = s->cp;
  return r;
}

}  // namespace

StandardProps steam_properties(double TC, SteamModel model) {
  if (model == SteamModel::iapws95) return steam95(TC);
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, 0, 4, 0};  // °C, g/cm3, bar, cal/mol; one phase, T and P
  H2oStates states{TC, 1.0, 0.0, 0.0};
  H2oProps props;
  int error = 0;
  WaterWorkspace ws;  // a fresh one: the result depends on TC alone
  ws.solve = model == SteamModel::hgk_converged ? DensitySolve::converged : DensitySolve::classic;
  h2o92(specs, states, props, error, ws);
  StandardProps r;
  if (error != 0) return no_steam();
  r.G = props(2 * gw - 1);
  r.S = props(2 * sw - 1);
  r.H = props(2 * hw - 1);
  r.Cp = props(2 * cpw - 1);
  return r;
}

StandardProps gas_properties(const GasData& g, double T, SteamCache* steam, SteamModel model) {
  const double TC = T - TZERO;
  StandardProps r;
  r.V = g.V;
  if (is_steam(g.info.name.view()) && TC >= TSTEAM) {
    const StandardProps* hit = steam ? steam->find(TC, model) : nullptr;
    StandardProps s = hit ? *hit : steam_properties(TC, model);
    if (steam && !hit) steam->store(TC, s, model);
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
