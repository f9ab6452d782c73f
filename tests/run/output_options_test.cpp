// Output options: the tabulation file, the plot question and the plot-file names of every
// layout and kind of run.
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

using setupfiles::SetupFiles;

// The expected console texts below are joined from these pieces in the order asked and compared
// whole, so a missing, repeated or reordered question fails just as changed wording does. Trailing
// blanks and empty lines count.
const std::string tabprompt = "\n specify name for tabulated output file:\n\n";
const std::string plotmenu =
    "\n specify option for x-y plot files:\n logK, G, H, S, Cp, and V of reaction: \n"
    "      1 = do not generate plot files \n      2 = generate plot files in generic format\n"
    "      3 = generate plot files in KaleidaGraph format\n\n";

// The singular wording is passed in rather than derived from the number of names: a KaleidaGraph
// saturation curve makes one file, R01.axy, yet its prompt is expected in the plural.
std::string pfxprompt(bool onefile, const std::string& sfxtext) {
  return (onefile ? "\n specify prefix for name of x-y plot file;\n suffix will be \""
                  : "\n specify prefix for names of x-y plot files;\n suffix will be \"") +
         sfxtext + "\"\n\n";
}

// The kind of run the options are chosen for.
struct RunKind {
  int isat, univar, noninc, eqgrid;
};
// The EQ3/6 grid and the user point lists both have a nonzero noninc (8 and 5); only eqgrid tells
// them apart. The grid is expected to reach the plot menu, the point lists are not.
constexpr RunKind onephase{0, 0, 0, 0}, saturation{1, 0, 0, 0}, eq36grid{0, 0, 8, 1},
    univariant{0, 1, 0, 0}, userpoints{0, 0, 5, 0}, userpointsat{1, 0, 5, 0};

// All four switches are overwritten on every call, so a loop can go from one kind of run to the
// next without a switch left over from the case before.
void setrun(Setup& setup, const RunKind& r) {
  Icon& icon = setup.icon;
  icon.isat = r.isat;
  icon.univar = r.univar;
  icon.noninc = r.noninc;
  setup.eq36.eqgrid = r.eqgrid;
}

using OutputOptions = SetupFiles;

TEST_F(OutputOptions, UserPointListAsksNoPlotQuestion) {
  for (const RunKind& r : {userpoints, userpointsat}) {
    setrun(setup, r);
    // A nonzero start value makes the later check for 0 meaningful: getout must clear the option
    // itself even though it asks no plot question.
    plottr.pltopt = 2;
    console("tab.out\n");
    getout(setup);
    EXPECT_EQ(takestring(6), tabprompt);
    EXPECT_EQ(plottr.pltopt, 0);
    EXPECT_EQ(fnames.tabnam, "tab.out");
    EXPECT_TRUE(std::filesystem::exists("tab.out"));
    // Both passes use the same file name. Without closing the unit and removing the file, the
    // second pass would find tab.out present and get the "file exists" message instead of a single
    // prompt.
    closeu(io.tfunit);
    std::filesystem::remove("tab.out");
  }
}

TEST_F(OutputOptions, NoPlotFilesAfterAnInvalidMenuAnswer) {
  setrun(setup, onephase);
  // The answers 4 and 0 lie just outside the menu's 1 to 3, so each brings the menu back; the
  // final 1 is accepted. That makes three menus, and the stored option is 0, one less than the
  // answer.
  console("tab.out\n4\n0\n1\n");
  getout(setup);
  EXPECT_EQ(takestring(6), tabprompt + plotmenu + plotmenu + plotmenu);
  EXPECT_EQ(plottr.pltopt, 0);
  EXPECT_EQ(fnames.pltnam(1), "");
}

TEST_F(OutputOptions, ExistingTabulationFileIsAskedForAgain) {
  writefile("old.tab", "keep me\n");
  setrun(setup, userpoints);
  // The first answer names an existing file, the second is empty and the third is new. Each
  // refusal has its own message and is followed by the full prompt again.
  console("old.tab\n\nnew.tab\n");
  getout(setup);
  const std::string exists = "\n file exists: old.tab ... try again\n\n";
  const std::string fail = "\n nonexistant file or invalid specifications ... try again\n\n";
  EXPECT_EQ(takestring(6), tabprompt + exists + tabprompt + fail + tabprompt);
  EXPECT_EQ(fnames.tabnam, "new.tab");
  // Unchanged contents show that the refused file was not truncated or overwritten while its name
  // was being tested.
  EXPECT_EQ(readfile("old.tab"), "keep me\n");
  EXPECT_TRUE(std::filesystem::exists("new.tab"));
}

