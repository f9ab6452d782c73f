// The records of one run of the calculator, owned by the run and passed down: its set-up, the
// slot records of the reaction being evaluated, the solvent grid and water workspace, and the
// report's state.  Made by the program's entry (one per run) and handed to every step of the
// run sequence.
#pragma once

#include "drivers/records.h"
#include "report/records.h"
#include "run/records.h"
#include "slots/records.h"

namespace veltraq {

struct Run {
  Setup setup;
  Slots slots;
  Solvent solvent;
  Report report;
};

}  // namespace veltraq
