// Heat-capacity function a + bT + c/T^2 + d/sqrt(T) of minerals and gases and its integrals.
#pragma once

namespace veltraq {

// Heat capacity at T (K) from the physical coefficients a, b, c, d.  Returned: cal/(mol K).
double cp(double T, double a, double b, double c, double d);
// Integral of Cp dT from T1 to T2 (K).  Returned: cal/mol.
double cpdt(double T1, double T2, double a, double b, double c, double d);
// Integral of Cp d ln T from T1 to T2 (K).  Returned: cal/(mol K).
double cpdlnt(double T1, double T2, double a, double b, double c, double d);

}  // namespace veltraq
