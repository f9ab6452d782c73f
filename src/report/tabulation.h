// The tabulation file: header, per-reaction block and property table rows.
#pragma once

#include "common/arrays.h"
#include "records/report.h"
#include "species/range_verdict.h"

namespace veltraq {

struct Run;

using TransitionPoints = Arr3<double, 10, 3, 3>;  // (mineral slot, crossing, T/P/D)
using TransitionCounts = Arr1<int, 10>;

// Header of the tabulation file: file names and option summary.
void tabtop(const Setup& setup);
// Stoichiometry, standard-state report at 25 °C and 1 bar, and the table heading of reaction ireac.
void wrtrxn(Run& run, int ireac);
// One table row (or marker row) of reaction ireac; feeds the plot writers.  The row shows the
// sums given and what verdict, the range verdict of its state (fmeq.verdict as reac92 left it
// there), says of them; rows with domflg or errflg (the state not evaluated) take none of it.
// Univariant runs: kfound 1 when the requested log K was found, nroots the number of roots the
// bounding range holds (a caution line before the row when more than one).
void report(Run& run, int ireac, int itab, int iline, const Arr1<double, 3>& tpd,
            const TransitionPoints& tpdtrn, int rptran, const TransitionCounts& ptrans, double dVr,
            double dSr, double dCpr, double dHr, double dGr, double logKr, const thermo::StateVerdict& verdict,
            int domflg, int errflg, int kfound, int nroots = 0);

// Option-switch and state-condition summaries of the header.
void wrtopt(const Setup& setup);
// Species properties and the reaction at 25 °C and 1 bar of reaction ireac (calls reac92 once;
// its verdict says whether a species lacked data, counted as zeros, for the caution line).
void wrtssp(Run& run, int ireac);

}  // namespace veltraq
