// Property test of h2o92 over states in and around its domain: random temperatures, pressures
// and densities for every isat, iopt and lvsopt, and states within 1e-6 of each bound, ice
// line, branch point, critical-region edge and of the critical point.  Every request must
// either be refused (error 1, with states and props left as they were) or come back with a
// finite completed state and finite properties, and every call must return: a watchdog ends
// the test program, naming the state, when one call runs longer than its bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "water/h2o92.h"

using namespace veltraq;

namespace {

constexpr double tk0 = 273.15;
constexpr double sentinel = -1.25e300;  // prefilled into states and props to see what is written
constexpr int callbound = 5;            // seconds one call may take, sanitizers included

// One request in the callers' units: degC, bar, g/cm3, cal/mol.
struct Req {
  int isat, iopt, lvsopt;
  double t, p, d;
};

// The request in progress, for the watchdog's report.
std::atomic<const Req*> current{nullptr};
std::atomic<long> started{0};

// A call that ends the program, as a stop inside the equations would, fails the test program
// (status 3, naming the state) instead of ending it with status 0.
void exitduringcall() {
  if (const Req* r = current.load()) {
    std::fprintf(stderr, "h2o92 ended the program: isat %d iopt %d lvsopt %d T %.17g P %.17g D %.17g\n", r->isat,
                 r->iopt, r->lvsopt, r->t, r->p, r->d);
    _exit(3);
  }
}
const int exithook = std::atexit(exitduringcall);

// Ends the program when the same call has been running for longer than callbound seconds.
class Watchdog {
 public:
  Watchdog() : th([this] { watch(); }) {}
  ~Watchdog() {
    stop = true;
    th.join();
  }

