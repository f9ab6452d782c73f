// Dynamic viscosity, thermal conductivity and surface tension of H2O, and the derived
// transport entries of a property vector.
#include "water/transport.h"

#include <cmath>

#include "water/born.h"
#include "water/h2o92.h"
#include "water/power.h"
#include "water/unit_factors.h"
#include "water/workspace.h"

namespace veltraq {

namespace {
constexpr double tstar = 647.27, dstar = 317.763;  // reducing temperature K, density kg/m3
constexpr double tol = 0.01;                        // slack of the range tests, degC and bar
constexpr double xtcon = 219.01824251112026;        // rho**2 beta scale of the critical terms
constexpr double av[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
constexpr double bv[6][7] = {{0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
                             {0.3205656, 0.7317883, -1.070786, 0.460504, 0.0, -0.01578386, 0.0},
                             {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
                             {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
                             {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                             {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
constexpr double ah[4] = {2.02223, 14.11166, 5.25597, -2.0187};
constexpr double al[5][6] = {{1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},
                             {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},
                             {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
                             {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0.0, 0.0},
                             {-1.8525999, 0.9340469, 0.0, 0.0, 0.0, 0.0}};
constexpr double bl[6][5] = {{0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},
                             {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
                             {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
                             {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
                             {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
                             {0.146543, -0.084337, 0.195286, -0.032932, -0.0202595}};

// Sum over i, j of c[i][j] u**i v**j (integer powers by multiplication).
template <int NI, int NJ>
double dsum(const double (&c)[NI][NJ], double u, double v) {
  double s = 0.0, ui = 1.0;
  for (int i = 0; i < NI; ++i) {
    double vj = 1.0;
    for (int j = 0; j < NJ; ++j) {
      s += c[i][j] * ui * vj;
      vj *= v;
    }
    ui *= u;
  }
  return s;
}

// sqrt(t) / sum of c(i)/t**i, the dilute-gas terms.
double dilute(const double (&c)[4], double t) {
  double s = 0.0, ti = 1.0;
  for (int i = 0; i < 4; ++i) {
    s += c[i] / ti;
    ti *= t;
  }
  return std::sqrt(t) / s;
}
}  // namespace

double viscos(double t, double p, double d, double beta) {
  const double tc = t - tzero;
  if (p > 5000.0 + tol || (p > 3500.0 + tol && tc > 150.0 + tol) || (p > 3000.0 + tol && tc > 600.0 + tol) ||
      tc > 900.0 + tol)
    return 0.0;
  const double tr = t / tstar, dr = d / dstar;
  const double mu0 = 1.0e-6 * dilute(av, tr);
  const double mu1 = std::exp(dr * dsum(bv, 1.0 / tr - 1.0, dr - 1.0));
  const double xt = d * d * beta * xtcon;
  double mu2 = 1.0;
  if (tr >= 0.997 && tr <= 1.0082 && dr >= 0.755 && dr <= 1.29 && xt >= 22.0) mu2 = 0.921999990940094 * power(xt, 0.0263);
  return mu0 * mu1 * mu2;
}

double thcond(double t, double p, double d, double alpha, double beta) {
  const double tc = t - tzero;
  if (p > 4000.0 + tol || (p > 2000.0 + tol && tc > 125.0 + tol) || (p > 1500.0 + tol && tc > 400.0 + tol) ||
      tc > 800.0 + tol)
    return 0.0;
  const double tr = t / tstar, dr = d / dstar;
  const double lam0 = dilute(ah, tr);
  const double lam1 = std::exp(dr * dsum(al, 1.0 / tr - 1.0, dr - 1.0));
  const double mu0 = 1.0e-6 * dilute(av, tr);  // Pa s, as in viscos
  const double mu1 = std::exp(dr * dsum(bl, 1.0 / tr - 1.0, dr - 1.0));
  // The critical term needs a positive compressibility; a mechanically unstable state (inside
  // the spinodal of the equation, beta <= 0) has none and gets no critical term.
  if (beta <= 0.0) return lam0 * lam1;
  const double xt = d * d * beta * xtcon;
  const double pt = alpha * 2.9268369884693646e-05 / beta;
  const double td = tr / dr;
  const double lam2 = 3.7711e-8 / (mu0 * mu1) * td * td * pt * pt * power(xt, 0.4678) * std::sqrt(dr) *
                      std::exp(-18.66 * (tr - 1.0) * (tr - 1.0) - std::pow(dr - 1.0, 4));
  return lam0 * lam1 + lam2;
}

double surten(double t) {
  if (t < 273.16 || t > 647.067) return 0.0;
  double tau = (0.999686 - t / tstar) / 0.999686;
  // tau turns negative 0.0002 K below 647.067 K (647.27 * 0.999686 = 647.06676); it is held at 0
  // there, as at the critical temperature, since a negative base has no real power.
  if (t >= 647.0669999999 || tau < 0.0) tau = 0.0;
  return 0.2358 * power(tau, 1.256) * (1.0 - 0.625 * tau);
}

void fillrest(double t, double pbars, double d, double betapa, double betab, double cpjkkg, double surf,
              WaterProps& w, int epsopt, WaterWorkspace& ws) {
  const double dkgm3 = 1000.0 * d;
  w(viw) = viscos(t, pbars, dkgm3, betapa) * ws.units.vdfac;
  w(tcw) = thcond(t, pbars, dkgm3, w(alw), betapa) * ws.units.cfac * ws.units.tfac;
  w(stw) = surf;
  born92(t, pbars, d, betab, w(alw), w(dalwdt), w(diw), w(zbw), w(qbw), w(ybw), w(xbw), epsopt);
  const double lam = w(tcw) / ws.units.cfac / ws.units.tfac, mu = w(viw) / ws.units.vdfac;
  w(tdw) = lam / (dkgm3 * cpjkkg) * ws.units.vkfac;
  w(prw) = lam == 0.0 ? 0.0 : mu * cpjkkg / lam;
  w(vikw) = mu / dkgm3 * ws.units.vkfac;
  w(albew) = w(alw) / w(bew);
}

}  // namespace veltraq
