// Plot-file writers on string-backed units and, for opening and naming, on real files: the
// generic blocks, the KaleidaGraph matrices, univariant LOG K blocks, skipped rows and files.
#include "report/plot_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/setup.h"
#include "report/plots.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// One row handed to the plot writers, as the table writer does.
struct Row {
  // Table and row numbers both count from 1; itab is the isobar, isotherm or saturation table and
  // iline the row in it. Row is an aggregate filled by position, so reordering its fields would
  // silently change every row literal below.
  int itab, iline;
  double t, p, d;
  double logK, dG, dH, dS, dCp, dV;
  // The defaults make a literal of eleven values a full row. As the expected texts show, domflg
  // and xall drop the whole row, xhsvcp keeps only log K, delta G and density, xcp drops delta Cp
  // alone, and klost marks a univariant value that was not found.
  int domflg = 0, errflg = 0, klost = 0, xall = 0, xhsvcp = 0, xcp = 0;
};

// Shared fixture: each test sets the grid and layout through saturation or isobars, connects
// string units, feeds rows and compares the exact text taken back. The fixtures further down
// extend it for univariant grids and for real files.
class PlotFiles : public ::testing::Test, protected FreshRun {
 protected:
  // freshrun comes first, so the switches a test or a derived SetUp sets afterwards are kept. The
  // console is caught in a string too, with plain newline endings in its expected texts, where the
  // plot units use CRLF.
  void SetUp() override {
    freshrun();
    usestringout(io.conout, false);
  }
  // Closes all eight possible plot units whatever number the test connected, so none stays
  // attached to a string or a file when the next test starts.
  void TearDown() override {
    for (int i = 1; i <= 8; ++i) closeu(io.pfunit(i));
    useconsole();
  }
  // Connect plot files 1..n to strings.
  void strings(int n) {
    for (int i = 1; i <= n; ++i) usestringout(io.pfunit(i), true);
  }
  // Taking the text also empties the unit but leaves it connected, so a second call returns only
  // what was written in between. Tests use this to show which call wrote what.
  std::string take(int i) { return takestring(io.pfunit(i)); }
  // Feed rows in order, with the headings that the table writer asks for at the first row of
  // every table (generic) or of the first table (KaleidaGraph).
  void feed(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      // The state is passed as one array in the fixed order temperature, pressure, density, also
      // where the pressure is the value solved for.
      Arr1<double, 3> tpd{r.t, r.p, r.d};
      // With the generic layout (1) the two tables of twoisobars ask for headings twice, at rows
      // (1, 1) and (2, 1). With the KaleidaGraph layout (2) the isobars share one matrix, so the
      // 15 rows of kaleidarows ask for them once.
      if (r.iline == 1 && (plottr.pltopt == 1 || r.itab == 1)) pltln1(setup, run.report, tpd);
      pltrep(setup, run.report, tpd, r.itab, r.iline, r.logK, r.dG, r.dH, r.dS, r.dCp, r.dV, r.domflg,
             r.errflg, r.klost, r.xall, r.xhsvcp, r.xcp);
    }
  }
  // The saturation curve in temperature: one table of nv2 rows.
  void saturation(int nv2, int layout, int npltf) {
    icon.isat = 1;
    icon.iopt = 1;
    icon.iplot = 3;
    // A single table means row 1 starts a reaction in either layout, so feeding the rows again
    // acts as the next reaction.
    grid.niso = 1;
    grid.nv2 = nv2;
    plottr.pltopt = layout;
    plottr.npltf = npltf;
  }
  // Isobars of temperature rows: niso tables of nv2 rows from 500 bar, 100 °C.
  void isobars(int niso, int nv2, int layout, int npltf) {
    icon.iopt = 2;
    icon.iplot = 1;
    grid.niso = niso;
    grid.nv2 = nv2;
    grid.isomin = 500;
    grid.isoinc = 500;
    // The last isobar follows from the count: 2 isobars end at 1000 bar and 3 at 1500 bar.
    // Minimum, increment and count must agree, since the headings and the file header print these
    // values.
    grid.isomax = 500 + (niso - 1) * 500.0;
    plottr.pltopt = layout;
    plottr.npltf = npltf;
  }
};

