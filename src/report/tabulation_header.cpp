// Header of the tabulation file: the files of the run, the option switches and the state
// conditions.
#include "report/tabulation.h"

#include "common/fixed_text.h"
#include "records/setup.h"
#include "report/option_summary.h"
#include "textio/format.h"

namespace veltraq {

namespace {

constexpr std::size_t namewidth = 20;  // characters of the name fields (a20)
const Fname nosave("file not saved");

// The name of a file, or "file not saved" when the run has no named file for it.
const Fname& named(int saved, const Fname& name) { return saved == 1 ? name : nosave; }

}  // namespace

void tabtop(const Setup& setup) {
  const int tf = io.tfunit;
  fmtwrt(tf, "(/,'********** VELTRAQ: input/output specifications for', ' this run',/)");
  fmtwrt(tf,
         "( '            USER-SPECIFIED  CON FILE  containing ', /,'            T-P-D grid & option "
         "switches: ',a20,/)",
         {namefield(named(setup.saveif.hascf, setup.fnames.connam), namewidth)});
  fmtwrt(tf,
         "( '            USER-SPECIFIED  RXN FILE  containing ', /,'            chemical reactions: "
         "',a20,/)",
         {namefield(named(setup.saveif.hasrf, setup.fnames.rxnnam), namewidth)});
  fmtwrt(tf, "( '            THERMODYNAMIC DATABASE: ',a20,/)", {namefield(setup.dbfile, namewidth)});
  fmtwrt(tf,
         "( '            VELTRAQ-GENERATED  TAB FILE  containing ', /,'            tabulated "
         "reaction properties ', '(this file): ',a20)",
         {namefield(setup.fnames.tabnam, namewidth)});
  if (setup.plottr.pltopt > 0) {
    fmtwrt(tf,
           "(/,'            VELTRAQ-GENERATED  PLT FILES  containing ', /,'            reaction "
           "properties for x-y plots: ' ,a20,' etc.')",
           {namefield(setup.fnames.pltnam(1), namewidth)});
  }
  wrtopt(setup);
}

void wrtopt(const Setup& setup) {
  wrtsum(setup, io.tfunit, "(/,'********** summary of option switches ',/)",
         "(/,'********** summary of state conditions ',/)");
}

}  // namespace veltraq
