// Reactions: building them from an equation or from terms, and their properties at a state,
// along the saturation curve, at many states, and the inverse search for a log K.
#include "veltraq/reaction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "api/database_data.h"
#include "api/equation.h"
#include "api/iapws95_water.h"
#include "api/parallel.h"
#include "api/reaction_core.h"
#include "api/water_core.h"
#include "database/element_formula.h"
#include "species/conversions.h"
#include "species/logk_search.h"
#include "species/ordering.h"
#include "species/range_verdict.h"

namespace veltraq {

using detail::show;

namespace {

constexpr const char* SOLVENT = "H2O";
// The saturation curve: the liquid at 1 bar up to the boiling point at 1 bar; its low end.
constexpr double BOIL_1BAR = 99.6324, PREF = 1.0, SAT_LOW = 0.01;
// A pressure this close to the saturation pressure counts as on the curve, bar.
constexpr double ONCURVE = 1e-4;
// A balance entry smaller than this counts as balanced.
constexpr double BALANCE_TOL = 1e-9;
// The largest coefficient a reaction may have: larger ones leave its sums without digits.
constexpr double MAXCOEF = 1.0e6;
// Lowest temperature of the mineral and gas equations, °C: that of the water equations, the
// lowest the console's runs reach (their heat-capacity terms in 1/T^2 fail far below 25 °C).
constexpr double DRY_TMIN_HGK = -20.0, DRY_TMIN_IAPWS95 = -23.15;
constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();

std::unexpected<Error> fail(std::string what) { return std::unexpected(Error{std::move(what)}); }

// "at 300 °C and 1000 bar"
std::string state(double T, double x, const char* unit) { return show(T) + " °C and " + show(x) + " " + unit; }

}  // namespace

Result<Reaction> Reaction::from(const Database& db, const std::vector<std::pair<double, std::string>>& terms) {
  Reaction r;
  std::string unknown;
  bool haswater = false;
  std::vector<std::pair<double, std::size_t>> entries;
  for (const auto& [coef, raw] : terms) {
    const std::size_t end = raw.find_last_not_of(' ');
    const std::string name = raw.substr(0, end == std::string::npos ? 0 : end + 1);
    if (!std::isfinite(coef)) return fail("the coefficient of " + name + " is not a number");
    if (coef == 0.0) return fail("the coefficient of " + name + " is 0");
    if (std::fabs(coef) > MAXCOEF) return fail("the coefficient of " + name + " is larger than 1e6");
    if (name == SOLVENT) {
      if (haswater) return fail(std::string(SOLVENT) + " appears twice in the reaction");
      haswater = true;
      r.water_ = coef;
      continue;
    }
    const Species* s = db.find(name);
    if (s == nullptr) {
      unknown += (unknown.empty() ? "" : "; ") + detail::unknown_name(db, name);
      continue;
    }
    for (const Term& t : r.terms_)
      if (t.species.name == s->name) return fail(name + " appears twice in the reaction");
    r.terms_.push_back(Term{coef, *s});
    entries.emplace_back(coef, static_cast<std::size_t>(s - db.data().species.data()));
  }
  if (!unknown.empty()) return fail(unknown);
  if (r.terms_.empty() && !haswater) return fail("a reaction needs at least one species");
  r.core_ = std::make_shared<const Core>(detail::make_core(db.data(), entries, r.water_));
  return r;
}

Result<Reaction> Reaction::parse(const Database& db, std::string_view equation) {
  auto terms = detail::parse_equation(equation);
  if (!terms) return std::unexpected(terms.error());
  auto r = from(db, *terms);
  if (!r) return fail("equation \"" + std::string(equation) + "\": " + r.error().message);
  return r;
}

Result<Reaction> Reaction::species_alone(const Database& db, std::string_view name) {
  auto r = from(db, {{1.0, std::string(name)}});
  if (r && r->terms_.empty())
    return fail(std::string(SOLVENT) + " is the solvent, not a species of the database (water() gives its properties)");
  if (r) r->alone_ = true;
  return r;
}

std::string Reaction::equation() const {
  if (alone_) return terms_.front().species.name;
  std::vector<std::pair<double, std::string>> t;
  for (const Term& x : terms_) t.emplace_back(x.coefficient, x.species.name);
  if (water_ != 0.0) t.emplace_back(water_, SOLVENT);
  return detail::write_equation(t);
}

bool Reaction::needs_water() const { return water_ != 0.0 || !core_->aqueous.empty(); }

namespace {

// Why a state cannot be taken by the equations of a reaction that needs no water; empty when it
// can: T and P must be numbers, T not below the lowest temperature of the equations, P above 0.
std::string dry_state(double T, double P, const Options& o) {
  const double tmin = o.model == WaterModel::IAPWS95 ? DRY_TMIN_IAPWS95 : DRY_TMIN_HGK;
  if (!std::isfinite(T) || !std::isfinite(P)) return "the temperature and pressure must be finite numbers";
  if (T < tmin) return "below " + show(tmin) + " °C, the lowest temperature of the equations";
  if (!(P > 0.0)) return "the pressure must be above 0 bar";
  return {};
}

// The water the species equations take at w.T, w.P: w with density D, or for a reaction that
// needs none, zeros (its coefficient 0 takes no part in the sums).
WaterState solvent(const Reaction& r, const WaterState& w, double D) {
  WaterState s;
  if (r.needs_water()) {
    s = w;
    s.density = D;
  }
  s.T = w.T;
  s.P = w.P;
  return s;
}

// Why the evaluated reaction has no value, in the console's words; empty when every property
// is a finite number.  By the verdict v: steam without a value lies beyond the water equation
// of state, another mineral or gas beyond the mineral/gas equations, an aqueous species beyond
// its equations; the species without a value are named.
std::string no_value(const Reaction& r, const ReactionProperties& out, const thermo::StateVerdict& v) {
  if (v.species_without_value()) {
    const std::vector<Term>& terms = r.terms();
    std::string mg, aq;
    for (std::size_t k = 0; k < terms.size(); ++k) {
      const SpeciesProperties& p = out.species[k];
      if (thermo::props_finite(p.G, p.H, p.S, p.V, p.Cp)) continue;
      const Species& s = terms[k].species;
      std::string& list = s.kind == SpeciesClass::aqueous ? aq : mg;
      list += (list.empty() ? "" : ", ") + s.name;
    }
    switch (v.cause()) {
      case thermo::NoValueCause::water:
        return "beyond range of applicability of H2O equation of state (H2O,g has no value there)";
      case thermo::NoValueCause::mineral_gas:
        return "beyond range of applicability of mineral/gas equations (" + mg + " without a value)";
      case thermo::NoValueCause::aqueous:
        return "beyond range of applicability of aqueous species equations (" + aq + " without a value)";
    }
  }
  if (!v.all_finite) return "the reaction's sums are not finite";
  return {};
}

// The reaction at a state whose water w is known (only T and P when at() has a reaction that
// needs no water: its density and water's properties are NaN); D is the density the
// equations take.
// ordering, when given, keeps the minerals' ordering solves.
Result<ReactionProperties> finish(const Reaction& r, const Reaction::Core& c, const WaterState& w, double D,
                                  const Options& o, thermo::OrderingCache* ordering = nullptr) {
  ReactionProperties out;
  out.T = w.T;
  out.P = w.P;
  out.density = D;
  if (!r.needs_water())
    if (const std::string why = dry_state(w.T, w.P, o); !why.empty())
      return fail(r.equation() + " at " + state(w.T, w.P, "bar") + ": " + why);
  const thermo::StateVerdict v = detail::evaluate(c, solvent(r, w, D), o, out, ordering);
  if (!v.aqueous_beyond.empty())
    return fail(r.equation() + " at " + state(w.T, w.P, "bar") + ": beyond the range of the aqueous species equations (" +
                std::string(v.aqueous_beyond) + ")");
  if (const std::string why = no_value(r, out, v); !why.empty())
    return fail(r.equation() + " at " + state(w.T, w.P, "bar") + ": " + why);
  out.water = w;
  return out;
}

// Water for a reaction that needs none: the state alone, every property NaN.
WaterState no_water(double T, double P) {
  WaterState w;
  w.T = T;
  w.P = P;
  for (double* x : {&w.density, &w.G, &w.H, &w.S, &w.U, &w.A, &w.Cv, &w.Cp, &w.V, &w.alpha, &w.beta,
                    &w.dalpha_dT, &w.dielectric, &w.Z, &w.Y, &w.Q, &w.X, &w.speed_of_sound, &w.viscosity,
                    &w.thermal_conductivity, &w.surface_tension})
    *x = NAN_;
  return w;
}

// Water for a reaction, or the error naming the reaction.
Result<WaterState> reaction_water(const Reaction& r, Result<WaterState> w) {
  if (!w) return fail(r.equation() + ": " + w.error().message);
  return w;
}

}  // namespace

namespace {

// The single-state calls in a workspace of the caller's (a fresh one, or the one an array call
// keeps per thread, whose saturation states seed later elements at the same temperature), and
// with the ordering cache an array call keeps per thread (none for a single call).

Result<ReactionProperties> at_tp(const Reaction& r, const Reaction::Core& c, double T, double P, const Options& o,
                                 WaterWorkspace& ws, thermo::OrderingCache* ordering = nullptr) {
  if (auto ok = detail::check_options(o); !ok) return std::unexpected(ok.error());
  WaterState w = no_water(T, P);
  if (r.needs_water()) {
    auto got = reaction_water(r, detail::one_phase(2, T, P, o, ws));
    if (!got) return std::unexpected(got.error());
    w = *got;
  }
  return finish(r, c, w, w.density, o, ordering);
}

Result<ReactionProperties> at_td(const Reaction& r, const Reaction::Core& c, double T, double D, const Options& o,
                                 WaterWorkspace& ws, thermo::OrderingCache* ordering = nullptr) {
  if (auto ok = detail::check_options(o); !ok) return std::unexpected(ok.error());
  // The pressure comes from water even when the reaction itself needs none.
  auto w = reaction_water(r, detail::one_phase(1, T, D, o, ws));
  if (!w) return std::unexpected(w.error());
  return finish(r, c, *w, D, o, ordering);
}

Result<ReactionProperties> at_sat(const Reaction& r, const Reaction::Core& c, double T, const Options& o,
                                  WaterWorkspace& ws, thermo::OrderingCache* ordering = nullptr) {
  if (auto ok = detail::check_options(o); !ok) return std::unexpected(ok.error());
  const double t = T == 0.0 ? SAT_LOW : T;  // 0 °C is the curve's low end, the triple point
  if (t <= (o.model == WaterModel::IAPWS95 ? detail::IAPWS95_BOIL_1BAR : BOIL_1BAR)) {
    auto w = detail::one_phase(2, t, PREF, o, ws);
    if (w) return finish(r, c, *w, w->density, o, ordering);
    // At the boiling point itself 1 bar lies on the curve: the saturated liquid there.
    auto s = detail::saturated(1, t, o, ws);
    if (s && std::fabs(s->P - PREF) <= ONCURVE) return finish(r, c, s->liquid, s->liquid.density, o, ordering);
    return fail(r.equation() + ": " + w.error().message);
  }
  auto s = detail::saturated(1, t, o, ws);
  if (!s) return fail(r.equation() + ": " + s.error().message);
  return finish(r, c, s->liquid, s->liquid.density, o, ordering);
}

// Slots of the ordering cache of an array call's thread: a few thousand states' solves of a
// reaction's minerals, a small table to fill afresh per call.
constexpr std::size_t THREAD_ORDERING_SLOTS = 256;

// What an array call keeps per thread: the water workspace and the minerals' ordering solves
// (a state met again, as where arrays are broadcast, takes its solve from there).
struct ThreadWork {
  WaterWorkspace water;
  thermo::OrderingCache ordering{THREAD_ORDERING_SLOTS};
};

}  // namespace

Result<ReactionProperties> Reaction::at(double T, double P, const Options& options) const {
  WaterWorkspace ws;
  return at_tp(*this, *core_, T, P, options, ws);
}

Result<ReactionProperties> Reaction::at(const WaterState& water, const Options& options) const {
  if (auto ok = detail::check_options(options); !ok) return std::unexpected(ok.error());
  return finish(*this, *core_, water, water.density, options);
}

Result<ReactionProperties> Reaction::at_density(double T, double D, const Options& options) const {
  WaterWorkspace ws;
  return at_td(*this, *core_, T, D, options, ws);
}

Result<ReactionProperties> Reaction::at_saturation(double T, const Options& options) const {
  WaterWorkspace ws;
  return at_sat(*this, *core_, T, options, ws);
}

// The array calls keep one water workspace (see veltraq::water) and one ordering cache per thread.
std::vector<Result<ReactionProperties>> Reaction::at(std::span<const double> T, std::span<const double> P,
                                                     int threads, const Options& options) const {
  return detail::map_pairs_with<Result<ReactionProperties>, ThreadWork>(
      T, P, threads,
      [&](double t, double p, ThreadWork& k) { return at_tp(*this, *core_, t, p, options, k.water, &k.ordering); },
      "T and P");
}

std::vector<Result<ReactionProperties>> Reaction::at_density(std::span<const double> T, std::span<const double> D,
                                                             int threads, const Options& options) const {
  return detail::map_pairs_with<Result<ReactionProperties>, ThreadWork>(
      T, D, threads,
      [&](double t, double d, ThreadWork& k) { return at_td(*this, *core_, t, d, options, k.water, &k.ordering); },
      "T and D");
}

std::vector<Result<ReactionProperties>> Reaction::at_saturation(std::span<const double> T, int threads,
                                                                const Options& options) const {
  return detail::map_parallel_with<Result<ReactionProperties>, ThreadWork>(
      T.size(), threads,
      [&](std::size_t i, ThreadWork& k) { return at_sat(*this, *core_, T[i], options, k.water, &k.ordering); });
}

namespace {

// Water at a trial point of a search, computed as the console's univariant runs compute it
// (one phase); for a reaction that needs none, the state alone (see no_water).  Errors: beyond
// the water equations, or a state the dry equations cannot take.
Result<WaterState> trial_water(const Reaction& r, double T, double P, const Options& o, WaterWorkspace& ws) {
  if (!r.needs_water()) {
    if (const std::string why = dry_state(T, P, o); !why.empty()) return fail(why);
    return no_water(T, P);
  }
  if (o.model == WaterModel::IAPWS95) return detail::iapws95_water(T, P, o);
  detail::WaterCall call{detail::water_specs(0, 2, o), {T, P, 1.0, 0.0}, {}, 0};
  detail::use_options(ws, o);
  detail::compute_water(call, ws);
  if (call.error != 0) return fail("beyond the range of the water equations");
  return detail::model_state(call, 0, o);
}

// log K at a trial point: from the reaction's properties there (none beyond the water or the
// aqueous species equations), or, for the golden-section stage, without the aqueous-range
// test, as this search has always taken it (beyond the dielectric formulation with the Born
// terms 0, as the console's does); none where a property has no value.
std::optional<double> trial_logK(const Reaction& r, const Reaction::Core& c, double T, double P, bool classic,
                                 const Options& o, WaterWorkspace& ws) {
  const auto got = trial_water(r, T, P, o, ws);
  if (!got) return std::nullopt;
  if (!classic) {
    const auto p = finish(r, c, *got, got->density, o);
    if (!p) return std::nullopt;
    return p->logK;
  }
  WaterState w = *got;
  if (std::isnan(w.Z)) w.dielectric = w.Z = w.Y = w.Q = w.X = 0.0;
  ReactionProperties out;
  const thermo::StateVerdict v = detail::evaluate(c, solvent(r, w, w.density), o, out);
  if (!no_value(r, out, v).empty()) return std::nullopt;
  return out.logK;
}

// Why a trial state has no value, as the single-state calls say it.
std::string beyond(const Reaction& r, const Reaction::Core& c, double T, double P, const Options& o) {
  WaterWorkspace ws;
  const auto w = trial_water(r, T, P, o, ws);
  if (!w) return w.error().message;
  const auto p = finish(r, c, *w, w->density, o);
  if (p) return "no finite log K";
  const std::string& m = p.error().message;
  const std::size_t colon = m.find(": ");
  return colon == std::string::npos ? m : m.substr(colon + 2);
}

// Temperature searches walk an isobar, pressure searches an isotherm.
enum class Along { isobar, isotherm };

// The knots of a search at the fixed value fixed: the minerals' transitions, the saturation
// state of water, the edges of the aqueous species' range.
std::vector<double> search_knots(const Reaction& r, const Reaction::Core& c, Along along, double fixed,
                                 const Options& o, WaterWorkspace& ws) {
  std::vector<double> k;
  for (const auto& m : c.minerals) {
    if (along == Along::isobar)
      logk::transition_temperatures(m, fixed, k);
    else
      logk::transition_pressures(m, fixed, k);
  }
  if (r.needs_water()) {
    if (auto s = detail::saturated(along == Along::isobar ? 2 : 1, fixed, o, ws))
      k.push_back(along == Along::isobar ? s->T : s->P);
  }
  if (!c.aqueous.empty()) {
    if (along == Along::isobar) {
      k.insert(k.end(), {thermo::BAND_TLO, thermo::BAND_THI, thermo::AQ_TMAX});
    } else {
      k.insert(k.end(), {thermo::BAND_PMAX, thermo::AQ_PMAX});
    }
  }
  return k;
}

// "at 500 bar for 0.01 <= T <= 1000 °C"
std::string where(Along along, double fixed, double lo, double hi) {
  return along == Along::isobar ? "at " + show(fixed) + " bar for " + show(lo) + " <= T <= " + show(hi) + " °C"
                                : "at " + show(fixed) + " °C for " + show(lo) + " <= P <= " + show(hi) + " bar";
}

// The standard deviation of a root of log K = target at the state of p along an isotherm (bar)
// or an isobar (K): the shift dx that an error d in dG makes where f = dG + R T ln10 target
// stays 0, d / |df/dx|: df/dP = dV on an isotherm; df/dT = -dS - dG/T on an isobar (dG = -R T
// ln10 target at the root), -dS alone on a boundary log K = 0.
double root_sigma(const ReactionProperties& p, Along along) {
  if (along == Along::isotherm) return p.sigma_dG * CALBAR_CC / std::fabs(p.dV);
  return p.sigma_dG / std::fabs(p.dS + p.dG / (p.T + TZERO));
}

// Every root of log K = target for lo <= x <= hi along the isopleth at fixed.
// info, when given, gets what the scan met.
Result<std::vector<LogKRoot>> roots(const Reaction& r, const Reaction::Core& c, double target, Along along,
                                    double fixed, double lo, double hi, const Options& o,
                                    logk::Roots* info = nullptr) {
  if (auto ok = detail::check_options(o); !ok) return std::unexpected(ok.error());
  const char* var = along == Along::isobar ? "T" : "P";
  if (!std::isfinite(target)) return fail(r.equation() + ": log K to search for is not a number");
  if (!std::isfinite(fixed))
    return fail(r.equation() + ": " + (along == Along::isobar ? "P" : "T") + " of the search is not a number");
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi))
    return fail(r.equation() + ": the bracket " + show(lo) + " <= " + var + " <= " + show(hi) +
                " is not a range (the minimum must be below the maximum)");
  WaterWorkspace ws;  // one for the whole search: along an isotherm its saturation state seeds every trial
  auto state_of = [&](double x) { return along == Along::isobar ? std::pair{x, fixed} : std::pair{fixed, x}; };
  const logk::LogKAt logk = [&](double x, bool classic) {
    const auto [T, P] = state_of(x);
    return trial_logK(r, c, T, P, classic, o, ws);
  };
  const std::vector<double> knots = search_knots(r, c, along, fixed, o, ws);
  const logk::Roots found = logk::find_roots(logk, target, lo, hi, knots);
  if (info != nullptr) *info = found;
  std::vector<LogKRoot> out;
  for (double x : found.x) {
    const auto [T, P] = state_of(x);
    auto w = trial_water(r, T, P, o, ws);
    if (!w) return fail(r.equation() + ": the root at " + state(T, P, "bar") + ": " + w.error().message);
    auto p = finish(r, c, *w, w->density, o);
    if (!p) return std::unexpected(p.error());
    const double sigma = root_sigma(*p, along);
    out.push_back(LogKRoot{x, std::move(*p), sigma});
  }
  return out;
}

