// Reaction dialogue: titles and [coeff species] pairs typed on the console, species found by
// name in the database, each reaction confirmed, and an optional save as a reaction file.
#include "run/reaction_dialogue.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "run/questions.h"
#include "run/species_hints.h"
#include "run/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr const char* SPCFMT = "(1x,f9.3,2x,a20,2x,a30)";      // species line of the file
constexpr const char* SHOWMA = "(6x,f7.3,3x,a20,3x,a30)";      // confirmation: mineral, aqueous, H2O
constexpr const char* SHOWG = "(6x,f7.3,3x,a20,3x,a20)";       // confirmation: gas
constexpr double F93LO = -9999.9995;  // coefficients that fit the file's f9.3 field lie
constexpr double F93HI = 99999.9995;  // strictly between these bounds
const Text<20> H2ONAM("H2O");
const Text<30> H2OFRM("H2O");

bool isdigit09(char c) { return c >= '0' && c <= '9'; }

// Characters from i on (up to chrlen) that are not blank.  Returned: the index after them.
int tokend(const Text<80>& s, int i, int chrlen) {
  while (i <= chrlen && s(i) != ' ') ++i;
  return i;
}

// One class of species in the reaction records: counts, coefficients, record numbers, names
// and formulas, the template that shows it in the confirmation and the message of a full class.
struct Spcls {
  Arr1<int, MAXRXN>& n;
  Arr2<double, MAXRXN, MAXSPC>& c;
  Arr2<int, MAXRXN, MAXSPC>& rec;
  Arr2<Text<20>, MAXRXN, MAXSPC>& name;
  Arr2<Text<30>, MAXRXN, MAXSPC>& form;
  const char* show;
  const char* full;
};
enum { MINCLS = 0, GASCLS = 1, AQSCLS = 2 };

// The class k (MINCLS, GASCLS, AQSCLS); the names of the dialogue made when first asked for.
Spcls spcls(Setup& setup, int k) {
  if (!setup.rnames) setup.rnames = std::make_unique<Rnames>();
  Rnames& rn = *setup.rnames;
  if (k == MINCLS)
    return {setup.reac2.nm, setup.reac2.cmin, setup.reac2.rmin, rn.namem, rn.formm, SHOWMA,
            "(/,' a reaction holds at most ',i2,' minerals; pair ignored',/)"};
  if (k == GASCLS)
    return {setup.reac2.ng, setup.reac2.cgas, setup.reac2.rgas, rn.nameg, rn.formg, SHOWG,
            "(/,' a reaction holds at most ',i2,' gases; pair ignored',/)"};
  return {setup.reac2.na, setup.reac2.caqs, setup.reac2.raqs, rn.namea, rn.forma, SHOWMA,
          "(/,' a reaction holds at most ',i2,' aqueous species; pair ignored',/)"};
}

// Show the species of reaction reac whose coefficients have the sign sgn (-1 or 1), in the
// order minerals, gases, aqueous species, H2O.
void showsg(Setup& setup, int reac, int sgn) {
  for (int k : {MINCLS, GASCLS, AQSCLS}) {
    const Spcls x = spcls(setup, k);
    for (int i = 1; i <= x.n(reac); ++i)
      if (sgn * x.c(reac, i) > 0) fmtwrt(io.conout, x.show, {x.c(reac, i), x.name(reac, i), x.form(reac, i)});
  }
  if (setup.reac2.nw(reac) == 1 && sgn * setup.reac2.ch2o(reac) > 0)
    fmtwrt(io.conout, SHOWMA, {setup.reac2.ch2o(reac), H2ONAM, H2OFRM});
}

// Write the message that refuses a line parse could not take.
void badpair(int toolng) {
  if (toolng == 1)
    fmtwrt(io.conout, "(/,' coefficient longer than 20 characters; ','try again',/)");
  else if (toolng == 2)
    fmtwrt(io.conout, "(/,' species name longer than 20 characters; ','try again',/)");
  else
    fmtwrt(io.conout, "(/,' ill-defined [coeff species] pair; ','try again',/)");
}

