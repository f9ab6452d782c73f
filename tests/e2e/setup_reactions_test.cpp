// Reaction files through the real program on the shipped database: a species missing from
// reaction 3 and a count beyond the reaction records end the run before anything is computed,
// with status 1.
#include <gtest/gtest.h>

#include <string>

#include "e2e/setup_harness.h"

namespace {

const std::string rxnprompt = "\n specify name of reaction file:\n\n";
// Database, default grid 1 (one-phase isobars), reactions from a file.
const std::string toreactions = "y\n1\n1\n1\n";

TEST(SetupReactions, SpeciesMissingFromReactionThreeStopsTheRun) {
  auto dir = setupdir("setup_missing3", {"missing3.rxn"});
  const auto before = filesin(dir);
  const RunResult r = runprogram(VELTRAQ_EXE, dir, toreactions + "missing3.rxn\nout.tab\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(endswith(r.out, rxnprompt + "\n\n Reaction  3 species Chloride            \n"
                                          " not found in database dkelvahp.dat        \n\n"
                                          " re-run with correct database or re-create\n"
                                          " reaction file from this database.\n\n"
                                          " closest names in the database: CALCITE (mineral), MAJORITE (mineral), DOLOMITE (mineral)\n"))
      << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(filesin(dir), before);  // no tabulation file: the output step was never reached
}

TEST(SetupReactions, TooManySpeciesOfAClassAreRejected) {
  auto dir = setupdir("setup_overlim", {"overlim.rxn"});
  const RunResult r = runprogram(VELTRAQ_EXE, dir, toreactions + "overlim.rxn\nout.tab\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(endswith(r.out, rxnprompt +
                                  "\n Reaction    2: number of minerals       \n"
                                  " (    11) lies outside 0 to 10.\n Revise reaction file.\n"))
      << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
