// Viscosity and thermal conductivity against the committed table that
// scripts/gen_water_reference.py writes: the 1985 formulation these routines implement,
// evaluated there independently from its coefficients at the states (density, alpha, beta) of
// this equation of state, near and far from the critical point, and the IAPWS 2008 viscosity
// and 2011 conductivity at the same temperature and density.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "water/transport.h"
#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double viscf = 10.0;       // poise per Pa s
constexpr double condf = 0.0023901;  // cal/(s cm K) per W/(m K)
constexpr double pin = 1e-9;         // the formulation's own values, relative
constexpr double statetol = 1e-12;   // the stored state against the equation of state, relative

struct Row {
  int iopt, icrit;
  double t, p, d, alpha, beta;     // degC, bar, g/cm3, 1/K, 1/bar
  double mu, back, enh;            // Pa s; lambda0 lambda1 and lambda2, W/(m K)
  double mu2008, lam2011;          // Pa s, W/(m K)
  double tk() const { return t + 273.15; }
  double lam() const { return back + enh; }
  std::string where() const {
    std::ostringstream s;
    s << t << " C, " << (iopt == 2 ? p : d) << (iopt == 2 ? " bar" : " g/cm3");
    return s.str();
  }
};

std::vector<Row> readtable() {
  std::ifstream in(std::string(VELTRAQ_SOURCE_DIR) + "/tests/water/fixtures/transport_reference.txt");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    Row r;
    s >> r.iopt >> r.icrit >> r.t >> r.p >> r.d >> r.alpha >> r.beta >> r.mu >> r.back >> r.enh >> r.mu2008 >>
        r.lam2011;
    rows.push_back(r);
  }
  return rows;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(Transport, TableCoversNearAndFarFromTheCriticalPoint) {
  const std::vector<Row> rows = readtable();
  int near = 0, enhanced = 0;
  for (const Row& r : rows) {
    near += r.icrit;
    enhanced += r.enh > 0.1 * r.lam();
  }
  EXPECT_GE(rows.size(), 15u);
  EXPECT_GE(near, 4);
  EXPECT_GE(enhanced, 6);  // the critical term carries a tenth of the value or more
}

// The routines at the stored states give the independently evaluated values.
TEST(Transport, RoutinesGiveTheFormulationsValues) {
  for (const Row& r : readtable()) {
    const double betapa = r.beta * 1e-5, rho = r.d * 1000.0;
    EXPECT_LE(rel(viscos(r.tk(), r.p, rho, betapa), r.mu), pin) << r.where();
    EXPECT_LE(rel(thcond(r.tk(), r.p, rho, r.alpha, betapa), r.lam()), pin) << r.where();
  }
}

// Through h2o92: the state is the one the values were evaluated at, and the returned viscosity
// and conductivity are the formulation's.
TEST(Transport, H2o92ReturnsTheFormulationsValues) {
  for (const Row& r : readtable()) {
    const WaterResult w = h2o(0, r.iopt, r.t, r.iopt == 2 ? r.p : 0.0, r.iopt == 1 ? r.d : 0.0);
    ASSERT_EQ(w.error, 0) << r.where();
    ASSERT_EQ(w.isat, 0) << r.where();
    EXPECT_EQ(w.icrit, r.icrit) << r.where();
    EXPECT_LE(rel(w.states(2), r.p), statetol) << r.where();
    EXPECT_LE(rel(w.states(3), r.d), statetol) << r.where();
    EXPECT_LE(rel(w.v(alw), r.alpha), statetol) << r.where();
    EXPECT_LE(rel(w.v(bew), r.beta), statetol) << r.where();
    EXPECT_LE(rel(w.v(viw) / viscf, r.mu), pin) << r.where();
    EXPECT_LE(rel(w.v(tcw) / condf, r.lam()), pin) << r.where();
  }
}

// Against the later IAPWS correlations at the same temperature and density: the 1985
// formulation and the 2008 viscosity agree to 1.5 %; the 1985 and 2011 conductivities to 5 %
// near the critical point, where their critical enhancements differ, and 3 % elsewhere, except
// in dense supercritical fluid above 550 degC (8 %), where the 2011 data lie higher.
TEST(Transport, AgreesWithTheIapwsCorrelationsWithinTheirKnownDifference) {
  for (const Row& r : readtable()) {
    const WaterResult w = h2o(0, r.iopt, r.t, r.iopt == 2 ? r.p : 0.0, r.iopt == 1 ? r.d : 0.0);
    ASSERT_EQ(w.error, 0) << r.where();
    EXPECT_LE(rel(w.v(viw) / viscf, r.mu2008), 0.015) << r.where();
    const bool nearcrit = r.t > 350.0 && r.t < 450.0 && r.d > 0.15 && r.d < 0.55;
    const double bound = nearcrit ? 0.05 : (r.t > 550.0 && r.d > 0.3) ? 0.08 : 0.03;
    EXPECT_LE(rel(w.v(tcw) / condf, r.lam2011), bound) << r.where();
  }
}
}  // namespace
