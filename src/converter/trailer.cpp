// The trailer of the text database: species counts and header-line count read from its last
// eleven lines, and the directory records written from them.
#include "converter/converter.h"
#include "database/record_layout.h"
#include "common/fixed_text.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace kelvaconv {

namespace {

// Read the input to its end, at most MAXLIN lines, and step back to the first trailer line.
// A file longer than that has no reachable trailer: the input is refused with a diagnostic.
void findtrailer() {
  rewindu(io.squnit);
  int eof = 0;
  for (int n = 0; n < MAXLIN && eof == 0; ++n) fmtrd(io.squnit, "()", {}, eof);
  if (eof == 0) refuse(io.squnit, "no end of file within 1000000 lines: trailer not found");
  // The first step back clears the end-of-file state, the others move back one line each.
  for (int k = 0; k <= TRLLIN; ++k) backspu(io.squnit);
}

// Free-format read of the first integer of the next line, echoed to the console.
void readcount(int& n) {
  freerd(io.squnit, {n});
  freewrt(io.conout, {n});
}

// True when the count fits a directory field.
bool countfits(int n) { return n >= 0 && n <= DBDIRF; }

// Refusal: the directory would not fit its four-digit fields (the calculator could not read it).
[[noreturn]] void dirtoobig() {
  refuse(io.squnit, "trailer counts give a directory beyond its four-digit fields (0 to 9999)");
}

}  // namespace

void tail(int& nmin1, int& nmin2, int& nmin3, int& nmin4, int& ngas, int& naqs, int& rec1m1,
          int& rec1m2, int& rec1m3, int& rec1m4, int& rec1g, int& rec1a) {
  int nordm = 0, rec1o = 0;
  tail(nmin1, nmin2, nmin3, nmin4, ngas, naqs, rec1m1, rec1m2, rec1m3, rec1m4, rec1g, rec1a,
       nordm, rec1o);
}

void tail(int& nmin1, int& nmin2, int& nmin3, int& nmin4, int& ngas, int& naqs, int& rec1m1,
          int& rec1m2, int& rec1m3, int& rec1m4, int& rec1g, int& rec1a, int& nordm, int& rec1o) {
  findtrailer();
  for (int* n : {&nmin1, &nmin2, &nmin3, &nmin4, &ngas, &naqs}) readcount(*n);
  // The first free line may count the minerals with an ordering term.
  Text<DBRECL> free7;
  fmtrd(io.squnit, "(a114)", {free7});
  const std::optional<int> nord = ordering_count(free7.view());
  nordm = nord.value_or(-1);
  if (nord) freewrt(io.conout, {nordm});
  for (int k = 1; k < 3; ++k) fmtrd(io.squnit, "()");
  int lskip = 0;
  readcount(lskip);
  rewindu(io.squnit);
  for (int k = 0; k < lskip; ++k) fmtrd(io.squnit, "()");
  for (int n : {nmin1, nmin2, nmin3, nmin4, ngas, naqs, nord.value_or(0)})
    if (!countfits(n)) dirtoobig();
  rec1m1 = REC1M1;
  rec1m2 = rec1m1 + MINREC * nmin1;
  rec1m3 = rec1m2 + (MINREC + 1) * nmin2;
  rec1m4 = rec1m3 + (MINREC + 2) * nmin3;
  rec1g = rec1m4 + (MINREC + 3) * nmin4;
  rec1a = rec1g + GASREC * ngas;
  rec1o = rec1a + AQSREC * naqs;
  if (rec1a > DBDIRF) dirtoobig();  // the largest first record
  if (nordm > 0 && rec1o > DBDIRF) dirtoobig();
  if (nordm > 0) {
    fmtwrt(io.daunit, 1, dirfmt7, {nmin1, nmin2, nmin3, nmin4, ngas, naqs, nordm});
    fmtwrt(io.daunit, 2, dirfmt7, {rec1m1, rec1m2, rec1m3, rec1m4, rec1g, rec1a, rec1o});
  } else {
    fmtwrt(io.daunit, 1, dirfmt, {nmin1, nmin2, nmin3, nmin4, ngas, naqs});
    fmtwrt(io.daunit, 2, dirfmt, {rec1m1, rec1m2, rec1m3, rec1m4, rec1g, rec1a});
  }
}

}  // namespace kelvaconv

}  // namespace veltraq
