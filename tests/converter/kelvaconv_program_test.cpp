// The real converter driven through its console: the shipped text database, names that do
// not open, and a trailer whose counts do not match the entries (no output is left behind).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converter/text_db.h"
#include "veltraq/version.h"

using namespace veltraq;

namespace {

const std::string inprompt = "\n specify name of INPUT sequential-access THERMODYNAMIC DATABASE: \n\n";
const std::string outprompt = "\n specify name of OUTPUT direct-access THERMODYNAMIC DATABASE: \n\n";
const std::string openfailure = "\n nonexistant file or invalid specifications ... try again\n\n";

TEST(KelvaconvProgram, ConvertsTheShippedTextDatabaseToTheDefaultDatabase) {
  auto dir = scratchdir("kelvaconv_shipped");
  std::filesystem::copy_file(std::string(VELTRAQ_SOURCE_DIR) + "/data/kelvahp.txt", dir / "kelvahp.txt");
  const RunResult r = runprogram(KELVACONV_EXE, dir, "kelvahp.txt\ndkelvahp.dat\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readfile(dir / "dkelvahp.dat"), readfile(DEFAULT_DB));
  const std::string start = "\n kelvaconv version " + std::string(veltraq::version()) + "\n\n" + inprompt + outprompt;
  EXPECT_EQ(r.out.substr(0, start.size()), start);
  EXPECT_NE(r.out.find("  starting min1 transfer \n  starting min2 transfer \n"), std::string::npos);
  EXPECT_NE(r.out.find("  starting aqueous species transfer \nH+                  \nOH-                 \n"),
            std::string::npos);
}

TEST(KelvaconvProgram, AsksAgainForAMissingInputAndAnExistingOutput) {
  auto dir = scratchdir("kelvaconv_names");
  const auto b = textdb::build({}, {{}, {}, {}, {}, {textdb::gas("G1", 1.0)}, {}});
  writefile(dir / "in.txt", b.text);
  writefile(dir / "old.dat", "keep me");
  const RunResult r = runprogram(KELVACONV_EXE, dir, "missing.txt\nin.txt\nold.dat\nnew.dat\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readfile(dir / "old.dat"), "keep me");
  EXPECT_NE(r.out.find(inprompt + openfailure + inprompt + outprompt + "\n file exists: old.dat ... try again\n\n" +
                       outprompt +
                       "           0\n"),
            std::string::npos)
      << r.out;
  const auto rec = textdb::records(readfile(dir / "new.dat"));
  ASSERT_EQ(rec.size(), 8u);
  EXPECT_EQ(rec[2], textdb::rstrip(b.records[0]));
}

TEST(KelvaconvProgram, CountsThatDoNotMatchTheEntriesMakeAReadFail) {
  // The trailer claims two minerals where there is one: the second is read from the headings
  // of the next sections and the gas entry, until a name lands in a numeric field.
  auto dir = scratchdir("kelvaconv_mismatch");
  const auto b = textdb::build({" header"}, {{textdb::mineral("M1", 0, 1.0)}, {}, {}, {},
                                             {textdb::gas("G1", 1.0)}, {}});
  std::string text = b.text;
  text.replace(text.find("    1   count"), 13, "    2   count");
  writefile(dir / "in.txt", text);
  const RunResult r = runprogram(KELVACONV_EXE, dir, "in.txt\nout.dat\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unit 43"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("in.txt"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Bad value during floating point read"), std::string::npos) << r.err;
  // The partial database is removed: the directory and the first mineral were written.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
  EXPECT_NE(r.out.find("  starting min1 transfer"), std::string::npos) << r.out;
}

}  // namespace
