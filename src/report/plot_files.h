// x-y plot files: the run header of one file and the limits of the plot buffer and names.
#pragma once

#include "records/setup.h"

namespace veltraq {

// Reactions whose KaleidaGraph files can be named: R01 .. R99 fill the three characters
// that follow the prefix.
inline constexpr int MAXSTAMP = 99;

// Run header of plot file i: the files of the run, then the option and state summaries.
void plttop(const Setup& setup, int i);
// Option and state-condition summaries of plot file i, closed by a line of asterisks.
void wrtop2(const Setup& setup, int i);

}  // namespace veltraq