// Two isobars: a full row, a TRANSITION row and a delta-G-only row in the first; a dome row, an
// aqueous-range row and a full row in the second.
const std::vector<Row> twoisobars = {
    {1, 1, 100, 500, 0.98, -1.5, 2046.5, -1000.25, 2.5, -3.25, -10.125},
    {1, 2, 200, 500, 0.9, -1.25, 1500, -900, 3, -4, -11, 0, 0, 0, 0, 0, 1},
    {1, 3, 300, 500, 0.75, -1, 1200, 777, 777, 777, 777, 0, 0, 0, 0, 1, 0},
    {2, 1, 100, 1000, 0, 999, 999, 999, 999, 999, 999, 1, 0, 0, 0, 0, 0},
    {2, 2, 200, 1000, 0.5, 999, 999, 999, 999, 999, 999, 0, 0, 0, 1, 0, 0},
    {2, 3, 300, 1000, 0.8, 0.5, -625.75, 100, 0.125, 12.5, -0.0625},
};

// The numbers 777 and 999 stand in properties that a flag marks as unusable, so one of them in any
// file would show that a flag was ignored. The surviving rows show that each property is dropped
// on its own, not the whole row with it.
TEST_F(PlotFiles, GenericOnePhaseWritesOneBlockPerIsobarAndSkipsMarkedRows) {
  isobars(2, 3, 1, 7);
  strings(7);
  feed(twoisobars);
  // Every generic block opens with a blank line, the heading and another blank line. The property
  // names keep their trailing blanks, because the comparison is exact.
  auto block = [](const char* iso, const char* name) {
    return crlflines({"", std::string(" PRES(bars) = ") + iso + " ; TEMP(degC), " + name, ""});
  };
  // The isobar value fills a field of ten characters, hence two leading blanks for 500 and one for
  // 1000.
  const char* p1 = "  500.0000";
  const char* p2 = " 1000.0000";
  struct Case {
    int file;
    const char* name;
    std::vector<std::string> first, second;  // pairs of the two blocks
  };
  // File 5 shows the flags at work: of the first isobar only 100 °C is left, since xcp removes
  // delta Cp at 200 °C and xhsvcp removes it at 300 °C. In the second isobar the dome row and the
  // xall row vanish from all seven files, which leaves 300 °C alone.
  const std::vector<Case> cases = {
      {1,
       "logK         ",
       {"  0.1000000E+03 -0.1500000E+01", "  0.2000000E+03 -0.1250000E+01", "  0.3000000E+03 -0.1000000E+01"},
       {"  0.3000000E+03  0.5000000E+00"}},
      {2,
       "delG (cal)   ",
       {"  0.1000000E+03  0.2046500E+04", "  0.2000000E+03  0.1500000E+04", "  0.3000000E+03  0.1200000E+04"},
       {"  0.3000000E+03 -0.6257500E+03"}},
      {3,
       "delH (cal)   ",
       {"  0.1000000E+03 -0.1000250E+04", "  0.2000000E+03 -0.9000000E+03"},
       {"  0.3000000E+03  0.1000000E+03"}},
      {4,
       "delS (cal/K) ",
       {"  0.1000000E+03  0.2500000E+01", "  0.2000000E+03  0.3000000E+01"},
       {"  0.3000000E+03  0.1250000E+00"}},
      {5, "delCp (cal/K)", {"  0.1000000E+03 -0.3250000E+01"}, {"  0.3000000E+03  0.1250000E+02"}},
      {6,
       "delV (cc)    ",
       {"  0.1000000E+03 -0.1012500E+02", "  0.2000000E+03 -0.1100000E+02"},
       {"  0.3000000E+03 -0.6250000E-01"}},
      {7,
       "DH2O(g/cc)",
       {"  0.1000000E+03  0.9800000E+00", "  0.2000000E+03  0.9000000E+00", "  0.3000000E+03  0.7500000E+00"},
       {"  0.3000000E+03  0.8000000E+00"}},
  };
  for (const Case& c : cases) {
    std::string want = block(p1, c.name);
    for (const auto& l : c.first) want += l + "\r\n";
    want += block(p2, c.name);
    for (const auto& l : c.second) want += l + "\r\n";
    EXPECT_EQ(take(c.file), want) << "plot file " << c.file;
  }
  // Skipping rows is normal operation and must not put a message on the console.
  EXPECT_EQ(takestring(io.conout), "");
}

