// A reaction among species of a database and H2O, and its standard molal properties at
// temperature and pressure, at temperature and density of H2O, or along the saturation curve.
//
// Units throughout: T in °C, P in bar, density in g/cm3, energies cal/mol, entropies and heat
// capacities cal/(mol K), volumes cm3/mol.  A Reaction holds its species' data by value: it is
// immutable, may outlive the Database it came from, and may be used by any number of threads at
// once.
//
// Every value a call returns is a finite number: a state at which a property of the reaction
// has no value is an error (the Result's Error), never NaN or 0 in its place.  Only the water
// members of a reaction that needs no water are NaN (it computes none), and those properties of
// water that WaterState documents as NaN beyond their own ranges.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "veltraq/database.h"
#include "veltraq/options.h"
#include "veltraq/result.h"
#include "veltraq/water.h"

#pragma GCC visibility push(default)
namespace veltraq {

// One species of a reaction: its coefficient (negative for reactants) and its data.
struct Term {
  double coefficient = 0.0;
  Species species;
};

// Standard molal properties of one species at a state.
struct SpeciesProperties {
  double G = 0.0;   // apparent Gibbs energy of formation, cal/mol
  double H = 0.0;   // apparent enthalpy of formation, cal/mol
  double S = 0.0;   // entropy, cal/(mol K)
  double V = 0.0;   // volume, cm3/mol
  double Cp = 0.0;  // heat capacity, cal/(mol K)
  int phase = 0;    // minerals: the stable phase, 1 to 4; 0 for gases and aqueous species
};

// What the console's tables warn about at a state; the values are computed all the same.
struct Cautions {
  bool beyond_T_limit = false;      // above the upper limit of the heat-capacity coefficients
                                    // of a mineral or gas
  bool beyond_P_limit = false;      // above 10 kbar, the limit of the mineral/gas approximations
  bool near_transition = false;     // within 25 K of a phase transition of a mineral: dCp is not
                                    // meaningful there
  bool delta_G_only = false;        // charged aqueous species at P < 1000 bar and T > 350 °C:
                                    // only logK and dG are reliable
  bool incomplete_data = false;     // a species lacks data (a mineral's Gf and Hf, an aqueous
                                    // species' a1..a4), taken as 0 as the console does (so are
                                    // missing transition enthalpies, volumes and slopes, without
                                    // this flag)
  // The species of the reaction without an entry in the covariance of the enthalpies (all of
  // them when the database was read without one), in the order of terms(): sigma_logK and
  // sigma_dG are NaN when it is not empty.  H2O counts as exact.
  std::vector<std::string> no_covariance;
};

// The reaction at one state.
struct ReactionProperties {
  double T = 0.0;        // °C, as given
  double P = 0.0;        // bar, as given (or found: at_density, at_saturation)
  double density = 0.0;  // of H2O, g/cm3 (the liquid on the saturation curve); NaN when at()
                         // of a reaction that needs no water computes none
  double logK = 0.0;     // log10 of the equilibrium constant
  double dG = 0.0;       // cal/mol
  double dH = 0.0;       // cal/mol
  double dS = 0.0;       // cal/(mol K)
  double dV = 0.0;       // cm3/mol
  double dCp = 0.0;      // cal/(mol K)
  // Standard deviations from the covariance of the enthalpies of formation of the species (the
  // database's covariance file; entropies, volumes, heat capacities, the equations of state and
  // H2O taken as exact): of dG (= that of dH), cal/mol, the same at every state; of logK,
  // sigma_dG / (R T ln 10).  NaN when a species has no entry (cautions.no_covariance).
  double sigma_logK = 0.0;
  double sigma_dG = 0.0;
  // One entry per term of Reaction::terms(), in that order.
  std::vector<SpeciesProperties> species;
  // H2O at the state (the liquid on the saturation curve).  at() of a reaction without H2O and
  // aqueous species computes no water: then only T and P are set, every other member NaN.
  WaterState water;
  Cautions cautions;
};

// A root of a log K search: a temperature or pressure at which log K takes the value asked for.
struct LogKRoot {
  double value = 0.0;             // °C (temperature searches) or bar (pressure searches)
  ReactionProperties properties;  // the reaction there
  // Its standard deviation from the covariance of the enthalpies (properties.sigma_dG), the
  // shift of the root that an error of sigma_dG in dG makes: pressure searches, bar,
  // sigma_dG / |dV|; temperature searches, K, sigma_dG / |dS + dG/T| (T in K), which is
  // sigma_dG / |dS| on a boundary log K = 0.  NaN where sigma_dG is NaN; infinite where log K
  // does not move with the variable there.
  double sigma = 0.0;
};

// The lowest root of a bracket, and how many roots the bracket holds.
struct LowestLogKRoot {
  LogKRoot root;
  std::size_t roots = 1;  // roots in the bracket
  std::string caution;    // empty with one root; with several, e.g. "3 roots of log K = -2 at
                          // 500 bar for 0.01 <= T <= 1000 °C (285.044, 498.719, 734.836); the
                          // lowest is given"
};

class Reaction {
 public:
  // Parses an equation such as "CALCITE + H+ = Ca+2 + HCO3-" or
  // "CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O": terms separated by " + ", the two sides by " = ", each
  // term an optional coefficient (default 1) followed by a blank and a species name; "H2O" is the
  // solvent.  Errors: an empty side or term, a bad coefficient (not a positive decimal number:
  // 0, negative, hexadecimal, inf, nan, or above 1e6), species not in the database (the message
  // names every unknown one with the closest names of the database), a species twice.
  static Result<Reaction> parse(const Database& db, std::string_view equation);