 private:
  std::atomic<bool> stop{false};
  std::thread th;
  void watch() {
    long seen = -1;
    auto since = std::chrono::steady_clock::now();
    while (!stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const long now = started.load();
      if (now != seen) {
        seen = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(callbound)) {
        const Req* r = current.load();
        if (r)
          std::fprintf(stderr,
                       "h2o92 did not return: isat %d iopt %d lvsopt %d T %.17g P %.17g D %.17g\n",
                       r->isat, r->iopt, r->lvsopt, r->t, r->p, r->d);
        _exit(3);
      }
    }
  }
};

// Outcome of one request; the text names the first fault, empty when there is none.
// Returned: computed, true when h2o92 gave properties rather than refusing.
std::string check(const Req& q, bool& computed) {
  H2oSpecs specs{2, 2, 2, 5, 1, q.isat, q.iopt, q.lvsopt, 4, 0};
  H2oStates states{q.t, q.p, q.d, sentinel};
  H2oProps props;
  for (int i = 1; i <= 46; ++i) props(i) = sentinel;
  int error = -1;
  current = &q;
  ++started;
  WaterWorkspace ws;
  h2o92(specs, states, props, error, ws);
  current = nullptr;
  computed = error == 0;
  char what[160] = "";
  if (error == 1) {
    // the values as given, bit for bit (NaN included)
    const auto same1 = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    bool same = same1(states(1), q.t) && same1(states(2), q.p) && same1(states(3), q.d) && states(4) == sentinel;
    for (int i = 1; i <= 46; ++i) same = same && props(i) == sentinel;
    if (!same) std::snprintf(what, sizeof what, "refused, but states or props were written");
  } else if (error != 0) {
    std::snprintf(what, sizeof what, "error flag %d", error);
  } else {
    const int isat = specs(6);
    for (int i = 1; i <= (isat == 1 ? 4 : 3) && !*what; ++i)
      if (!std::isfinite(states(i)))
        std::snprintf(what, sizeof what, "states(%d) = %g", i, states(i));
    for (int i = 1; i <= 46 && !*what; ++i)
      if ((i % 2 == 1 || isat == 1) && !std::isfinite(props(i)))
        std::snprintf(what, sizeof what, "props(%d) = %g (returned isat %d)", i, props(i), isat);
  }
  if (!*what) return {};
  char full[400];
  std::snprintf(full, sizeof full, "isat %d iopt %d lvsopt %d T %.17g P %.17g D %.17g: %s", q.isat,
                q.iopt, q.lvsopt, q.t, q.p, q.d, what);
  return full;
}

// Run every request; report the faults (the first few of them) and their number.  Each
// (isat, iopt) must also have states that are computed, or the test would show nothing.
void runall(const std::vector<Req>& reqs) {
  Watchdog dog;
  int faults = 0;
  int computed[2][2] = {};
  for (const Req& q : reqs) {
    bool ok = false;
    const std::string f = check(q, ok);
    computed[q.isat][q.iopt - 1] += ok;
    if (f.empty()) continue;
    if (++faults <= 10) ADD_FAILURE() << f;
  }
  EXPECT_EQ(faults, 0) << "of " << reqs.size() << " requests";
  for (int isat = 0; isat <= 1; ++isat)
    for (int iopt = 1; iopt <= 2; ++iopt)
      EXPECT_GT(computed[isat][iopt - 1], static_cast<int>(reqs.size()) / 100)
          << "computed states with isat " << isat << ", iopt " << iopt;
}

// Every isat, iopt and lvsopt with the given state.
void allmodes(std::vector<Req>& v, double t, double p, double d) {
  for (int isat = 0; isat <= 1; ++isat)
    for (int iopt = 1; iopt <= 2; ++iopt)
      for (int lvsopt = 0; lvsopt <= 1; ++lvsopt) v.push_back({isat, iopt, lvsopt, t, p, d});
}

// Distinctive values of each state variable: bounds, ice-line corners, branch points, the
// critical constants and the edges of the critical region.
const double tmarks[] = {-20.0,       -15.0,       0.0,     0.01,        145.0,
                         643.0 - tk0, 645.3 - tk0, 373.917, 695.0 - tk0, 2250.0};
const double pmarks[] = {
    0.001,  0.006117316771935632, 1.0, 2074.1, 209.9456911359407, 215.8140578752641, 220.46,
    30000.0};
const double dmarks[] = {
    8.58745555396174e-08, 0.199775,           0.322778,           0.42004,
    0.9997782110309366,   1.0263164058185317, 1.0875563157060262, 1.3807466642368695};
const double nudges[] = {-1e-6, -1e-7, 0.0, 1e-7, 1e-6};

TEST(WaterProperty, RandomStatesInAndAroundTheDomainAreRefusedOrFinite) {
  std::mt19937_64 gen(20240917);
  std::uniform_real_distribution<double> tdist(-30.0, 2300.0);
  std::uniform_real_distribution<double> lp(std::log(1e-4), std::log(40000.0));
  std::uniform_real_distribution<double> ld(std::log(1e-9), std::log(1.5));
  std::vector<Req> reqs;
  for (int k = 0; k < 2000; ++k) allmodes(reqs, tdist(gen), std::exp(lp(gen)), std::exp(ld(gen)));
  runall(reqs);
}

TEST(WaterProperty, StatesNearEveryBoundaryAndTheCriticalPointAreRefusedOrFinite) {
  std::vector<Req> reqs;
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> tdist(-30.0, 2300.0);
  std::uniform_real_distribution<double> lp(std::log(1e-4), std::log(40000.0));
  std::uniform_real_distribution<double> ld(std::log(1e-9), std::log(1.5));
  // Each marked value of one variable, nudged, with the others random.
  for (double n : nudges) {
    for (double t : tmarks) allmodes(reqs, t + n, std::exp(lp(gen)), std::exp(ld(gen)));
    for (double p : pmarks) allmodes(reqs, tdist(gen), p + n, std::exp(ld(gen)));
    for (double d : dmarks) allmodes(reqs, tdist(gen), std::exp(lp(gen)), d + n);
  }
  // Around the critical point: every combination of nudges of T, P and D.
  for (double nt : nudges)
    for (double np : nudges)
      for (double nd : nudges) allmodes(reqs, 373.917 + nt, 220.46 + np, 0.322778 + nd);
  // Along the corners of the ice lines and the critical-region edges, both variables nudged.
  for (double nt : nudges)
    for (double n2 : nudges) {
      allmodes(reqs, -15.0 + nt, 2074.1 + n2, 1.0875563157060262 + n2);
      allmodes(reqs, 643.0 - tk0 + nt, 209.9456911359407 + n2, 0.199775 + n2);
      allmodes(reqs, 645.3 - tk0 + nt, 215.8140578752641 + n2, 0.42004 + n2);
      allmodes(reqs, 695.0 - tk0 + nt, 220.46 + n2, 0.42004 + n2);
      allmodes(reqs, 0.01 + nt, 0.006117316771935632 + n2, 0.9997782110309366 + n2);
    }
  runall(reqs);
}

// Values no request should bring but every caller may pass: subnormal, tiny, huge and negative
// numbers, signed zeros, infinities and NaN, and each bound and mark exactly, for every variable
// against the marks of the others.  A density too small for the residual function (below about
// 1e-16 g/cm3, inside the slack of the lowest density) must be refused, not stop the program.
TEST(WaterProperty, ExtremeValuesOfEveryVariableAreRefusedOrFinite) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double extremes[] = {-inf, -1.7976931348623157e308, -1e300, -1.0, -1e-300, -4.9406564584124654e-324,
                             -0.0, 0.0, 4.9406564584124654e-324, 1e-310, 1e-300, 1e-20, 1e-16, 1e300,
                             1.7976931348623157e308, inf, nan};
  std::vector<double> ts(std::begin(tmarks), std::end(tmarks)), ps(std::begin(pmarks), std::end(pmarks)),
      ds(std::begin(dmarks), std::end(dmarks));
  for (double x : extremes) {
    ts.push_back(x);
    ps.push_back(x);
    ds.push_back(x);
  }
  std::vector<Req> reqs;
  for (double t : ts) {
    for (double p : ps) allmodes(reqs, t, p, 0.5);
    for (double d : ds) allmodes(reqs, t, 100.0, d);
  }
  runall(reqs);
}

