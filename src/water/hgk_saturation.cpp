// Liquid-vapour saturation of the HGK equation: the auxiliary correlation, phase equilibrium
// by equal Gibbs energies, saturation pressure from T and temperature from P.
#include <algorithm>
#include <cmath>
#include <memory>

#include "water/hgk.h"
#include "water/critical_records.h"
#include "water/hgk_records.h"
#include "water/iapws95.h"
#include "water/limits.h"
#include "water/power.h"
#include "water/workspace.h"

namespace veltraq {

namespace {
constexpr double asat[8] = {-7.8889166, 2.5514255, -6.716169, 33.239495,
                            -105.38479, 174.35319, -148.39348, 48.631602};
constexpr double tsref = 647.25, psref = 22.093;  // reducing values of the correlation
constexpr double delgtol = 1.0e-4;                // |Gl - Gv|/RT at equilibrium
// With DensitySolve::converged the passes go on past delgtol to the equilibrium at the
// precision of the equation: |Gl - Gv|/RT below delgfull, or no longer halving from pass to
// pass (at the rounding of the Gibbs energies), for at most morepass passes more.
constexpr double delgfull = 1.0e-12;
constexpr int morepass = 4;
constexpr double dvmin = 5.0e-7;                  // lowest vapour density, g/cm3
// Pass limit of pcorr and tcorr.  Both converge in a handful of passes over the whole curve;
// the limit only keeps a pathological state from looping for ever.
constexpr int maxsat = 100;
// Saturated densities closer than this, relative to their mean, are one phase: the solve has
// collapsed onto a single density (near the critical point) and found no coexistence.
constexpr double dmeet = 1.0e-3;
// Relative margins about the auxiliary saturation pressure and densities beyond which a
// one-phase state is clearly off the curve (belowcurve, offdome), and the temperature (K) up
// to which the densities' margin holds.
constexpr double pmargin = 0.02, dmargin = 0.01, tdome = 630.0;

// True when the phase-equilibrium passes stop at delg: met counts the passes since the
// tolerance was met (0: not yet), last is the |delg| of the pass before.
bool satdone(double delg, int& met, double& last, const WaterWorkspace& ws) {
  const double g = std::fabs(delg), before = last;
  last = g;
  if (g > delgtol && met == 0) return false;
  if (ws.solve == DensitySolve::classic) return true;
  ++met;
  return g <= delgfull || (met > 1 && g >= 0.5 * before) || met > morepass;
}

// Pressure change that removes the Gibbs-energy difference delg (RT units), MPa.
double dpsat(double delg, double dl, double dv, WaterWorkspace& ws) { return delg * ws.rtcurr.rt / (1.0 / dv - 1.0 / dl); }
}  // namespace

double pshgk(double t) {
  if (t <= 314.0) return 0.1 * std::exp(6.3573118 - 8858.843 / t + 607.56335 * power(t, -0.6));
  const double v = t / tsref, w = std::fabs(1.0 - v);
  double b = 0.0;
  for (int i = 1; i <= 8; ++i) b += asat[i - 1] * power(w, (i + 1) / 2.0);
  return psref * std::exp(b / v);
}

double tdpsdt(double t) {
  const double v = t / tsref, w = 1.0 - v;
  double b = 0.0, c = 0.0;
  for (int i = 1; i <= 8; ++i) {
    const double y = asat[i - 1] * power(w, (i + 1) / 2.0);
    b += y;
    c += y / w * (0.5 - 0.5 * i - 1.0 / v);
  }
  return psref * std::exp(b / v) * c;
}

double tshgk(double p) {
  if (p > 22.05) return 0.0;
  const double pl = std::log(p) + 2.302585;
  double t = 372.83 + pl * (27.7589 + pl * (2.3819 + pl * (0.24834 + pl * 0.0193855)));
  for (int pass = 1; pass <= 8; ++pass) {
    t = std::min(std::max(t, 273.15), 647.0);
    const double ps = pshgk(t);
    if (std::fabs(1.0 - ps / p) < 1.0e-5 || pass == 8) break;
    t *= 1.0 + (p - ps) / tdpsdt(t);
  }
  return t;
}

void corr(double t, double p, double& dl, double& dv, double& delg, WaterWorkspace& ws) {
  double dpdd = 0.0;
  bb(t, ws);
  denhgk(dl, p, dl > 0.0 ? dl : 1.11 - 0.0004 * t, t, dpdd, ws);
  ideal(t, ws);
  thmhgk(dl, t, ws);
  ws.satliq.f = ws.fcts;
  ws.satliq.t = t;
  ws.satliq.p = p;
  ws.satliq.d = dl;
  denhgk(dv, p, dv > 0.0 ? dv : p / ws.rtcurr.rt, t, dpdd, ws);
  if (dv < dvmin) dv = dvmin;
  thmhgk(dv, t, ws);  // ideal(t, ws) of the liquid still holds: same temperature
  delg = ws.satliq.f.gd - ws.fcts.gd;
}

void corrlq(int tripl, int epsopt, WaterWorkspace& ws) {
  const Fcts vap = ws.fcts;
  ws.fcts = ws.satliq.f;
  dimhgk(1, tripl, ws.satliq.t, ws.satliq.p, ws.satliq.d, epsopt, ws);
  ws.fcts = vap;
}

namespace {
// The phase-equilibrium passes of pcorr.
void pcorrsolve(double t, double& p, double& dl, double& dv, WaterWorkspace& ws) {
  p = pshgk(t);
  dl = dv = 0.0;
  ws.hgkcnv.pcfail = 1;
  int met = 0;
  double last = HUGE_VAL;
  for (int pass = 1; pass <= maxsat; ++pass) {
    double delg = 0.0;
    corr(t, p, dl, dv, delg, ws);
    const bool done = satdone(delg, met, last, ws);
    p += dpsat(delg, dl, dv, ws);
    if (done) {
      ws.hgkcnv.pcfail = 0;
      return;
    }
  }
}
}  // namespace

void pcorr(double t, double& p, double& dl, double& dv, WaterWorkspace& ws) {
  Satcache& c = ws.satcache;
  for (int i = 0; i < c.used; ++i) {
    const Satcache::Entry& e = c.slot[i].e;
    if (e.t != t || e.solve != ws.solve) continue;
    // What the solve would leave: its result, the liquid of its last evaluation and the
    // vapour's totals, over the virial coefficients at t.
    ++c.reuses;
    p = e.p;
    dl = e.dl;
    dv = e.dv;
    ws.hgkcnv.pcfail = e.fail;
    ws.satliq = e.liq;
    ws.fcts = e.vap;
    bb(t, ws);
    return;
  }
  ++c.solves;
  pcorrsolve(t, p, dl, dv, ws);
  const int i = c.used < Satcache::size ? c.used++ : c.next;
  if (c.used == Satcache::size) c.next = (i + 1) % Satcache::size;
  std::construct_at(&c.slot[i].e, Satcache::Entry{t, ws.solve, p, dl, dv, ws.hgkcnv.pcfail, ws.satliq, ws.fcts});
}

void tcorr(int tripl, double& t, double p, double& dl, double& dv, int epsopt, WaterWorkspace& ws) {
  ws.hgkcnv.tcfail = 0;
  t = tshgk(p);
  if (t == 0.0) return;
  dl = dv = 0.0;
  ws.hgkcnv.tcfail = 1;
  int met = 0;
  double last = HUGE_VAL;
  for (int pass = 1; pass <= maxsat; ++pass) {
    double delg = 0.0;
    ws.rtcurr.rt = aconst.gascon * t;
    corr(t, p, dl, dv, delg, ws);
    const bool done = satdone(delg, met, last, ws);
    if (done || pass == maxsat) corrlq(tripl, epsopt, ws);
    t *= 1.0 - dpsat(delg, dl, dv, ws) / tdpsdt(t);
    if (done) {
      ws.hgkcnv.tcfail = 0;
      return;
    }
  }
}

bool belowcurve(double t, double p) { return t < coefs.x(1) && p < (1.0 - pmargin) * pshgk(t); }

bool abovecurve(double t, double p) { return t < coefs.x(1) && p > (1.0 + pmargin) * pshgk(t); }

bool offdome(double t, double d) {
  if (!(t >= tpoint.ttripl && t < tdome)) return false;
  const double kgm3 = 1000.0 * d;
  return kgm3 > (1.0 + dmargin) * iapws95::rholaux(t) || kgm3 < (1.0 - dmargin) * iapws95::rhovaux(t);
}

bool satfound(double dl, double dv, int fail) { return fail == 0 && std::fabs(dl - dv) > dmeet * 0.5 * (dl + dv); }

bool hgksat(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, Satpt& found,
            WaterWorkspace& ws) {
  if (isat == 1) {
    if (iopt == 1) {
      pcorr(t, p, dens(1), dens(2), ws);
      corrlq(tripl, epsopt, ws);
      return satfound(dens(1), dens(2), ws.hgkcnv.pcfail);
    }
    tcorr(tripl, t, p, dens(1), dens(2), epsopt, ws);
    return satfound(dens(1), dens(2), ws.hgkcnv.tcfail);
  }
  if (t < tpoint.ttripl || t > crits.tc || (iopt == 2 && p > crits.pc)) return true;
  if (iopt == 2 ? belowcurve(t, p) : offdome(t, dens(1))) return true;
  if (iopt == 2 && ws.solve == DensitySolve::converged && abovecurve(t, p)) return true;
  double ps = 0.0, dll = 0.0, dvv = 0.0;
  pcorr(t, ps, dll, dvv, ws);
  found = {true, ps, dll};
  const bool onsat = iopt == 2 ? std::fabs(p - ps) <= tolers.ptol
                               : std::fabs(dens(1) - dll) <= tolers.dtol || std::fabs(dens(1) - dvv) <= tolers.dtol;
  if (!onsat) return true;
  corrlq(tripl, epsopt, ws);
  isat = 1;
  p = ps;
  dens(1) = dll;
  dens(2) = dvv;
  return true;
}

}  // namespace veltraq