// The x and third-variable fields of a grid point are kept from one reaction to the next; a
// later reaction at the point with other values (another temperature, another density, a
// density of 0.0 and then -0.0 at the same point, which a field kept by value would not tell
// apart) and then the first values again must give the fields a fresh edit gives.
TEST_F(PlotFiles, GenericFieldsKeptPerPointFollowEachReactionsValues) {
  isobars(1, 2, 1, 7);
  strings(7);
  const std::vector<Row> first = {{1, 1, 100, 500, 0.98, -1.5, 1, 1, 1, 1, 1}, {1, 2, 200, 500, 0.9, -1.25, 1, 1, 1, 1, 1}};
  // The first point changes its density only (0.98 to 0.5) and the second its temperature only
  // (200 to 250), so a stale x field and a stale density field would each show up separately.
  const std::vector<Row> other = {{1, 1, 100, 500, 0.5, 2, 1, 1, 1, 1, 1}, {1, 2, 250, 500, 0.9, 3, 1, 1, 1, 1, 1}};
  const std::vector<Row> zeros = {{1, 1, 100, 500, 0.0, 2, 1, 1, 1, 1, 1}, {1, 2, 250, 500, 0.0, 3, 1, 1, 1, 1, 1}};
  // -0.0 == 0.0 is true in C++, so a cache that compares with == would keep the unsigned field and
  // miss the sign expected in the fourth block below.
  const std::vector<Row> negzeros = {{1, 1, 100, 500, -0.0, 2, 1, 1, 1, 1, 1}, {1, 2, 250, 500, -0.0, 3, 1, 1, 1, 1, 1}};
  // Each pass starts at row 1 and so writes its own heading, which gives five blocks per file in
  // feeding order. The first rows come back last to catch a field left over from the negative
  // zeros.
  for (const auto* rows : {&first, &other, &zeros, &negzeros, &first}) feed(*rows);
  const std::string head7 = crlflines({"", " PRES(bars) =   500.0000 ; TEMP(degC), DH2O(g/cc)", ""});
  const std::string head1 = crlflines({"", " PRES(bars) =   500.0000 ; TEMP(degC), logK         ", ""});
  EXPECT_EQ(take(7), head7 + crlflines({"  0.1000000E+03  0.9800000E+00", "  0.2000000E+03  0.9000000E+00"}) +
                         head7 + crlflines({"  0.1000000E+03  0.5000000E+00", "  0.2500000E+03  0.9000000E+00"}) +
                         head7 + crlflines({"  0.1000000E+03  0.0000000E+00", "  0.2500000E+03  0.0000000E+00"}) +
                         head7 + crlflines({"  0.1000000E+03 -0.0000000E+00", "  0.2500000E+03 -0.0000000E+00"}) +
                         head7 + crlflines({"  0.1000000E+03  0.9800000E+00", "  0.2000000E+03  0.9000000E+00"}));
  // Log K is not a kept field, but its lines share the x field: the second line must move from 200
  // to 250 °C and back again.
  EXPECT_EQ(take(1), head1 + crlflines({"  0.1000000E+03 -0.1500000E+01", "  0.2000000E+03 -0.1250000E+01"}) +
                         head1 + crlflines({"  0.1000000E+03  0.2000000E+01", "  0.2500000E+03  0.3000000E+01"}) +
                         head1 + crlflines({"  0.1000000E+03  0.2000000E+01", "  0.2500000E+03  0.3000000E+01"}) +
                         head1 + crlflines({"  0.1000000E+03  0.2000000E+01", "  0.2500000E+03  0.3000000E+01"}) +
                         head1 + crlflines({"  0.1000000E+03 -0.1500000E+01", "  0.2000000E+03 -0.1250000E+01"}));
}

// On the saturation curve the pressure varies from row to row, so the heading names no isobar and
// the pressure gets a file of its own. That makes eight files, with pressure in the seventh and
// density in the eighth.
TEST_F(PlotFiles, GenericSaturationPlotsAgainstTheIndependentVariable) {
  saturation(2, 1, 8);
  strings(8);
  // Saturation rows: T, P, liquid density.
  feed({{1, 1, 25, 0.0317, 0.997, 2, -2728.5, 100, 1, 2, 3},
        {1, 2, 50, 0.1235, 0.988, 1.5, -2500, 100, 1, 2, 3}});
  EXPECT_EQ(take(1), crlflines({"", " TEMP(degC), logK         ", "", "  0.2500000E+02  0.2000000E+01",
                                "  0.5000000E+02  0.1500000E+01"}));
  EXPECT_EQ(take(7), crlflines({"", " TEMP(degC), PRES(bars)", "", "  0.2500000E+02  0.3170000E-01",
                                "  0.5000000E+02  0.1235000E+00"}));
  EXPECT_EQ(take(8), crlflines({"", " TEMP(degC), DH2O(g/cc)", "", "  0.2500000E+02  0.9970000E+00",
                                "  0.5000000E+02  0.9880000E+00"}));
}

