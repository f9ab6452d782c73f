// IAPWS-95: the Helmholtz function and the properties against the values the release prints
// for its test states, the saturation curve against its saturation table, the density solve
// and its choice of phase, the analytic derivatives against finite differences, errors, and
// 500 random states against the independent implementation in python3-iapws (committed
// table from scripts/gen_iapws95_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "water/iapws95.h"

using namespace veltraq;

using namespace iapws95;

namespace {

// Tolerance of a value printed to nine significant digits: half a unit of the last digit
// (with a hair of slack for the rounding of the printed value itself).
double printed(double ref, int digits = 9) {
  const double e = std::floor(std::log10(std::fabs(ref)));
  return 0.51 * std::pow(10.0, e - (digits - 1));
}

#define EXPECT_PRINTED(ours, ref) EXPECT_NEAR(ours, ref, printed(ref)) << #ours

// In a dense liquid P = rho R T (1 + delta phir_d) is the small difference of terms of the
// size of rho R T, of which double precision keeps about 1e-12: the floor of any computed
// liquid pressure (MPa).  Given: t, K; rho, kg/m3.
double cancellation(double t, double rho) { return 2e-12 * rho * rgas * t / 1000.0; }

TEST(Iapws95Release, HelmholtzFunctionAtItsTestState) {
  // 500 K, 838.025 kg/m3
  const double delta = 838.025 / rhoc;
  const Tau95 k = tauterms(500.0);
  const Phir r = residual(delta, k);
  EXPECT_PRINTED(std::log(delta) + k.phi0, 0.204797733e1);
  EXPECT_PRINTED(1.0 / delta, 0.384236747);
  EXPECT_PRINTED(-1.0 / (delta * delta), -0.147637878);
  EXPECT_PRINTED(k.phi0t, 0.904611106e1);
  EXPECT_PRINTED(k.phi0tt, -0.193249185e1);
  EXPECT_PRINTED(r.f, -0.342693206e1);
  EXPECT_PRINTED(r.d, -0.364366650);
  EXPECT_PRINTED(r.dd, 0.856063701);
  EXPECT_PRINTED(r.t, -0.581403435e1);
  EXPECT_PRINTED(r.tt, -0.223440737e1);
  EXPECT_PRINTED(r.dt, -0.112176915e1);
}

// The release's single-phase test states: T, rho and the printed p, cv, w, s.
struct Single {
  double t, rho, p, cv, w, s;
};
constexpr Single singles[] = {
    {300.0, 0.9965560e3, 0.992418352e-1, 0.413018112e1, 0.150151914e4, 0.393062643},
    {300.0, 0.1005308e4, 0.200022515e2, 0.406798347e1, 0.153492501e4, 0.387405401},
    {300.0, 0.1188202e4, 0.700004704e3, 0.346135580e1, 0.244357992e4, 0.132609616},
    {500.0, 0.4350000, 0.999679423e-1, 0.150817541e1, 0.548314253e3, 0.794488271e1},
    {500.0, 0.4532000e1, 0.999938125, 0.166991025e1, 0.535739001e3, 0.682502725e1},
    {500.0, 0.8380250e3, 0.100003858e2, 0.322106219e1, 0.127128441e4, 0.256690919e1},
    {500.0, 0.1084564e4, 0.700000405e3, 0.307437693e1, 0.241200877e4, 0.203237509e1},
    {647.0, 0.3580000e3, 0.220384756e2, 0.618315728e1, 0.252145078e3, 0.432092307e1},
    {900.0, 0.2410000, 0.100062559, 0.175890657e1, 0.724027147e3, 0.916653194e1},
    {900.0, 0.5261500e2, 0.200000690e2, 0.193510526e1, 0.698445674e3, 0.659070225e1},
    {900.0, 0.8707690e3, 0.700000006e3, 0.266422350e1, 0.201933608e4, 0.417223802e1},
};

TEST(Iapws95Release, SinglePhaseTestStates) {
  for (const Single& c : singles) {
    SCOPED_TRACE(std::to_string(c.t) + " K, " + std::to_string(c.rho) + " kg/m3");
    const auto s = state95(c.t, c.rho);
    ASSERT_TRUE(s) << s.error();
    EXPECT_NEAR(s->p, c.p, printed(c.p) + cancellation(c.t, c.rho));
    EXPECT_PRINTED(s->cv, c.cv);
    EXPECT_PRINTED(s->w, c.w);
    EXPECT_PRINTED(s->s, c.s);
    // The density solve at the printed pressure returns the state's density (the printed
    // pressure's rounding moves the root by at most rho beta dp; 647 K lies near the
    // critical point, where beta is large).
    const auto rho = density95(c.t, c.p);
    ASSERT_TRUE(rho) << rho.error();
    EXPECT_NEAR(*rho, c.rho, c.rho * s->beta * printed(c.p) * 1.01 + 1e-12 * c.rho);
  }
}

// The release's saturation table: T and the printed ps, rho', rho'', h', h'', s', s''.
struct Saturated {
  double t, p, rhol, rhov, hl, hv, sl, sv;
};
constexpr Saturated saturated[] = {
    {275.0, 0.698451167e-3, 0.999887406e3, 0.550664919e-2, 0.775972202e1, 0.250428995e4, 0.283094670e-1,
     0.910660121e1},
    {450.0, 0.932203564, 0.890341250e3, 0.481200360e1, 0.749161585e3, 0.277441078e4, 0.210865845e1, 0.660921221e1},
    {625.0, 0.169082693e2, 0.567090385e3, 0.118290280e3, 0.168626976e4, 0.255071625e4, 0.380194683e1,
     0.518506121e1},
};

TEST(Iapws95Release, SaturationTable) {
  for (const Saturated& c : saturated) {
    SCOPED_TRACE(std::to_string(c.t) + " K");
    const auto sat = saturation95t(c.t);
    ASSERT_TRUE(sat) << sat.error();
    EXPECT_PRINTED(sat->p, c.p);
    EXPECT_PRINTED(sat->rhol, c.rhol);
    EXPECT_PRINTED(sat->rhov, c.rhov);
    const auto l = state95(c.t, sat->rhol), v = state95(c.t, sat->rhov);
    EXPECT_PRINTED(l->h, c.hl);
    EXPECT_PRINTED(v->h, c.hv);
    EXPECT_PRINTED(l->s, c.sl);
    EXPECT_PRINTED(v->s, c.sv);
    // and the temperature back from the pressure
    const auto back = saturation95p(sat->p);
    ASSERT_TRUE(back) << back.error();
    EXPECT_NEAR(back->t, c.t, 1e-9 * c.t);
  }
}

// The equilibrium itself along the curve: equal pressure and Gibbs energy of the two phases,
// the liquid denser, and the temperature recovered from the pressure, up to close to Tc.
TEST(Iapws95Saturation, PhaseEquilibriumAlongTheCurve) {
  for (const double t : {250.0, 273.16, 300.0, 373.15, 450.0, 550.0, 620.0, 640.0, 645.0, 646.5, 647.0}) {
    SCOPED_TRACE(std::to_string(t) + " K");
    const auto sat = saturation95t(t);
    ASSERT_TRUE(sat) << sat.error();
    const auto l = state95(t, sat->rhol), v = state95(t, sat->rhov);
    EXPECT_GT(sat->rhol, sat->rhov);
    EXPECT_NEAR(l->p, v->p, 1e-13 * v->p + cancellation(t, sat->rhol));
    EXPECT_NEAR(v->p, sat->p, 1e-13 * v->p);
    EXPECT_NEAR(l->g, v->g, 1e-11 * rgas * t);
    if (t < ttriple) continue;  // the metastable curve below the triple point is reached by T only
    const auto back = saturation95p(sat->p);
    ASSERT_TRUE(back) << back.error();
    EXPECT_NEAR(back->t, t, 1e-8 * t);
  }
  // The triple-point liquid is the zero of u and s on the formulation's own convention, and
  // the normal boiling point is 373.124 K on ITS-90.
  const auto tp = saturation95t(ttriple);
  const auto liq = state95(ttriple, tp->rhol);
  EXPECT_NEAR(liq->u, 0.0, 1e-8);
  EXPECT_NEAR(liq->s, 0.0, 1e-10);
  EXPECT_NEAR(tp->p, ptriple, 1e-13);  // 611.654771 Pa, as the release gives it
  EXPECT_NEAR(saturation95p(ptriple)->t, ttriple, 1e-9);
  const auto nb = saturation95p(0.101325);
  ASSERT_TRUE(nb);
  EXPECT_NEAR(nb->t, 373.124, 0.0005);
  // the critical point ends the curve
  const auto crit = saturation95t(tc);
  ASSERT_TRUE(crit);
  EXPECT_EQ(crit->p, pc);
}

// The stable phase near the saturation curve is chosen by the Gibbs energy, not by the
// auxiliary correlation; the phase argument gives the metastable root on either side.
TEST(Iapws95Density, PhaseChoiceAroundTheSaturationCurve) {
  struct Case {
    double t;    // K
    double rel;  // P / Ps
    bool liquid;
  };
  const Case cases[] = {{300.0, 1.0001, true},  {300.0, 0.9999, false}, {450.0, 1.00001, true},
                        {450.0, 0.99999, false}, {600.0, 1.0002, true},  {600.0, 0.9998, false},
                        {646.0, 1.00001, true},  {646.0, 0.99999, false}, {400.0, 5.0, true},
                        {400.0, 0.2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.t) + " K, P/Ps " + std::to_string(c.rel));
    const auto sat = saturation95t(c.t);
    ASSERT_TRUE(sat);
    const double p = sat->p * c.rel;
    const auto rho = density95(c.t, p);
    ASSERT_TRUE(rho) << rho.error();
    if (c.liquid)
      EXPECT_GE(*rho, sat->rhol * 0.999);
    else
      EXPECT_LE(*rho, sat->rhov * 1.001);
    const auto s = state95(c.t, *rho);
    EXPECT_NEAR(s->p, p, 1e-13 * p + cancellation(c.t, *rho));
    // the other phase, asked for, is metastable: higher Gibbs energy at the same T, P
    const auto other = density95(c.t, p, c.liquid ? Phase::vapour : Phase::liquid);
    if (other) {
      const auto so = state95(c.t, *other);
      EXPECT_NEAR(so->p, p, 1e-13 * p + cancellation(c.t, *other));
      EXPECT_GT(so->g, s->g);
    }
  }
  // Far from the curve a metastable branch ends at its spinodal: no vapour root at 400 K and
  // 100 MPa.
  const auto nov = density95(400.0, 100.0, Phase::vapour);
  ASSERT_FALSE(nov);
  EXPECT_NE(nov.error().find("no vapour root"), std::string::npos) << nov.error();
}

