// The critical-region equation of state of H2O (Levelt Sengers et al. 1983): parametric
// variables (r, theta), pressure and densities, saturation, properties.  Units: K, MPa,
// kg/m3, kJ/kg.
#pragma once

#include "water/hgk.h"
#include "water/property_vectors.h"

namespace veltraq {

struct WaterWorkspace;

// s1, s2 and the theta derivatives of their polynomials.  Given: r, th.
void ss(double r, double th, double s[2], double sd[2]);
// Second-derivative terms d11, d10 and chi at (r, th).
void aux(double r, double th, double& d11, double& d10, double& chi);
// Solves k0 r**beta th = d, r (1 - b**2 th**2) = y for (r, th); r, th in/out.
void rtheta(double& r, double& th, double d, double y);
// (T, rho) to (r, th).  Given: rhot = rho/rhoc; dtw = 1 - Tc/T.  Returned: amu, th, r, s,
// rhodi (the coexistence diameter) and err, the last residual (1 inside the coexistence curve).
void conver(double rhot, double dtw, double& amu, double& th, double& r, double s[2], double& rhodi, double& err, WaterWorkspace& ws);
// Pressure, MPa, at (t K, d kg/m3); isat = 1 gives the saturation pressure at t and writes the
// saturated-vapour density into d.  t within 1e-7 K of Tc is set to Tc.
double pfind(int isat, double& t, double& d, WaterWorkspace& ws);
// Densities from pressure: isat 1 the saturated pair into satur, isat 0 the one-phase density
// (held within the region's density bounds).  Returns false when the one-phase solve ends on a
// bound without meeting p: the state lies beyond the region's densities.
bool denlvs(int isat, double& t, double p, WaterWorkspace& ws);
// Saturation temperature at p (MPa), K.
double tslvs(int isat, double p, WaterWorkspace& ws);
// Saturation handling of a request before the density step; may turn it into a saturation
// request (isat = 1) and refine t.
void lvssat(int iopt, int& isat, double& t, double& p, double& d, WaterWorkspace& ws);
// Properties of the state into therm.  Given: isat (0 one phase), t K, r, th.
void thmlvs(int isat, double t, double r, double th, WaterWorkspace& ws);
// One property vector in the caller's units from therm.  Given: p in bar.  Returned with
// isat = 1: dl, dv, saturated densities, kg/m3.
void dimlvs(int isat, int tripl, double th, double t, double pbars, double& dl, double& dv, WaterProps& w,
            int epsopt, WaterWorkspace& ws);
// (d alpha/dT)P, K**-2.  Given: d kg/m3, t K, p MPa, alpha K**-1.
double dallvs(double d, double t, double p, double alpha, WaterWorkspace& ws);
// Exchange of properties between the phase vectors at the critical point.
void cpswap(WaterWorkspace& ws);
// Saves / restores the working state of the last pressure evaluation.
void backup(WaterWorkspace& ws);
void restor(WaterWorkspace& ws);
// Entry from h2o92: t K, p MPa, dens kg/m3 (liquid, vapour); fills wpvals.  Returns false,
// with nothing filled, for a (T, P) state whose density lies beyond the region's bounds.
bool lvseqn(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, WaterWorkspace& ws);

}  // namespace veltraq
