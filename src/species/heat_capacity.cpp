// Heat-capacity kernels and their integration from Tref across mineral phase transitions.
#include "species/heat_capacity.h"

#include <cmath>

#include "species/records.h"

double cp(double T, double a, double b, double c, double d) {
  return a + b * T + c / (T * T) + d / std::sqrt(T);
}

double cpdt(double T1, double T2, double a, double b, double c, double d) {
  return a * (T2 - T1) + (b / 2.0) * (T2 * T2 - T1 * T1) - c * (1.0 / T2 - 1.0 / T1) +
         2.0 * d * (std::sqrt(T2) - std::sqrt(T1));
}

double cpdlnt(double T1, double T2, double a, double b, double c, double d) {
  return a * std::log(T2 / T1) + b * (T2 - T1) - (c / 2.0) * (1.0 / (T2 * T2) - 1.0 / (T1 * T1)) -
         2.0 * d * (1.0 / std::sqrt(T2) - 1.0 / std::sqrt(T1));
}

namespace {

// The three kernels with the coefficients of phase p of mineral slot i, from T1 to T2.
void minpiece(int i, int p, double T1, double T2, double& CprdT, double& CprdlT) {
  const Minref& m = minref;
  const double a = m.cpm(1, p, i), b = m.cpm(2, p, i), c = m.cpm(3, p, i), d = m.cpm(4, p, i);
  CprdT += cpdt(T1, T2, a, b, c, d);
  CprdlT += cpdlnt(T1, T2, a, b, c, d);
}

}  // namespace

void cptrms(const Text<3>& kind, int i, int region, double T, double& Cp, double& CprdT,
            double& CprdlT) {
  const double Tref = refval.Tref;
  if (kind == "gas") {
    const Gasref& g = gasref;
    const double a = g.cpg(1, i), b = g.cpg(2, i), c = g.cpg(3, i), d = g.cpg(4, i);
    Cp = cp(T, a, b, c, d);
    CprdT = cpdt(Tref, T, a, b, c, d);
    CprdlT = cpdlnt(Tref, T, a, b, c, d);
    return;
  }
  const int r = (region >= 1 && region <= 3) ? region : 4;
  // Phase p holds from the lower end (Tref or transition p-1) to transition p; phase r up to T.
  CprdT = 0.0;
  CprdlT = 0.0;
  double lower = Tref;
  for (int p = 1; p < r; ++p) {
    const double upper = minref.Ttr(p, i);
    minpiece(i, p, lower, upper, CprdT, CprdlT);
    lower = upper;
  }
  minpiece(i, r, lower, T, CprdT, CprdlT);
  Cp = cp(T, minref.cpm(1, r, i), minref.cpm(2, r, i), minref.cpm(3, r, i), minref.cpm(4, r, i));
}
