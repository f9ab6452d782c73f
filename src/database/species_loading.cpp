// Loading of a reaction's species from the direct-access database into the per-reaction
// species records, with the stored scale factors undone.
#include "database/lookup.h"
#include "database/record_layout.h"
#include "run/records.h"
#include "species/records.h"
#include "textio/format.h"

namespace {

// Console echoes of the mineral loader.
constexpr const char* volecho =
    "(/, \"i=\",i1, \"alpha=\",f12.4,\"kappa=\",f12.4,\"kappap=\",f12.4,\"kappadp=\",f12.4,"
    "\"numatoms=\", f7.3,/)";
constexpr const char* trnecho = "(4x,3(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))";
constexpr const char* cpecho = "(4x,3(2x,f12.6))";

// Number of phase transitions of the mineral entry beginning at record rec.
int ntrans(int rec) {
  if (rec < rlimit.rec1m2) return 0;
  if (rec < rlimit.rec1m3) return 1;
  if (rec < rlimit.rec1m4) return 2;
  return 3;
}

// Undo the stored scale of b and c of phase j of mineral slot i.
void unscalecp(int j, int i) {
  minref.cpm(2, j, i) *= UNSCB;
  minref.cpm(3, j, i) *= UNSCC;
}

// Echo a, b, c and transition j of mineral slot i to the console.
void echotrans(int j, int i) {
  fmtwrt(io.conout, trnecho,
         {minref.cpm(1, j, i), minref.cpm(2, j, i), minref.cpm(3, j, i), minref.Ttr(j, i),
          minref.Htr(j, i), minref.Vtr(j, i), minref.dPdTtr(j, i)});
}

// Record rec: alpha, kappa, kappap, kappadp, numatoms of mineral slot i, as stored.
void readvol(int i, int rec) {
  fmtrd(io.dbunit, rec, volfmt,
        {minref.alpha(i), minref.kappa(i), minref.kappap(i), minref.kappadp(i),
         minref.numatoms(i)});
}

// Mineral slot i without transition: phase 1 (a, b, c, d), the volume terms (echoed as
// stored) and tmax from records rec+4 .. rec+6.
void getmin0(int i, int rec) {
  fmtrd(io.dbunit, rec + 4, cpfmt,
        {minref.cpm(1, 1, i), minref.cpm(2, 1, i), minref.cpm(3, 1, i), minref.cpm(4, 1, i)});
  unscalecp(1, i);
  readvol(i, rec + 5);
  fmtwrt(io.conout, volecho,
         {i, minref.alpha(i), minref.kappa(i), minref.kappap(i), minref.kappadp(i),
          minref.numatoms(i)});
  minref.alpha(i) *= UNSCAL;
  fmtrd(io.dbunit, rec + 6, tmaxfmt, {minref.tmaxm(i)});
}

// Mineral slot i with n transitions: a, b, c of phases 1..n+1 (d is not taken), the
// transitions, the volume terms and tmax from records rec+4 .. rec+6+n.
void getmintr(int i, int rec, int n) {
  double dunused = 0.0;
  for (int j = 1; j <= n; ++j) {
    fmtrd(io.dbunit, rec + 3 + j, trnfmt,
          {minref.cpm(1, j, i), minref.cpm(2, j, i), minref.cpm(3, j, i), dunused,
           minref.Ttr(j, i), minref.Htr(j, i), minref.Vtr(j, i), minref.dPdTtr(j, i)});
    if (n == 1) echotrans(j, i);
    unscalecp(j, i);
    if (n == 2) echotrans(j, i);
  }
  const int last = n + 1;
  fmtrd(io.dbunit, rec + 4 + n, cpfmt,
        {minref.cpm(1, last, i), minref.cpm(2, last, i), minref.cpm(3, last, i)});
  if (n == 1)
    fmtwrt(io.conout, cpecho,
           {minref.cpm(1, last, i), minref.cpm(2, last, i), minref.cpm(3, last, i)});
  unscalecp(last, i);
  readvol(i, rec + 5 + n);
  minref.alpha(i) *= UNSCAL;
  fmtrd(io.dbunit, rec + 6 + n, tmaxfmt, {minref.tmaxm(i)});
}

}  // namespace

// Given: reac, reaction number.  Fills the mineral, gas and aqueous slots of its species.
void getmgi(int reac) {
  for (int j = 1; j <= reac2.nm(reac); ++j) getmin(j, reac2.rmin(reac, j));
  for (int j = 1; j <= reac2.ng(reac); ++j) getgas(j, reac2.rgas(reac, j));
  for (int j = 1; j <= reac2.na(reac); ++j) getaqs(j, reac2.raqs(reac, j));
}

// Given: i, mineral slot; rec, first record of the entry.  The name line is echoed.
void getmin(int i, int rec) {
  for (int k = 1; k <= 4; ++k) minref.cpm(4, k, i) = 0.0;
  const int n = ntrans(rec);
  minref.ntr(i) = n;
  fmtrd(io.dbunit, rec, namfmt, {mnames.mname(i), mnames.mform(i)});
  fmtwrt(io.conout, namfmt, {mnames.mname(i), mnames.mform(i)});
  fmtrd(io.dbunit, rec + 3, refmfmt,
        {minref.Gfmin(i), minref.Hfmin(i), minref.SPrTrm(i), minref.VPrTrm(i)});
  if (n == 0)
    getmin0(i, rec);
  else
    getmintr(i, rec, n);
}

// Given: i, gas slot; rec, first record of the entry.
void getgas(int i, int rec) {
  fmtrd(io.dbunit, rec, namfmt, {gnames.gname(i), gnames.gform(i)});
  fmtrd(io.dbunit, rec + 3, refmfmt,
        {gasref.Gfgas(i), gasref.Hfgas(i), gasref.SPrTrg(i), gasref.VPrTrg(i)});
  fmtrd(io.dbunit, rec + 4, cpfmt,
        {gasref.cpg(1, i), gasref.cpg(2, i), gasref.cpg(3, i), gasref.cpg(4, i)});
  fmtrd(io.dbunit, rec + 5, tmaxfmt, {gasref.tmaxg(i)});
  gasref.cpg(2, i) *= UNSCB;
  gasref.cpg(3, i) *= UNSCC;
}

// Given: i, aqueous slot; rec, first record of the entry.
void getaqs(int i, int rec) {
  fmtrd(io.dbunit, rec, namfmt, {anames.aname(i), anames.aform(i)});
  fmtrd(io.dbunit, rec + 3, refafmt, {aqsref.Gfaqs(i), aqsref.Hfaqs(i), aqsref.SPrTra(i)});
  fmtrd(io.dbunit, rec + 4, hkfafmt, {aqsref.a1(i), aqsref.a2(i), aqsref.a3(i), aqsref.a4(i)});
  fmtrd(io.dbunit, rec + 5, hkfcfmt, {aqsref.c1(i), aqsref.c2(i), aqsref.omega(i), aqsref.charge(i)});
  aqsref.a1(i) *= UNSCA1;
  aqsref.a2(i) *= UNSCA2;
  aqsref.a4(i) *= UNSCA4;
  aqsref.c2(i) *= UNSCC2;
  aqsref.omega(i) *= UNSCOM;
}
