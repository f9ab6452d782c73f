// Complete runs of the real calculator to the tabulation file, compared byte for byte with
// reviewed expected files: a dry mineral-gas reaction on isobars, isochores through the dome
// with aqueous, water-only and mineral-aqueous reactions, missing data from a small converted
// database, the default saturation curve and the EQ3/6 point list; the saturation-curve
// log Kw against the IAPWS formulation and log K at 25 °C against the curated table; the
// layout of the expected files re-written by gfortran.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_program.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "tabulation";

struct Golden {
  const char* name;         // answers NAME.answers, expected NAME.tab
  std::vector<const char*> inputs;
  const char* textdb;       // text database converted for the run, or nullptr for the default one
  bool wet;                 // the console announces the solvent properties
};

const std::vector<Golden> goldens = {
    {"dry", {"dry.con", "dry.rxn"}, nullptr, false},
    {"wet", {"wet.con", "wet.rxn"}, nullptr, true},
    {"missing", {"missing.con", "missing.rxn"}, "missing.txt", true},
    {"sat", {"sat.rxn"}, nullptr, true},
    {"eq36", {"wet.rxn"}, nullptr, true},
};

// Runs golden case g in a fresh folder; returns the tabulation file and the console text.
RunResult rungolden(const Golden& g, std::string& tab) {
  const fs::path dir = scratchdir(std::string("tabulation_") + g.name);
  for (const char* f : g.inputs) fs::copy_file(fixtures / f, dir / f);
  if (g.textdb != nullptr) {
    fs::copy_file(fixtures / g.textdb, dir / g.textdb);
    const RunResult conv = runprogram(KELVACONV_EXE, dir, std::string(g.textdb) + "\nmissing.dat\n");
    EXPECT_EQ(conv.status, 0) << conv.err;
  } else {
    copydefaultdb(dir);
  }
  const RunResult r = runprogram(VELTRAQ_EXE, dir, readfile(fixtures / (std::string(g.name) + ".answers")));
  tab = readfile(dir / (std::string(g.name) + ".tab"));
  return r;
}

TEST(TabulationGolden, RunsWriteTheReviewedTabulationFiles) {
  for (const Golden& g : goldens) {
    std::string tab;
    const RunResult r = rungolden(g, tab);
    EXPECT_EQ(r.status, 0) << g.name;
    EXPECT_EQ(r.err, "") << g.name;
    EXPECT_EQ(countof(r.out, " calculating H2O properties ...\n"), g.wet ? 1 : 0) << g.name;
    EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos) << g.name;
    const std::string want = readfile(fixtures / (std::string(g.name) + ".tab"));
    EXPECT_EQ(tab, want) << g.name << ".tab differs from the expected file";
  }
}

// The non-empty lines of the table of reaction n (from 1) whose heading follows the marker text.
std::vector<std::string> rowsafter(const std::string& tab, int n, const std::string& marker) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) at = tab.find("* REACTION ", at + 1);
  at = tab.find(marker, at);
  at = tab.find("  ----------", at);
  std::vector<std::string> rows;
  std::istringstream in(tab.substr(tab.find('\n', at) + 1));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("REACTION") != std::string::npos || line.find("STANDARD") != std::string::npos) break;
    if (!line.empty()) rows.push_back(line);
  }
  return rows;
}

// Column k (from 1) of a data row: T, P, D, log K, ...
double column(const std::string& row, int k) {
  std::istringstream in(row);
  double v = 0.0;
  for (int i = 0; i < k; ++i) in >> v;
  return v;
}

TEST(TabulationPhysics, IonizationOfWaterAlongTheSaturationCurveFollowsIapws) {
  std::string tab;
  rungolden(goldens[3], tab);
  const std::vector<std::string> rows = rowsafter(tab, 1, "AT ELEVATED TEMPERATURES");
  std::istringstream ref(readfile(fixtures / "kw_iapws.txt"));
  std::string line;
  int n = 0;
  while (std::getline(ref, line)) {
    if (line.empty() || line[0] == '#') continue;
    double t = 0, rho = 0, logkw = 0;
    std::istringstream(line) >> t >> rho >> logkw;
    ASSERT_LT(static_cast<std::size_t>(n), rows.size());
    EXPECT_NEAR(column(rows[n], 1), t, 1e-3);
    EXPECT_NEAR(column(rows[n], 3) * 1000.0, rho, 2.0) << "density at " << t << " °C";
    EXPECT_NEAR(column(rows[n], 4), logkw, 0.1) << "log Kw at " << t << " °C";
    ++n;
  }
  EXPECT_EQ(n, 13);
}

TEST(TabulationPhysics, LogKAt25CAgreesWithTheCuratedTable) {
  struct Case {
    const char* what;
    double data, literature, littol;
  };
  // In the order of sat.rxn: the value from the data tables and the literature value.
  const std::vector<Case> cases = {
      {"H2O = H+ + OH-", -13.995, -13.995, 0.005},   {"CALCITE = Ca+2 + CO3-2", -8.480, -8.48, 0.02},
      {"CO2,aq + H2O = H+ + HCO3-", -6.345, -6.35, 0.01}, {"HCO3- = H+ + CO3-2", -10.328, -10.33, 0.01},
      {"CO2,g = CO2,aq", -1.467, -1.47, 0.01},        {"QUARTZ = SiO2,aq", -3.999, -4.00, 0.01},
  };
  std::string tab;
  rungolden(goldens[3], tab);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::vector<std::string> rows = rowsafter(tab, static_cast<int>(i) + 1, "OF THE REACTION AT 25 DEG C");
    ASSERT_FALSE(rows.empty()) << cases[i].what;
    const double logk = column(rows[0], 4);
    EXPECT_NEAR(logk, cases[i].data, 0.0015) << cases[i].what;
    EXPECT_NEAR(logk, cases[i].literature, cases[i].littol) << cases[i].what;
  }
}

TEST(TabulationGolden, ExpectedFilesKeepTheTemplateLayout) {
  if (std::system("command -v gfortran > /dev/null 2>&1 && command -v python3 > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "gfortran or python3 not available";
  const fs::path dir = scratchdir("tabulation_layout");
  std::string cmd = "cd '" + dir.string() + "' && python3 '" + (fixtures / "check_layout.py").string() + "'";
  for (const Golden& g : goldens) cmd += " '" + (fixtures / (std::string(g.name) + ".tab")).string() + "'";
  const int rc = std::system((cmd + " > layout.txt 2>&1").c_str());
  const std::string report = readfile(dir / "layout.txt");
  EXPECT_EQ(rc, 0) << report;
  EXPECT_EQ(countof(report, " lines checked\n"), static_cast<int>(goldens.size())) << report;
}

}  // namespace
