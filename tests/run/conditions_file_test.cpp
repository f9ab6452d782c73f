// The conditions-file reader, the three default grids and the source menu: records filled, the
// count rule on the file's ranges, the limit messages and their orderly stops, unreadable input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/setup.h"
#include "run/setup.h"
#include "run/setup_files_harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

using setupfiles::expectfatal;
using setupfiles::expectstopafter;
using setupfiles::SetupFiles;

// Written each time a file name is asked for, so it comes first in the output of every successful
// read and of every orderly stop.
const std::string nameprompt = "\n specify file name:\n\n";
const std::string illdefined = "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n";

// A conditions file: four header lines of free text, then the data lines.
std::string confile(const std::string& data) {
  // The reader takes the run switches from the fifth line on, whatever the first four say. The
  // data strings in these tests therefore begin with the switches isat, iopt, iplot, univar and
  // noninc.
  return " Line 1 (free format): isat, iopt, iplot, univar, noninc\r\n"
         " free text\r\n"
         " more free text\r\n" +
         std::string(66, '*') + "\r\n" + data;
}

// Write the file cond.con with the data lines and read it; returns the console text.
struct Readout {
  // Both flags start at -1, a value the tests never expect, so a flag that readcf failed to set
  // cannot pass for 0 or 1.
  int wetcon = -1, unirun = -1;
  std::string out;
};
Readout readcond(Setup& setup, const std::string& data) {
  // The file and the console answer must both be in place before readcf runs, since it asks for
  // the name and opens the file at once.
  writefile("cond.con", confile(data));
  console("cond.con\n");
  Readout r;
  readcf(setup, r.wetcon, r.unirun);
  r.out = takestring(6);
  return r;
}

// Run readcf on the data lines in a child process that must stop with status 1 after writing
// exactly the name prompt and msg.
void expectstop(Setup& setup, const std::string& data, const std::string& msg) {
  // The name prompt belongs to the expected text because the file is opened before its contents
  // are judged.
  expectstopafter(setup, "cond.con", confile(data), readcf, nameprompt + msg);
}

// The isopleth and increment ranges of grid with their counts.
struct Ranges {
  // Expected values in the order of the file's trios, each followed by the count the reader
  // derives from it: (max - min) / increment + 1, or 1 when the ends are equal.
  double isomin, isomax, isoinc;
  int niso;
  double v2min, v2max, v2inc;
  int nv2;
};

// Exact comparison is sound here because the ranges passed in are whole numbers, which a double
// holds without rounding.
void expectranges(const Grid& grid, const Ranges& w) {
  EXPECT_EQ(grid.isomin, w.isomin);
  EXPECT_EQ(grid.isomax, w.isomax);
  EXPECT_EQ(grid.isoinc, w.isoinc);
  EXPECT_EQ(grid.niso, w.niso);
  EXPECT_EQ(grid.v2min, w.v2min);
  EXPECT_EQ(grid.v2max, w.v2max);
  EXPECT_EQ(grid.v2inc, w.v2inc);
  EXPECT_EQ(grid.nv2, w.nv2);
}

// The fixed switches of the water and aqueous equations.
void expectfixed(const Icon& icon) {
  // These three switches are not among the five in a conditions file. Tests that check them set
  // them to 0 first, so the values can only come from the call under test.
  EXPECT_EQ(icon.lvsopt, 1);
  EXPECT_EQ(icon.epsopt, 4);
  EXPECT_EQ(icon.gfnopt, 3);
}

using ConditionsFile = SetupFiles;

