// The workspace holds all the working state of the water equations: requests through one
// workspace reused over a sequence, through a fresh workspace each, and through two threads
// with a workspace each give the same results bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "water/h2o92.h"
#include "water/hgk_residual.h"
#include "water/workspace.h"
#include "water_state.h"

using namespace veltraq;

namespace {
struct Req {
  int isat, iopt, lvsopt;
  double t, p, d;
};

// Both equations, both saturation solvers, the critical point, the dome and refusals, in an
// order where each request follows one of another kind.
const Req reqs[] = {
    {0, 2, 1, 25.0, 1000.0, 0.0},    {1, 1, 1, 372.0, 0.0, 0.0},   {0, 2, 1, 376.85, 230.0, 0.0},
    {0, 1, 1, 200.0, 0.0, 0.9},      {1, 2, 1, 0.0, 50.0, 0.0},    {0, 2, 1, 300.0, 10.0, 0.0},
    {1, 1, 1, 373.917, 0.0, 0.0},    {0, 1, 1, 371.85, 0.0, 0.3},  {0, 2, 1, 2300.0, 1.0, 0.0},
    {0, 2, 0, 386.85, 240.0, 0.0},   {1, 1, 0, 150.0, 0.0, 0.0},   {0, 1, 1, 1000.0, 0.0, 1e-20},
    {0, 2, 1, 500.0, 1000.0, 0.0},   {0, 1, 0, 373.9, 0.0, 0.3},   {1, 2, 1, 0.0, 220.46, 0.0},
};

struct Out {
  int error, isat, icrit;
  H2oStates states;
  H2oProps props;
  bool operator==(const Out& o) const {
    return error == o.error && isat == o.isat && icrit == o.icrit &&
           std::memcmp(&states, &o.states, sizeof states) == 0 && std::memcmp(&props, &o.props, sizeof props) == 0;
  }
};

Out run(const Req& q, WaterWorkspace& ws) {
  Out o{0, 0, 0, H2oStates{q.t, q.p, q.d, 0.0}, H2oProps{}};
  H2oSpecs specs{2, 2, 2, 5, 1, q.isat, q.iopt, q.lvsopt, 4, 0};
  h2o92(specs, o.states, o.props, o.error, ws);
  o.isat = specs(6);
  o.icrit = specs(10);
  return o;
}

std::vector<Out> fresh() {
  std::vector<Out> v;
  for (const Req& q : reqs) {
    WaterWorkspace ws;
    v.push_back(run(q, ws));
  }
  return v;
}

// Runs the list `rounds` times through one workspace, forward and backward by turns.
std::vector<Out> reused(int rounds) {
  WaterWorkspace ws;
  const int n = static_cast<int>(std::size(reqs));
  std::vector<Out> v(n);
  for (int r = 0; r < rounds; ++r)
    for (int k = 0; k < n; ++k) {
      const int i = r % 2 == 0 ? k : n - 1 - k;
      const Out o = run(reqs[i], ws);
      if (r == 0) v[i] = o;
      else if (!(o == v[i])) v[i].error = -1;  // marks a result that changed with the history
    }
  return v;
}

TEST(WaterWorkspace, ResultsDoNotDependOnWhatTheWorkspaceComputedBefore) {
  const std::vector<Out> a = fresh(), b = reused(4);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << "request " << i;
}

TEST(WaterWorkspace, TwoThreadsWithAWorkspaceEachGiveTheSerialResults) {
  const std::vector<Out> serial = fresh();
  std::vector<Out> r1, r2;
  std::thread t1([&] { r1 = reused(6); });
  std::thread t2([&] { r2 = reused(6); });
  t1.join();
  t2.join();
  for (std::size_t i = 0; i < serial.size(); ++i) {
    EXPECT_TRUE(serial[i] == r1[i]) << "request " << i;
    EXPECT_TRUE(serial[i] == r2[i]) << "request " << i;
  }
}
// The saturation states a workspace keeps are reused for later requests at the same
// temperature, whatever was computed in between, and give what a new solve gives; states
// clearly off the curve (steam well below the saturation pressure, a density well outside the
// dome) need none.
struct Step {
  const char* what;
  H2oSpecs specs;
  double t, p, d;
  long reuse;  // saturation solves this request must save
};

Out runspecs(const Step& s, WaterWorkspace& ws) {
  Out o{0, 0, 0, H2oStates{s.t, s.p, s.d, 0.0}, H2oProps{}};
  H2oSpecs specs = s.specs;
  h2o92(specs, o.states, o.props, o.error, ws);
  o.isat = specs(6);
  o.icrit = specs(10);
  return o;
}

TEST(WaterWorkspace, SaturationStatesAreReusedAndEqualAFreshSolve) {
  const H2oSpecs tp{2, 2, 2, 5, 1, 0, 2, 1, 4, 0}, td{2, 2, 2, 5, 1, 0, 1, 1, 4, 0};
  const H2oSpecs sat{2, 2, 2, 5, 1, 1, 1, 1, 4, 0}, satsi{1, 1, 1, 2, 0, 1, 1, 1, 4, 0};
  double ps200 = 0.0;
  {
    WaterWorkspace ws;
    ps200 = runspecs({"", sat, 200.0, 0.0, 0.0, 0}, ws).states(2);
  }
  const Step steps[] = {
      {"liquid at 100 C, 500 bar: solved", tp, 100.0, 500.0, 0.0, 0},
      {"steam at 300 C, 10 bar: clearly below the curve, not solved", tp, 300.0, 10.0, 0.0, 0},
      {"critical region", tp, 376.85, 230.0, 0.0, 0},
      {"saturation by P", {2, 2, 2, 5, 1, 1, 2, 1, 4, 0}, 0.0, 50.0, 0.0, 0},
      {"liquid at 100 C, 1 bar: reused", tp, 100.0, 1.0, 0.0, 1},
      {"above Pc at 100 C: reused for the density guess", tp, 100.0, 3000.0, 0.0, 1},
      {"saturation at 100 C: reused", sat, 100.0, 0.0, 0.0, 1},
      {"saturation at 100.000001 C: a temperature of its own", sat, 100.000001, 0.0, 0.0, 0},
      {"saturation at 100 C in K, MPa, J/g without the triple-point reference: reused", satsi, 373.15, 0.0,
       0.0, 1},
      {"(T, density) at 150 C: one solve for the check and the equation", td, 150.0, 0.0, 0.9, 1},
      {"(T, density) in the dome at 150 C: reused twice", td, 150.0, 0.0, 0.1, 2},
      {"saturation at 200 C: solved", sat, 200.0, 0.0, 0.0, 0},
      {"on the saturation curve at 200 C: reused, turned into a saturation result", tp, 200.0, ps200, 0.0, 1},
      {"steam at 300 C, 20 bar: not solved", tp, 300.0, 20.0, 0.0, 0},
      {"steam at 300 C, 84.9 bar, 1 % below the curve: solved", tp, 300.0, 84.9, 0.0, 0},
      {"steam at 300 C, 84.8 bar: reused", tp, 300.0, 84.8, 0.0, 1},
      {"(T, density) at 150 C, 1 g/cm3: clearly outside the dome, not solved", td, 150.0, 0.0, 1.0, 0},
      {"(T, density) at 160 C, 0.91 g/cm3 just above the liquid's: solved and reused", td, 160.0, 0.0, 0.91, 1},
      {"(T, density) at 150 C, 1e-4 g/cm3: clearly below the vapour's, not solved", td, 150.0, 0.0, 1e-4, 0},
  };
  WaterWorkspace ws;
  for (const Step& s : steps) {
    const long before = ws.satcache.reuses;
    const Out o = runspecs(s, ws);
    WaterWorkspace fresh;
    EXPECT_TRUE(o == runspecs(s, fresh)) << s.what;
    EXPECT_EQ(o.error, 0) << s.what;
    EXPECT_EQ(ws.satcache.reuses - before, s.reuse) << s.what;
  }
  EXPECT_EQ(ws.satcache.solves, 6);
  EXPECT_EQ(runspecs(steps[12], ws).isat, 1);
}

// Past the cache's size, older temperatures are replaced and solved again: still the same.
TEST(WaterWorkspace, ReplacedSaturationStatesAreSolvedAgain) {
  const H2oSpecs tp{2, 2, 2, 5, 1, 0, 2, 1, 4, 0};
  WaterWorkspace ws;
  std::vector<Out> first;
  const int n = Satcache::size + 8;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < n; ++i) {
      const Step s{"", tp, 20.0 + 5.0 * i, 300.0, 0.0, 0};
      const Out o = runspecs(s, ws);
      if (round == 0) first.push_back(o);
      else EXPECT_TRUE(o == first[i]) << s.t;
    }
  EXPECT_EQ(ws.satcache.solves, 2L * n);
}
// The parts of the HGK equation that depend on temperature alone (the powers of T0/T of the
// residual function, the ideal-gas function) are kept for the temperature last evaluated:
// requests that come back to a temperature, or stay at it with another kind of request, give
// what a fresh workspace gives.
TEST(WaterWorkspace, TemperatureTermsKeptForTheLastTemperatureEqualFreshOnes) {
  const H2oSpecs tp{2, 2, 2, 5, 1, 0, 2, 1, 4, 0}, td{2, 2, 2, 5, 1, 0, 1, 1, 4, 0};
  const H2oSpecs hgkonly{2, 2, 2, 5, 1, 0, 2, 0, 4, 0};
  const Step steps[] = {
      {"liquid at 80 C", tp, 80.0, 400.0, 0.0, 0},
      {"(T, density) at 80 C", td, 80.0, 0.0, 0.98, 0},
      {"steam at 250 C", tp, 250.0, 5.0, 0.0, 0},
      {"liquid at 80 C again", tp, 80.0, 2000.0, 0.0, 0},
      {"HGK alone near the critical point", hgkonly, 373.524301, 346.877317, 0.0, 0},
      {"(T, density) at 250 C", td, 250.0, 0.0, 0.01, 0},
  };
  WaterWorkspace ws;
  for (const Step& s : steps) {
    const Out o = runspecs(s, ws);
    WaterWorkspace fresh;
    EXPECT_TRUE(o == runspecs(s, fresh)) << s.what;
    EXPECT_EQ(o.error, 0) << s.what;
    EXPECT_EQ(ws.tempterms.t, s.t + 273.15) << s.what;
    EXPECT_EQ(ws.idf.t, s.t + 273.15) << s.what;
  }
  // Its density solve steps out of the equation's unstable region on the way; the totals are
  // those of the last density evaluated.
  EXPECT_EQ(runspecs(steps[4], ws).states(3), 0.59145721614854552);
}
}  // namespace

