// Standard molal properties of one species at a state point, and the properties of a reaction
// summed over its species.  Plain functions of the immutable species data (species_data.h),
// the state and the solvent properties passed in; nothing is kept between calls except in a
// SteamCache or an OrderingCache (species/ordering.h) the caller owns.
// Units: T in K (TC in °C), P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "species/species_data.h"

namespace veltraq {

namespace thermo {

class OrderingCache;

// G, H (cal/mol), S, Cp (cal/(mol K)), V (cc/mol) of a species, or of its solvation part.
struct StandardProps {
  double G = 0, H = 0, S = 0, V = 0, Cp = 0;
};

// Solvent water at the state point: density D (g/cm3), molar volume V (cc/mol),
// compressibility beta (1/bar), expansivity alpha (1/K) and its derivative daldT (1/K2),
// S, Cp (cal/(mol K)), H, G (cal/mol), Born functions Z, Q (1/bar), Y (1/K), X (1/K2).
struct SolventProps {
  double D = 0, V = 0, beta = 0, alpha = 0, daldT = 0, S = 0, Cp = 0, H = 0, G = 0;
  double Z = 0, Q = 0, Y = 0, X = 0;
  // Born Z and Y (1/K) of water at PREF, TREF from the same water equation and dielectric
  // formulation as Z, Y above: the reference terms of the aqueous species take them, so that
  // the species keep their database values there.
  double ZPrTr = ZPRTR, YPrTr = YPRTR;
};

// The intermediate terms of a mineral's G that the console traces: G before the quartz
// volume treatment, Gf, S(T - Tref), the integral of Cp dT, T times that of Cp d ln T and the
// transition term (cal/mol).  constant_volume: the mineral has no equation of state (K'' >= 0),
// and vdp_constant is its constant-volume pressure term (cal/mol).
struct MineralTrace {
  bool constant_volume = false;
  double vdp_constant = 0;
  double G = 0, Gf = 0, STterm = 0, CprdT = 0, TCprdlT = 0, Gpt = 0;
};

// A mineral at (T, P): its properties and stable phase (1..4); TtrP[j], the temperature (K) of
// transition j+1 at P, for the transitions j < nTtrP examined in finding the phase; PtrT[j],
// the pressure (bar) of transition j+1 at T, where hasPtrT[j] (its volume term was added).
struct MineralState {
  StandardProps props;
  int phase = 1;
  std::array<double, MAXTRN> TtrP{};
  int nTtrP = 0;
  std::array<double, MAXTRN> PtrT{};
  std::array<bool, MAXTRN> hasPtrT{};
  MineralTrace trace;
};

// The solvent function g (Å) and its derivatives (Å/bar, Å/K, Å/K2) at a state point.
struct GFunction {
  double g = 0, dgdp = 0, dgdt = 0, d2gdt2 = 0;
};

// An aqueous species at (T, P): its properties and their solvation parts.
struct AqueousState {
  StandardProps props;
  StandardProps solvation;
};

// The water equation that gives steam for "H2O,g": Haar, Gallagher & Kell (the console's, its
// classic density solve), IAPWS-95 (on the same reference convention), or HGK with the density
// solved to the full precision of the equation (the library's, DensitySolve::converged).
enum class SteamModel { hgk, iapws95, hgk_converged };

// Steam at 1 bar by temperature and water equation, for "H2O,g": filled and read by
// gas_properties.  Each temperature is solved once per equation; the values are those of a
// fresh solve, bit for bit.  Owned by the caller (one per thread); it holds at most CAPACITY
// temperatures and starts afresh when full.
class SteamCache {
 public:
  static constexpr std::size_t CAPACITY = 4096;
  // The stored G, H, S, Cp at TC (°C) by model, or nullptr.
  const StandardProps* find(double TC, SteamModel model = SteamModel::hgk) const;
  void store(double TC, const StandardProps& p, SteamModel model = SteamModel::hgk);
  std::size_t size() const { return entries.size(); }

