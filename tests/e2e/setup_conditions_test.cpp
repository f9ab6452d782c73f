// Conditions files through the real program: the limit messages end the run with status 1 and
// nothing after them, nothing else is written; an unreadable number is fatal and names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/setup_harness.h"

namespace {

const std::string nameprompt = "\n specify file name:\n\n";

struct StopCase {
  const char* file;
  std::string message;
};

TEST(SetupConditions, LimitMessagesEndTheRunInAnOrderlyWay) {
  const std::vector<StopCase> cases = {
      {"maxiso.con",
       "\n Number of specified isopleths (  12) exceeds MAXISO ( 11).\n Revise specifications.\n"},
      {"maxodd.con",
       "\n Number of specified odd-increment pairs ( 22) exceeds MAXODD ( 21).\n"
       " Revise specifications.\n"},
      {"illdef.con", "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n"},
      {"tbound.con", "\n Tmin >= Tmax \n  revise specifications\n"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.file);
    auto dir = setupdir(std::string("setup_stop_") + c.file, {c.file});
    const auto before = filesin(dir);
    // Answers after the file name would be the reaction step: they must never be read.
    const RunResult r =
        runprogram(VELTRAQ_EXE, dir, "y\n2\n" + std::string(c.file) + "\n1\nx.rxn\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(endswith(r.out, nameprompt + c.message)) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(filesin(dir), before);
  }
}

TEST(SetupConditions, UnreadableNumberIsFatalAndNamesTheFile) {
  auto dir = setupdir("setup_badnum", {"badnum.con"});
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n2\nbadnum.con\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unit 40 (file badnum.con)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("item 2"), std::string::npos) << r.err;
  EXPECT_TRUE(endswith(r.out, nameprompt)) << r.out;
}

}  // namespace
