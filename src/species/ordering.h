// Ordering terms of minerals: the Landau term of a lambda transition and the Bragg-Williams
// order-disorder term, as excess properties added to those of the ordered mineral.
// Units: T in K, P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <optional>
#include <string>

#include "species/species_data.h"
#include "species/species_props.h"

namespace veltraq {

namespace thermo {

// The excess properties of an ordering term at one state, and the order parameter Q there
// (1 fully ordered, 0 disordered).
struct OrderingExcess {
  StandardProps props;
  double Q = 1;
};

// Why an ordering term cannot be evaluated (Landau: Tc0 and Smax must be positive;
// Bragg-Williams: n and factor positive), or nothing when it can.
std::optional<std::string> ordering_fault(const OrderingTerm& o);

// Excess G, H, S, V, Cp of ordering term o at P (bar), T (K, > 0), and its Q.  Landau: zero at
// TREF and PREF but for Cp; Bragg-Williams: relative to the fully ordered mineral, with Q the
// one of least G.  A term without a model gives zeros.
OrderingExcess ordering_excess(const OrderingTerm& o, double P, double T);

// Adds the excess of o at P (bar), T (K) to the mineral properties r.
void add_ordering(const OrderingTerm& o, double P, double T, StandardProps& r);

}  // namespace thermo

}  // namespace veltraq
