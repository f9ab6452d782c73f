// x-y plot files written by the real program on the shipped database, compared with golden
// files, and checked against the rows of the tabulation file they come from: the generic blocks
// (two isobars), the rows that write nothing (dome, aqueous range) or skip .cxy (TRANSITION), the
// KaleidaGraph matrices with zeros for dome points and one set of files per reaction, the
// univariant LOG K blocks and matrices, and a plot file whose name exists already.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_program.h"
#include "e2e/table_rows.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "plots";
const char* const suffixes[7] = {".kxy", ".gxy", ".hxy", ".sxy", ".cxy", ".vxy", ".dxy"};

// The names of the seven plot files of one set: prefix and each suffix.
std::vector<std::string> plotnames(const std::string& prefix) {
  std::vector<std::string> names;
  for (const char* s : suffixes) names.push_back(prefix + s);
  return names;
}

// Run veltraq in dir on the default database with fixture files con and rxn, tabulation file
// run.tab, and the plot-file answers (layout menu choice and prefix).
RunResult veltraq(const fs::path& dir, const std::string& con, const std::string& rxn,
                  const std::string& plots) {
  copydefaultdb(dir);
  for (const std::string& f : {con, rxn}) fs::copy_file(fixtures / f, dir / f);
  return runprogram(VELTRAQ_EXE, dir, "y\n2\n" + con + "\n1\n" + rxn + "\nrun.tab\n" + plots);
}

// Each named file of dir is byte for byte its golden file of the scenario.
void expectgolden(const fs::path& dir, const std::string& scenario, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    const fs::path golden = fixtures / "golden" / scenario / n;
    ASSERT_TRUE(fs::exists(dir / n)) << n;
    EXPECT_EQ(readfile(dir / n), readfile(golden)) << "differs from " << golden;
  }
}

// The lines of a file without their CR LF ends.
std::vector<std::string> filelines(const fs::path& p) {
  std::istringstream s(readfile(p));
  std::vector<std::string> ls;
  for (std::string l; std::getline(s, l);) ls.push_back(l.substr(0, l.size() - (l.empty() ? 0 : 1)));
  return ls;
}

// The blocks of a generic plot file after its REACTION r heading: for each block, its (x, y) pairs.
std::vector<std::vector<std::pair<double, double>>> blocks(const fs::path& p, int r) {
  const std::vector<std::string> ls = filelines(p);
  std::vector<std::vector<std::pair<double, double>>> b;
  bool in = false;
  for (const std::string& l : ls) {
    if (l.rfind(" REACTION ", 0) == 0) {
      in = std::stoi(l.substr(10)) == r;
      continue;
    }
    if (!in || l.empty() || l.rfind(" TITLE: ", 0) == 0) continue;
    double x, y;
    std::istringstream s(l);
    if (s >> x >> y) {
      if (!b.empty()) b.back().emplace_back(x, y);
    } else {
      b.emplace_back();  // a block heading
    }
  }
  return b;
}

// The rows of the state points of a table, in order (transition crossings and cautions left out).
std::vector<Row> pointrows(const std::vector<Row>& rows) {
  std::vector<Row> p;
  for (const Row& r : rows)
    if (!r.has("PHASE TRANSITION") && !r.has("CAUTION")) p.push_back(r);
  return p;
}

// The rows of a table that show properties.
std::vector<Row> proprows(const std::vector<Row>& rows) {
  std::vector<Row> p;
  for (const Row& r : pointrows(rows))
    if (r.v.size() >= 5) p.push_back(r);
  return p;
}

// Isobars 500 and 1000 bar, 500 to 650 °C by 25 °C, QUARTZ = SiO2,aq: the rows within 25 K of
// the quartz transition read TRANSITION in the delta Cp column.
TEST(PlotRuns, GenericIsobarsWriteTwoBlocksPerFileAndTransitionRowsSkipCxy) {
  const fs::path dir = scratchdir("plot_generic_isobars");
  const RunResult r = veltraq(dir, "isobars.con", "quartz.rxn", "2\ng\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> names = plotnames("g");
  expectgolden(dir, "generic_isobars", names);
  EXPECT_FALSE(fs::exists(dir / "g.2xy"));
  // Every pair is a table row: x the temperature, y the property, rounded as in the table.
  const std::vector<Row> rows = tablerows(readfile(dir / "run.tab"), 1);
  const int col[7] = {3, 4, 5, 6, 8, 7, 2};  // log K, G, H, S, Cp, V, density in a table row
  const double tol[7] = {0.00051, 0.51, 0.51, 0.051, 0.051, 0.051, 0.00051};  // half the last digit
  int transitions = 0;
  for (int f = 0; f < 7; ++f) {
    const auto b = blocks(dir / names[f], 1);
    ASSERT_EQ(b.size(), 2u) << names[f];
    std::size_t n = 0;
    for (int iso = 0; iso < 2; ++iso) {
      std::vector<Row> want;
      for (const Row& row : proprows(rows))
        if (row.v[0] == 500.0 * (iso + 1) && !(f == 4 && row.has("TRANSITION"))) want.push_back(row);
      ASSERT_EQ(b[iso].size(), want.size()) << names[f] << " block " << iso + 1;
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(b[iso][i].first, want[i].v[1]) << names[f];
        EXPECT_NEAR(b[iso][i].second, want[i].v[col[f]], tol[f]) << names[f] << " " << want[i].text;
      }
      n += want.size();
    }
    if (f == 0) transitions = static_cast<int>(n);
    if (f == 4) transitions -= static_cast<int>(n);
  }
  EXPECT_EQ(transitions, 4);  // 575 and 600 °C at 500 bar, 600 and 625 °C at 1000 bar
}

