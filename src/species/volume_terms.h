// Pressure term of a mineral with an equation of state: the modified Tait equation with an
// Einstein thermal pressure (Holland & Powell 2011).
#pragma once

namespace veltraq {

// The modified Tait equation per unit reference volume at one state: the volume ratio V/V0,
// the integral of V/V0 over pressure from the reference pressure (1 bar) to P, and the first
// and second temperature derivatives of that integral at constant P.
struct TaitTerms {
  double v = 1.0;        // V/V0
  double vdp = 0.0;      // integral of V/V0 dP, kbar
  double dvdp = 0.0;     // its temperature derivative, kbar/K
  double d2vdp = 0.0;    // its second temperature derivative, kbar/K2
};

// Given: P, bar; T, K; S, reference entropy, cal/(mol K); n, atoms per formula unit; alpha, 1/K;
// K0, bulk modulus, kbar; K1 = K'; K2 = K'', 1/kbar (< 0).  Returned: the terms above (cc·kbar
// per cc of reference volume for the integral).  Where the equation has no real value (the
// thermal pressure beyond 1/b) the terms are NaN.
TaitTerms tait(double P, double T, double S, double n, double alpha, double K0, double K1,
               double K2);

}  // namespace veltraq
