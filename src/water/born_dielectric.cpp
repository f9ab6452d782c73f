// Dielectric constant of H2O from a density polynomial with temperature-dependent
// coefficients (formulation jn91), its derivatives, and the Born functions.
#include "water/born.h"
#include "water/unit_factors.h"

namespace veltraq {

namespace {
// Evaluates the dielectric constant as a fourth-degree polynomial in density with
// temperature-dependent coefficients, differentiates it analytically, and converts the results to
// Born functions. born92 checks the range, then passes the output of jn91 straight to epsbrn. The
// density, beta, alpha and daldt must all belong to the same t and p, since nothing here
// recomputes them.
constexpr double tref = 298.15;  // reference temperature of the formulation, K
// Coefficients, stored at single precision.
constexpr double ae[10] = {14.703335762023926,  212.8462677001953, -115.44451904296875, 19.552108764648438,
                           -83.30348205566406,  32.13240051269531, -6.694098472595215,  -37.86201858520508,
                           68.87359619140625,   -27.294015884399414};
constexpr double tmaxc = 1000.001, pmax = 5000.001;  // range, degC and bar
constexpr int jnform = 4;                             // the formulation code that computes
}  // namespace

void born92(double t, double p, double d, double beta, double alpha, double daldt, double& eps, double& z,
            double& q, double& y, double& x, int epsopt) {
  eps = z = y = q = x = 0.0;
  // The zeros set above are the only sign of a refused state, so a caller can test eps for 0.
  if (t - tzero > tmaxc || p > pmax || epsopt != jnform) return;
  double dedp = 0.0, dedt = 0.0, d2edt2 = 0.0;
  jn91(t, d, beta, alpha, daldt, eps, dedp, dedt, d2edt2);
  epsbrn(eps, dedp, dedt, d2edt2, z, q, y, x);
}

void jn91(double t, double d, double beta, double alpha, double daldt, double& eps, double& dedp, double& dedt,
          double& d2edt2) {
  const double tr = tref, tau = t / tref;
  const double a1 = ae[0], a2 = ae[1], a3 = ae[2], a4 = ae[3], a5 = ae[4];
  const double a6 = ae[5], a7 = ae[6], a8 = ae[7], a9 = ae[8], a10 = ae[9];
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const double c[5] = {1.0, a1 / tau, a2 / tau + a3 + a4 * tau, a5 / tau + a6 * tau + a7 * tau * tau,
                       a8 / (tau * tau) + a9 / tau + a10};
  // Both derivative tables are taken by t in kelvin, not by tau; a change to c must be carried
  // into dc and d2c.
  const double dc[5] = {0.0, -a1 * tr / t2, a4 / tr - a2 * tr / t2, -a5 * tr / t2 + a6 / tr + 2.0 * a7 * t / (tr * tr),
                        -2.0 * a8 * tr * tr / t3 - a9 * tr / t2};
  const double d2c[5] = {0.0, 2.0 * a1 * tr / t3, 2.0 * a2 * tr / t3, 2.0 * a5 * tr / t3 + 2.0 * a7 / (tr * tr),
                         6.0 * a8 * tr * tr / t4 + 2.0 * a9 * tr / t3};
  eps = dedp = dedt = d2edt2 = 0.0;
  double dj = 1.0;  // d**j
  for (int j = 0; j <= 4; ++j) {
    eps += c[j] * dj;
    dedp += j * c[j] * dj;
    // Density varies too: d(d**j)/dt is -j * alpha * d**j, and by pressure it is j * beta * d**j.
    // At d = 0 only j = 0 contributes, giving eps = 1 and zero derivatives.
    dedt += dj * (dc[j] - j * alpha * c[j]);
    d2edt2 += dj * (d2c[j] - j * (alpha * dc[j] + c[j] * daldt) - j * alpha * (dc[j] - j * alpha * c[j]));
    dj *= d;
  }
  dedp *= beta;
}

void epsbrn(double eps, double dedp, double dedt, double d2edt2, double& z, double& q, double& y, double& x) {
  z = -1.0 / eps;
  q = dedp / (eps * eps);
  y = dedt / (eps * eps);
  // This is dy/dt, with dedt**2 / eps**3 rewritten as eps * y * y.
  x = d2edt2 / (eps * eps) - 2.0 * eps * y * y;
}

}  // namespace veltraq
