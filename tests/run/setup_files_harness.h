// Test harness for the set-up readers: a scratch folder as the working directory (file names
// must fit 20 characters), the console connected to strings, fresh set-up records, and a stop
// hook for death tests that copies the console text to standard error before the exit.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/records.h"
#include "textio/units.h"

namespace setupfiles {

inline void writefile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

inline std::string readfile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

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

// Answers on console input; console output collected in a string (LF line ends).
inline void console(const std::string& answers) {
  usestringin(5, answers);
  usestringout(6, false);
}

// Fixture: a fresh scratch folder as working directory and fresh set-up records; the files
// opened by a test are closed again afterwards.
class SetupFiles : public ::testing::Test {
 protected:
  std::filesystem::path dir, home;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(VELTRAQ_TEST_BINARY_DIR) / "scratch" / "run_setup" /
          (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    icon = Icon{};
    grid = Grid{};
    eq36 = Eq36{};
    saveif = Saveif{};
    fnames = Fnames{};
    plottr = Plottr{};
  }
  void TearDown() override {
    for (int unit : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(unit);
    std::filesystem::current_path(home);
  }
};

}  // namespace setupfiles

// Fixed texts print as their characters in test failure messages.
template <std::size_t N>
void PrintTo(const Text<N>& t, std::ostream* os) {
  *os << '"' << t.view() << '"';
}
