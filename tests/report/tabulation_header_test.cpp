// Header of the tabulation file on a string-backed unit: file names or "file not saved", the
// plot-file line, the option switches and the four state-condition summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/setup.h"
#include "report/tabulation.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// Gives each test a fresh run whose tabulation unit writes into a string, so tabtop and wrtopt can
// be checked byte for byte through takestring. The database and tabulation file names are set here
// because the expected header prints both of them.
class Header : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    freshrun();
    dbfile = "dkelvahp.dat";
    fnames.tabnam = "out.tab";
    usestringout(io.tfunit, true);
  }
  void TearDown() override { closeu(io.tfunit); }
};

TEST_F(Header, UnsavedConditionsNamedReactionsPlotFilesAndTheDefaultIsobars) {
  // The run has a saved reaction file but no saved conditions file, so connam must be passed over
  // even though it holds a name: the first block has to read "file not saved".
  saveif.hasrf = 1;
  fnames.rxnnam = "my.rxn";
  fnames.connam = "ignored.con";
  // Switches the plot-file block on. Only the first plot name is printed, followed by "etc.".
  plottr.pltopt = 1;
  fnames.pltnam(1) = "run1.kxy";
  icon.iopt = 2;
  icon.iplot = 1;
  grid.isomin = 500.0;
  grid.isomax = 5000.0;
  grid.isoinc = 500.0;
  grid.v2min = 0.0;
  grid.v2max = 1000.0;
  grid.v2inc = 100.0;
  tabtop(setup);
  // The whole header is compared, so padding counts too: each file name, and the "file not saved"
  // text, fills a field of 20 characters. "out.tab" is therefore followed by 13 blanks.
  EXPECT_EQ(takestring(io.tfunit),
            crlflines({"",
                       "********** VELTRAQ: input/output specifications for this run",
                       "",
                       "            USER-SPECIFIED  CON FILE  containing ",
                       "            T-P-D grid & option switches: file not saved      ",
                       "",
                       "            USER-SPECIFIED  RXN FILE  containing ",
                       "            chemical reactions: my.rxn              ",
                       "",
                       "            THERMODYNAMIC DATABASE: dkelvahp.dat        ",
                       "",
                       "            VELTRAQ-GENERATED  TAB FILE  containing ",
                       "            tabulated reaction properties (this file): out.tab             ",
                       "",
                       "            VELTRAQ-GENERATED  PLT FILES  containing ",
                       "            reaction properties for x-y plots: run1.kxy             etc.",
                       "",
                       "********** summary of option switches ",
                       "",
                       "            isat, iopt, iplot, univar, noninc:   0  2  1  0  0",
                       "",
                       "********** summary of state conditions ",
                       "",
                       "            ISOBARS(bars)  :  min, max, increment:    500.0000   5000.0000    500.0000",
                       "            TEMP(degC) range: min, max, increment:      0.0000   1000.0000    100.0000"}));
}

TEST_F(Header, WithoutPlotFilesTheTabFileLineIsFollowedByTheOptionSummary) {
  // The mirror image of the test above: the conditions file is saved and the reaction file is not.
  saveif.hascf = 1;
  fnames.connam = "grid.con";
  icon.isat = 1;
  icon.iopt = 1;
  icon.iplot = 3;
  grid.v2min = 0.0;
  grid.v2max = 350.0;
  grid.v2inc = 25.0;
  tabtop(setup);
  const std::string s = takestring(io.tfunit);
  EXPECT_NE(s.find("            T-P-D grid & option switches: grid.con            \r\n"), std::string::npos);
  EXPECT_NE(s.find("            chemical reactions: file not saved      \r\n"), std::string::npos);
  // With no plot files, a single blank line must separate the tabulation file line from the option
  // summary; a plot block that left its own blank line behind would break this match.
  EXPECT_NE(s.find("(this file): out.tab             \r\n\r\n********** summary of option switches \r\n"),
            std::string::npos);
  EXPECT_EQ(s.find("PLT FILES"), std::string::npos);
  EXPECT_NE(s.find("\r\n            saturation TEMP(degC) range: min, max, increment:      0.0000    350.0000"
                   "     25.0000\r\n"),
            std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
}

// The state-condition summary of each kind of grid: its last line.
TEST_F(Header, StateConditionSummaries) {
  // One set of switches and ranges with the last line wrtopt must write for it; the lines before
  // it are not compared.
  struct Case {
    int isat, iopt, iplot, noninc;
    double isomax, v2max;
    const char* last;
  };
  // In the second case v2max is 123456.0, which needs 11 characters with four decimals. The field
  // has 10, so it prints as ten asterisks after its two leading blanks.
  const std::vector<Case> cases = {
      {0, 1, 1, 0, 1.0, 600.0,
       "            TEMP(degC) range: min, max, increment:      0.0000    600.0000    100.0000"},
      {0, 2, 2, 0, 400.0, 123456.0,
       "            PRES(bars) range: min, max, increment:      0.0000  **********    100.0000"},
      {0, 2, 1, 12, 0.0, 0.0, "            nonincremental PRES(bars), TEMP(degC) coordinates: 12 pair"},
      {0, 1, 2, 3, 0.0, 0.0, "            nonincremental TEMP(degC), DH2O(g/cc) coordinates:  3 pair"},
      {1, 2, 3, 5, 0.0, 0.0, "            nonincremental saturation PRES(bars):  5 points"},
  };
  for (const Case& c : cases) {
    icon.isat = c.isat;
    icon.iopt = c.iopt;
    icon.iplot = c.iplot;
    icon.noninc = c.noninc;
    grid.isomax = c.isomax;
    grid.v2max = c.v2max;
    grid.v2inc = 100.0;
    wrtopt(setup);
    const std::string s = takestring(io.tfunit);
    const std::string tail = std::string(c.last) + "\r\n";
    // Must stay an ASSERT: if the output were shorter than the expected tail, the unsigned
    // subtraction below would wrap round and substr would throw.
    ASSERT_GE(s.size(), tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
  }
  // Clears isat and noninc, which still hold 1 and 5 from the last case. Otherwise the run would
  // count as a list of saturation points and the isotherm line, which the loop never looks at,
  // would not be written.
  icon = Icon{};
  icon.iopt = 1;
  icon.iplot = 2;
  wrtopt(setup);
  EXPECT_NE(takestring(io.tfunit).find("            ISOTHERMS(degC):  min, max, increment:"), std::string::npos);
}

}  // namespace
