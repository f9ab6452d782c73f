// Standard input closed at every prompt of the demonstration dialogue: the dialogue of
// examples/demo-isobars.answers cut after each of its lines.  Each run stops at the prompt
// that finds no answer with the fatal diagnostic on console input and leaves no file behind:
// the tabulation file, once opened, is removed (nothing had been computed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/fault_harness.h"

namespace {

const std::filesystem::path examples = std::filesystem::path(VELTRAQ_SOURCE_DIR) / "examples";

// The prompt awaiting line k + 1 of the answers, as the console ends, and whether the answer
// is read free-format (a menu choice).
struct Prompt {
  const char* tail;
  bool menu;
};

const Prompt prompts[] = {
    {"\n would you like to use the default thermodynamic database? (y/n)\n\n", false},
    {"      2 = select an existing non-default file\n      3 = build a new file:\n\n", true},
    {"\n specify file name:\n\n", false},
    {"      1 = use an existing reaction file\n      2 = build a new reaction file:\n\n", true},
    {"\n specify name of reaction file:\n\n", false},
    {"\n specify name for tabulated output file:\n\n", false},
    {"      3 = generate plot files in KaleidaGraph format\n\n", true},
    {"\n specify prefix for names of x-y plot files;\n suffix will be "
     "\".[d,[2],k,g,h,s,c,v]xy\"\n\n",
     false},
};

TEST(FaultStdin, DemoDialogueCutAfterEveryLine) {
  const std::string answers = readfile(examples / "demo-isobars.answers");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < answers.size();) {
    const std::size_t end = answers.find('\n', at);
    lines.push_back(answers.substr(at, end - at + 1));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), std::size(prompts));
  std::string given;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE("answers given: " + std::to_string(k));
    auto dir = faultdir("fault_stdin_" + std::to_string(k), defaultdb());
    for (const char* f : {"isobars.con", "demo.rxn"})
      std::filesystem::copy_file(examples / f, dir / f);
    const RunResult r = runprogram(VELTRAQ_EXE, dir, given);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("veltraq: unit 5: End of file") +
                         (prompts[k].menu ? " (item 1 of list input)" : "") + "\n");
    EXPECT_TRUE(hastail(r.out, prompts[k].tail)) << r.out;
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "isobars.con", "demo.rxn"}));
    given += lines[k];
  }
}

// The converter's two name prompts without an answer.
TEST(FaultStdin, ConverterPromptsWithoutAnAnswer) {
  const char* tails[] = {"\n specify name of INPUT sequential-access THERMODYNAMIC DATABASE: \n\n",
                         "\n specify name of OUTPUT direct-access THERMODYNAMIC DATABASE: \n\n"};
  const std::string given[] = {"", "kelvahp.txt\n"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    auto dir = scratchdir("fault_stdin_kelvaconv_" + std::to_string(k));
    std::filesystem::copy_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt",
                               dir / "kelvahp.txt");
    const RunResult r = runprogram(KELVACONV_EXE, dir, given[k]);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "kelvaconv: unit 5: End of file\n");
    EXPECT_TRUE(hastail(r.out, tails[k])) << r.out;
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"kelvahp.txt"}));
  }
}

}  // namespace
