// Hand-made species records for the species tests: minerals, gases and aqueous species put
// straight into the per-reaction slots, a small analytic solvent with exact derivatives, the
// console captured into a string, and central differences.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/records.h"
#include "species/records.h"
#include "textio/units.h"

namespace spt {

inline constexpr double CCBAR = 0.023901488;  // cc·bar to cal
inline constexpr double TREF = 298.15;

// One mineral: reference data, up to three transitions, equation-of-state parameters.
struct Mineral {
  const char* name = "MINERAL";
  double Gf = -200000.0, Hf = -210000.0, S = 10.0, V = 20.0;
  double cp[4][4] = {{20.0, 5.0e-3, -4.0e5, 0.0}, {22.0, 3.0e-3, -2.0e5, 0.0},
                     {23.0, 2.0e-3, -1.0e5, 0.0}, {24.0, 1.0e-3, 0.0, 0.0}};
  int ntr = 0;
  double Ttr[3] = {0, 0, 0}, Htr[3] = {0, 0, 0}, Vtr[3] = {0, 0, 0}, dPdT[3] = {0, 0, 0};
  double alpha = 0, kappa = 0, kappap = 0, kappadp = 0, numatoms = 0;
};

inline void putmin(int i, const Mineral& m) {
  mnames.mname(i) = m.name;
  mnames.mform(i) = "X";
  minref.Gfmin(i) = m.Gf;
  minref.Hfmin(i) = m.Hf;
  minref.SPrTrm(i) = m.S;
  minref.VPrTrm(i) = m.V;
  for (int p = 1; p <= 4; ++p)
    for (int k = 1; k <= 4; ++k) minref.cpm(k, p, i) = m.cp[p - 1][k - 1];
  minref.ntr(i) = m.ntr;
  for (int j = 1; j <= 3; ++j) {
    minref.Ttr(j, i) = m.Ttr[j - 1];
    minref.Htr(j, i) = m.Htr[j - 1];
    minref.Vtr(j, i) = m.Vtr[j - 1];
    minref.dPdTtr(j, i) = m.dPdT[j - 1];
  }
  minref.tmaxm(i) = 2000.0;
  minref.alpha(i) = m.alpha;
  minref.kappa(i) = m.kappa;
  minref.kappap(i) = m.kappap;
  minref.kappadp(i) = m.kappadp;
  minref.numatoms(i) = m.numatoms;
}

// A mineral with one transition at 848 K (the alpha-beta quartz values, d = 0).
inline Mineral transmin(double slope) {
  Mineral m;
  m.name = "TRANSITION";
  m.Gf = -204646.0;
  m.Hf = -217650.0;
  m.S = 9.88;
  m.V = 22.688;
  m.ntr = 1;
  m.cp[0][0] = 11.22, m.cp[0][1] = 8.20e-3, m.cp[0][2] = -2.70e5, m.cp[0][3] = 0.0;
  m.cp[1][0] = 14.41, m.cp[1][1] = 1.94e-3, m.cp[1][2] = 0.0, m.cp[1][3] = 0.0;
  m.Ttr[0] = 848.0;
  m.Htr[0] = 290.0;
  m.Vtr[0] = 0.372;
  m.dPdT[0] = slope;
  return m;
}

// Forsterite with its equation-of-state parameters (alpha already in 1/K).
inline Mineral forsterite() {
  Mineral m;
  m.name = "FORSTERITE";
  m.Gf = -490803.7, m.Hf = -519261.5, m.S = 22.7294, m.V = 43.66;
  m.cp[0][0] = 55.76004, m.cp[0][1] = 0.357075e-3, m.cp[0][2] = -1.44312e5, m.cp[0][3] = -446.8690;
  m.alpha = 2.850 * 9.999999747378752e-06;
  m.kappa = 1285.0, m.kappap = 3.84, m.kappadp = -0.003, m.numatoms = 7;
  return m;
}

// One gas: reference data and heat-capacity coefficients.
struct Gas {
  const char* name = "CO2,g";
  double Gf = -94251.2, Hf = -94051.1, S = 51.0755, V = 0.0;
  double cp[4] = {20.9847, -0.631931e-3, 1.68834e5, -238.7428};
};

inline void putgas(int i, const Gas& g) {
  gnames.gname(i) = g.name;
  gnames.gform(i) = "X";
  gasref.Gfgas(i) = g.Gf;
  gasref.Hfgas(i) = g.Hf;
  gasref.SPrTrg(i) = g.S;
  gasref.VPrTrg(i) = g.V;
  for (int k = 1; k <= 4; ++k) gasref.cpg(k, i) = g.cp[k - 1];
  gasref.tmaxg(i) = 2000.0;
}

// One aqueous species in physical units (the loader's scales already applied).
struct Aqueous {
  const char* name = "Na+";
  double Gf = -62591.0, Hf = -57433.0, S = 13.96;
  double a1 = 0.1839, a2 = -228.5, a3 = 3.256, a4 = -27260.0;
  double c1 = 18.18, c2 = -29810.0, omega = 33060.0, charge = 1.0;
};

inline Aqueous neutral() {
  Aqueous a;
  a.name = "SiO2,aq";
  a.Gf = -199190.0, a.Hf = -209775.0, a.S = 18.0;
  a.a1 = 0.19, a.a2 = 1150.0, a.a3 = 1.2, a.a4 = -31000.0;
  a.c1 = 29.1, a.c2 = -51200.0, a.omega = 10000.0, a.charge = 0.0;
  return a;
}

inline Aqueous chloride() {
  Aqueous a;
  a.name = "Cl-";
  a.Gf = -31379.0, a.Hf = -39933.0, a.S = 13.56;
  a.a1 = 0.4032, a.a2 = 480.1, a.a3 = 5.563, a.a4 = -28470.0;
  a.c1 = -4.4, a.c2 = -57140.0, a.omega = 145600.0, a.charge = -1.0;
  return a;
}

inline void putaqs(int j, const Aqueous& a) {
  anames.aname(j) = a.name;
  anames.aform(j) = "X";
  aqsref.Gfaqs(j) = a.Gf;
  aqsref.Hfaqs(j) = a.Hf;
  aqsref.SPrTra(j) = a.S;
  aqsref.a1(j) = a.a1;
  aqsref.a2(j) = a.a2;
  aqsref.a3(j) = a.a3;
  aqsref.a4(j) = a.a4;
  aqsref.c1(j) = a.c1;
  aqsref.c2(j) = a.c2;
  aqsref.omega(j) = a.omega;
  aqsref.charge(j) = a.charge;
}

// A smooth solvent with exact derivatives: ln D = -a·t - b·t² + c·(P - 1), t = T - Tref, and
// ln eps = ln eps0 - k1·t + k2·(P - 1), Z = -1/eps.  Its density stays below 1 g/cm3 above Tref,
// so the g function is active.
struct Solvent {
  double D, beta, alpha, daldT, Z, Q, Y, X;
};

inline Solvent solvent(double T, double P) {
  const double a = 5.0e-4, b = 2.0e-6, c = 4.0e-5, eps0 = 78.0, k1 = 4.6e-3, k2 = 5.0e-5;
  const double t = T - TREF;
  Solvent s;
  s.D = 0.997 * std::exp(-a * t - b * t * t + c * (P - 1.0));
  s.alpha = a + 2.0 * b * t;
  s.daldT = 2.0 * b;
  s.beta = c;
  s.Z = -std::exp(-(std::log(eps0) - k1 * t + k2 * (P - 1.0)));
  s.Y = k1 * s.Z;
  s.X = k1 * k1 * s.Z;
  s.Q = -k2 * s.Z;
  return s;
}

// Central difference of f at x with step h.
template <class F>
double cdiff(F f, double x, double h) {
  return (f(x + h) - f(x - h)) / (2.0 * h);
}

// Reaction reac with the given counts and coefficients (coefficient arrays of length n).
inline void putrxn(int reac, int nm, const double* cm, int ng, const double* cg, int na,
                   const double* ca, double cw) {
  reac2.nm(reac) = nm;
  reac2.ng(reac) = ng;
  reac2.na(reac) = na;
  for (int j = 1; j <= nm; ++j) reac2.cmin(reac, j) = cm[j - 1];
  for (int j = 1; j <= ng; ++j) reac2.cgas(reac, j) = cg[j - 1];
  for (int j = 1; j <= na; ++j) reac2.caqs(reac, j) = ca[j - 1];
  reac2.ch2o(reac) = cw;
  reac2.nw(reac) = cw != 0.0 ? 1 : 0;
}

// Console output collected into a string for the length of a test; the reference Born
// functions of water set as the solvent grid sets them.
class Species : public ::testing::Test {
 protected:
  void SetUp() override {
    usestringout(io.conout, false);
    refval.ZPrTr = -0.01278034682;
    refval.YPrTr = -5.798650444e-05;
  }
  void TearDown() override { takestring(io.conout); }
  std::string console() { return takestring(io.conout); }
};

}  // namespace spt
