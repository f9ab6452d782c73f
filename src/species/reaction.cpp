// Reaction properties at one state point: the species' states and their coefficient-weighted
// sums, log K and its derivatives, and the reaction at one state with its verdict.
#include "species/conversions.h"
#include "species/reaction_state.h"
#include "species/species_props.h"

namespace veltraq {

namespace thermo {

namespace {

// Sum over the species of coef[j] times property x of their states, in species order from 0.
template <class State, class Get>
double classsum(std::span<const double> coef, std::span<const State> st, Get x) {
  double s = 0.0;
  // The length of coef sets the count, so st must be at least as long; an empty class gives 0.
  for (std::size_t j = 0; j < coef.size(); ++j) s = s + coef[j] * x(st[j]);
  return s;
}

// ((water + aqueous) + gases) + minerals for the property member p.
double rxnsum(const ReactionSpecies& r, double xw, std::span<const MineralState> m,
              std::span<const StandardProps> g, std::span<const AqueousState> a,
              double StandardProps::*p) {
  // Mineral and aqueous states carry their properties in props, while a gas state is itself a
  // StandardProps, hence the differing getters.
  const double dxm = classsum(r.mineral_coef, m, [p](const MineralState& s) { return s.props.*p; });
  const double dxg = classsum(r.gas_coef, g, [p](const StandardProps& s) { return s.*p; });
  const double dxa = classsum(r.aqueous_coef, a, [p](const AqueousState& s) { return s.props.*p; });
  const double dxw = r.water_coef * xw;
  // Floating-point addition is not associative, so regrouping these terms could change the last
  // bits of a sum.
  return ((dxw + dxa) + dxg) + dxm;
}

}  // namespace

ReactionSums reaction_sums(const ReactionSpecies& r, double T, const SolventProps& w,
                           std::span<const MineralState> minerals,
                           std::span<const StandardProps> gases,
                           std::span<const AqueousState> aqueous) {
  ReactionSums f;
  f.dV = rxnsum(r, w.V, minerals, gases, aqueous, &StandardProps::V);
  f.dS = rxnsum(r, w.S, minerals, gases, aqueous, &StandardProps::S);
  f.dCp = rxnsum(r, w.Cp, minerals, gases, aqueous, &StandardProps::Cp);
  f.dH = rxnsum(r, w.H, minerals, gases, aqueous, &StandardProps::H);
  f.dG = rxnsum(r, w.G, minerals, gases, aqueous, &StandardProps::G);
  const double R = GASCON;
  // At 298.15 K the divisor R T ln 10 is about 1364 cal/mol, so a dG of -1364 cal/mol gives a log
  // K near 1.
  f.logK = -f.dG / (T * R * LN10);
  f.dlogK_dT = f.dH / (R * LN10 * T * T);
  // CCBAR_CAL turns cc bar into cal to match R, which leaves 1/bar. A positive dV makes log K fall
  // with pressure.
  f.dlogK_dP = -(f.dV * CCBAR_CAL) / (T * R * LN10);
  return f;
}

ReactionSums reaction_properties(const ReactionSpecies& r, double P, double T,
                                 const SolventProps& w, int gfnopt, SteamCache* steam,
                                 OrderingCache* ordering, const ReactionOutput& out,
                                 SteamModel model) {
  const std::size_t nm = r.minerals.size(), ng = r.gases.size(), na = r.aqueous.size();
  for (std::size_t j = 0; j < nm; ++j) out.minerals[j] = mineral_properties(r.minerals[j], P, T, ordering);
  for (std::size_t j = 0; j < ng; ++j) out.gases[j] = gas_properties(r.gases[j], T, steam, model);
  if (na > 0) {
    // One g function serves all the aqueous species, since it depends on the state and the solvent
    // alone. It takes °C, hence the subtraction of TZERO.
    const GFunction g = solvent_function(T - TZERO, P, w, gfnopt);
    for (std::size_t j = 0; j < na; ++j)
      out.aqueous[j] = aqueous_properties(r.aqueous[j], P, T, w, g);
  }
  // The caller's storage may be longer than the species lists; first keeps the surplus entries out
  // of the sums' view.
  return reaction_sums(r, T, w, out.minerals.first(nm), out.gases.first(ng),
                       out.aqueous.first(na));
}

ReactionState reaction_state(const ReactionSpecies& r, double P, double TC, const SolventProps& w, int gfnopt,
                             SteamCache* steam, OrderingCache* ordering, const ReactionOutput& out,
                             SteamModel model) {
  const std::size_t nm = r.minerals.size(), ng = r.gases.size(), na = r.aqueous.size();
  ReactionState s;
  s.TC = TC;
  s.P = P;
  // This call fills out, so it must come before the verdict, which reads the species' states and
  // the sums.
  s.sums = reaction_properties(r, P, TC + TZERO, w, gfnopt, steam, ordering, out, model);
  // These spans point into the caller's storage: it must outlive the use of the returned state,
  // and another call with the same out overwrites what they show.
  s.minerals = out.minerals.first(nm);
  s.gases = out.gases.first(ng);
  s.aqueous = out.aqueous.first(na);
  s.verdict = state_verdict(r, TC, P, w.D, s.minerals, s.gases, s.aqueous, s.sums);
  return s;
}

}  // namespace thermo

}  // namespace veltraq
