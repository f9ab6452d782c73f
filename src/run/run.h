// The records of one run of the calculator, owned by the run and passed down: the solvent grid
// and water workspace, and the report's state.  Made by the program's entry (one per run) and
// handed to every step of the run sequence.
#pragma once

#include "drivers/records.h"
#include "report/records.h"

namespace veltraq {

struct Run {
  Solvent solvent;
  Report report;
};

}  // namespace veltraq
