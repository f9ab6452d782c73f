// Copy of the text database into the records of the direct-access database: the directory,
// then the species entries of the six classes in their order.  Every line is read under its
// record template and written again under the same template: the numbers come out in the
// template's layout, nothing else is changed.
#include "converter/converter.h"
#include "database/record_layout.h"
#include "common/arrays.h"
#include "common/fixed_text.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

#include <string>
#include <string_view>

namespace veltraq {

namespace kelvaconv {

namespace {

constexpr int HEADLN = 3;  // heading lines of each class section
constexpr int MAXTR = 3;   // phase transitions of a mineral

// The three descriptive lines common to every entry.
struct Entryhd {
  Text<20> name;
  Text<30> scform;
  Text<15> abrev;
  Text<40> ecform;
  Text<12> ref;
  Text<9> date;
};

// The data lines of a mineral or gas entry, as stored.
struct Mgdata {
  double gf = 0, hf = 0, sref = 0, vref = 0;
  Arr1<double, MAXTR + 1> a, b, c, d;         // per phase
  Arr1<double, MAXTR> ttr, htr, vtr, tslope;  // per transition
  double alpha = 0, kappa = 0, kappap = 0, kappadp = 0, numatoms = 0;  // minerals only
  double tmax = 0;
};

// Skip the heading lines of a class section.
void skiphead() {
  for (int k = 0; k < HEADLN; ++k) fmtrd(io.squnit, "()");
}

// Read the descriptive lines of the next entry; echo, to show the name on the console.
void readhd(Entryhd& e, bool echo) {
  fmtrd(io.squnit, namfmt, {e.name, e.scform});
  if (echo) fmtwrt(io.conout, "(a20)", {e.name});
  fmtrd(io.squnit, abrfmt, {e.abrev, e.ecform});
  fmtrd(io.squnit, reffmt, {e.ref, e.date});
}

// Write the descriptive lines to records r .. r+2.
void writehd(const Entryhd& e, int r) {
  fmtwrt(io.daunit, r, namfmt, {e.name, e.scform});
  fmtwrt(io.daunit, r + 1, abrfmt, {e.abrev, e.ecform});
  fmtwrt(io.daunit, r + 2, reffmt, {e.ref, e.date});
}

// Read the data lines of an entry with nt transitions; hasvol for the mineral volume line.
void readmg(Mgdata& m, int nt, bool hasvol) {
  fmtrd(io.squnit, refmfmt, {m.gf, m.hf, m.sref, m.vref});
  for (int j = 1; j <= nt; ++j)
    fmtrd(io.squnit, trnfmt,
          {m.a(j), m.b(j), m.c(j), m.d(j), m.ttr(j), m.htr(j), m.vtr(j), m.tslope(j)});
  const int p = nt + 1;
  fmtrd(io.squnit, cpfmt, {m.a(p), m.b(p), m.c(p), m.d(p)});
  if (hasvol) fmtrd(io.squnit, volfmt, {m.alpha, m.kappa, m.kappap, m.kappadp, m.numatoms});
  fmtrd(io.squnit, tmaxfmt, {m.tmax});
}

// Write the data lines to records r+3 onward, in the order they were read.
void writemg(const Mgdata& m, int nt, bool hasvol, int r) {
  fmtwrt(io.daunit, r + 3, refmfmt, {m.gf, m.hf, m.sref, m.vref});
  for (int j = 1; j <= nt; ++j)
    fmtwrt(io.daunit, r + 3 + j, trnfmt,
           {m.a(j), m.b(j), m.c(j), m.d(j), m.ttr(j), m.htr(j), m.vtr(j), m.tslope(j)});
  const int p = nt + 1;
  fmtwrt(io.daunit, r + 4 + nt, cpfmt, {m.a(p), m.b(p), m.c(p), m.d(p)});
  int next = r + 5 + nt;
  if (hasvol)
    fmtwrt(io.daunit, next++, volfmt, {m.alpha, m.kappa, m.kappap, m.kappadp, m.numatoms});
  fmtwrt(io.daunit, next, tmaxfmt, {m.tmax});
}

// The ordering record of a mineral with an ordering term, as stored.
struct Orddata {
  Text<8> model;
  double v[6] = {0, 0, 0, 0, 0, 0};
};

void readord(Orddata& o) {
  fmtrd(io.squnit, ordfmt, {o.model, o.v[0], o.v[1], o.v[2], o.v[3], o.v[4], o.v[5]});
  const std::string_view w = o.model.trimmed();
  if (w != ordlan && w != ordbw)
    refuse(io.squnit, "ordering model \"" + std::string(w) + "\" is neither " + ordlan + " nor " + ordbw);
}

void writeord(const Orddata& o, int rec) {
  fmtwrt(io.daunit, rec, ordfmt, {o.model, o.v[0], o.v[1], o.v[2], o.v[3], o.v[4], o.v[5]});
}

// Copy count mineral (hasvol) or gas entries with nt transitions, the first to record rec1;
// ordered: minerals with an ordering term, whose entries end with the ordering record.
void mgtran(int nt, int count, int rec1, bool hasvol, bool ordered = false) {
  skiphead();
  const int nrec = (hasvol ? MINREC : GASREC) + nt + (ordered ? 1 : 0);
  Entryhd e;
  Mgdata m;
  Orddata o;
  for (int k = 1; k <= count; ++k) {
    readhd(e, false);
    readmg(m, nt, hasvol);
    if (ordered) readord(o);
    const int r = rec1 + (k - 1) * nrec;
    writehd(e, r);
    writemg(m, nt, hasvol, r);
    if (ordered) writeord(o, r + MINREC);
  }
}

}  // namespace

void mtran(int nt, int count, int rec1) { mgtran(nt, count, rec1, true); }

void gtran(int nt, int count, int rec1) { mgtran(nt, count, rec1, false); }

void otran(int count, int rec1) { mgtran(0, count, rec1, true, true); }

void aqtran(int count, int rec1) {
  skiphead();
  Entryhd e;
  double gf = 0, hf = 0, sref = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  double c1 = 0, c2 = 0, omega = 0, charge = 0;
  for (int k = 1; k <= count; ++k) {
    readhd(e, true);
    fmtrd(io.squnit, refafmt, {gf, hf, sref});
    fmtrd(io.squnit, hkfafmt, {a1, a2, a3, a4});
    fmtrd(io.squnit, hkfcfmt, {c1, c2, omega, charge});
    const int r = rec1 + AQSREC * (k - 1);
    writehd(e, r);
    fmtwrt(io.daunit, r + 3, refafmt, {gf, hf, sref});
    fmtwrt(io.daunit, r + 4, hkfafmt, {a1, a2, a3, a4});
    fmtwrt(io.daunit, r + 5, hkfcfmt, {c1, c2, omega, charge});
  }
}

void trnsfr() {
  int nmin1 = 0, nmin2 = 0, nmin3 = 0, nmin4 = 0, ngas = 0, naqs = 0;
  int rec1m1 = 0, rec1m2 = 0, rec1m3 = 0, rec1m4 = 0, rec1g = 0, rec1a = 0, nordm = 0, rec1o = 0;
  tail(nmin1, nmin2, nmin3, nmin4, ngas, naqs, rec1m1, rec1m2, rec1m3, rec1m4, rec1g, rec1a,
       nordm, rec1o);
  freewrt(io.conout, {" starting min1 transfer "});
  mtran(0, nmin1, rec1m1);
  freewrt(io.conout, {" starting min2 transfer "});
  mtran(1, nmin2, rec1m2);
  freewrt(io.conout, {" starting min3 transfer "});
  mtran(2, nmin3, rec1m3);
  freewrt(io.conout, {" starting min4 transfer "});
  mtran(3, nmin4, rec1m4);
  freewrt(io.conout, {" starting gas transfer "});
  gtran(0, ngas, rec1g);
  freewrt(io.conout, {" starting aqueous species transfer "});
  aqtran(naqs, rec1a);
  if (nordm >= 0) {
    freewrt(io.conout, {" starting ordering minerals transfer "});
    otran(nordm, rec1o);
  }
}

}  // namespace kelvaconv

}  // namespace veltraq
