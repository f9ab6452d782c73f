// Coefficients and working values of the critical-region equation of state (Levelt Sengers
// et al. 1983).  Units: K, MPa, kg/m3, kJ/kg; reduced quantities dimensionless.  The working
// records are members of the caller's WaterWorkspace (workspace.h).
#pragma once

#include "common/arrays.h"

namespace veltraq {

// Coefficients a(1..20), q(1..20) and the bounds x(1..11) of the critical region.
struct Coefs {
  Arr1<double, 20> a{-0.017762,  5.238,   0.0,      -25.4915,           6.8445,
                     0.325,      1.4403,  0.0,      1.3757,             23.6666,
                     4.82,       0.2942,  -11.2326, -22.6547,           -17.8876,
                     -4.9332,    1.1094303911610193, -1.9813959814006712, 0.24691252877866396,
                     -0.8434113328674844};
  Arr1<double, 20> q{-0.006, -0.003, 0.0, 647.067, 322.778, 22.046, 0.267, -1.6,
                     0.4917759376757177, 0.1085, 0.5865347032307795, -1.0262433891202143,
                     0.6129032258064516, 0.5, -0.3915, 0.825, 0.7415, 0.10324588282611916,
                     0.16032243415919198, -0.1698595146871009};
  Arr1<double, 11> x{643.0, 645.3, 695.0, 199.775, 420.04, 20.99456911359407, 21.58140578752641,
                     30.135, 40.484, 0.17577751704626784, 0.3802936461262291};
};
inline const Coefs coefs;

// Parametric variables r, theta of the current state.
struct Param {
  double r1 = 0.0, th1 = 0.0;
};

// Saturated liquid and vapour densities, the one-phase density (kg/m3), and the phase flag of
// the last pressure evaluation (1 = one-phase region, 2 = on or inside the coexistence curve).
struct Satur {
  double dliq = 0.0, dvap = 0.0, dh2o = 0.0;
  int iphase = 1;
};

// Reduced quantities of the last pressure evaluation: chemical-potential difference, the two
// s terms, pressure, -Tc/T, 1 - Tc/T, dmu0/dT~, dP0/dT~, chi = (d rho~/d mu~)T, the terms
// d10, d11, p0(theta), p1(theta), k0, k1.
struct Deriv {
  double amu = 0.0, s1 = 0.0, s2 = 0.0, pw = 0.0, tw = 0.0, dtw = 0.0, dm0dt = 0.0, dp0dt = 0.0;
  double chi = 0.0, d10 = 0.0, d11 = 0.0, p0th = 0.0, p1th = 0.0, xk0 = 0.0, xk1 = 0.0;
};

// (dP/drho)T, MPa/(kg/m3); dP/dT along the coexistence curve, MPa/K.
struct Deri2 {
  double dpdd = 0.0, dpdtcd = 0.0;
};

// Properties of the state: A, G, U, H (kJ/kg), S, Cp, Cv (kJ/(kg K)), beta (MPa**-1),
// alpha (K**-1), speed of sound (m/s).
struct Therm {
  double ae = 0.0, ge = 0.0, u = 0.0, h = 0.0, entrop = 0.0, cp = 0.0, cv = 0.0;
  double betaw = 0.0, alphw = 0.0, speed = 0.0;
};

// Saved working state around a saturation-temperature probe.
struct Store {
  int isav1 = 0;
  double sav2 = 0.0, sav3 = 0.0;
  Deriv sderiv;
  double sdpdd = 0.0;
};

// r and theta of the state last solved or evaluated (read by dallvs).
struct Abc2 {
  double r = 0.0, th = 0.0;
};

// The term E of the thermal derivatives (read by dallvs).
struct Abc3 {
  double e = 0.0;
};

}  // namespace veltraq
