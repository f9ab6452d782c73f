// IAPWS-95 in the console path's units and on its reference convention: at 25 degC and 1 bar
// G, H, S, U, A are the console's own (taken from the h2oprops program), the convention obeys
// (dG/dT)P = -S and (dG/dP)T = V, and elsewhere the two water equations stay within their
// known differences.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_program.h"
#include "water/iapws95.h"

using namespace veltraq;

using namespace iapws95;

namespace {

constexpr double calbar = 0.1 * 4.305816 / 18.0152;  // cal per cm3 bar on the console's factors

#ifdef H2OPROPS_EXE
// The console path's one-phase values (cal/mol units) at the states, in order: per state
// {A, G, S, U, H, Cv, Cp}.  Each test runs it in a folder of its own (tests run in parallel).
std::vector<std::vector<double>> console(const std::vector<std::pair<double, double>>& states) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::filesystem::path dir = std::filesystem::path(VELTRAQ_TEST_BINARY_DIR) / ("iapws95_" + test);
  std::filesystem::create_directories(dir);
  std::string input;
  for (const auto& [t, p] : states) input += "0 2 " + std::to_string(t) + " " + std::to_string(p) + " 0\n";
  const RunResult r = runprogram(H2OPROPS_EXE, dir, input, "--classic");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<double>> out;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::vector<double> v;
    for (std::string w; f >> w;) v.push_back(std::stod(w));
    std::vector<double> props;
    for (int i = 1; i <= 7; ++i) props.push_back(v.at(5 + 2 * i));  // props(2i-1)
    out.push_back(props);
  }
  EXPECT_EQ(out.size(), states.size());
  return out;
}

TEST(Iapws95Convention, EqualsTheConsolePathAtTheReferenceState) {
  const auto hgk = console({{25.0, 1.0}});
  ASSERT_EQ(hgk.size(), 1u);
  const auto w = water95(25.0, 1.0);
  ASSERT_TRUE(w) << w.error();
  EXPECT_NEAR(w->a, hgk[0][0], 1e-7);
  EXPECT_NEAR(w->g, hgk[0][1], 1e-7);
  EXPECT_NEAR(w->s, hgk[0][2], 1e-10);
  EXPECT_NEAR(w->u, hgk[0][3], 1e-7);
  EXPECT_NEAR(w->h, hgk[0][4], 1e-7);
  EXPECT_NEAR(w->g, -56687.71, 0.005);
}

// The equations differ by their fits: in the liquid to 300 degC and 1 kbar the Gibbs energies
// stay within a cal/mol or so of each other (part of it the 0.01-0.04 K between the 1968 and
// 1990 temperature scales times S), Cp within 0.5 %; in steam (near saturation at 100 degC
// and 1 bar, where Cp rises steeply) and supercritical fluid they part further.
TEST(Iapws95Convention, StaysWithinTheKnownDifferencesFromTheConsolePath) {
  struct Case {
    double t, p;       // degC, bar
    double dg, ds;     // bounds on |G95 - G|, cal/mol, and |S95 - S|, cal/(mol K)
    double dcp;        // bound on the relative difference of Cp
  };
  const std::vector<Case> cases = {
      {0.01, 1.0, 1.0, 0.01, 5e-3},  {25.0, 100.0, 1.0, 0.01, 5e-3},  {100.0, 1.0, 1.0, 0.01, 3e-2},
      {100.0, 1000.0, 2.0, 0.01, 5e-3}, {200.0, 500.0, 3.0, 0.02, 5e-3}, {300.0, 1000.0, 5.0, 0.03, 5e-3},
      {300.0, 100.0, 5.0, 0.03, 5e-3}, {500.0, 500.0, 20.0, 0.05, 3e-2}, {800.0, 2000.0, 40.0, 0.1, 3e-2},
      {400.0, 50.0, 20.0, 0.05, 1e-2},
  };
  std::vector<std::pair<double, double>> states;
  for (const Case& c : cases) states.push_back({c.t, c.p});
  const auto hgk = console(states);
  ASSERT_EQ(hgk.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::to_string(c.t) + " degC, " + std::to_string(c.p) + " bar");
    const auto w = water95(c.t, c.p);
    ASSERT_TRUE(w) << w.error();
    EXPECT_NEAR(w->g, hgk[i][1], c.dg);
    EXPECT_NEAR(w->s, hgk[i][2], c.ds);
    EXPECT_NEAR(w->cp, hgk[i][6], c.dcp * hgk[i][6]);
    std::printf("  %7.2f degC %7.1f bar: G95 - G %+.3f cal/mol, S95 - S %+.5f cal/(mol K), Cp %+.2e\n", c.t, c.p,
                w->g - hgk[i][1], w->s - hgk[i][2], (w->cp - hgk[i][6]) / hgk[i][6]);
  }
}
#endif

TEST(Iapws95Convention, GibbsEnergyDerivativesAreEntropyAndVolume) {
  // U - H + P V and A - G + P V are the convention's constants (those of its triple-point
  // reference), the same at every state.
  const Water95 r = *water95(25.0, 1.0);
  const double kuh = r.u - r.h + r.p * r.v * calbar, kag = r.a - r.g + r.p * r.v * calbar;
  EXPECT_NEAR(kuh, 882.69, 0.01);
  for (const auto& [t, p] : std::vector<std::pair<double, double>>{{25.0, 1.0}, {150.0, 500.0}, {600.0, 100.0}}) {
    SCOPED_TRACE(std::to_string(t) + " degC, " + std::to_string(p) + " bar");
    const double ht = 1e-3, hp = 1e-3 * p;
    const Water95 w = *water95(t, p);
    const double dgdt = (water95(t + ht, p)->g - water95(t - ht, p)->g) / (2 * ht);
    const double dgdp = (water95(t, p + hp)->g - water95(t, p - hp)->g) / (2 * hp);
    EXPECT_NEAR(dgdt, -w.s, 1e-6 * w.s);
    EXPECT_NEAR(dgdp, w.v * calbar, 1e-6 * w.v * calbar);
    const double dhdt = (water95(t + ht, p)->h - water95(t - ht, p)->h) / (2 * ht);
    EXPECT_NEAR(dhdt, w.cp, 1e-6 * w.cp);
    EXPECT_NEAR(w.u - w.h + p * w.v * calbar, kuh, 1e-6);
    EXPECT_NEAR(w.a - w.g + p * w.v * calbar, kag, 1e-6);
  }
}

TEST(Iapws95Convention, SaturatedPhasesShareTheirGibbsEnergy) {
  for (const double t : {25.0, 100.0, 300.0, 370.0}) {
    const auto s = saturation95(t, true);
    ASSERT_TRUE(s) << s.error();
    EXPECT_NEAR(s->liquid.g, s->vapour.g, 1e-6) << t;
    EXPECT_GT(s->liquid.rho, s->vapour.rho);
    const auto back = saturation95(s->liquid.p, false);
    ASSERT_TRUE(back) << back.error();
    EXPECT_NEAR(back->liquid.t, t, 1e-7) << t;
  }
  EXPECT_FALSE(saturation95(380.0, true));
  EXPECT_NEAR(saturation95(100.0, true)->liquid.p, 1.0142, 0.0001);
}

}  // namespace
