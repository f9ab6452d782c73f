// Volume treatment of quartz and coesite: the alpha-beta transition of quartz whose temperature
// rises with pressure.
#pragma once

#include "common/fixed_text.h"

namespace veltraq {

// Quartz constants.
struct Qtzcon {
  double qtza = 549.824;    // constant of the logarithmic volume term
  double qtzb = 0.65995;    // constant of the logarithmic volume term
  double qtzc = -4.973e-05; // pressure derivative of the alpha-quartz volume, cc/(mol bar)
  double vtalf = 23.348;    // volume of alpha quartz at the 1-bar transition temperature, cc/mol
  double vbeta = 23.72;     // volume of beta quartz, cc/mol
  double sjump = 0.342;     // entropy step used above the transition temperature, cal/(mol K)
};
inline const Qtzcon qtzcon;

// Given: name, "QUARTZ" or "COESITE"; P, bar; T, K; TtPr, the 1-bar alpha-beta transition
// temperature, K.  Returned: V replaced (cc/mol); S, Cp (cal/(mol K)), H and G (cal/mol)
// increased by the pressure terms of the quartz volume.
void quartz(const Text<20>& name, double P, double T, double TtPr, double& V, double& S,
            double& Cp, double& H, double& G);

}  // namespace veltraq