// The converged density solve finds the root of the equation to its precision: the pressure
// of the density it returns is the pressure asked for, to the rounding of the residual
// function, where the classic iteration stops up to 1e-6 away from it; the two densities agree
// to the classic iteration's tolerance.
TEST(DensitySolve, ConvergedDensityIsTheRootOfTheEquation) {
  double worst_classic = 0.0;
  for (double t : {0.5, 25.0, 100.0, 200.0, 300.0, 350.0, 500.0, 800.0, 1500.0})
    for (double p : {1.0, 10.0, 100.0, 1000.0, 5000.0, 20000.0}) {
      const WaterResult c = h2o(0, 2, t, p, 0.0, 0, DensitySolve::converged);
      const WaterResult k = h2o(0, 2, t, p, 0.0, 0, DensitySolve::classic);
      if (c.error != 0 || c.isat != 0) continue;
      ASSERT_EQ(k.error, 0) << t << " " << p;
      const double dc = c.states(3), dk = k.states(3);
      const WaterResult back = h2o(0, 1, t, 0.0, dc, 0, DensitySolve::converged);
      if (back.error != 0) continue;  // denser than the (T, density) domain takes
      EXPECT_NEAR(back.states(2), p, 1e-7 + 1e-10 * p) << t << " C, " << p << " bar";
      EXPECT_NEAR(dk, dc, 2e-6 * dc) << t << " C, " << p << " bar";
      const WaterResult kback = h2o(0, 1, t, 0.0, dk, 0, DensitySolve::classic);
      worst_classic = std::max(worst_classic, std::fabs(kback.states(2) - p) / p);
    }
  EXPECT_GT(worst_classic, 1e-8);  // the classic iteration stops short of the root
}