 private:
  // Keyed by the bits of TC and the model.
  struct Key {
    std::uint64_t bits;
    SteamModel model;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>{}(k.bits) ^ static_cast<std::size_t>(k.model);
    }
  };
  std::unordered_map<Key, StandardProps, KeyHash> entries;
};

// Temperature (K) of transition t of a mineral at P (bar), along its boundary from the 1-bar
// temperature t.T (a slope dPdT of 0 is a vertical boundary).
double transition_temperature(const PhaseTransition& t, double P);
// Pressure (bar) of transition t of a mineral at T (K), along its boundary.
double transition_pressure(const PhaseTransition& t, double T);
// Stable phase (1..4) of mineral m at P (bar), T (K); T equal to a transition temperature
// belongs to the lower phase.  Sets s.TtrP and s.nTtrP.
int mineral_phase(const MineralData& m, double P, double T, MineralState& s);
// Heat-capacity region (1..4) of mineral m at T (K), from its 1-bar transition temperatures.
int cp_region(const MineralData& m, double T);
// Cp at T (K) and the integrals of Cp dT (CprdT, cal/mol) and Cp d ln T (CprdlT,
// cal/(mol K)) from TREF to T of mineral m in heat-capacity region region (1..3, any other
// value 4): phase p holds from the lower end (TREF or transition p-1) to transition p, the
// region's phase up to T.
struct CpTerms {
  double Cp = 0, CprdT = 0, CprdlT = 0;
};
CpTerms mineral_cp_terms(const MineralData& m, int region, double T);
// Volume V of mineral m in phase phase at P (bar), T (K) (cc/mol), its pressure term VdP, the
// integral of V dP from PREF (cal/mol), SdP = -dVdP/dT (cal/(mol K)) and CpdP = T dSdP/dT
// (cal/(mol K)): constant volume (recorded in s.trace), or the modified Tait equation with
// thermal pressure, plus the volume terms of sloped transitions (their pressures at T recorded
// in s.PtrT, s.hasPtrT).
struct VolumeTerms {
  double V = 0, VdP = 0, SdP = 0, CpdP = 0;
};
VolumeTerms mineral_volume(const MineralData& m, double P, double T, int phase, MineralState& s);
// Properties of mineral m at P (bar), T (K), with its phase, transition points and trace; its
// Bragg-Williams ordering solve through ordering when given.
MineralState mineral_properties(const MineralData& m, double P, double T, OrderingCache* ordering = nullptr);

// G, H, S, Cp of steam at TC (°C) and 1 bar from the water equation model; NaN where the
// equation refuses the state.  V is 0.
StandardProps steam_properties(double TC, SteamModel model = SteamModel::hgk);
// Properties of gas g at T (K); pressure enters no gas property.  "H2O,g" at and above
// 99.6324 °C takes G, S, H and Cp from steam at 1 bar by the water equation model (through
// steam when given, else solved here); V keeps its reference value.
StandardProps gas_properties(const GasData& g, double T, SteamCache* steam = nullptr,
                             SteamModel model = SteamModel::hgk);

// Solvent function at TC (°C), P (bar) from the solvent w; zero beyond 1000 °C or 5000 bar,
// or unless gfnopt = 3 (the g function on).
GFunction solvent_function(double TC, double P, const SolventProps& w, int gfnopt);
// Properties of aqueous species a at P (bar), T (K) from the solvent w and its g function
// (solvent_function at this state).  At T = 228 K (theta) every property is NaN.
AqueousState aqueous_properties(const AqueousData& a, double P, double T, const SolventProps& w,
                                const GFunction& g);

// A reaction: its species and their coefficients (negative for reactants; coefficient k
// belongs to species k of its class), the coefficient of water, and whether some species
// lacked data that count as zero (count_missing_as_zero).
struct ReactionSpecies {
  std::span<const MineralData> minerals;
  std::span<const double> mineral_coef;
  std::span<const GasData> gases;
  std::span<const double> gas_coef;
  std::span<const AqueousData> aqueous;
  std::span<const double> aqueous_coef;
  double water_coef = 0;
  bool incomplete = false;
};

// Reaction properties: dV (cc/mol), dS, dCp (cal/(mol K)), dH, dG (cal/mol), log10 K and its
// derivatives (1/K, 1/bar).
struct ReactionSums {
  double dV = 0, dS = 0, dCp = 0, dH = 0, dG = 0, logK = 0, dlogK_dT = 0, dlogK_dP = 0;
};

// Where reaction_properties puts the species' states: spans at least as long as the
// reaction's species lists.
struct ReactionOutput {
  std::span<MineralState> minerals;
  std::span<StandardProps> gases;
  std::span<AqueousState> aqueous;
};

// The sums of reaction r at T (K) from the states of its species and the solvent w: each
// class summed in species order from 0, then ((water + aqueous) + gases) + minerals.
ReactionSums reaction_sums(const ReactionSpecies& r, double T, const SolventProps& w,
                           std::span<const MineralState> minerals,
                           std::span<const StandardProps> gases,
                           std::span<const AqueousState> aqueous);
// Species and reaction properties of r at P (bar), T (K) from the solvent w; gfnopt as for
// solvent_function; steam, an optional cache for "H2O,g", whose steam comes from the water
// equation model (that of w); ordering, an optional cache of the minerals' ordering solves.
ReactionSums reaction_properties(const ReactionSpecies& r, double P, double T,
                                 const SolventProps& w, int gfnopt, SteamCache* steam,
                                 OrderingCache* ordering, const ReactionOutput& out,
                                 SteamModel model = SteamModel::hgk);

}  // namespace thermo

}  // namespace veltraq