// Find a typed species anywhere in the database and file it into reaction reac; a name not
// found joins the list sbad of ibad names while there is room.
void addspc(Setup& setup, int reac, double coeff, const Text<20>& specie, Arr1<Text<20>, MAXBAD>& sbad,
            int& ibad) {
  const int nm1234 = setup.rlimit.nmin1 + setup.rlimit.nmin2 + setup.rlimit.nmin3 + setup.rlimit.nmin4;
  const int nmga = nm1234 + setup.rlimit.ngas + setup.rlimit.naqs;
  Text<30> form;
  int rec = 0;
  // Minerals first (those with an ordering term follow the aqueous species in the file).
  if (matchmin(setup.dbmem, setup.rlimit, specie, form, rec) ||
      match(setup.dbmem, specie, form, rec, nm1234 + 1, nmga))
    umaker(setup, reac, coeff, specie, form, rec);
  else if (ibad < MAXBAD)
    sbad(++ibad) = specie;
  else
    fmtwrt(io.conout,
           "(/,' too many species not found; enter 0 to list them',/,"
           "' and type this pair again afterwards',/)");
}

// Species entry of reaction reac: pairs until a zero coefficient with every name found.
void getspc(Setup& setup, int reac) {
  Arr1<Text<20>, MAXBAD> sbad;
  int ibad = 0;
  fmtwrt(io.conout,
         "(/,' enter [coeff  species] pairs, separated by'/,' blanks, one pair per line, for reaction ',"
         "i2,/,' (conclude with [0 done]) ',/)",
         {reac});
  setup.reac2.trnrxn(reac) = setup.reac2.nm(reac) = setup.reac2.ng(reac) = setup.reac2.na(reac) =
      setup.reac2.nw(reac) = 0;
  setup.reac2.ch2o(reac) = 0.0;
  for (;;) {
    Text<80> string;
    Text<20> specie;
    double coeff = 0.0;
    int toolng = 0;
    fmtrd(io.conin, "(a80)", {string});
    if (!parse(string, coeff, specie, 80, toolng)) {
      badpair(toolng);
    } else if (coeff == 0.0) {
      if (ibad == 0) return;
      wrtbad(setup, ibad, sbad);
    } else if (specie == H2ONAM) {
      setup.reac2.nw(reac) = 1;
      setup.reac2.ch2o(reac) = coeff;
    } else {
      addspc(setup, reac, coeff, specie, sbad, ibad);
    }
  }
}

// 1 when the run needs solvent properties: conditions on the saturation curve or in
// density, or some reaction with H2O or an aqueous species.
int iwetof(Setup& setup, int nreac) {
  if (setup.icon.isat == 1 || setup.icon.iopt == 1) return 1;
  return rxnwet(setup, nreac);
}

// Write the species lines of class x of reaction reac in one statement.
void wrtcls(int rf, int reac, const Spcls& x) {
  if (x.n(reac) == 0) return;
  std::vector<Out> items;
  for (int i = 1; i <= x.n(reac); ++i) {
    items.emplace_back(x.c(reac, i));
    items.emplace_back(x.name(reac, i));
    items.emplace_back(x.form(reac, i));
  }
  fmtwrt(rf, SPCFMT, std::span<const Out>(items));
}

// Write the reaction file on rfunit: header, counts, then one block per reaction.
void wrtrf(Setup& setup, int nreac, int iwet) {
  const int rf = io.rfunit;
  fmtwrt(rf, "(' Line 1:  nreac, iwet',12x,'(free format)')");
  fmtwrt(rf, "(' Line 2:  [blank]',16x,'(free format)')");
  fmtwrt(rf, "(' Line 3:  descriptive title',6x,'(a80)')");
  fmtwrt(rf, "(' Line 4:  nm, na, ng, nw',9x,'(free format)')");
  fmtwrt(rf, "(' nm Lines:  coeff  mname  mform',2x,'(1x,f9.3,2x,a20,2x,a30)')");
  fmtwrt(rf, "(' na Lines:  coeff  aname  aform',2x,'(1x,f9.3,2x,a20,2x,a30)')");
  fmtwrt(rf, "(' ng Lines:  coeff  gname  gform',2x,'(1x,f9.3,2x,a20,2x,a30)')");
  fmtwrt(rf, "(' [1 Line:   coeff  H2O    H2O] ',2x,'(1x,f9.3,2x,a20,2x,a30)',/)");
  fmtwrt(rf, "('*** each of the nreac reaction blocks',/,'*** contains 3+nm+ng+na+nw lines',/)");
  fmtwrt(rf, "(55('*'),/)");
  // Counts above 99 do not fit two columns; the count is read free-format, so widen it.
  fmtwrt(rf, nreac <= 99 ? "(2(1x,i2))" : "(1x,i4,1x,i2)", {nreac, iwet});
  for (int r = 1; r <= nreac; ++r) {
    fmtwrt(
        rf, "(/,1x,a80,/,4(1x,i3))",
        {setup.reac1.rtitle(r), setup.reac2.nm(r), setup.reac2.na(r), setup.reac2.ng(r), setup.reac2.nw(r)});
    for (int k : {MINCLS, AQSCLS, GASCLS}) wrtcls(rf, r, spcls(setup, k));
    if (setup.reac2.nw(r) == 1) fmtwrt(rf, SPCFMT, {setup.reac2.ch2o(r), H2ONAM, H2OFRM});
  }
}

