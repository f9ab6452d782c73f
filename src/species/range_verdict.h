// The ranges of the species equations at one state, decided here once for the calculator's
// tables, CSV and plots and for the library: the aqueous species equations, the states where
// charged species give log K and delta G alone, the cautions of the mineral and gas equations
// (pressure limit, heat-capacity limits, transition band), and which equations a state without
// a finite value lies beyond; and the verdict of a reaction at one state made of them.
#pragma once

#include <cmath>
#include <span>
#include <string_view>

#include "species/species_props.h"

namespace veltraq {

namespace thermo {

// Limits of the aqueous species equations: °C, bar, g/cm3 (strict comparisons with slack).
inline constexpr double AQ_TMAX = 1000.00001, AQ_PMAX = 5000.00001;
inline constexpr double AQ_DMIN_NEUTRAL = 0.05, AQ_DMIN_CHARGED = 0.35;
// Charged species: the low-pressure band near the critical point where they fail (bar, °C),
// and below GONLY_PMAX bar above GONLY_TMIN °C only log K and delta G hold.
inline constexpr double BAND_PMAX = 500.0, BAND_TLO = 350.0, BAND_THI = 400.0;
inline constexpr double GONLY_PMAX = 1000.0, GONLY_TMIN = 350.0;
// Upper pressure limit of the mineral and gas approximations, bar; half-width of the band
// around a phase transition where Cp is not meaningful, K.
inline constexpr double MG_PMAX = 10000.00001, TRANSITION_BAND = 25.0;

// Why the aqueous species equations do not hold at T (°C), P (bar) and density D (g/cm3) of
// H2O for a reaction with aqueous species, some of them charged when charged.
// Returned: the reason ("above 5000 bar", ...); empty when they hold.
std::string_view aqueous_beyond(double T, double P, double D, bool charged);
// True when a reaction with charged aqueous species (charged) gives log K and delta G alone at
// T (°C), P (bar).
bool delta_G_only(double T, double P, bool charged);
// True when TK (K) lies within TRANSITION_BAND of a transition of a mineral with ntr
// transitions in phase phase (from 1), whose transition temperatures at this pressure are
// TtrP (K, transition j at j - 1); never for a mineral without transitions.
bool near_transition(int ntr, int phase, std::span<const double> TtrP, double TK);

// The limits of the mineral and gas equations at one state.
struct MineralGasLimits {
  bool beyond_P = false;  // above MG_PMAX
  bool beyond_T = false;  // above the upper limit of some heat-capacity function
};
// The limits at TK (K), P (bar) of a reaction with the minerals and gases given, from the
// upper limits of their heat-capacity functions (tmax, K); neither for a reaction without
// minerals or gases.
MineralGasLimits mineral_gas_limits(double TK, double P, std::span<const MineralData> minerals,
                                    std::span<const GasData> gases);

// True when the standard properties G, H, S, V, Cp of a species all have finite values.
inline bool props_finite(double G, double H, double S, double V, double Cp) {
  return std::isfinite(G) && std::isfinite(H) && std::isfinite(S) && std::isfinite(V) && std::isfinite(Cp);
}
// True when the reaction sums shown all have finite values: log K and delta G always; delta
// H, S and V when hsv; delta Cp when hsv and cp.
inline bool sums_finite(double logK, double dG, double dH, double dS, double dV, double dCp, bool hsv, bool cp) {
  if (!(std::isfinite(logK) && std::isfinite(dG))) return false;
  if (!hsv) return true;
  return std::isfinite(dH) && std::isfinite(dS) && std::isfinite(dV) && (!cp || std::isfinite(dCp));
}

// The equations a state without a finite value lies beyond: the water equation of state when
// steam ("H2O,g") has no value there, else the mineral/gas equations when a mineral or gas has
// none, else the aqueous species equations.
enum class NoValueCause { water, mineral_gas, aqueous };
NoValueCause no_value_cause(bool steam, bool mineral_gas);
// True when the gas named name (trailing blanks aside) is steam, "H2O,g", whose properties
// come from the water equations.
bool is_steam(std::string_view name);

// The range verdict and the cautions of a reaction at one state, each decided by the tests
// above: what the calculator's rows, CSV and plots show and what the library reports.
struct StateVerdict {
  // Why the aqueous species equations do not hold (aqueous_beyond); empty when they hold or
  // the reaction has no aqueous species.
  std::string_view aqueous_beyond;
  bool delta_G_only = false;     // charged aqueous species: log K and delta G alone hold
  bool beyond_T_limit = false;   // above the heat-capacity limit of a mineral or gas
  bool beyond_P_limit = false;   // above MG_PMAX with a mineral or gas
  bool near_transition = false;  // within TRANSITION_BAND of a mineral's transition: no delta Cp
  bool incomplete_data = false;  // some species lacked data, counted as zero
  // Species whose standard properties are not all finite: steam ("H2O,g"; beyond the water
  // equation of state), any mineral or gas (steam included), any aqueous species.
  bool steam_without_value = false, mineral_gas_without_value = false, aqueous_without_value = false;
  // The sums have finite values: those that hold (log K and delta G; delta H, S, V unless
  // delta_G_only; delta Cp unless that or near_transition), and all of them.
  bool held_finite = false, all_finite = false;

  // True when some species has a property without finite value.
  bool species_without_value() const {
    return steam_without_value || mineral_gas_without_value || aqueous_without_value;
  }
  // The equations a state without a finite value lies beyond (no_value_cause).
  NoValueCause cause() const { return no_value_cause(steam_without_value, mineral_gas_without_value); }
};

// The verdict at TC (°C), P (bar) and density D of H2O (g/cm3) of reaction r, whose species
// have the states minerals, gases, aqueous (in the order of r's lists) and whose sums are sums.
StateVerdict state_verdict(const ReactionSpecies& r, double TC, double P, double D,
                           std::span<const MineralState> minerals, std::span<const StandardProps> gases,
                           std::span<const AqueousState> aqueous, const ReactionSums& sums);

}  // namespace thermo

}  // namespace veltraq