// KaleidaGraph, 3 isobars of 5 temperatures from 0 °C: log K = 10 iso + inc, the other
// properties scaled from it; a dome point, a TRANSITION row and a delta-G-only row.
std::vector<Row> kaleidarows() {
  std::vector<Row> rows;
  for (int iso = 1; iso <= 3; ++iso)
    for (int inc = 1; inc <= 5; ++inc) {
      // The value encodes its place, so a misplaced cell can be recognised: 23 is isobar 2, row 3.
      // That row then has density 0.23, delta G 2300, delta H 23000, delta S 2.3, delta Cp -23 and
      // delta V 46.
      const double v = 10 * iso + inc;
      Row r{iso, inc, 100.0 * (inc - 1), 500.0 * iso, v / 100, v, 100 * v, 1000 * v, v / 10, -v, 2 * v};
      if (iso == 3 && inc == 2) r.domflg = 1;
      if (iso == 1 && inc == 3) r.xcp = 1;
      if (iso == 2 && inc == 4) r.xhsvcp = 1;
      rows.push_back(r);
    }
  return rows;
}

TEST_F(PlotFiles, KaleidaGraphOnePhaseWritesTheMatricesAtTheLastRow) {
  isobars(3, 5, 2, 7);
  // The grid range matches the temperatures in the rows, 0 to 400 °C in steps of 100.
  grid.v2min = 0;
  grid.v2inc = 100;
  strings(7);
  std::vector<Row> rows = kaleidarows();
  const std::string columns = "T(degC)  P(bars) = 0.5000E+03  P(bars) = 0.1000E+04  P(bars) = 0.1500E+04";
  // The last row is held back: a matrix line needs one value from every isobar, so no line is
  // complete before the last table and the writer waits for the final row.
  feed(std::vector<Row>(rows.begin(), rows.end() - 1));
  EXPECT_EQ(take(1), crlflines({"", " P-T grid: logK         ", "", columns}));  // headings only so far
  feed({rows.back()});
  // The table is turned round, with one line per temperature and one column per isobar. A missing
  // cell is written as zero to keep the columns aligned, here isobar 3 at 100 °C, which lies in
  // the dome.
  EXPECT_EQ(take(1), crlflines({" 0.0000000E+00   0.1100000E+02   0.2100000E+02   0.3100000E+02",
                                " 0.1000000E+03   0.1200000E+02   0.2200000E+02   0.0000000E+00",
                                " 0.2000000E+03   0.1300000E+02   0.2300000E+02   0.3300000E+02",
                                " 0.3000000E+03   0.1400000E+02   0.2400000E+02   0.3400000E+02",
                                " 0.4000000E+03   0.1500000E+02   0.2500000E+02   0.3500000E+02"}));
  // delta Cp: missing for the TRANSITION row (1, 3), the delta-G-only row (2, 4) and the dome.
  EXPECT_EQ(take(5), crlflines({"", " P-T grid: delCp (cal/K)", "", columns,
                                " 0.0000000E+00  -0.1100000E+02  -0.2100000E+02  -0.3100000E+02",
                                " 0.1000000E+03  -0.1200000E+02  -0.2200000E+02   0.0000000E+00",
                                " 0.2000000E+03   0.0000000E+00  -0.2300000E+02  -0.3300000E+02",
                                " 0.3000000E+03  -0.1400000E+02   0.0000000E+00  -0.3400000E+02",
                                " 0.4000000E+03  -0.1500000E+02  -0.2500000E+02  -0.3500000E+02"}));
  // The third table column: density.
  EXPECT_EQ(take(7), crlflines({"", " P-T grid: D(g/cc)", "", columns,
                                " 0.0000000E+00   0.1100000E+00   0.2100000E+00   0.3100000E+00",
                                " 0.1000000E+03   0.1200000E+00   0.2200000E+00   0.0000000E+00",
                                " 0.2000000E+03   0.1300000E+00   0.2300000E+00   0.3300000E+00",
                                " 0.3000000E+03   0.1400000E+00   0.2400000E+00   0.3400000E+00",
                                " 0.4000000E+03   0.1500000E+00   0.2500000E+00   0.3500000E+00"}));
  // delta G is kept by the delta-G-only row; delta H, S and V are not.
  struct Cell {
    // The line counts matrix rows from 1, without the headings.
    int file, line;
    std::string text;
  };
  const std::vector<Cell> cells = {{2, 4, " 0.3000000E+03   0.1400000E+04   0.2400000E+04   0.3400000E+04"},
                                   {3, 4, " 0.3000000E+03   0.1400000E+05   0.0000000E+00   0.3400000E+05"},
                                   {4, 3, " 0.2000000E+03   0.1300000E+01   0.2300000E+01   0.3300000E+01"},
                                   {6, 4, " 0.3000000E+03   0.2800000E+02   0.0000000E+00   0.6800000E+02"}};
  for (int f = 2; f <= 6; ++f) {
    // File 5, delta Cp, has already been compared in full and emptied above.
    if (f == 5) continue;
    std::istringstream s(take(f));
    std::vector<std::string> got;
    // getline splits at the newline and leaves the carriage return of each CRLF, which is cut off
    // here. Even a blank line holds that one character.
    for (std::string l; std::getline(s, l);) got.push_back(l.substr(0, l.size() - 1));
    // This has to be an ASSERT, because the indexing below would run past the end of a shorter
    // vector.
    ASSERT_EQ(got.size(), 9u) << "plot file " << f;  // 4 heading lines, 5 rows of 4 values
    for (const Cell& c : cells) {
      if (c.file != f) continue;
      EXPECT_EQ(got[3 + c.line], c.text) << "plot file " << f;
    }
  }
}

