// Solvent function g of the Born coefficients of charged aqueous species and its derivatives.
#include <cmath>

#include "species/aqueous.h"

namespace veltraq {

namespace {

// Coefficients of a_g and b_g in TC (°C), and of the correction between 155 and 355 °C.
constexpr double C[6] = {-2.037662, 5.747e-03, -6.557892e-06, 6.107361, -1.074377e-02, 1.268348e-05};
constexpr double CC[3] = {36.66666, -1.504956e-10, 5.017997e-14};

// Exponents of the correction in temperature, held at single precision.
constexpr double X48 = 4.800000190734863, X38 = 3.799999952316284, X28 = 2.799999952316284;
// Coefficients of its first and second temperature derivatives: 4.8/300, 16/300,
// 4.8·3.8/300² and 16·15/300².
constexpr double DFT1 = 0.016, DFT2 = 0.05333333333333334;
constexpr double D2FT1 = 0.00020266666666666664, D2FT2 = 0.0026666666666666666;

// Correction band: temperature bounds, °C, and highest pressure, bar (all inclusive).
constexpr double TBAND_LO = 155.0, TBAND_HI = 355.0, PBAND = 1000.0;

// Subtracts the correction f(TC, P) of the band from g and its derivatives.
void gcorr(double TC, double P, double& g, double& dgdp, double& dgdt, double& d2gdt2) {
  const double x = (TC - TBAND_LO) / 300.0;
  const double ft = std::pow(x, X48) + CC[0] * std::pow(x, 16);
  const double dftdt = DFT1 * std::pow(x, X38) + DFT2 * CC[0] * std::pow(x, 15);
  const double d2ftdt2 = D2FT1 * std::pow(x, X28) + D2FT2 * CC[0] * std::pow(x, 14);
  const double dp = PBAND - P;
  const double fp = CC[1] * dp * dp * dp + CC[2] * dp * dp * dp * dp;
  const double dfpdp = -3.0 * CC[1] * dp * dp - 4.0 * CC[2] * dp * dp * dp;
  g -= ft * fp;
  dgdp -= ft * dfpdp;
  dgdt -= fp * dftdt;
  d2gdt2 -= fp * d2ftdt2;
}

}  // namespace

void gfun92(double TC, double P, double Dw, double betaw, double alphaw, double daldTw,
            double& g, double& dgdp, double& dgdt, double& d2gdt2, int gfnopt) {
  g = dgdp = dgdt = d2gdt2 = 0.0;
  if (TC <= 1000.0001 && P <= 5000.0001 && gfnopt == 3)
    gshok2(TC, P, Dw, betaw, alphaw, daldTw, g, dgdp, dgdt, d2gdt2);
}

void gshok2(double TC, double P, double Dw, double betaw, double alphaw, double daldTw,
            double& g, double& dgdp, double& dgdt, double& d2gdt2) {
  const double D = Dw;
  if (D >= 1.0) return;
  const double ag = C[0] + C[1] * TC + C[2] * TC * TC;
  const double bg = C[3] + C[4] * TC + C[5] * TC * TC;
  const double w = 1.0 - D;
  g = ag * std::pow(w, bg);
  const double dgdd = -ag * bg * std::pow(w, bg - 1.0);
  dgdp = dgdd * D * betaw;

  const double dDdT = -D * alphaw;
  const double d2DdT2 = -D * (daldTw - alphaw * alphaw);
  const double dadT = C[1] + 2.0 * C[2] * TC, d2adT2 = 2.0 * C[2];
  const double dbdT = C[4] + 2.0 * C[5] * TC, d2bdT2 = 2.0 * C[5];
  const double B = std::pow(w, bg);
  const double lam = std::log(w);
  const double w1 = std::pow(w, bg - 1.0), w2 = std::pow(w, bg - 2.0);
  const double dBdT = -bg * w1 * dDdT + lam * B * dbdT;
  const double d2BdT2 = lam * dbdT * dBdT + lam * B * d2bdT2 -
                        bg * dDdT * (lam * w1 * dbdT - (bg - 1.0) * w2 * dDdT) -
                        w1 * dbdT * dDdT - bg * w1 * d2DdT2 - B * dbdT * dDdT / w;
  dgdt = ag * dBdT + B * dadT;
  d2gdt2 = ag * d2BdT2 + 2.0 * dBdT * dadT + B * d2adT2;

  if (TC >= TBAND_LO && TC <= TBAND_HI && P <= PBAND) gcorr(TC, P, g, dgdp, dgdt, d2gdt2);
}

}  // namespace veltraq
