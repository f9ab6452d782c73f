// The veltraq library: standard molal thermodynamic properties of H2O, minerals, gases and
// aqueous species, and of reactions among them, at temperature and pressure.
//
//   #include <veltraq/veltraq.h>
//   auto db = veltraq::Database::open_default();
//   auto r = veltraq::Reaction::parse(*db, "CALCITE + H+ = Ca+2 + HCO3-");
//   auto p = r->at(300.0, 1000.0);       // °C, bar
//   if (p) std::printf("%.3f\n", p->logK);
//
// Units: °C, bar, g/cm3, cal/mol, cal/(mol K), cm3/mol.  Every call that can fail returns a
// veltraq::Result<T> (std::expected<T, veltraq::Error>).  Nothing in the library keeps state
// between calls: every call may run in any thread beside any other.
#pragma once

#include "veltraq/compare.h"
#include "veltraq/database.h"
#include "veltraq/options.h"
#include "veltraq/reaction.h"
#include "veltraq/result.h"
#include "veltraq/version.h"
#include "veltraq/water.h"
