// Reference data of one species as a database entry holds it, in physical units (the stored
// scale factors undone), and the constants of the reference state.  These records are
// immutable inputs of the property routines: nothing here is changed by a computation.
// Units: T in K, P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <array>
#include <initializer_list>

#include "common/fixed_text.h"

namespace veltraq {

namespace thermo {

// Reference state and constants of the species equations.
inline constexpr double TREF = 298.15;     // K
inline constexpr double PREF = 1.0;        // bar
inline constexpr double GASCON = 1.9872;   // gas constant, cal/(mol K)
inline constexpr double H2OMW = 18.0152;   // molar mass of water, g/mol
inline constexpr double ZPRTR = -0.01278034682;   // Born Z of water at PREF, TREF
inline constexpr double YPRTR = -5.798650444e-5;  // Born Y of water at PREF, TREF, 1/K

// Markers of missing data in the database.
inline constexpr double NULLMG = 999999.0;  // mineral and gas data (Gf, Hf, transition data)
inline constexpr double NULLAQ = 999.0;     // aqueous equation-of-state parameters a1..a4

inline constexpr int MAXTRN = 3;  // phase transitions of a mineral

// The descriptive fields of a database entry, blank-padded to their record widths.
struct SpeciesInfo {
  Text<20> name;              // the key reactions use (exact: case and blanks count)
  Text<30> formula;           // structural formula
  Text<15> abbreviation;
  Text<40> element_formula;   // e.g. "CA(1)C(1)O(3)"
  Text<12> reference;         // reference code
  Text<9> date;               // date of the entry
};

// Heat capacity Cp = a + b T + c / T^2 + d / sqrt(T): cal/(mol K) with T in K.
struct CpCoefficients {
  double a = 0, b = 0, c = 0, d = 0;
};

// One phase transition of a mineral at 1 bar: temperature T (K), enthalpy H (cal/mol),
// volume V (cc/mol) and slope dPdT (bar/K) of its boundary; 0 slope for a vertical boundary.
struct PhaseTransition {
  double T = 0, H = 0, V = 0, dPdT = 0;
};

// The ordering term a mineral may carry beside its heat capacity and volume terms, added to G
// and with it to H, S, V and Cp.  Landau (lambda transition, Holland & Powell 1998 in the form
// of their 2011 dataset): Tc0, the critical temperature at 1 bar (K); Smax and Vmax, the
// entropy (cal/(mol K)) and volume (cc/mol) of complete disorder.  Bragg-Williams (Holland &
// Powell 1996, symmetric, fixed composition): dH and dV, enthalpy (cal/mol) and volume (cc/mol)
// of the disordered from the ordered species; W and Wv, their interaction (cal/mol, cc/mol);
// n, the ratio of the two site multiplicities; factor, the scale of the configurational entropy.
enum class OrderingModel { none, landau, bragg_williams };
struct OrderingTerm {
  OrderingModel model = OrderingModel::none;
  double Tc0 = 0, Smax = 0, Vmax = 0;
  double dH = 0, dV = 0, W = 0, Wv = 0, n = 0, factor = 0;
};

// A mineral: formation G and H (cal/mol), S (cal/(mol K)) and V (cc/mol) of phase 1 at PREF,
// TREF; ntr transitions (0..3) with cp[p] the heat capacity of phase p+1 (d is 0 in every phase
// of a mineral with transitions, as its loader takes it); the volume parameters: alpha (1/K),
// kappa (bulk modulus, kbar), kappap (K'), kappadp (K'', 1/kbar; >= 0 means constant volume),
// numatoms (atoms per formula unit); tmax, the upper temperature limit of Cp (K); ordering, its
// ordering term (none for most minerals).
struct MineralData {
  SpeciesInfo info;
  double G = 0, H = 0, S = 0, V = 0;
  int ntr = 0;
  std::array<CpCoefficients, MAXTRN + 1> cp{};
  std::array<PhaseTransition, MAXTRN> transition{};
  double alpha = 0, kappa = 0, kappap = 0, kappadp = 0, numatoms = 0;
  double tmax = 0;
  OrderingTerm ordering{};
};

// A gas (ideal gas at 1 bar): formation G and H (cal/mol), S (cal/(mol K)), V (cc/mol) at
// PREF, TREF; heat capacity; tmax, the upper temperature limit of Cp (K).
struct GasData {
  SpeciesInfo info;
  double G = 0, H = 0, S = 0, V = 0;
  CpCoefficients cp{};
  double tmax = 0;
};

// An aqueous species (revised HKF): formation G and H (cal/mol), S (cal/(mol K)) at PREF,
// TREF; a1 (cal/(mol bar)), a2 (cal/mol), a3 (cal K/(mol bar)), a4 (cal K/mol), c1
// (cal/(mol K)), c2 (cal K/mol), omega (cal/mol, the Born coefficient at PREF, TREF), charge.
// a1..a4 equal NULLAQ when the entry has no equation of state.
struct AqueousData {
  SpeciesInfo info;
  double G = 0, H = 0, S = 0;
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  double c1 = 0, c2 = 0, omega = 0, charge = 0;
};

// Missing mineral data counted as zero by the equations: G and H without free-energy data, and
// the heat, volume and slope of a transition without them.
// Given: d, the mineral as read.  Returned: true when G and H were missing (the reaction's data
// are incomplete); d with zeros in place of the markers.
inline bool count_missing_as_zero(MineralData& d) {
  const bool missing = d.G == NULLMG;
  if (missing) d.G = d.H = 0.0;
  for (int j = 0; j < d.ntr && j < MAXTRN; ++j) {
    PhaseTransition& t = d.transition[j];
    for (double* x : {&t.H, &t.V, &t.dPdT})
      if (*x == NULLMG) *x = 0.0;
  }
  return missing;
}

// Missing aqueous data counted as zero by the equations: a1..a4 without an equation of state.
// Given: d, the species as read.  Returned: true when they were missing (the reaction's data are
// incomplete); d with zeros in their place.
inline bool count_missing_as_zero(AqueousData& d) {
  const bool missing = d.a3 == NULLAQ;
  if (missing) d.a1 = d.a2 = d.a3 = d.a4 = 0.0;
  return missing;
}

}  // namespace thermo

}  // namespace veltraq
