// The input files and the summary of the option switches and the state conditions, shared by
// the tabulation header and the plot-file headers.
#include "report/option_summary.h"

#include "run/records.h"
#include "textio/format.h"

namespace veltraq {

namespace {

constexpr std::size_t namewidth = 20;  // characters of the name fields (a20)

// Printed in place of a file name that was not saved.
const Fname nosave("file not saved");

}  // namespace

void wrtsrc(int unit) {
  fmtwrt(unit,
         "( '            USER-SPECIFIED  CON FILE  containing ', /,'            T-P-D grid & option "
         "switches: ',a20,/)",
         {namefield(saveif.hascf == 1 ? fnames.connam : nosave, namewidth)});
  fmtwrt(unit,
         "( '            USER-SPECIFIED  RXN FILE  containing ', /,'            chemical reactions: "
         "',a20,/)",
         {namefield(saveif.hasrf == 1 ? fnames.rxnnam : nosave, namewidth)});
  fmtwrt(unit, "( '            THERMODYNAMIC DATABASE: ',a20,/)", {namefield(dbfile, namewidth)});
}

void wrtsum(int unit, const char* optttl, const char* conttl) {
  const int o = icon.iopt, p = icon.iplot;
  fmtwrt(unit, optttl);
  fmtwrt(unit, "( '            isat, iopt, iplot, univar, noninc: ',5i3)",
         {icon.isat, icon.iopt, icon.iplot, icon.univar, icon.noninc});
  fmtwrt(unit, conttl);
  if (icon.noninc == 0 && icon.isat == 0) {
    fmtwrt(unit, "(12x,'ISO',a12,':  min, max, increment:', 3(2x,f10.4))",
           {stvars.isonam(o, p), grid.isomin, grid.isomax, grid.isoinc});
    fmtwrt(unit, "(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
           {headmp.inchdr(o, p), grid.v2min, grid.v2max, grid.v2inc});
  } else if (icon.noninc == 0) {
    fmtwrt(unit, "(12x,'saturation ',a10,' range: min, max,', ' increment:',3(2x,f10.4))",
           {stvars.satnam(o), grid.v2min, grid.v2max, grid.v2inc});
  } else if (icon.isat == 0) {
    fmtwrt(unit, "(12x,'nonincremental ',a10,', ',a10, ' coordinates: ',i2,' pair')",
           {headmp.isohdr(o, p), headmp.inchdr(o, p), icon.noninc});
  } else {
    fmtwrt(unit, "(12x,'nonincremental saturation ',a10,': ',i2, ' points')",
           {stvars.satnam(o), icon.noninc});
  }
}

}  // namespace veltraq
