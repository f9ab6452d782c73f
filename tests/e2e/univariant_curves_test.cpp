// Univariant curves through the real program on the shipped database: temperatures at given
// log K along isobars, pressures along isotherms, for KYANITE = SILLIMANITE (minerals only) and
// QUARTZ = SiO2,aq (an aqueous species); LOG K NOT FOUND rows; agreement with an ordinary isobar
// grid; states beyond the equations skipped; several roots in the bounding range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_program.h"
#include "e2e/table_rows.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "univariant";

// Run veltraq in dir on the default database with conditions file con and reaction file rxn
// (taken from the fixtures unless dir holds them already), tabulation file run.tab, no plots.
RunResult veltraq(const fs::path& dir, const std::string& con, const std::string& rxn) {
  copydefaultdb(dir);
  for (const std::string& f : {con, rxn})
    if (!fs::exists(dir / f)) fs::copy_file(fixtures / f, dir / f);
  return runprogram(VELTRAQ_EXE, dir, "y\n2\n" + con + "\n1\n" + rxn + "\nrun.tab\n1\n");
}

// The text of a LOG K NOT FOUND row.
std::string lostrow(double iso, double k, double lo, char letter, double hi) {
  char b[160];
  std::snprintf(b, sizeof b, "  %9.3f%26s%10.3f     LOG K NOT FOUND: %10.3f <= %c <= %10.3f", iso, "", k, lo,
                letter, hi);
  return b;
}

// Temperature (column 2) where f(row) = 0, by inverse quadratic interpolation through the grid
// rows around the sign change.
template <class F>
double crossing(const std::vector<Row>& all, F f) {
  std::vector<Row> rows;
  for (const Row& r : all)
    if (r.v.size() >= 5) rows.push_back(r);  // property rows only
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    const double ya = f(rows[i - 1]), yb = f(rows[i]), yc = f(rows[i + 1]);
    if (ya * yb > 0 && yb * yc > 0) continue;
    const double p[3][2] = {{ya, rows[i - 1].v[1]}, {yb, rows[i].v[1]}, {yc, rows[i + 1].v[1]}};
    double t = 0;
    for (int j = 0; j < 3; ++j) {
      double w = p[j][1];
      for (int m = 0; m < 3; ++m)
        if (m != j) w *= -p[m][0] / (p[j][0] - p[m][0]);
      t += w;
    }
    return t;
  }
  return NAN;
}

// Log K = k where delta G = -k ln10 R T: the grid's delta G (whole calories) locates it more
// finely than its log K (three decimals).
constexpr double LN10R = 2.302585 * 1.9872;  // cal/(mol K)
auto logkmisfit(double k) {
  return [k](const Row& r) { return r.v[4] + k * LN10R * (r.v[1] + 273.15); };
}

// The row of isopleth value iso and requested log K k among rows in table order.
Row rowof(const std::vector<Row>& rows, double iso, double k) {
  for (const Row& r : rows)
    if (r.v.size() >= 2 && r.v[0] == iso && std::fabs(r.v.back() - k) < 0.0005 && r.lost()) return r;
  for (const Row& r : rows)
    if (r.v.size() >= 4 && r.v[0] == iso && std::fabs(r.v[3] - k) < 0.0005 && !r.lost()) return r;
  return Row{"(no such row)", {}};
}

// Isobars 1000, 3000, 5000 bar; log K -3, -2, -1, 0; temperatures bracketed by 200 and 1200 °C.
TEST(UnivariantCurves, IsobarsGiveTheTemperatureOfEachLogKOrTheNotFoundRow) {
  const fs::path dir = scratchdir("univariant_isobars");
  const RunResult r = veltraq(dir, "isobars.con", "kysil_qtz.rxn");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos);
  const std::string tab = readfile(dir / "run.tab");
  for (int reac = 1; reac <= 2; ++reac) {
    const std::vector<Row> rows = tablerows(tab, reac);
    ASSERT_EQ(rows.size(), 12u) << "reaction " << reac;
    for (int i = 0; i < 12; ++i) {
      const double iso = 1000 + 2000 * (i / 4), k = -3 + i % 4;
      const Row& row = rows[static_cast<std::size_t>(i)];
      if (row.lost()) {
        EXPECT_EQ(row.text, lostrow(iso, k, 200, 'T', 1200)) << "reaction " << reac;
        continue;
      }
      ASSERT_EQ(row.v.size(), 9u) << row.text;
      EXPECT_EQ(row.v[0], iso) << row.text;
      EXPECT_GT(row.v[1], 200.0) << row.text;
      EXPECT_LT(row.v[1], 1200.0) << row.text;
      EXPECT_NEAR(row.v[3], k, 0.0005) << row.text;
      if (reac == 1) {
        EXPECT_EQ(row.v[2], 0.0) << row.text;  // no water in the reaction
      } else {
        EXPECT_GT(row.v[2], 0.1) << row.text;  // density of H2O at the temperature found
      }
    }
    // Log K of these reactions stays within (-3, 0.3) between 200 and 1200 °C: -3 is never found.
    for (int iso = 0; iso < 3; ++iso) EXPECT_TRUE(rows[static_cast<std::size_t>(4 * iso)].lost());
  }
  // Kyanite = sillimanite: log K 0 only, at a temperature rising with pressure.
  const std::vector<Row> ks = tablerows(tab, 1);
  for (int iso = 0; iso < 3; ++iso) {
    EXPECT_TRUE(ks[static_cast<std::size_t>(4 * iso + 2)].lost());
    EXPECT_FALSE(ks[static_cast<std::size_t>(4 * iso + 3)].lost());
  }
  EXPECT_LT(ks[3].v[1], ks[7].v[1]);
  EXPECT_LT(ks[7].v[1], ks[11].v[1]);
  // Quartz = SiO2,aq: log K -1 is found on every isobar; log K 0 lies beyond 1200 °C at 1000
  // and 3000 bar.
  const std::vector<Row> qz = tablerows(tab, 2);
  for (int iso = 0; iso < 3; ++iso) EXPECT_FALSE(qz[static_cast<std::size_t>(4 * iso + 2)].lost());
  EXPECT_TRUE(qz[3].lost());
  EXPECT_TRUE(qz[7].lost());
}

