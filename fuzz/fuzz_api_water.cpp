// Fuzz target: the library's IAPWS-95 water calls.  The data is a sequence of requests of 18
// bytes: the call (water at T and P, at T and density, saturation by T or by P), the options
// (dielectric formulation, critical-region switch), a byte choosing for each state value its
// raw bit pattern or a value spread over the domain and a little beyond, and two state values
// of 8 bytes.  A computed state must hold finite numbers but where a property has no value
// (NaN, named in WaterState::missing: the dielectric constant and Born functions, viscosity,
// conductivity; the surface tension off the saturated liquid), never 0 in its place; the state
// given must come back as given; the array call must give the single call's outcome, bit for
// bit.  Anything else aborts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/state_value.h"
#include "veltraq/veltraq.h"

namespace {

using fuzz::same;
using fuzz::value;

constexpr std::size_t reqsize = 2 + 8 + 8;

// The numbers of a state, in a fixed order.
std::vector<double> numbers(const veltraq::WaterState& w) {
  return {w.T, w.P, w.density, w.G, w.H, w.S, w.U, w.A, w.Cv, w.Cp, w.V, w.alpha, w.beta, w.dalpha_dT,
          w.dielectric, w.Z, w.Y, w.Q, w.X, w.speed_of_sound, w.viscosity, w.thermal_conductivity,
          w.surface_tension};
}

void check(const veltraq::WaterState& w, bool satliquid) {
  const std::vector<double> v = numbers(w);
  for (std::size_t i = 0; i < 14; ++i)
    if (!std::isfinite(v[i])) std::abort();
  if (!std::isfinite(w.speed_of_sound)) std::abort();
  const bool nodiel = std::isnan(w.dielectric);
  for (double x : {w.Z, w.Y, w.Q, w.X})
    if (std::isnan(x) != nodiel || std::isinf(x)) std::abort();
  const int named = nodiel + std::isnan(w.viscosity) + std::isnan(w.thermal_conductivity);
  if (static_cast<std::size_t>(named) != w.missing.size()) std::abort();
  for (double x : {w.dielectric, w.viscosity, w.thermal_conductivity})
    if (x == 0.0 || std::isinf(x)) std::abort();
  if (satliquid == std::isnan(w.surface_tension)) std::abort();
}

void same_state(const veltraq::WaterState& a, const veltraq::WaterState& b) {
  const auto x = numbers(a), y = numbers(b);
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!same(x[i], y[i])) std::abort();
  if (a.missing != b.missing || a.critical_region != b.critical_region) std::abort();
}

template <class R>
void same_outcome(const R& a, const R& b) {
  if (a.has_value() != b.has_value()) std::abort();
  if (!a && a.error().message != b.error().message) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + reqsize <= size; at += reqsize) {
    const std::uint8_t* b = data + at;
    veltraq::Options o;
    o.model = veltraq::WaterModel::IAPWS95;
    o.dielectric = b[0] & 4 ? veltraq::Dielectric::IAPWS97 : veltraq::Dielectric::JN91;
    o.critical_region = (b[0] & 8) != 0;
    const int call = b[0] & 3;
    const double T = value(b + 2, b[1] & 1, -30.0, 2300.0);
    const double x = value(b + 10, b[1] & 2, 0.0, call == 1 ? 1.4 : call == 3 ? 230.0 : 11000.0);
    const std::vector<double> ts{T}, xs{x};
    if (call <= 1) {
      const auto w = call == 0 ? veltraq::water(T, x, o) : veltraq::water_density(T, x, o);
      const auto many = call == 0 ? veltraq::water(ts, xs, 1, o) : veltraq::water_density(ts, xs, 1, o);
      same_outcome(w, many[0]);
      if (!w) continue;
      check(*w, false);
      same_state(*w, *many[0]);
      if (!same(w->T, T) || !same(call == 0 ? w->P : w->density, x)) std::abort();
    } else {
      const double y = call == 2 ? T : x;
      const auto s = call == 2 ? veltraq::saturation_T(y, o) : veltraq::saturation_P(y, o);
      const auto many = call == 2 ? veltraq::saturation_T(std::vector<double>{y}, 1, o)
                                  : veltraq::saturation_P(std::vector<double>{y}, 1, o);
      same_outcome(s, many[0]);
      if (!s) continue;
      check(s->liquid, true);
      check(s->vapour, false);
      same_state(s->liquid, many[0]->liquid);
      same_state(s->vapour, many[0]->vapour);
      if (!same(call == 2 ? s->T : s->P, y)) std::abort();
    }
  }
  return 0;
}
