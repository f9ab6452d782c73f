// Loading of a reaction's species from the database held in memory into the slot records,
// with the console echoes of the mineral loader and its stops at an unreadable record, in
// the order the records are taken.
#include "database/record_layout.h"
#include "run/records.h"
#include "slots/lookup.h"
#include "slots/records.h"
#include "textio/format.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Console echoes of the mineral loader.
constexpr const char* volecho =
    "(/, \"i=\",i1, \"alpha=\",f12.4,\"kappa=\",f12.4,\"kappap=\",f12.4,\"kappadp=\",f12.4,"
    "\"numatoms=\", f7.3,/)";
constexpr const char* trnecho = "(4x,3(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))";
constexpr const char* cpecho = "(4x,3(2x,f12.6))";

// Number of phase transitions of the mineral entry beginning at record rec (none for the
// minerals with an ordering term, after the aqueous species).
int ntrans(const Rlimit& rlimit, int rec) {
  if (rec < rlimit.rec1m2 || rlimit.ordrec(rec)) return 0;
  if (rec < rlimit.rec1m3) return 1;
  if (rec < rlimit.rec1m4) return 2;
  return 3;
}

// The entry of class cls (ntr transitions) at record rec: from the table when the directory
// walk reached it, else read alone from the image into own.
const thermo::TableEntry& entryat(const Rlimit& rlimit, int rec, thermo::SpeciesClass cls, int ntr,
                                  thermo::SpeciesTable& own, const thermo::SpeciesTable*& from) {
  const thermo::TableEntry* e = dbmem.table.at_record(rec);
  const bool ordered = cls == thermo::SpeciesClass::mineral && rlimit.ordrec(rec);
  if (e && e->cls == cls && e->ntr == ntr && e->ordered == ordered) {
    from = &dbmem.table;
    return *e;
  }
  own = thermo::entry_at(dbmem.image, rec, cls, ntr, ordered);
  from = &own;
  return own.entries.front();
}

// Stops the run when record rec is the entry's first unreadable record.
void take(const thermo::TableEntry& e, int rec) {
  if (e.fault && e.fault->record == rec) fatal(io.dbunit, e.fault->message);
}

// Echo a, b, c (given) and transition j of mineral slot i to the console.
void echotrans(int j, int i, const thermo::CpCoefficients& c) {
  fmtwrt(io.conout, trnecho,
         {c.a, c.b, c.c, minref.Ttr(j, i), minref.Htr(j, i), minref.Vtr(j, i), minref.dPdTtr(j, i)});
}

// Heat capacity of phase p (from 1) of mineral m into slot i.
void putcp(int p, int i, const thermo::CpCoefficients& c, bool withd) {
  minref.cpm(1, p, i) = c.a;
  minref.cpm(2, p, i) = c.b;
  minref.cpm(3, p, i) = c.c;
  if (withd) minref.cpm(4, p, i) = c.d;
}

// Mineral slot i without transition: phase 1, the volume terms (echoed as stored), tmax.
void putmin0(int i, int rec, const thermo::TableEntry& e, const thermo::MineralData& m,
             const thermo::StoredMineral& st) {
  take(e, rec + 4);
  putcp(1, i, m.cp[0], true);
  take(e, rec + 5);
  minref.kappa(i) = m.kappa, minref.kappap(i) = m.kappap, minref.kappadp(i) = m.kappadp;
  minref.numatoms(i) = m.numatoms;
  fmtwrt(io.conout, volecho,
         {i, st.alpha, minref.kappa(i), minref.kappap(i), minref.kappadp(i), minref.numatoms(i)});
  minref.alpha(i) = m.alpha;
  take(e, rec + 6);
  minref.tmaxm(i) = m.tmax;
  if (e.ordered) take(e, rec + MINREC);
}

