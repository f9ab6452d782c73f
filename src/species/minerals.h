// Standard molal properties of the minerals of the current reaction: phase at P and T,
// heat-capacity region, transition terms, and their assembly into minsp.
#pragma once

#include "species/records.h"

// Properties of mineral slots 1..nm at P (bar), T (K).  Returned: minsp, pttran; one trace line
// per mineral on the console.
void solids(int nm, double P, double T);

// Stable phase (1..4) of mineral slot i at P (bar), T (K).  Sets TtrP(j, i), K, for the
// transitions examined; T equal to a transition temperature belongs to the lower phase.
int getphr(int i, double P, double T, Arr2<double, 3, NSLOT>& TtrP);

// Heat-capacity region (1..4) of mineral slot i at T (K), from the 1-bar transition temperatures.
int getcpr(int i, double T);

// Entropy Spt (cal/(mol K)), enthalpy Hpt and Gibbs energy Gpt (cal/mol) of the transitions
// 1..phase-1 of mineral slot i at T (K).
void pttrms(int i, int phase, double T, double& Spt, double& Hpt, double& Gpt);
