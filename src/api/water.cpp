// Water at one state and at many: one-phase requests by (T, P) and (T, density), and the two
// saturated phases by temperature or pressure.
#include "veltraq/water.h"

#include "api/iapws95_water.h"
#include "api/parallel.h"
#include "api/water_core.h"

namespace veltraq {

using detail::show;

namespace {

std::unexpected<Error> fail(std::string what) { return std::unexpected(Error{std::move(what)}); }

}  // namespace

namespace {

// The state as the caller gave it: the equations take T in kelvin and give it back converted,
// which need not be the caller's number to the last bit.
void keep_given(WaterState& w, int iopt, double T, double x) {
  w.T = T;
  (iopt == 2 ? w.P : w.density) = x;
}

}  // namespace

// A one-phase request: iopt 1 (T, density) or 2 (T, P).
Result<WaterState> detail::one_phase(int iopt, double T, double x, const Options& options, WaterWorkspace& ws) {
  if (auto ok = detail::check_options(options); !ok) return std::unexpected(ok.error());
  if (options.model == WaterModel::IAPWS95) {
    auto w = iopt == 2 ? detail::iapws95_water(T, x, options) : detail::iapws95_water_density(T, x, options);
    if (w) keep_given(*w, iopt, T, x);
    return w;
  }
  detail::WaterCall c{detail::water_specs(0, iopt, options), {T, iopt == 2 ? x : 0.0, iopt == 1 ? x : 0.0, 0.0},
                      {}, 0};
  detail::use_options(ws, options);
  // Formed only for a refused request: two numbers formatted cost a good part of a state.
  const auto where = [&] { return "water at " + show(T) + " °C and " + show(x) + (iopt == 2 ? " bar" : " g/cm3"); };
  detail::compute_water(c, ws);
  if (c.error != 0)
    return fail(where() + ": beyond the range of the water equations (from the melting curve to 2250 °C, "
                        "up to 30000 bar)");
  if (c.specs(6) == 1)
    return fail(where() + (iopt == 2 ? ": on the saturation curve (use saturation_T or saturation_P)"
                                   : ": inside the liquid-vapour dome"));
  WaterState w = detail::model_state(c, 0, options);
  keep_given(w, iopt, T, x);
  return w;
}

// A saturation request: iopt 1 by temperature, 2 by pressure.
Result<Saturation> detail::saturated(int iopt, double x, const Options& options, WaterWorkspace& ws) {
  if (auto ok = detail::check_options(options); !ok) return std::unexpected(ok.error());
  if (options.model == WaterModel::IAPWS95) return detail::iapws95_saturation(iopt, x, options);
  detail::WaterCall c{detail::water_specs(1, iopt, options), {iopt == 1 ? x : 0.0, iopt == 2 ? x : 0.0, 0.0, 0.0},
                      {}, 0};
  detail::use_options(ws, options);
  detail::compute_water(c, ws);
  if (c.error != 0)
    return fail("saturation at " + show(x) +
                (iopt == 1 ? " °C: outside the saturation curve (0.01 to 373.917 °C)"
                           : " bar: outside the saturation curve (0.00611732 to 220.46 bar)"));
  Saturation s;
  s.T = iopt == 1 ? x : c.states(1);
  s.P = iopt == 2 ? x : c.states(2);
  s.vapour = detail::model_state(c, 0, options);
  s.liquid = detail::model_state(c, 1, options);
  s.vapour.T = s.liquid.T = s.T;
  s.vapour.P = s.liquid.P = s.P;
  return s;
}

// The array calls reuse one workspace per thread, so that the saturation state solved for a
// temperature seeds the thread's later elements at that temperature; a single call has one
// of its own.  Either way the values are the same, bit for bit.
Result<WaterState> water(double T, double P, const Options& options) {
  WaterWorkspace ws;
  return detail::one_phase(2, T, P, options, ws);
}

Result<WaterState> water_density(double T, double D, const Options& options) {
  WaterWorkspace ws;
  return detail::one_phase(1, T, D, options, ws);
}

Result<Saturation> saturation_T(double T, const Options& options) {
  WaterWorkspace ws;
  return detail::saturated(1, T, options, ws);
}

Result<Saturation> saturation_P(double P, const Options& options) {
  WaterWorkspace ws;
  return detail::saturated(2, P, options, ws);
}

std::vector<Result<WaterState>> water(std::span<const double> T, std::span<const double> P, int threads,
                                      const Options& options) {
  return detail::map_pairs_with<Result<WaterState>, WaterWorkspace>(
      T, P, threads, [&](double t, double p, WaterWorkspace& ws) { return detail::one_phase(2, t, p, options, ws); },
      "T and P");
}

std::vector<Result<WaterState>> water_density(std::span<const double> T, std::span<const double> D, int threads,
                                              const Options& options) {
  return detail::map_pairs_with<Result<WaterState>, WaterWorkspace>(
      T, D, threads, [&](double t, double d, WaterWorkspace& ws) { return detail::one_phase(1, t, d, options, ws); },
      "T and D");
}

std::vector<Result<Saturation>> saturation_T(std::span<const double> T, int threads, const Options& options) {
  return detail::map_parallel_with<Result<Saturation>, WaterWorkspace>(
      T.size(), threads, [&](std::size_t i, WaterWorkspace& ws) { return detail::saturated(1, T[i], options, ws); });
}

std::vector<Result<Saturation>> saturation_P(std::span<const double> P, int threads, const Options& options) {
  return detail::map_parallel_with<Result<Saturation>, WaterWorkspace>(
      P.size(), threads, [&](std::size_t i, WaterWorkspace& ws) { return detail::saturated(2, P[i], options, ws); });
}

}  // namespace veltraq
