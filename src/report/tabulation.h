// The tabulation file: header, per-reaction block and property table rows.
#pragma once

#include "common/arrays.h"
#include "report/records.h"

namespace veltraq {

struct Run;

using TransitionPoints = Arr3<double, 10, 3, 3>;  // (mineral slot, crossing, T/P/D)
using TransitionCounts = Arr1<int, 10>;

// Header of the tabulation file: file names and option summary.
void tabtop(const Setup& setup);
// Stoichiometry, standard-state report at 25 °C and 1 bar, and the table heading of reaction ireac.
void wrtrxn(Run& run, int ireac);
// One table row (or marker row) of reaction ireac; feeds the plot writers.  Univariant runs:
// kfound 1 when the requested log K was found, nroots the number of roots the bounding range
// holds (a caution line before the row when more than one).
void report(Run& run, int ireac, int itab, int iline, const Arr1<double, 3>& tpd,
            const TransitionPoints& tpdtrn, int rptran, const TransitionCounts& ptrans, double dVr,
            double dSr, double dCpr, double dHr, double dGr, double logKr, int domflg, int errflg,
            int kfound, int nroots = 0);

// Option-switch and state-condition summaries of the header.
void wrtopt(const Setup& setup);
// Species properties and the reaction at 25 °C and 1 bar of reaction ireac (calls reac92 once).
void wrtssp(Run& run, int ireac);
// Whether a species of reaction ireac has no free-energy data or no a-coefficients (its
// properties then count them as zeros).  The species data are left as read.
bool incomplete(const Setup& setup, int ireac);
// Range flags of a row at T (°C), P (bar), D (g/cm3) of a reaction with trnrxn, nm minerals,
// ng gases and na aqueous species (mphase and TtrP as left by reac92 at this point).
// Returned: xall (no property shown), xhsvcp (log K and delta G only), xcp (no delta Cp),
//           mkwarn (beyond a Cp limit in T), pwarn (beyond the mineral and gas P limit); 0 or 1.
void blanks(double T, double P, double D, int trnrxn, int nm, int ng, int na, int& xall, int& xhsvcp,
            int& xcp, int& mkwarn, int& pwarn);

}  // namespace veltraq