// The lowest root, or the error saying that the bracket holds none.
Result<LowestLogKRoot> lowest(const Reaction& r, const Reaction::Core& c, double target, Along along, double fixed,
                              double lo, double hi, const Options& o) {
  logk::Roots met;
  auto all = roots(r, c, target, along, fixed, lo, hi, o, &met);
  if (!all) return std::unexpected(all.error());
  if (all->empty()) {
    const char* var = along == Along::isobar ? "T" : "P";
    std::string why = met.anyvalue ? "log K there lies between " + show(met.kmin) + " and " + show(met.kmax)
                                   : "no state of the bracket lies within the range of the equations";
    if (met.skipped) {
      const auto [T, P] = along == Along::isobar ? std::pair{met.skipx, fixed} : std::pair{fixed, met.skipx};
      why += std::string(met.anyvalue ? "; states beyond the range were skipped" : "") + ", e.g. at " +
             state(T, P, "bar") + ": " + beyond(r, c, T, P, o);
    }
    return fail(r.equation() + ": log K = " + show(target) + " not found for " + show(lo) + " <= " + var +
                " <= " + show(hi) + " " + (along == Along::isobar ? "at " + show(fixed) + " bar" : "at " + show(fixed) + " °C") +
                " (" + why + ")");
  }
  LowestLogKRoot out{(*all)[0], all->size(), {}};
  if (all->size() > 1) {
    std::string list;
    for (const LogKRoot& x : *all) list += (list.empty() ? "" : ", ") + show(x.value);
    out.caution = std::to_string(all->size()) + " roots of log K = " + show(target) + " " +
                  where(along, fixed, lo, hi) + " (" + list + "); the lowest is given";
  }
  return out;
}

