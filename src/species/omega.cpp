// Born coefficient of an aqueous species and its derivatives from the solvent function g.
#include <cmath>

#include "species/aqueous.h"

namespace veltraq {

namespace {

constexpr double RE0 = 3.082;  // Å added to g in the effective electrostatic radius

}  // namespace

void omeg92(double g, double dgdp, double dgdt, double d2gdt2, double wref, double Z, double& w,
            double& dwdp, double& dwdt, double& d2wdt2, const Text<20>& name) {
  if (Z == 0.0 || name == "H+") {
    w = wref;
    dwdp = dwdt = d2wdt2 = 0.0;
    return;
  }
  const double eta = aqscon.eta;
  const double aZ = std::fabs(Z);
  const double reref = Z * Z / (wref / eta + Z / (RE0 + aqscon.gref));
  const double re = reref + aZ * g;
  const double rg = RE0 + g;
  w = eta * (Z * Z / re - Z / rg);
  const double z3 = aZ * aZ * aZ / (re * re) - Z / (rg * rg);
  const double z4 = Z * Z * Z * Z / (re * re * re) - Z / (rg * rg * rg);
  dwdp = -eta * z3 * dgdp;
  dwdt = -eta * z3 * dgdt;
  d2wdt2 = 2.0 * eta * z4 * dgdt * dgdt - eta * z3 * d2gdt2;
}

}  // namespace veltraq
