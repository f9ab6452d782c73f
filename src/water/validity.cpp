// Validity limits of the water equations: option codes, the fluid domain in (T, P) and in
// (T, density) with the ice and sublimation boundaries, the critical region, and the shift of
// energies to the triple-point reference.
#include "water/validity.h"

#include <cmath>

#include "water/critical_region.h"
#include "water/h2o92.h"
#include "water/hgk.h"
#include "water/hgk_records.h"
#include "water/limits.h"
#include "water/critical_records.h"
#include "water/unit_conversion.h"
#include "water/unit_factors.h"
#include "water/workspace.h"

namespace veltraq {

namespace {

bool inrange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Saturated densities at t (K), g/cm3, from the equation in use there.
void satden(double t, double& dl, double& dv, WaterWorkspace& ws) {
  // Below the critical region's lowest temperature pcorr gives both densities in g/cm3; from there
  // on denlvs leaves them in ws.satur in kg/m3, hence the division by 1000.
  if (t < coefs.x(1)) {
    double ps = 0.0;
    ws.rtcurr.rt = aconst.gascon * t;
    pcorr(t, ps, dl, dv, ws);
    return;
  }
  double tt = t, dd = 0.0;
  const double ps = pfind(1, tt, dd, ws);
  denlvs(1, tt, ps, ws);
  dl = ws.satur.dliq / 1000.0;
  dv = ws.satur.dvap / 1000.0;
}

// Vapour density on the sublimation curve at t (degC), g/cm3.
double dsublm(double t, WaterWorkspace& ws) {
  // psublm gives bar and the equation takes MPa. RT and bb's terms are set for tk before the
  // density solve.
  const double tk = t + tzero, p = psublm(t) / 10.0;
  double d = 0.0, dpdd = 0.0;
  ws.rtcurr.rt = aconst.gascon * tk;
  bb(tk, ws);
  denhgk(d, p, p / (0.4 * tk), tk, dpdd, ws);
  return d;
}
}  // namespace

bool valspc(int tunit, int dunit, int punit, int eunit, int tripl, int isat, int iopt, int lvsopt, int epsopt) {
  return inrange(tunit, 1, 4) && inrange(dunit, 1, 4) && inrange(punit, 1, 5) && inrange(eunit, 1, 6) &&
         inrange(tripl, 0, 1) && inrange(isat, 0, 1) && inrange(iopt, 1, 2) && inrange(lvsopt, 0, 1) &&
         inrange(epsopt, 1, 5);
}

bool valid(int tunit, int dunit, int punit, int eunit, int tripl, int& isat, int iopt, int lvsopt, int epsopt,
           double t, double p, double d, WaterWorkspace& ws) {
  if (!valspc(tunit, dunit, punit, eunit, tripl, isat, iopt, lvsopt, epsopt)) return false;
  // ws.units must already hold the factors of these codes. Pressure goes through MPa to bar: with
  // pfac 10, 250 becomes 25 MPa, then 250 bar.
  const double tk = tdegk(tunit, t), tc = tk - tzero, dg = d * ws.units.dfac, pb = p / ws.units.pfac * 10.0;
  const double ttr = tpoint.ttripl - tzero, tcr = crits.tc - tzero, pcr = crits.pc * 10.0;
  const double s = tolers.fptol;
  if (isat == 0) return iopt == 1 ? valtd(tc, tk, dg, isat, ws) : valtp(tc, pb);
  if (iopt == 1) return tc + s >= ttr && tc - s <= tcr;
  return pb + s >= tpoint.ptripl && pb - s <= pcr;
}

bool valtp(double t, double p) {
  const double s = tolers.fptol;
  if (t - s > hgkbnd.ttop || t + s < hgkbnd.tbtm || p - s > hgkbnd.ptop || p + s < hgkbnd.pbtm) return false;
  // Straight lines through (tli13, pli13) bound the liquid: above pli13 the line is the highest
  // pressure, from the triple point to pli13 the lowest. Below the triple-point pressure only
  // vapour remains, up to the sublimation pressure.
  if (p >= liqice.pli13) return p - s <= liqice.pli13 + liqice.spli37 * (t - liqice.tli13);
  if (p >= tpoint.ptripl) return p + s >= liqice.pli13 + liqice.spli1 * (t - liqice.tli13);
  return p - s <= psublm(t);
}

bool valtd(double t, double tk, double d, int& isat, WaterWorkspace& ws) {
  const double s = tolers.fptol;
  if (t - s > hgkbnd.ttop || t + s < hgkbnd.tbtm || d - s > hgkbnd.dtop || d + s < hgkbnd.dbtm) return false;
  // The slack exceeds the lowest density itself; a density that is not positive has no state.
  if (d <= 0.0) return false;
  const double ttr = tpoint.ttripl - tzero, tcr = crits.tc - tzero;
  if (t + s >= tcr || (t >= liqice.tnib30 && d >= tpoint.dltrip))
    return d - s <= hgkbnd.dtop + liqice.sdib30 * (t - liqice.tnib30);
  if (d <= tpoint.dltrip + s) {
    if (t < ttr) return d - s <= dsublm(t, ws);
    if (offdome(tk, d)) return true;
    double dl = 0.0, dv = 0.0;
    satden(tk, dl, dv, ws);
    // Both ends count as inside: a density equal to dv or dl sets isat. Otherwise isat keeps the
    // caller's value, which valid passes as 0.
    if (d >= dv && d <= dl) isat = 1;
    return true;
  }
  // Here the liquid is denser than at the triple point and colder than tnib30, so ice bounds it:
  // from below up to dli13, from above beyond it.
  if (d <= liqice.dli13) return d + s >= liqice.dli13 + liqice.sdli1 * (t - liqice.tli13);
  return d - s <= liqice.dli13 + liqice.sdli37 * (t - liqice.tli13);
}

double psublm(double t) {
  const double tt = t + 273.1;
  // At 0 degC e is about 0.661, so 10**e is about 4.58 and the result about 0.0061 bar.
  const double e = 8.2312 * std::log10(tt) - 2445.5646 / tt - 0.01677006 * tt + 1.20514e-05 * tt * tt - 6.757169;
  return 0.00133322 * std::pow(10.0, e);
}

// Converts its arguments in place, so a second call on the same variables would convert them
// again.
int crtreg(int isat, int iopt, int tunit, double& t, double& p, double& d, WaterWorkspace& ws) {
  const double tlo = coefs.x(1), tmid = coefs.x(2), thi = coefs.x(3);
  const double dlo = coefs.x(4), dhi = coefs.x(5);
  const double p1 = coefs.x(6), p2 = coefs.x(7), s1 = coefs.x(10), s2 = coefs.x(11);
  t = tdegk(tunit, t);
  if (isat == 1) {
    if (iopt == 1) return t >= tlo ? 1 : 0;
    p /= ws.units.pfac;
    return p >= p1 ? 1 : 0;
  }
  if (iopt == 1) {
    d *= ws.units.dfac * 1000.0;
    return t >= tlo && t <= thi && d >= dlo && d <= dhi ? 1 : 0;
  }
  p /= ws.units.pfac;
  if (t < tlo || t > thi) return 0;
  const double pmin = p1 + s1 * (t - tlo), pmax = p2 + s2 * (t - tmid);
  if (p >= pmin && p <= pmax) return 1;
  // At or below tmid, a pressure above the pmax line still counts as critical up to the saturation
  // pressure from pfind.
  if (p >= pmin && t <= tmid) {
    double tt = t, dd = 0.0;
    return p <= pfind(1, tt, dd, ws) ? 1 : 0;
  }
  return 0;
}

void triple(double t, WaterProps& w, WaterWorkspace& ws) {
  // S is shifted first because ts uses the shifted value, while G and A need H and U still
  // unshifted; shifting those earlier would carry htri and utri into G and A as well. With an
  // unshifted S of 0 at the triple-point temperature, ts is 0 and G is H + gtri.
  w(sw) = w(sw) + ws.tpref.stri;
  const double ts = t * w(sw) - tpoint.ttripl * ws.tpref.stri;
  w(gw) = w(hw) - ts + ws.tpref.gtri;
  w(aw) = w(uw) - ts + ws.tpref.atri;
  w(hw) = w(hw) + ws.tpref.htri;
  w(uw) = w(uw) + ws.tpref.utri;
}

}  // namespace veltraq