TEST_F(PlotFiles, KaleidaGraphSaturationStartsEachReactionWithAnEmptyBuffer) {
  // On the saturation curve this layout needs one file only: pressure, density and the six
  // properties become columns of a single table.
  saturation(2, 2, 1);
  grid.v2min = 0;
  grid.v2inc = 25;
  strings(1);
  std::vector<Row> rows = {{1, 1, 0.01, 0.006117, 0.9998, 1, 2, 3, 4, 5, 6},
                           {1, 2, 25, 0.0317, 0.997, 1, 2, 3, 4, 5, 6}};
  feed(rows);
  const std::string heading =
      crlflines({"",
                 "T(degC)  P(bars)  D(g/cc)  logK           delG (cal)     delH (cal)     delS (cal/K)   "
                 "delCp (cal/K)  delV (cc)    "});
  EXPECT_EQ(take(1), heading + crlflines({" 0.1000000E-01   0.6117000E-02   0.9998000E+00   0.1000000E+01   "
                                          "0.2000000E+01   0.3000000E+01   0.4000000E+01   0.5000000E+01   "
                                          "0.6000000E+01",
                                          " 0.2500000E+02   0.3170000E-01   0.9970000E+00   0.1000000E+01   "
                                          "0.2000000E+01   0.3000000E+01   0.4000000E+01   0.5000000E+01   "
                                          "0.6000000E+01"}));
  // Next reaction: the second row is beyond the aqueous-species range; none of its cells may
  // keep the previous reaction's values.
  rows[1].xall = 1;
  // The changed row still carries its old numbers and only the flag differs, so the zeros must
  // come from the flag. Pressure and density are zeroed as well; the temperature alone remains.
  feed(rows);
  const std::string out = take(1);
  EXPECT_NE(out.find(" 0.2500000E+02   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00   "
                     "0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00\r\n"),
            std::string::npos)
      << out;
}

