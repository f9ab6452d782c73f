// Opening a direct-access database for the lookup and loading tests: the file opened on the
// calculator's database unit, its directory read into rlimit and the database into memory,
// the console captured in a string.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/record_layout.h"
#include "e2e/run_program.h"
#include "records/run.h"
#include "records/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

// Open name (in the current folder) on io.dbunit and read its directory and the database into
// setup.
inline bool opendb(Setup& setup, const char* name) {
  Rlimit& rlimit = setup.rlimit;
  closeu(io.dbunit);
  if (!openf(io.conout, io.dbunit, Text<20>(name), 1, 2, 1, DBRECL)) return false;
  fmtrd(io.dbunit, 1, dirfmt7,
        {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs, rlimit.nordm});
  fmtrd(io.dbunit, 2, dirfmt7,
        {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a,
         rlimit.rec1o});
  loaddb(setup.dbmem, rlimit, name);
  return true;
}

// Number of minerals and of all species in the open database.
inline int nm1234(const Rlimit& rlimit) { return rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4; }
inline int nmga(const Rlimit& rlimit) { return nm1234(rlimit) + rlimit.ngas + rlimit.naqs; }

// Console output since the last call (or since capturing began).
inline std::string console() { return takestring(io.conout); }
