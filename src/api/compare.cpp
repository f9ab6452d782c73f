// log K of a reaction under each combination of water equation and dielectric formulation.
#include "veltraq/compare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace veltraq {

namespace {

// Evaluates one reaction's log K under four pairings of water model and dielectric formulation and
// reports the values with their spread. Both public comparisons hand each a callable that
// evaluates the reaction for given options; each runs it once per pairing, in this table's order,
// and passes the collected values to logK_spread.
constexpr std::array<std::pair<WaterModel, Dielectric>, 4> COMBINATIONS{{{WaterModel::HGK, Dielectric::JN91},
                                                                          {WaterModel::HGK, Dielectric::IAPWS97},
                                                                          {WaterModel::IAPWS95, Dielectric::JN91},
                                                                          {WaterModel::IAPWS95, Dielectric::IAPWS97}}};

const char* name(WaterModel m) { return m == WaterModel::HGK ? "HGK" : "IAPWS95"; }
const char* name(Dielectric d) { return d == Dielectric::JN91 ? "JN91" : "IAPWS97"; }

// The four combinations by at(options) for each.
template <class At>
Result<LogKComparison> each(const Options& base, At at) {
  LogKComparison c;
  std::vector<double> logK;
  for (const auto& [m, d] : COMBINATIONS) {
    // A fresh copy per pairing keeps the caller's other settings; the model and dielectric set in
    // base are overwritten and have no effect.
    Options o = base;
    o.model = m;
    o.dielectric = d;
    const Result<ReactionProperties> p = at(o);
    // The first failing pairing ends the comparison with an error that names it, so a returned
    // comparison holds all four cases.
    if (!p)
      return std::unexpected(Error{std::string("with ") + name(m) + " water and the " + name(d) +
                                   " dielectric constant: " + p.error().message});
    c.cases.push_back({m, d, p->logK});
    logK.push_back(p->logK);
  }
  c.spread = logK_spread(logK);
  return c;
}

}  // namespace

// The span stays valid after the call because the table has static storage.
std::span<const std::pair<WaterModel, Dielectric>> model_combinations() { return COMBINATIONS; }

double logK_spread(std::span<const double> logK) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is ruled out first because it compares false with everything and would make the minimum
  // and maximum meaningless. For -2.0, -1.5 and -1.75 the result is 0.5; a single number gives 0.
  if (logK.empty() || std::any_of(logK.begin(), logK.end(), [](double x) { return std::isnan(x); })) return nan;
  const auto [lo, hi] = std::minmax_element(logK.begin(), logK.end());
  return *hi - *lo;
}

Result<LogKComparison> compare_models(const Reaction& reaction, double T, double P, const Options& options) {
  return each(options, [&](const Options& o) { return reaction.at(T, P, o); });
}

Result<LogKComparison> compare_models_saturation(const Reaction& reaction, double T, const Options& options) {
  return each(options, [&](const Options& o) { return reaction.at_saturation(T, o); });
}

}  // namespace veltraq