// The search's lowest temperature, °C, and its highest pressure of each kind of species, bar.
constexpr double SEARCH_TMIN = 0.01, SEARCH_TMAX = 1000.0;
constexpr double PMAX_AQUEOUS = 5000.0, PMAX_MINERAL_GAS = 10000.0, PMAX_WATER = 30000.0;

}  // namespace

std::pair<double, double> Reaction::temperature_bracket() const { return {SEARCH_TMIN, SEARCH_TMAX}; }

std::pair<double, double> Reaction::pressure_bracket() const {
  if (!core_->aqueous.empty()) return {PREF, PMAX_AQUEOUS};
  if (!core_->minerals.empty() || !core_->gases.empty()) return {PREF, PMAX_MINERAL_GAS};
  return {PREF, PMAX_WATER};
}

Result<std::vector<LogKRoot>> Reaction::temperatures_at_logK(double logK, double P, double Tmin, double Tmax,
                                                             const Options& options) const {
  return roots(*this, *core_, logK, Along::isobar, P, Tmin, Tmax, options);
}

Result<std::vector<LogKRoot>> Reaction::temperatures_at_logK(double logK, double P, const Options& options) const {
  const auto [lo, hi] = temperature_bracket();
  return temperatures_at_logK(logK, P, lo, hi, options);
}

