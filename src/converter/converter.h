// The database converter: copies the sequential text thermodynamic database, entry by entry
// and line by line under the record templates, into a new direct-access database.
#pragma once

namespace veltraq {

namespace kelvaconv {

// Unit numbers of the converter, fixed for the whole run.
struct Io {
  int conin = 5, conout = 6;  // console input and output
  int squnit = 43;            // the sequential text database
  int daunit = 44;            // the direct-access database
};
inline constexpr Io io{};

// Line-count limit of the end-of-file scan of the text database.
inline constexpr int MAXLIN = 1000000;

// One line naming the program and its version.
void banner();
// Ask for the input and output database names until both are open.
void opener();
// Read the counts and the header-line count from the trailer, write the directory and leave
// the input positioned at the first heading line of the first class.  Returned: the counts
// and the first record of each class.
void tail(int& nmin1, int& nmin2, int& nmin3, int& nmin4, int& ngas, int& naqs, int& rec1m1,
          int& rec1m2, int& rec1m3, int& rec1m4, int& rec1g, int& rec1a);
// The same with the seventh class, the minerals with an ordering term: nordm, their count from
// the first free trailer line (-1 when that line counts none: the file has no such section),
// and rec1o, their first record (after the aqueous species).  The directory gets a seventh
// field only when nordm > 0.
void tail(int& nmin1, int& nmin2, int& nmin3, int& nmin4, int& ngas, int& naqs, int& rec1m1,
          int& rec1m2, int& rec1m3, int& rec1m4, int& rec1g, int& rec1a, int& nordm, int& rec1o);
// Copy the whole database: directory, then the six classes in order.
void trnsfr();
// Copy count mineral entries with nt transitions, the first to record rec1.
void mtran(int nt, int count, int rec1);
// Copy count gas entries (nt = 0), the first to record rec1.
void gtran(int nt, int count, int rec1);
// Copy count aqueous species entries, the first to record rec1; each name is echoed.
void aqtran(int count, int rec1);
// Copy count mineral entries with an ordering term, the first to record rec1.  A model word
// other than those of the record layout is refused.
void otran(int count, int rec1);

}  // namespace kelvaconv

}  // namespace veltraq
