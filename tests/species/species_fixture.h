// Hand-made species records for the species tests: minerals, gases and aqueous species as
// species records, a small analytic solvent with exact derivatives, reactions of them, and
// central differences.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "species/species_data.h"
#include "species/species_props.h"

using namespace veltraq;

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

// The species record of m.
inline thermo::MineralData mindata(const Mineral& m) {
  thermo::MineralData d;
  d.info.name = m.name;
  d.info.formula = "X";
  d.G = m.Gf, d.H = m.Hf, d.S = m.S, d.V = m.V;
  for (int p = 0; p < 4; ++p) d.cp[p] = {m.cp[p][0], m.cp[p][1], m.cp[p][2], m.cp[p][3]};
  d.ntr = m.ntr;
  for (int j = 0; j < 3; ++j) d.transition[j] = {m.Ttr[j], m.Htr[j], m.Vtr[j], m.dPdT[j]};
  d.tmax = 2000.0;
  d.alpha = m.alpha, d.kappa = m.kappa, d.kappap = m.kappap, d.kappadp = m.kappadp;
  d.numatoms = m.numatoms;
  return d;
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

inline thermo::GasData gasdata(const Gas& g) {
  thermo::GasData d;
  d.info.name = g.name;
  d.info.formula = "X";
  d.G = g.Gf, d.H = g.Hf, d.S = g.S, d.V = g.V;
  d.cp = {g.cp[0], g.cp[1], g.cp[2], g.cp[3]};
  d.tmax = 2000.0;
  return d;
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

inline thermo::AqueousData aqsdata(const Aqueous& a) {
  thermo::AqueousData d;
  d.info.name = a.name;
  d.info.formula = "X";
  d.G = a.Gf, d.H = a.Hf, d.S = a.S;
  d.a1 = a.a1, d.a2 = a.a2, d.a3 = a.a3, d.a4 = a.a4;
  d.c1 = a.c1, d.c2 = a.c2, d.omega = a.omega, d.charge = a.charge;
  return d;
}

// A smooth solvent with exact derivatives: ln D = -a·t - b·t² + c·(P - 1), t = T - Tref, and
// ln eps = ln eps0 - k1·t + k2·(P - 1), Z = -1/eps.  Its density stays below 1 g/cm3 above Tref,
// so the g function is active.
using Solvent = thermo::SolventProps;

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

// A reaction of the given species and coefficients (negative for reactants) with its own
// storage, and the states of its species after evaluate.
struct Rxn {
  std::vector<thermo::MineralData> m;
  std::vector<double> cm;
  std::vector<thermo::GasData> g;
  std::vector<double> cg;
  std::vector<thermo::AqueousData> a;
  std::vector<double> ca;
  double cw = 0.0;
  std::vector<thermo::MineralState> ms = std::vector<thermo::MineralState>(10);
  std::vector<thermo::StandardProps> gs = std::vector<thermo::StandardProps>(10);
  std::vector<thermo::AqueousState> as = std::vector<thermo::AqueousState>(10);

  thermo::ReactionSpecies species() const { return {m, cm, g, cg, a, ca, cw}; }
  // Properties at P (bar), T (K) in the solvent w, g function on.
  thermo::ReactionSums at(double P, double T, const thermo::SolventProps& w,
                          thermo::SteamCache* steam = nullptr, thermo::OrderingCache* ordering = nullptr) {
    return thermo::reaction_properties(species(), P, T, w, 3, steam, ordering, {ms, gs, as});
  }
};

}  // namespace spt
