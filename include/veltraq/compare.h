// How much the choice of water matters for a reaction: log K under each combination of water
// equation (HGK, IAPWS-95) and dielectric formulation (JN91, IAPWS97) at one state, and their
// spread.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "veltraq/options.h"
#include "veltraq/reaction.h"
#include "veltraq/result.h"

#pragma GCC visibility push(default)
namespace veltraq {

// log K of the reaction with one water equation and one dielectric formulation.
struct ModelLogK {
  WaterModel model = WaterModel::HGK;
  Dielectric dielectric = Dielectric::JN91;
  double logK = 0.0;
};

// log K under the four combinations, in the order (HGK, JN91) (the console's), (HGK, IAPWS97),
// (IAPWS95, JN91), (IAPWS95, IAPWS97), and the spread: the largest less the smallest.
struct LogKComparison {
  std::vector<ModelLogK> cases;
  double spread = 0.0;
};

// The combinations of water equation and dielectric formulation, in the order above.
std::span<const std::pair<WaterModel, Dielectric>> model_combinations();

// The spread of log K over the combinations: the largest less the smallest; NaN when any of
// them is NaN (a combination without a value there), and for no values at all.
double logK_spread(std::span<const double> logK);

// At temperature T (°C) and pressure P (bar).  The options' other switches (critical region,
// g function) hold for every combination; their model and dielectric are not used.  Errors:
// the first combination that fails, named.
Result<LogKComparison> compare_models(const Reaction& reaction, double T, double P, const Options& options = {});

// On the saturation curve at T (°C), as Reaction::at_saturation takes it.
Result<LogKComparison> compare_models_saturation(const Reaction& reaction, double T, const Options& options = {});

}  // namespace veltraq
#pragma GCC visibility pop
