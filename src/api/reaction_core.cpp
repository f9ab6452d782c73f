// Reaction cores and their evaluation by the species equations.
#include "api/reaction_core.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "species/conversions.h"
#include "species/reaction_state.h"

#include "api/water_core.h"

namespace veltraq::detail {

namespace {

constexpr double TZERO = 273.15;
constexpr double TREF_C = 25.0;  // the reference temperature, °C
// Species of one class a reaction keeps on the stack; more take the heap.
constexpr std::size_t STACKED = 10;

// Working storage of one evaluation: the states of the species of each class.
template <class T>
struct Slots {
  std::array<T, STACKED> fixed{};
  std::vector<T> more;
  std::span<T> take(std::size_t n) {
    if (n <= STACKED) return std::span<T>(fixed.data(), n);
    more.resize(n);
    return std::span<T>(more);
  }
};

// The library's properties of core c at one state from the core's result st (out.T, out.P,
// out.density and out.water are the caller's).
void put(const Reaction::Core& c, const thermo::ReactionState& st, ReactionProperties& out) {
  const thermo::ReactionSums& sum = st.sums;
  out.dV = sum.dV;
  out.dS = sum.dS;
  out.dCp = sum.dCp;
  out.dH = sum.dH;
  out.dG = sum.dG;
  out.logK = sum.logK;
  out.sigma_dG = c.sigma_dG;
  out.sigma_logK = c.sigma_dG / (thermo::GASCON * (st.TC + TZERO) * LN10);
  out.species.resize(c.places.size());
  for (std::size_t k = 0; k < c.places.size(); ++k) {
    const auto i = static_cast<std::size_t>(c.places[k].index);
    auto put1 = [&](const thermo::StandardProps& p, int phase) {
      out.species[k] = SpeciesProperties{p.G, p.H, p.S, p.V, p.Cp, phase};
    };
    switch (c.places[k].kind) {
      case SpeciesClass::mineral: put1(st.minerals[i].props, st.minerals[i].phase); break;
      case SpeciesClass::gas: put1(st.gases[i], 0); break;
      case SpeciesClass::aqueous: put1(st.aqueous[i].props, 0); break;
    }
  }
  const thermo::StateVerdict& v = st.verdict;
  Cautions& k = out.cautions;
  k.beyond_T_limit = v.beyond_T_limit;
  k.beyond_P_limit = v.beyond_P_limit;
  k.near_transition = v.near_transition;
  k.delta_G_only = v.delta_G_only;
  k.incomplete_data = v.incomplete_data;
  k.no_covariance = c.no_covariance;
}

}  // namespace

Reaction::Core make_core(const Database::Data& db, const std::vector<std::pair<double, std::size_t>>& terms,
                         double water) {
  Reaction::Core c;
  c.water = water;
  for (const auto& [coef, k] : terms) {
    const thermo::TableEntry& e = db.table.entries[k];
    switch (e.cls) {
      case thermo::SpeciesClass::mineral: {
        thermo::MineralData m = db.table.minerals[e.index];
        if (thermo::count_missing_as_zero(m)) c.incomplete = true;
        c.places.push_back({SpeciesClass::mineral, static_cast<int>(c.minerals.size())});
        c.minerals.push_back(m);
        c.cmin.push_back(coef);
        break;
      }
      case thermo::SpeciesClass::gas:
        c.places.push_back({SpeciesClass::gas, static_cast<int>(c.gases.size())});
        c.gases.push_back(db.table.gases[e.index]);
        c.cgas.push_back(coef);
        break;
      case thermo::SpeciesClass::aqueous: {
        thermo::AqueousData a = db.table.aqueous[e.index];
        if (thermo::count_missing_as_zero(a)) c.incomplete = true;
        c.places.push_back({SpeciesClass::aqueous, static_cast<int>(c.aqueous.size())});
        c.aqueous.push_back(a);
        c.caqs.push_back(coef);
        break;
      }
    }
    const std::size_t place = db.covariance_place[k];
    if (place == thermo::CovarianceTable::npos)
      c.no_covariance.push_back(db.species[k].name);
    else
      c.covariance_terms.emplace_back(coef, place);
  }
  c.covariance = db.covariance;
  c.sigma_dG = std::numeric_limits<double>::quiet_NaN();
  if (c.no_covariance.empty()) {
    const double var = c.covariance_terms.empty()
                           ? 0.0
                           : thermo::combination_covariance(*c.covariance, c.covariance_terms, c.covariance_terms);
    c.sigma_dG = std::sqrt(std::max(var, 0.0));  // a semidefinite matrix: below 0 only by rounding
  }
  return c;
}

BornReference born_reference(const Options& o) {
  // The console's water and dielectric: the constants the database's aqueous species are
  // fitted with (the values of that water at 25 °C and 1 bar).
  if (o.model == WaterModel::HGK && o.dielectric == Dielectric::JN91) return {thermo::ZPRTR, thermo::YPRTR};
  // The others, computed once: water at 25 °C and 1 bar by each (the critical-region switch and
  // the g function take no part there).
  static const std::array<BornReference, 4> computed = [] {
    std::array<BornReference, 4> r{};
    for (int k = 0; k < 4; ++k) {
      Options x;
      x.model = k / 2 == 0 ? WaterModel::HGK : WaterModel::IAPWS95;
      x.dielectric = k % 2 == 0 ? Dielectric::JN91 : Dielectric::IAPWS97;
      WaterWorkspace ws;
      const auto w = one_phase(2, TREF_C, thermo::PREF, x, ws);
      r[k] = w ? BornReference{w->Z, w->Y} : BornReference{thermo::ZPRTR, thermo::YPRTR};
    }
    return r;
  }();
  return computed[(o.model == WaterModel::HGK ? 0 : 2) + (o.dielectric == Dielectric::JN91 ? 0 : 1)];
}

int gfnopt(const Options& o) { return o.g_function == GFunction::Shock92 ? 3 : 0; }

thermo::StateVerdict evaluate(const Reaction::Core& c, const WaterState& w, const Options& options,
                              ReactionProperties& out, thermo::OrderingCache* ordering) {
  const thermo::ReactionSpecies rs{c.minerals, c.cmin, c.gases, c.cgas, c.aqueous, c.caqs, c.water, c.incomplete};
  const BornReference ref = c.aqueous.empty() ? BornReference{thermo::ZPRTR, thermo::YPRTR} : born_reference(options);
  const thermo::SolventProps sp{w.density, w.V, w.beta, w.alpha, w.dalpha_dT, w.S, w.Cp, w.H, w.G,
                                w.Z, w.Q, w.Y, w.X, ref.Z, ref.Y};
  Slots<thermo::MineralState> ms;
  Slots<thermo::StandardProps> gs;
  Slots<thermo::AqueousState> as;
  const thermo::ReactionOutput o{ms.take(c.minerals.size()), gs.take(c.gases.size()), as.take(c.aqueous.size())};
  const thermo::SteamModel steam =
      options.model == WaterModel::IAPWS95       ? thermo::SteamModel::iapws95
      : options.solve == WaterSolve::converged ? thermo::SteamModel::hgk_converged
                                               : thermo::SteamModel::hgk;
  const thermo::ReactionState st = thermo::reaction_state(rs, w.P, w.T, sp, gfnopt(options), nullptr, ordering, o, steam);
  put(c, st, out);
  return st.verdict;
}

}  // namespace veltraq::detail
