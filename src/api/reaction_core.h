// A reaction in the form the species equations take: its species by class with their
// coefficients, missing data taken as zero, and the evaluation at one state.
#pragma once

#include <vector>

#include "veltraq/reaction.h"

namespace veltraq {

struct Reaction::Core {
  // Where term k of the reaction stands: its class and its place within the class.
  struct Place {
    SpeciesClass kind;
    int index;
  };
  std::vector<Species> minerals, gases, aqueous;  // missing Gf/Hf and a1..a4 set to 0
  std::vector<double> cmin, cgas, caqs;
  double water = 0.0;
  std::vector<Place> places;
  bool incomplete = false;  // some species lacked data
  bool charged = false;     // some aqueous species is charged
};

namespace detail {

// Builds the core of the terms; Errors: more species of one class than the equations take.
Result<Reaction::Core> make_core(const std::vector<Term>& terms, double water);

// The species and reaction properties at T (°C), P (bar) with water w (its T, P, density and
// properties; unused but for T and P when the reaction needs no water); g function by gfnopt.
// Fills every member of out but the aqueous-range decision and delta_G_only.
void evaluate(const Reaction::Core& core, const WaterState& w, int gfnopt, ReactionProperties& out);

}  // namespace detail

}  // namespace veltraq