// The two density solves form their integer powers in two ways (std::pow, products) and keep
// the temperature parts, the ideal-gas function and the last residual derivatives in the
// workspace: a workspace used by turns for both solves gives each solve's own results, those of
// a fresh workspace, and the products give std::pow's residual function bit for bit.
TEST(WaterWorkspace, BothDensitySolvesByTurnsGiveTheirOwnResults) {
  for (const Req& q : reqs) {
    Out own[2];
    for (int k = 0; k < 2; ++k) {
      WaterWorkspace ws;
      ws.solve = k == 0 ? DensitySolve::classic : DensitySolve::converged;
      own[k] = run(q, ws);
    }
    WaterWorkspace ws;
    for (int turn = 0; turn < 4; ++turn) {
      ws.solve = turn % 2 == 0 ? DensitySolve::converged : DensitySolve::classic;
      EXPECT_TRUE(run(q, ws) == own[turn % 2 == 0 ? 1 : 0]) << "request at " << q.t << " turn " << turn;
    }
  }
}

TEST(HgkResidual, ProductPowersGiveThePowResidualFunction) {
  for (double t : {250.0, 273.16, 298.15, 400.0, 573.15, 640.0, 647.0, 700.0, 1200.0, 2500.0})
    for (double d : {1e-12, 1e-6, 0.003, 0.1, 0.317, 0.319, 0.5, 1.0, 1.2, 1.55}) {
      Resder a, b;
      Tempterms ta, tb;
      resder(t, d, Resneed::third, a, ta, Powers::pow);
      resder(t, d, Resneed::third, b, tb, Powers::product);
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t << " K, " << d << " g/cm3";
    }
}