// Univariant isobars 500 and 1000 bar, log K -2, -1, 0: the temperature found, or not.
class UnivariantPlots : public PlotFiles {
 protected:
  // The base SetUp has to run first, because its freshrun would undo the switches and limits set
  // here.
  void SetUp() override {
    PlotFiles::SetUp();
    isobars(2, 3, 1, 1);
    icon.univar = 1;
    grid.Kmin = -2;
    grid.Kmax = 0;
    grid.Kinc = 1;
    // The count must fit the range: from -2 to 0 in steps of 1 gives 3 values. The row helper
    // loops up to this count.
    grid.nlogk = 3;
    grid.v2min = 0;
    grid.v2max = 600;
    strings(1);
  }
  // Rows of both isobars with T = 100 iso + 10 inc, each with its flags.
  std::vector<Row> rows(const std::vector<std::pair<int, int>>& lost,
                        const std::vector<std::pair<int, int>>& outofrange) {
    std::vector<Row> r;
    for (int iso = 1; iso <= 2; ++iso)
      for (int inc = 1; inc <= grid.nlogk; ++inc) {
        // For isobar 2 and the second log K this gives 220 °C, 1000 bar and log K = -1, the same
        // value as Kmin + (inc - 1) * Kinc.
        Row row{iso, inc, 100.0 * iso + 10 * inc, 500.0 * iso, 0.9, -3.0 + inc, 1, 1, 1, 1, 1};
        // The pairs are (isobar, log K index), both from 1. A flagged row keeps its temperature,
        // so a writer that ignored the flag would print a believable number.
        for (auto [i, k] : lost)
          if (i == iso && k == inc) row.klost = 1;
        for (auto [i, k] : outofrange)
          if (i == iso && k == inc) row.xall = 1;
        r.push_back(row);
      }
    return r;
  }
};

TEST_F(UnivariantPlots, GenericWritesOneLogKBlockPerValueAtTheLastRow) {
  // At 1000 bar no temperature is found for log K = -1, so the second block below has the 500 bar
  // line only.
  std::vector<Row> r = rows({{2, 2}}, {});
  // Rows arrive isobar by isobar but blocks are written by log K, so the first block already needs
  // a row of the last isobar. The writer therefore buffers until the final row.
  feed(std::vector<Row>(r.begin(), r.end() - 1));
  EXPECT_EQ(take(1), "");  // nothing before the last row
  feed({r.back()});
  EXPECT_EQ(take(1), crlflines({"", " LOG K = -0.20000E+01 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.5000000E+03  0.1100000E+03", "  0.1000000E+04  0.2100000E+03",  //
                                "", " LOG K = -0.10000E+01 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.5000000E+03  0.1200000E+03",  //
                                "", " LOG K =  0.00000E+00 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.5000000E+03  0.1300000E+03", "  0.1000000E+04  0.2300000E+03"}));
}

TEST_F(UnivariantPlots, GenericRowsOfALaterReactionReplaceEveryCell) {
  // A complete first reaction fills every buffer cell, so a cell that the second reaction fails to
  // reset would print an old temperature.
  feed(rows({}, {}));
  take(1);
  // Not found at (1, 1), beyond the aqueous-species range at (2, 3): both are left out.
  feed(rows({{1, 1}}, {{2, 3}}));
  EXPECT_EQ(take(1), crlflines({"", " LOG K = -0.20000E+01 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.1000000E+04  0.2100000E+03",  //
                                "", " LOG K = -0.10000E+01 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.5000000E+03  0.1200000E+03", "  0.1000000E+04  0.2200000E+03",  //
                                "", " LOG K =  0.00000E+00 ; PRES(bars), TEMP(degC) = ", "",
                                "  0.5000000E+03  0.1300000E+03"}));
}

TEST_F(UnivariantPlots, GenericRunWithMoreLogKValuesThanTheBufferKeepsTheFirst21) {
  grid.nlogk = 25;
  grid.nv2 = 25;
  // The name is set because the console message quotes it.
  fnames.pltnam(1) = "u.uxy";
  feed(rows({}, {}));
  const std::string out = take(1);
  EXPECT_EQ(countof(out, " LOG K = "), 21);
  // With Kmin = -2 and steps of 1, the 21st value is -2 + 20 = 18.
  EXPECT_NE(out.find(" LOG K =  0.18000E+02 ; "), std::string::npos);  // the 21st value
  // The exact comparison also shows that the message appears once for the run, not once per isobar
  // or per dropped value.
  EXPECT_EQ(
      takestring(io.conout),
      "\n plot file u.uxy               : only the first 21 of     25 log K values fit the plot buffer\n\n");
}

TEST_F(UnivariantPlots, KaleidaGraphIsothermsWriteOneLinePerIsopleth) {
  icon.iplot = 2;  // isotherms: the pressure is found
  plottr.pltopt = 2;
  std::vector<Row> r = rows({{1, 3}}, {});
  // The helper builds isobars. Swapping the two fields turns them into isotherms at 500 and 1000
  // °C, with the pressures 110 to 230 as the values found.
  for (Row& row : r) std::swap(row.t, row.p);
  feed(r);
  // The value not found at (1, 3) becomes a zero cell, because a matrix line needs all its
  // columns; the generic layout leaves such a line out.
  EXPECT_EQ(take(1), crlflines({"", " T-logK grid: P(bars)", "",
                                "T(degC)  P(logK =-0.2000E+01)  P(logK =-0.1000E+01)  P(logK = 0.0000E+00)",
                                " 0.5000000E+03   0.1100000E+03   0.1200000E+03   0.0000000E+00",
                                " 0.1000000E+04   0.2100000E+03   0.2200000E+03   0.2300000E+03"}));
}

