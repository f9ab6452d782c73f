// End-to-end test of the h2oprops tool: one output line per request with exactly the values
// h2o92 returns (with the converged density solve, and the classic one with --classic),
// messages for malformed lines, and the exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_program.h"
#include "water_state.h"

using namespace veltraq;

#ifdef H2OPROPS_EXE
namespace {
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The line h2oprops must write for an accepted request, from h2o92 called here (icrit names
// the equation: with lvsopt 0 HGK computes every state).
std::string expected(int isat, int iopt, double t, double p, double d, int lvsopt,
                     DensitySolve solve = DensitySolve::converged) {
  const WaterResult r = h2o(isat, iopt, t, p, d, lvsopt, solve);
  const int icrit = r.icrit == 1 && lvsopt == 1 ? 1 : 0;
  std::string s = std::to_string(r.error) + " " + std::to_string(r.isat) + " " + std::to_string(icrit);
  char buf[40];
  for (int i = 1; i <= 4; ++i) {
    std::snprintf(buf, sizeof buf, " %.17g", r.states(i));
    s += buf;
  }
  for (int i = 1; i <= 46; ++i) {
    std::snprintf(buf, sizeof buf, " %.17g", r.props(i));
    s += buf;
  }
  return s;
}

TEST(H2oprops, WritesTheValuesOfH2o92ForEachRequest) {
  // Accepted requests: the input line and the call it stands for (a missing sixth field is
  // lvsopt 1).
  struct Request {
    const char* line;
    int isat, iopt;
    double t, p, d;
    int lvsopt;
  };
  const std::vector<Request> requests = {
      {"0 2 25 1 0", 0, 2, 25, 1, 0, 1},
      {"1 1 100 0 0", 1, 1, 100, 0, 0, 1},
      {"0 1 25 0 0.5", 0, 1, 25, 0, 0.5, 1},
      {"0 2 376.85 230 0", 0, 2, 376.85, 230, 0, 1},
      {"0 2 376.85 230 0 0", 0, 2, 376.85, 230, 0, 0},
      {"1 2 0 200 0 1", 1, 2, 0, 200, 0, 1},
  };
  std::string input;
  for (const Request& q : requests) input += std::string(q.line) + "\n";
  const auto dir = scratchdir("h2oprops_values");
  const RunResult classic = runprogram(H2OPROPS_EXE, dir, input + "0 2 -10 1 0\n", "--classic");
  const RunResult r = runprogram(H2OPROPS_EXE, dir, input + "0 2 -10 1 0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> out = lines(r.out), outc = lines(classic.out);
  ASSERT_EQ(out.size(), requests.size() + 1);
  ASSERT_EQ(outc.size(), requests.size() + 1);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Request& q = requests[i];
    EXPECT_EQ(out[i], expected(q.isat, q.iopt, q.t, q.p, q.d, q.lvsopt)) << q.line;
    EXPECT_EQ(outc[i], expected(q.isat, q.iopt, q.t, q.p, q.d, q.lvsopt, DensitySolve::classic)) << q.line;
  }
  EXPECT_NE(out[0], outc[0]);  // the liquid's density differs in its last digits
  EXPECT_EQ(out[6].substr(0, 6), "1 0 0 ");  // refused: error 1
  EXPECT_EQ(out[1].substr(0, 6), "0 1 0 ");  // saturation: isat 1, outside the critical region
  EXPECT_EQ(out[3].substr(0, 6), "0 0 1 ");  // inside the critical region
  std::istringstream fields(out[0]);
  int n = 0;
  for (std::string f; fields >> f;) ++n;
  EXPECT_EQ(n, 3 + 4 + 46);
}

TEST(H2oprops, MalformedLinesAreReportedAndTheRestProcessed) {
  const auto dir = scratchdir("h2oprops_malformed");
  const RunResult r = runprogram(H2OPROPS_EXE, dir,
                                 "0 2 25 1\n"
                                 "0 2 25 1 0\n"
                                 "0 2.0 25 1 0\n"
                                 "\n"
                                 "0 2 25 1 0 1 7\n"
                                 "0 2 25 one 0\r\n"
                                 "0 2 100 1 0\r\n");
  EXPECT_EQ(r.status, 2);
  const std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], expected(0, 2, 25, 1, 0, 1));
  EXPECT_EQ(out[1], expected(0, 2, 100, 1, 0, 1));
  const std::vector<std::string> err = lines(r.err);
  ASSERT_EQ(err.size(), 4u);
  EXPECT_NE(err[0].find("line 1"), std::string::npos);
  EXPECT_NE(err[1].find("line 3"), std::string::npos);
  EXPECT_NE(err[2].find("line 5"), std::string::npos);
  EXPECT_NE(err[3].find("line 6"), std::string::npos);
  EXPECT_NE(err[3].find("\"0 2 25 one 0\""), std::string::npos);
}
// A density too small for the equations to evaluate (1e-20 g/cm3 lies inside the slack of the
// lowest density) is refused like any state outside the domain, and the run goes on to answer
// the following requests with exit status 0.
TEST(H2oprops, UnevaluableRequestsAreRefusedAndTheRunGoesOn) {
  struct Case {
    const char* line;
    bool refused;
  };
  const Case cases[] = {
      {"0 2 25 1 0", false},        {"0 1 1000 0 1e-20", true}, {"0 2 25 1 0", false},
      {"0 1 25 0 1e-300", true},    {"0 1 1000 0 5e-324", true}, {"0 1 2250 0 8.6e-8", false},
      {"0 1 1000 0 1e-20 0", true}, {"0 1 100 0 1e-18", true},   {"1 1 100 0 0", false},
  };
  std::string input;
  for (const Case& c : cases) input += std::string(c.line) + "\n";
  const auto dir = scratchdir("h2oprops_unevaluable");
  const RunResult r = runprogram(H2OPROPS_EXE, dir, input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), std::size(cases));
  for (std::size_t i = 0; i < out.size(); ++i)
    EXPECT_EQ(out[i].substr(0, 2), cases[i].refused ? "1 " : "0 ") << cases[i].line;
  EXPECT_EQ(out[0], out[2]);
}

// Field 32 is the thermal conductivity, cal/(s cm K); at 380 degC and 250 bar its critical
// enhancement is a third of the value: 0.3940 W/(m K) by the formulation.
TEST(H2oprops, ThermalConductivityCarriesItsCriticalEnhancement) {
  const auto dir = scratchdir("h2oprops_conductivity");
  const RunResult r = runprogram(H2OPROPS_EXE, dir, "0 2 380 250 0\n");
  ASSERT_EQ(r.status, 0);
  std::istringstream fields(r.out);
  std::vector<std::string> f;
  for (std::string w; fields >> w;) f.push_back(w);
  ASSERT_EQ(f.size(), 53u);
  EXPECT_NEAR(std::stod(f[31]) / 0.0023901, 0.39405, 5e-5);
}
}  // namespace
#endif