// The densities the equations cannot evaluate are refused in (T, density) requests at every
// temperature, and the smallest that can be evaluated is computed.
TEST(WaterProperty, DensitiesTooSmallToEvaluateAreRefused) {
  struct Case {
    double t, d;
    int error;
  };
  const Case cases[] = {{1000.0, 1e-20, 1}, {25.0, 1e-20, 1},   {2250.0, 5e-324, 1}, {-20.0, 1e-30, 1},
                        {1000.0, 1e-17, 1}, {1000.0, 1e-16, 0}, {2250.0, 8.58745555396174e-08, 0},
                        {1000.0, 1e-9, 0}};
  for (const Case& c : cases)
    for (int lvsopt = 0; lvsopt <= 1; ++lvsopt) {
      const Req q{0, 1, lvsopt, c.t, 0.0, c.d};
      bool computed = false;
      EXPECT_EQ(check(q, computed), "") << c.t << " C, " << c.d << " g/cm3";
      EXPECT_EQ(computed, c.error == 0) << c.t << " C, " << c.d << " g/cm3";
    }
}
// What a one-phase request does not write (states(4), the saturated-liquid properties) is the
// caller's, whatever it holds: a request is neither refused for it nor changes it.
TEST(WaterProperty, EntriesARequestDoesNotWriteAreLeftAsTheCallerHadThem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int isat, iopt;
    double t, p, d;
  };
  const Case cases[] = {{0, 2, 25.0, 1.0, 0.0}, {0, 1, 200.0, 0.0, 0.9}, {0, 2, 376.85, 230.0, 0.0}};
  for (const Case& c : cases) {
    H2oSpecs specs{2, 2, 2, 5, 1, c.isat, c.iopt, 1, 4, 0};
    H2oStates states{c.t, c.p, c.d, nan};
    H2oProps props;
    for (int i = 2; i <= 46; i += 2) props(i) = nan;
    int error = -1;
    WaterWorkspace ws;
    h2o92(specs, states, props, error, ws);
    ASSERT_EQ(error, 0) << c.t;
    ASSERT_EQ(specs(6), 0) << c.t;
    EXPECT_TRUE(std::isnan(states(4))) << c.t;
    for (int i = 2; i <= 46; i += 2) EXPECT_TRUE(std::isnan(props(i))) << c.t << " props(" << i << ")";
  }
}
}  // namespace