Result<std::vector<LogKRoot>> Reaction::pressures_at_logK(double logK, double T, double Pmin, double Pmax,
                                                          const Options& options) const {
  return roots(*this, *core_, logK, Along::isotherm, T, Pmin, Pmax, options);
}

Result<std::vector<LogKRoot>> Reaction::pressures_at_logK(double logK, double T, const Options& options) const {
  const auto [lo, hi] = pressure_bracket();
  return pressures_at_logK(logK, T, lo, hi, options);
}

Result<LowestLogKRoot> Reaction::temperature_at_logK(double logK, double P, double Tmin, double Tmax,
                                                     const Options& options) const {
  return lowest(*this, *core_, logK, Along::isobar, P, Tmin, Tmax, options);
}

Result<LowestLogKRoot> Reaction::temperature_at_logK(double logK, double P, const Options& options) const {
  const auto [lo, hi] = temperature_bracket();
  return temperature_at_logK(logK, P, lo, hi, options);
}

Result<LowestLogKRoot> Reaction::pressure_at_logK(double logK, double T, double Pmin, double Pmax,
                                                  const Options& options) const {
  return lowest(*this, *core_, logK, Along::isotherm, T, Pmin, Pmax, options);
}

Result<LowestLogKRoot> Reaction::pressure_at_logK(double logK, double T, const Options& options) const {
  const auto [lo, hi] = pressure_bracket();
  return pressure_at_logK(logK, T, lo, hi, options);
}