// The analytic derivatives against central differences of the solved states.
TEST(Iapws95Derivatives, AgreeWithFiniteDifferences) {
  struct Case {
    double t, p;  // K, MPa
  };
  const Case cases[] = {{280.0, 0.1},  {300.0, 100.0}, {500.0, 0.1},   {500.0, 50.0},
                        {650.0, 25.0}, {700.0, 30.0},  {1000.0, 500.0}, {1273.0, 1000.0}};
  auto at = [](double t, double p) { return *state95(t, *density95(t, p)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.t) + " K, " + std::to_string(c.p) + " MPa");
    const State95 s = at(c.t, c.p);
    // Steps well above the round-off of a liquid's pressure (about 1e-12 of rho R T, which the
    // density of a given pressure inherits), small enough for the curvature of steam.
    const double ht = c.t > 640.0 && c.t < 660.0 ? 1e-3 : 1e-2;
    const double hp = 1e-5 / s.beta;  // the density moves by 1e-5 of itself
    const State95 tp = at(c.t + ht, c.p), tm = at(c.t - ht, c.p);
    const State95 pp = at(c.t, c.p + hp), pm = at(c.t, c.p - hp);
    EXPECT_NEAR(s.cp, (tp.h - tm.h) / (2 * ht), 1e-6 * s.cp);
    EXPECT_NEAR(s.drhodt, (tp.rho - tm.rho) / (2 * ht), 1e-6 * std::fabs(s.drhodt) + 1e-9);
    EXPECT_NEAR(s.drhodp, (pp.rho - pm.rho) / (2 * hp), 1e-6 * s.drhodp);
    EXPECT_NEAR(s.daldt, (tp.alpha - tm.alpha) / (2 * ht), 1e-5 * std::fabs(s.daldt) + 1e-12);
    EXPECT_NEAR(s.d2rhodt2, (tp.drhodt - tm.drhodt) / (2 * ht), 1e-5 * std::fabs(s.d2rhodt2) + 1e-9);
    // S = -(dG/dT)P, V = (dG/dP)T
    EXPECT_NEAR(s.s, -(tp.g - tm.g) / (2 * ht), 1e-7 * std::fabs(s.s) + 1e-8);
    EXPECT_NEAR(1.0 / s.rho, (pp.g - pm.g) / (2 * hp) / 1000.0, 1e-6 / s.rho);
  }
}

