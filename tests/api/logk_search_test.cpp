// The log K searches against a dense scan of the library's own log K: reactions whose log K
// rises and falls (one, several and no roots), brackets that end on a root or at the edge of
// the aqueous range, log K through a phase transition, the lowest root with its caution, the
// default brackets and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

#include "support/files.h"
#include "support/shipped_database.h"

namespace {

// |log K - target| a root may keep: the tolerance of the console's univariant runs.
double accept(double target) { return (std::fabs(target) + 1.0) / 1.0e6; }

enum class Along { isobar, isotherm };

// log K at x along the isopleth, NaN where the library gives no properties.
double logk(const veltraq::Reaction& r, Along along, double fixed, double x) {
  const auto p = along == Along::isobar ? r.at(x, fixed) : r.at(fixed, x);
  return p ? p->logK : NAN;
}

// The sign changes of log K - target between neighbouring points of a dense scan with values:
// for each, the two points around it.
std::vector<std::pair<double, double>> crossings(const veltraq::Reaction& r, Along along, double fixed, double target,
                                                 double lo, double hi, int n) {
  std::vector<std::pair<double, double>> out;
  double px = lo, pg = logk(r, along, fixed, lo) - target;
  for (int i = 1; i <= n; ++i) {
    const double x = lo + (hi - lo) * i / n, g = logk(r, along, fixed, x) - target;
    if (std::isfinite(g) && std::isfinite(pg) && (g >= 0) != (pg >= 0)) out.emplace_back(px, x);
    px = x;
    pg = g;
  }
  return out;
}

struct Case {
  const char* eq;
  Along along;
  double fixed, target;  // bar or °C; log K
  std::size_t roots;     // as the dense scan finds them, written out so that the scan is checked too
  const char* what;
};

// 500 bar: quartz solubility rises to 1.39 near 450 °C... then falls and rises again (log K -2
// three times, -3 once); 1 kbar: log Kw rises to -10.6 near 250 °C and falls; calcite falls with T
// and ends at the density limit of charged species (near 460 °C at 500 bar).
const Case cases[] = {
    {"QUARTZ = SiO2,aq", Along::isobar, 500, -3.0, 1, "one root"},
    {"QUARTZ = SiO2,aq", Along::isobar, 500, -2.0, 3, "three roots"},
    {"QUARTZ = SiO2,aq", Along::isobar, 500, 0.0, 0, "above the highest log K"},
    {"H2O = H+ + OH-", Along::isobar, 1000, -11.5, 2, "rises and falls"},
    {"H2O = H+ + OH-", Along::isobar, 1000, -10.0, 0, "above the maximum"},
    {"CALCITE + H+ = Ca+2 + HCO3-", Along::isobar, 1000, 1.0, 1, "falls with T"},
    {"CALCITE + H+ = Ca+2 + HCO3-", Along::isobar, 500, -4.4, 1, "next to the density limit"},
    {"CALCITE + H+ = Ca+2 + HCO3-", Along::isobar, 500, -5.0, 0, "beyond the density limit"},
    {"QUARTZ = SiO2,aq", Along::isotherm, 400, -2.0, 1, "isotherm"},
    {"H2O = H+ + OH-", Along::isotherm, 500, -11.0, 1, "isotherm from the steam side"},
    {"KYANITE = SILLIMANITE", Along::isotherm, 800, 0.0, 1, "near 9.7 kbar, minerals alone"},
};

TEST(LogKSearch, EveryRootOfTheDefaultBracketAsADenseScanFindsIt) {
  for (const Case& c : cases) {
    const veltraq::Reaction r = reaction(c.eq);
    const std::string where = std::string(c.eq) + " (" + c.what + ")";
    const auto [lo, hi] = c.along == Along::isobar ? r.temperature_bracket() : r.pressure_bracket();
    const auto found = c.along == Along::isobar ? r.temperatures_at_logK(c.target, c.fixed)
                                                : r.pressures_at_logK(c.target, c.fixed);
    ASSERT_TRUE(found.has_value()) << where << ": " << found.error().message;
    const auto dense = crossings(r, c.along, c.fixed, c.target, lo, hi, 4000);
    ASSERT_EQ(dense.size(), c.roots) << where;
    ASSERT_EQ(found->size(), dense.size()) << where;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      const veltraq::LogKRoot& x = (*found)[i];
      EXPECT_GE(x.value, dense[i].first) << where << " root " << i;
      EXPECT_LE(x.value, dense[i].second) << where << " root " << i;
      EXPECT_LE(std::fabs(logk(r, c.along, c.fixed, x.value) - c.target), accept(c.target)) << where;
      EXPECT_EQ(x.properties.logK, logk(r, c.along, c.fixed, x.value)) << where;
      EXPECT_NEAR(c.along == Along::isobar ? x.properties.T : x.properties.P, x.value, 1e-9 * x.value) << where;
    }
    // The lowest root, with a caution naming them all when there are several.
    const auto low = c.along == Along::isobar ? r.temperature_at_logK(c.target, c.fixed)
                                              : r.pressure_at_logK(c.target, c.fixed);
    if (c.roots == 0) {
      ASSERT_FALSE(low.has_value()) << where;
      EXPECT_NE(low.error().message.find("not found"), std::string::npos) << low.error().message;
      EXPECT_NE(low.error().message.find("log K there lies between"), std::string::npos) << low.error().message;
      continue;
    }
    ASSERT_TRUE(low.has_value()) << where << ": " << low.error().message;
    EXPECT_EQ(low->root.value, found->front().value) << where;
    EXPECT_EQ(low->roots, c.roots) << where;
    if (c.roots == 1)
      EXPECT_EQ(low->caution, "") << where;
    else
      EXPECT_EQ(low->caution.rfind(std::to_string(c.roots) + " roots of log K = ", 0), 0u) << low->caution;
  }
}

