// The reaction property tables of a tabulation file as comma-separated values.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/row_cautions.h"

namespace veltraq {

// Given: tab, the text of a tabulation file (CR LF or LF line ends); titles, the reaction
// titles in the order of the file's reactions (a missing one is left empty); univariant, true
// for a run of univariant curves; sigma_dG, the standard deviation of dG of each reaction in
// the same order, cal/mol (NaN, or missing, where there is none); cautions, the range cautions
// of each reaction's rows in the same order (missing: each caution line of the table goes into
// the row after it alone).
// Returned: the CSV text, LF line ends: a header line, then one line per row of every
// reaction's table at elevated temperatures and pressures.  Grid runs have the columns
//   reaction,title,T_C,P_bar,density,logK,dG,dH,dS,dV,dCp,status,sigma_logK
// univariant runs reaction,title,logK, the fixed and the found state variable (T_C or P_bar),
// density,dG,dH,dS,dV,dCp,status,sigma_logK.  A cell without a value is empty; status is "ok",
// or the row's marker text and its cautions, separated by "; "; sigma_logK, sigma_dG / (R T ln 10) at the row's temperature to four significant
// digits, is empty where the row has no log K or the reaction no sigma_dG.
std::string tabcsv(std::string_view tab, std::span<const std::string> titles, bool univariant,
                   std::span<const double> sigma_dG = {}, std::span<const RowCautions> cautions = {});

// One field quoted as RFC 4180 asks: in double quotes (inner ones doubled) when it holds a
// comma, a double quote or a line end, else as it is.
std::string csvfield(std::string_view s);

}  // namespace veltraq
