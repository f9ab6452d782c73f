// Standard partial molal properties of aqueous species from the revised HKF equations: a
// non-solvation part from a1..a4, c1, c2 and a solvation part from the Born coefficient.
#include <cmath>
#include <limits>

#include "species/aqueous.h"
#include "species/conversions.h"
#include "species/records.h"

namespace {

// Every property of slots 1..na, solvation parts included, marked as not available.
void singular(int na) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int j = 1; j <= na; ++j) {
    aqsp.Vaqs(j) = aqsp.Saqs(j) = aqsp.Cpaqs(j) = aqsp.Haqs(j) = aqsp.Gaqs(j) = nan;
    solvn.Vsolv(j) = solvn.Ssolv(j) = solvn.Cpsolv(j) = solvn.Hsolv(j) = solvn.Gsolv(j) = nan;
  }
}

// Solvation parts of slot j from the Born coefficient w and its derivatives.
void solvation(int j, double T, double w, double dwdp, double dwdt, double d2wdt2, double Zw,
               double Qw, double Yw, double Xw) {
  const double wr = aqsref.omega(j), Tr = refval.Tref;
  const double ZPrTr = refval.ZPrTr, YPrTr = refval.YPrTr;
  Solvn& s = solvn;
  s.Vsolv(j) = CALBAR_CC * (-w * Qw + (-Zw - 1.0) * dwdp);
  s.Ssolv(j) = w * Yw - (-Zw - 1.0) * dwdt - YPrTr * wr;
  s.Cpsolv(j) = w * T * Xw + 2.0 * T * Yw * dwdt + T * (Zw + 1.0) * d2wdt2;
  s.Hsolv(j) = w * (-Zw - 1.0) + w * T * Yw - T * (-Zw - 1.0) * dwdt - wr * (-ZPrTr - 1.0) -
               wr * Tr * YPrTr;
  s.Gsolv(j) = w * (-Zw - 1.0) - wr * (-ZPrTr - 1.0) + wr * YPrTr * (T - Tr);
}

// Solvation plus non-solvation parts of slot j at P, T.
void species(int j, double P, double T) {
  const Aqsref& a = aqsref;
  const double th = aqscon.theta, psi = aqscon.psi;
  const double Pr = refval.Pref, Tr = refval.Tref;
  const double L = std::log((psi + P) / (psi + Pr));
  const double A = a.a3(j) * (P - Pr) + a.a4(j) * L;
  const double F = 1.0 / (T - th) - 1.0 / (Tr - th);
  const double M = std::log(Tr * (T - th) / (T * (Tr - th)));
  const double c1 = a.c1(j), c2 = a.c2(j);
  const Solvn& s = solvn;
  Aqsp& r = aqsp;
  r.Vaqs(j) = s.Vsolv(j) + CALBAR_CC * (a.a1(j) + a.a2(j) / (psi + P) + a.a3(j) / (T - th) +
                                        a.a4(j) / ((psi + P) * (T - th)));
  r.Saqs(j) = s.Ssolv(j) + a.SPrTra(j) + c1 * std::log(T / Tr) - (c2 / th) * (F + M / th) +
              A / ((T - th) * (T - th));
  r.Cpaqs(j) = s.Cpsolv(j) + c1 + c2 / ((T - th) * (T - th)) -
               (2.0 * T / ((T - th) * (T - th) * (T - th))) * A;
  r.Haqs(j) = s.Hsolv(j) + a.Hfaqs(j) + c1 * (T - Tr) - c2 * F + a.a1(j) * (P - Pr) +
              a.a2(j) * L + ((2.0 * T - th) / ((T - th) * (T - th))) * A;
  r.Gaqs(j) = s.Gsolv(j) + a.Gfaqs(j) - a.SPrTra(j) * (T - Tr) -
              c1 * (T * std::log(T / Tr) - T + Tr) + a.a1(j) * (P - Pr) + a.a2(j) * L -
              c2 * (((th - T) / th) * F - (T / (th * th)) * M) + A / (T - th);
}

}  // namespace

void aqsps(int na, double P, double T, double Dw, double betaw, double alphaw, double daldTw,
           double Zw, double Qw, double Yw, double Xw, int gfnopt) {
  if (na == 0) return;
  // The non-solvation terms in 1/(T - theta) have no finite value at T = theta.
  if (T == aqscon.theta) {
    singular(na);
    return;
  }
  double g = 0.0, dgdp = 0.0, dgdt = 0.0, d2gdt2 = 0.0;
  gfun92(T - TZERO, P, Dw, betaw, alphaw, daldTw, g, dgdp, dgdt, d2gdt2, gfnopt);
  for (int j = 1; j <= na; ++j) {
    double w = 0.0, dwdp = 0.0, dwdt = 0.0, d2wdt2 = 0.0;
    omeg92(g, dgdp, dgdt, d2gdt2, aqsref.omega(j), aqsref.charge(j), w, dwdp, dwdt, d2wdt2,
           anames.aname(j));
    solvation(j, T, w, dwdp, dwdt, d2wdt2, Zw, Qw, Yw, Xw);
    species(j, P, T);
  }
}
