// Residual Helmholtz function of the HGK equation: 36 power terms in 1 - exp(-rho) and
// T0/T, and four Gaussian-type additional terms, with analytic derivatives.
#include "water/hgk_residual.h"

#include <cmath>

#include "water/hgk_records.h"
#include "water/limits.h"
#include "water/power.h"

namespace veltraq {

namespace {

// Integer power by repeated multiplication (base of either sign).
double ipow(double x, int n) {
  double r = 1.0;
  for (int i = 0; i < (n < 0 ? -n : n); ++i) r *= x;
  return n < 0 ? 1.0 / r : r;
}

// Powers of y = 1 - exp(-rho) that the power terms use, each computed once per evaluation,
// beside those of T0/T and the temperature factors of the temperature parts.
struct Ypowers {
  static constexpr int maxk = 9;
  const Tempterms* tt;
  double y[maxk + 1];  // y**n
};

// y**0 .. y**maxk by form.  At y = 0 (a density below 1e-16 g/cm3) power's rules whatever the
// form: y**0 has no value, and the request is refused.
void powers(double y, const Tempterms& tt, Powers form, Ypowers& w) {
  w.tt = &tt;
  if (form == Powers::product && y > 0.0) return productpowers(y, 0, Ypowers::maxk, w.y);
  for (int n = 0; n <= Ypowers::maxk; ++n) w.y[n] = power(y, n);
}

// A power term's constants: g, k (the power of y is k), l (of T0/T), and k - 1 and k as doubles.
struct Powcoef {
  double g;
  int k, l;
  double km1, kd;
};

struct Powcoefs {
  Powcoef c[40];
};

Powcoefs makecoefs() {
  Powcoefs s{};
  for (int i = 1; i <= nconst.nc; ++i) {
    const int k = nconst.ii(i) + 1;
    s.c[i - 1] = {nconst.g(i), k, nconst.jj(i) - 1, static_cast<double>(k - 1), static_cast<double>(k)};
  }
  return s;
}

const Powcoefs powcoefs = makecoefs();

// Adds power term i.  e = exp(-rho).
void powterm(int i, const Ypowers& w, double e, Resneed need, Resder& r) {
  const Powcoef& c = powcoefs.c[i - 1];
  const int k = c.k, li = c.l;
  const double tl = w.tt->tz[li];
  const double ykm1 = w.y[k - 1];
  const double f = ykm1 * e;                                // d(y**k / k)/drho
  const double ykm2 = k >= 2 ? w.y[k - 2] : 0.0;
  const double fy = c.km1 * ykm2 * e - ykm1;                // df/dy
  const double gt = c.g * tl;
  r.ad += gt * f;
  r.add += gt * e * fy;
  if (need == Resneed::pressure) return;
  const double t1 = w.tt->t1[li], t2 = w.tt->t2[li];        // (d/dT, d2/dT2 of tz**l) / tz**l
  const double y = w.y[1];
  r.a += gt / c.kd * ykm1 * y;
  r.at += gt / c.kd * t1 * ykm1 * y;
  r.att += gt / c.kd * t2 * ykm1 * y;
  r.adt += gt * t1 * f;
  if (need != Resneed::third) return;
  const double ykm3 = k >= 3 ? w.y[k - 3] : 0.0;
  const double fyy = c.km1 * (k - 2) * ykm3 * e - 2.0 * c.km1 * ykm2;
  r.addt += gt * t1 * e * fy;
  r.adtt += gt * t2 * f;
  r.addd += gt * e * (e * fyy - fy);
}

// Polynomial in delta with exponents -3..12, as coefficients; the additional terms'
// delta**m exp(-alpha delta**k) derivatives are exp(-alpha delta**k) times such polynomials.
struct Poly {
  static constexpr int lo = -3, hi = 12;
  double c[hi - lo + 1] = {};
  double& at(int n) { return c[n - lo]; }
  double at(int n) const { return c[n - lo]; }
};

// d/d(delta) of e*p over e, with e = exp(-alpha delta**k).
Poly nextder(const Poly& p, double alpha, int k) {
  Poly q;
  for (int n = Poly::lo; n <= Poly::hi; ++n) {
    if (p.at(n) == 0.0) continue;
    if (n - 1 >= Poly::lo) q.at(n - 1) += n * p.at(n);
    q.at(n + k - 1) -= alpha * k * p.at(n);
  }
  return q;
}

// Powers x**n for n = lo..hi, by the repeated multiplication ipow does (so the same values).
struct Xpow {
  double v[Poly::hi - Poly::lo + 1];
  explicit Xpow(double x) {
    double r = 1.0;
    v[-Poly::lo] = 1.0;
    for (int n = 1; n <= Poly::hi; ++n) v[n - Poly::lo] = r *= x;
    for (int n = 1; n <= -Poly::lo; ++n) v[-n - Poly::lo] = 1.0 / v[n - Poly::lo];
  }
  double at(int n) const { return v[n - Poly::lo]; }
};

// The nonzero coefficients of a polynomial, by ascending exponent.
struct Sparse {
  int n[Poly::hi - Poly::lo + 1];
  double c[Poly::hi - Poly::lo + 1];
  int size = 0;
};

Sparse sparse(const Poly& p) {
  Sparse q;
  for (int n = Poly::lo; n <= Poly::hi; ++n)
    if (p.at(n) != 0.0) q.n[q.size] = n, q.c[q.size++] = p.at(n);
  return q;
}

// The polynomial at x: its terms added by ascending exponent.
double eval(const Sparse& p, const Xpow& x) {
  double s = 0.0;
  for (int k = 0; k < p.size; ++k) s += p.c[k] * x.at(p.n[k]);
  return s;
}

// The polynomials of delta**m exp(-alpha delta**k) and its first three derivatives for the
// four additional terms; they depend on the constants only and are formed once.
struct Addpolys {
  Sparse p[4][4];  // [term j - 1][order]
};

Addpolys makepolys() {
  Addpolys s;
  for (int j = 1; j <= 4; ++j) {
    const int i = j + 36;
    Poly p;
    p.at(nconst.jj(i)) = 1.0;
    s.p[j - 1][0] = sparse(p);
    for (int o = 1; o <= 3; ++o) {
      p = nextder(p, addcon.aad(j), nconst.ii(i));
      s.p[j - 1][o] = sparse(p);
    }
  }
  return s;
}

const Addpolys addpolys = makepolys();

const Sparse& addpoly(int j, int order) { return addpolys.p[j - 1][order]; }

// exp(x), or 0 at or below the lowest argument.
double expcut(double x) { return x <= tolers.exptol ? 0.0 : std::exp(x); }

// The temperature parts of the residual function at t into tt, with the powers by form, unless
// they are of t and form already.
void temperature(double t, Powers form, Tempterms& tt) {
  if (tt.t == t && tt.form == form) return;
  const double tz = aconst.tz / t;
  if (form == Powers::product) {
    productpowers(tz, 0, Tempterms::maxl, tt.tz);
  } else {
    for (int l = 0; l <= Tempterms::maxl; ++l) tt.tz[l] = power(tz, l);
  }
  for (int li = 0; li <= Tempterms::maxl; ++li) {
    const double l = li;
    tt.t1[li] = -l / t;
    tt.t2[li] = l * (l + 1.0) / (t * t);
  }
  for (int j = 1; j <= Tempterms::nadd; ++j) {
    const double tj = addcon.atz(j), be = addcon.aat(j);
    const double tau = t / tj - 1.0;
    const double e2 = expcut(-be * tau * tau);
    tt.s[j - 1][0] = e2;
    tt.s[j - 1][1] = -2.0 * be * tau * e2 / tj;
    tt.s[j - 1][2] = (4.0 * be * be * tau * tau - 2.0 * be) * e2 / (tj * tj);
  }
  tt.t = t;
  tt.form = form;
}

// Adds additional term i (37..40).  A term whose exponential factor in density or in
// temperature is 0 (below the lowest exponent argument) adds zeros and is passed over.
void addterm(int i, double d, const Tempterms& tt, Resneed need, Resder& r) {
  const double g = nconst.g(i);
  if (g == 0.0) return;
  const int j = i - 36, k = nconst.ii(i);
  const double s0 = tt.s[j - 1][0];
  if (s0 == 0.0) return;
  const double dj = addcon.adz(j), al = addcon.aad(j);
  double del = d / dj - 1.0;
  if (std::fabs(del) < 1.0e-10) del = 1.0e-10;
  const double e1 = expcut(-al * ipow(del, k));
  if (e1 == 0.0) return;
  const Xpow xd(del);
  const double f1 = eval(addpoly(j, 1), xd) / dj;
  const double f2 = eval(addpoly(j, 2), xd) / (dj * dj);
  const double ge = g * e1;
  r.ad += ge * f1 * s0;
  r.add += ge * f2 * s0;
  if (need == Resneed::pressure) return;
  const double f0 = eval(addpoly(j, 0), xd);
  const double s1 = tt.s[j - 1][1], s2 = tt.s[j - 1][2];
  r.a += ge * f0 * s0;
  r.at += ge * f0 * s1;
  r.att += ge * f0 * s2;
  r.adt += ge * f1 * s1;
  if (need != Resneed::third) return;
  const double f3 = eval(addpoly(j, 3), xd) / (dj * dj * dj);
  r.addd += ge * f3 * s0;
  r.addt += ge * f2 * s1;
  r.adtt += ge * f1 * s2;
}

}  // namespace

void resder(double t, double d, Resneed need, Resder& r, Tempterms& tt, Powers form) {
  // The sums are kept in a local record (in registers, not through r) and copied once.
  Resder s;
  const double e = std::exp(-d);
  const double y = 1.0 - e;
  Ypowers w;
  temperature(t, form, tt);
  powers(y, tt, form, w);
  for (int i = 1; i <= nconst.nc; ++i) powterm(i, w, e, need, s);
  for (int i = nconst.nc + 1; i <= 40; ++i) addterm(i, d, tt, need, s);
  r = s;
}

}  // namespace veltraq
