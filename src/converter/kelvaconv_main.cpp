// kelvaconv: converts the sequential text thermodynamic database to the direct-access one.
#include "converter/converter.h"
#include "textio/units.h"

int main() {
  setprogname("kelvaconv");
  kelvaconv::opener();
  kelvaconv::trnsfr();
  stoprun(RUNDONE);
}