// The figures of the reports that asked for the search: quartz at 500 bar, log K -3 near 101 °C
// (where the golden-section search of old gave nothing) and -2 near 285, 495 and 730 °C (it gave
// 734.8 alone).
TEST(LogKSearch, QuartzAt500BarGivesTheLowestRootAndNamesTheOthers) {
  const veltraq::Reaction q = reaction("QUARTZ = SiO2,aq");
  const auto one = q.temperature_at_logK(-3.0, 500.0);
  ASSERT_TRUE(one.has_value()) << one.error().message;
  EXPECT_NEAR(one->root.value, 101.14, 0.01);
  const auto three = q.temperature_at_logK(-2.0, 500.0);
  ASSERT_TRUE(three.has_value()) << three.error().message;
  EXPECT_NEAR(three->root.value, 285.0, 0.5);
  EXPECT_EQ(three->roots, 3u);
  EXPECT_NE(three->caution.find("3 roots of log K = -2 at 500 bar for 0.01 <= T <= 1000 °C (285.0"), std::string::npos)
      << three->caution;
  EXPECT_NE(three->caution.find("); the lowest is given"), std::string::npos) << three->caution;
  // Kyanite = sillimanite at 800 °C lies near 9.8 kbar, within the default bracket of minerals.
  const auto ks = reaction("KYANITE = SILLIMANITE").pressure_at_logK(0.0, 800.0);
  ASSERT_TRUE(ks.has_value()) << ks.error().message;
  EXPECT_NEAR(ks->root.value, 9829.3, 1.0);
}

// A bracket whose end is a root gives that root, from either side; a bracket between two roots
// holds none.
TEST(LogKSearch, ABracketEndingOnARootFindsIt) {
  const veltraq::Reaction q = reaction("QUARTZ = SiO2,aq");
  const auto all = q.temperatures_at_logK(-2.0, 500.0);
  ASSERT_TRUE(all.has_value() && all->size() == 3u);
  const double a = (*all)[0].value, b = (*all)[1].value;
  struct Bracket {
    double lo, hi;
    std::size_t roots;
    double first;
  };
  for (const Bracket k : {Bracket{a, 400.0, 1, a}, Bracket{100.0, a, 1, a}, Bracket{a, b, 2, a},
                          Bracket{a + 1.0, b - 1.0, 0, 0.0}}) {
    const auto got = q.temperatures_at_logK(-2.0, 500.0, k.lo, k.hi);
    ASSERT_TRUE(got.has_value()) << got.error().message;
    ASSERT_EQ(got->size(), k.roots) << k.lo << " to " << k.hi;
    if (k.roots == 0) continue;
    EXPECT_NEAR(got->front().value, k.first, 1e-3) << k.lo << " to " << k.hi;
    for (const auto& x : *got) EXPECT_LE(std::fabs(x.properties.logK + 2.0), accept(-2.0));
  }
}