TEST_F(ConditionsFile, OnePhaseGridFillsTheRecordsAndTheFixedSwitches) {
  icon.lvsopt = icon.epsopt = icon.gfnopt = 0;
  // Blanks and commas both separate values. The isobars run from 500 to 5000 by 500, giving 4500 /
  // 500 + 1 = 10, and the temperatures from 0 to 1000 by 100, giving 11.
  const Readout r = readcond(setup, "   0   2   1   0   0\r\n 500 5000 500\r\n 0, 1000, 100\r\n");
  EXPECT_EQ(r.out, nameprompt);
  EXPECT_EQ(r.wetcon, 0);
  EXPECT_EQ(r.unirun, 0);
  EXPECT_EQ(saveif.hascf, 1);
  EXPECT_EQ(fnames.connam, "cond.con");
  EXPECT_EQ(eq36.eqgrid, 0);
  EXPECT_EQ(icon.isat, 0);
  EXPECT_EQ(icon.iopt, 2);
  EXPECT_EQ(icon.iplot, 1);
  expectfixed(icon);
  expectranges(grid, {500.0, 5000.0, 500.0, 10, 0.0, 1000.0, 100.0, 11});
}

TEST_F(ConditionsFile, SwitchesMaySpanLinesAndDensityGridIsWet) {
  // The five switches are collected over four lines, one of them empty; the isopleth trio then
  // starts on a line of its own.
  const Readout r = readcond(setup, "0 1\r\n\r\n 2\r\n 0 0\r\n 1.0 1.0 0\r\n 100 500 100\r\n");
  EXPECT_EQ(r.wetcon, 1);  // density as a state variable
  EXPECT_EQ(icon.iopt, 1);
  EXPECT_EQ(icon.iplot, 2);
  EXPECT_EQ(grid.niso, 1);  // equal ends: one table whatever the increment
  EXPECT_EQ(grid.nv2, 5);
}

TEST_F(ConditionsFile, SaturationCurveHasOneIsoplethAndZeroIsoRange) {
  // Stale values are planted because a saturation file has no isopleth line: the zeros expected
  // below must be written by the reader, not left over.
  grid.isomin = grid.isomax = grid.isoinc = 7.0;
  const Readout r = readcond(setup, "   1   1   3   0   0\r\n 0 350 25\r\n");
  EXPECT_EQ(r.wetcon, 1);
  EXPECT_EQ(r.unirun, 0);
  // One range line follows the switches and fills v2: 350 / 25 + 1 = 15 points on a single
  // isopleth.
  expectranges(grid, {0.0, 0.0, 0.0, 1, 0.0, 350.0, 25.0, 15});
}

TEST_F(ConditionsFile, UnequalPointsAreReadOnePerLine) {
  // With noninc = 3 the reader takes three lines of two values and no ranges. The word after the
  // third pair is not read, so it does no harm.
  readcond(setup, "   0   2   2   0   3\r\n 25 1.0\r\n 100 500\r\n 300, 1000 extra\r\n");
  EXPECT_EQ(icon.noninc, 3);
  EXPECT_EQ(grid.oddv1(1), 25.0);
  EXPECT_EQ(grid.oddv2(1), 1.0);
  EXPECT_EQ(grid.oddv1(3), 300.0);
  EXPECT_EQ(grid.oddv2(3), 1000.0);
  // Both counts are 0 for a list of points, since no range is read from which to derive them.
  EXPECT_EQ(grid.niso, 0);
  EXPECT_EQ(grid.nv2, 0);
  // On the saturation curve only oddv1 is read, one value per line.
  readcond(setup, "   1   2   3   0   2\r\n 10 20\r\n 50\r\n");
  // The 20 on the first line is dropped: the second value must be 50 from the next line, which
  // shows that each point starts a new line.
  EXPECT_EQ(grid.oddv1(1), 10.0);
  EXPECT_EQ(grid.oddv1(2), 50.0);
}

// 21 is the MAXODD limit itself; the refusal of 22 is tested in LimitMessagesStopTheRun.
TEST_F(ConditionsFile, TwentyOnePointsAreAccepted) {
  std::string data = "   0   2   1   0  21\r\n";
  // Point i is the pair (10i, i), so the last one must arrive as (210, 21) in the last place of
  // the arrays.
  for (int i = 1; i <= 21; ++i)
    data += " " + std::to_string(10 * i) + " " + std::to_string(i) + "\r\n";
  readcond(setup, data);
  EXPECT_EQ(icon.noninc, 21);
  EXPECT_EQ(grid.oddv1(21), 210.0);
  EXPECT_EQ(grid.oddv2(21), 21.0);
}

