// The input files and the summary of the option switches and the state conditions, shared by
// the tabulation header and the plot-file headers.
#include "report/option_summary.h"

#include "records/setup.h"
#include "textio/format.h"

namespace veltraq {

namespace {

constexpr std::size_t namewidth = 20;  // characters of the name fields (a20)

// Printed in place of a file name that was not saved.
const Fname nosave("file not saved");

}  // namespace

void wrtsrc(const Setup& setup, int unit) {
  fmtwrt(unit,
         "( '            USER-SPECIFIED  CON FILE  containing ', /,'            T-P-D grid & option "
         "switches: ',a20,/)",
         {namefield(setup.saveif.hascf == 1 ? setup.fnames.connam : nosave, namewidth)});
  fmtwrt(unit,
         "( '            USER-SPECIFIED  RXN FILE  containing ', /,'            chemical reactions: "
         "',a20,/)",
         {namefield(setup.saveif.hasrf == 1 ? setup.fnames.rxnnam : nosave, namewidth)});
  fmtwrt(unit, "( '            THERMODYNAMIC DATABASE: ',a20,/)", {namefield(setup.dbfile, namewidth)});
}

void wrtsum(const Setup& setup, int unit, const char* optttl, const char* conttl) {
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  fmtwrt(unit, optttl);
  fmtwrt(unit, "( '            isat, iopt, iplot, univar, noninc: ',5i3)",
         {setup.icon.isat, setup.icon.iopt, setup.icon.iplot, setup.icon.univar, setup.icon.noninc});
  fmtwrt(unit, conttl);
  if (setup.icon.noninc == 0 && setup.icon.isat == 0) {
    fmtwrt(unit, "(12x,'ISO',a12,':  min, max, increment:', 3(2x,f10.4))",
           {stvars.isonam(o, p), setup.grid.isomin, setup.grid.isomax, setup.grid.isoinc});
    fmtwrt(unit, "(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
           {headmp.inchdr(o, p), setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc});
  } else if (setup.icon.noninc == 0) {
    fmtwrt(unit, "(12x,'saturation ',a10,' range: min, max,', ' increment:',3(2x,f10.4))",
           {stvars.satnam(o), setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc});
  } else if (setup.icon.isat == 0) {
    fmtwrt(unit, "(12x,'nonincremental ',a10,', ',a10, ' coordinates: ',i2,' pair')",
           {headmp.isohdr(o, p), headmp.inchdr(o, p), setup.icon.noninc});
  } else {
    fmtwrt(unit, "(12x,'nonincremental saturation ',a10,': ',i2, ' points')",
           {stvars.satnam(o), setup.icon.noninc});
  }
}

}  // namespace veltraq
