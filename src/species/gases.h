// Standard molal properties of the gases of the current reaction (ideal gas at 1 bar).
#pragma once

// Properties of gas slots 1..ng at T (K); pressure enters no gas property.  "H2O,g" at and
// above 99.6324 °C takes G, S, H and Cp from the water equation of state at 1 bar; where that
// equation refuses the state, these four are NaN (not available), V keeps its reference value.
// Returned: gassp.
void gases(int ng, double T);