TEST_F(ConditionsFile, UnivariantRunReadsLogKAndBoundingRange) {
  // A stale increment, to show that the reader sets v2inc to 0: the bounding line of a univariant
  // run holds only a minimum and a maximum.
  grid.v2inc = 5.0;
  // A univariant file has three lines after the switches, in this order: the isopleth trio, the
  // log K trio and the bounding pair of the variable to be solved for.
  const Readout r = readcond(setup, "   0   2   2   1   0\r\n 100 500 100\r\n -4 4 0.5\r\n 1 5000\r\n");
  EXPECT_EQ(r.unirun, 1);
  EXPECT_EQ(r.wetcon, 0);
  EXPECT_EQ(grid.niso, 5);
  EXPECT_EQ(grid.Kmin, -4.0);
  EXPECT_EQ(grid.Kmax, 4.0);
  EXPECT_EQ(grid.Kinc, 0.5);
  // From -4 to 4 by 0.5 is 16 steps, hence 17 values.
  EXPECT_EQ(grid.nlogk, 17);
  EXPECT_EQ(grid.v2min, 1.0);
  EXPECT_EQ(grid.v2max, 5000.0);
  EXPECT_EQ(grid.v2inc, 0.0);
}

// The count rule on the increment range of a one-phase grid: a count, or the "Ill-defined"
// stop (count 0).
struct CountCase {
  const char* range;
  int count;
};

TEST_F(ConditionsFile, CountRuleOnTheFilesRanges) {
  // The increment must point from the first end to the second: "1000 0 -100" gives 11 values,
  // while "0 1000 -100" stops. Equal ends give 1 whatever the increment, even 0 or -7. In "0 1e300
  // 1e-300" the quotient is beyond a double, and that must end in the same message.
  const std::vector<CountCase> cases = {
      {"0 1000 100", 11}, {"1000 0 -100", 11}, {"300 300 0", 1},  {"300 300 -7", 1},
      {"0 1 0.1", 11},    {"0.5 0.5 0.5", 1},  {"-50 50 25", 5},  {"0 1000 300", 0},
      {"0 1000 0", 0},    {"0 1000 -100", 0},  {"0 100 -100", 0}, {"0 1e300 1e-300", 0},
      // Both sides of the 1e-6 tolerance on the step count: 4.000003 steps are no whole
      // number, 4.00000048 and 4.0000000003 are.
      {"100 200 33.3333", 0}, {"100 200 33.333328", 4}, {"100 200 33.33333333", 4},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.range);
    // The isopleth trio has equal ends and so is always one isopleth; the outcome depends on the
    // second range alone.
    const std::string data =
        "   0   2   1   0   0\r\n 500 500 0\r\n " + std::string(c.range) + "\r\n";
    // A good range is read in this process so that its count can be inspected. A bad one ends the
    // process, so it has to go through expectstop and its child.
    if (c.count > 0) {
      readcond(setup, data);
      EXPECT_EQ(grid.nv2, c.count);
    } else {
      expectstop(setup, data, illdefined);
    }
  }
}

TEST_F(ConditionsFile, IllDefinedIsoplethAndLogKRangesStop) {
  // An increment of 0 is refused here because the ends differ; with equal ends it would mean one
  // isopleth.
  expectstop(setup, "   0   2   1   0   0\r\n 500 5000 0\r\n 0 1000 100\r\n", illdefined);
  // The isopleths are in order, so it is the log K trio that stops the run: 8 / 3 is not a whole
  // number of steps.
  expectstop(setup, "   0   2   1   1   0\r\n 500 1000 500\r\n -4 4 3\r\n 0 100\r\n", illdefined);
  // The same rule on the saturation curve, where 350 / 30 is about 11.67 steps.
  expectstop(setup, "   1   1   3   0   0\r\n 0 350 30\r\n", illdefined);
}

