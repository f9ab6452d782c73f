// Pressure and densities of the critical-region equation: pressure from (T, rho), densities
// from pressure, the saturation temperature, and the saturation handling of a request.
#include <algorithm>
#include <cmath>

#include "water/critical_region.h"
#include "water/critical_terms.h"
#include "water/limits.h"
#include "water/power.h"
#include "water/workspace.h"

namespace veltraq {

using namespace lvs;

namespace {
constexpr double tcsnap = 1.0e-7;  // temperatures this close to Tc are set to Tc, K
constexpr double tsmatch = 0.01;   // a one-phase request this close to Ts becomes a saturation request, K

// k0 r**beta + k1 r**(beta + Delta), the half width of the coexistence curve.
double halfw(double r) { return xk0() * power(r, beta()) + xk1() * power(r, beta() + dexp()); }
}  // namespace

// For one phase, conver turns (t, d) into (r, th); for saturation, th is fixed at -1 and r follows
// from t alone. Both cases then share one pressure sum. The reduced quantities stay in ws, where
// denlvs and thmlvs read them, so a later call replaces their state.
double pfind(int isat, double& t, double& d, WaterWorkspace& ws) {
  const double tc = crits.tc, rhoc = crits.rhoc, dtwfac = 1.0 - bsq();
  ws.deriv.xk0 = xk0();
  ws.deriv.xk1 = xk1();
  if (std::fabs(t - tc) < tcsnap) t = tc;
  ws.deriv.tw = -tc / t;
  const double dtw = 1.0 + ws.deriv.tw;
  ws.deriv.dtw = dtw;
  double r = 0.0, th = 0.0, amu = 0.0, rhodi = 0.0, rhot = 0.0;
  double s[2], sd[2];
  if (isat == 0) {
    double err = 0.0;
    rhot = d / rhoc;
    conver(rhot, dtw, amu, th, r, s, rhodi, err, ws);
  } else {
    th = -1.0;
    // On the curve th**2 = 1, so r (1 - b**2 th**2) = dtw reduces to this division. The divisor is
    // 1 - 1.3757 = -0.3757 and dtw is negative below Tc: dtw = -0.0015 gives r = 0.0040.
    r = dtw / dtwfac;
    ss(r, th, s, sd);
    rhodi = 1.0 + q9() * dtw;
    rhot = rhodi + th * halfw(r) + cc() * (s[0] + s[1]);
    d = rhot * rhoc;
  }
  ws.param.r1 = r;
  ws.param.th1 = th;
  ws.deriv.amu = amu;
  ws.deriv.s1 = s[0];
  ws.deriv.s2 = s[1];
  const double t2 = th * th;
  ws.deriv.p0th = coefs.q(11) + coefs.q(12) * t2 + coefs.q(13) * t2 * t2;
  ws.deriv.p1th = coefs.q(18) + coefs.q(19) * t2 + coefs.q(20) * t2 * t2;
  const double a2 = coefs.a(2), a4 = coefs.a(4), a5 = coefs.a(5);
  const double p0 = 1.0 + dtw * (a5 + dtw * (a4 + dtw * a2));
  ws.deriv.pw = p0 + aa() * (xk0() * ws.deriv.p0th * power(r, 2.0 - alpha()) +
                          xk1() * ws.deriv.p1th * power(r, 2.0 - alpha() + dexp()));
  if (isat == 0) ws.deriv.pw += amu * rhodi;
  const double p = ws.deriv.pw * crits.pcon * t;
  ws.deriv.dp0dt = a5 + 2.0 * a4 * dtw + 3.0 * a2 * dtw * dtw;
  ws.deriv.dm0dt = coefs.a(14) + 2.0 * coefs.a(15) * dtw + 3.0 * coefs.a(16) * dtw * dtw;
  ws.satur.iphase = std::fabs(th) < 1.0 ? 1 : 2;
  // Each call refreshes just one slope: dpdtcd here, dpdd in the one-phase case below. The other
  // keeps its earlier value.
  if (ws.satur.iphase == 2) {
    const double u = ws.deriv.dp0dt - rhot * ws.deriv.dm0dt + q9() * amu + s[0] + s[1];
    ws.deri2.dpdtcd = crits.pcon * (ws.deriv.pw - ws.deriv.tw * (rhot * ws.deriv.dm0dt + u));
  }
  aux(r, th, ws.deriv.d11, ws.deriv.d10, ws.deriv.chi);
  if (ws.satur.iphase == 1) ws.deri2.dpdd = rhot * rhoc * crits.cvcon * t / ws.deriv.chi;
  return p;
}

bool denlvs(int isat, double& t, double p, WaterWorkspace& ws) {
  const double dlo = coefs.x(4), dhi = coefs.x(5);
  if (isat == 1) {
    double s[2], sd[2];
    ss(ws.param.r1, ws.param.th1, s, sd);
    // The local r1 is the mean reduced density of the pair and r2 half their distance. Both rest
    // on the r, th and dtw left by the preceding saturation solve; at r = 0 the half width
    // vanishes and the two densities coincide.
    const double r1 = 1.0 + q9() * ws.deriv.dtw + cc() * (s[0] + s[1]), r2 = halfw(ws.param.r1);
    ws.satur.dvap = (r1 - r2) * crits.rhoc;
    ws.satur.dliq = (r1 + r2) * crits.rhoc;
    return true;
  }
  double d = crits.rhoc;
  bool met = false;
  for (int pass = 1; pass <= 20 && !met; ++pass) {
    double dd = d;
    const double dp = pfind(0, t, dd, ws) - p;
    if (ws.satur.iphase == 2) {
      met = dp == 0.0;
      // Inside the curve there is no one-phase slope to step with. A computed pressure below p
      // sends the search to the dense bound, 420.04, one above it to the thin bound, 199.775, and
      // Newton steps resume from there.
      if (!met) d = dp < 0.0 ? dhi : dlo;
      continue;
    }
    const double step = -dp / ws.deri2.dpdd;
    d = std::min(std::max(d + step, dlo), dhi);
    met = std::fabs(step / d) < 1.0e-6;
  }
  ws.satur.dh2o = d;
  return met || (d != dlo && d != dhi);
}

double tslvs(int isat, double p, WaterWorkspace& ws) {
  const double tc = crits.tc;
  double t = tc - 1.0;
  for (int pass = 1; pass <= 20; ++pass) {
    // Reset on each pass because pfind with isat = 1 writes the vapour density into d.
    double d = crits.rhoc;
    const double dt = (pfind(isat, t, d, ws) - p) / ws.deri2.dpdtcd;
    t -= dt;
    if (t > tc) {
      t = tc;
      continue;
    }
    if (std::fabs(dt / t) < 1.0e-8) break;
  }
  return t;
}

void lvssat(int iopt, int& isat, double& t, double& p, double& d, WaterWorkspace& ws) {
  if (isat == 1) {
    if (iopt == 1) p = pfind(1, t, d, ws);
    t = tslvs(1, p, ws);
    return;
  }
  if (iopt == 1) p = pfind(0, t, d, ws);
  if (p - 1.0e-12 > crits.pc) return;
  // The probe below runs pfind repeatedly and overwrites the working state, so the state is saved
  // first and put back if the request stays one-phase.
  backup(ws);
  const double ts = tslvs(0, p, ws);
  // With ts = 646.000, a request at 646.008 becomes saturation at 646.000 and keeps the probe's
  // state; one at 646.012 stays one-phase.
  if (std::fabs(ts - t) < tsmatch) {
    t = ts;
    isat = 1;
  } else {
    restor(ws);
  }
}

// There is one slot, so a second backup replaces the first. A field added here needs its
// counterpart in restor.
void backup(WaterWorkspace& ws) {
  ws.store.isav1 = ws.satur.iphase;
  ws.store.sav2 = ws.param.r1;
  ws.store.sav3 = ws.param.th1;
  ws.store.sderiv = ws.deriv;
  ws.store.sdpdd = ws.deri2.dpdd;
}

void restor(WaterWorkspace& ws) {
  ws.satur.iphase = ws.store.isav1;
  ws.param.r1 = ws.store.sav2;
  ws.param.th1 = ws.store.sav3;
  ws.deriv = ws.store.sderiv;
  ws.deri2.dpdd = ws.store.sdpdd;
}

}  // namespace veltraq
