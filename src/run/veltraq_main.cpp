// veltraq: standard molal thermodynamic properties of minerals, gases, aqueous species and
// reactions at elevated temperatures and pressures.
#include "run/run_sequence.h"
#include "textio/units.h"

int main() {
  setprogname("veltraq");
  veltraq();
  stoprun(RUNDONE);
}
