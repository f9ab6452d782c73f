// Dielectric constant of H2O (Fernandez et al. 1997) with analytic first and second
// derivatives in temperature and density, and the Born functions.
#include "water/dielectric_r897.h"

#include <cmath>
#include <cstdio>

namespace veltraq {

namespace dielectric97 {
namespace {

constexpr double tc = 647.096, rhoc = 0.322;  // reducing temperature K, density g/cm3
constexpr double boltz = 1.380658e-23;        // J/K
constexpr double avog = 6.0221367e23;         // 1/mol
constexpr double polar = 1.636e-40;           // mean molecular polarizability, C2/(J m2)
constexpr double eps0 = 8.854187817e-12;      // permittivity of vacuum, C2/(J m)
constexpr double dipole = 6.138e-30;          // dipole moment of the isolated molecule, C m
constexpr double molar = 0.018015268;         // kg/mol
constexpr double gcm3 = 1000.0;               // kg/m3 per g/cm3

// Harmonic (Kirkwood g) terms N_h delta^i_h (Tc/T)^j_h and the last term N12 delta (T/228 - 1)^-1.2.
constexpr double nh[11] = {0.978224486826, -0.957771379375, 0.237511794148, 0.714692244396,
                           -0.298217036956, -0.108863472196, 0.949327488264e-1, -0.980469816509e-2,
                           0.165167634970e-4, 0.937359795772e-4, -0.123179218720e-9};
constexpr int ih[11] = {1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 10};
constexpr double jh[11] = {0.25, 1.0, 2.5, 1.5, 1.5, 2.5, 2.0, 2.0, 5.0, 0.5, 10.0};
constexpr double n12 = 0.196096504426e-2, q12 = 1.2;

// A = acoef rho g / T and B = bcoef rho (rho in g/cm3).
constexpr double acoef = avog * dipole * dipole * gcm3 / (molar * eps0 * boltz);
constexpr double bcoef = avog * polar * gcm3 / (3.0 * molar * eps0);

// A function of (T, rho) and its first and second partial derivatives.
struct D2 {
  double f = 0.0, t = 0.0, r = 0.0, tt = 0.0, tr = 0.0, rr = 0.0;
};

// Kirkwood factor g(T, rho).
D2 kirkwood(double t, double rho) {
  D2 g;
  g.f = 1.0;
  const double delta = rho / rhoc, tau = tc / t;
  for (int h = 0; h < 11; ++h) {
    const double i = ih[h], j = jh[h];
    // term = N delta^i tau^j; d/drho = i/rho term; d/dT = -j/T term
    const double base = nh[h] * std::pow(tau, j);
    const double di = std::pow(delta, ih[h] - 1) / rhoc;  // delta^(i-1)/rhoc = d delta^i/drho / i
    const double term = base * di * rho;                  // N delta^i tau^j
    g.f += term;
    g.r += base * i * di;
    g.rr += ih[h] >= 2 ? base * i * (i - 1.0) * std::pow(delta, ih[h] - 2) / (rhoc * rhoc) : 0.0;
    g.t += -j / t * term;
    g.tt += j * (j + 1.0) / (t * t) * term;
    g.tr += -j / t * base * i * di;
  }
  const double u = t / tlow - 1.0, pw = std::pow(u, -q12);
  const double c = n12 / rhoc;  // N12 delta = c rho
  g.f += c * rho * pw;
  g.r += c * pw;
  const double pw1 = -q12 * pw / u / tlow;                            // d/dT of u^-1.2
  const double pw2 = q12 * (q12 + 1.0) * pw / (u * u) / (tlow * tlow);  // d2/dT2
  g.t += c * rho * pw1;
  g.tt += c * rho * pw2;
  g.tr += c * pw1;
  return g;
}

}  // namespace

std::expected<Epsilon, std::string> epsilon(double t, double rho) {
  if (!(t > tlow) || !(rho >= 0.0) || !std::isfinite(t) || !std::isfinite(rho)) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "dielectric constant: temperature %.10g K must exceed %g K and density %.10g g/cm3 "
                  "be non-negative", t, tlow, rho);
    return std::unexpected(std::string(buf));
  }
  const D2 g = kirkwood(t, rho);
  // A = acoef rho g / T and its derivatives
  const double k = acoef / t;
  D2 a;
  a.f = k * rho * g.f;
  a.r = k * (g.f + rho * g.r);
  a.rr = k * (2.0 * g.r + rho * g.rr);
  a.t = k * rho * (g.t - g.f / t);
  a.tt = k * rho * (g.tt - 2.0 * g.t / t + 2.0 * g.f / (t * t));
  a.tr = k * (g.t + rho * g.tr - (g.f + rho * g.r) / t);
  const double b = bcoef * rho, bd = bcoef;  // B and dB/drho
  // eps = F(A, B) = (1 + A + 5B + sqrt(W)) / (4 (1 - B)), W = 9 + 2A + 18B + A^2 + 10AB + 9B^2
  const double w = 9.0 + 2.0 * a.f + 18.0 * b + a.f * a.f + 10.0 * a.f * b + 9.0 * b * b, s = std::sqrt(w);
  const double wa = 2.0 + 2.0 * a.f + 10.0 * b, wb = 18.0 + 10.0 * a.f + 18.0 * b;
  const double sa = wa / (2.0 * s), sb = wb / (2.0 * s);
  const double saa = 2.0 / (2.0 * s) - wa * wa / (4.0 * s * w), sab = 10.0 / (2.0 * s) - wa * wb / (4.0 * s * w);
  const double sbb = 18.0 / (2.0 * s) - wb * wb / (4.0 * s * w);
  const double n = 1.0 + a.f + 5.0 * b + s, dn = 4.0 * (1.0 - b);
  const double fa = (1.0 + sa) / dn, fb = (5.0 + sb) / dn + 4.0 * n / (dn * dn);
  const double faa = saa / dn, fab = sab / dn + 4.0 * (1.0 + sa) / (dn * dn);
  const double fbb = sbb / dn + 8.0 * (5.0 + sb) / (dn * dn) + 32.0 * n / (dn * dn * dn);
  Epsilon e;
  e.eps = n / dn;
  e.et = fa * a.t;
  e.er = fa * a.r + fb * bd;
  e.ett = faa * a.t * a.t + fa * a.tt;
  e.etr = faa * a.t * a.r + fab * a.t * bd + fa * a.tr;
  e.err = faa * a.r * a.r + 2.0 * fab * a.r * bd + fbb * bd * bd + fa * a.rr;
  return e;
}

std::expected<Born, std::string> born(double t, const WaterDerivs& w) {
  const auto e = epsilon(t, w.rho);
  if (!e) return std::unexpected(e.error());
  const double rt = -w.rho * w.alpha, rp = w.rho * w.beta;
  const double rtt = w.rho * (w.alpha * w.alpha - w.daldt);
  const double dedt = e->et + e->er * rt, dedp = e->er * rp;
  const double d2edt2 = e->ett + 2.0 * e->etr * rt + e->err * rt * rt + e->er * rtt;
  const double e2 = e->eps * e->eps;
  Born b;
  b.eps = e->eps;
  b.z = -1.0 / e->eps;
  b.y = dedt / e2;
  b.q = dedp / e2;
  b.x = d2edt2 / e2 - 2.0 * dedt * dedt / (e2 * e->eps);
  return b;
}

}  // namespace dielectric97

}  // namespace veltraq
