// The Helmholtz function of IAPWS-95: ideal-gas part, the 54 terms separable in delta and tau
// (7 polynomial, 44 exponential, 3 Gaussian) and the 2 nonanalytic terms near the critical
// point, with the derivatives the properties need (to third order in delta for d alpha/dT).
#include <cmath>

#include "water/iapws95.h"

namespace veltraq {

namespace iapws95 {
namespace {

// Ideal-gas part: phi0 = ln delta + n1 + n2 tau + n3 ln tau + sum n_i ln(1 - exp(-gamma_i tau)).
constexpr double n0[3] = {-8.3204464837497, 6.6832105275932, 3.00632};
constexpr double n0e[5] = {0.012436, 0.97315, 1.2795, 0.96956, 0.24873};
constexpr double g0e[5] = {1.28728967, 3.53734222, 7.74073708, 9.24437796, 27.5075105};

// Separable terms n delta^d tau^t exp(-delta^c) (c = 0: polynomial), the last three with the
// Gaussian factor exp(-alpha (delta - eps)^2 - beta (tau - gamma)^2).
constexpr double nn[nsep] = {
    0.012533547935523,   7.8957634722828,     -8.7803203303561,    0.31802509345418,    -0.26145533859358,
    -0.0078199751687981, 0.0088089493102134,  -0.66856572307965,   0.20433810950965,    -6.6212605039687e-05,
    -0.19232721156002,   -0.25709043003438,   0.16074868486251,    -0.04009282892587,   3.9343422603254e-07,
    -7.5941377088144e-06, 0.00056250979351888, -1.5608652257135e-05, 1.1537996422951e-09, 3.6582165144204e-07,
    -1.3251180074668e-12, -6.2639586912454e-10, -0.10793600908932,  0.017611491008752,   0.22132295167546,
    -0.40247669763528,   0.58083399985759,    0.0049969146990806,  -0.031358700712549,  -0.74315929710341,
    0.4780732991548,     0.020527940895948,   -0.13636435110343,   0.014180634400617,   0.0083326504880713,
    -0.029052336009585,  0.038615085574206,   -0.020393486513704,  -0.0016554050063734, 0.0019955571979541,
    0.00015870308324157, -1.638856834253e-05, 0.043613615723811,   0.034994005463765,   -0.076788197844621,
    0.022446277332006,   -6.2689710414685e-05, -5.5711118565645e-10, -0.19905718354408,  0.31777497330738,
    -0.11841182425981,   -31.306260323435,    31.546140237781,     -2521.3154341695};
constexpr int dd[nsep] = {1, 1, 1, 2, 2, 3, 4, 1, 1, 1, 2,  2,  3, 4, 4, 5, 7, 9, 10, 11, 13, 15, 1, 2, 2, 2, 3,
                          4, 4, 4, 5, 6, 6, 7, 9, 9, 9, 9, 9, 10, 10, 12, 3, 4, 4, 5, 14, 3, 6, 6, 6, 3, 3, 3};
constexpr double tt[nsep] = {-0.5, 0.875, 1,  0.5, 0.75, 0.375, 1,  4,  6,  12, 1,  5,  4,  2,  13, 9,  3,  4,
                             11,   4,     13, 1,   7,    1,     9,  10, 10, 3,  7,  10, 10, 6,  10, 10, 1,  2,
                             3,    4,     8,  6,   9,    8,     16, 22, 23, 23, 10, 50, 44, 46, 50, 0,  1,  4};
constexpr int cc[nsep] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 6, 6, 6, 6, 0, 0, 0};
constexpr int ngauss0 = 51;  // index of the first Gaussian term
constexpr double galpha[3] = {20.0, 20.0, 20.0}, geps[3] = {1.0, 1.0, 1.0};
constexpr double gbeta[3] = {150.0, 150.0, 250.0}, ggamma[3] = {1.21, 1.21, 1.25};

// Nonanalytic terms n Delta^b delta psi, Delta = theta^2 + B ((delta-1)^2)^a,
// theta = (1 - tau) + A ((delta-1)^2)^(1/(2 beta)), psi = exp(-C (delta-1)^2 - D (tau-1)^2).
constexpr double nna[2] = {-0.14874640856724, 0.31806110878444};
constexpr double na[2] = {3.5, 3.5}, nb[2] = {0.85, 0.95}, nbb[2] = {0.2, 0.2};
constexpr double nc[2] = {28.0, 32.0}, nd[2] = {700.0, 800.0}, naa[2] = {0.32, 0.32}, nbeta[2] = {0.3, 0.3};

// Truncated Taylor polynomial in (d delta, d tau) to total order 3: c[i][j] multiplies
// ddelta^i dtau^j.  The nonanalytic terms are evaluated in this arithmetic.
struct Jet {
  double c[4][4] = {};
};

Jet operator+(const Jet& a, const Jet& b) {
  Jet r;
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; i + j <= 3; ++j) r.c[i][j] = a.c[i][j] + b.c[i][j];
  return r;
}

Jet operator*(const Jet& a, const Jet& b) {
  Jet r;
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; i + j <= 3; ++j) {
      double s = 0.0;
      for (int k = 0; k <= i; ++k)
        for (int l = 0; l <= j; ++l) s += a.c[k][l] * b.c[i - k][j - l];
      r.c[i][j] = s;
    }
  return r;
}