TEST(UnivariantCurves, FoundTemperaturesAgreeWithAnOrdinaryIsobarGrid) {
  const fs::path dir = scratchdir("univariant_vs_grid");
  ASSERT_EQ(veltraq(dir, "isobars.con", "kysil_qtz.rxn").status, 0);
  const std::string uni = readfile(dir / "run.tab");
  fs::remove(dir / "run.tab");
  // The 3000-bar isobar from 200 to 600 °C by 20 °C.
  ASSERT_EQ(veltraq(dir, "isobar_grid.con", "kysil_qtz.rxn").status, 0);
  const std::string grid = readfile(dir / "run.tab");
  // Kyanite = sillimanite: log K 0, where delta G changes sign.
  const Row ks = rowof(tablerows(uni, 1), 3000, 0.0);
  ASSERT_EQ(ks.v.size(), 9u) << ks.text;
  EXPECT_NEAR(ks.v[1], crossing(tablerows(grid, 1), logkmisfit(0.0)), 0.3);
  // Quartz = SiO2,aq: log K -2 and -1.
  for (double k : {-2.0, -1.0}) {
    const Row qz = rowof(tablerows(uni, 2), 3000, k);
    ASSERT_EQ(qz.v.size(), 9u) << qz.text;
    EXPECT_NEAR(qz.v[1], crossing(tablerows(grid, 2), logkmisfit(k)), 0.1) << k;
  }
}

// Isotherms at the temperatures found on the 3000-bar isobar must give back 3000 bar.
TEST(UnivariantCurves, IsothermsGiveThePressureOneRowPerIsothermWhenKminIsKmax) {
  const fs::path dir = scratchdir("univariant_isotherms");
  ASSERT_EQ(veltraq(dir, "isobars.con", "kysil_qtz.rxn").status, 0);
  const std::string isobars = readfile(dir / "run.tab");
  const double tks = rowof(tablerows(isobars, 1), 3000, 0.0).v.at(1);
  const double tqz = rowof(tablerows(isobars, 2), 3000, -1.0).v.at(1);
  struct Case {
    int reac;     // the reaction that finds the pressure
    double t, k;  // isotherm (and a second one 50 °C hotter), requested log K
  };
  for (const Case c : {Case{1, tks, 0.0}, Case{2, tqz, -1.0}}) {
    fs::remove(dir / "run.tab");
    fs::remove(dir / "isotherms.con");
    char data[200];
    std::snprintf(data, sizeof data, "   0   2   2   1   0\r\n %.3f %.3f 50\r\n %g %g 0\r\n 500 10000\r\n",
                  c.t, c.t + 50, c.k, c.k);
    writefile(dir / "isotherms.con", "h1\r\nh2\r\nh3\r\nh4\r\n" + std::string(data));
    const RunResult r = veltraq(dir, "isotherms.con", "kysil_qtz.rxn");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tab = readfile(dir / "run.tab");
    for (int reac = 1; reac <= 2; ++reac) {
      const std::vector<Row> rows = tablerows(tab, reac);
      ASSERT_EQ(rows.size(), 2u) << "reaction " << reac;  // one row per isotherm
      if (reac != c.reac) {
        for (int i = 0; i < 2; ++i) EXPECT_EQ(rows[i].text, lostrow(rows[i].v[0], c.k, 500, 'P', 10000));
        continue;
      }
      ASSERT_EQ(rows[0].v.size(), 9u) << rows[0].text;
      EXPECT_NEAR(rows[0].v[0], c.t, 0.0005);
      EXPECT_NEAR(rows[0].v[1], 3000.0, 0.5) << rows[0].text;
      EXPECT_NEAR(rows[0].v[3], c.k, 0.0005);
      if (c.reac == 1) {  // kyanite = sillimanite: hotter, higher pressure
        ASSERT_EQ(rows[1].v.size(), 9u) << rows[1].text;
        EXPECT_GT(rows[1].v[1], rows[0].v[1]) << rows[1].text;
      }
    }
  }
}