template <class T>
std::string message(const std::expected<T, std::string>& x) {
  return x ? std::string("(no error)") : x.error();
}

TEST(Iapws95Errors, SayWhatFailedAndWhere) {
  struct Case {
    std::string what;
    std::string message;  // part of the message
  };
  const Case cases[] = {
      {message(density95(100.0, 1.0)), "temperature 100 K outside"},
      {message(density95(300.0, 0.0)), "pressure 0 MPa outside"},
      {message(density95(300.0, -1.0)), "pressure -1 MPa outside"},
      {message(density95(300.0, 5000.0)), "pressure 5000 MPa outside"},
      {message(density95(std::nan(""), 1.0)), "temperature nan K outside"},
      {message(state95(300.0, 0.0)), "density 0 kg/m3 must be positive"},
      {message(saturation95t(700.0)), "saturation: temperature 700 K outside"},
      {message(saturation95p(30.0)), "saturation: pressure 30 MPa outside"},
      {message(saturation95p(6.1e-4)), "saturation: pressure 0.00061 MPa outside"},
      {message(water95(-50.0, 1.0)), "temperature 223.15 K outside"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.what.find(c.message), std::string::npos) << c.what;
    EXPECT_NE(c.what.find("IAPWS-95"), std::string::npos) << c.what;
  }
}

