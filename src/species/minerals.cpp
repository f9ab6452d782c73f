// Mineral properties from the reference data: stable phase, heat-capacity integrals across the
// phase transitions, transition terms and the pressure term, with the special volume treatment
// of quartz and coesite.
#include <limits>

#include "species/conversions.h"
#include "species/heat_capacity.h"
#include "species/ordering.h"
#include "species/quartz.h"
#include "species/species_props.h"
#include "species/volume_terms.h"

namespace veltraq {

namespace thermo {

namespace {

// Constant of the pressure term: cc·kbar to cal, held at single precision.
constexpr double CCKBAR_CAL = 23.901487350463867;

// Entropy, enthalpy and Gibbs energy of the transitions 1..phase-1 at T (K).
struct TransitionTerms {
  double S = 0, H = 0, G = 0;
};

TransitionTerms trnterms(const MineralData& m, int phase, double T) {
  TransitionTerms t;
  for (int j = 1; j <= phase - 1; ++j) {
    const double Htr = m.transition[j - 1].H, Ttr = m.transition[j - 1].T;
    t.S += Htr / Ttr;
    t.H += Htr;
    t.G += Htr * (1.0 - T / Ttr);
  }
  return t;
}

// Volume term of transition j at T, CCBAR Vtr (PtrT - PREF) with PtrT = PREF + dPdT (T - Ttr),
// added to VdP, and its temperature slope taken from SdP; records the transition pressure at T.
void trnterm(const MineralData& m, int j, double T, VolumeTerms& v, MineralState& s) {
  const PhaseTransition& tr = m.transition[j - 1];
  s.PtrT[j - 1] = transition_pressure(tr, T);
  s.hasPtrT[j - 1] = true;
  v.VdP = v.VdP + CCBAR_CAL * tr.V * (s.PtrT[j - 1] - PREF);
  v.SdP = v.SdP - CCBAR_CAL * tr.V * tr.dPdT;
}

// Adds the volume terms of the sloped transitions of m in phase at T.
void trnvdp(const MineralData& m, int phase, double T, VolumeTerms& v, MineralState& s) {
  const int n = m.ntr;
  if (n < 1 || m.transition[0].dPdT == 0.0 || !(T > m.transition[0].T)) return;
  const double T2 = m.transition[1].T;
  if ((n == 1 && phase == 2) || (n == 2 && phase == 3) || (n == 2 && phase == 2 && T < T2)) return;
  if (n == 1 || (phase == 1 && T < T2)) {
    trnterm(m, 1, T, v, s);
  } else if (phase == 2) {
    trnterm(m, 2, T, v, s);
  } else {
    trnterm(m, 2, T, v, s);
    trnterm(m, 1, T, v, s);
  }
}

// A mineral with a volume at the reference state, at a pressure where its volume equation
// gives none that is positive (the Tait form and the quartz treatment pass through zero some
// hundreds of kbar to Mbar up): beyond its equations, without a value.
StandardProps beyond_volume_equation() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StandardProps r;
  r.G = r.H = r.S = r.V = r.Cp = nan;
  return r;
}

// True for the two names that take the quartz volume treatment.  A QUARTZ or COESITE entry
// without a phase transition has no alpha-beta transition temperature to build it on; it is
// treated as an ordinary mineral with its own volume terms.
bool quartzlike(const MineralData& m) {
  return (m.info.name == "QUARTZ" || m.info.name == "COESITE") && m.ntr >= 1;
}

}  // namespace

CpTerms mineral_cp_terms(const MineralData& m, int region, double T) {
  const int r = (region >= 1 && region <= 3) ? region : 4;
  CpTerms t;
  double lower = TREF;
  auto piece = [&](int p, double T1, double T2) {
    const CpCoefficients& c = m.cp[p - 1];
    t.CprdT += cpdt(T1, T2, c.a, c.b, c.c, c.d);
    t.CprdlT += cpdlnt(T1, T2, c.a, c.b, c.c, c.d);
  };
  for (int p = 1; p < r; ++p) {
    const double upper = m.transition[p - 1].T;
    piece(p, lower, upper);
    lower = upper;
  }
  piece(r, lower, T);
  const CpCoefficients& c = m.cp[r - 1];
  t.Cp = cp(T, c.a, c.b, c.c, c.d);
  return t;
}

VolumeTerms mineral_volume(const MineralData& m, double P, double T, int phase,
                           MineralState& s) {
  double V0 = m.V;
  for (int j = 1; j <= phase - 1; ++j) V0 += m.transition[j - 1].V;
  VolumeTerms v;
  // The Tait parameters divide by the bulk modulus, which is zero for minerals without
  // equation-of-state data (K'' >= 0): they are formed only where they are used.
  if (m.kappadp >= 0.0) {
    v.V = V0;
    v.VdP = (P - PREF) * V0 * CCBAR_CAL;
    s.trace.constant_volume = true;
    s.trace.vdp_constant = v.VdP;
  } else {
    const TaitTerms t = tait(P, T, m.S, m.numatoms, m.alpha, m.kappa, m.kappap, m.kappadp);
    v.V = V0 * t.v;
    v.VdP = V0 * t.vdp * CCKBAR_CAL;
    v.SdP = -V0 * t.dvdp * CCKBAR_CAL;
    v.CpdP = -T * V0 * t.d2vdp * CCKBAR_CAL;
  }
  trnvdp(m, phase, T, v, s);
  return v;
}

double transition_temperature(const PhaseTransition& t, double P) {
  return t.dPdT == 0.0 ? t.T : t.T + (P - PREF) / t.dPdT;
}

double transition_pressure(const PhaseTransition& t, double T) { return PREF + t.dPdT * (T - t.T); }

int mineral_phase(const MineralData& m, double P, double T, MineralState& s) {
  s.nTtrP = 0;
  if (m.ntr == 0) return 1;
  for (int j = 1; j <= 3; ++j) {
    const PhaseTransition& tr = m.transition[j - 1];
    s.TtrP[j - 1] = transition_temperature(tr, P);
    s.nTtrP = j;
    if (T <= s.TtrP[j - 1]) return j;
    if (j == m.ntr) return j + 1;
  }
  return 4;
}

int cp_region(const MineralData& m, double T) {
  int region = 1;
  for (int j = 1; j <= m.ntr; ++j)
    if (m.transition[j - 1].T < T) ++region;
  return region;
}

MineralState mineral_properties(const MineralData& m, double P, double T, OrderingCache* ordering) {
  MineralState s;
  s.phase = mineral_phase(m, P, T, s);
  const int cpreg = cp_region(m, T);
  StandardProps& r = s.props;
  const VolumeTerms vt = mineral_volume(m, P, T, s.phase, s);
  r.V = vt.V;
  const double vdp = vt.VdP;
  const CpTerms c = mineral_cp_terms(m, cpreg, T);
  r.Cp = c.Cp;
  const TransitionTerms pt = trnterms(m, s.phase, T);
  r.S = m.S + c.CprdlT + pt.S;
  r.H = m.H + c.CprdT + vdp + pt.H;
  r.G = m.G - m.S * (T - TREF) + c.CprdT - T * c.CprdlT + vdp + pt.G;
  add_ordering(m.ordering, P, T, r, ordering);
  s.trace.G = r.G;
  s.trace.Gf = m.G;
  s.trace.STterm = m.S * (T - TREF);
  s.trace.CprdT = c.CprdT;
  s.trace.TCprdlT = T * c.CprdlT;
  s.trace.Gpt = pt.G;
  if (quartzlike(m)) {
    r.H -= vdp;
    r.G -= vdp;
    quartz(m.info.name, P, T, m.transition[0].T, r.V, r.S, r.Cp, r.H, r.G);
  } else {
    // The temperature derivatives of the pressure term: S = -dG/dT, H = G + T S (plus the
    // constant Hf - Gf - Tref S0), Cp = T dS/dT.
    r.S += vt.SdP;
    r.H += T * vt.SdP;
    r.Cp += vt.CpdP;
  }
  if (m.V > 0.0 && !(r.V > 0.0)) r = beyond_volume_equation();
  return s;
}

}  // namespace thermo

}  // namespace veltraq
