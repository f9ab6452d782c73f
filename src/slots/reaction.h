// The calculator's evaluation of a reaction at one state point: the species of the reaction's
// slots through the species routines, results into the slot records.
#pragma once

#include "records/setup.h"
#include "records/slots.h"
#include "species/species_data.h"

namespace veltraq {

// Species and reaction properties of reaction reac at P (bar), TC (°C), given the solvent:
// Dw g/cm3, Vw cc/mol, betaw 1/bar, alphaw 1/K, daldTw 1/K2, Sw cal/(mol K), Cpw cal/(mol K),
// Hw cal/mol, Gw cal/mol, Born functions Zw, Qw 1/bar, Yw 1/K, Xw 1/K2; gfnopt g-function switch.
// Returned: minsp, pttran, gassp, aqsp, solvn for the species, fmeq for the reaction; the
// trace lines of the minerals on the console unless traced is false (the trial points of a
// search that are not the console's own).
void reac92(Slots& slots, const Reac2& reac2, int reac, double P, double TC, double Dw, double Vw,
            double betaw, double alphaw, double daldTw, double Sw, double Cpw, double Hw, double Gw,
            double Zw, double Qw, double Yw, double Xw, int gfnopt, bool traced = true);

// The data of mineral slot i (of the reaction loaded) as the species routines take them.
void mineralslot(const Slots& slots, int i, thermo::MineralData& d);

}  // namespace veltraq