// ---- python3-iapws at 500 random states ----

struct Ref {
  double t, p, rho, g, s, cp, h, cv, w, alpha, kappa, eps;
};

std::vector<Ref> readrefs() {
  std::ifstream in(std::string(VELTRAQ_SOURCE_DIR) + "/tests/water/fixtures/iapws95_reference.txt");
  std::vector<Ref> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string kind;
    s >> kind;
    std::vector<double> v;
    for (std::string w; s >> w;) v.push_back(w == "nan" ? std::nan("") : std::stod(w));
    if (kind != "tp" || v.size() != 12) continue;
    rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
  }
  return rows;
}

// Largest deviation of one quantity, with where it occurred, printed at the end.
struct Worst {
  Worst(const char* n, double b) : name(n), bound(b) {}
  const char* name;
  double bound;
  double worst = 0.0;
  std::string at;
  void add(double d, const std::string& where) {
    if (std::fabs(d) > std::fabs(worst)) {
      worst = d;
      at = where;
    }
    EXPECT_LE(std::fabs(d), bound) << name << " at " << where;
  }
};

TEST(Iapws95Reference, RandomStatesAgreeWithTheIndependentImplementation) {
  const std::vector<Ref> rows = readrefs();
  ASSERT_EQ(rows.size(), 500u);
  // g and s cross zero: their deviations are relative to the larger of the value and R T, R.
  Worst rho{"density", 1e-9}, g{"G (relative to max(|G|, RT))", 1e-9}, s{"S (relative to max(|S|, R))", 1e-9},
      cp{"Cp", 1e-9}, h{"H (relative to max(|H|, RT))", 1e-9}, cv{"Cv", 1e-9}, w{"speed of sound", 1e-9},
      al{"alpha", 1e-8}, ka{"beta", 1e-9};
  for (const Ref& r : rows) {
    char where[80];
    std::snprintf(where, sizeof where, "%.6f K, %.6g MPa", r.t, r.p);
    const auto d = density95(r.t, r.p);
    ASSERT_TRUE(d) << where << ": " << d.error();
    const auto st = state95(r.t, *d);
    const double rt = rgas * r.t;
    rho.add((*d - r.rho) / r.rho, where);
    g.add((st->g - r.g) / std::max(std::fabs(r.g), rt), where);
    s.add((st->s - r.s) / std::max(std::fabs(r.s), rgas), where);
    cp.add((st->cp - r.cp) / r.cp, where);
    h.add((st->h - r.h) / std::max(std::fabs(r.h), rt), where);
    cv.add((st->cv - r.cv) / r.cv, where);
    w.add((st->w - r.w) / r.w, where);
    // alpha passes through zero near 4 degC: relative to the larger of it and 1e-5/K
    al.add((st->alpha - r.alpha) / std::max(std::fabs(r.alpha), 1e-5), where);
    ka.add((st->beta - r.kappa) / r.kappa, where);
  }
  for (const Worst* x : {&rho, &g, &s, &cp, &h, &cv, &w, &al, &ka})
    std::printf("  %-36s worst %+.3e at %s\n", x->name, x->worst, x->at.c_str());
}

}  // namespace