// True when the coefficient c fits the file's f9.3 field.
bool fitsf93(double c) { return c > F93LO && c < F93HI; }

// True when the coefficient c, written with three decimals, reads back as c: it holds no
// digit beyond the third decimal.
bool exactf93(double c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", c);
  return std::strtod(buf, nullptr) == c;
}

// First species (reaction r, name) whose coefficient the file would not give back exactly.
// Returned: false when every coefficient reads back as entered.
bool inexact(Setup& setup, int nreac, int& r, Text<20>& name) {
  for (r = 1; r <= nreac; ++r) {
    for (int k : {MINCLS, AQSCLS, GASCLS}) {
      const Spcls x = spcls(setup, k);
      for (int i = 1; i <= x.n(r); ++i) {
        if (exactf93(x.c(r, i))) continue;
        name = x.name(r, i);
        return true;
      }
    }
    if (setup.reac2.nw(r) == 1 && !exactf93(setup.reac2.ch2o(r))) {
      name = H2ONAM;
      return true;
    }
  }
  return false;
}

// First reaction with a coefficient that the file's f9.3 field cannot hold, or 0.
int toowid(Setup& setup, int nreac) {
  for (int r = 1; r <= nreac; ++r) {
    bool ok = setup.reac2.nw(r) == 0 || fitsf93(setup.reac2.ch2o(r));
    for (int k : {MINCLS, GASCLS, AQSCLS}) {
      const Spcls x = spcls(setup, k);
      for (int i = 1; i <= x.n(r); ++i) ok = ok && fitsf93(x.c(r, i));
    }
    if (!ok) return r;
  }
  return 0;
}

// Ask for the number of reactions until it lies in 1..MAXRXN.
int getnrx() {
  int nreac = 0;
  for (;;) {
    const char* const ask = "(/,' specify number of reactions to be processed: ',/)";
    fmtwrt(io.conout, ask);
    answer(ask, {}, {nreac});
    if (nreac >= 1 && nreac <= MAXRXN) return nreac;
    if (nreac > MAXRXN)
      fmtwrt(io.conout, "(/,' at most ',i4,' reactions can be processed; try again',/)", {MAXRXN});
  }
}

}  // namespace

bool parse(const Text<80>& string, double& coeff, Text<20>& specie, int chrlen, int& toolng) {
  toolng = 0;
  int i = 1;
  while (i <= chrlen && string(i) == ' ') ++i;  // nblank = i - 1
  const int start = i;
  int deci = 0, ndig = 0;  // decimal points and digits seen
  for (; i <= chrlen && string(i) != ' '; ++i) {
    const char c = string(i);
    if ((c == '+' || c == '-') && i == start)
      continue;  // a sign only in front
    if (c == '.' && deci == 0)
      deci = 1;
    else if (isdigit09(c))
      ++ndig;
    else
      return false;
  }
  if (i > chrlen || ndig == 0) return false;  // no blank after the number, or no digits
  const int numlen = i - start;
  if (numlen > MAXTOK) {
    toolng = 1;
    return false;
  }
  const std::string numstr(string.view().substr(static_cast<std::size_t>(start - 1),
                                                 static_cast<std::size_t>(numlen)));
  while (i <= chrlen && string(i) == ' ') ++i;
  const int name1 = tokend(string, i, chrlen) - i;
  if (name1 > MAXTOK) {
    toolng = 2;
    return false;
  }
  coeff = std::strtod(numstr.c_str(), nullptr);
  specie.assign(string.view().substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(name1)));
  return true;
}