Result<double> Reaction::covariance(const Reaction& other) const {
  std::vector<std::string> missing;
  for (const Reaction::Core* c : {core_.get(), other.core_.get()})
    for (const std::string& n : c->no_covariance)
      if (std::find(missing.begin(), missing.end(), n) == missing.end()) missing.push_back(n);
  if (!missing.empty()) {
    std::string names;
    for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
    return fail("no entry in the covariance of the enthalpies for " + names);
  }
  if (core_->covariance_terms.empty() || other.core_->covariance_terms.empty()) return 0.0;
  const thermo::CovarianceTable& a = *core_->covariance;
  const thermo::CovarianceTable& b = *other.core_->covariance;
  if (&a != &b && (a.names != b.names || a.matrix != b.matrix))
    return fail(equation() + " and " + other.equation() + " come from databases with different covariances");
  return thermo::combination_covariance(a, core_->covariance_terms, other.core_->covariance_terms);
}

Result<std::map<std::string, double>> Reaction::balance() const {
  std::map<std::string, double> sum;
  auto add = [&](double coef, const ElementFormula& f) {
    for (const auto& [el, n] : f.elements) sum[el] += coef * n;
    sum["charge"] += coef * f.charge;
  };
  for (const Term& t : terms_) {
    auto f = parse_element_formula(t.species.element_formula);
    if (!f) return fail(t.species.name + ": " + f.error());
    add(t.coefficient, *f);
  }
  if (water_ != 0.0) add(water_, ElementFormula{{{"H", 2.0}, {"O", 1.0}}, 0.0});
  std::map<std::string, double> off;
  for (const auto& [el, x] : sum)
    if (std::fabs(x) > BALANCE_TOL) off.emplace(el, x);
  return off;
}

}  // namespace veltraq
