// Heat-capacity function a + bT + c/T^2 + d/sqrt(T) of minerals and gases and its integrals
// from the reference temperature, across the phase transitions of a mineral.
#pragma once

#include "common/fixed_text.h"

// Heat capacity at T (K) from the physical coefficients a, b, c, d.  Returned: cal/(mol K).
double cp(double T, double a, double b, double c, double d);
// Integral of Cp dT from T1 to T2 (K).  Returned: cal/mol.
double cpdt(double T1, double T2, double a, double b, double c, double d);
// Integral of Cp d ln T from T1 to T2 (K).  Returned: cal/(mol K).
double cpdlnt(double T1, double T2, double a, double b, double c, double d);

// Heat-capacity terms of gas slot i (kind "gas") or mineral slot i (kind "min") at T (K).
// Given: region, the heat-capacity region of a mineral (1..3, any other value 4; gases pass 1).
// Returned: Cp at T; CprdT, the integral of Cp dT and CprdlT, of Cp d ln T, from Tref to T.
void cptrms(const Text<3>& kind, int i, int region, double T, double& Cp, double& CprdT,
            double& CprdlT);
