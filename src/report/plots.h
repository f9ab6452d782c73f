// x-y plot files of the reaction properties, generic and KaleidaGraph layouts.
#pragma once

#include "run/records.h"
#include "common/arrays.h"

namespace veltraq {

// Plot value buffer (row, table, file); a cell left at 0 has no value.
struct Pbuffr {
  Arr3<double, MAXINC, MAXISO, 8> pbuf;
};
inline Pbuffr pbuffr;

// The pair fields (a blank and E14.7) of the x values and the third variable of each grid
// point of a generic plot, with the value each shows: those values are the same for every
// reaction at a point, so each is edited once per run and copied after.  A slot whose value
// differs from the one asked for is edited anew.
struct Pfields {
  static constexpr int width = 15, slots = 3;  // x, the increment variable, the third variable
  struct Field {
    double v = 0.0;
    bool set = false;
    char text[width];
  };
  Field f[MAXINC][MAXISO][slots];
};
inline Pfields pfields;

// Open (or reopen) the plot files of reaction ireac and write its block heading.
void pltrxn(int ireac);
// Column headings of a table (state point tpd of its first row).
void pltln1(const Arr1<double, 3>& tpd);
// One table row with the flags worked out for it by the table writer.
void pltrep(const Arr1<double, 3>& tpd, int itab, int iline, double logK, double dG, double dH,
            double dS, double dCp, double dV, int domflg, int errflg, int klost, int xall,
            int xhsvcp, int xcp);

}  // namespace veltraq
