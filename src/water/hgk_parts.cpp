// The three parts of the HGK Helmholtz function (base, residual, ideal gas) and their totals.
#include <cmath>

#include "water/hgk.h"
#include "water/hgk_records.h"
#include "water/hgk_residual.h"
#include "water/power.h"
#include "water/workspace.h"

namespace veltraq {

namespace {
constexpr double pbase = 0.101325;  // reference pressure of the base function, MPa

// Ideal-gas coefficients c(1..18).
constexpr double cid[18] = {19.730271018,     20.9662681977,     -0.483429455355,   6.05743189245,
                            22.56023885,      -9.87532442,       -4.3135538513,     0.458155781,
                            -0.047754901883,  0.0041238460633,   -0.00027929052852, 1.4481695261e-05,
                            -5.6473658748e-07, 1.6200446e-08,    -3.303822796e-10,  4.51916067368e-12,
                            -3.70734122708e-14, 1.37546068238e-16};
}  // namespace

// The coefficients must be of the same temperature as the later base or basep call, which read
// them from the workspace and have no check of their own. The sum for b2 starts at bq(3), so bq(2)
// is never read.
void bb(double t, WaterWorkspace& ws) {
  const double tz = aconst.tz;
  double v = 1.0;  // (T0/T)**(i-2)
  ws.virial.b1 = bconst.bp(1) + bconst.bp(2) * std::log(t / tz);
  ws.virial.b2 = bconst.bq(1);
  ws.virial.b1t = bconst.bp(2) / t;
  ws.virial.b2t = 0.0;
  ws.virial.b1tt = -bconst.bp(2) / (t * t);
  ws.virial.b2tt = 0.0;
  for (int i = 3; i <= 10; ++i) {
    // At coefficient i, v is (T0/T)**n with n = i - 2, so i = 5 carries the cube. Its T
    // derivatives are -n v/T and n (n + 1) v/T**2, which lets one running product serve all six
    // sums.
    v *= tz / t;
    const double n = i - 2;
    ws.virial.b1 += bconst.bp(i) * v;
    ws.virial.b2 += bconst.bq(i) * v;
    ws.virial.b1t -= n * bconst.bp(i) * v / t;
    ws.virial.b2t -= n * bconst.bq(i) * v / t;
    ws.virial.b1tt += n * (n + 1.0) * bconst.bp(i) * v / (t * t);
    ws.virial.b2tt += n * (n + 1.0) * bconst.bq(i) * v / (t * t);
  }
}

namespace {
// yb, zb and dZb/dy of the base function at d into basef, what a density pass needs of it;
// returned with the parts the other base values are made of.
struct Baseparts {
  // Callers unpack these by position, so the order here, in the return of basezb and in the
  // binding in base must stay the same.
  double y, x, r, z0, dz0;
};

Baseparts basezb(double d, WaterWorkspace& ws) {
  const double g1 = ellcon.g1, g2 = ellcon.g2, gf = ellcon.gf;
  const double b = ws.virial.b1, bv = ws.virial.b2;
  // The reduced density y must stay below 1: x = 1 - y is a divisor here and the argument of a
  // logarithm in base.
  const double y = b * d / 4.0, x = 1.0 - y, r = bv / b - gf;
  const double num = 1.0 + g1 * y + g2 * y * y;
  const double x3 = x * x * x;
  const double z0 = num / x3;
  const double dz0 = (g1 + 2.0 * g2 * y) / x3 + 3.0 * num / (x3 * x);
  ws.basef.yb = y;
  // Since 4 y / b is d, the added term equals d B - 4 gf y. At d = 0 both y and this term vanish
  // and zb is 1, the ideal-gas value.
  ws.basef.zb = z0 + 4.0 * y * r;
  ws.basef.dzb = dz0 + 4.0 * r;
  return {y, x, r, z0, dz0};
}
}  // namespace

void basep(double d, WaterWorkspace& ws) { basezb(d, ws); }

void base(double d, double t, WaterWorkspace& ws) {
  const double g2 = ellcon.g2, gf = ellcon.gf;
  const double b = ws.virial.b1, bt = ws.virial.b1t, btt = ws.virial.b1tt;
  const double bv = ws.virial.b2, bvt = ws.virial.b2t, bvtt = ws.virial.b2tt;
  const auto [y, x, r, z0, dz0] = basezb(d, ws);
  const double zb = ws.basef.zb;
  ws.basef.pb = zb;
  // The constants cancel at y = 0: -43.333 + 28.167 + 15.167 = 0, which leaves only the logarithm.
  // R in J/(g K) times g/cm3 and K gives MPa, so its argument is a plain ratio to pbase; d must be
  // above 0.
  ws.basef.ab = -std::log(x) - (g2 - 1.0) / x + 28.16666667 / (x * x) + 4.0 * y * r + 15.166666667 +
             std::log(d * aconst.gascon * t / pbase);
  ws.basef.gb = ws.basef.ab + zb;
  ws.basef.ub = -t * bt * (zb - 1.0 - d * bv) / b - d * t * bvt;
  ws.basef.sb = ws.basef.ub - ws.basef.ab;
  ws.basef.hb = ws.basef.ub + zb;
  const double tbb = t * bt / b;
  // z0 and dz0 appear here instead of zb and dzb because the parts linear in density, B and gf,
  // enter through their own second T derivatives in the d (...) term.
  ws.basef.cvb = 2.0 * ws.basef.ub + (z0 - 1.0) * (tbb * tbb - t * t * btt / b) - d * (t * t * bvtt - gf * btt * t * t) -
              tbb * tbb * y * dz0;
  // This is dZ/dT + Z/T: T acts through y (d bt / 4) and through d B/b, whose quotient rule gives
  // the last two terms.
  ws.basef.dpdtb = zb / t + d * (ws.basef.dzb * bt / 4.0 + bvt - bv / b * bt);
}

void resid(double t, double d, WaterWorkspace& ws) {
  // The third derivatives too, kept for (d alpha/dT)P at the same state (the others are the
  // same, bit for bit, whatever the derivatives asked).
  Reslast& k = ws.reslast;
  // The state and power form are stored with the derivatives, so the record says what it belongs
  // to.
  k.t = t;
  k.d = d;
  k.form = powers_of(ws);
  resder(t, d, Resneed::third, k.r, ws.tempterms, k.form);
  const Resder& r = k.r;
  // rt is taken from the workspace, not formed from t, so it must already be R times this t or ar
  // and ur come out wrong.
  const double rt = ws.rtcurr.rt, rgas = aconst.gascon;
  ws.resf.ar = r.a / rt;
  ws.resf.sr = -r.at / rgas;
  ws.resf.ur = ws.resf.ar + ws.resf.sr;
  ws.resf.cvr = -t * r.att / rgas;
  ws.qqqq.q0 = d * d * r.ad;
  // q5 is the density derivative of q0 = d**2 ad by the product rule, so both must change
  // together.
  ws.qqqq.q5 = 2.0 * d * r.ad + d * d * r.add;
  ws.resf.dpdtr = d * d * r.adt;
}

// Leaves resf and reslast as they were, so resid must run at the final density before thmhgk
// totals the parts. Repeated calls at one t reuse the factors in tempterms.
void residp(double t, double d, WaterWorkspace& ws) {
  Resder r;
  resder(t, d, Resneed::pressure, r, ws.tempterms, powers_of(ws));
  ws.qqqq.q0 = d * d * r.ad;
  ws.qqqq.q5 = 2.0 * d * r.ad + d * d * r.add;
}

void ideal(double t, WaterWorkspace& ws) {
  const Powers form = powers_of(ws);
  // The stored t starts as NaN, which equals nothing, so the first call always computes.
  if (ws.idf.t == t && ws.idf.form == form) return;  // a function of t alone, formed already
  const double tt = t / 100.0, tl = std::log(tt);
  const double c1 = cid[0], c2 = cid[1];
  double tp[16];  // tt**n, n = -3..12
  if (form == Powers::product) {
    productpowers(tt, 3, 12, tp);
  } else {
    for (int n = -3; n <= 12; ++n) tp[n + 3] = power(tt, n);
  }
  ws.idf.gi = -(c1 / tt + c2) * tl;
  ws.idf.hi = c2 + c1 * (1.0 - tl) / tt;
  ws.idf.cpi = c2 - c1 / tt;
  for (int i = 3; i <= 18; ++i) {
    // Exponents run from -3 (i = 3, tp[0]) to 12 (i = 18, tp[15]). H/RT is -T d(G/RT)/dT, giving
    // the factor n, and Cp/R is d(T H/RT)/dT, giving n (n + 1); the i = 6 term, n = 0, therefore
    // changes gi alone.
    const double n = i - 6;
    const double term = cid[i - 1] * tp[i - 3];
    ws.idf.gi -= term;
    ws.idf.hi += n * term;
    ws.idf.cpi += n * (n + 1.0) * term;
  }
  // For an ideal gas Pv/RT is 1, hence the same 1 taken from G, H and Cp.
  ws.idf.ai = ws.idf.gi - 1.0;
  ws.idf.ui = ws.idf.hi - 1.0;
  ws.idf.cvi = ws.idf.cpi - 1.0;
  ws.idf.si = ws.idf.ui - ws.idf.ai;
  ws.idf.t = t;
  ws.idf.form = form;
}

// Needs base, resid and ideal already evaluated at this state: basep and residp refresh only the
// pressure terms and would leave energies of an earlier density in the totals.
void thmhgk(double d, double t, WaterWorkspace& ws) {
  const double rt = ws.rtcurr.rt;
  const double z = ws.qqqq.q0 / (d * rt) + ws.basef.zb;
  // The base pressure is d rt zb; its density derivative gains yb dzb because y is proportional to
  // d.
  ws.fcts.dpdd = rt * (ws.basef.zb + ws.basef.yb * ws.basef.dzb) + ws.qqqq.q5;
  // The reference offsets keep sd = ud - ad: uref/t enters both A and U and cancels, while sref
  // enters A with plus and S with minus.
  ws.fcts.ad = ws.basef.ab + ws.resf.ar + ws.idf.ai - aconst.uref / t + aconst.sref;
  ws.fcts.gd = ws.fcts.ad + z;
  ws.fcts.ud = ws.basef.ub + ws.resf.ur + ws.idf.ui - aconst.uref / t;
  ws.fcts.hd = ws.fcts.ud + z;
  ws.fcts.sd = ws.basef.sb + ws.resf.sr + ws.idf.si - aconst.sref;
  ws.fcts.cvd = ws.basef.cvb + ws.resf.cvr + ws.idf.cvi;
  ws.fcts.dpdt = d * rt * ws.basef.dpdtb + ws.resf.dpdtr;
  // The heat-capacity difference divides by dpdd, so cpd and dvdt grow without bound as (dP/drho)T
  // nears 0, as it does at the critical point.
  ws.fcts.cpd = ws.fcts.cvd + t * ws.fcts.dpdt * ws.fcts.dpdt / (d * d * ws.fcts.dpdd * aconst.gascon);
  ws.fcts.dvdt = ws.fcts.dpdt / ws.fcts.dpdd / (d * d);
}

}  // namespace veltraq
