// Header of the tabulation file: the files of the run, the option switches and the state
// conditions.
#include "report/tabulation.h"

#include "run/records.h"
#include "textio/fixed_text.h"
#include "textio/format.h"

namespace {

const Text<20> nosave("file not saved");

// The name of a file, or "file not saved" when the run has no named file for it.
const Text<20>& named(int saved, const Text<20>& name) { return saved == 1 ? name : nosave; }

}  // namespace

void tabtop() {
  const int tf = io.tfunit;
  fmtwrt(tf, "(/,'********** VELTRAQ: input/output specifications for', ' this run',/)");
  fmtwrt(tf,
         "( '            USER-SPECIFIED  CON FILE  containing ', /,'            T-P-D grid & option "
         "switches: ',a20,/)",
         {named(saveif.hascf, fnames.connam)});
  fmtwrt(tf,
         "( '            USER-SPECIFIED  RXN FILE  containing ', /,'            chemical reactions: "
         "',a20,/)",
         {named(saveif.hasrf, fnames.rxnnam)});
  fmtwrt(tf, "( '            THERMODYNAMIC DATABASE: ',a20,/)", {dbfile});
  fmtwrt(tf,
         "( '            VELTRAQ-GENERATED  TAB FILE  containing ', /,'            tabulated "
         "reaction properties ', '(this file): ',a20)",
         {fnames.tabnam});
  if (plottr.pltopt > 0) {
    fmtwrt(tf,
           "(/,'            VELTRAQ-GENERATED  PLT FILES  containing ', /,'            reaction "
           "properties for x-y plots: ' ,a20,' etc.')",
           {fnames.pltnam(1)});
  }
  wrtopt();
}

void wrtopt() {
  const int tf = io.tfunit;
  const int o = icon.iopt, p = icon.iplot;
  fmtwrt(tf, "(/,'********** summary of option switches ',/)");
  fmtwrt(tf, "( '            isat, iopt, iplot, univar, noninc: ',5i3)",
         {icon.isat, icon.iopt, icon.iplot, icon.univar, icon.noninc});
  fmtwrt(tf, "(/,'********** summary of state conditions ',/)");
  if (icon.noninc == 0 && icon.isat == 0) {
    fmtwrt(tf, "(12x,'ISO',a12,':  min, max, increment:', 3(2x,f10.4))",
           {stvars.isonam(o, p), grid.isomin, grid.isomax, grid.isoinc});
    fmtwrt(tf, "(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
           {headmp.inchdr(o, p), grid.v2min, grid.v2max, grid.v2inc});
  } else if (icon.noninc == 0) {
    fmtwrt(tf, "(12x,'saturation ',a10,' range: min, max,', ' increment:',3(2x,f10.4))",
           {stvars.satnam(o), grid.v2min, grid.v2max, grid.v2inc});
  } else if (icon.isat == 0) {
    fmtwrt(tf, "(12x,'nonincremental ',a10,', ',a10, ' coordinates: ',i2,' pair')",
           {headmp.isohdr(o, p), headmp.inchdr(o, p), icon.noninc});
  } else {
    fmtwrt(tf, "(12x,'nonincremental saturation ',a10,': ',i2, ' points')",
           {stvars.satnam(o), icon.noninc});
  }
}
