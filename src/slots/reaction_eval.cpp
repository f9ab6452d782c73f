// Evaluation of the reaction in the slots: the slot data handed to the species routines as
// species records, their results and the reaction sums put back into the slot records, and
// the minerals' trace lines written from what the routines return.
#include "slots/reaction.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/setup.h"
#include "records/slots.h"
#include "species/reaction_state.h"
#include "species/species_props.h"
#include "textio/format.h"

namespace veltraq {

namespace {

// Mineral slot i as the species record d, missing data counted as zero (the name is the only
// descriptive field the routines use).  The slot records keep the data as read.
// Returned: true when data were missing.
bool slotmineral(const Slots& slots, int i, thermo::MineralData& d) {
  const Minref& m = slots.minref;
  d.info.name = slots.mnames.mname(i);
  d.G = m.Gfmin(i), d.H = m.Hfmin(i), d.S = m.SPrTrm(i), d.V = m.VPrTrm(i);
  d.ntr = m.ntr(i);
  for (int p = 1; p <= 4; ++p)
    d.cp[p - 1] = {m.cpm(1, p, i), m.cpm(2, p, i), m.cpm(3, p, i), m.cpm(4, p, i)};
  for (int j = 1; j <= 3; ++j)
    d.transition[j - 1] = {m.Ttr(j, i), m.Htr(j, i), m.Vtr(j, i), m.dPdTtr(j, i)};
  d.alpha = m.alpha(i), d.kappa = m.kappa(i), d.kappap = m.kappap(i);
  d.kappadp = m.kappadp(i), d.numatoms = m.numatoms(i), d.tmax = m.tmaxm(i);
  d.ordering = m.ordering(i);
  return thermo::count_missing_as_zero(d);
}

void slotgas(const Slots& slots, int i, thermo::GasData& d) {
  const Gasref& g = slots.gasref;
  d.info.name = slots.gnames.gname(i);
  d.G = g.Gfgas(i), d.H = g.Hfgas(i), d.S = g.SPrTrg(i), d.V = g.VPrTrg(i);
  d.cp = {g.cpg(1, i), g.cpg(2, i), g.cpg(3, i), g.cpg(4, i)};
  d.tmax = g.tmaxg(i);
}

bool slotaqueous(const Slots& slots, int i, thermo::AqueousData& d) {
  const Aqsref& a = slots.aqsref;
  d.info.name = slots.anames.aname(i);
  d.G = a.Gfaqs(i), d.H = a.Hfaqs(i), d.S = a.SPrTra(i);
  d.a1 = a.a1(i), d.a2 = a.a2(i), d.a3 = a.a3(i), d.a4 = a.a4(i);
  d.c1 = a.c1(i), d.c2 = a.c2(i), d.omega = a.omega(i), d.charge = a.charge(i);
  return thermo::count_missing_as_zero(d);
}

// Label and fields of the G-terms trace line, as the template (/, 'label', 2f30.4, 4f12.4, /)
// writes them.
constexpr std::string_view GLABEL = "Gmin, Gfmin, SPrTrm*(T-Tref), CprdT, T*CprdlT, Gpttrm";
constexpr int GWIDE = 30, GNARROW = 12, GDEC = 4;

// The fields of the G-terms line of t, from tracecache when it holds them.
std::string_view gfields(Slots& slots, const thermo::MineralTrace& t) {
  const double v[6] = {t.G, t.Gf, t.STterm, t.CprdT, t.TCprdlT, t.Gpt};
  std::uint64_t key[6], h = 0;
  for (int i = 0; i < 6; ++i) {
    key[i] = std::bit_cast<std::uint64_t>(v[i]);
    h = (h ^ key[i]) * 0x9e3779b97f4a7c15ULL;
  }
  Tracecache::Entry& e = slots.tracecache.e[(h >> 40) % Tracecache::slots];
  if (!e.set || !std::equal(key, key + 6, e.key)) {
    std::string f;
    for (int i = 0; i < 6; ++i) editfreal(f, i < 2 ? GWIDE : GNARROW, GDEC, v[i]);
    f.copy(e.text, Tracecache::width);  // each field is its width wide
    std::copy(key, key + 6, e.key);
    e.set = true;
  }
  return std::string_view(e.text, Tracecache::width);
}

// The trace lines of mineral slot i: the constant-volume pressure term, then the G terms: an
// empty line, the label with the six values, and an empty line.
void trace(Slots& slots, const thermo::MineralTrace& t) {
  if (t.constant_volume) fmtwrt(io.conout, "(/, \"Old VdP=\", f12.4, /)", {t.vdp_constant});
  Unit& u = linesink(io.conout);
  endline(io.conout, u);
  std::string& line = linebuffer(u);
  line.append(GLABEL);
  line.append(gfields(slots, t));
  endline(io.conout, u);
  endline(io.conout, u);
}

// Mineral slot i's state into minsp and pttran (only the transition points it computed).
void putmineral(Slots& slots, int i, const thermo::MineralState& s) {
  slots.minsp.Vmin(i) = s.props.V, slots.minsp.Smin(i) = s.props.S, slots.minsp.Cpmin(i) = s.props.Cp;
  slots.minsp.Hmin(i) = s.props.H, slots.minsp.Gmin(i) = s.props.G, slots.minsp.mphase(i) = s.phase;
  for (int j = 1; j <= s.nTtrP; ++j) slots.pttran.TtrP(j, i) = s.TtrP[j - 1];
  for (int j = 1; j <= thermo::MAXTRN; ++j)
    if (s.hasPtrT[j - 1]) slots.pttran.PtrT(j, i) = s.PtrT[j - 1];
}

void putgas(Slots& slots, int i, const thermo::StandardProps& p) {
  slots.gassp.Vgas(i) = p.V, slots.gassp.Sgas(i) = p.S, slots.gassp.Cpgas(i) = p.Cp;
  slots.gassp.Hgas(i) = p.H, slots.gassp.Ggas(i) = p.G;
}

void putaqueous(Slots& slots, int i, const thermo::AqueousState& s) {
  slots.aqsp.Vaqs(i) = s.props.V, slots.aqsp.Saqs(i) = s.props.S, slots.aqsp.Cpaqs(i) = s.props.Cp;
  slots.aqsp.Haqs(i) = s.props.H, slots.aqsp.Gaqs(i) = s.props.G;
  slots.solvn.Vsolv(i) = s.solvation.V, slots.solvn.Ssolv(i) = s.solvation.S;
  slots.solvn.Cpsolv(i) = s.solvation.Cp, slots.solvn.Hsolv(i) = s.solvation.H;
  slots.solvn.Gsolv(i) = s.solvation.G;
}

}  // namespace

void mineralslot(const Slots& slots, int i, thermo::MineralData& d) { slotmineral(slots, i, d); }

void reac92(Slots& slots, const Reac2& reac2, int reac, double P, double TC, double Dw, double Vw,
            double betaw, double alphaw, double daldTw, double Sw, double Cpw, double Hw, double Gw,
            double Zw, double Qw, double Yw, double Xw, int gfnopt, bool traced) {
  const thermo::SolventProps w{Dw, Vw, betaw, alphaw, daldTw, Sw, Cpw, Hw, Gw, Zw, Qw, Yw, Xw};
  const int nm = reac2.nm(reac), ng = reac2.ng(reac), na = reac2.na(reac);
  const auto n = [](int k) { return static_cast<std::size_t>(k); };
  Slotwork& b = slots.slotwork;
  bool incomplete = false;
  for (int i = 1; i <= nm; ++i) {
    if (slotmineral(slots, i, b.md[n(i - 1)])) incomplete = true;
    b.cm[n(i - 1)] = reac2.cmin(reac, i);
  }
  for (int i = 1; i <= ng; ++i) {
    slotgas(slots, i, b.gd[n(i - 1)]);
    b.cg[n(i - 1)] = reac2.cgas(reac, i);
  }
  for (int i = 1; i <= na; ++i) {
    if (slotaqueous(slots, i, b.ad[n(i - 1)])) incomplete = true;
    b.ca[n(i - 1)] = reac2.caqs(reac, i);
  }
  // The reaction at this state by the one evaluation the library takes too; the slots, each
  // mineral's trace in species order, and the sums with the state's verdict, from its result.
  const thermo::ReactionSpecies r{std::span(b.md).first(n(nm)), std::span(b.cm).first(n(nm)),
                                  std::span(b.gd).first(n(ng)), std::span(b.cg).first(n(ng)),
                                  std::span(b.ad).first(n(na)), std::span(b.ca).first(n(na)),
                                  reac2.ch2o(reac),              incomplete};
  const thermo::ReactionState st =
      thermo::reaction_state(r, P, TC, w, gfnopt, &slots.steamcache, &slots.orderingcache,
                             {std::span(b.ms), std::span(b.gs), std::span(b.as)});
  for (int i = 1; i <= nm; ++i) {
    putmineral(slots, i, st.minerals[n(i - 1)]);
    if (traced && !slots.quiettrace) trace(slots, st.minerals[n(i - 1)].trace);
  }
  for (int i = 1; i <= ng; ++i) putgas(slots, i, st.gases[n(i - 1)]);
  for (int i = 1; i <= na; ++i) putaqueous(slots, i, st.aqueous[n(i - 1)]);
  const thermo::ReactionSums& f = st.sums;
  slots.fmeq = Fmeq{f.dV, f.dS, f.dCp, f.dH, f.dG, f.logK, f.dlogK_dT, f.dlogK_dP, st.verdict};
}

}  // namespace veltraq
