// Test harness for the set-up readers: a scratch folder as the working directory (file names
// must fit 20 characters), the console connected to strings, fresh set-up records, and a stop
// hook for death tests that copies the console text to standard error before the exit.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "records/setup.h"
#include "run/species_names.h"
#include "slots/lookup.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace setupfiles {

// Stop hook of death tests: the console text so far goes to standard error, then the exit.
inline void dumpconsole(int status) {
  const std::string s = takestring(6);
  std::fwrite(s.data(), 1, s.size(), stderr);
  std::fflush(stderr);
  _exit(status);
}

// A regular expression that matches exactly the text s, from its first to its last character.
inline std::string exactly(const std::string& s) {
  std::string re = "^";
  for (char c : s) {
    if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) re += '\\';
    re += c;
  }
  return re + "$";
}

// A reader of a set-up file named on the console: readcf or readrf.
using SetupReader = void (*)(Setup&, int&, int&);

// Write text to file, then read it with reader into setup in a child process, with hook as its stop hook
// when given: the child must exit with status, and its standard error must match pattern.
inline void expectexit(Setup& setup, const std::string& file, const std::string& text, SetupReader reader,
                       int status, const std::string& pattern, StopHook hook = nullptr) {
  writefile(file, text);
  EXPECT_EXIT(
      {
        console(file + "\n");
        if (hook != nullptr) setstophook(hook);
        int a = 0;
        int b = 0;
        reader(setup, a, b);
      },
      ::testing::ExitedWithCode(status), pattern);
}

// The read must end with the fatal status 2 and a diagnostic that matches pattern.
inline void expectfatal(Setup& setup, const std::string& file, const std::string& text, SetupReader reader,
                        const std::string& pattern) {
  expectexit(setup, file, text, reader, 2, pattern);
}

// The read must stop in an orderly way (status 1: the run ends without results) after writing
// exactly shown on the console.
inline void expectstopafter(Setup& setup, const std::string& file, const std::string& text,
                            SetupReader reader, const std::string& shown) {
  expectexit(setup, file, text, reader, 1, exactly(shown), dumpconsole);
}

// Fixture: a fresh scratch folder as working directory and fresh set-up records; the files
// opened by a test are closed again afterwards.
class SetupFiles : public ScratchTest, protected FreshRun {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    freshrun();
  }
  void TearDown() override {
    for (int unit : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(unit);
    ScratchTest::TearDown();
  }
};

// Fixture: as SetupFiles, with the shipped database copied in as dkelvahp.dat, open on dbunit,
// its directory in rlimit and its species loaded; the console text of the opening is dropped.
class ShippedDatabase : public SetupFiles {
 protected:
  void SetUp() override {
    SetupFiles::SetUp();
    if (!std::filesystem::exists(DEFAULT_DB)) GTEST_SKIP() << "no shipped database at " DEFAULT_DB;
    std::filesystem::copy_file(DEFAULT_DB, "dkelvahp.dat");
    dbfile = "dkelvahp.dat";
    usestringout(6, false);
    ASSERT_TRUE(openf(6, io.dbunit, dbfile, 1, 2, 1, 114));
    readdbdir(rlimit);
    loaddb(dbmem, rlimit, dbfile.trimmed());
    takestring(6);
  }
};

}  // namespace setupfiles

// Fixed texts print as their characters in test failure messages.
template <std::size_t N>
void PrintTo(const Text<N>& t, std::ostream* os) {
  *os << '"' << t.view() << '"';
}
