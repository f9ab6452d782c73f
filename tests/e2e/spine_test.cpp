// The calculator's run sequence through the real program: the database dialogue, its retry
// limit, and the fatal stops on unreadable console input.
#include <gtest/gtest.h>

#include <string>

#include "e2e/run_program.h"

namespace {

const std::string dbquestion =
    "\n would you like to use the default thermodynamic database? (y/n)\n\n";
const std::string openfailure = "\n nonexistant file or invalid specifications ... try again\n\n";
const std::string conditionsmenu = " choose file option for specifying reaction-independent parameters: ";

// A direct-access database of 114-character records holding only its directory: no species.
std::string emptydatabase() {
  std::string r1 = "    0    0    0    0    0    0";
  std::string r2 = "    3    3    3    3    3    3";
  r1.resize(114, ' ');
  r2.resize(114, ' ');
  return r1 + r2;
}

TEST(DatabaseDialogue, FiveWrongNamesEndTheRunInAnOrderlyWay) {
  auto dir = scratchdir("spine_five_names");
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "n\nnone1\nnone2\nnone3\nnone4\nnone5\nextra\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(countof(r.out, openfailure), 5);
  EXPECT_EQ(countof(r.out, " Cannot find "), 4);
  EXPECT_NE(r.out.find("\n Cannot find none1               \n enter correct filename: \n\n"),
            std::string::npos);
  const std::string tired =
      "\n I am tired of looking for this file;\n please do the legwork yourself!\n\n Bye for now ...\n\n";
  ASSERT_GE(r.out.size(), tired.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tired.size()), tired);
  EXPECT_EQ(r.err, "");
}

TEST(DatabaseDialogue, AcceptsTheFirstCharacterOnlyAndAsksAgainOtherwise) {
  auto dir = scratchdir("spine_yes");
  writefile(dir / "dkelvahp.dat", emptydatabase());
  // An empty line and a leading blank are no answers; "yes" counts as y.  End of input at the
  // conditions menu then stops the run with a diagnostic.
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "\n y\nyes\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out.find("\n veltraq version "), 0u);
  EXPECT_EQ(countof(r.out, dbquestion), 3);
  EXPECT_EQ(countof(r.out, openfailure), 0);
  EXPECT_NE(r.out.find(conditionsmenu), std::string::npos);
  EXPECT_NE(r.err.find("End of file"), std::string::npos);
  EXPECT_NE(r.err.find("unit 5"), std::string::npos);
}

TEST(DatabaseDialogue, NamedDatabaseIsOpenedAfterWrongNames) {
  auto dir = scratchdir("spine_named");
  writefile(dir / "mine.dat", emptydatabase());
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "N\nnope\nmine.dat\n");
  EXPECT_EQ(r.status, 2);  // end of input at the conditions menu
  EXPECT_NE(r.out.find("\n specify filename for thermodynamic database: \n\n"), std::string::npos);
  EXPECT_EQ(countof(r.out, openfailure), 1);
  EXPECT_EQ(countof(r.out, " Cannot find "), 1);
  EXPECT_NE(r.out.find(conditionsmenu), std::string::npos);
}

TEST(RunSequence, ALetterWhereANumberIsExpectedIsFatal) {
  auto dir = scratchdir("spine_letter");
  writefile(dir / "dkelvahp.dat", emptydatabase());
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\nx\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Bad integer for item 1 in list input"), std::string::npos);
  EXPECT_NE(r.err.find("unit 5"), std::string::npos);
}

// A directory record that cannot be read is no database of this kind: refused by name, and the
// question comes again (here the answers end, so the console read stops the run).
TEST(RunSequence, UnreadableDirectoryIsRefusedAndNamesTheFile) {
  auto dir = scratchdir("spine_baddir");
  std::string bad = emptydatabase();
  bad.replace(1, 4, "  x ");
  writefile(dir / "dkelvahp.dat", bad);
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("\n dkelvahp.dat is not a direct-access thermodynamic database\n enter correct filename: \n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.err.find("unit 42"), std::string::npos);
  EXPECT_NE(r.err.find("unit 5"), std::string::npos);
}

}  // namespace