bool umaker(Setup& setup, int reac, double coeff, const Text<20>& specie, const Text<30>& form, int rec) {
  const int k = rec < setup.rlimit.rec1g || setup.rlimit.ordrec(rec) ? MINCLS
                : rec < setup.rlimit.rec1a                           ? GASCLS
                                                                     : AQSCLS;
  const Spcls x = spcls(setup, k);
  const int n = x.n(reac) + 1;
  if (n > MAXSPC) {
    fmtwrt(io.conout, x.full, {MAXSPC});
    return false;
  }
  x.n(reac) = n;
  x.c(reac, n) = coeff;
  x.rec(reac, n) = rec;
  x.name(reac, n) = specie;
  x.form(reac, n) = form;
  if (k == MINCLS && rec >= setup.rlimit.rec1m2 && !setup.rlimit.ordrec(rec)) setup.reac2.trnrxn(reac) = 1;
  return true;
}

void wrtbad(const Setup& setup, int& ibad, const Arr1<Text<20>, MAXBAD>& sbad) {
  fmtwrt(io.conout, "(/,' the following species were not',/,' found in database ',a20,/)",
         {namefield(setup.dbfile, 20)});
  for (int i = 1; i <= ibad; ++i) {
    fmtwrt(io.conout, "(5x,a20)", {sbad(i)});
    suggest(setup, sbad(i).trimmed(), 7);
  }
  fmtwrt(io.conout,
         "(/,' input new [coeff  species] pairs',/,' to replace these incorrect entries',/,"
         "' (conclude with [0 done]) ',/)");
  ibad = 0;
}

void chkrxn(Setup& setup, int reac, int& ok) {
  fmtwrt(io.conout, "(/,' reaction ',i2,' stoichiometry:',/)", {reac});
  showsg(setup, reac, -1);
  showsg(setup, reac, 1);
  chkbalance(setup, reac);
  ok = askyn("(/,' is this correct? (y/n)',/)");
}

// Reaction dialogue.
// Returned: nreac, the number of reactions; wetrxn = 1 when the run needs solvent properties.
// Fills reac1, reac2, hasrf, rxnnam.
void makerf(Setup& setup, int& nreac, int& wetrxn) {
  nreac = getnrx();
  for (int reac = 1; reac <= nreac; ++reac) {
    fmtwrt(io.conout, "(/,' input title for reaction ',i2,' of ',i2,':',/)", {reac, nreac});
    fmtrd(io.conin, "(a80)", {setup.reac1.rtitle(reac)});
    int ok = 0;
    do {
      getspc(setup, reac);
      chkrxn(setup, reac, ok);
    } while (ok == 0);
  }
  wetrxn = iwetof(setup, nreac);
  setup.saveif.hasrf = askyn("(/,' would you like to save these reactions to a file ','(y/n)',/)");
  if (setup.saveif.hasrf == 0) return;
  if (const int r = toowid(setup, nreac); r > 0) {
    fmtwrt(io.conout,
           "(/,' reaction ',i4,' has a coefficient too large for the',"
           "' reaction file;',/,' reactions not saved',/)",
           {r});
    setup.saveif.hasrf = 0;
    return;
  }
  int r = 0;
  Text<20> name;
  if (inexact(setup, nreac, r, name)) {
    fmtwrt(io.conout,
           "(/,' reaction ',i4,' species ',a20,/,' has a coefficient with more than three',"
           "' decimals,',/,' which the reaction file cannot hold; reactions not saved',/)",
           {r, name});
    setup.saveif.hasrf = 0;
    return;
  }
  asknew(io.rfunit, setup.fnames.rxnnam);
  wrtrf(setup, nreac, wetrxn);
  closeu(io.rfunit);  // complete: a run stopped later keeps it
}

}  // namespace veltraq
