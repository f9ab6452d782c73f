// Fuzz target: the conditions-file reader on an arbitrary file.  The data is the file; the
// console answers the file-name prompt with its name.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/harness.h"
#include "records/setup.h"
#include "run/setup.h"
#include "textio/units.h"

using namespace veltraq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterscratch();
  fuzz::putfile("cf.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::consolestrings("cf.dat\n");
  const auto setup = std::make_unique<Setup>();  // every input the set-up of a run of its own
  fuzz::guarded([&] {
    int wetcon = 0, unirun = 0;
    readcf(*setup, wetcon, unirun);
  });
  closeu(io.cfunit);
  closeu(io.conin);
  closeu(io.conout);
  return 0;
}