// Isochores 0.3, 0.55 and 0.8 g/cm3, 100 to 500 °C, HALITE = Na+ + Cl-: dome rows and rows
// beyond the range of the aqueous-species equations write nothing; delta-G-only rows write to
// .kxy, .gxy and .dxy only.
TEST(PlotRuns, GenericIsochoresWriteNothingForDomeAndRangeRows) {
  const fs::path dir = scratchdir("plot_generic_isochores");
  const RunResult r = veltraq(dir, "isochores.con", "halite.rxn", "2\nh\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> names = plotnames("h");
  expectgolden(dir, "generic_isochores", names);
  const std::vector<Row> rows = pointrows(tablerows(readfile(dir / "run.tab"), 1));
  ASSERT_EQ(rows.size(), 15u);
  for (int f = 0; f < 7; ++f) {
    const auto b = blocks(dir / names[f], 1);
    ASSERT_EQ(b.size(), 3u) << names[f];
    for (int iso = 0; iso < 3; ++iso) {
      std::vector<double> want;  // temperatures of the rows that reach this file
      for (int inc = 0; inc < 5; ++inc) {
        const Row& row = rows[static_cast<std::size_t>(5 * iso + inc)];
        if (row.has("DOME") || row.has("APPLICABILITY OF AQUEOUS")) continue;
        if (row.has("DELTA G ONLY") && f != 0 && f != 1 && f != 6) continue;
        want.push_back(row.v[1]);
      }
      ASSERT_EQ(b[iso].size(), want.size()) << names[f] << " block " << iso + 1;
      for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(b[iso][i].first, want[i]) << names[f];
    }
    EXPECT_TRUE(b[0].empty()) << names[f];  // 0.3 g/cm3: dome, then below 0.35 g/cm3
  }
}

// Isochores 0.6, 0.8 and 1.0 g/cm3 of 100 to 500 °C, three reactions, KaleidaGraph layout.
TEST(PlotRuns, KaleidaGraphWritesAMatrixPerFileAndASetOfFilesPerReaction) {
  const fs::path dir = scratchdir("plot_kaleida_isochores");
  const RunResult r = veltraq(dir, "isochores3.con", "three.rxn", "3\nkg\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expectgolden(dir, "kaleida_isochores", plotnames("kgR01"));
  expectgolden(dir, "kaleida_isochores", {"kgR03.kxy", "kgR03.dxy"});
  for (int reac = 1; reac <= 3; ++reac) {
    const std::vector<Row> rows = pointrows(tablerows(readfile(dir / "run.tab"), reac));
    ASSERT_EQ(rows.size(), 15u) << "reaction " << reac;
    for (int f = 0; f < 7; ++f) {
      const std::string name = "kgR0" + std::to_string(reac) + suffixes[f];
      const std::vector<std::string> ls = filelines(dir / name);
      ASSERT_GE(ls.size(), 5u) << name;
      // The last five lines: the temperature and one value per isochore.
      for (int inc = 0; inc < 5; ++inc) {
        std::istringstream s(ls[ls.size() - 5 + inc]);
        std::vector<double> v;
        for (double x; s >> x;) v.push_back(x);
        ASSERT_EQ(v.size(), 4u) << name << ": " << ls[ls.size() - 5 + inc];
        EXPECT_EQ(v[0], 100.0 * (inc + 1));
        for (int iso = 0; iso < 3; ++iso) {
          const Row& row = rows.at(static_cast<std::size_t>(5 * iso + inc));
          if (row.has("DOME")) {
            EXPECT_EQ(v[1 + iso], 0.0) << name << ": " << row.text;
          }
        }
      }
      EXPECT_EQ(ls[ls.size() - 6],
                "T(degC)  D(g/cc) = 0.6000E+00  D(g/cc) = 0.8000E+00  D(g/cc) = 0.1000E+01")
          << name;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "kgR01.2xy"));
  EXPECT_FALSE(fs::exists(dir / "kgR04.kxy"));
}

// Univariant run, isobars 1000 and 3000 bar, log K -2, -1, 0, three reactions.
TEST(PlotRuns, UnivariantRunsWriteLogKBlocksOrOneMatrixPerReaction) {
  const fs::path dir = scratchdir("plot_univariant");
  RunResult r = veltraq(dir, "uni.con", "three.rxn", "2\nu\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expectgolden(dir, "generic_univariant", {"u.uxy"});
  // A LOG K block lists the isobars where that log K was found.
  const std::string tab = readfile(dir / "run.tab");
  for (int reac = 1; reac <= 3; ++reac) {
    const auto b = blocks(dir / "u.uxy", reac);
    ASSERT_EQ(b.size(), 3u);
    const std::vector<Row> rows = tablerows(tab, reac);
    ASSERT_EQ(rows.size(), 6u);
    for (int k = 0; k < 3; ++k) {
      std::vector<std::pair<double, double>> want;
      for (int iso = 0; iso < 2; ++iso) {
        const Row& row = rows[static_cast<std::size_t>(3 * iso + k)];
        if (!row.lost() && !row.has("APPLICABILITY OF AQUEOUS")) want.emplace_back(row.v[0], row.v[1]);
      }
      ASSERT_EQ(b[k].size(), want.size()) << "reaction " << reac << " log K " << k - 2;
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(b[k][i].first, want[i].first);
        EXPECT_NEAR(b[k][i].second, want[i].second, 0.00051);
      }
    }
  }
  fs::remove(dir / "run.tab");
  r = runprogram(VELTRAQ_EXE, dir, "y\n2\nuni.con\n1\nthree.rxn\nrun.tab\n3\nuk\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expectgolden(dir, "kaleida_univariant", {"ukR01.uxy", "ukR02.uxy", "ukR03.uxy"});
}

TEST(PlotRuns, AnExistingPlotFileIsNotOverwrittenAndTheRunGoesOn) {
  const fs::path dir = scratchdir("plot_existing_name");
  writefile(dir / "g.cxy", "keep me\n");
  const RunResult r = veltraq(dir, "isobars.con", "quartz.rxn", "2\ng\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\n file exists: g.cxy ... try again\n\n"
                       "  cannot open plot file            5\n"),
            std::string::npos);
  EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos);
  EXPECT_EQ(readfile(dir / "g.cxy"), "keep me\n");
  std::vector<std::string> others;
  for (const char* s : suffixes)
    if (std::string(s) != ".cxy") others.push_back(std::string("g") + s);
  expectgolden(dir, "generic_isobars", others);
}

// 25 log K values on one isobar: the plot buffer holds 21 rows, so the .uxy file lists the
// first 21 and the console says so; the tabulation file has all 25 rows.
TEST(PlotRuns, AUnivariantRunBeyondTheBufferKeepsTheFirst21LogKValues) {
  const fs::path dir = scratchdir("plot_univariant_many");
  copydefaultdb(dir);
  fs::copy_file(fixtures / "quartz.rxn", dir / "quartz.rxn");
  writefile(dir / "many.con",
            "h1\r\nh2\r\nh3\r\nh4\r\n   0   2   1   1   0\r\n 2000 2000 0\r\n -2.4 0 0.1\r\n 200 1200\r\n");
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n2\nmany.con\n1\nquartz.rxn\nrun.tab\n2\nm\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(
      r.out.find("\n plot file m.uxy               : only the first 21 of     25 log K values fit the plot "
                 "buffer\n\n"),
      std::string::npos);
  EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos);
  EXPECT_EQ(tablerows(readfile(dir / "run.tab"), 1).size(), 25u);
  const auto b = blocks(dir / "m.uxy", 1);
  ASSERT_EQ(b.size(), 21u);
  EXPECT_EQ(countof(readfile(dir / "m.uxy"), " LOG K = -0.40000E+00 ; "), 1);  // the 21st value
}

