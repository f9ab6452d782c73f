// Properties from the critical-region equation: thermodynamic functions, (d alpha/dT)P, the
// property vector, the exchange at the critical point, and the entry from h2o92.
#include <cmath>

#include "water/critical_region.h"
#include "water/critical_terms.h"
#include "water/h2o92.h"
#include "water/limits.h"
#include "water/power.h"
#include "water/transport.h"
#include "water/unit_factors.h"
#include "water/validity.h"
#include "water/workspace.h"

namespace veltraq {

using namespace lvs;

namespace {
constexpr double spdcrt = 42.9352766443498;  // speed of sound at the critical point, m/s
constexpr double bigvis = 1.0e6;             // viscosities given at the critical point
constexpr double tnudge = 647.0670000003, pnudge = 22.0460000008;  // one-phase state beside it, K, MPa

// Second temperature derivatives of P~0 and mu~0.
double d2p0(double dtw) { return 2.0 * coefs.a(4) + 6.0 * coefs.a(2) * dtw; }
// This is the dtw derivative of dm0dt as pfind and thmlvs write it, so a change to that polynomial
// has to be carried here as well.
double d2m0(double dtw) { return 2.0 * coefs.a(15) + 6.0 * coefs.a(16) * dtw; }
}  // namespace

namespace {
// One coexisting phase (th = -1 vapour, +1 liquid) at the temperature of the last pressure
// evaluation: its density into the one-phase slot, its s terms, second-derivative terms and
// (dP/drho)T.  Returns rho/rhoc.
double coexphase(double t, double r, double th, WaterWorkspace& ws) {
  double s[2], sd[2];
  ss(r, th, s, sd);
  ws.deriv.s1 = s[0];
  ws.deriv.s2 = s[1];
  const double rhot = 1.0 + q9() * ws.deriv.dtw + th * (xk0() * power(r, beta()) + xk1() * power(r, beta() + dexp())) +
                      cc() * (s[0] + s[1]);
  // Overwrites the one-phase density slot with this phase's density; dimlvs later hands that slot
  // to dallvs.
  ws.satur.dh2o = rhot * crits.rhoc;
  aux(r, th, ws.deriv.d11, ws.deriv.d10, ws.deriv.chi);
  // At r = 0 dpdd keeps its old value; thmlvs does not use it in that case.
  if (r != 0.0) ws.deri2.dpdd = ws.satur.dh2o * crits.cvcon * t / ws.deriv.chi;
  return rhot;
}
}  // namespace

// Builds on the last pfind: dtw, tw, amu and pw are read from ws, and for one phase also the s
// terms, chi, d10, d11, dpdd and the density. For saturation, coexphase first replaces the
// phase-dependent ones. It leaves r, th and e behind for dallvs, so it has to run before dimlvs
// for the same phase.
void thmlvs(int isat, double t, double r, double th, WaterWorkspace& ws) {
  const double dtw = ws.deriv.dtw, tw = ws.deriv.tw;
  ws.abc2.r = r;
  ws.abc2.th = th;
  ws.deriv.dp0dt = coefs.a(5) + 2.0 * coefs.a(4) * dtw + 3.0 * coefs.a(2) * dtw * dtw;
  ws.deriv.dm0dt = coefs.a(14) + 2.0 * coefs.a(15) * dtw + 3.0 * coefs.a(16) * dtw * dtw;
  const double rhot = isat != 0 ? coexphase(t, r, th, ws) : ws.satur.dh2o / crits.rhoc;
  const double rho = ws.satur.dh2o, chi = ws.deriv.chi, d10 = ws.deriv.d10, ss12 = ws.deriv.s1 + ws.deriv.s2;
  const double u0 = ws.deriv.dp0dt - rhot * ws.deriv.dm0dt + q9() * ws.deriv.amu + ss12;
  // Placeholders for r = 0, the critical point, where the block below is skipped: cv0, cp0, alpha
  // and beta stay at 1 and the speed at 0. lvseqn later replaces them through cpswap.
  double cv0 = 1.0, cp0 = 1.0;
  ws.therm.betaw = ws.therm.alphw = 1.0;
  ws.therm.speed = 0.0;
  if (r != 0.0) {
    ws.abc3.e = q9() * (ws.deriv.amu - rhot / chi) + ws.deriv.dp0dt + ss12 - rhot * d10 / chi;
    const double pt = ws.deriv.pw - tw * ws.abc3.e;
    const double dpdt = crits.pcon * pt;
    cv0 = tw * tw * (d2p0(dtw) - rhot * d2m0(dtw) + ws.deriv.d11 - (q9() + d10) * (q9() + d10) / chi);
    // The heat capacity at constant pressure is cv0 plus a term in the squared thermal pressure
    // slope pt, so a large chi near the critical point raises cp0 directly.
    cp0 = chi * pt * pt / (rhot * rhot) + cv0;
    ws.therm.betaw = 1.0 / (rho * ws.deri2.dpdd);
    ws.therm.alphw = ws.therm.betaw * dpdt;
    // 1 MPa/(kg/m3) is 1e6 m2/s2, hence the factor 1000 outside the root. With cp0/cv0 = 4 and
    // dpdd = 0.01 the root is 0.2 and the speed 200 m/s.
    ws.therm.speed = 1000.0 * std::sqrt(cp0 / cv0 * ws.deri2.dpdd);
  }
  const double mu0 = coefs.a(13) + dtw * (coefs.a(14) + dtw * (coefs.a(15) + dtw * coefs.a(16)));
  const double h0 = ws.deriv.pw - tw * u0;
  const double s0 = h0 - rhot * (mu0 + ws.deriv.amu);
  const double sfc = crits.sr / rho;
  ws.therm.u = u0 * crits.ur / rho;
  ws.therm.h = h0 * sfc * t;
  ws.therm.entrop = s0 * sfc;
  ws.therm.ae = ws.therm.u - t * ws.therm.entrop;
  ws.therm.ge = ws.therm.h - t * ws.therm.entrop;
  ws.therm.cv = cv0 * sfc;
  ws.therm.cp = cp0 * sfc;
}

namespace {
// dr/dT and dtheta/dT along the isobar at (r, th).  Given: rhot = rho/rhoc, alph (K**-1), t (K).
// Also returned: the partial derivatives of s1 + s2 in r (sr) and theta (st).
void isobar(double r, double th, double rhot, double alph, double t, double& dr, double& dth, double& sr,
            double& st) {
  const double a = aa(), c = cc(), b2 = bsq(), bd = besq(), tc = crits.tc, t2 = th * th;
  // Partial derivatives of rho~ - rho~d (f1) and of 1 - Tc/T (f2) in r and theta.
  double f1r = 0.0, f1t = 0.0;
  sr = st = 0.0;
  for (int i = 1; i <= 2; ++i) {
    const double k = i == 1 ? xk0() : xk1(), ei = i == 1 ? 0.0 : dexp();
    // The second term shifts both exponents by Delta = 0.5: alpha 0.1085 becomes -0.3915 and beta
    // 0.325 becomes 0.825. The powers bi - 1, and -ai in the first term, are negative, so r must
    // not be zero; dallvs returns before calling here in that case.
    const double ai = alpha() - ei, bi = beta() + ei;
    const double sp = i == 1 ? coefs.a(17) : coefs.a(19), sq = i == 1 ? coefs.a(18) : coefs.a(20);
    const double si = sp + sq * t2, sdi = 2.0 * sq * th;
    f1r += k * (bi * th * power(r, bi - 1.0) + a * c * (1.0 - ai) * power(r, -ai) * si);
    f1t += k * (power(r, bi) + a * c * sdi * power(r, 1.0 - ai));
    sr += a * k * (1.0 - ai) * power(r, -ai) * si;
    st += a * k * power(r, 1.0 - ai) * sdi;
  }
  const double f2r = 1.0 - b2 * t2 - a * c * bd * (1.0 - t2) * th * power(r, bd - 1.0);
  const double f2t = -2.0 * b2 * r * th - a * c * power(r, bd) * (1.0 - 3.0 * t2);
  // Right-hand sides of the two linear equations in dr and dth. At constant pressure rhot changes
  // by -rhot alph per kelvin, while 1 - Tc/T, and with it the diameter, changes by Tc/T**2.
  const double g1 = -rhot * alph - q9() * tc / (t * t), g2 = tc / (t * t);
  // Eliminates dr using the larger of the two r coefficients as divisor, which keeps m at or below
  // 1 in size. For 4 dr + dth = 6 and 2 dr + 3 dth = 8, m = 0.5, dth = 5/2.5 = 2 and dr = (6 -
  // 2)/4 = 1.
  if (std::fabs(f1r) >= std::fabs(f2r)) {
    const double m = f2r / f1r;
    dth = (g2 - m * g1) / (f2t - m * f1t);
    dr = (g1 - f1t * dth) / f1r;
  } else {
    const double m = f1r / f2r;
    dth = (g1 - m * g2) / (f1t - m * f2t);
    dr = (g2 - f2t * dth) / f2r;
  }
}
}  // namespace

// Differentiates the expansivity analytically: isobar supplies dr/dT and dth/dT, and the chain
// rule carries them through each term. r, th, e, chi and d10 come from ws, so they must belong to
// the same state as the arguments. At r = 0 a fixed 1.0e6 is returned, ahead of the negative
// powers of r.
double dallvs(double d, double t, double p, double alph, WaterWorkspace& ws) {
  const double r = ws.abc2.r, th = ws.abc2.th;
  if (r == 0.0) return 1.0e6;
  const double a = aa(), c = cc(), bd = besq(), tc = crits.tc, t2 = th * th;
  const double rhot = d / crits.rhoc, chi = ws.deriv.chi, d10 = ws.deriv.d10, e = ws.abc3.e;
  double dr = 0.0, dth = 0.0, sr = 0.0, st = 0.0;
  isobar(r, th, rhot, alph, t, dr, dth, sr, st);
  // Total derivatives along the isobar.
  const double damu = a * bd * power(r, bd - 1.0) * th * (1.0 - t2) * dr + a * power(r, bd) * (1.0 - 3.0 * t2) * dth;
  const double ddp0 = d2p0(ws.deriv.dtw) * tc / (t * t);
  const double dss = sr * dr + st * dth;
  const Auxsum u = auxsum(r, th);
  const double dsw = u.swr * dr + u.swt * dth, dsy = u.syr * dr + u.syt * dth, dsz = u.szr * dr + u.szt * dth;
  const double dd10 = a * c * dsw + dsy;
  const double dchi = dsz / a + 2.0 * c * dsy + c * c * a * dsw;
  // Term-by-term derivative of e as thmlvs forms it; the last bracket collects the changes of chi
  // and rhot in the two quotients by chi.
  const double de = ddp0 + dss + q9() * damu - rhot * dd10 / chi +
                    (q9() + d10) * (rhot * dchi / (chi * chi) + rhot * alph / chi);
  const double f = crits.rhoc * crits.rhoc * tc / (d * d * t * t);
  const double pi = p / crits.pc + e;
  // Product rule on f * chi * pi. f goes as 1/(d t)**2 and d falls by d alph per kelvin, which
  // gives 2 alph - 2/t; p is constant on the isobar, so pi changes only through e.
  return f * ((2.0 * alph - 2.0 / t) * chi * pi + pi * dchi + chi * de);
}

void dimlvs(int isat, int tripl, double th, double t, double pbars, double& dl, double& dv, WaterProps& w,
            int epsopt, WaterWorkspace& ws) {
  const double e = ws.units.efac, et = ws.units.efac * ws.units.tfac;
  w(aw) = ws.therm.ae * e;
  w(gw) = ws.therm.ge * e;
  w(uw) = ws.therm.u * e;
  w(hw) = ws.therm.h * e;
  w(sw) = ws.therm.entrop * et;
  w(cvw) = ws.therm.cv * et;
  w(cpw) = ws.therm.cp * et;
  w(vsw) = ws.therm.speed * ws.units.sfac;
  w(bew) = ws.therm.betaw / ws.units.pfac;
  w(alw) = ws.therm.alphw;
  w(dalwdt) = dallvs(ws.satur.dh2o, t, pbars / 10.0, ws.therm.alphw, ws);
  double d = ws.satur.dh2o, surf = 0.0;
  // The exact comparisons work because lvseqn passes the literals -1.0 and 1.0 for the coexisting
  // phases. Only the liquid gets a surface tension; otherwise it stays zero.
  if (th == -1.0) d = ws.satur.dvap;
  if (th == 1.0) {
    d = ws.satur.dliq;
    surf = surten(t) * ws.units.stfac;
  }
  // Converts on the way in: density to g/cm3, compressibility to 1/Pa and then 1/bar, cp to J/(kg
  // K). A density of 322 goes in as 0.322, and a betaw of 0.5 as 5e-7 and 0.05.
  fillrest(t, pbars, d / 1000.0, ws.therm.betaw / 1.0e6, ws.therm.betaw / 10.0, 1000.0 * ws.therm.cp, surf, w, epsopt, ws);
  if (tripl == 1) triple(t, w, ws);
  if (isat == 1) {
    dl = ws.satur.dliq;
    dv = ws.satur.dvap;
  }
}

void cpswap(WaterWorkspace& ws) {
  WaterProps& v = ws.wpvals.wpmain;
  WaterProps& l = ws.wpvals.wpsat;
  // On entry wpmain holds the neighbouring one-phase state and wpsat the critical point itself.
  // The first list is taken from the critical point, the second from the neighbour. The lists
  // share no index, so neither copy undoes the other.
  for (int i : {aw, gw, sw, uw, hw, diw, zbw, stw}) v(i) = l(i);
  for (int i : {cvw, cpw, alw, bew, ybw, qbw, xbw, tcw, tdw, prw, dalwdt, albew}) l(i) = v(i);
  v(vsw) = l(vsw) = spdcrt * ws.units.sfac;
  v(viw) = l(viw) = bigvis;
  v(vikw) = l(vikw) = bigvis;
}

bool lvseqn(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, WaterWorkspace& ws) {
  ws.satur.dh2o = dens(1);
  lvssat(iopt, isat, t, p, ws.satur.dh2o, ws);
  // A one-phase request with given density skips denlvs, since lvssat has already evaluated its
  // state. lvssat may have changed isat, so the test has to follow it.
  if ((isat != 0 || iopt != 1) && !denlvs(isat, t, p, ws)) return false;
  if (isat == 0) {
    dens(1) = ws.satur.dh2o;
    thmlvs(0, t, ws.param.r1, ws.param.th1, ws);
    dimlvs(0, tripl, ws.param.th1, t, p * 10.0, dens(1), dens(2), ws.wpvals.wpmain, epsopt, ws);
    return true;
  }
  dens(1) = ws.satur.dliq;
  dens(2) = ws.satur.dvap;
  thmlvs(1, t, ws.param.r1, -1.0, ws);
  dimlvs(1, tripl, -1.0, t, p * 10.0, dens(1), dens(2), ws.wpvals.wpmain, epsopt, ws);
  // The liquid pass overwrites the vapour's density slot, chi, dpdd and therm, so each dimlvs must
  // directly follow its own thmlvs.
  thmlvs(1, t, ws.param.r1, 1.0, ws);
  dimlvs(1, tripl, 1.0, t, p * 10.0, dens(1), dens(2), ws.wpvals.wpsat, epsopt, ws);
  // Equal densities mark the critical point. The nested one-phase call then refills wpmain while
  // wpsat keeps the critical liquid values, which is the arrangement cpswap expects. dens and isat
  // are set back afterwards; t and p are not.
  if (dens(1) != dens(2)) return true;
  const double dcrit = dens(1);
  int isat0 = 0;
  t = tnudge;
  p = pnudge;
  lvseqn(isat0, 2, tripl, t, p, dens, epsopt, ws);
  cpswap(ws);
  dens(1) = dens(2) = dcrit;
  isat = 1;
  return true;
}

}  // namespace veltraq
