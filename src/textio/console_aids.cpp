// Units as people meet them: whether the console is a terminal, and line numbers in diagnostics.
#include <unistd.h>

#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

bool isterminal(int unit) {
  const Unit& u = unitref(unit);
  return u.mode == Unit::conin && u.fd >= 0 && ::isatty(u.fd) == 1;
}

void numberlines(int unit) { unitref(unit).numbered = true; }

}  // namespace veltraq
