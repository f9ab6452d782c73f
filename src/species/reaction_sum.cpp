// Reaction properties: the species of the reaction at one state point and their
// coefficient-weighted sums, log K and its derivatives.
#include "run/records.h"
#include "species/aqueous.h"
#include "species/conversions.h"
#include "species/gases.h"
#include "species/minerals.h"
#include "species/reaction.h"
#include "species/records.h"

namespace {

// Sum over slots 1..n of coef(reac, j)·x(j), accumulated in slot order from 0.
double slotsum(int reac, int n, const Arr2<double, MAXRXN, MAXSPC>& coef,
               const Arr1<double, NSLOT>& x) {
  double s = 0.0;
  for (int j = 1; j <= n; ++j) s = s + coef(reac, j) * x(j);
  return s;
}

// ((water + aqueous) + gases) + minerals for one property.
double rxnsum(int reac, double xw, const Arr1<double, NSLOT>& xa, const Arr1<double, NSLOT>& xg,
              const Arr1<double, NSLOT>& xm) {
  const Reac2& r = reac2;
  const double dxm = slotsum(reac, r.nm(reac), r.cmin, xm);
  const double dxg = slotsum(reac, r.ng(reac), r.cgas, xg);
  const double dxa = slotsum(reac, r.na(reac), r.caqs, xa);
  const double dxw = r.ch2o(reac) * xw;
  return ((dxw + dxa) + dxg) + dxm;
}

}  // namespace

void reac92(int reac, double P, double TC, double Dw, double Vw, double betaw, double alphaw,
            double daldTw, double Sw, double Cpw, double Hw, double Gw, double Zw, double Qw,
            double Yw, double Xw, int gfnopt) {
  const double tk = TC + TZERO;
  solids(reac2.nm(reac), P, tk);
  gases(reac2.ng(reac), tk);
  aqsps(reac2.na(reac), P, tk, Dw, betaw, alphaw, daldTw, Zw, Qw, Yw, Xw, gfnopt);
  reactn(reac, tk, Vw, Sw, Cpw, Hw, Gw);
}

void reactn(int reac, double T, double Vw, double Sw, double Cpw, double Hw, double Gw) {
  Fmeq& f = fmeq;
  f.dVr = rxnsum(reac, Vw, aqsp.Vaqs, gassp.Vgas, minsp.Vmin);
  f.dSr = rxnsum(reac, Sw, aqsp.Saqs, gassp.Sgas, minsp.Smin);
  f.dCpr = rxnsum(reac, Cpw, aqsp.Cpaqs, gassp.Cpgas, minsp.Cpmin);
  f.dHr = rxnsum(reac, Hw, aqsp.Haqs, gassp.Hgas, minsp.Hmin);
  f.dGr = rxnsum(reac, Gw, aqsp.Gaqs, gassp.Ggas, minsp.Gmin);
  const double R = refval.gascon;
  f.logKr = -f.dGr / (T * R * LN10);
  f.dlKdT = f.dHr / (R * LN10 * T * T);
  f.dlKdP = -(f.dVr * CCBAR_CAL) / (T * R * LN10);
}
