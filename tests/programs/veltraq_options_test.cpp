// The calculator's command line and the folders searched for the default database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/veltraq_options.h"
#include "run/default_database.h"
#include "run/species_list.h"
#include "support/files.h"

using namespace veltraq;

namespace {

namespace fs = std::filesystem;
using Mode = RunOptions::Mode;

// Checks three things the calculator settles before it runs: how arguments become RunOptions, how
// text is matched without regard to case, and where the default database is looked for. Argument
// cases are rows of a table, each parsed afresh and compared field by field. The folder tests
// change an environment variable, and one also changes the working folder, both of which belong to
// the whole process, so each is put back afterwards.
struct OptionCase {
  std::vector<const char*> args;
  Mode mode;
  bool csv;
  const char* database;
  const char* listtext;
  const char* error;  // empty when the arguments are right
};

TEST(Options, QuietIsItsOwnSwitch) {
  const char* quietcsv[] = {"--quiet", "--csv"};
  const RunOptions q = parseoptions(quietcsv);
  EXPECT_EQ(q.error, "");
  EXPECT_TRUE(q.quiet);
  EXPECT_TRUE(q.csv);
  EXPECT_EQ(q.mode, Mode::dialogue);
  EXPECT_FALSE(parseoptions({}).quiet);
}

TEST(Options, ArgumentsGiveTheModeAndItsValues) {
  // One byte over the 255 allowed. It must outlive the table, which keeps only a pointer to its
  // characters.
  const std::string longpath(256, 'p');
  const OptionCase cases[] = {
      {{}, Mode::dialogue, false, "", "", ""},
      {{"--csv"}, Mode::dialogue, true, "", "", ""},
      {{"--csv", "--database", "my.dat"}, Mode::dialogue, true, "my.dat", "", ""},
      {{"--database=/data/my db.dat"}, Mode::dialogue, false, "/data/my db.dat", "", ""},
      {{"--list"}, Mode::list, false, "", "", ""},
      {{"--list", "calc"}, Mode::list, false, "", "calc", ""},
      {{"--list", "--database", "x.dat"}, Mode::list, false, "x.dat", "", ""},  // no text: the next option
      {{"--database", "x.dat", "--list", "CO3"}, Mode::list, false, "x.dat", "CO3", ""},
      {{"--csv", "--help"}, Mode::help, true, "", "", ""},  // help wins over everything
      {{"--version", "--list"}, Mode::version, false, "", "", ""},
      {{"-h"}, Mode::help, false, "", "", ""},
      {{"--cvs"}, Mode::dialogue, false, "", "", "unknown argument '--cvs'"},
      {{"answers.txt"}, Mode::dialogue, false, "", "", "unknown argument 'answers.txt'"},
      {{"--database"}, Mode::dialogue, false, "", "", "option --database needs a path"},
      {{"--database="}, Mode::dialogue, false, "", "", "option --database needs a path"},
      {{"--database", longpath.c_str()}, Mode::dialogue, false, "", "",
       "option --database: the path is longer than 255 bytes"},
      {{"--list", "--csv"}, Mode::list, true, "", "", "--csv and --list cannot be given together"},
  };
  for (const OptionCase& c : cases) {
    std::string joined;
    // Cut to 40 characters so that the 256-byte path does not flood the trace.
    for (const char* a : c.args) joined += std::string(a).substr(0, 40) + " ";
    SCOPED_TRACE(joined);
    const RunOptions o = parseoptions(c.args);
    EXPECT_EQ(o.error, c.error);
    // A row that expects an error is checked for its message alone; its mode, csv and other values
    // are not compared.
    if (*c.error != '\0') continue;
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.csv, c.csv);
    EXPECT_EQ(o.database, c.database);
    EXPECT_EQ(o.listtext, c.listtext);
  }
}

TEST(Options, TextIsFoundInAnyCase) {
  EXPECT_TRUE(containsnocase("CALCITE", "calc"));
  EXPECT_TRUE(containsnocase("CaCO3", "co3"));
  // An empty search text matches every name, while a text longer than the name, as in the next
  // line, cannot match.
  EXPECT_TRUE(containsnocase("QUARTZ", ""));
  EXPECT_FALSE(containsnocase("QUARTZ", "quartzite"));
  EXPECT_FALSE(containsnocase("", "q"));
}

// Restores VELTRAQ_DATA after a test that sets it.
class DefaultFolders : public ::testing::Test {
 protected:
  std::string saved;
  // Tells a variable that was unset from one set to an empty string, since saved is empty in both
  // cases.
  bool had = false;
  void SetUp() override {
    const char* v = std::getenv(dataenv);
    had = v != nullptr;
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    if (had) saved = v;
  }
  void TearDown() override {
    if (had)
      setenv(dataenv, saved.c_str(), 1);
    else
      unsetenv(dataenv);
  }
};

TEST_F(DefaultFolders, WorkingFolderThenEnvironmentThenInstalledThenBuildTree) {
  setenv(dataenv, "/srv/thermo", 1);
  // The program's folder gives the last two entries: its sibling share/veltraq, then its own data
  // subfolder.
  EXPECT_EQ(dbfolders("/opt/vq/bin"),
            (std::vector<fs::path>{".", "/srv/thermo", "/opt/vq/share/veltraq", "/opt/vq/bin/data"}));
  setenv(dataenv, "", 1);  // set but empty: not a folder
  EXPECT_EQ(dbfolders("/opt/vq/bin"), (std::vector<fs::path>{".", "/opt/vq/share/veltraq", "/opt/vq/bin/data"}));
  unsetenv(dataenv);
  // With no variable and no program folder, three of the four entries drop out and the working
  // folder alone remains.
  EXPECT_EQ(dbfolders(""), (std::vector<fs::path>{"."}));  // the program's folder unknown
}

TEST_F(DefaultFolders, TheFirstFolderHoldingTheDatabaseWins) {
  const fs::path home = fs::current_path();
  const fs::path work = scratchdir("work"), env = scratchdir("env");
  fs::current_path(work);
  setenv(dataenv, env.c_str(), 1);
  // One byte is enough here: the search goes by the file's presence, not by its contents.
  writefile(env / defaultdb, "x");
  EXPECT_EQ(finddefaultdb(), (env / defaultdb).string());
  writefile(work / defaultdb, "x");
  EXPECT_EQ(finddefaultdb(), defaultdb);  // the working folder's, by its plain name
  // Both files go first, so that the name can be reused for a folder and the working folder no
  // longer answers the search.
  fs::remove(work / defaultdb);
  fs::remove(env / defaultdb);
  fs::create_directory(env / defaultdb);  // a folder of that name is no database
  const std::string found = finddefaultdb();
  // Only inequality is checked, because what the search finds after this folder depends on the
  // machine and the build.
  EXPECT_NE(found, (env / defaultdb).string());
  // The fixture restores only the variable, so the working folder is put back here for the tests
  // that follow in the same process.
  fs::current_path(home);
}

}  // namespace
