// The full mineral set of the shipped database at work through the real program: univariant
// runs along isotherms find the pressures of experimentally bracketed equilibria within their
// brackets, among the Holland & Powell minerals (high albite and andalusite of the further set,
// kyanite, sillimanite and jadeite of the original one) and the Helgeson et al. QUARTZ.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_program.h"
#include "e2e/table_rows.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "minerals";

// An equilibrium of the reaction file and its experimental bracket on one isotherm.
struct Bracket {
  int reac;           // reaction of dry_equilibria.rxn
  const char* title;  // its title line
  double t;           // isotherm, °C
  double plo, phi;    // bracket, bar
  const char* source;
};

const Bracket brackets[] = {
    {1, "JADEITE + QUARTZ = HIGH_ALBITE", 600, 15750, 16750, "Holland 1980, 16.25 +- 0.5 kbar"},
    {2, "KYANITE = ANDALUSITE", 800, 7400, 8000, "Bohlen et al. 1991, 7.4-8.0 kbar"},
    {3, "KYANITE = SILLIMANITE", 800, 9500, 10000, "Bohlen et al. 1991, 9.5-10.0 kbar"},
};

// The property row (nine numbers) of reaction reac on isotherm t, or an empty row.
Row foundrow(const std::string& tab, int reac, double t) {
  for (const Row& r : tablerows(tab, reac))
    if (r.v.size() == 9 && r.v[0] == t) return r;
  return Row{"(no property row on this isotherm)", {}};
}

// Isotherms 600 and 800 °C, log K 0, pressures bracketed by 1000 and 25000 bar, on the default
// database; every equilibrium moves to higher pressure on the hotter isotherm.
TEST(ShippedMinerals, IsothermsFindTheExperimentalEquilibria) {
  const fs::path dir = scratchdir("isotherms");
  copydefaultdb(dir);
  for (const char* f : {"isotherms.con", "dry_equilibria.rxn"}) fs::copy_file(fixtures / f, dir / f);
  const RunResult r =
      runprogram(VELTRAQ_EXE, dir, "y\n2\nisotherms.con\n1\ndry_equilibria.rxn\nrun.tab\n1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos);
  const std::string tab = readfile(dir / "run.tab");
  for (const Bracket& b : brackets) {
    SCOPED_TRACE(b.title);
    EXPECT_NE(tab.find(b.title), std::string::npos);
    const Row row = foundrow(tab, b.reac, b.t);
    ASSERT_EQ(row.v.size(), 9u) << row.text;
    EXPECT_GE(row.v[1], b.plo) << row.text << " (" << b.source << ")";
    EXPECT_LE(row.v[1], b.phi) << row.text << " (" << b.source << ")";
    EXPECT_NEAR(row.v[3], 0.0, 0.0005) << row.text;
    EXPECT_EQ(row.v[2], 0.0) << row.text;  // no water in the reaction
    const Row other = foundrow(tab, b.reac, b.t == 600 ? 800 : 600);  // the other isotherm
    ASSERT_EQ(other.v.size(), 9u) << other.text;
    EXPECT_EQ(other.v[1] > row.v[1], other.v[0] > row.v[0]) << other.text;
  }
}

}  // namespace
