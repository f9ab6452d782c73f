// Heat-capacity kernels: Cp and its integrals in T and in ln T.
#include "species/heat_capacity.h"

#include <cmath>

namespace veltraq {

double cp(double T, double a, double b, double c, double d) {
  return a + b * T + c / (T * T) + d / std::sqrt(T);
}

double cpdt(double T1, double T2, double a, double b, double c, double d) {
  // The c term is subtracted because c/T^2 integrates to -c/T. Swapping T1 and T2 flips the sign
  // of the result.
  return a * (T2 - T1) + (b / 2.0) * (T2 * T2 - T1 * T1) - c * (1.0 / T2 - 1.0 / T1) +
         2.0 * d * (std::sqrt(T2) - std::sqrt(T1));
}

double cpdlnt(double T1, double T2, double a, double b, double c, double d) {
  // Each Cp term is divided by T before integrating, so both temperatures must be above zero.
  return a * std::log(T2 / T1) + b * (T2 - T1) - (c / 2.0) * (1.0 / (T2 * T2) - 1.0 / (T1 * T1)) -
         2.0 * d * (1.0 / std::sqrt(T2) - 1.0 / std::sqrt(T1));
}

}  // namespace veltraq