Jet scale(double f, Jet a) {
  for (auto& row : a.c)
    for (double& x : row) x *= f;
  return a;
}

// f(u) for a jet u, from f and its first three derivatives at u's value.
Jet compose(const Jet& u, double f0, double f1, double f2, double f3) {
  Jet h = u;
  h.c[0][0] = 0.0;
  const Jet h2 = h * h, h3 = h2 * h;
  Jet r = scale(f1, h) + scale(f2 / 2.0, h2) + scale(f3 / 6.0, h3);
  r.c[0][0] = f0;
  return r;
}

// Jet of a function of delta alone from its value and three derivatives.
Jet ofdelta(double f0, double f1, double f2, double f3) {
  Jet r;
  r.c[0][0] = f0;
  r.c[1][0] = f1;
  r.c[2][0] = f2 / 2.0;
  r.c[3][0] = f3 / 6.0;
  return r;
}

// |x|^p with its three derivatives as a jet in delta (x = delta - 1, p > 3).
Jet abspow(double x, double p) {
  if (x == 0.0) return Jet{};
  const double ax = std::fabs(x), sg = x < 0.0 ? -1.0 : 1.0, v = std::pow(ax, p), r = sg / ax;
  return ofdelta(v, p * v * r, p * (p - 1.0) * v * r * r, p * (p - 1.0) * (p - 2.0) * v * r * r * r);
}

// One nonanalytic term as a jet.  Given: delta, tau; i, the term.
Jet nonanalytic(double delta, double tau, int i) {
  const double x = delta - 1.0, y = tau - 1.0;
  Jet theta = scale(naa[i], abspow(x, 1.0 / nbeta[i]));
  theta.c[0][0] += 1.0 - tau;
  theta.c[0][1] = -1.0;
  const Jet big = theta * theta + scale(nbb[i], abspow(x, 2.0 * na[i]));
  const double d0 = big.c[0][0], b = nb[i], v = std::pow(d0, b), r = 1.0 / d0;  // singular at the critical point
  const Jet db = compose(big, v, b * v * r, b * (b - 1.0) * v * r * r, b * (b - 1.0) * (b - 2.0) * v * r * r * r);
  Jet expo;  // -C x^2 - D y^2
  expo.c[0][0] = -nc[i] * x * x - nd[i] * y * y;
  expo.c[1][0] = -2.0 * nc[i] * x;
  expo.c[2][0] = -nc[i];
  expo.c[0][1] = -2.0 * nd[i] * y;
  expo.c[0][2] = -nd[i];
  const double e0 = std::exp(expo.c[0][0]);
  const Jet psi = compose(expo, e0, e0, e0, e0);
  Jet dj;
  dj.c[0][0] = delta;
  dj.c[1][0] = 1.0;
  return scale(nna[i], db * dj * psi);
}

// Logarithmic derivatives of the delta factor delta^d exp(-delta^c) (or the Gaussian one):
// m1 = D ln f, m2 = D m1, m3 = D m2 with D = delta d/ddelta.
struct Dlog {
  double m1, m2, m3;
};

// Powers and exponentials of delta shared by the terms.
struct Dpow {
  double pw[16];  // delta^0 .. delta^15
  double ex[7];      // exp(-delta^c) for the c of the terms (1 for c = 0, the polynomial terms)
};

Dpow dpowers(double delta) {
  Dpow d;
  d.pw[0] = 1.0;
  for (int i = 1; i < 16; ++i) d.pw[i] = d.pw[i - 1] * delta;
  d.ex[0] = 1.0;
  for (int c = 1; c <= 6; ++c) d.ex[c] = c == 5 ? 0.0 : std::exp(-d.pw[c]);  // no term has c = 5
  return d;
}

Dlog deltalog(int i, double delta, const Dpow& d) {
  if (i >= ngauss0) {
    const int k = i - ngauss0;
    const double a = galpha[k], e = geps[k];
    return {dd[i] - 2.0 * a * delta * (delta - e), -2.0 * a * delta * (2.0 * delta - e),
            -2.0 * a * delta * (4.0 * delta - e)};
  }
  if (cc[i] == 0) return {static_cast<double>(dd[i]), 0.0, 0.0};
  const double c = cc[i], x = d.pw[cc[i]];
  return {dd[i] - c * x, -c * c * x, -c * c * c * x};
}

// Nonanalytic terms whose factor exp(-C (delta-1)^2 - D (tau-1)^2) is below this are left
// out: they are then some 1e-30 of the function or less.
constexpr double psimin = -69.0;

// tau^t for the exponents of the terms, all multiples of 1/8 from -1/2 to 50: whole powers by
// a table, eighths by square roots.
struct Tpow {
  double whole[52];  // tau^-1 .. tau^50 at whole[n + 1]
  double eighth[8];  // tau^(f/8)
  double of(double t) const {
    const int n = static_cast<int>(std::floor(t)), f = static_cast<int>((t - n) * 8.0 + 0.5);
    return whole[n + 1] * eighth[f];
  }
};

