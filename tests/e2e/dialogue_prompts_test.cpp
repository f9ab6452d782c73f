// The set-up dialogues through the real program: unusable answers are explained and asked
// again, typed reactions are checked, and the run goes on to its end.
#include <gtest/gtest.h>

#include <string>

#include "e2e/run_program.h"

namespace {

const std::string COMPLETED = "\n ... execution completed.\n\n";
const std::string ILLTRIO = "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n";
const std::string ILLPAIR = "\n ill-defined [coeff species] pair; try again\n\n";

// Run veltraq in a new folder with the default database.
RunResult dialoguerun(const std::string& name, const std::string& input) {
  // The shared prefix keeps these folders apart from those of other test files; within this file
  // each call must pass its own name.
  const auto dir = scratchdir("dialogue_prompts_" + name);
  copydefaultdb(dir);
  return runprogram(VELTRAQ_EXE, dir, input);
}

TEST(DialoguePrompts, OnePhaseRangesAreRefusedUntilUsable) {
  // The isobars take two tries: 500 to 6000 by 500 gives 12, one over the limit of 11, and
  // stopping at 5500 gives 11. The temperatures take three: steps of 300 from 0 reach 900 and then
  // 1200, missing 1000; 0 to 1050 by 50 gives 22 points against 21; 0 to 1000 by 100 gives 11.
  const RunResult r = dialoguerun(
      "one_phase",
      "y\n3\n1\n2\nn\n1\n1\n500,6000,500\n500,5500,500\n0,1000,300\n0,1050,50\n0,1000,100\nn\n"
      "2\n1\nkyanite\n-1 KYANITE\n1 ANDALUSITE\n0\ny\nn\ntab.out\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\n Number of specified isopleths (  12) exceeds MAXINC ( 11).\n Revise specifications.\n"),
            std::string::npos);
  EXPECT_EQ(countof(r.out, ILLTRIO), 1);
  EXPECT_NE(r.out.find("\n Number of specified increments (  22) exceeds MAXINC ( 21).\n"), std::string::npos);
  // Each refusal must repeat its own prompt and no earlier one, so the count is the refused
  // answers plus the accepted one: 1 + 1 here, 2 + 1 for the temperatures.
  EXPECT_EQ(countof(r.out, "\n specify ISOBARS(bars)  \n min, max, increment\n\n"), 2);
  EXPECT_EQ(countof(r.out, "\n specify TEMP(degC) range\n min, max, increment\n\n"), 3);
  EXPECT_NE(r.out.find(COMPLETED), std::string::npos);
}

TEST(DialoguePrompts, SaturationLimitsAndTheTwentyOnePointList) {
  std::string values;
  // Values 15, 30, ... 315: exactly the 21 the program can hold, and all below the critical
  // temperature. No end mark follows them; the next answer is already the n to saving.
  for (int k = 1; k <= 21; ++k) values += std::to_string(k * 15) + "\n";
  // The input stops at the tabulation file name, so this run has to finish without a plot answer.
  const RunResult r = dialoguerun(
      "saturation", "y\n3\n2\n1\n2\n" + values + "n\n2\n1\nquartz\n-1 QUARTZ\n1 SiO2,aq\n0\ny\nn\ntab.out\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\n Only  21 coordinates separated by unequal increments\n"
                       " can be processed during one VELTRAQ execution\n\n"),
            std::string::npos);
  EXPECT_NE(r.out.find(COMPLETED), std::string::npos);

  // Both trios are well formed and within 21 points (17 and 15), so only the 400 degree maximum
  // can cause the refusal; 350 lies under the limit.
  const RunResult t = dialoguerun(
      "saturation_max", "y\n3\n2\n1\n1\n0,400,25\n0,350,25\nn\n2\n1\nquartz\n-1 QUARTZ\n1 SiO2,aq\n0\ny\nn\n"
                        "tab.out\n1\n");
  EXPECT_EQ(t.status, 0) << t.err;
  EXPECT_NE(t.out.find("\n Maximum saturation temperature (400.) > critical temperature (373.917).\n"
                       " Revise specifications.\n"),
            std::string::npos);
  EXPECT_NE(t.out.find(COMPLETED), std::string::npos);
}

