// Mineral volume terms: constant volume or modified Tait equation with thermal pressure, and
// the volume terms of transitions whose boundary has a slope in P-T.
#include "species/volume_terms.h"

#include <cmath>

#include "run/records.h"
#include "species/conversions.h"
#include "textio/format.h"

namespace {

// Constants of the equation of state, held at single precision.
constexpr double T0 = 298.1499938964844;       // reference temperature of the thermal pressure, K
constexpr double CALJ = 4.184000015258789;     // cal to J
constexpr double EINA = 10636.0;               // Einstein-temperature constants
constexpr double EINB = 6.440000057220459;
constexpr double BARKBAR = 0.0010000000474974513;  // bar to kbar
constexpr double CCKBAR_CAL = 23.901487350463867;  // cc·kbar to cal

// Thermal pressure (kbar) at T (K) from the Einstein temperature of S (cal/(mol K)) and n atoms.
double thermp(double T, double S, double n, double alpha, double K0) {
  const double thetae = EINA / (S * CALJ / n + EINB);
  const double u0 = thetae / T0;
  const double xi0 = u0 * u0 * std::exp(u0) / ((std::exp(u0) - 1.0) * (std::exp(u0) - 1.0));
  return alpha * K0 * (thetae / xi0) *
         (1.0 / (std::exp(thetae / T) - 1.0) - 1.0 / (std::exp(thetae / T0) - 1.0));
}

// Volume term t(j) of transition j of mineral slot i at T; stores PtrT(j, i).
double trnterm(int i, int j, double T, Arr2<double, 3, NSLOT>& PtrT) {
  const double Pref = refval.Pref;
  PtrT(j, i) = Pref + minref.dPdTtr(j, i) * (T - minref.Ttr(j, i));
  return CCBAR_CAL * minref.Vtr(j, i) * (PtrT(j, i) - Pref);
}

// Adds to VdP the volume terms of the sloped transitions of mineral slot i in phase at T.
void trnvdp(int i, int phase, double T, double& VdP, Arr2<double, 3, NSLOT>& PtrT) {
  const Minref& m = minref;
  const int n = m.ntr(i);
  if (n < 1 || m.dPdTtr(1, i) == 0.0 || !(T > m.Ttr(1, i))) return;
  if ((n == 1 && phase == 2) || (n == 2 && phase == 3) ||
      (n == 2 && phase == 2 && T < m.Ttr(2, i)))
    return;
  if (n == 1 || (phase == 1 && T < m.Ttr(2, i))) {
    VdP = VdP + trnterm(i, 1, T, PtrT);
  } else if (phase == 2) {
    VdP = VdP + trnterm(i, 2, T, PtrT);
  } else {
    const double t2 = trnterm(i, 2, T, PtrT);
    const double t1 = trnterm(i, 1, T, PtrT);
    VdP = VdP + t2 + t1;
  }
}

}  // namespace

double taitvdp(double P, double T, double S, double n, double alpha, double K0, double K1,
               double K2) {
  const double aT = (1.0 + K1) / (1.0 + K1 + K0 * K2);
  const double bT = K1 / K0 - K2 / (1.0 + K1);
  const double cT = (1.0 + K1 + K0 * K2) / (K1 * K1 + K1 - K0 * K2);
  const double Pth = thermp(T, S, n, alpha, K0);
  const double Pk = P * BARKBAR;
  return (1.0 - aT) * Pk + aT * (std::pow(1.0 - bT * Pth, 1.0 - cT) -
                                 std::pow(1.0 + bT * (Pk - Pth), 1.0 - cT)) /
                               (bT * (cT - 1.0));
}

void vterms(int i, double P, double T, int phase, double& Vmin, double& VdP,
            Arr2<double, 3, NSLOT>& PtrT) {
  const Minref& m = minref;
  Vmin = m.VPrTrm(i);
  for (int j = 1; j <= phase - 1; ++j) Vmin += m.Vtr(j, i);
  // The Tait parameters divide by the bulk modulus, which is zero for minerals without
  // equation-of-state data (K'' >= 0): they are formed only where they are used.
  if (m.kappadp(i) >= 0.0) {
    VdP = (P - refval.Pref) * Vmin * CCBAR_CAL;
    fmtwrt(io.conout, "(/, \"Old VdP=\", f12.4, /)", {VdP});
  } else {
    VdP = Vmin *
          taitvdp(P, T, m.SPrTrm(i), m.numatoms(i), m.alpha(i), m.kappa(i), m.kappap(i),
                  m.kappadp(i)) *
          CCKBAR_CAL;
  }
  trnvdp(i, phase, T, VdP, PtrT);
}