TEST_F(ConditionsFile, LimitMessagesStopTheRun) {
  // No point lines follow the switches, so the limit has to be checked before any point is read;
  // otherwise the run would fail at the end of the file instead.
  expectstop(setup, "   0   2   1   0  22\r\n",
             "\n Number of specified odd-increment pairs ( 22) exceeds MAXODD ( 21).\n"
             " Revise specifications.\n");
  // 21 steps of 1 make 22 values, because both ends count; the limit applies to values, not steps.
  expectstop(setup, "   0   2   1   0   0\r\n 500 500 0\r\n 0 21 1\r\n",
             "\n Number of specified increments ( 22) exceeds MAXINC ( 21).\n"
             " Revise specifications.\n");
  expectstop(setup, "   1   1   3   0   0\r\n 0 2100 100\r\n",
             "\n Number of specified increments ( 22) exceeds MAXINC ( 21).\n"
             " Revise specifications.\n");
  // (6000 - 500) / 500 + 1 = 12 isopleths. This message prints the count four characters wide, the
  // increment message only three.
  expectstop(setup, "   0   2   1   0   0\r\n 500 6000 500\r\n 0 1000 100\r\n",
             "\n Number of specified isopleths (  12) exceeds MAXISO ( 11).\n"
             " Revise specifications.\n");
  // The isopleth limit holds for univariant runs too, before the log K range is read.
  expectstop(setup, "   0   2   1   1   0\r\n 500 6000 500\r\n",
             "\n Number of specified isopleths (  12) exceeds MAXISO ( 11).\n"
             " Revise specifications.\n");
}

TEST_F(ConditionsFile, UnivariantBoundingRangeMustRise) {
  // Equal ends are refused here, unlike in a grid trio, since a bounding range without width
  // leaves nothing to search. On isobars the message names T, and on isotherms, as in the next
  // case, P.
  expectstop(setup, "   0   2   1   1   0\r\n 500 1000 500\r\n -4 4 1\r\n 300 300\r\n",
             "\n Tmin >= Tmax \n  revise specifications\n");
  expectstop(setup, "   0   2   2   1   0\r\n 100 500 100\r\n -4 4 1\r\n 5000 1\r\n",
             "\n Pmin >= Pmax \n  revise specifications\n");
}

TEST_F(ConditionsFile, SwitchesThatWouldIndexOutsideTheTablesStop) {
  // Each file ends after its switch line, so these checks must come before any other read. A
  // reader that went on would report the end of the file, not the switches.
  expectstop(setup, "   2   2   1   0   0\r\n",
             "\n Run switches isat, iopt, iplot (  2  2  1) out of range.\n Revise specifications.\n");
  expectstop(setup, "   0   3   1   0   0\r\n",
             "\n Run switches isat, iopt, iplot (  0  3  1) out of range.\n Revise specifications.\n");
  expectstop(setup, "   0   2   4   0   0\r\n",
             "\n Run switches isat, iopt, iplot (  0  2  4) out of range.\n Revise specifications.\n");
  expectstop(setup, "   0   2   1   0  -1\r\n",
             "\n Number of specified odd-increment pairs ( -1) is negative.\n Revise specifications.\n");
}

