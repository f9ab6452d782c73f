// Fuzz target: the calculator's set-up dialogue (database, conditions, reactions, output
// options) answered by arbitrary console input, as scripted runs feed it.  Each run works in
// a fresh folder holding the shipped database and the example conditions and reaction files,
// so that files named in the answers can be opened, saved and created; the folder is removed
// afterwards.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/harness.h"
#include "records/run.h"
#include "records/setup.h"
#include "sequence/run_sequence.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

namespace fs = std::filesystem;

// The units the set-up connects: console, conditions, reactions, database, tabulation, plots.
void closeall() {
  for (int u : {io.conin, io.conout, io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  for (int i = 1; i <= 8; ++i) closeu(io.pfunit(i));
}

// Make the folder of one run and enter it.
void enterrun(const fs::path& run) {
  fs::create_directory(run);
  fs::create_symlink(DEFAULT_DB, run / "dkelvahp.dat");
  for (const char* f : {"isobars.con", "satcurve.con", "points.con", "univar.con", "demo.rxn"})
    fs::create_symlink(fs::path(VELTRAQ_SOURCE_DIR) / "examples" / f, run / f);
  if (chdir(run.c_str()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path run = fs::path(fuzz::scratch()) / "run";
  fs::remove_all(run);
  enterrun(run);
  fuzz::consolestrings(std::string(reinterpret_cast<const char*>(data), size));
  const auto records = std::make_unique<Run>();  // every input a run of its own
  fuzz::guarded([&] {
    int nreac = 0, wetrun = 0, unirun = 0;
    readin(records->setup, nreac, wetrun, unirun);
  });
  closeall();
  if (chdir(fuzz::scratch().c_str()) != 0) std::abort();
  fs::remove_all(run);
  return 0;
}