TEST_F(PlotFiles, FilesThatWereNotCreatedAreSkipped) {
  isobars(2, 3, 1, 7);
  usestringout(io.pfunit(2), true);  // only .gxy exists
  feed(twoisobars);
  // Four delta G lines survive, three at 500 bar and one at 1000 bar, each with two numbers in E
  // format. The headings contain no such number.
  EXPECT_EQ(countof(take(2), "E+0"), 2 * 4);
  isobars(3, 5, 2, 7);
  grid.v2inc = 100;
  feed(kaleidarows());
  // Four heading lines and five temperature lines: the missing neighbours do not disturb the one
  // file that exists.
  EXPECT_EQ(countof(take(2), "\r\n"), 9);
}

// Plot files opened per reaction in a scratch folder.
class PlotNames : public PlotFiles {
 protected:
  void SetUp() override {
    PlotFiles::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(VELTRAQ_TEST_BINARY_DIR) / "scratch" / (std::string("plot_") + info->name());
    // Files left by an earlier run must go, because the KaleidaGraph layout refuses a name that
    // already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    home = std::filesystem::current_path();
    // Plot names are relative, so the working folder decides where the files land. The old folder
    // is saved just before, for TearDown.
    std::filesystem::current_path(dir);
    isobars(2, 3, 1, 7);
    grid.v2min = 0;
    grid.v2max = 200;
    grid.v2inc = 100;
    dbfile = "dkelvahp.dat";
    fnames.tabnam = "tab.out";
    fnames.rxnnam = "rxn.dat";
    saveif.hasrf = 1;
    for (int r = 1; r <= 100; ++r) reac1.rtitle(r) = Text<80>("reaction " + std::to_string(r));
  }
  // The base TearDown closes the plot files before the folder is left. The scratch folder itself
  // stays on disk until the same test runs again.
  void TearDown() override {
    PlotFiles::TearDown();
    std::filesystem::current_path(home);
  }
  // Plot names prefix + stamp + suffix of the first n suffixes.
  void names(const std::string& prefix, const std::string& stamp, int n) {
    const char* suffx[8] = {".kxy", ".gxy", ".hxy", ".sxy", ".cxy", ".vxy", ".dxy", ".2xy"};
    // The prefix length tells pltrxn where the reaction stamp begins: with "kg" and "R01" the
    // stamp starts after two characters, and "kgR01.kxy" later becomes "kgR02.kxy".
    plottr.pfxlen = static_cast<int>(prefix.size());
    for (int i = 1; i <= n; ++i) fnames.pltnam(i) = Fname(prefix + stamp + suffx[i - 1]);
  }
  // Binary mode keeps the CRLF endings for the exact comparison. A file that cannot be opened
  // gives an empty string, so the comparison fails rather than the reading.
  std::string slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string reaction(int r) {
    // The reaction number is right-aligned in two columns, so reaction 2 has an extra blank before
    // it.
    return crlflines({"", "", " REACTION " + std::string(r < 10 ? " " : "") + std::to_string(r),
                      " TITLE: " + reac1.rtitle(r).str()});
  }
  std::filesystem::path dir, home;
};

// The text mirrors the switches, names and ranges set in PlotNames::SetUp and isobars, for example
// 0 to 200 °C by 100. Changing a value there means changing it here.
const std::string header = crlflines({
    "",
    " ***** VELTRAQ: input/output specifications for this run",
    "",
    "            USER-SPECIFIED  CON FILE  containing ",
    "            T-P-D grid & option switches: file not saved      ",
    "",
    "            USER-SPECIFIED  RXN FILE  containing ",
    "            chemical reactions: rxn.dat             ",
    "",
    "            THERMODYNAMIC DATABASE: dkelvahp.dat        ",
    "",
    "            VELTRAQ-GENERATED  TAB FILE  containing ",
    "            tabulated reaction properties: tab.out             ",
    "",
    "*********** summary of option switches ",
    "",
    "            isat, iopt, iplot, univar, noninc:   0  2  1  0  0",
    "",
    "*********** summary of state conditions ",
    "",
    "            ISOBARS(bars)  :  min, max, increment:    500.0000   1000.0000    500.0000",
    "            TEMP(degC) range: min, max, increment:      0.0000    200.0000    100.0000",
    "",
    std::string(86, '*'),
});