// Switches that no dialogue or default grid writes are refused with one message naming all
// five, whatever data follow; the combinations the dialogues write are read.
TEST_F(ConditionsFile, SwitchCombinationsThatNoDialogueWritesStop) {
  // The message is built from shown, which repeats the five switches as the reader prints them,
  // each three characters wide.
  struct Case {
    const char* switches;
    const char* data;  // the data lines after the switch line
    const char* shown;  // "" when the file is read
  };
  // The refused rows include a univariant run in density, a saturation curve with iplot other than
  // 3, a one-phase grid with iplot 3, and a univariant run with a list of points. The data lines
  // are mostly well formed, so that the switches are the only ground for a stop.
  const std::vector<Case> cases = {
      {"   0   1   1   1   0", " 500 1000 500\r\n -4 4 1\r\n 0 100\r\n", "  0  1  1  1  0"},
      {"   1   1   1   0   0", " 0 350 25\r\n", "  1  1  1  0  0"},
      {"   1   2   2   0   0", " 0 350 25\r\n", "  1  2  2  0  0"},
      {"   1   1   3   1   0", " 0 350 25\r\n", "  1  1  3  1  0"},
      {"   0   2   3   0   0", " 500 500 0\r\n 0 100 50\r\n", "  0  2  3  0  0"},
      {"   0   2   1   1   3", " 1 1\r\n 2 2\r\n 3 3\r\n", "  0  2  1  1  3"},
      {"   0   2   1   2   0", " 500 500 0\r\n 0 100 50\r\n", "  0  2  1  2  0"},
      {"   0   2   1   1   0", " 500 1000 500\r\n -4 4 1\r\n 0 100\r\n", ""},
      {"   0   1   2   0   2", " 100 0.5\r\n 200 0.6\r\n", ""},
      {"   1   2   3   0   0", " 1 200 199\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    const std::string data = std::string(c.switches) + "\r\n" + c.data;
    // An accepted row is read in this process, where reaching the next case is the check; readcf
    // would end the whole test program if it refused the switches.
    if (*c.shown == '\0') {
      readcond(setup, data);
      continue;
    }
    expectstop(setup, data,
               std::string("\n Run switches isat, iopt, iplot, univar, noninc (") + c.shown +
                   ")\n form no run of the conditions dialogue.\n Revise specifications.\n");
  }
}

// A value beyond the range of a double is an unreadable field, not an infinite bound.
TEST_F(ConditionsFile, ValuesBeyondTheRangeOfADoubleAreFatal) {
  struct Case {
    const char* data;
    const char* diagnostic;
  };
  // The diagnostics are patterns, hence the escaped brackets and dots. Items are counted within
  // one list, so 1e400 is item 2 of the bounding line. In that first case the trios before it have
  // equal ends and pass, which lets the reader get that far. The second shows that a D exponent is
  // taken as part of a number and quoted as written.
  const std::vector<Case> cases = {
      {"   0   2   1   1   0\r\n 2000 2000 0\r\n 20 20 0\r\n 25 1e400\r\n",
       "unit 40 \\(file cond\\.con\\): Bad real number in item 2 of list input \\(\"1e400\"\\)"},
      {"   0   2   1   0   0\r\n -1D999 500 0\r\n",
       "unit 40 \\(file cond\\.con\\): Bad real number in item 1 of list input \\(\"-1D999\"\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    expectfatal(setup, "cond.con", confile(c.data), readcf, c.diagnostic);
  }
}

TEST_F(ConditionsFile, UnreadableNumberOrShortFileIsFatal) {
  struct Case {
    const char* file;
    const char* data;
    const char* diagnostic;  // what standard error must show
  };
  // The first file has a letter where the isopleth maximum belongs, item 2 of its trio. The second
  // stops after the isopleth line, so the read of the increment range meets the end of the file.
  const std::vector<Case> cases = {
      {"cond.con", "   0   2   1   0   0\r\n 500 x 500\r\n", "unit 40 \\(file cond\\.con\\).*item 2"},
      {"short.con", "   0   2   1   0   0\r\n 500 1000 500\r\n",
       "unit 40 \\(file short\\.con\\).*End of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    expectfatal(setup, c.file, confile(c.data), readcf, c.diagnostic);
  }
}

TEST_F(ConditionsFile, MissingFileIsAskedForAgain) {
  writefile("cond.con", confile("   1   1   3   0   0\r\n 0 100 50\r\n"));
  // Three answers: a name with no file behind it, an empty line, and the file written above. The
  // empty line counts as a failed try, not as a way out.
  console("nofile.con\n\ncond.con\n");
  int w = 0;
  int u = 0;
  readcf(setup, w, u);
  const std::string fail = "\n nonexistant file or invalid specifications ... try again\n\n";
  // Each failure adds its message and a new prompt, so two failures give three prompts in all.
  EXPECT_EQ(takestring(6), nameprompt + fail + nameprompt + fail + nameprompt);
  EXPECT_EQ(fnames.connam, "cond.con");
  EXPECT_EQ(grid.nv2, 3);
}

// The example conditions files, one per layout, as the demo uses them.
struct ExampleCase {
  const char* file;
  // Expected switches, counts and flags. A count of 0 marks a range the layout does not have, such
  // as nlogk outside the univariant file.
  int isat, iopt, iplot, univar, noninc, niso, nv2, nlogk, wetcon, unirun;
};

TEST_F(ConditionsFile, ExampleFilesOfEveryLayoutAreRead) {
  const std::vector<ExampleCase> cases = {
      {"isobars.con", 0, 2, 1, 0, 0, 5, 11, 0, 0, 0},
      {"satcurve.con", 1, 1, 3, 0, 0, 1, 14, 0, 1, 0},
      {"points.con", 0, 2, 2, 0, 5, 0, 0, 0, 0, 0},
      {"univar.con", 0, 2, 1, 1, 0, 3, 0, 5, 0, 1},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.file);
    // Copied into the working directory under its bare name, because that name is the answer given
    // at the prompt and the one connam must hold afterwards.
    std::filesystem::copy_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "examples" / c.file,
                               c.file);
    // Clears what the previous file left, so that a count the reader fails to set shows up as 0
    // and not as the last file's value.
    grid = Grid{};
    console(std::string(c.file) + "\n");
    int wetcon = -1, unirun = -1;
    readcf(setup, wetcon, unirun);
    EXPECT_EQ(takestring(6), nameprompt);
    EXPECT_EQ(icon.isat, c.isat);
    EXPECT_EQ(icon.iopt, c.iopt);
    EXPECT_EQ(icon.iplot, c.iplot);
    EXPECT_EQ(icon.univar, c.univar);
    EXPECT_EQ(icon.noninc, c.noninc);
    EXPECT_EQ(grid.niso, c.niso);
    EXPECT_EQ(grid.nv2, c.nv2);
    EXPECT_EQ(grid.nlogk, c.nlogk);
    EXPECT_EQ(wetcon, c.wetcon);
    EXPECT_EQ(unirun, c.unirun);
    EXPECT_EQ(fnames.connam, c.file);
  }
  EXPECT_EQ(grid.Kinc, 0.5);  // univar.con, read last
  EXPECT_EQ(grid.v2max, 700.0);
}

// The default grids, chosen through the source menu.
const std::string sourcemenu =
    "\n choose file option for specifying reaction-independent parameters: \n"
    "      1 = select one of three default files\n"
    "      2 = select an existing non-default file\n"
    "      3 = build a new file:\n\n";
// Shown by defaul, which getcon calls when the source menu is answered with 1; tests that call
// defaul directly see this menu alone.
const std::string regionmenu =
    "\n input solvent phase region\n      1 = one-phase region \n"
    "      2 = liq-vap saturation curve:\n      3 = EQ3/6 one-phase/sat grid:\n\n";

using DefaultGrids = SetupFiles;

TEST_F(DefaultGrids, OnePhaseIsobarsAfterInvalidAnswers) {
  // Leftovers of an earlier run read from a file: choosing a default grid must clear both the
  // saved-file flag and the univariant switch.
  saveif.hascf = 1;
  icon.univar = 1;
  // The source menu refuses 0 and 4 and takes 1; the region menu then refuses 7 and -1 and takes
  // 1. Each refusal shows its whole menu again, hence three copies of each in the output.
  console("0\n4\n1\n7\n-1\n1\n");
  int wetcon = -1, unirun = -1;
  getcon(setup, wetcon, unirun);
  EXPECT_EQ(takestring(6),
            sourcemenu + sourcemenu + sourcemenu + regionmenu + regionmenu + regionmenu);
  EXPECT_EQ(wetcon, 0);
  EXPECT_EQ(unirun, 0);
  EXPECT_EQ(saveif.hascf, 0);
  EXPECT_EQ(eq36.eqgrid, 0);
  EXPECT_EQ(icon.isat, 0);
  EXPECT_EQ(icon.iopt, 2);
  EXPECT_EQ(icon.iplot, 1);
  EXPECT_EQ(icon.univar, 0);
  EXPECT_EQ(icon.noninc, 0);
  expectranges(grid, {500.0, 5000.0, 500.0, 10, 0.0, 1000.0, 100.0, 11});
}

TEST_F(DefaultGrids, SaturationCurveIsWet) {
  console("2\n");
  int wetcon = -1;
  defaul(setup, wetcon);
  EXPECT_EQ(takestring(6), regionmenu);
  EXPECT_EQ(wetcon, 1);
  EXPECT_EQ(icon.isat, 1);
  EXPECT_EQ(icon.iopt, 1);
  EXPECT_EQ(icon.iplot, 3);
  // The same grid as the file "0 350 25" gives in SaturationCurveHasOneIsoplethAndZeroIsoRange.
  expectranges(grid, {0.0, 0.0, 0.0, 1, 0.0, 350.0, 25.0, 15});
}

TEST_F(DefaultGrids, Eq36GridIsEightPointsOffTheSaturationSwitch) {
  icon.lvsopt = icon.epsopt = icon.gfnopt = 0;
  console("3\n");
  int wetcon = -1;
  defaul(setup, wetcon);
  EXPECT_EQ(wetcon, 0);
  EXPECT_EQ(icon.isat, 0);
  EXPECT_EQ(icon.iopt, 2);
  EXPECT_EQ(icon.iplot, 2);
  // The grid is held as eight separate temperature and pressure pairs, so it takes the path of a
  // list of points: niso and nv2 are 0, and eqgrid marks it as this grid.
  EXPECT_EQ(icon.noninc, 8);
  expectfixed(icon);
  EXPECT_EQ(eq36.eqgrid, 1);
  EXPECT_EQ(grid.niso, 0);
  EXPECT_EQ(grid.nv2, 0);
  // Temperatures and their pressures, pair by pair. They are compared exactly, so the table in the
  // program must hold the same decimals. The arrays here start at 0 and those of the grid at 1,
  // hence i - 1.
  const double t[8] = {0.01, 25, 60, 100, 150, 200, 250, 300};
  const double p[8] = {1.01322, 1.01322, 1.01322, 1.01322, 4.75717, 15.5365, 39.73649, 85.83784};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(grid.oddv1(i), t[i - 1]) << i;
    EXPECT_EQ(grid.oddv2(i), p[i - 1]) << i;
  }
}

TEST_F(DefaultGrids, SourceMenuOptionTwoReadsAFile) {
  writefile("cond.con", confile("   0   2   2   1   0\r\n 100 500 100\r\n -4 4 1\r\n 1 5000\r\n"));
  // The first answer goes to the source menu and the second to the name prompt of readcf; the
  // region menu must not appear in between.
  console("2\ncond.con\n");
  int wetcon = -1, unirun = -1;
  getcon(setup, wetcon, unirun);
  EXPECT_EQ(takestring(6), sourcemenu + nameprompt);
  EXPECT_EQ(unirun, 1);
  // Set because the grid came from a file, where the default grids leave it at 0.
  EXPECT_EQ(saveif.hascf, 1);
}

}  // namespace
