// Loading of a reaction's species from the database held in memory into the slot records,
// with the console echoes of the mineral loader and its stops at an unreadable record, in
// the order the records are taken.
#include "database/record_layout.h"
#include "records/setup.h"
#include "records/slots.h"
#include "slots/lookup.h"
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
const thermo::TableEntry& entryat(const Setup& setup, int rec, thermo::SpeciesClass cls, int ntr,
                                  thermo::SpeciesTable& own, const thermo::SpeciesTable*& from) {
  const Dbmem& dbmem = setup.dbmem;
  const thermo::TableEntry* e = dbmem.table.at_record(rec);
  const bool ordered = cls == thermo::SpeciesClass::mineral && setup.rlimit.ordrec(rec);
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
void echotrans(const Slots& slots, int j, int i, const thermo::CpCoefficients& c) {
  fmtwrt(io.conout, trnecho,
         {c.a, c.b, c.c, slots.minref.Ttr(j, i), slots.minref.Htr(j, i), slots.minref.Vtr(j, i),
          slots.minref.dPdTtr(j, i)});
}

// Heat capacity of phase p (from 1) of mineral m into slot i.
void putcp(Slots& slots, int p, int i, const thermo::CpCoefficients& c, bool withd) {
  slots.minref.cpm(1, p, i) = c.a;
  slots.minref.cpm(2, p, i) = c.b;
  slots.minref.cpm(3, p, i) = c.c;
  if (withd) slots.minref.cpm(4, p, i) = c.d;
}

// Mineral slot i without transition: phase 1, the volume terms (echoed as stored), tmax.
void putmin0(Slots& slots, int i, int rec, const thermo::TableEntry& e, const thermo::MineralData& m,
             const thermo::StoredMineral& st) {
  take(e, rec + 4);
  putcp(slots, 1, i, m.cp[0], true);
  take(e, rec + 5);
  slots.minref.kappa(i) = m.kappa, slots.minref.kappap(i) = m.kappap, slots.minref.kappadp(i) = m.kappadp;
  slots.minref.numatoms(i) = m.numatoms;
  fmtwrt(io.conout, volecho,
         {i, st.alpha, slots.minref.kappa(i), slots.minref.kappap(i), slots.minref.kappadp(i),
          slots.minref.numatoms(i)});
  slots.minref.alpha(i) = m.alpha;
  take(e, rec + 6);
  slots.minref.tmaxm(i) = m.tmax;
  if (e.ordered) take(e, rec + MINREC);
}

// Mineral slot i with n transitions: a, b, c of phases 1..n+1, the transitions (one
// transition echoed as stored, two as scaled), the volume terms and tmax.
void putmintr(Slots& slots, int i, int rec, int n, const thermo::TableEntry& e, const thermo::MineralData& m,
              const thermo::StoredMineral& st) {
  for (int j = 1; j <= n; ++j) {
    take(e, rec + 3 + j);
    const thermo::PhaseTransition& t = m.transition[static_cast<std::size_t>(j - 1)];
    slots.minref.Ttr(j, i) = t.T, slots.minref.Htr(j, i) = t.H, slots.minref.Vtr(j, i) = t.V;
    slots.minref.dPdTtr(j, i) = t.dPdT;
    if (n == 1) echotrans(slots, j, i, st.cp[static_cast<std::size_t>(j - 1)]);
    putcp(slots, j, i, m.cp[static_cast<std::size_t>(j - 1)], false);
    if (n == 2) echotrans(slots, j, i, m.cp[static_cast<std::size_t>(j - 1)]);
  }
  const int last = n + 1;
  take(e, rec + 4 + n);
  const thermo::CpCoefficients& sc = st.cp[static_cast<std::size_t>(n)];
  if (n == 1) fmtwrt(io.conout, cpecho, {sc.a, sc.b, sc.c});
  putcp(slots, last, i, m.cp[static_cast<std::size_t>(n)], false);
  take(e, rec + 5 + n);
  slots.minref.kappa(i) = m.kappa, slots.minref.kappap(i) = m.kappap, slots.minref.kappadp(i) = m.kappadp;
  slots.minref.numatoms(i) = m.numatoms;
  slots.minref.alpha(i) = m.alpha;
  take(e, rec + 6 + n);
  slots.minref.tmaxm(i) = m.tmax;
}

}  // namespace

