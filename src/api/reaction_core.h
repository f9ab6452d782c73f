// A reaction in the form the species equations take: its species' data by class with their
// coefficients (missing data taken as zero), and its evaluation at one state.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/database_data.h"
#include "species/range_verdict.h"
#include "species/species_props.h"
#include "veltraq/options.h"
#include "veltraq/reaction.h"

namespace veltraq {

struct Reaction::Core {
  // Where term k of the reaction stands: its class and its place within the class.
  struct Place {
    SpeciesClass kind;
    int index;
  };
  std::vector<thermo::MineralData> minerals;
  std::vector<thermo::GasData> gases;
  std::vector<thermo::AqueousData> aqueous;
  std::vector<double> cmin, cgas, caqs;
  double water = 0.0;
  std::vector<Place> places;
  bool incomplete = false;  // some species lacked data
  // The covariance of the database (null without one), the reaction's species in it as
  // (coefficient, place) pairs, those without an entry, and the standard deviation of dG,
  // cal/mol (NaN when some species has no entry).
  std::shared_ptr<const thermo::CovarianceTable> covariance;
  std::vector<std::pair<double, std::size_t>> covariance_terms;
  std::vector<std::string> no_covariance;
  double sigma_dG = 0.0;
};

namespace detail {

// The core of the terms (coefficient, entry of the database's table).
Reaction::Core make_core(const Database::Data& db, const std::vector<std::pair<double, std::size_t>>& terms,
                         double water);

// Born Z and Y (1/K) of water at 25 °C and 1 bar by the options' water equation and dielectric
// formulation: the reference values of the aqueous species' equations.
struct BornReference {
  double Z = 0.0, Y = 0.0;
};
BornReference born_reference(const Options& options);

// The g-function code of the equations for the options.
int gfnopt(const Options& options);

// The species and reaction properties at w.T (°C), w.P (bar) with water w (used only when the
// reaction has H2O or aqueous species) whose density the equations take is w.density; the g
// function, the reference Born values and the water equation of steam ("H2O,g") by the
// options.  One evaluation of the core (thermo::reaction_state) mapped into out: every member
// but the state and water.  Returned: the state's verdict, for the errors of the caller.
// ordering, when given, keeps the minerals' ordering solves (one per thread).
thermo::StateVerdict evaluate(const Reaction::Core& core, const WaterState& w, const Options& options,
                              ReactionProperties& out, thermo::OrderingCache* ordering = nullptr);

}  // namespace detail

}  // namespace veltraq