// Quartz turns from alpha to beta at the transition temperature of the pressure (near 588 °C at
// 500 bar), where log K has a kink and a step of about 1e-3 (and a minimum a few degrees above,
// and within a few 1e-6 of its value at the transition for the last two degrees below): values
// on either side are found where they lie, and a value within the step, which log K never takes, is no root (though a
// dense scan sees its sign change there).
TEST(LogKSearch, LogKThroughAPhaseTransition) {
  const veltraq::Reaction q = reaction("QUARTZ = SiO2,aq");
  const veltraq::Species s = *shipped().species("QUARTZ");
  ASSERT_FALSE(s.transitions.empty());
  const veltraq::Transition& t = s.transitions[0];
  ASSERT_NE(t.dPdT, 0.0);
  const double ttr = t.T + (500.0 - 1.0) / t.dPdT - 273.15;  // °C at 500 bar
  auto near = [](const std::vector<veltraq::LogKRoot>& v, double x, double tol) {
    for (const auto& r : v)
      if (std::fabs(r.value - x) <= tol) return true;
    return false;
  };
  // The sign changes of a dense scan but the one of the step at the transition x.
  auto roots = [](std::vector<std::pair<double, double>> c, double x) {
    std::erase_if(c, [x](const auto& ab) { return ab.first <= x && x < ab.second; });
    return c.size();
  };
  for (const double dt : {-10.0, 1.0, 15.0}) {
    const double k = q.at(ttr + dt, 500.0)->logK;
    const auto got = q.temperatures_at_logK(k, 500.0, 500.0, 700.0);
    ASSERT_TRUE(got.has_value()) << got.error().message;
    EXPECT_EQ(got->size(), roots(crossings(q, Along::isobar, 500.0, k, 500.0, 700.0, 2000), ttr)) << dt;
    EXPECT_TRUE(near(*got, ttr + dt, 0.02)) << dt;
    for (const auto& x : *got) EXPECT_LE(std::fabs(x.properties.logK - k), accept(k)) << dt;
  }
  const double below = q.at(ttr, 500.0)->logK, above = q.at(ttr + 1e-3, 500.0)->logK;
  ASSERT_GT(std::fabs(below - above), 100 * accept(below));
  const double step = 0.5 * (below + above);
  const auto got = q.temperatures_at_logK(step, 500.0, 500.0, 700.0);
  ASSERT_TRUE(got.has_value()) << got.error().message;
  EXPECT_FALSE(near(*got, ttr, 1.0));
  const auto dense = crossings(q, Along::isobar, 500.0, step, 500.0, 700.0, 2000);
  EXPECT_EQ(got->size() + 1, dense.size());
  EXPECT_EQ(got->size(), roots(dense, ttr));
  // Along the isotherm of 650 °C the transition lies at the pressure of its slope.
  const double ptr = 1.0 + t.dPdT * (650.0 + 273.15 - t.T);
  ASSERT_GT(ptr, 1000.0);
  ASSERT_LT(ptr, 5000.0);
  for (const double dp : {-20.0, 20.0}) {
    const double k = q.at(650.0, ptr + dp)->logK;
    const auto p = q.pressures_at_logK(k, 650.0);
    ASSERT_TRUE(p.has_value()) << p.error().message;
    EXPECT_EQ(p->size(), roots(crossings(q, Along::isotherm, 650.0, k, 1.0, 5000.0, 4000), ptr)) << dp;
    EXPECT_TRUE(near(*p, ptr + dp, 0.1)) << dp;
  }
}

TEST(LogKSearch, BracketsAndErrors) {
  const veltraq::Reaction q = reaction("QUARTZ = SiO2,aq");
  EXPECT_EQ(q.temperature_bracket(), (std::pair{0.01, 1000.0}));
  EXPECT_EQ(q.pressure_bracket(), (std::pair{1.0, 5000.0}));
  EXPECT_EQ(reaction("KYANITE = SILLIMANITE").pressure_bracket(), (std::pair{1.0, 10000.0}));
  struct Bad {
    double logK, fixed, lo, hi;
    const char* says;
  };
  for (const Bad b : {Bad{-2.0, 500.0, 600.0, 100.0, "is not a range"}, Bad{-2.0, 500.0, 100.0, 100.0, "is not a range"},
                      Bad{NAN, 500.0, 100.0, 600.0, "not a number"}, Bad{-2.0, NAN, 100.0, 600.0, "not a number"},
                      Bad{-2.0, 500.0, NAN, 600.0, "is not a range"}}) {
    const auto all = q.temperatures_at_logK(b.logK, b.fixed, b.lo, b.hi);
    ASSERT_FALSE(all.has_value());
    EXPECT_NE(all.error().message.find(b.says), std::string::npos) << all.error().message;
    EXPECT_FALSE(q.temperature_at_logK(b.logK, b.fixed, b.lo, b.hi).has_value());
  }
  // A bracket wholly beyond the equations: no root, and the message says why.
  const auto none = q.temperature_at_logK(-2.0, 500.0, 1500.0, 2000.0);
  ASSERT_FALSE(none.has_value());
  EXPECT_NE(none.error().message.find("no state of the bracket lies within the range of the equations"),
            std::string::npos)
      << none.error().message;
}

}  // namespace
