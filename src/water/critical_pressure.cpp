// Pressure and densities of the critical-region equation: pressure from (T, rho), densities
// from pressure, the saturation temperature, and the saturation handling of a request.
#include <algorithm>
#include <cmath>

#include "water/critical_region.h"
#include "water/critical_terms.h"
#include "water/limits.h"
#include "water/power.h"

using namespace lvs;

namespace {
constexpr double tcsnap = 1.0e-7;  // temperatures this close to Tc are set to Tc, K
constexpr double tsmatch = 0.01;   // a one-phase request this close to Ts becomes a saturation request, K

// k0 r**beta + k1 r**(beta + Delta), the half width of the coexistence curve.
double halfw(double r) { return xk0() * power(r, beta()) + xk1() * power(r, beta() + dexp()); }
}  // namespace

double pfind(int isat, double& t, double& d) {
  const double tc = crits.tc, rhoc = crits.rhoc, dtwfac = 1.0 - bsq();
  deriv.xk0 = xk0();
  deriv.xk1 = xk1();
  if (std::fabs(t - tc) < tcsnap) t = tc;
  deriv.tw = -tc / t;
  const double dtw = 1.0 + deriv.tw;
  deriv.dtw = dtw;
  double r = 0.0, th = 0.0, amu = 0.0, rhodi = 0.0, rhot = 0.0;
  double s[2], sd[2];
  if (isat == 0) {
    double err = 0.0;
    rhot = d / rhoc;
    conver(rhot, dtw, amu, th, r, s, rhodi, err);
  } else {
    th = -1.0;
    r = dtw / dtwfac;
    ss(r, th, s, sd);
    rhodi = 1.0 + q9() * dtw;
    rhot = rhodi + th * halfw(r) + cc() * (s[0] + s[1]);
    d = rhot * rhoc;
  }
  param.r1 = r;
  param.th1 = th;
  deriv.amu = amu;
  deriv.s1 = s[0];
  deriv.s2 = s[1];
  const double t2 = th * th;
  deriv.p0th = coefs.q(11) + coefs.q(12) * t2 + coefs.q(13) * t2 * t2;
  deriv.p1th = coefs.q(18) + coefs.q(19) * t2 + coefs.q(20) * t2 * t2;
  const double a2 = coefs.a(2), a4 = coefs.a(4), a5 = coefs.a(5);
  const double p0 = 1.0 + dtw * (a5 + dtw * (a4 + dtw * a2));
  deriv.pw = p0 + aa() * (xk0() * deriv.p0th * power(r, 2.0 - alpha()) +
                          xk1() * deriv.p1th * power(r, 2.0 - alpha() + dexp()));
  if (isat == 0) deriv.pw += amu * rhodi;
  const double p = deriv.pw * crits.pcon * t;
  deriv.dp0dt = a5 + 2.0 * a4 * dtw + 3.0 * a2 * dtw * dtw;
  deriv.dm0dt = coefs.a(14) + 2.0 * coefs.a(15) * dtw + 3.0 * coefs.a(16) * dtw * dtw;
  satur.iphase = std::fabs(th) < 1.0 ? 1 : 2;
  if (satur.iphase == 2) {
    const double u = deriv.dp0dt - rhot * deriv.dm0dt + q9() * amu + s[0] + s[1];
    deri2.dpdtcd = crits.pcon * (deriv.pw - deriv.tw * (rhot * deriv.dm0dt + u));
  }
  aux(r, th, deriv.d11, deriv.d10, deriv.chi);
  if (satur.iphase == 1) deri2.dpdd = rhot * rhoc * crits.cvcon * t / deriv.chi;
  return p;
}

void denlvs(int isat, double& t, double p) {
  const double dlo = coefs.x(4), dhi = coefs.x(5);
  if (isat == 1) {
    double s[2], sd[2];
    ss(param.r1, param.th1, s, sd);
    const double r1 = 1.0 + q9() * deriv.dtw + cc() * (s[0] + s[1]), r2 = halfw(param.r1);
    satur.dvap = (r1 - r2) * crits.rhoc;
    satur.dliq = (r1 + r2) * crits.rhoc;
    return;
  }
  double d = crits.rhoc;
  for (int pass = 1; pass <= 20; ++pass) {
    double dd = d;
    const double dp = pfind(0, t, dd) - p;
    if (satur.iphase == 2) {
      if (dp == 0.0) break;
      d = dp < 0.0 ? dhi : dlo;
      continue;
    }
    const double step = -dp / deri2.dpdd;
    d = std::min(std::max(d + step, dlo), dhi);
    if (std::fabs(step / d) < 1.0e-6) break;
  }
  satur.dh2o = d;
}

double tslvs(int isat, double p) {
  const double tc = crits.tc;
  double t = tc - 1.0;
  for (int pass = 1; pass <= 20; ++pass) {
    double d = crits.rhoc;
    const double dt = (pfind(isat, t, d) - p) / deri2.dpdtcd;
    t -= dt;
    if (t > tc) {
      t = tc;
      continue;
    }
    if (std::fabs(dt / t) < 1.0e-8) break;
  }
  return t;
}

void lvssat(int iopt, int& isat, double& t, double& p, double& d) {
  if (isat == 1) {
    if (iopt == 1) p = pfind(1, t, d);
    t = tslvs(1, p);
    return;
  }
  if (iopt == 1) p = pfind(0, t, d);
  if (p - 1.0e-12 > crits.pc) return;
  backup();
  const double ts = tslvs(0, p);
  if (std::fabs(ts - t) < tsmatch) {
    t = ts;
    isat = 1;
  } else {
    restor();
  }
}

void backup() {
  store.isav1 = satur.iphase;
  store.sav2 = param.r1;
  store.sav3 = param.th1;
  store.sderiv = deriv;
  store.sdpdd = deri2.dpdd;
}

void restor() {
  satur.iphase = store.isav1;
  param.r1 = store.sav2;
  param.th1 = store.sav3;
  deriv = store.sderiv;
  deri2.dpdd = store.sdpdd;
}
