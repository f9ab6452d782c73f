// Standard partial molal properties of aqueous species from the revised HKF equations: a
// non-solvation part from a1..a4, c1, c2 and a solvation part from the Born coefficient.
#include <cmath>
#include <limits>

#include "species/aqueous.h"
#include "species/conversions.h"
#include "species/species_props.h"

namespace veltraq {

namespace thermo {

namespace {

// Solvation parts from the Born coefficient w and its derivatives at T.
StandardProps solvation(const AqueousData& a, double T, double w, double dwdp, double dwdt,
                        double d2wdt2, const SolventProps& s) {
  const double wr = a.omega, Tr = TREF, Zw = s.Z, Qw = s.Q, Yw = s.Y, Xw = s.X;
  StandardProps r;
  r.V = CALBAR_CC * (-w * Qw + (-Zw - 1.0) * dwdp);
  const double Zr = s.ZPrTr, Yr = s.YPrTr;
  r.S = w * Yw - (-Zw - 1.0) * dwdt - Yr * wr;
  r.Cp = w * T * Xw + 2.0 * T * Yw * dwdt + T * (Zw + 1.0) * d2wdt2;
  r.H = w * (-Zw - 1.0) + w * T * Yw - T * (-Zw - 1.0) * dwdt - wr * (-Zr - 1.0) - wr * Tr * Yr;
  r.G = w * (-Zw - 1.0) - wr * (-Zr - 1.0) + wr * Yr * (T - Tr);
  return r;
}

// Solvation part s plus the non-solvation part at P, T.
StandardProps total(const AqueousData& a, double P, double T, const StandardProps& s) {
  const double th = aqscon.theta, psi = aqscon.psi;
  const double Pr = PREF, Tr = TREF;
  const double L = std::log((psi + P) / (psi + Pr));
  const double A = a.a3 * (P - Pr) + a.a4 * L;
  const double F = 1.0 / (T - th) - 1.0 / (Tr - th);
  const double M = std::log(Tr * (T - th) / (T * (Tr - th)));
  const double c1 = a.c1, c2 = a.c2;
  StandardProps r;
  r.V = s.V + CALBAR_CC * (a.a1 + a.a2 / (psi + P) + a.a3 / (T - th) +
                           a.a4 / ((psi + P) * (T - th)));
  r.S = s.S + a.S + c1 * std::log(T / Tr) - (c2 / th) * (F + M / th) +
        A / ((T - th) * (T - th));
  r.Cp = s.Cp + c1 + c2 / ((T - th) * (T - th)) -
         (2.0 * T / ((T - th) * (T - th) * (T - th))) * A;
  r.H = s.H + a.H + c1 * (T - Tr) - c2 * F + a.a1 * (P - Pr) + a.a2 * L +
        ((2.0 * T - th) / ((T - th) * (T - th))) * A;
  r.G = s.G + a.G - a.S * (T - Tr) - c1 * (T * std::log(T / Tr) - T + Tr) + a.a1 * (P - Pr) +
        a.a2 * L - c2 * (((th - T) / th) * F - (T / (th * th)) * M) + A / (T - th);
  return r;
}

}  // namespace

GFunction solvent_function(double TC, double P, const SolventProps& w, int gfnopt) {
  GFunction g;
  gfun92(TC, P, w.D, w.beta, w.alpha, w.daldT, g.g, g.dgdp, g.dgdt, g.d2gdt2, gfnopt);
  return g;
}

AqueousState aqueous_properties(const AqueousData& a, double P, double T, const SolventProps& w,
                                const GFunction& g) {
  AqueousState r;
  // The non-solvation terms in 1/(T - theta) have no finite value at T = theta.
  if (T == aqscon.theta) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    r.props = r.solvation = StandardProps{nan, nan, nan, nan, nan};
    return r;
  }
  double om = 0.0, dwdp = 0.0, dwdt = 0.0, d2wdt2 = 0.0;
  omeg92(g.g, g.dgdp, g.dgdt, g.d2gdt2, a.omega, a.charge, om, dwdp, dwdt, d2wdt2, a.info.name);
  r.solvation = solvation(a, T, om, dwdp, dwdt, d2wdt2, w);
  r.props = total(a, P, T, r.solvation);
  return r;
}

}  // namespace thermo

}  // namespace veltraq
