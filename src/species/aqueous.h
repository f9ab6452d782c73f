// Standard partial molal properties of aqueous species: revised HKF equations of state with
// the solvent g function of Shock et al. (1992) as modified.
#pragma once

#include "common/fixed_text.h"

// Constants of the aqueous equations.
struct Aqscon {
  double eta = 166027.0;  // Born constant, Å cal/mol
  double theta = 228.0;   // singular temperature, K
  double psi = 2600.0;    // pressure constant, bar
  double gref = 0.0;      // g at Pref, Tref, Å
};
inline const Aqscon aqscon;

// Properties of aqueous slots 1..na at P (bar), T (K), given the solvent: Dw, g/cm3; betaw,
// 1/bar; alphaw, 1/K; daldTw, 1/K2; Born functions Zw, Qw 1/bar, Yw 1/K, Xw 1/K2; gfnopt, the
// g-function switch.  Returned: aqsp and solvn.  At T = theta the equations are singular and
// every property of every slot is NaN.
void aqsps(int na, double P, double T, double Dw, double betaw, double alphaw, double daldTw,
           double Zw, double Qw, double Yw, double Xw, int gfnopt);

// Solvent function g (Å) and its derivatives (Å/bar, Å/K, Å/K2) at TC (°C), P (bar) and the
// solvent properties; zero outside 1000 °C, 5000 bar, or unless gfnopt = 3.
void gfun92(double TC, double P, double Dw, double betaw, double alphaw, double daldTw,
            double& g, double& dgdp, double& dgdt, double& d2gdt2, int gfnopt);

// The modified Shock et al. g function; leaves g and its derivatives unchanged when Dw >= 1.
void gshok2(double TC, double P, double Dw, double betaw, double alphaw, double daldTw,
            double& g, double& dgdp, double& dgdt, double& d2gdt2);

// Born coefficient w (cal/mol) and its derivatives (per bar, per K, per K2) from g and its
// derivatives, the reference value wref (cal/mol), the charge Z and the species name; "H+" and
// neutral species keep wref.
void omeg92(double g, double dgdp, double dgdt, double d2gdt2, double wref, double Z, double& w,
            double& dwdp, double& dwdt, double& d2wdt2, const Text<20>& name);
