// The log K search on functions whose roots are known: several roots, a pair closer than a
// scan step, a touching root, roots on the bracket's ends and next to an edge of the states
// with a value, a step (no root), a bracket with no value at all; the golden-section point kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "species/logk_search.h"

using namespace veltraq;

namespace {

struct Case {
  const char* what;
  double (*f)(double);          // log K; NaN where the state has no value
  double target, lo, hi;
  std::vector<double> roots;    // the roots, each to within tol
  double tol;
};

double parabola(double x) { return (x - 3.0) * (x - 3.0); }
double twin(double x) { return (x - 500.0) * (x - 500.2); }       // two roots 0.2 apart
double wave(double x) { return std::sin(x / 50.0); }
double steps(double x) { return x < 400.0 ? x / 1000.0 : x / 1000.0 + 0.5; }
double gapped(double x) { return x > 700.0 ? NAN : 1.0 - x / 650.0; }
double nothing(double) { return NAN; }
double line(double x) { return x / 100.0; }

const Case cases[] = {
    {"two roots of a parabola", parabola, 1.0, 0.0, 10.0, {2.0, 4.0}, 1e-6},
    {"no root: below the minimum", parabola, -1.0, 0.0, 10.0, {}, 0},
    {"a touching root", parabola, 0.0, 0.0, 10.0, {3.0}, 1e-3},
    {"a pair within one scan step", twin, -0.001, 0.0, 1000.0, {500.1 - std::sqrt(0.009), 500.1 + std::sqrt(0.009)}, 1e-5},
    {"seven roots of a wave", wave, 0.5, 0.0, 1000.0,
     {26.18, 130.90, 340.34, 445.06, 654.50, 759.22, 968.66}, 0.01},
    {"a root on the lower end", line, 2.0, 200.0, 500.0, {200.0}, 1e-3},
    {"a root on the upper end", line, 5.0, 200.0, 500.0, {500.0}, 1e-3},
    {"a step of log K is no root", steps, 0.6, 0.0, 1000.0, {}, 0},
    {"a root below the step", steps, 0.3, 0.0, 1000.0, {300.0}, 3e-3},
    {"a root above the step", steps, 1.0, 0.0, 1000.0, {500.0}, 3e-3},
    {"a root next to the edge of the states with values", gapped, 1.0 - 699.0 / 650.0, 0.0, 1000.0, {699.0}, 1e-3},
    {"a root on the edge itself", gapped, 1.0 - 700.0 / 650.0, 0.0, 1000.0, {700.0}, 1e-3},
    {"no state with a value", nothing, 0.0, 0.0, 1000.0, {}, 0},
};

TEST(LogKSearchCore, FindsEveryRootOfFunctionsWithKnownRoots) {
  for (const Case& c : cases) {
    const logk::LogKAt at = [&c](double x, bool) -> std::optional<double> {
      const double v = c.f(x);
      if (std::isnan(v)) return std::nullopt;
      return v;
    };
    const logk::Roots r = logk::find_roots(at, c.target, c.lo, c.hi, {});
    ASSERT_EQ(r.x.size(), c.roots.size()) << c.what;
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      EXPECT_NEAR(r.x[i], c.roots[i], c.tol) << c.what << " root " << i;
      EXPECT_LE(std::fabs(c.f(r.x[i]) - c.target), logk::acceptance(c.target)) << c.what << " root " << i;
    }
    EXPECT_EQ(r.anyvalue, c.f != nothing) << c.what;
    EXPECT_EQ(r.skipped, c.f == gapped || c.f == nothing) << c.what;
  }
}

// The golden-section stage sees the classic trial points (and only it); a point it accepts is
// returned as it is, though the refinement would come closer.
TEST(LogKSearchCore, TheGoldenSectionPointStandsForItsRoot) {
  int classic = 0, others = 0;
  std::vector<double> seen;
  const logk::LogKAt at = [&](double x, bool golden) -> std::optional<double> {
    (golden ? classic : others) += 1;
    if (golden) seen.push_back(x);
    return x / 100.0;
  };
  const logk::Roots r = logk::find_roots(at, 3.0, 0.0, 1000.0, {});
  ASSERT_EQ(r.x.size(), 1u);
  EXPECT_GT(classic, 10);
  EXPECT_GT(others, 100);
  ASSERT_FALSE(seen.empty());
  EXPECT_NE(std::find(seen.begin(), seen.end(), r.x[0]), seen.end());  // a golden-section trial point
  EXPECT_NE(r.x[0], 300.0);
  EXPECT_LE(std::fabs(r.x[0] / 100.0 - 3.0), logk::acceptance(3.0));
}

// Knots become scan points: a narrow peak between two scan points is found through its knot.
TEST(LogKSearchCore, KnotsAreScanned) {
  const logk::LogKAt peak = [](double x, bool) -> std::optional<double> {
    return std::fmax(0.0, 1.0 - std::fabs(x - 333.3) / 0.5);
  };
  EXPECT_TRUE(logk::find_roots(peak, 0.5, 0.0, 1000.0, {}).x.empty());
  const std::vector<double> knots{333.3, -5.0, 2000.0};  // knots outside the bracket are left out
  const logk::Roots r = logk::find_roots(peak, 0.5, 0.0, 1000.0, knots);
  ASSERT_EQ(r.x.size(), 2u);
  EXPECT_NEAR(r.x[0], 333.05, 1e-5);
  EXPECT_NEAR(r.x[1], 333.55, 1e-5);
}

}  // namespace
