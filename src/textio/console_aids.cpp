// Units as people meet them: whether the console is a terminal, and line numbers in diagnostics.
#include <unistd.h>

#include <string>

#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

bool isterminal(int unit) {
  const Unit& u = unitref(unit);
  return u.mode == Unit::conin && u.fd >= 0 && ::isatty(u.fd) == 1;
}

void numberlines(int unit) { unitref(unit).numbered = true; }

void endofinput(int unit, std::string_view what) {
  std::string msg = "End of file";
  if (!what.empty()) msg += " (" + std::string(what) + ")";
  // A person who closed the input (Ctrl-D) has ended the dialogue before its last answer.
  if (isterminal(unit)) msg += ": the dialogue ended early, before its last answer";
  fatal(unit, msg);
}

}  // namespace veltraq