// The default saturation curve (0 to 350 °C by 25 °C) in the KaleidaGraph layout: one file
// R01.axy holding every column; the first row at the triple point, 0.01 °C.  The default EQ3/6
// grid in the generic layout: eight files plotted against temperature, .2xy holding the density.
TEST(PlotRuns, SaturationAndEq36RunsPlotAgainstTheIndependentVariable) {
  const fs::path dir = scratchdir("plot_saturation_eq36");
  copydefaultdb(dir);
  fs::copy_file(fixtures / "quartz.rxn", dir / "quartz.rxn");
  RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n1\n2\n1\nquartz.rxn\nrun.tab\n3\ns\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expectgolden(dir, "kaleida_saturation", {"sR01.axy"});
  const std::vector<std::string> ls = filelines(dir / "sR01.axy");
  ASSERT_GE(ls.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    std::istringstream s(ls[ls.size() - 15 + i]);
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0], i == 0 ? 0.01 : 25.0 * i);
  }
  fs::remove(dir / "run.tab");
  r = runprogram(VELTRAQ_EXE, dir, "y\n1\n3\n1\nquartz.rxn\nrun.tab\n2\ne\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names = plotnames("e");
  names.push_back("e.2xy");
  expectgolden(dir, "generic_eq36", names);
  const auto b = blocks(dir / "e.2xy", 1);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].size(), 8u);
}

}  // namespace