// Brackets of 25 to 2400 °C at 2000 bar: log K 0 is found; log K 20 lies beyond every state of
// the bracket, which the search scans to its hot end: states beyond the water equations (above
// 2250 °C) and beyond the brucite volume equation (no finite log K above about 1800 °C) are
// skipped, and the rows say LOG K NOT FOUND, with or without water in the reaction.
TEST(UnivariantCurves, StatesBeyondTheEquationsAreSkippedAndTheRunGoesOn) {
  const fs::path dir = scratchdir("univariant_beyond");
  RunResult r = veltraq(dir, "beyond_found.con", "dry_wet.rxn");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos);
  EXPECT_EQ(r.out.find("beyond validity limits"), std::string::npos);
  std::string tab = readfile(dir / "run.tab");
  const std::vector<Row> ks = tablerows(tab, 1), br = tablerows(tab, 2);
  ASSERT_EQ(ks.size(), 1u);
  ASSERT_EQ(br.size(), 1u);
  ASSERT_EQ(br[0].v.size(), 9u) << br[0].text;
  EXPECT_NEAR(br[0].v[3], 0.0, 0.0005);
  EXPECT_GT(br[0].v[2], 0.3);  // density of H2O at the temperature found

  for (const char* rxn : {"dry_wet.rxn", "dry_wetkysil.rxn"}) {
    fs::remove(dir / "run.tab");
    fs::remove(dir / "dry_wet.rxn");
    r = veltraq(dir, "beyond_stop.con", rxn);
    ASSERT_EQ(r.status, 0) << rxn << ": " << r.err;
    EXPECT_NE(r.out.find(" ... execution completed."), std::string::npos) << rxn;
    EXPECT_EQ(r.out.find("beyond validity limits"), std::string::npos) << rxn;
    tab = readfile(dir / "run.tab");
    EXPECT_EQ(tablerows(tab, 1).at(0).text, lostrow(2000, 20, 25, 'T', 2400)) << rxn;
    EXPECT_EQ(tablerows(tab, 2).at(0).text, lostrow(2000, 20, 25, 'T', 2400)) << rxn;
    EXPECT_EQ(tab.find("NaN"), std::string::npos) << rxn;
    EXPECT_EQ(tab.find("beyond validity limits"), std::string::npos) << rxn;
    fs::remove(dir / rxn);
  }
}

// Quartz solubility at 500 bar over 0.01 to 1000 °C: log K -3 once (near 101 °C, where the
// golden-section search of old found nothing), -2 three times (the lowest near 285 °C is shown,
// after one caution line, which the CSV status carries), -1 and 0 never (log K stays below
// -1.39).
TEST(UnivariantCurves, SeveralRootsGiveTheLowestWithACautionLineInTheTableAndTheCsv) {
  const fs::path dir = scratchdir("univariant_roots");
  copydefaultdb(dir);
  for (const char* f : {"quartz500.con", "kysil_qtz.rxn"}) fs::copy_file(fixtures / f, dir / f);
  const RunResult r = runprogram(std::string(VELTRAQ_EXE) + "' '--csv", dir, "y\n2\nquartz500.con\n1\nkysil_qtz.rxn\nrun.tab\n1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<Row> rows = tablerows(readfile(dir / "run.tab"), 2);
  ASSERT_EQ(rows.size(), 5u);
  ASSERT_EQ(rows[0].v.size(), 9u) << rows[0].text;
  EXPECT_NEAR(rows[0].v[1], 101.135, 0.002) << rows[0].text;
  EXPECT_EQ(rows[0].v[3], -3.0);
  EXPECT_EQ(rows[1].text.substr(0, 36), rows[2].text.substr(0, 36));  // the state of its row
  EXPECT_EQ(rows[1].text.substr(36),
            "   *** CAUTION: 3 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN ***");
  ASSERT_EQ(rows[2].v.size(), 9u) << rows[2].text;
  EXPECT_NEAR(rows[2].v[1], 285.04, 0.01) << rows[2].text;
  EXPECT_EQ(rows[2].v[3], -2.0);
  EXPECT_EQ(rows[3].text, lostrow(500, -1, 0.01, 'T', 1000));
  EXPECT_EQ(rows[4].text, lostrow(500, 0, 0.01, 'T', 1000));
  // The CSV: one line per table row, the caution in the status of the row it stands before.
  std::istringstream csv(readfile(dir / "run.tab.csv"));
  std::vector<std::string> quartz;
  for (std::string l; std::getline(csv, l);)
    if (l.rfind("2,", 0) == 0) quartz.push_back(l);
  ASSERT_EQ(quartz.size(), 4u);
  EXPECT_NE(quartz[0].find(",ok,"), std::string::npos) << quartz[0];
  EXPECT_NE(quartz[1].find(",-2.000,500.000,285.04"), std::string::npos) << quartz[1];
  EXPECT_NE(quartz[1].find(",CAUTION: 3 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN,"), std::string::npos)
      << quartz[1];
}

}  // namespace
