// Standard partial molal properties of aqueous species: revised HKF equations of state with
// the solvent g function of Shock et al. (1992) as modified.
#pragma once

#include "common/fixed_text.h"

namespace veltraq {

// Constants of the aqueous equations.
struct Aqscon {
  double eta = 166027.0;  // Born constant, Å cal/mol
  double theta = 228.0;   // singular temperature, K
  double psi = 2600.0;    // pressure constant, bar
  double gref = 0.0;      // g at Pref, Tref, Å
};
inline const Aqscon aqscon;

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

}  // namespace veltraq
