// Reactions of a run: the choice of their source and the reaction-file reader, which finds
// every species by name in its class of the database and keeps its record number.
#include "records/setup.h"
#include "run/questions.h"
#include "run/setup.h"
#include "run/species_hints.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Species index range of one class of the database.
struct Clsrng {
  int first, last;
  bool minerals = false;  // the mineral range, also searched among the minerals with an ordering term
};

// Ask for the name of a reaction file until it opens on rfunit.
void openrf(Setup& setup) {
  for (;;) {
    fmtwrt(io.conout, "(/,' specify name of reaction file:',/)");
    if (readfname(io.conin, io.conout, setup.fnames.rxnnam) &&
        openf(io.conout, io.rfunit, setup.fnames.rxnnam, 1, 1, 1, 0))
      return;
  }
}

// Refuse a number of reactions that is negative or beyond the reaction records.
void chkrxn(int nreac) {
  if (nreac >= 0 && nreac <= MAXRXN) return;
  fmtwrt(io.conout,
         "(/,' Number of reactions in reaction file (',i6,')',/,"
         "' lies outside 0 to MAXRXN (',i4,').',/,' Revise reaction file.')",
         {nreac, MAXRXN});
  stoprun(RUNSTOP);
}

// Refuse a count of one class of reaction r that is negative or beyond nmax.
// Given: r, reaction; cls, the class in words; n, the count read; nmax, its limit.
void chkcnt(int r, const Text<15>& cls, int n, int nmax) {
  if (n >= 0 && n <= nmax) return;
  fmtwrt(io.conout,
         "(/,' Reaction ',i4,': number of ',a15,/,' (',i6,') lies outside 0 to ',i2,'.',/,"
         "' Revise reaction file.')",
         {r, cls, n, nmax});
  stoprun(RUNSTOP);
}

// Species of reaction r not found in its class of the database: message and orderly stop.
[[noreturn]] void notfnd(const Setup& setup, int r, const Text<20>& name) {
  fmtwrt(io.conout,
         "(//,' Reaction ',i2,' species ',a20,/,' not found in database ',a20,//,"
         "' re-run with correct database or re-create',/,' reaction file from this database.',/)",
         {r, name, namefield(setup.dbfile, 20)});
  suggest(setup, name.trimmed(), 1);
  stoprun(RUNSTOP);
}

// Read one species line of reaction r and find its name in the class k.
// Returned: coef, the coefficient; rec, the first record of the species' entry.
void rdspc(const Setup& setup, int r, const Clsrng& k, double& coef, int& rec) {
  Text<20> name;
  Text<30> form;
  fmtrd(io.rfunit, "(1x,f9.3,2x,a20,2x,a30)", {coef, name});
  const bool found = k.minerals ? matchmin(setup.dbmem, setup.rlimit, name, form, rec)
                                : match(setup.dbmem, name, form, rec, k.first, k.last);
  if (!found) notfnd(setup, r, name);
}

// Read block r of the reaction file: title, counts, species lines and the H2O line.
void rdrxn(Setup& setup, int r, const Clsrng& mins, const Clsrng& aqs, const Clsrng& gas) {
  fmtrd(io.rfunit, "(/,1x,a80)", {setup.reac1.rtitle(r)});
  freerd(io.rfunit, {setup.reac2.nm(r), setup.reac2.na(r), setup.reac2.ng(r), setup.reac2.nw(r)});
  chkcnt(r, "minerals", setup.reac2.nm(r), MAXSPC);
  chkcnt(r, "aqueous species", setup.reac2.na(r), MAXSPC);
  chkcnt(r, "gases", setup.reac2.ng(r), MAXSPC);
  chkcnt(r, "H2O terms", setup.reac2.nw(r), 1);
  setup.reac2.trnrxn(r) = 0;
  for (int i = 1; i <= setup.reac2.nm(r); ++i) {
    rdspc(setup, r, mins, setup.reac2.cmin(r, i), setup.reac2.rmin(r, i));
    if (setup.reac2.rmin(r, i) >= setup.rlimit.rec1m2 && !setup.rlimit.ordrec(setup.reac2.rmin(r, i)))
      setup.reac2.trnrxn(r) = 1;
  }
  for (int i = 1; i <= setup.reac2.na(r); ++i)
    rdspc(setup, r, aqs, setup.reac2.caqs(r, i), setup.reac2.raqs(r, i));
  for (int i = 1; i <= setup.reac2.ng(r); ++i)
    rdspc(setup, r, gas, setup.reac2.cgas(r, i), setup.reac2.rgas(r, i));
  setup.reac2.ch2o(r) = 0.0;
  if (setup.reac2.nw(r) != 0) freerd(io.rfunit, {setup.reac2.ch2o(r)});
}

}  // namespace

// Source of the reactions: a reaction file or the reaction dialogue.
// Returned: nreac, number of reactions; wetrxn, 1 when they need solvent properties.
void getrxn(Setup& setup, int& nreac, int& wetrxn) {
  const int ans = askmenu(
      "(/,' choose file option for specifying reactions ',/,"
      "'      1 = use an existing reaction file',/,'      2 = build a new reaction file:',/)",
      2);
  if (ans == 1)
    readrf(setup, nreac, wetrxn);
  else
    makerf(setup, nreac, wetrxn);
}

// Read a reaction file named by the user into reac1 and reac2.  Counts beyond the records and
// species missing from their class of the database end the run after a message.
// Returned: nreac, number of reactions; wetrxn, 1 when the file's iwet switch is 1 or some
// reaction holds H2O or an aqueous species.
void readrf(Setup& setup, int& nreac, int& wetrxn) {
  const int nm1234 = setup.rlimit.nmin1 + setup.rlimit.nmin2 + setup.rlimit.nmin3 + setup.rlimit.nmin4;
  const int nmga = nm1234 + setup.rlimit.ngas + setup.rlimit.naqs;
  const Clsrng mins{1, nm1234, true};
  const Clsrng gas{nm1234 + 1, nm1234 + setup.rlimit.ngas};
  const Clsrng aqs{nm1234 + setup.rlimit.ngas + 1, nmga};
  openrf(setup);
  setup.saveif.hasrf = 1;
  fmtrd(io.rfunit, "(////////////)");
  int iwet = 0;
  freerd(io.rfunit, {nreac, iwet});
  chkrxn(nreac);
  for (int r = 1; r <= nreac; ++r) {
    rdrxn(setup, r, mins, aqs, gas);
    chkbalance(setup, r);
  }
  // A file that says no solvent is needed although a reaction holds H2O or an aqueous
  // species would give every row a false range marker: the reactions decide then.
  wetrxn = iwet == 1 ? 1 : rxnwet(setup, nreac);
}

int rxnwet(const Setup& setup, int nreac) {
  for (int r = 1; r <= nreac; ++r)
    if (setup.reac2.nw(r) == 1 || setup.reac2.na(r) > 0) return 1;
  return 0;
}

}  // namespace veltraq
