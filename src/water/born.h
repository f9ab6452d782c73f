// Dielectric constant of H2O (formulation jn91) and the Born functions.
#pragma once

namespace veltraq {

// Given: t, K; p, bar; d, g/cm3; beta, bar**-1; alpha, K**-1; daldt, K**-2; epsopt (only 4
// computes).  Returned: eps; Born functions z, q (bar**-1), y (K**-1), x (K**-2); all 0 above
// 1000.001 degC or 5000.001 bar or for another epsopt.
void born92(double t, double p, double d, double beta, double alpha, double daldt, double& eps, double& z,
            double& q, double& y, double& x, int epsopt);
// Given: t, K; d, g/cm3; beta, bar**-1; alpha, K**-1; daldt, K**-2.  Returned: eps and its
// derivatives dedp (bar**-1), dedt (K**-1), d2edt2 (K**-2).
void jn91(double t, double d, double beta, double alpha, double daldt, double& eps, double& dedp, double& dedt,
          double& d2edt2);
// Given: eps and its derivatives.  Returned: the Born functions z, q, y, x.
void epsbrn(double eps, double dedp, double dedt, double d2edt2, double& z, double& q, double& y, double& x);

}  // namespace veltraq
