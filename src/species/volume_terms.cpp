// The modified Tait equation of state with an Einstein thermal pressure.
#include "species/volume_terms.h"

#include <cmath>

#include "species/species_data.h"

namespace veltraq {

namespace {

// Constants of the equation of state, held at single precision.
constexpr double T0 = 298.1499938964844;       // reference temperature of the thermal pressure, K
constexpr double CALJ = 4.184000015258789;     // cal to J
constexpr double EINA = 10636.0;               // Einstein-temperature constants
constexpr double EINB = 6.440000057220459;
constexpr double BARKBAR = 0.0010000000474974513;  // bar to kbar

// Thermal pressure and its first two temperature derivatives.
struct ThermalPressure {
  double p = 0, dp = 0, d2p = 0;  // kbar, kbar/K, kbar/K2
};

// Thermal pressure at T (K) from the Einstein temperature of S (cal/(mol K)) and n atoms:
// Pth = alpha K0 (thetae / xi0) (1/(e^(thetae/T) - 1) - 1/(e^(thetae/T0) - 1)), whose slope is
// alpha K0 xi(T)/xi0 with xi(u) = u^2 e^u/(e^u - 1)^2, u = thetae/T.
ThermalPressure thermp(double T, double S, double n, double alpha, double K0) {
  const double thetae = EINA / (S * CALJ / n + EINB);
  const double u0 = thetae / T0;
  const double xi0 = u0 * u0 * std::exp(u0) / ((std::exp(u0) - 1.0) * (std::exp(u0) - 1.0));
  const double u = thetae / T, eu = std::exp(u), em = eu - 1.0;
  const double xi = u * u * eu / (em * em);
  ThermalPressure t;
  t.p = alpha * K0 * (thetae / xi0) * (1.0 / em - 1.0 / (std::exp(thetae / T0) - 1.0));
  t.dp = alpha * K0 * xi / xi0;
  t.d2p = -t.dp / T * (2.0 + u - 2.0 * u * eu / em);
  return t;
}

}  // namespace

// V/V0 = 1 - a (1 - (1 + b (p - Pth))^-c) with p in kbar; its integral F(p) from the reference
// pressure pr depends on T through Pth alone, with dF/dPth = a (ur^-c - u^-c) and
// d2F/dPth2 = a b c (ur^-(c+1) - u^-(c+1)), u = 1 + b (p - Pth), ur the same at pr.
TaitTerms tait(double P, double T, double S, double n, double alpha, double K0, double K1,
               double K2) {
  const double a = (1.0 + K1) / (1.0 + K1 + K0 * K2);
  const double b = K1 / K0 - K2 / (1.0 + K1);
  const double c = (1.0 + K1 + K0 * K2) / (K1 * K1 + K1 - K0 * K2);
  const ThermalPressure th = thermp(T, S, n, alpha, K0);
  const double pk = P * BARKBAR, pr = thermo::PREF * BARKBAR;
  const double u = 1.0 + b * (pk - th.p), ur = 1.0 + b * (pr - th.p);
  const double uc = std::pow(u, -c), urc = std::pow(ur, -c);
  const double fp = a * (urc - uc);
  const double fpp = a * b * c * (urc / ur - uc / u);
  TaitTerms t;
  t.v = 1.0 - a * (1.0 - uc);
  t.vdp = (1.0 - a) * (pk - pr) + a * (ur * urc - u * uc) / (b * (c - 1.0));
  t.dvdp = fp * th.dp;
  t.d2vdp = fpp * th.dp * th.dp + fp * th.d2p;
  return t;
}

}  // namespace veltraq
