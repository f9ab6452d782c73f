// Volume and pressure term of a mineral: constant volume, or the modified Tait equation with an
// Einstein thermal pressure (Holland & Powell 2011), plus the volume terms of sloped transitions.
#pragma once

#include "species/records.h"

// Given: i, mineral slot; P, bar; T, K; phase, the stable phase at P, T.
// Returned: Vmin, the reference volume of the phase, cc/mol; VdP, the pressure term, cal/mol;
// PtrT(j, i), bar, for the transitions whose volume term is added.  A mineral without
// equation-of-state data writes its constant-volume term to the console.
void vterms(int i, double P, double T, int phase, double& Vmin, double& VdP,
            Arr2<double, 3, NSLOT>& PtrT);

// Integral of the modified Tait volume from zero pressure to P, per unit reference volume.
// Given: P, bar; T, K; S, reference entropy, cal/(mol K); n, atoms per formula unit; alpha, 1/K;
// K0, bulk modulus, kbar; K1 = K'; K2 = K'', 1/kbar (< 0).  Returned: cc·kbar per cc of volume.
double taitvdp(double P, double T, double S, double n, double alpha, double K0, double K1,
               double K2);
