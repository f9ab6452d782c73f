// The three parts of the HGK Helmholtz function (base, residual, ideal gas) and their totals.
#include <cmath>

#include "water/hgk.h"
#include "water/hgk_records.h"
#include "water/hgk_residual.h"
#include "water/power.h"

namespace {
constexpr double pbase = 0.101325;  // reference pressure of the base function, MPa

// Ideal-gas coefficients c(1..18).
constexpr double cid[18] = {19.730271018,     20.9662681977,     -0.483429455355,   6.05743189245,
                            22.56023885,      -9.87532442,       -4.3135538513,     0.458155781,
                            -0.047754901883,  0.0041238460633,   -0.00027929052852, 1.4481695261e-05,
                            -5.6473658748e-07, 1.6200446e-08,    -3.303822796e-10,  4.51916067368e-12,
                            -3.70734122708e-14, 1.37546068238e-16};
}  // namespace

void bb(double t) {
  const double tz = aconst.tz;
  double v = 1.0;  // (T0/T)**(i-2)
  ellcon.b1 = bconst.bp(1) + bconst.bp(2) * std::log(t / tz);
  ellcon.b2 = bconst.bq(1);
  ellcon.b1t = bconst.bp(2) / t;
  ellcon.b2t = 0.0;
  ellcon.b1tt = -bconst.bp(2) / (t * t);
  ellcon.b2tt = 0.0;
  for (int i = 3; i <= 10; ++i) {
    v *= tz / t;
    const double n = i - 2;
    ellcon.b1 += bconst.bp(i) * v;
    ellcon.b2 += bconst.bq(i) * v;
    ellcon.b1t -= n * bconst.bp(i) * v / t;
    ellcon.b2t -= n * bconst.bq(i) * v / t;
    ellcon.b1tt += n * (n + 1.0) * bconst.bp(i) * v / (t * t);
    ellcon.b2tt += n * (n + 1.0) * bconst.bq(i) * v / (t * t);
  }
}

void base(double d, double t) {
  const double g1 = ellcon.g1, g2 = ellcon.g2, gf = ellcon.gf;
  const double b = ellcon.b1, bt = ellcon.b1t, btt = ellcon.b1tt;
  const double bv = ellcon.b2, bvt = ellcon.b2t, bvtt = ellcon.b2tt;
  const double y = b * d / 4.0, x = 1.0 - y, r = bv / b - gf;
  const double num = 1.0 + g1 * y + g2 * y * y;
  const double x3 = x * x * x;
  const double z0 = num / x3;
  const double dz0 = (g1 + 2.0 * g2 * y) / x3 + 3.0 * num / (x3 * x);
  aconst.yb = y;
  aconst.zb = z0 + 4.0 * y * r;
  aconst.dzb = dz0 + 4.0 * r;
  const double zb = aconst.zb;
  basef.pb = zb;
  basef.ab = -std::log(x) - (g2 - 1.0) / x + 28.16666667 / (x * x) + 4.0 * y * r + 15.166666667 +
             std::log(d * aconst.gascon * t / pbase);
  basef.gb = basef.ab + zb;
  basef.ub = -t * bt * (zb - 1.0 - d * bv) / b - d * t * bvt;
  basef.sb = basef.ub - basef.ab;
  basef.hb = basef.ub + zb;
  const double tbb = t * bt / b;
  basef.cvb = 2.0 * basef.ub + (z0 - 1.0) * (tbb * tbb - t * t * btt / b) - d * (t * t * bvtt - gf * btt * t * t) -
              tbb * tbb * y * dz0;
  basef.dpdtb = zb / t + d * (aconst.dzb * bt / 4.0 + bvt - bv / b * bt);
}

void resid(double t, double d) {
  Resder r;
  resder(t, d, false, r);
  const double rt = rtcurr.rt, rgas = aconst.gascon;
  resf.ar = r.a / rt;
  resf.sr = -r.at / rgas;
  resf.ur = resf.ar + resf.sr;
  resf.cvr = -t * r.att / rgas;
  qqqq.q0 = d * d * r.ad;
  qqqq.q5 = 2.0 * d * r.ad + d * d * r.add;
  resf.dpdtr = d * d * r.adt;
}

void ideal(double t) {
  const double tt = t / 100.0, tl = std::log(tt);
  const double c1 = cid[0], c2 = cid[1];
  idf.gi = -(c1 / tt + c2) * tl;
  idf.hi = c2 + c1 * (1.0 - tl) / tt;
  idf.cpi = c2 - c1 / tt;
  for (int i = 3; i <= 18; ++i) {
    const double n = i - 6;
    const double term = cid[i - 1] * power(tt, n);
    idf.gi -= term;
    idf.hi += n * term;
    idf.cpi += n * (n + 1.0) * term;
  }
  idf.ai = idf.gi - 1.0;
  idf.ui = idf.hi - 1.0;
  idf.cvi = idf.cpi - 1.0;
  idf.si = idf.ui - idf.ai;
}

void thmhgk(double d, double t) {
  const double rt = rtcurr.rt;
  const double z = qqqq.q0 / (d * rt) + aconst.zb;
  fcts.dpdd = rt * (aconst.zb + aconst.yb * aconst.dzb) + qqqq.q5;
  fcts.ad = basef.ab + resf.ar + idf.ai - aconst.uref / t + aconst.sref;
  fcts.gd = fcts.ad + z;
  fcts.ud = basef.ub + resf.ur + idf.ui - aconst.uref / t;
  fcts.hd = fcts.ud + z;
  fcts.sd = basef.sb + resf.sr + idf.si - aconst.sref;
  fcts.cvd = basef.cvb + resf.cvr + idf.cvi;
  fcts.dpdt = d * rt * basef.dpdtb + resf.dpdtr;
  fcts.cpd = fcts.cvd + t * fcts.dpdt * fcts.dpdt / (d * d * fcts.dpdd * aconst.gascon);
  fcts.dvdt = fcts.dpdt / fcts.dpdd / (d * d);
}