  // The same from (coefficient, name) pairs, negative coefficients for reactants.  Errors: as
  // for parse (a coefficient 0, not finite or of magnitude above 1e6), and no species at all.
  static Result<Reaction> from(const Database& db, const std::vector<std::pair<double, std::string>>& terms);

  // One species alone, as the reaction forming it (coefficient 1): species[0] of its properties
  // are the species' own at the state, dG is its apparent Gibbs energy and logK = -G/(RT ln 10);
  // equation() and the messages name the species alone.  Errors: no such species (the message
  // gives the closest names).
  static Result<Reaction> species_alone(const Database& db, std::string_view name);

  // The species terms in the order given (H2O excluded), and the coefficient of H2O (0 when
  // absent).
  const std::vector<Term>& terms() const { return terms_; }
  double water_coefficient() const { return water_; }

  // The equation written back, e.g. "CALCITE + H+ = Ca+2 + HCO3-".
  std::string equation() const;

  // True when the reaction holds H2O or aqueous species, so that its properties need those of
  // water.
  bool needs_water() const;

  // At temperature T (°C) and pressure P (bar), one-phase water.  Errors: a state beyond the
  // water equations (or on the saturation curve), a state beyond the range of the aqueous
  // species equations (above 5000 bar or 1000 °C, density of H2O below 0.35 g/cm3 with charged
  // species or 0.05 g/cm3 without, or P < 500 bar at 350 to 400 °C with charged species); for a
  // reaction that needs no water, T or P not a finite number, T below the lowest temperature of
  // the equations (-20 °C; -23.15 °C with IAPWS-95) or P not above 0; a species without a value
  // there, in the console's words: beyond range of applicability of H2O equation of state
  // (H2O,g), of mineral/gas equations (another mineral or gas), of aqueous species equations.
  Result<ReactionProperties> at(double T, double P, const Options& options = {}) const;

  // On the liquid side of the saturation curve at T (°C); at and below 100 °C (99.6324 °C;
  // 99.6059 °C with IAPWS-95) the liquid at 1 bar, as the console's saturation runs take it.
  // T = 0 stands for the curve's low end, the triple point: the state, and the T returned, are
  // 0.01 °C.  Errors: as for at.
  Result<ReactionProperties> at_saturation(double T, const Options& options = {}) const;

  // At temperature T (°C) and density D (g/cm3) of H2O.  Errors: as for at; a state inside the
  // liquid-vapour dome.
  Result<ReactionProperties> at_density(double T, double D, const Options& options = {}) const;

  // At the state of water already computed (by water, water_density or a phase of a
  // Saturation), for several reactions at the same states as the console's runs do: the same
  // values as at, at_density or at_saturation give there, without computing water again.
  // Errors: a state beyond the range of the aqueous species equations.
  Result<ReactionProperties> at(const WaterState& water, const Options& options = {}) const;