Tpow tpowers(double tau) {
  Tpow p;
  p.whole[0] = 1.0 / tau;
  p.whole[1] = 1.0;
  for (int n = 2; n < 52; ++n) p.whole[n] = p.whole[n - 1] * tau;
  const double h = std::sqrt(tau), q = std::sqrt(h), e = std::sqrt(q);  // tau^(1/2), ^(1/4), ^(1/8)
  p.eighth[0] = 1.0;
  p.eighth[1] = e;
  p.eighth[2] = q;
  p.eighth[3] = q * e;
  p.eighth[4] = h;
  p.eighth[5] = h * e;
  p.eighth[6] = h * q;
  p.eighth[7] = h * q * e;
  return p;
}

}  // namespace

Tau95 tauterms(double t) {
  Tau95 k;
  const double tau = tc / t;
  k.t = t;
  k.tau = tau;
  const Tpow tp = tpowers(tau);
  for (int i = 0; i < nsep; ++i) {
    double g = tp.of(tt[i]), n1 = tt[i], n2 = 0.0;
    if (i >= ngauss0) {
      const int j = i - ngauss0;
      const double b = gbeta[j], gm = ggamma[j];
      g *= std::exp(-b * (tau - gm) * (tau - gm));
      n1 -= 2.0 * b * tau * (tau - gm);
      n2 = -2.0 * b * tau * (2.0 * tau - gm);
    }
    // tau g' = n1 g, tau^2 g'' = (n2 + n1^2 - n1) g
    k.g[i] = nn[i] * g;
    k.gt[i] = nn[i] * n1 * g / tau;
    k.gtt[i] = nn[i] * (n2 + n1 * n1 - n1) * g / (tau * tau);
  }
  k.phi0 = n0[0] + n0[1] * tau + n0[2] * std::log(tau);
  k.phi0t = n0[1] + n0[2] / tau;
  k.phi0tt = -n0[2] / (tau * tau);
  for (int i = 0; i < 5; ++i) {
    const double e = std::exp(-g0e[i] * tau);
    k.phi0 += n0e[i] * std::log1p(-e);
    k.phi0t += n0e[i] * g0e[i] * e / (1.0 - e);
    k.phi0tt -= n0e[i] * g0e[i] * g0e[i] * e / ((1.0 - e) * (1.0 - e));
  }
  return k;
}

Phir residual(double delta, const Tau95& k) {
  Phir r;
  double fd = 0.0, fdd = 0.0, fddd = 0.0;  // sums of D f, D^2 f, D^3 f (times the tau factors)
  double fdt = 0.0, fddt = 0.0, fdtt = 0.0;
  const Dpow dp = dpowers(delta);
  for (int i = 0; i < nsep; ++i) {
    double f = dp.pw[dd[i]];
    if (i >= ngauss0) {
      const double e = delta - geps[i - ngauss0];
      f *= std::exp(-galpha[i - ngauss0] * e * e);
    } else {
      f *= dp.ex[cc[i]];
    }
    const Dlog m = deltalog(i, delta, dp);
    const double d1 = m.m1 * f, d2 = (m.m2 + m.m1 * m.m1) * f;
    const double d3 = (m.m3 + 3.0 * m.m1 * m.m2 + m.m1 * m.m1 * m.m1) * f;
    r.f += f * k.g[i];
    r.t += f * k.gt[i];
    r.tt += f * k.gtt[i];
    fd += d1 * k.g[i];
    fdd += d2 * k.g[i];
    fddd += d3 * k.g[i];
    fdt += d1 * k.gt[i];
    fddt += d2 * k.gt[i];
    fdtt += d1 * k.gtt[i];
  }
  // delta f' = D f, delta^2 f'' = D^2 f - D f, delta^3 f''' = D^3 f - 3 D^2 f + 2 D f
  const double id = 1.0 / delta;
  r.d = fd * id;
  r.dd = (fdd - fd) * id * id;
  r.ddd = (fddd - 3.0 * fdd + 2.0 * fd) * id * id * id;
  r.dt = fdt * id;
  r.ddt = (fddt - fdt) * id * id;
  r.dtt = fdtt * id;
  for (int i = 0; i < 2; ++i) {
    const double x = delta - 1.0, y = k.tau - 1.0;
    if (-nc[i] * x * x - nd[i] * y * y < psimin) continue;
    const Jet j = nonanalytic(delta, k.tau, i);
    r.f += j.c[0][0];
    r.d += j.c[1][0];
    r.dd += 2.0 * j.c[2][0];
    r.ddd += 6.0 * j.c[3][0];
    r.t += j.c[0][1];
    r.tt += 2.0 * j.c[0][2];
    r.dt += j.c[1][1];
    r.ddt += 2.0 * j.c[2][1];
    r.dtt += 2.0 * j.c[1][2];
  }
  return r;
}

}  // namespace iapws95

}  // namespace veltraq
