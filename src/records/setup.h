// Set-up records of the calculator: unit numbers, file names, the database directory, run
// switches, the state grid and its name tables, plot options and the reactions.  The constant
// tables are shared; the rest is one Setup per run, filled during set-up and read by the
// calculation.
#pragma once

#include <memory>
#include <string>

#include "common/arrays.h"
#include "common/file_name.h"
#include "common/fixed_text.h"
#include "database/species_table.h"

namespace veltraq {

// Limits shared by several parts of the program.
inline constexpr int MAXISO = 11;   // isopleths
inline constexpr int MAXINC = 21;   // increments
inline constexpr int MAXODD = 21;   // unequally spaced points
inline constexpr int MAXRXN = 3000; // reactions
inline constexpr int MAXSPC = 10;   // species of one class in a reaction

// Unit numbers, the same for every run.
struct Io {
  int conin = 5, conout = 6;
  int cfunit = 40, rfunit = 41, dbunit = 42, tfunit = 43;
  Arr1<int, 8> pfunit{61, 62, 63, 64, 65, 66, 67, 68};
};
inline constexpr Io io{};

// File names, blank-padded; layouts that show one in a 20-character field show its first 20.
struct Fnames {
  Fname connam, rxnnam, tabnam;
  Arr1<Fname, 8> pltnam;
};

// The suffix of the --csv file's name after the tabulation file's name.
inline constexpr const char* csvsuffix = ".csv";

// 1 when conditions / reactions came from, or were saved to, a named file.
struct Saveif {
  int hascf = 0, hasrf = 0;
};

// Database directory: species counts (record 1) and first records (record 2) of the six classes
// and of the seventh, the minerals with an ordering term after the aqueous species (nordm 0 in
// a file without them).
struct Rlimit {
  int nmin1 = 0, nmin2 = 0, nmin3 = 0, nmin4 = 0, ngas = 0, naqs = 0;
  int rec1m1 = 0, rec1m2 = 0, rec1m3 = 0, rec1m4 = 0, rec1g = 0, rec1a = 0;
  int nordm = 0, rec1o = 0;
  // True when record rec begins an entry of the seventh class.
  bool ordrec(int rec) const { return nordm > 0 && rec >= rec1o; }
};

// Run-option switches.
struct Icon {
  int isat = 0, iopt = 0, iplot = 0, univar = 0, noninc = 0;
  int lvsopt = 1, epsopt = 4, gfnopt = 3;
};

// State-point grid (°C, bars, g/cm3).
struct Grid {
  double isomin = 0, isomax = 0, isoinc = 0;
  double v2min = 0, v2max = 0, v2inc = 0;
  Arr1<double, MAXODD> oddv1, oddv2;
  double Kmin = 0, Kmax = 0, Kinc = 0;
  int niso = 0, nv2 = 0, nlogk = 0;
};

// Role of each state variable by (iopt, iplot): 1 = T, 2 = P, 3 = density, 4 = liquid density.
struct Tpdmap {
  Arr2<int, 2, 3> isoaxis, incaxis, depaxis;
  Tpdmap() {
    const int iso[2][3] = {{3, 1, 1}, {2, 1, 2}};
    const int inc[2][3] = {{1, 3, 2}, {1, 2, 1}};
    const int dep[2][3] = {{2, 2, 4}, {3, 3, 4}};
    for (int o = 1; o <= 2; ++o)
      for (int p = 1; p <= 3; ++p) {
        isoaxis(o, p) = iso[o - 1][p - 1];
        incaxis(o, p) = inc[o - 1][p - 1];
        depaxis(o, p) = dep[o - 1][p - 1];
      }
  }
};
inline const Tpdmap tpdmap;

// Column names of the three roles by (iopt, iplot).
struct Headmp {
  Arr2<Text<10>, 2, 3> isohdr, inchdr, dephdr;
  Headmp() {
    const char* t = "TEMP(degC)";
    const char* p = "PRES(bars)";
    const char* d = "DH2O(g/cc)";
    const char* iso[2][3] = {{d, t, t}, {p, t, p}};
    const char* inc[2][3] = {{t, d, p}, {t, p, t}};
    const char* dep[2][3] = {{p, p, d}, {d, d, d}};
    for (int o = 1; o <= 2; ++o)
      for (int q = 1; q <= 3; ++q) {
        isohdr(o, q) = iso[o - 1][q - 1];
        inchdr(o, q) = inc[o - 1][q - 1];
        dephdr(o, q) = dep[o - 1][q - 1];
      }
  }
};
inline const Headmp headmp;

// Prompt and summary words.
struct Stvars {
  Arr1<Text<10>, 2> satnam{Text<10>("TEMP(degC)"), Text<10>("PRES(bars)")};
  Arr2<Text<12>, 2, 3> isonam;
  Stvars() {
    isonam(1, 1) = "CHORES(g/cc)";
    isonam(2, 1) = "BARS(bars)";
    isonam(1, 2) = "THERMS(degC)";
    isonam(2, 2) = "THERMS(degC)";
    isonam(1, 3) = "THERMS(degC)";
    isonam(2, 3) = "BARS(bars)";
  }
};
inline const Stvars stvars;

// Built-in grid values: one-phase isobars 500..5000 by 500 bars, 0..1000 by 100 °C;
// saturation curve 0..350 by 25 °C.
struct Defval {
  double isomin = 500.0, isomax = 5000.0, isoinc = 500.0;
  double v2min = 0.0, v2max = 1000.0, v2inc = 100.0;
  double satmin = 0.0, satmax = 350.0, satinc = 25.0;
};
inline const Defval defval;

// 1 when the EQ3/6 default grid was chosen.
struct Eq36 {
  int eqgrid = 0;
};

// Plot options: 0 none, 1 generic, 2 KaleidaGraph; prefix length; number of plot files.
struct Plottr {
  int pltopt = 0, pfxlen = 0, npltf = 0;
};

// Reaction titles.
struct Reac1 {
  Arr1<Text<80>, MAXRXN> rtitle;
};

// Reactions: coefficients, counts, database record numbers, transition flag.
// Arrays are indexed (reaction, position).
struct Reac2 {
  Arr2<double, MAXRXN, MAXSPC> cmin, caqs, cgas;
  Arr1<double, MAXRXN> ch2o;
  Arr1<int, MAXRXN> nm, na, ng, nw;
  Arr2<int, MAXRXN, MAXSPC> rmin, raqs, rgas;
  Arr1<int, MAXRXN> trnrxn;
};

// Names and database formulas of the species of each reaction typed in the reaction dialogue,
// by (reaction, position).
struct Rnames {
  Arr2<Text<20>, MAXRXN, MAXSPC> namem, namea, nameg;
  Arr2<Text<30>, MAXRXN, MAXSPC> formm, forma, formg;
};

// The open database held in memory: the file it was read from, its records as read in one
// piece, and its species.
struct Dbmem {
  std::string path;
  thermo::RecordImage image;
  thermo::SpeciesTable table;
};

// The set-up of one run: the choices of the command line (the database the answer y to the
// first question opens, or empty for the default search; --csv), the files, the database's
// directory and the database held in memory, the switches, the grid, the plot options and the
// reactions.
struct Setup {
  std::string dbchoice;
  bool csvwanted = false;
  Fnames fnames;
  Saveif saveif;
  Rlimit rlimit;
  Fname dbfile;  // the database file that was opened
  Dbmem dbmem;
  Icon icon;
  Grid grid;
  Eq36 eq36;
  Plottr plottr;
  Reac1 reac1;
  Reac2 reac2;
  std::unique_ptr<Rnames> rnames;  // made by the reaction dialogue (4.5 MB: only when it runs)
};

}  // namespace veltraq
