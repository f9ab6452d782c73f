// Standard molal properties of a reaction's species and of the reaction at one state point.
#pragma once

// Species and reaction properties of reaction reac at P (bar), TC (°C), given the solvent:
// Dw g/cm3, Vw cc/mol, betaw 1/bar, alphaw 1/K, daldTw 1/K2, Sw cal/(mol K), Cpw cal/(mol K),
// Hw cal/mol, Gw cal/mol, Born functions Zw, Qw 1/bar, Yw 1/K, Xw 1/K2; gfnopt g-function switch.
// Returned: minsp, gassp, aqsp for the species, fmeq for the reaction.
void reac92(int reac, double P, double TC, double Dw, double Vw, double betaw, double alphaw,
            double daldTw, double Sw, double Cpw, double Hw, double Gw, double Zw, double Qw,
            double Yw, double Xw, int gfnopt);

// Reaction sums of reaction reac at T (K) from minsp, gassp, aqsp and water's Vw (cc/mol),
// Sw, Cpw (cal/(mol K)), Hw, Gw (cal/mol).  Returned: fmeq.
void reactn(int reac, double T, double Vw, double Sw, double Cpw, double Hw, double Gw);
