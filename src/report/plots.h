// x-y plot files of the reaction properties, generic and KaleidaGraph layouts.
#pragma once

#include "common/arrays.h"
#include "records/report.h"

namespace veltraq {

// Open (or reopen) the plot files of reaction ireac and write its block heading.
void pltrxn(Setup& setup, int ireac);
// Column headings of a table (state point tpd of its first row).
void pltln1(const Setup& setup, Report& rep, const Arr1<double, 3>& tpd);
// One table row with the flags worked out for it by the table writer.
void pltrep(const Setup& setup, Report& rep, const Arr1<double, 3>& tpd, int itab, int iline, double logK,
            double dG, double dH, double dS, double dCp, double dV, int domflg, int errflg, int klost,
            int xall, int xhsvcp, int xcp);

}  // namespace veltraq