  // Every temperature (°C) between Tmin and Tmax at which log K takes the value logK at pressure
  // P (bar), ascending; empty when there is none.  The bracket is scanned at steps fine enough
  // for the curvature of log K and at each phase transition and range edge (where log K has
  // kinks), each sign change refined until |log K - logK| <= (|logK| + 1) / 10^6, the tolerance
  // of the console's univariant runs.  Trial states beyond the water equations or the range of
  // the aqueous species equations are skipped: a root lies where the reaction has properties.
  // Without Tmin and Tmax, the bracket of temperature_bracket().  Errors: logK, P or a bracket
  // end not a number, Tmin not below Tmax, options this build does not compute.
  Result<std::vector<LogKRoot>> temperatures_at_logK(double logK, double P, double Tmin, double Tmax,
                                                     const Options& options = {}) const;
  Result<std::vector<LogKRoot>> temperatures_at_logK(double logK, double P, const Options& options = {}) const;

  // The lowest of those temperatures, with the number of roots the bracket holds and, when it
  // holds several, a caution naming them.  Errors: as for temperatures_at_logK; no root in the
  // bracket (the message gives the range of log K met there).
  Result<LowestLogKRoot> temperature_at_logK(double logK, double P, double Tmin, double Tmax,
                                             const Options& options = {}) const;
  Result<LowestLogKRoot> temperature_at_logK(double logK, double P, const Options& options = {}) const;

  // Every pressure (bar) between Pmin and Pmax at which log K takes the value logK at
  // temperature T (°C), ascending, by the same search; without Pmin and Pmax, the bracket of
  // pressure_bracket().  Errors: as for temperatures_at_logK.
  Result<std::vector<LogKRoot>> pressures_at_logK(double logK, double T, double Pmin, double Pmax,
                                                  const Options& options = {}) const;
  Result<std::vector<LogKRoot>> pressures_at_logK(double logK, double T, const Options& options = {}) const;

  // The lowest of those pressures, as temperature_at_logK gives the lowest temperature.
  Result<LowestLogKRoot> pressure_at_logK(double logK, double T, double Pmin, double Pmax,
                                          const Options& options = {}) const;
  Result<LowestLogKRoot> pressure_at_logK(double logK, double T, const Options& options = {}) const;

  // The default brackets of the searches, the whole range of the reaction's equations:
  // temperature 0.01 to 1000 °C; pressure from 1 bar to the highest pressure its species allow
  // (5000 bar with aqueous species, else 10000 bar with minerals or gases, else 30000 bar, the
  // limit of the water equations).
  std::pair<double, double> temperature_bracket() const;
  std::pair<double, double> pressure_bracket() const;

  // Many states at once, element by element (T[i] with P[i] or D[i]); an array of length 1 is
  // taken for every element of the other; arrays of other different lengths give an error in
  // every element.  threads: number of threads, 0 = all cores, at most four per core (threads
  // the system refuses to start leave the work to those that started).  Each element is
  // exactly what the single-state call gives.
  std::vector<Result<ReactionProperties>> at(std::span<const double> T, std::span<const double> P, int threads = 0,
                                             const Options& options = {}) const;
  std::vector<Result<ReactionProperties>> at_saturation(std::span<const double> T, int threads = 0,
                                                        const Options& options = {}) const;
  std::vector<Result<ReactionProperties>> at_density(std::span<const double> T, std::span<const double> D,
                                                     int threads = 0, const Options& options = {}) const;

  // The covariance of dG of this reaction with dG of another, cal²/mol² (the square of
  // sigma_dG for the reaction itself), from the covariance of the enthalpies of formation: for
  // propagating the uncertainty to a quantity of several reactions.  Errors: a species of either
  // reaction has no entry in the covariance (the message names them); the two reactions come
  // from databases read with different covariance files.
  Result<double> covariance(const Reaction& other) const;

  // Element and charge imbalance of the reaction from the element formulas of the database
  // (products minus reactants), by element symbol and "charge"; empty when balanced (within
  // 1e-9).  Errors: an element formula that cannot be read.
  Result<std::map<std::string, double>> balance() const;

 struct Core;  // the species' parameters in the form the equations take (opaque)

 private:
  Reaction() = default;
  std::vector<Term> terms_;
  double water_ = 0.0;
  bool alone_ = false;  // made by species_alone
  std::shared_ptr<const Core> core_;
};

}  // namespace veltraq
#pragma GCC visibility pop
