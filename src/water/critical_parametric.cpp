// Parametric variables of the critical-region equation: the s terms, the second-derivative
// sums, (r, theta) from the two linear-model relations, and (T, rho) to (r, theta).
#include <cmath>

#include "water/critical_region.h"
#include "water/critical_terms.h"
#include "water/power.h"
#include "water/workspace.h"

namespace veltraq {

using namespace lvs;

namespace {
// Maps temperature and density to the parametric variables (r, theta) and evaluates the s terms
// and second-derivative sums there. conver guesses the k0 part of the density, rtheta inverts it
// to (r, theta), and convres measures the density left over, which secant drives towards zero. The
// chemical-potential difference feeds back into the temperature variable y on each evaluation, so
// r, th, amu and y must travel together through the iteration.
constexpr double tiny = 1.0e-12;

// Zero counts as positive, so a zero density difference selects the th = +1 branch.
double sgn(double x) { return x >= 0.0 ? 1.0 : -1.0; }

// k(i), exponent offset e(i) and the theta polynomial of s_i: s(th) = p + q th**2.
struct Term {
  double k, e, p, q;
};
// The second term reuses the formulas of the first with its exponents shifted by e; see ai, bi and
// gi in auxsum.
Term term(int i) {
  if (i == 1) return {xk0(), 0.0, coefs.a(17), coefs.a(18)};
  return {xk1(), dexp(), coefs.a(19), coefs.a(20)};
}
}  // namespace

void ss(double r, double th, double s[2], double sd[2]) {
  const double a = aa(), t2 = th * th;
  s[0] = a * xk0() * power(r, 1.0 - alpha()) * (coefs.a(17) + coefs.a(18) * t2);
  s[1] = a * xk1() * power(r, 1.0 - coefs.q(15)) * (coefs.a(19) + coefs.a(20) * t2);
  // Derivatives of the theta polynomials alone, without the factors a, k and the power of r that s
  // carries.
  sd[0] = 2.0 * coefs.a(18) * th;
  sd[1] = 2.0 * coefs.a(20) * th;
}

lvs::Auxsum lvs::auxsum(double r, double th) {
  Auxsum u;
  const double t = th * th, b2 = bsq(), bd = besq();
  const double gam = beta() * (delta() - 1.0), tau = 2.0 * bd - 1.0;
  // g is the denominator shared by all three sums and gt is its theta derivative, needed for the
  // quotient rule below.
  const double g = 1.0 + (b2 * tau - 3.0) * t - b2 * (tau - 2.0) * t * t;
  const double gt = 2.0 * th * (b2 * tau - 3.0) - 4.0 * b2 * (tau - 2.0) * t * th;
  for (int i = 1; i <= 2; ++i) {
    const Term c = term(i);
    const double ai = alpha() - c.e, bi = beta() + c.e, gi = gam - c.e;
    const double si = c.p + c.q * t, sdi = 2.0 * c.q * th, sddi = 2.0 * c.q;
    const double nw = (1.0 - ai) * (1.0 - 3.0 * t) * si - bd * (1.0 - t) * th * sdi;
    const double nwt = (1.0 - ai) * (-6.0 * th * si + (1.0 - 3.0 * t) * sdi) -
                       bd * ((1.0 - 3.0 * t) * sdi + (1.0 - t) * th * sddi);
    const double ny = (1.0 - 3.0 * t) * bi * th - bd * (1.0 - t) * th;
    const double nyt = bi * (1.0 - 9.0 * t) - bd * (1.0 - 3.0 * t);
    const double nz = 1.0 - (1.0 - 2.0 * bi) * b2 * t;
    const double nzt = -2.0 * (1.0 - 2.0 * bi) * b2 * th;
    const double rw = power(r, -ai) * c.k, ry = power(r, bi - 1.0) * c.k, rz = power(r, -gi) * c.k;
    const double w = rw * nw / g, y = ry * ny / g, z = rz * nz / g;
    u.sw += w;
    u.sy += y;
    u.sz += z;
    // Each term is a power of r times a function of theta, so its r derivative is exponent * term
    // / r; r must not be zero.
    u.swr += -ai * w / r;
    u.syr += (bi - 1.0) * y / r;
    u.szr += -gi * z / r;
    u.swt += rw * (nwt * g - nw * gt) / (g * g);
    u.syt += ry * (nyt * g - ny * gt) / (g * g);
    u.szt += rz * (nzt * g - nz * gt) / (g * g);
  }
  return u;
}

void aux(double r, double th, double& d11, double& d10, double& chi) {
  Auxsum u;
  // At r = 0 the sums keep their initial values, avoiding the division by r in auxsum.
  if (r != 0.0) u = auxsum(r, th);
  const double a = aa(), c = cc();
  d11 = a * u.sw;
  d10 = a * c * u.sw + u.sy;
  chi = u.sz / a + 2.0 * c * u.sy + c * c * a * u.sw;
}

// Solves y = r * (1 - b2 * th**2) and d = k0 * r**be * th for r and th. Both are also inputs: when
// d and y are both tiny, or the iteration does not converge, r stays as the caller set it.
void rtheta(double& r, double& th, double d, double y) {
  const double b2 = bsq(), b = std::sqrt(b2), be = beta(), k0 = xk0();
  if (std::fabs(d) < tiny) {
    if (std::fabs(y) >= tiny) {
      if (y < 0.0) {
        th = sgn(d);
        r = std::fabs(y / (1.0 - b2));
      } else {
        th = 1.0e-12;
        r = y;
      }
      return;
    }
  } else if (std::fabs(y) < tiny) {
    th = sgn(d) / b;
    r = power(d / (th * k0), 1.0 / be);
    return;
  } else {
    // Starting value for z = b * |th|. For y < 0 it is linear in y, from 1 at y = 0 to b on the
    // boundary th = 1; for y > 0 it falls from 1 towards 0.
    double z = y < 0.0 ? 1.0 - (1.0 - b) * y / (1.0 - b2) * power(k0 / std::fabs(d), 1.0 / be)
                       : power(1.0 + y * power(k0 / (b * std::fabs(d)), 1.0 / be), -be);
    // Beyond the boundary theta is held at +1 or -1 and r follows from y alone, so d is no longer
    // matched.
    if (z > 1.00234 * b) {
      th = sgn(d);
      r = std::fabs(y / (1.0 - b2));
      return;
    }
    const double kk = -(d * b / k0) / power(std::fabs(y), be);
    z = std::copysign(z, d);
    for (int pass = 1; pass <= 16; ++pass) {
      const double z3 = 1.0 - z * z;
      // Newton step for z + kk * |1 - z*z|**be = 0, with the slope simplified by using that
      // equation itself.
      const double dz = z3 * (z + kk * power(std::fabs(z3), be)) / (2.0 * be * z * z + z3);
      z -= dz;
      if (std::fabs(dz / z) < tiny) {
        th = z / b;
        r = std::fabs(y / (1.0 - z * z));
        return;
      }
    }
  }
  if (std::fabs(th) > 1.0001) th /= std::fabs(th);
}

namespace {
// Chemical-potential difference, temperature variable, s terms and the k1 term w (k1 part plus
// c s2) at (r, th); returns the residual of the density relation for the k0 term d.
double convres(double rhot, double dtw, double rhodi, double d, double r, double th, double& amu, double& y,
               double s[2], double& w) {
  double sd[2];
  amu = aa() * power(r, besq()) * th * (1.0 - th * th);
  // The caller's next rtheta call uses this updated y.
  y = dtw + cc() * amu;
  ss(r, th, s, sd);
  w = xk1() * power(r, beta() + dexp()) * th + cc() * s[1];
  return rhot - rhodi - (cc() * s[0] + d + w);
}

// Secant passes on the k0 term from the points (d1, e1), (d2, e2).  Returns the last residual.
double secant(double rhot, double dtw, double rhodi, double d1, double e1, double d2, double e2, double& r,
              double& th, double& amu, double& y, double s[2]) {
  double w = 0.0;
  for (int pass = 1; pass <= 10; ++pass) {
    // For example, d1 = 0.2, e1 = 0.01, d2 = 0.21, e2 = 0.005 give a slope of -0.5 and dn = 0.22.
    const double dn = d1 - e1 / ((e2 - e1) / (d2 - d1));
    rtheta(r, th, dn, y);
    const double en = convres(rhot, dtw, rhodi, dn, r, th, amu, y, s, w);
    d1 = d2;
    e1 = e2;
    d2 = dn;
    e2 = en;
    if (std::fabs(en) < 1.0e-6) break;
  }
  return e2;
}
}  // namespace

void conver(double rhot, double dtw, double& amu, double& th, double& r, double s[2], double& rhodi, double& err, WaterWorkspace& ws) {
  const double b2 = bsq(), c = cc();
  double sd[2];
  // The start assumes zero chemical-potential difference: th = 0 above the critical temperature
  // variable, otherwise th = 1. With b2 = 2 and dtw = -0.01, r becomes 0.01.
  r = dtw;
  th = 0.0;
  if (dtw <= 0.0) {
    r = dtw / (1.0 - b2);
    th = 1.0;
  }
  ss(r, th, s, sd);
  rhodi = 1.0 + q9() * dtw;
  const double dd = rhot - rhodi - c * (s[0] + s[1]);
  amu = 0.0;
  // A density within the half-width of the coexistence curve is two-phase: theta goes to the
  // nearer side, amu stays 0, and err = 1 is a marker, not a residual.
  if (dtw <= 0.0 && std::fabs(dd) <= xk0() * power(r, beta()) + xk1() * power(r, beta() + dexp())) {
    th = sgn(dd);
    err = 1.0;
  } else {
    if (dd == 0.0) {
      th = 0.0;
      r = dtw;
    }
    double y = dtw, w = 0.0;
    const double d1 = dd;
    rtheta(r, th, d1, y);
    const double e1 = convres(rhot, dtw, rhodi, d1, r, th, amu, y, s, w);
    err = e1;
    if (std::fabs(e1) >= 1.0e-5) {
      double d2 = rhot - rhodi - c * s[0] + w;
      // Equal points would make the secant slope 0/0.
      if (d2 == d1) d2 = d1 - 1.0e-6;
      rtheta(r, th, d2, y);
      const double e2 = convres(rhot, dtw, rhodi, d2, r, th, amu, y, s, w);
      err = std::fabs(e2) <= 1.0e-5 ? e2 : secant(rhot, dtw, rhodi, d1, e1, d2, e2, r, th, amu, y, s);
    }
  }
  ws.abc2.r = r;
  ws.abc2.th = th;
}

}  // namespace veltraq
