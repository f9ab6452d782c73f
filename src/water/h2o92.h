// The single entry to the water properties: state completion and 23 properties of H2O for one
// phase or both coexisting phases, in the units selected by code.
#pragma once

#include "common/arrays.h"
#include "water/workspace.h"

namespace veltraq {

using H2oSpecs = Arr1<int, 10>;
using H2oStates = Arr1<double, 4>;
using H2oProps = Arr1<double, 46>;

// Property indices i; props(2i-1) is property i of the one-phase state (or the vapour),
// props(2i) of the saturated liquid.
inline constexpr int aw = 1, gw = 2, sw = 3, uw = 4, hw = 5, cvw = 6, cpw = 7, vsw = 8, alw = 9,
                     bew = 10, diw = 11, viw = 12, tcw = 13, stw = 14, tdw = 15, prw = 16,
                     vikw = 17, albew = 18, zbw = 19, ybw = 20, qbw = 21, dalwdt = 22, xbw = 23;

// Given: specs (tunit, dunit, punit, eunit, tripl, isat, iopt, lvsopt, epsopt, -); states, the
// state in the caller's units; ws, the caller's workspace (one per thread).  Returned: specs(6)
// isat (1 on the saturation curve or in the dome), specs(10) icrit (1 in the critical region,
// unless lvsopt 1 asked for its equation and the equation has no state there, so that HGK
// computed it); states completed; props;
// error 0 = computed, 1 = refused: outside the domain, or a state whose properties the
// equations cannot evaluate (nothing else written).
void h2o92(H2oSpecs& specs, H2oStates& states, H2oProps& props, int& error, WaterWorkspace& ws);

}  // namespace veltraq
