// Parts common to the headers of the tabulation file and of the plot files: the run's input
// files, and the summary of the option switches and of the state conditions (the two headers
// differ only in the summary's two titles).
#pragma once

#include "records/setup.h"

namespace veltraq {

// The conditions file, the reaction file ("file not saved" for either when the run has no
// named file for it) and the thermodynamic database, written to unit.
void wrtsrc(const Setup& setup, int unit);

// Given: unit, the output unit; optttl, conttl, the templates of the two title lines (written
// without items) before the option switches and before the state conditions.
void wrtsum(const Setup& setup, int unit, const char* optttl, const char* conttl);

}  // namespace veltraq
