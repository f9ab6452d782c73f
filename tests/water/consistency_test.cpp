// Thermodynamic consistency of h2o92: central differences of the returned properties against
// the returned derivatives, at one-phase states of liquid, steam, supercritical fluid and the
// critical region.  Any wrong coefficient in a Helmholtz term, in the critical-region
// functions or in the dielectric formulation breaks one of these identities by far more than
// the tolerances, which sit a few times above the noise of the density iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <ostream>

#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double efac = 4.305816;  // cal/mol per J/g
constexpr double tk0 = 273.15;

struct State {
  const char* name;
  double t, p;     // degC, bar
  double ht, hp;   // difference steps, K and bar
  int icrit;       // expected critical-region membership
  double tol;      // relative tolerance of the derivative checks
};
// Test names show the state's name rather than its bytes.
void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

// Relative difference, scaled by the larger magnitude.
double rel(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)); }

// Steps are large enough that the density iteration's noise (relative 1e-8 to 1e-6 in
// pressure) stays below the tolerance, small enough that the fourth-order truncation of the
// extrapolated difference does too.  The observed deviations are 1e-9 to 1e-6; a wrong term in
// any derivative formula gives 1e-3 or more.
const State states[] = {
    {"liquid 25 C 1 bar", 25.0, 1.0, 0.5, 0.4, 0, 2e-5},
    {"liquid 100 C 500 bar", 100.0, 500.0, 0.5, 20.0, 0, 2e-5},
    {"liquid 300 C 1000 bar", 300.0, 1000.0, 0.5, 20.0, 0, 2e-5},
    {"liquid 50 C 4500 bar", 50.0, 4500.0, 0.5, 200.0, 0, 2e-5},
    {"steam 150 C 1 bar", 150.0, 1.0, 0.5, 0.05, 0, 2e-5},
    {"steam 300 C 10 bar", 300.0, 10.0, 0.5, 0.2, 0, 2e-5},
    {"steam 600 C 100 bar", 600.0, 100.0, 0.5, 2.0, 0, 2e-5},
    {"supercritical 400 C 500 bar", 400.0, 500.0, 0.2, 5.0, 0, 2e-5},
    {"supercritical 500 C 1000 bar", 500.0, 1000.0, 2.0, 20.0, 0, 2e-5},
    {"supercritical 800 C 3000 bar", 800.0, 3000.0, 0.5, 50.0, 0, 2e-5},
    {"critical region 650 K 23 MPa", 376.85, 230.0, 0.05, 0.2, 1, 3e-4},
    {"critical region 660 K 25 MPa", 386.85, 250.0, 0.1, 0.5, 1, 1e-4},
    {"critical region 680 K 30 MPa", 406.85, 300.0, 0.2, 1.0, 1, 1e-4},
};

// Derivative by central differences extrapolated to fourth order, from results at
// x - 2h, x - h, x + h, x + 2h.
double deriv4(double fm2, double fm1, double fp1, double fp2, double h) {
  return (8.0 * (fp1 - fm1) - (fp2 - fm2)) / (12.0 * h);
}

// Results at x - 2h, x - h, x + h, x + 2h of one variable, call(offset) giving each; every one
// must be a one-phase state in the region icrit of the state checked.
template <class Call>
void around(WaterResult (&r)[4], double h, int icrit, Call call) {
  const int k[4] = {-2, -1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    r[i] = call(k[i] * h);
    ASSERT_EQ(r[i].error, 0);
    ASSERT_EQ(r[i].isat, 0);
    ASSERT_EQ(r[i].icrit, icrit) << "a difference point left the region of the state";
  }
}

// A returned property and the difference it must equal.
struct Check {
  const char* what;
  double returned, difference;
};

// Every check of the named state within the relative tolerance tol; each is printed.
void expectchecks(const char* state, std::initializer_list<Check> checks, double tol) {
  for (const Check& k : checks) {
    std::printf("  %-34s %-28s returned %.10e difference %.10e rel %.2e\n", state, k.what, k.returned,
                k.difference, rel(k.returned, k.difference));
    EXPECT_LT(rel(k.returned, k.difference), tol) << state << ": " << k.what;
  }
}

class Consistency : public ::testing::TestWithParam<State> {};

