// Mineral properties from the reference data: heat-capacity integrals, transition terms and
// the pressure term, with the special volume treatment of quartz and coesite.
#include "species/minerals.h"

#include "run/records.h"
#include "species/heat_capacity.h"
#include "species/quartz.h"
#include "species/volume_terms.h"
#include "textio/format.h"

int getphr(int i, double P, double T, Arr2<double, 3, NSLOT>& TtrP) {
  const Minref& m = minref;
  if (m.ntr(i) == 0) return 1;
  for (int j = 1; j <= 3; ++j) {
    TtrP(j, i) = m.dPdTtr(j, i) == 0.0 ? m.Ttr(j, i)
                                       : m.Ttr(j, i) + (P - refval.Pref) / m.dPdTtr(j, i);
    if (T <= TtrP(j, i)) return j;
    if (j == m.ntr(i)) return j + 1;
  }
  return 4;
}

int getcpr(int i, double T) {
  int region = 1;
  for (int j = 1; j <= minref.ntr(i); ++j)
    if (minref.Ttr(j, i) < T) ++region;
  return region;
}

void pttrms(int i, int phase, double T, double& Spt, double& Hpt, double& Gpt) {
  Spt = 0.0;
  Hpt = 0.0;
  Gpt = 0.0;
  for (int j = 1; j <= phase - 1; ++j) {
    const double Htr = minref.Htr(j, i), Ttr = minref.Ttr(j, i);
    Spt += Htr / Ttr;
    Hpt += Htr;
    Gpt += Htr * (1.0 - T / Ttr);
  }
}

namespace {

// True for the two names that take the quartz volume treatment.  A QUARTZ or COESITE entry
// without a phase transition has no alpha-beta transition temperature to build it on; it is
// treated as an ordinary mineral with its own volume terms.
bool quartzlike(int i) {
  const Text<20>& name = mnames.mname(i);
  return (name == "QUARTZ" || name == "COESITE") && minref.ntr(i) >= 1;
}

}  // namespace

void solids(int nm, double P, double T) {
  const double Tref = refval.Tref;
  const Minref& m = minref;
  Minsp& r = minsp;
  for (int i = 1; i <= nm; ++i) {
    r.mphase(i) = getphr(i, P, T, pttran.TtrP);
    const int cpreg = getcpr(i, T);
    double vdp = 0.0, cprdt = 0.0, cprdlt = 0.0, spttrm = 0.0, hpttrm = 0.0, gpttrm = 0.0;
    vterms(i, P, T, r.mphase(i), r.Vmin(i), vdp, pttran.PtrT);
    cptrms("min", i, cpreg, T, r.Cpmin(i), cprdt, cprdlt);
    pttrms(i, r.mphase(i), T, spttrm, hpttrm, gpttrm);
    r.Smin(i) = m.SPrTrm(i) + cprdlt + spttrm;
    r.Hmin(i) = m.Hfmin(i) + cprdt + vdp + hpttrm;
    r.Gmin(i) = m.Gfmin(i) - m.SPrTrm(i) * (T - Tref) + cprdt - T * cprdlt + vdp + gpttrm;
    fmtwrt(io.conout,
           "(/, 'Gmin, Gfmin, SPrTrm*(T-Tref), CprdT, T*CprdlT, Gpttrm' ,f30.4,f30.4,f12.4,f12.4, "
           "f12.4,f12.4 ,/)",
           {r.Gmin(i), m.Gfmin(i), m.SPrTrm(i) * (T - Tref), cprdt, T * cprdlt, gpttrm});
    if (quartzlike(i)) {
      r.Hmin(i) -= vdp;
      r.Gmin(i) -= vdp;
      quartz(mnames.mname(i), P, T, m.Ttr(1, i), r.Vmin(i), r.Smin(i), r.Hmin(i), r.Gmin(i));
    }
  }
}
