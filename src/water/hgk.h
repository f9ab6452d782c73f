// The Haar-Gallagher-Kell (1984) equation of state of H2O: its three Helmholtz parts, the
// one-phase and saturation solvers and the property vector.  Internal units: K, MPa, g/cm3,
// J/g; rtcurr must hold R T of the temperature in use.
#pragma once

#include "common/arrays.h"

namespace veltraq {

struct WaterWorkspace;

using DensPair = Arr1<double, 2>;

// Virial coefficients b, B of the base function and their T derivatives into the workspace (virial).
// Given: t, K.
void bb(double t, WaterWorkspace& ws);
// Base function into basef (with zb, dzb, yb).  Given: d, g/cm3; t, K.  bb(t) first.
void base(double d, double t, WaterWorkspace& ws);
// Of the base function zb, dzb and yb alone into basef, as base gives them.  Given: d, g/cm3.
void basep(double d, WaterWorkspace& ws);
// Residual function into resf and qqqq, and its derivatives to the third into reslast (which
// dalhgk takes at the same state).  Given: t, K; d, g/cm3.
void resid(double t, double d, WaterWorkspace& ws);
// The pressure terms of the residual function alone into qqqq (q0, q5), as resid gives them.
// Given: t, K; d, g/cm3.
void residp(double t, double d, WaterWorkspace& ws);
// Ideal-gas function into idf (formed once while t stays the same).  Given: t, K.
void ideal(double t, WaterWorkspace& ws);
// Totals of the three parts (as last evaluated) into fcts.  Given: d, g/cm3; t, K.
void thmhgk(double d, double t, WaterWorkspace& ws);

// Density at (t, p) by Newton passes from dguess.  Given: p, MPa; dguess, g/cm3; t, K.
// Returned: d, g/cm3; dpdd, (dP/drho)T of the last evaluation, MPa cm3/g; the base and
// residual functions at d (base, resid).
void denhgk(double& d, double p, double dguess, double t, double& dpdd, WaterWorkspace& ws);
// Saturation pressure (MPa) and liquid density (g/cm3) already solved at a request's
// temperature, when have is true.
struct Satpt {
  bool have = false;
  double ps = 0.0, dl = 0.0;
};
// One-phase state.  iopt 1: p (MPa) from t, d; iopt 2: d (g/cm3) from t, p; below T0 the
// saturation state at t is solved first (its liquid density starts a state above the curve)
// unless known holds it or the state lies clearly below the curve (belowcurve), or, with
// DensitySolve::converged, clearly above it or above the critical pressure.
void calcv3(int iopt, double t, double& p, double& d, const Satpt& known, WaterWorkspace& ws);
// (d alpha/dT)P, K**-2.  Given: d, g/cm3; t, K; alpha, K**-1.  bb(t) first.
double dalhgk(double d, double t, double alpha, WaterWorkspace& ws);
// The first property vector of wpvals from fcts at (t K, p MPa, d g/cm3) in the caller's units;
// isat = 1 (saturated liquid) adds the surface tension.
void dimhgk(int isat, int tripl, double t, double p, double d, int epsopt, WaterWorkspace& ws);

// Saturation pressure (MPa) of the auxiliary correlation.  Given: t, K.
double pshgk(double t);
// Saturation temperature (K) of the auxiliary correlation; 0 above 22.05 MPa.  Given: p, MPa.
double tshgk(double p);
// T dPs/dT of the auxiliary correlation, MPa.  Given: t, K.
double tdpsdt(double t);
// One phase-equilibrium evaluation at (t, p): liquid totals into satliq, vapour totals in fcts.
// dl, dv in/out (<= 0 asks for the default first guess); delg = (Gl - Gv)/RT.
void corr(double t, double p, double& dl, double& dv, double& delg, WaterWorkspace& ws);
// The liquid of the last corr into the first property vector of wpvals.  tcorr calls it once,
// for the evaluation it stops at; after pcorr the caller that keeps the liquid's vector calls it.
void corrlq(int tripl, int epsopt, WaterWorkspace& ws);
// Saturation pressure p (MPa) and densities at t (K); the liquid of its last evaluation in
// satliq and the vapour's totals in fcts, for corrlq.  A temperature the workspace has solved
// before is taken from its satcache (the same values and the same records left in the
// workspace as a new solve).
void pcorr(double t, double& p, double& dl, double& dv, WaterWorkspace& ws);
// Saturation temperature t (K) and densities at p (MPa); t = 0 when p exceeds the correlation.
void tcorr(int tripl, double& t, double p, double& dl, double& dv, int epsopt, WaterWorkspace& ws);
// True when a (T, P) state lies clearly below the saturation curve, on the vapour side:
// below 643 K (where the critical region begins) and under the auxiliary saturation pressure
// by more than 2 %, some 36 times its largest departure from the solved curve there (5.5e-4,
// at -20 degC).  Such a state needs no saturation solve: only its side of the curve matters.
// Given: t, K; p, MPa.
bool belowcurve(double t, double p);
// The same above the curve, on the liquid side (with DensitySolve::converged a liquid state
// there starts from the auxiliary saturated-liquid density, without the saturation solve).
bool abovecurve(double t, double p);
// True when a (T, density) state lies clearly outside the liquid-vapour dome: from the triple
// point to 630 K, denser than the auxiliary saturated liquid (Wagner & Pruss 1993) by more
// than 1 % or thinner than its saturated vapour by more than 1 %, some 10 times the largest
// departure of those correlations from the curve solved by either water equation (HGK here
// 5.9e-4 and 9.7e-4, IAPWS-95 4.3e-4 and 4.1e-4).
// Given: t, K; d, g/cm3.
bool offdome(double t, double d);
// True when a saturation solve that ended with densities dl, dv and convergence flag fail
// (hgkcnv) found two coexisting phases: it met its tolerance and the densities did not meet.
bool satfound(double dl, double dv, int fail);
// Saturation step of a request: solves the curve for isat = 1, detects a one-phase request
// lying on it (isat set to 1).  dens: liquid, vapour density.  found: the saturation state it
// solved at t for a one-phase request.  Returns false when a saturation request found no two
// phases (satfound).
bool hgksat(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, Satpt& found,
            WaterWorkspace& ws);
// Entry from h2o92: fills wpvals and completes t, p, dens.  Returns false, the request refused,
// when its saturation solve found no two phases.
bool hgkeqn(int& isat, int iopt, int tripl, double& t, double& p, DensPair& dens, int epsopt, WaterWorkspace& ws);

}  // namespace veltraq