TEST_P(Consistency, DerivativesMatchDifferences) {
  const State s = GetParam();
  const WaterResult c = h2otp(s.t, s.p);
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.isat, 0);
  EXPECT_EQ(c.icrit, s.icrit);
  WaterResult at[4], ap[4];
  ASSERT_NO_FATAL_FAILURE(around(at, s.ht, s.icrit, [&](double dx) { return h2otp(s.t + dx, s.p); }));
  ASSERT_NO_FATAL_FAILURE(around(ap, s.hp, s.icrit, [&](double dx) { return h2otp(s.t, s.p + dx); }));
  const double tk = s.t + tk0, d = c.states(3);
  const auto dt = [&](int i) { return deriv4(at[0].v(i), at[1].v(i), at[2].v(i), at[3].v(i), s.ht); };
  const auto dp = [&](int i) { return deriv4(ap[0].v(i), ap[1].v(i), ap[2].v(i), ap[3].v(i), s.hp); };
  const double dddt = deriv4(at[0].states(3), at[1].states(3), at[2].states(3), at[3].states(3), s.ht);
  const double dddp = deriv4(ap[0].states(3), ap[1].states(3), ap[2].states(3), ap[3].states(3), s.hp);
  // G is in cal/mol and P in bar, so (dG/dP)T * 10/efac is the volume in cm3/g.
  expectchecks(s.name,
               {
                   {"S = -(dG/dT)P", c.v(sw), -dt(gw)},
                   {"V = (dG/dP)T", 1.0 / d, dp(gw) * 10.0 / efac},
                   {"Cp = T (dS/dT)P", c.v(cpw), tk * dt(sw)},
                   {"Cp = (dH/dT)P", c.v(cpw), dt(hw)},
                   {"alpha = -(1/rho)(drho/dT)P", c.v(alw), -dddt / d},
                   {"beta = (1/rho)(drho/dP)T", c.v(bew), dddp / d},
                   {"(dalpha/dT)P", c.v(dalwdt), dt(alw)},
                   {"Y = (dZ/dT)P", c.v(ybw), dt(zbw)},
                   {"Q = (dZ/dP)T", c.v(qbw), dp(zbw)},
                   {"X = (dY/dT)P", c.v(xbw), dt(ybw)},
               },
               s.tol);
}

INSTANTIATE_TEST_SUITE_P(States, Consistency, ::testing::ValuesIn(states));

// H - G - T S, U - H + P V and A - G + P V are the same at every state: the triple-point
// reference shifts the energies and S by constants (H - G - T S reduces to
// H_tr - G_tr - 273.16 S_tr).
TEST(Consistency, EnthalpyGibbsEntropyIdentity) {
  const double c0 = [] {
    const WaterResult r = h2otp(25.0, 1.0);
    return r.v(hw) - r.v(gw) - (25.0 + tk0) * r.v(sw);
  }();
  const WaterResult r0 = h2otp(25.0, 1.0);
  const double pv0 = 1.0 / r0.states(3) * efac / 10.0;  // P V at 1 bar, cal/mol
  const double u0 = r0.v(uw) - r0.v(hw) + pv0, a0 = r0.v(aw) - r0.v(gw) + pv0;
  for (const State& s : states) {
    const WaterResult r = h2otp(s.t, s.p);
    const double pv = s.p / r.states(3) * efac / 10.0;
    EXPECT_NEAR(r.v(hw) - r.v(gw) - (s.t + tk0) * r.v(sw), c0, 1e-6 * std::fabs(c0)) << s.name;
    // The density solves the pressure to a relative 1e-6 at most, which bounds P V's error.
    EXPECT_NEAR(r.v(uw) - r.v(hw) + pv, u0, 1e-6 * (std::fabs(u0) + pv)) << s.name << ": U = H - PV";
    EXPECT_NEAR(r.v(aw) - r.v(gw) + pv, a0, 1e-6 * (std::fabs(a0) + pv)) << s.name << ": A = G - PV";
  }
}
}  // namespace

