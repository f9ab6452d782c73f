// The workspace holds all the working state of the water equations: requests through one
// workspace reused over a sequence, through a fresh workspace each, and through two threads
// with a workspace each give the same results bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "water/h2o92.h"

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
}  // namespace
