// Reaction cores and their evaluation by the species equations.
#include "api/reaction_core.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "api/water_core.h"
#include "run/records.h"
#include "species/reaction.h"
#include "species/records.h"

namespace veltraq::detail {

namespace {

// Markers of missing data.
constexpr double NULLMG = 999999.0, NULLAQ = 999.0;
// Upper pressure limit of the mineral and gas approximations, bar; band around a transition, K.
constexpr double PLIMIT = 10000.00001, TRANSBAND = 25.0;
constexpr double TZERO = 273.15;
// The reaction number the species records are filled for.
constexpr int REAC = 1;

void load_mineral(int i, const Species& s) {
  mnames.mname(i) = Text<20>(s.name);
  mnames.mform(i) = Text<30>(s.formula);
  minref.Gfmin(i) = s.G;
  minref.Hfmin(i) = s.H;
  minref.SPrTrm(i) = s.S;
  minref.VPrTrm(i) = s.V;
  for (int p = 1; p <= 4; ++p) {
    const HeatCapacity c = p <= static_cast<int>(s.cp.size()) ? s.cp[p - 1] : HeatCapacity{};
    minref.cpm(1, p, i) = c.a;
    minref.cpm(2, p, i) = c.b;
    minref.cpm(3, p, i) = c.c;
    minref.cpm(4, p, i) = c.d;
  }
  for (int j = 1; j <= 3; ++j) {
    const Transition t = j <= static_cast<int>(s.transitions.size()) ? s.transitions[j - 1] : Transition{};
    minref.Ttr(j, i) = t.T;
    minref.Htr(j, i) = t.dH;
    minref.Vtr(j, i) = t.dV;
    minref.dPdTtr(j, i) = t.dPdT;
  }
  minref.ntr(i) = static_cast<int>(s.transitions.size());
  minref.tmaxm(i) = s.Tmax;
  minref.alpha(i) = s.alpha;
  minref.kappa(i) = s.kappa;
  minref.kappap(i) = s.kappap;
  minref.kappadp(i) = s.kappadp;
  minref.numatoms(i) = s.numatoms;
}

void load_gas(int i, const Species& s) {
  gnames.gname(i) = Text<20>(s.name);
  gnames.gform(i) = Text<30>(s.formula);
  gasref.Gfgas(i) = s.G;
  gasref.Hfgas(i) = s.H;
  gasref.SPrTrg(i) = s.S;
  gasref.VPrTrg(i) = s.V;
  const HeatCapacity c = s.cp.empty() ? HeatCapacity{} : s.cp[0];
  gasref.cpg(1, i) = c.a;
  gasref.cpg(2, i) = c.b;
  gasref.cpg(3, i) = c.c;
  gasref.cpg(4, i) = c.d;
  gasref.tmaxg(i) = s.Tmax;
}

void load_aqueous(int i, const Species& s) {
  anames.aname(i) = Text<20>(s.name);
  anames.aform(i) = Text<30>(s.formula);
  aqsref.Gfaqs(i) = s.G;
  aqsref.Hfaqs(i) = s.H;
  aqsref.SPrTra(i) = s.S;
  aqsref.a1(i) = s.a1;
  aqsref.a2(i) = s.a2;
  aqsref.a3(i) = s.a3;
  aqsref.a4(i) = s.a4;
  aqsref.c1(i) = s.c1;
  aqsref.c2(i) = s.c2;
  aqsref.omega(i) = s.omega;
  aqsref.charge(i) = s.charge;
}

}  // namespace

Result<Reaction::Core> make_core(const std::vector<Term>& terms, double water) {
  Reaction::Core c;
  c.water = water;
  for (const Term& t : terms) {
    Species s = t.species;
    switch (s.kind) {
      case SpeciesClass::mineral:
        if (s.G == NULLMG) {
          s.G = 0.0;
          s.H = 0.0;
          c.incomplete = true;
        }
        c.places.push_back({s.kind, static_cast<int>(c.minerals.size())});
        c.minerals.push_back(std::move(s));
        c.cmin.push_back(t.coefficient);
        break;
      case SpeciesClass::gas:
        c.places.push_back({s.kind, static_cast<int>(c.gases.size())});
        c.gases.push_back(std::move(s));
        c.cgas.push_back(t.coefficient);
        break;
      case SpeciesClass::aqueous:
        if (s.a3 == NULLAQ) {
          s.a1 = s.a2 = s.a3 = s.a4 = 0.0;
          c.incomplete = true;
        }
        if (s.charge != 0.0) c.charged = true;
        c.places.push_back({s.kind, static_cast<int>(c.aqueous.size())});
        c.aqueous.push_back(std::move(s));
        c.caqs.push_back(t.coefficient);
        break;
    }
  }
  if (c.minerals.size() > NSLOT || c.gases.size() > NSLOT || c.aqueous.size() > NSLOT)
    return std::unexpected(Error{"a reaction takes at most " + std::to_string(NSLOT) +
                                 " minerals, gases and aqueous species each"});
  return c;
}

void evaluate(const Reaction::Core& c, const WaterState& w, int gfnopt, ReactionProperties& out) {
  std::lock_guard lock(core_lock());
  const int nm = static_cast<int>(c.minerals.size()), ng = static_cast<int>(c.gases.size()),
            na = static_cast<int>(c.aqueous.size());
  for (int i = 0; i < nm; ++i) load_mineral(i + 1, c.minerals[i]);
  for (int i = 0; i < ng; ++i) load_gas(i + 1, c.gases[i]);
  for (int i = 0; i < na; ++i) load_aqueous(i + 1, c.aqueous[i]);
  reac2.nm(REAC) = nm;
  reac2.ng(REAC) = ng;
  reac2.na(REAC) = na;
  for (int i = 0; i < nm; ++i) reac2.cmin(REAC, i + 1) = c.cmin[i];
  for (int i = 0; i < ng; ++i) reac2.cgas(REAC, i + 1) = c.cgas[i];
  for (int i = 0; i < na; ++i) reac2.caqs(REAC, i + 1) = c.caqs[i];
  reac2.ch2o(REAC) = c.water;
  refval.ZPrTr = -0.01278034682;
  refval.YPrTr = -5.798650444e-5;
  reac92(REAC, w.P, w.T, w.density, w.V, w.beta, w.alpha, w.dalpha_dT, w.S, w.Cp, w.H, w.G, w.Z, w.Q, w.Y, w.X,
         gfnopt);
  out.dV = fmeq.dVr;
  out.dS = fmeq.dSr;
  out.dCp = fmeq.dCpr;
  out.dH = fmeq.dHr;
  out.dG = fmeq.dGr;
  out.logK = fmeq.logKr;
  out.species.resize(c.places.size());
  const double TK = w.T + TZERO;
  for (std::size_t k = 0; k < c.places.size(); ++k) {
    const int i = c.places[k].index + 1;
    SpeciesProperties& s = out.species[k];
    switch (c.places[k].kind) {
      case SpeciesClass::mineral:
        s = {minsp.Gmin(i), minsp.Hmin(i), minsp.Smin(i), minsp.Vmin(i), minsp.Cpmin(i), minsp.mphase(i)};
        break;
      case SpeciesClass::gas:
        s = {gassp.Ggas(i), gassp.Hgas(i), gassp.Sgas(i), gassp.Vgas(i), gassp.Cpgas(i), 0};
        break;
      case SpeciesClass::aqueous:
        s = {aqsp.Gaqs(i), aqsp.Haqs(i), aqsp.Saqs(i), aqsp.Vaqs(i), aqsp.Cpaqs(i), 0};
        break;
    }
  }
  // The cautions the console's tables print for minerals and gases.
  Cautions& k = out.cautions;
  k.incomplete_data = c.incomplete;
  if (nm > 0 || ng > 0) {
    k.beyond_P_limit = w.P > PLIMIT;
    for (const Species& g : c.gases) k.beyond_T_limit = k.beyond_T_limit || g.Tmax < TK;
    for (const Species& m : c.minerals) k.beyond_T_limit = k.beyond_T_limit || m.Tmax < TK;
    for (int i = 1; i <= nm && !k.near_transition; ++i) {
      const int ntr = minref.ntr(i);
      if (ntr == 0) continue;
      const int p = minsp.mphase(i);
      auto within = [&](int j) { return std::fabs(TK - pttran.TtrP(j, i)) <= TRANSBAND; };
      k.near_transition = p == 1 ? within(1) : within(p - 1) || within(std::min(p, ntr));
    }
  }
}

}  // namespace veltraq::detail
