// Help for reactions on the shipped database: the balance line of reactions read from a file,
// the closest names of a species not found, and the check that a file is a direct-access
// database at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/setup.h"
#include "run/setup.h"
#include "run/setup_files_harness.h"
#include "run/species_hints.h"
#include "run/species_names.h"
#include "slots/lookup.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// The species line of a reaction file (coefficient in f9.3, name in a20).
std::string spline(const std::string& coef, const std::string& name) {
  std::string c = coef, n = name;
  // A coefficient shorter than nine characters gets blanks in front, so "-1.000" gains three; a
  // longer one is left whole and would shift the name. The name is padded, or cut, to 20
  // characters.
  c.insert(0, c.size() < 9 ? 9 - c.size() : 0, ' ');
  n.resize(20, ' ');
  return " " + c + "  " + n + "\r\n";
}

using SpeciesHints = setupfiles::ShippedDatabase;

// The counts must agree with the species in lines; water has no name, so its line is a bare
// coefficient after the others.
struct BalanceCase {
  const char* title;
  const char* counts;  // nm na ng nw
  std::vector<std::string> lines;
  const char* off;  // the amounts of the balance line; empty for a balanced reaction
};

// All cases go into one reaction file and are read once, so a case's message is found by its
// title, which must differ from the others.
TEST_F(SpeciesHints, UnbalancedReactionsAreNamedWithProductsMinusReactants) {
  // Amounts are coefficient times formula, summed. Calcite: O is -3 + 3 - 1 = -1, H is 1 - 2 = -1
  // and charge is 2 - 1 = +1, while Ca and C cancel and are not listed.
  const BalanceCase cases[] = {
      {"balanced", "1 1 0 0", {spline("-1.000", "QUARTZ"), spline("1.000", "SiO2,aq")}, ""},
      {"two silica", "1 1 0 0", {spline("-1.000", "QUARTZ"), spline("2.000", "SiO2,aq")}, "Si +1, O +2"},
      {"water counted", "1 2 0 1",
       {spline("-1.000", "CALCITE"), spline("1.000", "Ca+2"), spline("1.000", "HCO3-"), " -1.000\r\n"},
       "O -1, H -1, charge +1"},
      {"water balances", "0 2 0 1", {spline("1.000", "H+"), spline("1.000", "OH-"), " -1.000\r\n"}, ""},
      {"charge only", "0 2 0 0", {spline("-1.000", "H2,aq"), spline("2.000", "H+")}, "charge +2"},
      {"gas and fractions", "0 0 2 0", {spline("-0.500", "O2,g"), spline("1.000", "O2,g")}, "O +1"},
  };
  std::string file;
  for (int i = 1; i <= 12; ++i) file += " header " + std::to_string(i) + "\r\n";
  // The reaction count comes from the table, so an added case is read too.
  file += std::string(55, '*') + "\r\n\r\n  " + std::to_string(std::size(cases)) + "  1\r\n";
  for (const BalanceCase& c : cases) {
    file += "\r\n " + std::string(c.title) + "\r\n" + c.counts + "\r\n";
    for (const std::string& l : c.lines) file += l;
  }
  writefile("b.rxn", file);
  // The reader takes the file name from the console, so the answer must be in place before the
  // call.
  console("b.rxn\n");
  int nreac = 0, wetrxn = 0;
  readrf(setup, nreac, wetrxn);
  const std::string out = takestring(6);
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string head = std::string(" (") + c.title + ") is not balanced";
    if (*c.off == '\0') {
      EXPECT_EQ(out.find(head), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find(head + " (products minus reactants): " + c.off + "\n"), std::string::npos) << out;
    }
  }
  // The total also catches a message under a title that no case looks for.
  EXPECT_EQ(countof(out, "is not balanced"), 4);
}

struct SuggestCase {
  const char* name;
  const char* line;
};

TEST_F(SpeciesHints, ClosestNamesComeByCaseThenBeginningThenContainingThenDistance) {
  // "Na" shows the ranking: Na+, NaCl,aq and NA_PHLOGOPITE begin with it when case is ignored,
  // then ANALCIME and GREENALITE contain it. HALITE follows the two calcites by distance, two
  // edits from "Calcite".
  const SuggestCase cases[] = {
      {"Calcite", "  closest names in the database: CALCITE (mineral), CALCITE_HP11 (mineral), HALITE (mineral), "
                  "ALBITE (mineral), BRUCITE (mineral)\n"},
      {"SiO2", "  closest names in the database: SiO2,aq (aqueous), LIME (mineral), S2,g (gas), Li+ (aqueous), "
               "Ca+2 (aqueous)\n"},
      {"Na", "  closest names in the database: Na+ (aqueous), NaCl,aq (aqueous), NA_PHLOGOPITE (mineral), "
             "ANALCIME (mineral), GREENALITE (mineral)\n"},
      {"XYZZYXYZZY", "  no close names in the database (veltraq --list prints every species)\n"},
  };
  for (const SuggestCase& c : cases) {
    SCOPED_TRACE(c.name);
    suggest(setup, c.name, 2);
    // Taking the text must also empty it, or the next case would see this line again.
    EXPECT_EQ(takestring(6), c.line);
  }
}

struct DbFileCase {
  const char* what;
  std::string text;
  bool isdb;
};

TEST_F(SpeciesHints, OnlyAFileBeginningWithADirectoryRecordIsADatabase) {
  // Pads to the 114 characters of a database record, so that a rejected case fails by its content
  // and not by its length.
  auto record = [](std::string r) {
    r.resize(114, ' ');
    return r;
  };
  // The counts stand in six fields of five characters, and a blank field is accepted. The line-end
  // case is 30 + 2 + 82 = 114 characters, a full record, so only the line end can rule it out.
  const DbFileCase cases[] = {
      {"the shipped database", readfile("dkelvahp.dat"), true},
      {"a directory record alone", record("    0    0    0    0    0    0"), true},
      {"negative and blank counts", record("   -1         3    3    3    3"), true},
      {"a letter in a count", record("    0   x0    0    0    0    0"), false},
      {"no blank before a count", record("00000    0    0    0    0    0"), false},
      {"text after the counts", record("    0    0    0    0    0    0 minerals"), false},
      {"a line end inside the record", "    0    0    0    0    0    0\r\n" + std::string(82, ' '), false},
      {"shorter than a record", "    0    0    0    0    0    0", false},
      {"a text file", " Line 1 (free format): isat, iopt, iplot, univar, noninc\r\n" + std::string(100, ' '),
       false},
      {"empty", "", false},
  };
  for (const DbFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    writefile("f.dat", c.text);
    EXPECT_EQ(isdirectdb("f.dat"), c.isdb);
  }
  // A file that cannot be found gives false and does not end the run.
  EXPECT_FALSE(isdirectdb("no such file"));
}

}  // namespace
