// Quartz and coesite volume and pressure terms across the sloped alpha-beta boundary.
#include "species/quartz.h"

#include <cmath>

#include "species/conversions.h"
#include "species/species_data.h"

namespace veltraq {

namespace {

constexpr double QK = 38.5;         // slope of the alpha-beta boundary, bar/K
constexpr double VPRTRA = 22.688;   // volume of alpha quartz at Pref, Tref, cc/mol
constexpr double VDIFF = 2.047;     // volume by which coesite is smaller than quartz, cc/mol

}  // namespace

void quartz(const Text<20>& name, double P, double T, double TtPr, double& V, double& S,
            double& Cp, double& H, double& G) {
  const Qtzcon& q = qtzcon;
  const double Pr = thermo::PREF, Tr = thermo::TREF;
  const int qphase = (T <= TtPr || P >= Pr + QK * (T - TtPr)) ? 1 : 2;
  double pstar = Pr, sstar = 0.0;
  if (T > TtPr) {
    pstar = qphase == 2 ? P : Pr + QK * (T - TtPr);
    sstar = qphase == 2 ? 0.0 : q.sjump;
  }
  if (qphase == 2)
    V = q.vbeta;
  else
    V = VPRTRA + q.qtzc * (P - Pr) +
        (q.vtalf - VPRTRA - q.qtzc * (P - Pr)) * (T - Tr) / (TtPr + (P - Pr) / QK - Tr);
  const bool coesite = name == "COESITE";
  if (coesite) V = V - VDIFF;
  const bool isqtz = name == "QUARTZ";
  const double Va = isqtz ? VPRTRA : VPRTRA - VDIFF;
  const double Vb = isqtz ? q.vbeta : q.vbeta - VDIFF;
  const double lam = std::log((q.qtza + P / QK) / (q.qtza + pstar / QK));
  const double slope = QK * (q.qtzb + q.qtza * q.qtzc * QK);
  const double gvterm =
      CCBAR_CAL * (Va * (P - pstar) + Vb * (pstar - Pr) -
                   (q.qtzc / 2.0) * (2.0 * Pr * (P - pstar) - (P * P - pstar * pstar)) -
                   q.qtzc * QK * (T - Tr) * (P - pstar) + slope * (T - Tr) * lam);
  const double svterm = CCBAR_CAL * (q.qtzc * QK * (P - pstar) - slope * lam) - sstar;
  G = G + gvterm;
  S = S + svterm;
  H = H + T * svterm + gvterm;
  // Alpha quartz above TtPr: pstar moves with T along the boundary (dpstar/dT = k), and so does
  // svterm; Cp = T dS/dT takes its slope.
  if (T > TtPr && qphase == 1)
    Cp = Cp + T * CCBAR_CAL * (-q.qtzc * QK * QK + slope / (q.qtza + pstar / QK));
}

}  // namespace veltraq
