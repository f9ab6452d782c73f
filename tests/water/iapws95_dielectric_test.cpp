// The dielectric constant of the 1997 IAPWS formulation and the Born functions from it: the
// release's verification values, the independent implementation in python3-iapws at the
// committed random states, the analytic derivatives against finite differences, and errors.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "water/dielectric_r897.h"
#include "water/iapws95.h"

using namespace veltraq;

namespace {

TEST(Dielectric97, ReleaseVerificationValues) {
  struct Case {
    double t, rho, eps;  // K, kg/m3, printed to nine digits
  };
  for (const Case& c : {Case{298.15, 999.242866, 78.5907250}, Case{873.15, 26.0569558, 1.12620970}}) {
    const auto e = dielectric97::epsilon(c.t, c.rho / 1000.0);
    ASSERT_TRUE(e) << e.error();
    EXPECT_NEAR(e->eps, c.eps, 0.51e-8 * std::pow(10.0, std::floor(std::log10(c.eps)))) << c.t;
  }
  // no polarisation in vacuum
  EXPECT_DOUBLE_EQ(dielectric97::epsilon(500.0, 0.0)->eps, 1.0);
}

TEST(Dielectric97, AgreesWithTheIndependentImplementationAtRandomStates) {
  std::ifstream in(std::string(VELTRAQ_SOURCE_DIR) + "/tests/water/fixtures/iapws95_reference.txt");
  int n = 0;
  double worst = 0.0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string kind;
    s >> kind;
    std::vector<std::string> v;
    for (std::string w; s >> w;) v.push_back(w);
    ASSERT_EQ(v.size(), 12u) << line;
    if (v[11] == "nan") continue;
    const double t = std::stod(v[0]), rho = std::stod(v[2]) / 1000.0, eps = std::stod(v[11]);
    const auto e = dielectric97::epsilon(t, rho);
    ASSERT_TRUE(e) << e.error();
    const double d = (e->eps - eps) / eps;
    worst = std::max(worst, std::fabs(d));
    EXPECT_LE(std::fabs(d), 1e-12) << t << " K, " << rho << " g/cm3";
    ++n;
  }
  EXPECT_GT(n, 400);
  std::printf("  dielectric constant at %d states: worst relative deviation %.3e\n", n, worst);
}

// Central differences of a function of (T, rho).
TEST(Dielectric97, PartialDerivativesAgreeWithFiniteDifferences) {
  struct Case {
    double t, rho;  // K, g/cm3
  };
  for (const Case& c : {Case{240.0, 0.98}, Case{298.15, 0.997}, Case{500.0, 0.8}, Case{650.0, 0.3},
                        Case{873.15, 0.05}, Case{1273.0, 1.1}}) {
    SCOPED_TRACE(std::to_string(c.t) + " K, " + std::to_string(c.rho) + " g/cm3");
    const double ht = 1e-3 * (c.t - dielectric97::tlow) / 10.0, hr = 1e-5;
    auto e = [](double t, double r) { return *dielectric97::epsilon(t, r); };
    const dielectric97::Epsilon m = e(c.t, c.rho);
    const auto tp = e(c.t + ht, c.rho), tm = e(c.t - ht, c.rho), rp = e(c.t, c.rho + hr), rm = e(c.t, c.rho - hr);
    EXPECT_NEAR(m.et, (tp.eps - tm.eps) / (2 * ht), 1e-7 * std::fabs(m.et));
    EXPECT_NEAR(m.er, (rp.eps - rm.eps) / (2 * hr), 1e-7 * std::fabs(m.er));
    EXPECT_NEAR(m.ett, (tp.et - tm.et) / (2 * ht), 1e-6 * std::fabs(m.ett));
    EXPECT_NEAR(m.etr, (rp.et - rm.et) / (2 * hr), 1e-6 * std::fabs(m.etr));
    EXPECT_NEAR(m.etr, (tp.er - tm.er) / (2 * ht), 1e-6 * std::fabs(m.etr));
    EXPECT_NEAR(m.err, (rp.er - rm.er) / (2 * hr), 1e-6 * std::fabs(m.err));
  }
}

// Born functions along IAPWS-95 water against differences of Z = -1/eps at fixed P and T.
TEST(Dielectric97, BornFunctionsAgreeWithFiniteDifferencesAlongTheWaterEquation) {
  auto born = [](double t, double p) {  // degC, bar
    const iapws95::Water95 w = *iapws95::water95(t, p);
    return *dielectric97::born(t + 273.15, {w.rho, w.alpha, w.beta, w.daldt});
  };
  struct Case {
    double t, p;  // degC, bar
  };
  for (const Case& c : {Case{0.01, 1.0}, Case{25.0, 1.0}, Case{300.0, 500.0}, Case{400.0, 300.0},
                        Case{400.0, 10.0}, Case{600.0, 2000.0}, Case{1000.0, 10000.0}}) {
    SCOPED_TRACE(std::to_string(c.t) + " degC, " + std::to_string(c.p) + " bar");
    // A liquid's density from its pressure carries the round-off of the pressure (about
    // 1e-12 of rho R T, 1e-9 bar): the pressure step moves the density by 1e-5 of itself.
    const double ht = 1e-3, hp = 1e-5 / iapws95::water95(c.t, c.p)->beta;
    const dielectric97::Born b = born(c.t, c.p);
    const auto tp = born(c.t + ht, c.p), tm = born(c.t - ht, c.p);
    const auto pp = born(c.t, c.p + hp), pm = born(c.t, c.p - hp);
    EXPECT_DOUBLE_EQ(b.z, -1.0 / b.eps);
    EXPECT_NEAR(b.y, (tp.z - tm.z) / (2 * ht), 1e-6 * std::fabs(b.y));
    EXPECT_NEAR(b.q, (pp.z - pm.z) / (2 * hp), 1e-6 * std::fabs(b.q));
    EXPECT_NEAR(b.x, (tp.y - tm.y) / (2 * ht), 1e-5 * std::fabs(b.x));
  }
}

TEST(Dielectric97, RefusesStatesOutsideTheFormula) {
  for (const auto& [t, rho] : std::vector<std::pair<double, double>>{{228.0, 1.0}, {100.0, 1.0}, {300.0, -0.1},
                                                                      {std::nan(""), 1.0}}) {
    const auto e = dielectric97::epsilon(t, rho);
    ASSERT_FALSE(e) << t << " " << rho;
    EXPECT_NE(e.error().find("dielectric constant: temperature"), std::string::npos) << e.error();
  }
  const auto b = dielectric97::born(200.0, {1.0, 1e-4, 4e-5, 1e-6});
  ASSERT_FALSE(b);
  EXPECT_NE(b.error().find("200 K"), std::string::npos) << b.error();
}

}  // namespace