// One kind of run with one layout and prefix: the prompt's suffix text and the names.
struct NameCase {
  const char* what;
  RunKind run;
  int layout;  // 2 generic, 3 KaleidaGraph (menu answers)
  std::string prefix;
  bool onefile;  // the singular prompt
  const char* sfxtext;
  // Length of the prefix as taken, not as typed: "ab cd" counts 2 and " x" counts 0, because the
  // prefix ends at the first blank.
  int pfxlen;
  // Listed in the order of the file slots, which differs from the order in the prompt's suffix
  // text: d comes seventh, and 2, where present, eighth.
  std::vector<std::string> names;
};

TEST_F(OutputOptions, PlotFileNamesForEveryLayoutAndRun) {
  const char* grid = ".[d,[2],k,g,h,s,c,v]xy";
  const char* kggrid = "R#.[d,[2],k,g,h,s,c,v]xy";
  const std::vector<NameCase> cases = {
      {"generic one-phase grid",
       onephase,
       2,
       "run1",
       false,
       grid,
       4,
       {"run1.kxy", "run1.gxy", "run1.hxy", "run1.sxy", "run1.cxy", "run1.vxy", "run1.dxy"}},
      {"generic saturation curve",
       saturation,
       2,
       "run1",
       false,
       grid,
       4,
       {"run1.kxy", "run1.gxy", "run1.hxy", "run1.sxy", "run1.cxy", "run1.vxy", "run1.dxy",
        "run1.2xy"}},
      {"generic EQ3/6 grid",
       eq36grid,
       2,
       "eq",
       false,
       grid,
       2,
       {"eq.kxy", "eq.gxy", "eq.hxy", "eq.sxy", "eq.cxy", "eq.vxy", "eq.dxy", "eq.2xy"}},
      {"generic univariant", univariant, 2, "run1", true, ".uxy", 4, {"run1.uxy"}},
      {"KaleidaGraph one-phase grid",
       onephase,
       3,
       "run1",
       false,
       kggrid,
       4,
       {"run1R01.kxy", "run1R01.gxy", "run1R01.hxy", "run1R01.sxy", "run1R01.cxy", "run1R01.vxy",
        "run1R01.dxy"}},
      {"KaleidaGraph saturation curve", saturation, 3, "run1", false, "R#.axy", 4, {"run1R01.axy"}},
      {"KaleidaGraph EQ3/6 grid", eq36grid, 3, "run1", false, "R#.axy", 4, {"run1R01.axy"}},
      {"KaleidaGraph univariant", univariant, 3, "run1", false, "R#.uxy", 4, {"run1R01.uxy"}},
      {"inner blank cuts the prefix",
       onephase,
       2,
       "ab cd",
       false,
       grid,
       2,
       {"ab.kxy", "ab.gxy", "ab.hxy", "ab.sxy", "ab.cxy", "ab.vxy", "ab.dxy"}},
      {"16 characters taken whole",
       univariant,
       2,
       "abcdefghijklmnop",
       true,
       ".uxy",
       16,
       {"abcdefghijklmnop.uxy"}},
      {"17 characters taken whole",
       onephase,
       2,
       "abcdefghijklmnopq",
       false,
       grid,
       17,
       {"abcdefghijklmnopq.kxy", "abcdefghijklmnopq.gxy", "abcdefghijklmnopq.hxy",
        "abcdefghijklmnopq.sxy", "abcdefghijklmnopq.cxy", "abcdefghijklmnopq.vxy",
        "abcdefghijklmnopq.dxy"}},
      {"a path prefix taken whole",
       univariant,
       2,
       "results/quartz_solubility_2kbar",
       true,
       ".uxy",
       31,
       {"results/quartz_solubility_2kbar.uxy"}},
      {"the longest prefix that leaves room for the suffix taken whole",
       univariant,
       2,
       std::string(251, 'p'),
       true,
       ".uxy",
       251,
       {std::string(251, 'p') + ".uxy"}},
      {"13 characters taken whole",
       saturation,
       3,
       "abcdefghijklm",
       false,
       "R#.axy",
       13,
       {"abcdefghijklmR01.axy"}},
      {"14 characters taken whole",
       onephase,
       3,
       "abcdefghijklmn",
       false,
       kggrid,
       14,
       {"abcdefghijklmnR01.kxy", "abcdefghijklmnR01.gxy", "abcdefghijklmnR01.hxy",
        "abcdefghijklmnR01.sxy", "abcdefghijklmnR01.cxy", "abcdefghijklmnR01.vxy",
        "abcdefghijklmnR01.dxy"}},
      {"the longest KaleidaGraph prefix that leaves room for stamp and suffix taken whole",
       saturation,
       3,
       std::string(248, 'k'),
       false,
       "R#.axy",
       248,
       {std::string(248, 'k') + "R01.axy"}},
      {"empty prefix, generic", univariant, 2, "", true, ".uxy", 0, {".uxy"}},
      {"empty prefix, KaleidaGraph", saturation, 3, "", false, "R#.axy", 0, {"R01.axy"}},
      {"leading blank gives an empty prefix", eq36grid, 3, " x", false, "R#.axy", 0, {"R01.axy"}},
  };
  // Numbers the tabulation files t1.tab, t2.tab and so on, since a name used by an earlier case
  // would be refused as existing.
  int k = 0;
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh records keep names from an earlier case out of the check that unused slots are empty,
    // as when a one-file case follows one with eight.
    fnames = Fnames{};
    plottr = Plottr{};
    setrun(setup, c.run);
    const std::string tab = "t" + std::to_string(++k) + ".tab";
    console(tab + "\n" + std::to_string(c.layout) + "\n" + c.prefix + "\n");
    getout(setup);
    EXPECT_EQ(takestring(6), tabprompt + plotmenu + pfxprompt(c.onefile, c.sfxtext));
    EXPECT_EQ(plottr.pltopt, c.layout - 1);
    EXPECT_EQ(plottr.pfxlen, c.pfxlen);
    // A mismatch must end the test here, because the loop below uses npltf as the bound when
    // indexing names and could read past its end.
    ASSERT_EQ(plottr.npltf, static_cast<int>(c.names.size()));
    // File slots count from 1 and the vector from 0. Slots after the last file must hold an empty
    // name.
    for (int i = 1; i <= 8; ++i) {
      const std::string want = i <= plottr.npltf ? c.names[static_cast<std::size_t>(i - 1)] : "";
      EXPECT_EQ(fnames.pltnam(i), want) << "file " << i;
    }
  }
}

