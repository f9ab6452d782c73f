// Whether a console unit is a person at a terminal.
#include <unistd.h>

#include "textio/unit_table.h"
#include "textio/units.h"

bool isterminal(int unit) {
  const Unit& u = unitref(unit);
  return u.mode == Unit::conin && u.fd >= 0 && ::isatty(u.fd) == 1;
}