TEST(DialoguePrompts, UnivariantBoundsMustBeIncreasing) {
  // 300,300 is the edge case: equal bounds are refused just like reversed ones. The answer 0,1000
  // then meets the second prompt.
  const RunResult r = dialoguerun(
      "univariant", "y\n3\n1\n2\ny\n1\n1000,1000,0\n-2,0,1\n300,300\n0,1000\nn\n"
                    "2\n1\nquartz\n-1 QUARTZ\n1 SiO2,aq\n0\ny\nn\ntab.out\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\n Tmin >= Tmax \n  revise specifications\n"), std::string::npos);
  EXPECT_EQ(countof(r.out, "\n specify bounding TEMP(degC) range:\n Tmin, Tmax: \n\n"), 2);
  EXPECT_NE(r.out.find(COMPLETED), std::string::npos);
}

// Typed pairs: bad numbers refused, a misspelt name listed with the database and replaced,
// the later H2O line kept, reactants shown before products.
TEST(DialoguePrompts, ReactionEntryChecksEveryLine) {
  // The first three pairs are the ill-defined ones. The entry "0 done" ends the list despite its
  // trailing word, and the misspelt name is reported after that. Ca+2 and H2O are not typed again,
  // yet must still be in the reaction shown.
  const RunResult r = dialoguerun(
      "reaction", "y\n1\n1\n2\n1\ncalcite\n1.5e3 CALCITE\n1..5 CALCITE\n-\n1 Ca+2\n-1 CALCTE\n2 H2O\n"
                  "1 H2O\n0 done\n-1 CALCITE\n-2 H+\n0\ny\nn\ntab.out\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countof(r.out, ILLPAIR), 3);
  EXPECT_NE(r.out.find("\n the following species were not\n found in database dkelvahp.dat        \n\n"
                       "     CALCTE              \n"),
            std::string::npos)
      << r.out;
  // Searching from this heading keeps the order checks off any earlier text.
  const std::size_t shown = r.out.find(" reaction  1 stoichiometry:");
  ASSERT_NE(shown, std::string::npos);
  const std::size_t calcite = r.out.find("       -1.000   CALCITE ", shown);
  const std::size_t proton = r.out.find("       -2.000   H+ ", shown);
  const std::size_t calcium = r.out.find("        1.000   Ca+2 ", shown);
  const std::size_t water = r.out.find("        1.000   H2O ", shown);
  // A species not found gives npos, the largest value, so this chain fails if any of the first
  // three is missing. A missing H2O would pass it, hence the separate check on water.
  EXPECT_LT(calcite, proton);
  EXPECT_LT(proton, calcium);
  EXPECT_LT(calcium, water);
  EXPECT_NE(water, std::string::npos);
  EXPECT_EQ(r.out.find("        2.000   H2O "), std::string::npos);
  EXPECT_NE(r.out.find(COMPLETED), std::string::npos);
}

// On the saturation curve a reaction of minerals only is saved with iwet = 1.
TEST(DialoguePrompts, SavedMineralReactionOnTheSaturationCurveNeedsSolvent) {
  // The folder is made here instead of through dialoguerun because the saved file has to be read
  // back from it.
  const auto dir = scratchdir("dialogue_prompts_iwet");
  copydefaultdb(dir);
  const RunResult r = runprogram(VELTRAQ_EXE, dir,
                                 "y\n1\n2\n2\n1\nkyanite\n-1 KYANITE\n1 ANDALUSITE\n0\ny\ny\nk.rxn\ntab.out\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string file = readfile(dir / "k.rxn");
  // The blank line ending the header anchors the match to the count line: one reaction, then iwet.
  // Neither species is aqueous, so the second 1 cannot come from the reaction itself.
  EXPECT_NE(file.find("\r\n\r\n  1  1\r\n"), std::string::npos) << file;
}

}  // namespace
