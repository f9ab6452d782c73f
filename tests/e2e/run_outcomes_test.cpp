// Outcomes of whole runs through the real programs: the exit status of every stop that ends a
// run without its results, switch combinations and values that the readers refuse, marker
// rows where species or steam equations have no value, the solvent need of a reaction file,
// coefficients the dialogue will not save, and crossings on the saturation curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "converter/text_db.h"
#include "e2e/fault_harness.h"

using namespace veltraq;

namespace {

namespace fs = std::filesystem;

// A conditions file: the four header lines, then the data lines (LF line ends are read alike).
std::string confile(const std::string& data) {
  return " Line 1 (free format): isat, iopt, iplot, univar, noninc\n free\n text\n" +
         std::string(66, '*') + "\n" + data;
}

// A reaction file of the blocks, with nreac and iwet.
std::string rxnfile(const std::string& counts, const std::string& blocks) {
  return rxnhead() + counts + "\r\n" + blocks;
}

// One reaction block of a file: title, counts, the species lines (coefficient, name).
std::string rxnblock(const std::string& title, const std::string& counts,
                     const std::vector<std::pair<std::string, std::string>>& species) {
  std::string b = "\r\n " + title + "\r\n" + counts + "\r\n";
  for (const auto& [c, n] : species) {
    std::string coef = c, name = n;
    coef.insert(0, coef.size() < 9 ? 9 - coef.size() : 0, ' ');
    name.resize(20, ' ');
    b += " " + coef + "  " + name + "  " + n + "\r\n";
  }
  return b;
}

// The property rows of a tabulation file: lines that start with two numbers.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

std::vector<double> numbers(const std::string& line) {
  std::istringstream s(line);
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

// Console answers after the database question: a conditions file c.con, a reaction file
// r.rxn, tabulation file out.tab and no plot files.
const std::string fromfiles = "y\n2\nc.con\n1\nr.rxn\nout.tab\n1\n";

const std::string quartzsio2 = rxnfile("  1  1", quartzblock);

// Every stop that ends a run without its results exits with status 1, after its message;
// a completed run exits with 0 and an unreadable number with 2.
TEST(RunOutcomes, EveryStopWithoutResultsExitsWithStatusOne) {
  const std::string isobars = confile("   0   2   1   0   0\n 500 1000 500\n 0 1000 100\n");
  const std::string revise = " Revise specifications.\n";
  struct Case {
    const char* name;
    std::string con, rxn, answers;
    int status;
    std::string tail;  // the console text ends with it
  };
  const std::vector<Case> cases = {
      {"completed", isobars, quartzsio2, fromfiles, 0, completed},
      {"database not found five times", isobars, quartzsio2, "n\nno1\nno2\nno3\nno4\nno5\n", 1,
       "\n I am tired of looking for this file;\n please do the legwork yourself!\n\n Bye for now ...\n\n"},
      {"species not in the database", isobars,
       rxnfile("  1  1", rxnblock("lost", "   1   0   0   0", {{"-1.000", "NOSUCHMINERAL"}})), fromfiles, 1,
       " re-run with correct database or re-create\n reaction file from this database.\n\n"
       " no close names in the database (veltraq --list prints every species)\n"},
      {"MAXISO", confile("   0   2   1   0   0\n 500 6000 500\n 0 1000 100\n"), quartzsio2, fromfiles, 1,
       "\n Number of specified isopleths (  12) exceeds MAXISO ( 11).\n" + revise},
      {"MAXINC", confile("   0   2   1   0   0\n 500 500 0\n 0 2100 100\n"), quartzsio2, fromfiles, 1,
       "\n Number of specified increments ( 22) exceeds MAXINC ( 21).\n" + revise},
      {"MAXODD", confile("   0   2   1   0  22\n"), quartzsio2, fromfiles, 1,
       "\n Number of specified odd-increment pairs ( 22) exceeds MAXODD ( 21).\n" + revise},
      {"ill-defined trio", confile("   0   2   1   0   0\n 500 1000 300\n"), quartzsio2, fromfiles, 1,
       "\n Ill-defined  min,max,increment  trio\n" + revise},
      {"min >= max", confile("   0   2   2   1   0\n 100 100 0\n 0 0 0\n 500 500\n"), quartzsio2, fromfiles, 1,
       "\n Pmin >= Pmax \n  revise specifications\n"},
      {"reaction count", isobars, rxnfile("3001  1", quartzblock), fromfiles, 1,
       "\n Number of reactions in reaction file (  3001)\n lies outside 0 to MAXRXN (3000).\n Revise reaction file.\n"},
      {"class count", isobars, rxnfile("  1  1", rxnblock("big", "   0  11   0   0", {})), fromfiles, 1,
       " (    11) lies outside 0 to 10.\n Revise reaction file.\n"},
      {"unreadable number", confile("   0   2   1   0   0\n 500 x 500\n"), quartzsio2, fromfiles, 2,
       "\n specify file name:\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = faultdir(std::string("outcome_exit_") + std::to_string(&c - cases.data()), defaultdb(),
                        {{"c.con", c.con}, {"r.rxn", c.rxn}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, c.answers);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(hastail(r.out, c.tail)) << r.out.substr(r.out.size() > 400 ? r.out.size() - 400 : 0);
    EXPECT_EQ(r.err.empty(), c.status != 2) << r.err;
  }
}

// Switches that no dialogue writes are refused on reading, with one message naming all five;
// univariant curves with density independent used to end in the search at T = -1.618 °C.
TEST(RunOutcomes, SwitchCombinationsThatNoDialogueWritesAreRefused) {
  struct Case {
    std::string data, shown;
  };
  const std::vector<Case> cases = {
      {"   0   1   1   1   0\n 0.5 1 0.5\n -2 -2 0\n 0 1000\n", "  0  1  1  1  0"},
      {"   1   1   1   0   0\n 0 350 25\n", "  1  1  1  0  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    auto dir = faultdir("outcome_switches" + std::to_string(&c - cases.data()), defaultdb(),
                        {{"c.con", confile(c.data)}, {"r.rxn", quartzsio2}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, fromfiles);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(hastail(r.out, "\n specify file name:\n\n\n Run switches isat, iopt, iplot, univar, noninc (" +
                                   c.shown + ")\n form no run of the conditions dialogue.\n Revise specifications.\n"))
        << r.out;
    EXPECT_EQ(r.out.find("foundK"), std::string::npos);
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "c.con", "r.rxn"}));
  }
}

// A number beyond the range of a double is an unreadable field in every reader: the bound
// 1e400 of a univariant file used to be taken as infinity (the search then stopped at
// T = Infinity).
TEST(RunOutcomes, NumbersBeyondTheRangeOfADoubleAreUnreadable) {
  const std::string uni = confile("   0   2   1   1   0\n 2000 2000 0\n 20 20 0\n 25 1e400\n");
  struct Case {
    const char* name;
    std::string con, rxn, answers, err;
  };
  const std::vector<Case> cases = {
      {"conditions file", uni, quartzsio2, fromfiles,
       "veltraq: unit 40 (file c.con): Bad real number in item 2 of list input (\"1e400\")\n"},
      {"reaction file coefficient", confile("   0   2   1   0   0\n 500 500 0\n 0 100 50\n"),
       rxnfile("  1  1", rxnblock("big", "   1   0   0   0", {{"1e400", "QUARTZ"}})), fromfiles,
       "veltraq: unit 41 (file r.rxn): Value overflowed during floating point read (item 1, field "
       "\"    1e400\")\n"},
      {"console answer", "", quartzsio2, "y\n3\n1\n2\nn\n1\n1\n500 500 0\n0 1D999 50\n",
       "veltraq: unit 5: Bad real number in item 2 of list input (\"1D999\")\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = faultdir("outcome_huge" + std::to_string(&c - cases.data()), defaultdb(),
                        {{"c.con", c.con}, {"r.rxn", c.rxn}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, c.answers);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(fs::exists(dir / "out.tab"));
  }
}

// Rows where steam or a mineral equation has no value: steam on a 1-bar isobar to 2300 °C
// (beyond the water equation above 2250 °C) and BRUCITE at 2000 bar above about 1800 °C used
// to print NaN.  They are marker rows now, and the plot files leave them out.
TEST(RunOutcomes, RowsWithoutFiniteValuesAreMarkedAndLeftOutOfThePlots) {
  struct Case {
    const char* name;
    std::string con, rxn, marker;
    int marked;        // marker rows expected
    double firstmark;  // temperature of the first of them
  };
  const std::string h2o = " *** BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE **";
  const std::string mg = " *** BEYOND RANGE OF APPLICABILITY OF MINERAL/GAS EQUATIONS **";
  const std::vector<Case> cases = {
      {"steam", confile("   0   2   1   0   0\n 1 1 0\n 0 2300 115\n"),
       rxnfile("  1  0", rxnblock("steam alone", "   0   0   1   0", {{"1.000", "H2O,g"}})), h2o, 1, 2300.0},
      {"brucite", confile("   0   2   1   0   0\n 2000 2000 0\n 0 2000 100\n"),
       rxnfile("  1  1", rxnblock("BRUCITE = PERICLASE + H2O", "   2   0   0   1",
                                  {{"-1.000", "BRUCITE"}, {"1.000", "PERICLASE"}, {"1.000", "H2O"}})),
       mg, 3, 1800.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = faultdir(std::string("outcome_nan_") + c.name, defaultdb(), {{"c.con", c.con}, {"r.rxn", c.rxn}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n2\nc.con\n1\nr.rxn\nout.tab\n2\np\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tab = readfile(dir / "out.tab");
    EXPECT_EQ(tab.find("NaN"), std::string::npos);
    int marked = 0;
    double first = 0.0;
    for (const std::string& l : lines(tab)) {
      if (l.find(c.marker) == std::string::npos) continue;
      if (marked++ == 0) first = numbers(l).at(1);
      EXPECT_EQ(l.size(), 100u) << l;  // the width of the other markers
      EXPECT_EQ(l.substr(38), c.marker);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(first, c.firstmark);
    for (const char* sfx : {".kxy", ".gxy", ".hxy", ".sxy", ".cxy", ".vxy", ".dxy"}) {
      const std::string plot = readfile(dir / (std::string("p") + sfx));
      EXPECT_EQ(plot.find("NaN"), std::string::npos) << sfx;
      // Only rows with values: 21 or 21 - 3 x values, each below the first marker.
      int rows = 0;
      for (const std::string& l : lines(plot)) {
        const std::vector<double> v = numbers(l);
        if (v.size() != 2 || l.find('E') == std::string::npos) continue;
        ++rows;
        EXPECT_LT(v[0], c.firstmark) << sfx << ": " << l;
      }
      EXPECT_EQ(rows, 21 - c.marked) << sfx;
    }
  }
}

// A reaction file whose iwet says no solvent is needed, with an aqueous species: every row
// used to be the aqueous-range marker with density 0.  It now gives the tabulation file of
// the same file with iwet = 1.
TEST(RunOutcomes, ReactionFileWithIwetZeroAndAnAqueousSpeciesComputesTheSolvent) {
  const std::string con = confile("   0   2   1   0   0\n 500 1000 500\n 0 1000 100\n");
  std::string tabs[2];
  for (int iwet : {0, 1}) {
    auto dir = faultdir("outcome_iwet" + std::to_string(iwet), defaultdb(),
                        {{"c.con", con}, {"r.rxn", rxnfile("  1  " + std::to_string(iwet), quartzblock)}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, fromfiles);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(" calculating H2O properties ..."), std::string::npos);
    tabs[iwet] = readfile(dir / "out.tab");
  }
  EXPECT_EQ(tabs[0], tabs[1]);
  EXPECT_EQ(tabs[0].find("AQUEOUS SPECIES EQNS"), std::string::npos);
}

// The reaction dialogue will not save a coefficient that the file's f9.3 field would not
// give back (-0.0004 LIME vanished, -0.3333333 moved log K); it names the reaction and the
// species, saves nothing, and the run goes on with the coefficient as typed.
TEST(RunOutcomes, CoefficientsThatWouldNotReadBackAreNotSavedAndTheRunUsesThemExactly) {
  struct Case {
    const char* name;
    const char* pair;
    const char* species;
    double factor;  // log K relative to the reaction -1 QUARTZ
  };
  const std::vector<Case> cases = {
      {"a third", "-0.3333333 QUARTZ", "QUARTZ", 0.3333333},
      {"four ten-thousandths", "-0.0004 QUARTZ", "QUARTZ", 0.0004},
      {"three decimals", "-0.25 QUARTZ", "", 0.25},
  };
  auto rows = [](const fs::path& dir) {
    std::vector<double> k;
    for (const std::string& l : lines(readfile(dir / "out.tab"))) {
      const std::vector<double> v = numbers(l);
      if (v.size() == 9) k.push_back(v[3]);
    }
    return k;
  };
  const std::string grid1 = "y\n1\n1\n2\n1\nq\n";
  auto whole = faultdir("outcome_coef_whole", defaultdb());
  ASSERT_EQ(runprogram(VELTRAQ_EXE, whole, grid1 + "-1 QUARTZ\n0\ny\nn\nout.tab\n1\n").status, 0);
  const std::vector<double> k1 = rows(whole);
  ASSERT_GE(k1.size(), 100u);  // the 25 °C row and the grid rows other than transition rows
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = faultdir("outcome_coef" + std::to_string(&c - cases.data()), defaultdb());
    const bool refused = *c.species != '\0';
    const RunResult r = runprogram(VELTRAQ_EXE, dir,
                                   grid1 + c.pair + "\n0\ny\ny\n" + (refused ? "" : "q.rxn\n") + "out.tab\n1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hastail(r.out, completed));
    EXPECT_EQ(r.out.find(" reaction    1 species " + Text<20>(c.species).str() +
                         "\n has a coefficient with more than three decimals,\n"
                         " which the reaction file cannot hold; reactions not saved\n") != std::string::npos,
              refused)
        << r.out;
    EXPECT_EQ(fs::exists(dir / "q.rxn"), !refused);
    const std::vector<double> k = rows(dir);
    ASSERT_EQ(k.size(), k1.size());
    for (std::size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], c.factor * k1[i], 0.0011) << i;
  }
}

// A text database of one mineral with a transition at 1000 K whose boundary falls 0.2 bar/K:
// steep in temperature, so at the pressure of a row it lies far from the row's temperature.
std::string steepdb() {
  using textdb::line;
  std::vector<std::string> m = textdb::head("STEEP", "SiO2");
  m.push_back(line(refmfmt, {-200000.0, -210000.0, 10.0, 20.0}));
  m.push_back(line(trnfmt, {15.0, 2.0, -3.0, 0.0, 1000.0, 500.0, 0.1, -0.2}));
  m.push_back(line(cpfmt, {16.0, 2.0, -3.0, 0.0}));
  m.push_back(line(volfmt, {2.5, 800.0, 4.0, -0.005, 3.0}));
  m.push_back(line(tmaxfmt, {3000.0}));
  return textdb::build({}, {{}, {m}, {}, {}, {}, {}}).text;
}

// Crossings on the saturation curve lie between their two rows, where the boundary meets the
// curve: on default grid 2 the crossing used to print at 129.562 °C between the 300 and
// 325 °C rows, and the grid 0 to 350 by 50 stopped the run in getsct at T = -94 °C.
TEST(RunOutcomes, SaturationCrossingsLieOnTheCurveBetweenTheirRows) {
  struct Case {
    const char* name;
    std::string answers;
    double before, after;  // the temperatures of the rows around the crossing
  };
  const std::string rxn = rxnfile("  1  1", rxnblock("STEEP", "   1   0   0   0", {{"-1.000", "STEEP"}}));
  const std::vector<Case> cases = {
      {"default grid 2", "n\nsteep.dat\n1\n2\n1\nr.rxn\nout.tab\n1\n", 300.0, 325.0},
      {"0 to 350 by 50", "n\nsteep.dat\n2\nc.con\n1\nr.rxn\nout.tab\n1\n", 300.0, 350.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = faultdir(std::string("outcome_steep") + std::to_string(&c - cases.data()), defaultdb(),
                        {{"steep.txt", steepdb()}, {"r.rxn", rxn}, {"c.con", confile("   1   1   3   0   0\n 0 350 50\n")}});
    ASSERT_EQ(runprogram(KELVACONV_EXE, dir, "steep.txt\nsteep.dat\n").status, 0);
    const RunResult r = runprogram(VELTRAQ_EXE, dir, c.answers);
    ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 600 ? r.out.size() - 600 : 0);
    EXPECT_TRUE(hastail(r.out, completed));
    const std::vector<std::string> all = lines(readfile(dir / "out.tab"));
    int crossings = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].find("PHASE TRANSITION #1 for STEEP") == std::string::npos) continue;
      ++crossings;
      const std::vector<double> x = numbers(all[i]);
      ASSERT_GE(x.size(), 3u);
      const double t = x[0], p = x[1];
      EXPECT_GT(t, c.before);
      EXPECT_LT(t, c.after);
      EXPECT_NEAR(p, 1.0 - 0.2 * (t + 273.15 - 1000.0), 0.002) << all[i];  // on the boundary
      EXPECT_GT(x[2], 0.5);  // the liquid density there
      // The rows before and after it are the two rows of the step.
      ASSERT_GE(i, 2u);
      ASSERT_LT(i + 2, all.size());
      EXPECT_EQ(numbers(all[i - 2]).at(0), c.before) << all[i - 2];
      EXPECT_EQ(numbers(all[i + 2]).at(0), c.after) << all[i + 2];
    }
    EXPECT_EQ(crossings, 1);
  }
}

}  // namespace
