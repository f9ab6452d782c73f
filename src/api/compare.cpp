// log K of a reaction under each combination of water equation and dielectric formulation.
#include "veltraq/compare.h"

#include <algorithm>
#include <string>

namespace veltraq {

namespace {

// Evaluates a reaction at one point under every pairing of these water models and dielectric
// formulations, and reports each log K with the spread between the extremes. The public functions
// differ only in the callable they hand to each(): one uses a given pressure, the other
// saturation.
constexpr WaterModel MODELS[] = {WaterModel::HGK, WaterModel::IAPWS95};
constexpr Dielectric DIELECTRICS[] = {Dielectric::JN91, Dielectric::IAPWS97};

const char* name(WaterModel m) { return m == WaterModel::HGK ? "HGK" : "IAPWS95"; }
const char* name(Dielectric d) { return d == Dielectric::JN91 ? "JN91" : "IAPWS97"; }

// The four combinations by at(options) for each.
template <class At>
Result<LogKComparison> each(const Options& base, At at) {
  LogKComparison c;
  for (const WaterModel m : MODELS)
    for (const Dielectric d : DIELECTRICS) {
      // The copy keeps the caller's other settings; the caller's own model and dielectric are
      // always replaced.
      Options o = base;
      o.model = m;
      o.dielectric = d;
      const Result<ReactionProperties> p = at(o);
      // One failing pairing ends the comparison, and the cases gathered so far are dropped.
      if (!p)
        return std::unexpected(Error{std::string("with ") + name(m) + " water and the " + name(d) +
                                     " dielectric constant: " + p.error().message});
      c.cases.push_back({m, d, p->logK});
    }
  // The range is never empty here, so both iterators can be dereferenced. Values 2.10, 2.13, 2.08
  // and 2.11 give a spread of 0.05.
  const auto [lo, hi] = std::minmax_element(c.cases.begin(), c.cases.end(),
                                            [](const ModelLogK& a, const ModelLogK& b) { return a.logK < b.logK; });
  c.spread = hi->logK - lo->logK;
  return c;
}

}  // namespace

Result<LogKComparison> compare_models(const Reaction& reaction, double T, double P, const Options& options) {
  return each(options, [&](const Options& o) { return reaction.at(T, P, o); });
}

Result<LogKComparison> compare_models_saturation(const Reaction& reaction, double T, const Options& options) {
  return each(options, [&](const Options& o) { return reaction.at_saturation(T, o); });
}

}  // namespace veltraq
