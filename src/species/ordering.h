// Ordering terms of minerals: the Landau term of a lambda transition and the Bragg-Williams
// order-disorder term, as excess properties added to those of the ordered mineral.
// Units: T in K, P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Bragg-Williams excesses by term and state, each solved once: the equilibrium order parameter
// takes three bisections to one ulp, and a run meets the same mineral at the same state in every
// reaction it is part of.  Owned by the caller (one per thread, never shared).  Keyed by the bits
// of P and T and of every value of the term (not by where the term lies, which another mineral
// may take later), so a hit is the fresh solve bit for bit.  A fixed table of slots, taken by a
// hash of the key: a slot holding another key is overwritten, so memory stays bounded (slots
// entries of 144 bytes, allocated at the first store).
class OrderingCache {
 public:
  static constexpr std::size_t SLOTS = 4096;
  // A table of slots entries (rounded up to a power of 2, at least 1).
  explicit OrderingCache(std::size_t slots = SLOTS);
  // The stored excess of term o at P (bar), T (K), or nullptr.
  const OrderingExcess* find(const OrderingTerm& o, double P, double T) const;
  // Stores e as the excess of o at P (bar), T (K), in place of what its slot held.
  void store(const OrderingTerm& o, double P, double T, const OrderingExcess& e);
  std::size_t slots() const { return mask + 1; }

 private:
  using Key = std::array<std::uint64_t, 12>;  // model, the nine values of the term, P, T
  struct Entry {
    Key key{};  // model none: an empty slot (a term without a model is never stored)
    OrderingExcess value;
  };
  static Key keyof(const OrderingTerm& o, double P, double T);
  std::size_t slotof(const Key& k) const;
  std::size_t mask;
  std::vector<Entry> table;
};

// Why an ordering term cannot be evaluated (Landau: Tc0 and Smax must be positive;
// Bragg-Williams: n and factor positive), or nothing when it can.
std::optional<std::string> ordering_fault(const OrderingTerm& o);

// Excess G, H, S, V, Cp of ordering term o at P (bar), T (K, > 0), and its Q.  Landau: zero at
// TREF and PREF but for Cp; Bragg-Williams: relative to the fully ordered mineral, with Q the
// one of least G.  A term without a model gives zeros.  cache, when given, keeps the
// Bragg-Williams solves (a Landau term is a closed form, computed every time).
OrderingExcess ordering_excess(const OrderingTerm& o, double P, double T, OrderingCache* cache = nullptr);

// Adds the excess of o at P (bar), T (K) to the mineral properties r (through cache, when
// given, as ordering_excess).
void add_ordering(const OrderingTerm& o, double P, double T, StandardProps& r, OrderingCache* cache = nullptr);

}  // namespace thermo

}  // namespace veltraq
