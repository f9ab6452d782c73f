// The records of one run of the calculator, owned by the run and passed down: its set-up, the
// slot records of the reaction being evaluated, the solvent grid and water workspace, and the
// report's state.  Made by the program's entry (one per run) and handed to every step of the
// run sequence.
#pragma once

#include "records/report.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"

namespace veltraq {

struct Run {
  Setup setup;
  Slots slots;
  Solvent solvent;
  Report report;
};

}  // namespace veltraq