// A prefix that leaves no room for its suffix (and stamp) within a file name's 255 bytes is not
// cut: it is refused and the question asked again.
TEST_F(OutputOptions, PrefixTooLongForAFileNameIsAskedForAgain) {
  struct Case {
    RunKind run;
    int layout;
    bool onefile;
    const char* sfxtext;
    // The limit is 255 less what is appended: 4 bytes for ".uxy" leave 251, while "R01" and ".axy"
    // take 7 and leave 248.
    std::size_t longest;  // bytes of the longest prefix taken
    const char* name;     // the file made of the second answer "short"
  };
  const Case cases[] = {{univariant, 2, true, ".uxy", 251, "short.uxy"},
                        {saturation, 3, false, "R#.axy", 248, "shortR01.axy"}};
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sfxtext);
    fnames = Fnames{};
    plottr = Plottr{};
    setrun(setup, c.run);
    const std::string tab = "long" + std::to_string(++k) + ".tab";
    // One byte too many, and far too many (beyond what one read of the answer examines).
    console(tab + "\n" + std::to_string(c.layout) + "\n" + std::string(c.longest + 1, 'p') + "\n" +
            std::string(4000, 'q') + " x\nshort\n");
    getout(setup);
    const std::string again = "\n the prefix is longer than " + std::to_string(c.longest) + " bytes ... try again\n\n";
    const std::string ask = pfxprompt(c.onefile, c.sfxtext);
    // Exactly two refusals, each followed by the prefix question alone; the tabulation name and
    // the menu answer are kept.
    EXPECT_EQ(takestring(6), tabprompt + plotmenu + ask + again + ask + again + ask);
    // Five is the length of "short", so nothing of the refused prefixes remains in the stored
    // length.
    EXPECT_EQ(plottr.pfxlen, 5);
    EXPECT_EQ(fnames.pltnam(1), c.name);
  }
}

}  // namespace
