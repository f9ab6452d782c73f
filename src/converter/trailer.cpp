// The trailer of the text database: species counts and header-line count read from its last
// eleven lines, and the directory records written from them.
#include "converter/converter.h"
#include "database/record_layout.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace kelvaconv {

namespace {

constexpr int TRLLIN = 11;  // lines of the trailer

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
  findtrailer();
  for (int* n : {&nmin1, &nmin2, &nmin3, &nmin4, &ngas, &naqs}) readcount(*n);
  for (int k = 0; k < 3; ++k) fmtrd(io.squnit, "()");
  int lskip = 0;
  readcount(lskip);
  rewindu(io.squnit);
  for (int k = 0; k < lskip; ++k) fmtrd(io.squnit, "()");
  for (int n : {nmin1, nmin2, nmin3, nmin4, ngas, naqs})
    if (!countfits(n)) dirtoobig();
  rec1m1 = REC1M1;
  rec1m2 = rec1m1 + MINREC * nmin1;
  rec1m3 = rec1m2 + (MINREC + 1) * nmin2;
  rec1m4 = rec1m3 + (MINREC + 2) * nmin3;
  rec1g = rec1m4 + (MINREC + 3) * nmin4;
  rec1a = rec1g + GASREC * ngas;
  if (rec1a > DBDIRF) dirtoobig();  // the largest first record
  fmtwrt(io.daunit, 1, dirfmt, {nmin1, nmin2, nmin3, nmin4, ngas, naqs});
  fmtwrt(io.daunit, 2, dirfmt, {rec1m1, rec1m2, rec1m3, rec1m4, rec1g, rec1a});
}

}  // namespace kelvaconv

}  // namespace veltraq
