// Summary of the option switches and of the state conditions of the run, as written in the
// headers of the tabulation file and of the plot files (which differ only in the two titles).
#pragma once

// Given: unit, the output unit; optttl, conttl, the templates of the two title lines (written
// without items) before the option switches and before the state conditions.
void wrtsum(int unit, const char* optttl, const char* conttl);
