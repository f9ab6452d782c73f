// Pressure term of a mineral with an equation of state: the modified Tait equation with an
// Einstein thermal pressure (Holland & Powell 2011).
#pragma once

namespace veltraq {

// Integral of the modified Tait volume from zero pressure to P, per unit reference volume.
// Given: P, bar; T, K; S, reference entropy, cal/(mol K); n, atoms per formula unit; alpha, 1/K;
// K0, bulk modulus, kbar; K1 = K'; K2 = K'', 1/kbar (< 0).  Returned: cc·kbar per cc of volume.
double taitvdp(double P, double T, double S, double n, double alpha, double K0, double K1,
               double K2);

}  // namespace veltraq
