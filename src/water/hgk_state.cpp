// One-phase states of the HGK equation: density from pressure, (d alpha/dT)P and the
// property vector.
#include <algorithm>
#include <cmath>

#include "water/h2o92.h"
#include "water/iapws95.h"
#include "water/limits.h"
#include "water/hgk.h"
#include "water/hgk_records.h"
#include "water/hgk_residual.h"
#include "water/transport.h"
#include "water/unit_factors.h"
#include "water/validity.h"
#include "water/workspace.h"

namespace veltraq {

namespace {
// Turns a temperature with a pressure or density into a full property vector. hgkeqn stores RT,
// lets hgksat settle whether the state is saturated, and for one phase runs bb, calcv3, thmhgk and
// dimhgk in that order, each reading what the earlier ones left in the workspace. Density from
// pressure comes from the damped Newton passes of denhgk. dimhgk applies the unit factors and
// calls dalhgk for the temperature derivative of the expansivity, which needs third derivatives.
constexpr double dmin = 1.0e-8, dmax = 1.9;  // density bounds of the Newton passes, g/cm3
constexpr int maxpass = 31, maxspin = 10;     // passes; passes that may step out of the spinodal
constexpr double psat0 = 20000.0;             // saturation pressure taken above T0, MPa

// dA/drho of the base function and its derivatives (J/g, g/cm3, K), from Zb/rho.
struct Baseder {
  double ad, add, addd, adt, addt, adtt;
};

Baseder basder(double d, double t, WaterWorkspace& ws) {
  const double g1 = ellcon.g1, g2 = ellcon.g2, gf = ellcon.gf;
  const double bq = ws.virial.b1 / 4.0, bqt = ws.virial.b1t / 4.0, bqtt = ws.virial.b1tt / 4.0;
  const double y = bq * d, x = 1.0 - y;
  ws.basef.yb = y;
  const double n = 1.0 + g1 * y + g2 * y * y, n1 = g1 + 2.0 * g2 * y, n2 = 2.0 * g2;
  const double x3 = x * x * x, x4 = x3 * x, x5 = x4 * x;
  const double z0 = n / x3, z1 = n1 / x3 + 3.0 * n / x4, z2 = n2 / x3 + 6.0 * n1 / x4 + 12.0 * n / x5;
  // h = z0/rho and its partial derivatives
  const double h = z0 / d, hd = z1 * bq / d - z0 / (d * d);
  const double hdd = z2 * bq * bq / d - 2.0 * z1 * bq / (d * d) + 2.0 * z0 / (d * d * d);
  const double ht = z1 * bqt, htt = z2 * bqt * bqt * d + z1 * bqtt, hdt = z2 * bq * bqt;
  // w is Zb / rho: the term 4 y (B/b - gf) of Zb, divided by rho, is just B - gf b, free of
  // density. Density derivatives of w therefore come from h alone.
  const double w = h + ws.virial.b2 - gf * ws.virial.b1, wt = ht + ws.virial.b2t - gf * ws.virial.b1t;
  const double wtt = htt + ws.virial.b2tt - gf * ws.virial.b1tt;
  const double r = aconst.gascon, rt = r * t;
  // Product rule on RT w, hence the 2 r wt in the last value. The values fill Baseder by position,
  // so their order must match its fields.
  return {rt * w, rt * hd, rt * hdd, r * w + rt * wt, r * hd + rt * hdt, 2.0 * r * wt + rt * wtt};
}
}  // namespace

namespace {
// The pressure terms of one density pass at d, moved into the Newton bounds first.
// Given: d, density, g/cm3; t, temperature, K.  Returned: the density evaluated (d as moved),
// the pressure there and dP/drho, MPa and MPa cm3/g.
struct DensityPass {
  double at, pp, dpdd;
};

DensityPass densitypass(double& d, double t, WaterWorkspace& ws) {
  if (d <= 0.0) d = dmin;
  if (d > dmax) d = dmax;
  const double at = d;
  residp(t, at, ws);
  basep(at, ws);
  const double rt = ws.rtcurr.rt;
  return {at, rt * d * ws.basef.zb + ws.qqqq.q0, rt * (ws.basef.zb + ws.basef.yb * ws.basef.dzb) + ws.qqqq.q5};
}

// The whole residual and base functions, once, at the density the callers' totals use: the
// last one evaluated.
void finish(double t, double at, WaterWorkspace& ws) {
  resid(t, at, ws);
  base(at, t, ws);
}

// Inside the spinodal (dP/drho <= 0) the density moves 2 % away from it, towards the liquid or
// the vapour side of the first guess.  Returned: true while the pass is to be taken again.
bool spinodalstep(double& d, double dpdd, double dguess, int pass) {
  if (dpdd > 0.0) return false;
  d *= dguess >= 0.2967 ? 1.02 : 0.98;
  return pass <= maxspin;
}

// Newton's method to the full precision of the equation (DensitySolve::converged): steps until
// one is below fullprec of the density, or, once below near, one fails to halve the one before
// (the pressure is then p to the rounding of the residual function, whose terms cancel to
// some 1e-11 of themselves in the liquid); the last density evaluated is the one returned.
constexpr double fullprec = 1.0e-14, near = 1.0e-9;
constexpr int maxnewton = 60;

void dennewton(double& d, double p, double dguess, double t, double& dpdd, WaterWorkspace& ws) {
  d = dguess;
  double last = HUGE_VAL;  // the last step, relative
  for (int pass = 1;; ++pass) {
    const auto [at, pp, slope] = densitypass(d, t, ws);
    dpdd = slope;
    if (spinodalstep(d, dpdd, dguess, pass)) continue;
    double dd = (p - pp) / std::max(dpdd, 0.1);
    if (std::fabs(dd) > 0.1) dd = std::copysign(0.1, dd);
    const double step = std::fabs(dd) / d;
    const bool rounding = step <= near && step >= 0.5 * last;
    if (step <= fullprec || rounding || pp == p || pass >= maxnewton) return finish(t, at, ws);
    last = step;
    d += dd;
    if (d <= 0.0) d = dmin;
  }
}
}  // namespace

void denhgk(double& d, double p, double dguess, double t, double& dpdd, WaterWorkspace& ws) {
  if (ws.solve == DensitySolve::converged) return dennewton(d, p, dguess, t, dpdd, ws);
  d = dguess;
  for (int pass = 1;; ++pass) {
    // at: the density evaluated (d may move before the pass ends)
    const auto [at, pp, slope] = densitypass(d, t, ws);
    dpdd = slope;
    if (spinodalstep(d, dpdd, dguess, pass)) continue;
    const double s = std::max(1.1 * dpdd, 0.1);
    const double x = std::fabs(1.0 - pp / p);
    // The whole residual function is evaluated once, at the density the callers' totals use:
    // the last one evaluated.
    if (x < 1.0e-8 || (dguess > 0.3 && x < 1.0e-7) || (dguess > 0.7 && x < 1.0e-6)) return finish(t, at, ws);
    double dd = (p - pp) / s;
    if (std::fabs(dd) > 0.1) dd = std::copysign(0.1, dd);
    d += dd;
    if (d <= 0.0) d = dmin;
    if (pass >= maxpass) return finish(t, at, ws);
  }
}

void calcv3(int iopt, double t, double& p, double& d, const Satpt& known, WaterWorkspace& ws) {
  if (iopt == 1) {
    resid(t, d, ws);
    base(d, t, ws);
    ideal(t, ws);
    p = ws.rtcurr.rt * d * ws.basef.zb + ws.qqqq.q0;
    return;
  }
  double ps = psat0, dll = 0.0, dvv = 0.0;
  if (known.have) {
    ps = known.ps;
    dll = known.dl;
  } else if (t < aconst.tz && ws.solve == DensitySolve::converged && (p > crits.pc || abovecurve(t, p))) {
    ps = 0.0;  // a liquid well above the curve: its first guess from the auxiliary correlation
    dll = iapws95::rholaux(std::min(t, iapws95::tc)) / 1000.0;
  } else if (t < aconst.tz && !belowcurve(t, p)) {
    pcorr(t, ps, dll, dvv, ws);
  }
  const double guess = p > ps ? dll : p / (0.4 * t);
  double dpdd = 0.0;
  denhgk(d, p, guess, t, dpdd, ws);
  ideal(t, ws);
}

double dalhgk(double d, double t, double alpha, WaterWorkspace& ws) {
  const Reslast& k = ws.reslast;
  const bool kept = k.t == t && k.d == d && k.form == powers_of(ws);  // resid's, at this state
  Resder own;
  if (!kept) resder(t, d, Resneed::third, own, ws.tempterms, powers_of(ws));
  const Resder& r = kept ? k.r : own;
  const Baseder b = basder(d, t, ws);
  const double ad = b.ad + r.ad, add = b.add + r.add, addd = b.addd + r.addd;
  const double adt = b.adt + r.adt, addt = b.addt + r.addt, adtt = b.adtt + r.adtt;
  const double e = 2.0 * ad + d * add;
  const double da = alpha * d;  // -(drho/dT)P
  const double dadt = adtt - da * addt;   // d(A_rho T)/dT at constant P
  const double dad = adt - da * add;      // d(A_rho)/dT
  const double dadd = addt - da * addd;   // d(A_rho rho)/dT
  return (dadt * e - adt * (2.0 * dad + d * dadd - da * add)) / (e * e);
}

void dimhgk(int isat, int tripl, double t, double p, double d, int epsopt, WaterWorkspace& ws) {
  WaterProps& w = ws.wpvals.wpmain;
  const double rt = ws.rtcurr.rt, r = aconst.gascon, e = ws.units.efac, et = ws.units.efac * ws.units.tfac;
  w(aw) = ws.fcts.ad * rt * e;
  w(gw) = ws.fcts.gd * rt * e;
  w(uw) = ws.fcts.ud * rt * e;
  w(hw) = ws.fcts.hd * rt * e;
  w(sw) = ws.fcts.sd * r * et;
  w(cvw) = ws.fcts.cvd * r * et;
  w(cpw) = ws.fcts.cpd * r * et;
  // MPa cm3/g is J/g, or 1000 m2/s2, so the root is in m/s before sfac: dpdd = 2200 with Cp/Cv = 1
  // gives about 1483.
  w(vsw) = std::sqrt(std::fabs(ws.fcts.cpd / ws.fcts.cvd * ws.fcts.dpdd * 1000.0)) * ws.units.sfac;
  w(bew) = 1.0 / (d * ws.fcts.dpdd * ws.units.pfac);
  w(alw) = d * ws.fcts.dvdt;
  w(dalwdt) = dalhgk(d, t, w(alw), ws);
  // Multiplying by pfac undoes the output unit, giving 1/MPa, then 1/Pa and 1/bar.
  const double betapa = w(bew) * ws.units.pfac / 1.0e6, betab = w(bew) * ws.units.pfac / 10.0;
  const double cpjkkg = w(cpw) / ws.units.efac / ws.units.tfac * 1000.0;
  const double surf = isat == 1 ? surten(t) * ws.units.stfac : 0.0;
  fillrest(t, 10.0 * p, d, betapa, betab, cpjkkg, surf, w, epsopt, ws);
  if (tripl == 1) triple(t, w, ws);
}

bool hgkeqn(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, WaterWorkspace& ws) {
  ws.rtcurr.rt = aconst.gascon * t;
  Satpt found;
  if (!hgksat(isat, iopt, tripl, t, p, dens, epsopt, found, ws)) return false;
  if (isat == 0) {
    bb(t, ws);
    calcv3(iopt, t, p, dens(1), found, ws);
    thmhgk(dens(1), t, ws);
    dimhgk(0, tripl, t, p, dens(1), epsopt, ws);
  } else {
    ws.wpvals.wpsat = ws.wpvals.wpmain;
    dimhgk(2, tripl, t, p, dens(2), epsopt, ws);
  }
  return true;
}

}  // namespace veltraq