// Given: reac, reaction number.  Fills the mineral, gas and aqueous slots of its species.
void getmgi(Slots& slots, const Setup& setup, int reac) {
  const Reac2& reac2 = setup.reac2;
  for (int j = 1; j <= reac2.nm(reac); ++j) getmin(slots, setup, j, reac2.rmin(reac, j));
  for (int j = 1; j <= reac2.ng(reac); ++j) getgas(slots, setup, j, reac2.rgas(reac, j));
  for (int j = 1; j <= reac2.na(reac); ++j) getaqs(slots, setup, j, reac2.raqs(reac, j));
}

// Given: i, mineral slot; rec, first record of the entry.  The name line is echoed.
void getmin(Slots& slots, const Setup& setup, int i, int rec) {
  for (int k = 1; k <= 4; ++k) slots.minref.cpm(4, k, i) = 0.0;
  const int n = ntrans(setup.rlimit, rec);
  slots.minref.ntr(i) = n;
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(setup, rec, thermo::SpeciesClass::mineral, n, own, t);
  const auto k = static_cast<std::size_t>(e.index);
  const thermo::MineralData& m = t->minerals[k];
  take(e, rec);
  slots.mnames.mname(i) = m.info.name;
  slots.mnames.mform(i) = m.info.formula;
  fmtwrt(io.conout, namfmt, {slots.mnames.mname(i), slots.mnames.mform(i)});
  take(e, rec + 3);
  slots.minref.Gfmin(i) = m.G, slots.minref.Hfmin(i) = m.H, slots.minref.SPrTrm(i) = m.S,
  slots.minref.VPrTrm(i) = m.V;
  slots.minref.ordering(i) = m.ordering;  // none but for the minerals with an ordering term
  if (n == 0)
    putmin0(slots, i, rec, e, m, t->stored_minerals[k]);
  else
    putmintr(slots, i, rec, n, e, m, t->stored_minerals[k]);
}

// Given: i, gas slot; rec, first record of the entry.
void getgas(Slots& slots, const Setup& setup, int i, int rec) {
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(setup, rec, thermo::SpeciesClass::gas, 0, own, t);
  const thermo::GasData& g = t->gases[static_cast<std::size_t>(e.index)];
  for (int r : {rec, rec + 3, rec + 4, rec + 5}) take(e, r);
  slots.gnames.gname(i) = g.info.name;
  slots.gnames.gform(i) = g.info.formula;
  slots.gasref.Gfgas(i) = g.G, slots.gasref.Hfgas(i) = g.H, slots.gasref.SPrTrg(i) = g.S,
  slots.gasref.VPrTrg(i) = g.V;
  slots.gasref.cpg(1, i) = g.cp.a, slots.gasref.cpg(2, i) = g.cp.b;
  slots.gasref.cpg(3, i) = g.cp.c, slots.gasref.cpg(4, i) = g.cp.d;
  slots.gasref.tmaxg(i) = g.tmax;
}

// Given: i, aqueous slot; rec, first record of the entry.
void getaqs(Slots& slots, const Setup& setup, int i, int rec) {
  thermo::SpeciesTable own;
  const thermo::SpeciesTable* t = nullptr;
  const thermo::TableEntry& e = entryat(setup, rec, thermo::SpeciesClass::aqueous, 0, own, t);
  const thermo::AqueousData& a = t->aqueous[static_cast<std::size_t>(e.index)];
  for (int r : {rec, rec + 3, rec + 4, rec + 5}) take(e, r);
  slots.anames.aname(i) = a.info.name;
  slots.anames.aform(i) = a.info.formula;
  slots.aqsref.Gfaqs(i) = a.G, slots.aqsref.Hfaqs(i) = a.H, slots.aqsref.SPrTra(i) = a.S;
  slots.aqsref.a1(i) = a.a1, slots.aqsref.a2(i) = a.a2, slots.aqsref.a3(i) = a.a3, slots.aqsref.a4(i) = a.a4;
  slots.aqsref.c1(i) = a.c1, slots.aqsref.c2(i) = a.c2, slots.aqsref.omega(i) = a.omega;
  slots.aqsref.charge(i) = a.charge;
}

}  // namespace veltraq
