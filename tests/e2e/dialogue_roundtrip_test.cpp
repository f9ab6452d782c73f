// Conditions and reactions built in the dialogues and saved, then read from the saved files in
// a second run: both runs write the same tabulation file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_program.h"

namespace {

const std::filesystem::path FIXTURES = std::filesystem::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/dialogue";

std::string fixture(const std::string& name) { return readfile(FIXTURES / (name + ".answers")); }

struct Branch {
  const char* conditions;  // answers of the conditions dialogue, up to the save question
  const char* reactions;   // answers of the reaction dialogue, up to the save question
};

const std::vector<Branch> branches = {
    {"sat_T_uniform", "rxn_aqueous"},         {"sat_P_uniform", "rxn_aqueous"},
    {"sat_T_unequal", "rxn_minerals_gas"},    {"sat_P_unequal", "rxn_aqueous"},
    {"isochores", "rxn_aqueous"},             {"isotherms_density", "rxn_minerals_gas"},
    {"isobars", "rxn_minerals_gas"},          {"isotherms_pressure", "rxn_aqueous"},
    {"isotherms_pairs", "rxn_aqueous"},       {"univariant_isobars", "rxn_aqueous"},
    {"univariant_isotherms", "rxn_minerals_gas"},
};

// The closing message of a completed run.
const std::string COMPLETED = "\n ... execution completed.\n\n";

TEST(DialogueRoundTrip, SavedFilesReproduceTheDialogueRun) {
  for (const Branch& b : branches) {
    const std::string name = std::string(b.conditions) + "_" + b.reactions;
    SCOPED_TRACE(name);
    // The plot answer "1" (no plot files) is left unread when the run asks no plot question.
    const auto made = scratchdir("dialogue_made_" + name);
    copydefaultdb(made);
    const RunResult r1 = runprogram(VELTRAQ_EXE, made,
                                    "y\n3\n" + fixture(b.conditions) + "y\nc.con\n2\n" + fixture(b.reactions) +
                                        "y\nr.rxn\ntab.out\n1\n");
    ASSERT_EQ(r1.status, 0) << r1.out << r1.err;
    EXPECT_EQ(r1.err, "");
    EXPECT_NE(r1.out.find(COMPLETED), std::string::npos) << r1.out;

    const auto read = scratchdir("dialogue_read_" + name);
    copydefaultdb(read);
    std::filesystem::copy_file(made / "c.con", read / "c.con");
    std::filesystem::copy_file(made / "r.rxn", read / "r.rxn");
    const RunResult r2 = runprogram(VELTRAQ_EXE, read, "y\n2\nc.con\n1\nr.rxn\ntab.out\n1\n");
    ASSERT_EQ(r2.status, 0) << r2.out << r2.err;
    EXPECT_EQ(r2.err, "");

    const std::string tab1 = readfile(made / "tab.out"), tab2 = readfile(read / "tab.out");
    EXPECT_FALSE(tab1.empty());
    EXPECT_EQ(tab1, tab2);
  }
}

}  // namespace
