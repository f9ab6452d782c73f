// A reaction at one state: the states of its species, their sums and the range verdict, from
// one evaluation that the calculator's slots and the library's properties both take.
// Units: TC in °C, P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <span>

#include "species/range_verdict.h"
#include "species/species_props.h"

namespace veltraq {

namespace thermo {

// What reaction_state gives: the state (°C, bar); each species' state in the order of the reaction's lists (for
// minerals the phase, the transition temperatures at P and pressures at T, and the trace
// terms), held in the storage the caller passed; the sums, log K and its derivatives; the
// verdict and cautions of the state.
struct ReactionState {
  double TC = 0, P = 0;
  std::span<const MineralState> minerals;
  std::span<const StandardProps> gases;
  std::span<const AqueousState> aqueous;
  ReactionSums sums;
  StateVerdict verdict;
};

// Reaction r at P (bar), TC (°C) from the solvent w (its density w.D the one the aqueous range
// takes): the species' states into out (spans at least as long as r's lists), their sums
// (reaction_properties at TC + TZERO K) and the verdict (state_verdict).  gfnopt, steam,
// ordering and model as for reaction_properties.  The species data are not changed.
ReactionState reaction_state(const ReactionSpecies& r, double P, double TC, const SolventProps& w, int gfnopt,
                             SteamCache* steam, OrderingCache* ordering, const ReactionOutput& out,
                             SteamModel model = SteamModel::hgk);

}  // namespace thermo

}  // namespace veltraq
