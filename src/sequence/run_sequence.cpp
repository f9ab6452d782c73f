// The calculator's run sequence: set-up, solvent grid, tabulation header, one pass per reaction.
#include "sequence/run_sequence.h"

#include "drivers/runs.h"
#include "records/run.h"
#include "records/setup.h"
#include "report/tabulation.h"
#include "run/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"
#include "veltraq/version.h"

namespace veltraq {

// Banner: one line naming the program and its version.
void banner() { fmtwrt(io.conout, "(/,' veltraq version ',a,/)", {veltraq::version()}); }

// Set-up: database, conditions, reactions, output options.
// Returned: nreac, number of reactions; wetrun, 1 when solvent properties are needed over the
// grid; unirun, 1 for a univariant-curve run.
void readin(Setup& setup, int& nreac, int& wetrun, int& unirun) {
  if (!getdf(setup)) stoprun(RUNSTOP);
  int wetcon = 0, wetrxn = 0;
  getcon(setup, wetcon, unirun);
  getrxn(setup, nreac, wetrxn);
  wetrun = (wetcon == 1 || wetrxn == 1) ? 1 : 0;
  getout(setup);
}

// Run reaction reac over the chosen conditions: univariant curves, a point list or the grid.
void runrxn(Run& run, int reac, int wetrun) {
  const Setup& setup = run.setup;
  if (setup.icon.univar == 1) {
    rununi(run, reac);
  } else if (setup.icon.noninc != 0) {
    runodd(run, reac);
  } else {
    rungrd(run, reac, wetrun);
  }
}

// The whole run, from the banner to the closing message.
void runveltraq(Run& run) {
  int nreac = 0, wetrun = 0, unirun = 0;
  banner();
  readin(run.setup, nreac, wetrun, unirun);
  fmtwrt(io.conout, "(/,' execution in progress ... ',/)");
  if (wetrun == 1) {
    fmtwrt(io.conout, "(' calculating H2O properties ...',/)");
    geth2o(run, unirun);
  }
  tabtop(run.setup);
  for (int reac = 1; reac <= nreac; ++reac) {
    fmtwrt(io.conout, "(' calculating properties for reaction ',i2,' of ',i2,' ...')", {reac, nreac});
    getmgi(run.slots, run.setup, reac);
    wrtrxn(run, reac);
    runrxn(run, reac, wetrun);
  }
  fmtwrt(io.conout, "(/,' ... execution completed.',/)");
}

}  // namespace veltraq
