// Fuzz target: the database converter on an arbitrary sequential text database.  The data
// is the text database (a string unit); the direct-access output is a new file each time.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "converter/converter.h"
#include "database/record_layout.h"
#include "fuzz/harness.h"
#include "textio/units.h"

using namespace veltraq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kelvaconv::io;
  fuzz::enterscratch();
  unlink("da.dat");
  usestringout(io.conout, false);
  if (!openf(io.conout, io.daunit, "da.dat", 2, 2, 1, DBRECL)) std::abort();
  usestringin(io.squnit, std::string(reinterpret_cast<const char*>(data), size));
  fuzz::guarded([] { kelvaconv::trnsfr(); });
  closeu(io.squnit);
  closeu(io.daunit);
  closeu(io.conout);
  return 0;
}