namespace {
struct DensityState {
  const char* name;
  double t, d;    // degC, g/cm3
  double ht, hd;  // difference steps, K and g/cm3
  int icrit;
  double tol;
};
void PrintTo(const DensityState& s, std::ostream* os) { *os << s.name; }

// At constant density: S = -(dA/dT), P = rho**2 (dA/drho)T, Cv = T (dS/dT), (dP/dT) = alpha/beta.
// These reach the isochoric heat capacity and the (T, density) paths of both equations.  No
// density iteration is involved in the HGK states, so their tolerance is tighter (observed
// 1e-8 to 1e-12); the critical-region states carry its parametric solve (observed to 5e-6).
const DensityState dstates[] = {
    {"liquid 25 C 1.01 g/cm3", 25.0, 1.01, 0.5, 0.002, 0, 1e-6},
    {"liquid 300 C 0.8 g/cm3", 300.0, 0.8, 0.5, 0.002, 0, 1e-6},
    {"steam 300 C 0.01 g/cm3", 300.0, 0.01, 0.5, 0.0001, 0, 1e-6},
    {"supercritical 500 C 0.5 g/cm3", 500.0, 0.5, 0.5, 0.002, 0, 1e-6},
    {"supercritical 800 C 1.0 g/cm3", 800.0, 1.0, 0.5, 0.002, 0, 1e-6},
    {"critical region 653 K 0.25 g/cm3", 380.0, 0.25, 0.05, 0.001, 1, 1e-4},
    {"critical region 663 K 0.35 g/cm3", 390.0, 0.35, 0.05, 0.001, 1, 1e-4},
};

class DensityConsistency : public ::testing::TestWithParam<DensityState> {};

TEST_P(DensityConsistency, DerivativesMatchDifferences) {
  const DensityState s = GetParam();
  const WaterResult c = h2o(0, 1, s.t, 0.0, s.d);
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.isat, 0);
  EXPECT_EQ(c.icrit, s.icrit);
  WaterResult at[4], ad[4];
  ASSERT_NO_FATAL_FAILURE(
      around(at, s.ht, s.icrit, [&](double dx) { return h2o(0, 1, s.t + dx, 0.0, s.d); }));
  ASSERT_NO_FATAL_FAILURE(
      around(ad, s.hd, s.icrit, [&](double dx) { return h2o(0, 1, s.t, 0.0, s.d + dx); }));
  const double tk = s.t + tk0;
  const auto dt = [&](int i) { return deriv4(at[0].v(i), at[1].v(i), at[2].v(i), at[3].v(i), s.ht); };
  const auto dd = [&](int i) { return deriv4(ad[0].v(i), ad[1].v(i), ad[2].v(i), ad[3].v(i), s.hd); };
  const double dpdt = deriv4(at[0].states(2), at[1].states(2), at[2].states(2), at[3].states(2), s.ht);
  // A in cal/mol, rho in g/cm3: rho**2 (dA/drho) * 10/efac is the pressure in bar.
  expectchecks(s.name,
               {
                   {"S = -(dA/dT)rho", c.v(sw), -dt(aw)},
                   {"P = rho^2 (dA/drho)T", c.states(2), s.d * s.d * dd(aw) * 10.0 / efac},
                   {"Cv = T (dS/dT)rho", c.v(cvw), tk * dt(sw)},
                   {"Cv = (dU/dT)rho", c.v(cvw), dt(uw)},
                   {"(dP/dT)rho = alpha/beta", c.v(albew), dpdt},
               },
               s.tol);
}

INSTANTIATE_TEST_SUITE_P(States, DensityConsistency, ::testing::ValuesIn(dstates));

// Along the saturation curve: dPs/dT = (Sv - Sl)/(Vv - Vl) and Hv - Hl = T (Sv - Sl), from both
// equations (the last temperature lies in the critical region).
TEST(SaturationConsistency, ClapeyronEquation) {
  for (double t : {25.0, 100.0, 200.0, 300.0, 350.0, 371.0}) {
    const double h = 0.05;
    const WaterResult c = h2o(1, 1, t, 0.0, 0.0), m = h2o(1, 1, t - h, 0.0, 0.0), p = h2o(1, 1, t + h, 0.0, 0.0);
    ASSERT_EQ(c.error, 0);
    const double dpsdt = (p.states(2) - m.states(2)) / (2.0 * h);             // bar/K
    const double dv = (1.0 / c.states(3) - 1.0 / c.states(4)) * 18.0152;       // cm3/mol
    const double ds = c.v(sw) - c.l(sw);                                      // cal/(mol K)
    const double clapeyron = ds / dv * 41.84;                                 // bar/K
    std::printf("  saturation %6.1f C  dPs/dT %.8e  Clapeyron %.8e  rel %.2e\n", t, dpsdt, clapeyron,
                rel(dpsdt, clapeyron));
    EXPECT_LT(rel(dpsdt, clapeyron), 2e-4) << t << " C";
    EXPECT_NEAR(c.v(hw) - c.l(hw), (t + tk0) * ds, 1e-3 * std::fabs(c.v(hw) - c.l(hw))) << t << " C";
  }
}
}  // namespace
