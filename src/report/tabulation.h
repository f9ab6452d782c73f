// The tabulation file: header, per-reaction block and property table rows.
#pragma once

#include "textio/arrays.h"

using TransitionPoints = Arr3<double, 10, 3, 3>;  // (mineral slot, crossing, T/P/D)
using TransitionCounts = Arr1<int, 10>;

// Header of the tabulation file: file names and option summary.
void tabtop();
// Stoichiometry, standard-state report at 25 °C and 1 bar, and the table heading of reaction ireac.
void wrtrxn(int ireac);
// One table row (or marker row) of reaction ireac; feeds the plot writers.
void report(int ireac, int itab, int iline, const Arr1<double, 3>& tpd, const TransitionPoints& tpdtrn,
            int rptran, const TransitionCounts& ptrans, double dVr, double dSr, double dCpr,
            double dHr, double dGr, double logKr, int domflg, int errflg, int kfound);
