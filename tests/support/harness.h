// Harness of the unit-test programs: the console and the tabulation file on strings, the run
// records set back to their start values, and a fresh scratch folder as working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "records/run.h"
#include "records/setup.h"
#include "support/files.h"
#include "textio/units.h"

using namespace veltraq;

// Answers on console input; console output collected in a string (LF line ends).
inline void console(const std::string& answers) {
  usestringin(io.conin, answers);
  usestringout(io.conout, false);
}

// Console output and the tabulation file (CR LF line ends) collected in strings.
inline void capturetab() {
  usestringout(io.conout, false);
  usestringout(io.tfunit, true);
}

// End of capturetab: the tabulation unit closed, the console back on the terminal.
inline void releasetab() {
  closeu(io.tfunit);
  useconsole();
}

// The records of a run of its own, made anew for every test that holds one (a run's records
// are large: they are kept on the heap), with names for its set-up and slot records.
struct FreshRun {
  std::unique_ptr<Run> owned = std::make_unique<Run>();
  Run& run = *owned;
  Setup& setup = run.setup;
  Fnames& fnames = setup.fnames;
  Saveif& saveif = setup.saveif;
  Rlimit& rlimit = setup.rlimit;
  Fname& dbfile = setup.dbfile;
  Icon& icon = setup.icon;
  Grid& grid = setup.grid;
  Eq36& eq36 = setup.eq36;
  Plottr& plottr = setup.plottr;
  Reac1& reac1 = setup.reac1;
  Reac2& reac2 = setup.reac2;
  Dbmem& dbmem = setup.dbmem;
  Slots& slots = run.slots;
  Mnames& mnames = slots.mnames;
  Minref& minref = slots.minref;
  Pttran& pttran = slots.pttran;
  Anames& anames = slots.anames;
  Aqsref& aqsref = slots.aqsref;
  Gnames& gnames = slots.gnames;
  Gasref& gasref = slots.gasref;
  Minsp& minsp = slots.minsp;
  Gassp& gassp = slots.gassp;
  Aqsp& aqsp = slots.aqsp;
  Solvn& solvn = slots.solvn;
  Fmeq& fmeq = slots.fmeq;

  // The records of the set-up at their start values: switches, grid, EQ3/6 flag, saved-file
  // flags, file names and plot options.
  void freshrun() {
    icon = Icon{};
    grid = Grid{};
    eq36 = Eq36{};
    saveif = Saveif{};
    fnames = Fnames{};
    plottr = Plottr{};
  }
};

// Fixture: the test works in a fresh scratch folder (file names there must fit 20 characters),
// and the working directory is restored afterwards.
class ScratchTest : public ::testing::Test {
 protected:
  std::filesystem::path dir, home;

  void SetUp() override {
    dir = scratchdir("work");
    home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override { std::filesystem::current_path(home); }
};