TEST_F(PlotNames, GenericFilesAreOpenedOnceAndCollectEveryReaction) {
  // The generic layout uses no stamp, since one set of files serves the whole run: the header is
  // written once and each reaction adds its own title block.
  names("run1", "", 7);
  pltrxn(setup, 1);
  pltrxn(setup, 2);
  // The files are closed before they are read back, so that text still held in a buffer reaches
  // the disk.
  for (int i = 1; i <= 8; ++i) closeu(io.pfunit(i));
  for (const char* name :
       {"run1.kxy", "run1.gxy", "run1.hxy", "run1.sxy", "run1.cxy", "run1.vxy", "run1.dxy"})
    EXPECT_EQ(slurp(name), header + reaction(1) + reaction(2)) << name;
  // Only the seven files asked for through npltf are created, although eight suffixes exist.
  EXPECT_FALSE(std::filesystem::exists("run1.2xy"));
  EXPECT_EQ(takestring(io.conout), "");
}

TEST_F(PlotNames, KaleidaGraphFilesAreANewSetPerReactionAndAnExistingNameIsRefused) {
  plottr.pltopt = 2;
  names("kg", "R01", 7);
  { std::ofstream("kgR02.gxy") << "keep"; }
  pltrxn(setup, 1);
  // The name taken by the file made above stops only that one plot file: its unit stays
  // unconnected while the rest of the set is opened as usual.
  pltrxn(setup, 2);
  EXPECT_EQ(takestring(io.conout),
            "\n file exists: kgR02.gxy ... try again\n\n"
            "  cannot open plot file            2\n");
  EXPECT_FALSE(connected(io.pfunit(2)));
  EXPECT_TRUE(connected(io.pfunit(3)));
  // A refusal lasts for one reaction. The third reaction opens a full set again, including the
  // second file.
  pltrxn(setup, 3);
  for (int i = 1; i <= 8; ++i) closeu(io.pfunit(i));
  EXPECT_EQ(slurp("kgR02.gxy"), "keep");
  EXPECT_EQ(slurp("kgR02.hxy"), header + reaction(2));
  for (const char* name :
       {"kgR03.kxy", "kgR03.gxy", "kgR03.hxy", "kgR03.sxy", "kgR03.cxy", "kgR03.vxy", "kgR03.dxy"})
    EXPECT_EQ(slurp(name), header + reaction(3)) << name;
  // pltrxn rewrites the stored names in place, so they carry the stamp of the latest reaction.
  EXPECT_EQ(fnames.pltnam(7), "kgR03.dxy");
}

TEST_F(PlotNames, KaleidaGraphStampsRunToR99AndThenNoFilesAreWritten) {
  plottr.pltopt = 2;
  plottr.npltf = 1;
  // With an empty prefix the stamp starts at the first character of the name.
  names("", "R01", 1);
  pltrxn(setup, 1);
  // The stamp comes from the reaction number passed in, not from a count of calls, so jumping from
  // 1 to 11 gives R11.
  pltrxn(setup, 11);
  EXPECT_TRUE(std::filesystem::exists("R11.kxy"));
  pltrxn(setup, 99);
  EXPECT_TRUE(std::filesystem::exists("R99.kxy"));
  // Discards the console text up to here, so the next check sees the message for reaction 100
  // alone.
  takestring(io.conout);
  // The stamp has room for two digits. At 100 the previous file is closed, nothing new is opened
  // and the message is given; reaction 101 then stays silent.
  pltrxn(setup, 100);
  EXPECT_FALSE(connected(io.pfunit(1)));
  EXPECT_EQ(takestring(io.conout),
            "\n plot files are named for reactions 1 to 99 only;\n"
            " no plot files are written for reaction  100 and later\n\n");
  pltrxn(setup, 101);
  EXPECT_EQ(takestring(io.conout), "");
  // Rows of those reactions go nowhere, safely.
  feed({{1, 1, 100, 500, 0.9, 1, 1, 1, 1, 1, 1}});
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  // The three files are R01, R11 and R99; reactions 100 and 101 have added none.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(fnames.pltnam(1), "R99.kxy");
}

}  // namespace
