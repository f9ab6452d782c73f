// The modified Tait equation of state with an Einstein thermal pressure.
#include "species/volume_terms.h"

#include <cmath>

namespace veltraq {

namespace {

// Constants of the equation of state, held at single precision.
constexpr double T0 = 298.1499938964844;       // reference temperature of the thermal pressure, K
constexpr double CALJ = 4.184000015258789;     // cal to J
constexpr double EINA = 10636.0;               // Einstein-temperature constants
constexpr double EINB = 6.440000057220459;
constexpr double BARKBAR = 0.0010000000474974513;  // bar to kbar

// Thermal pressure (kbar) at T (K) from the Einstein temperature of S (cal/(mol K)) and n atoms.
double thermp(double T, double S, double n, double alpha, double K0) {
  const double thetae = EINA / (S * CALJ / n + EINB);
  const double u0 = thetae / T0;
  const double xi0 = u0 * u0 * std::exp(u0) / ((std::exp(u0) - 1.0) * (std::exp(u0) - 1.0));
  return alpha * K0 * (thetae / xi0) *
         (1.0 / (std::exp(thetae / T) - 1.0) - 1.0 / (std::exp(thetae / T0) - 1.0));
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

}  // namespace veltraq
