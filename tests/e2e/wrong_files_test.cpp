// Files that are no direct-access database, given where the database is asked for: each is
// refused with one line naming it, and the question comes again; a good name then goes on.
#include <gtest/gtest.h>

#include <string>

#include "e2e/fault_harness.h"

namespace {

struct WrongFile {
  const char* what;
  std::string text;
};

TEST(WrongFiles, NoDatabaseIsRefusedWithOneLineAndTheQuestionAgain) {
  const std::string conditions = readfile(std::string(VELTRAQ_SOURCE_DIR) + "/examples/isobars.con");
  const std::string textdb = readfile(std::string(VELTRAQ_SOURCE_DIR) + "/data/kelvahp.txt");
  std::string shifted = defaultdb();
  shifted.insert(0, "x");  // one byte before the directory
  const WrongFile cases[] = {
      {"a conditions file", conditions},
      {"the text database", textdb},
      {"a reaction file", quartzrxn()},
      {"an empty file", ""},
      {"a database shifted by one byte", shifted},
      {"the directory alone, cut short", defaultdb().substr(0, 100)},
  };
  for (const WrongFile& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = faultdir("wrong_file", defaultdb(), {{"wrong.dat", c.text}, {"r.rxn", quartzrxn()}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, "n\nwrong.dat\ndkelvahp.dat\n1\n1\n1\nr.rxn\nout.tab\n1\n");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\n specify filename for thermodynamic database: \n\n"
                         "\n wrong.dat is not a direct-access thermodynamic database\n enter correct filename: \n\n"
                         "\n choose file option"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(hastail(r.out, completed));
  }
}

}  // namespace