// Mineral slot i with n transitions: a, b, c of phases 1..n+1, the transitions (one
// transition echoed as stored, two as scaled), the volume terms and tmax.
void putmintr(int i, int rec, int n, const thermo::TableEntry& e, const thermo::MineralData& m,
              const thermo::StoredMineral& st) {
  for (int j = 1; j <= n; ++j) {
    take(e, rec + 3 + j);
    const thermo::PhaseTransition& t = m.transition[static_cast<std::size_t>(j - 1)];
    minref.Ttr(j, i) = t.T, minref.Htr(j, i) = t.H, minref.Vtr(j, i) = t.V;
    minref.dPdTtr(j, i) = t.dPdT;
    if (n == 1) echotrans(j, i, st.cp[static_cast<std::size_t>(j - 1)]);
    putcp(j, i, m.cp[static_cast<std::size_t>(j - 1)], false);
    if (n == 2) echotrans(j, i, m.cp[static_cast<std::size_t>(j - 1)]);
  }
  const int last = n + 1;
  take(e, rec + 4 + n);
  const thermo::CpCoefficients& sc = st.cp[static_cast<std::size_t>(n)];
  if (n == 1) fmtwrt(io.conout, cpecho, {sc.a, sc.b, sc.c});
  putcp(last, i, m.cp[static_cast<std::size_t>(n)], false);
  take(e, rec + 5 + n);
  minref.kappa(i) = m.kappa, minref.kappap(i) = m.kappap, minref.kappadp(i) = m.kappadp;
  minref.numatoms(i) = m.numatoms;
  minref.alpha(i) = m.alpha;
  take(e, rec + 6 + n);
  minref.tmaxm(i) = m.tmax;
}

}  // namespace

// Given: reac, reaction number.  Fills the mineral, gas and aqueous slots of its species.
void getmgi(const Setup& setup, int reac) {
  const Reac2& reac2 = setup.reac2;
  for (int j = 1; j <= reac2.nm(reac); ++j) getmin(setup.rlimit, j, reac2.rmin(reac, j));
  for (int j = 1; j <= reac2.ng(reac); ++j) getgas(setup.rlimit, j, reac2.rgas(reac, j));
  for (int j = 1; j <= reac2.na(reac); ++j) getaqs(setup.rlimit, j, reac2.raqs(reac, j));
}

// Given: i, mineral slot; rec, first record of the entry.  The name line is echoed.
void getmin(const Rlimit& rlimit, int i, int rec) {
  for (int k = 1; k <= 4; ++k) minref.cpm(4, k, i) = 0.0;
  const int n = ntrans(rlimit, rec);
  minref.ntr(i) = n;
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(rlimit, rec, thermo::SpeciesClass::mineral, n, own, t);
  const auto k = static_cast<std::size_t>(e.index);
  const thermo::MineralData& m = t->minerals[k];
  take(e, rec);
  mnames.mname(i) = m.info.name;
  mnames.mform(i) = m.info.formula;
  fmtwrt(io.conout, namfmt, {mnames.mname(i), mnames.mform(i)});
  take(e, rec + 3);
  minref.Gfmin(i) = m.G, minref.Hfmin(i) = m.H, minref.SPrTrm(i) = m.S, minref.VPrTrm(i) = m.V;
  minref.ordering(i) = m.ordering;  // none but for the minerals with an ordering term
  if (n == 0)
    putmin0(i, rec, e, m, t->stored_minerals[k]);
  else
    putmintr(i, rec, n, e, m, t->stored_minerals[k]);
}

// Given: i, gas slot; rec, first record of the entry.
void getgas(const Rlimit& rlimit, int i, int rec) {
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(rlimit, rec, thermo::SpeciesClass::gas, 0, own, t);
  const thermo::GasData& g = t->gases[static_cast<std::size_t>(e.index)];
  for (int r : {rec, rec + 3, rec + 4, rec + 5}) take(e, r);
  gnames.gname(i) = g.info.name;
  gnames.gform(i) = g.info.formula;
  gasref.Gfgas(i) = g.G, gasref.Hfgas(i) = g.H, gasref.SPrTrg(i) = g.S, gasref.VPrTrg(i) = g.V;
  gasref.cpg(1, i) = g.cp.a, gasref.cpg(2, i) = g.cp.b;
  gasref.cpg(3, i) = g.cp.c, gasref.cpg(4, i) = g.cp.d;
  gasref.tmaxg(i) = g.tmax;
}

// Given: i, aqueous slot; rec, first record of the entry.
void getaqs(const Rlimit& rlimit, int i, int rec) {
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(rlimit, rec, thermo::SpeciesClass::aqueous, 0, own, t);
  const thermo::AqueousData& a = t->aqueous[static_cast<std::size_t>(e.index)];
  for (int r : {rec, rec + 3, rec + 4, rec + 5}) take(e, r);
  anames.aname(i) = a.info.name;
  anames.aform(i) = a.info.formula;
  aqsref.Gfaqs(i) = a.G, aqsref.Hfaqs(i) = a.H, aqsref.SPrTra(i) = a.S;
  aqsref.a1(i) = a.a1, aqsref.a2(i) = a.a2, aqsref.a3(i) = a.a3, aqsref.a4(i) = a.a4;
  aqsref.c1(i) = a.c1, aqsref.c2(i) = a.c2, aqsref.omega(i) = a.omega;
  aqsref.charge(i) = a.charge;
}

}  // namespace veltraq
