// Running the real programs for end-to-end tests: a fresh scratch folder, standard input from a
// text, standard output, standard error and the exit status captured.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct RunResult {
  int status = -1;  // exit status of the program
  std::string out;  // standard output
  std::string err;  // standard error
};

inline std::string readfile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void writefile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

// A new, empty folder under the test build tree (an old one is removed first).  It lies in a
// folder of the running test's own, so tests run in parallel never share one.
inline std::filesystem::path scratchdir(const std::string& name) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string owner = t != nullptr ? std::string(t->test_suite_name()) + "." + t->name() : "none";
  std::filesystem::path d = std::filesystem::path(VELTRAQ_TEST_BINARY_DIR) / "scratch" / owner / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

// Copy the default database into dir under its default name.
inline void copydefaultdb(const std::filesystem::path& dir) {
  std::filesystem::copy_file(DEFAULT_DB, dir / "dkelvahp.dat",
                             std::filesystem::copy_options::overwrite_existing);
}

// Run exe in dir with input on standard input.
inline RunResult runprogram(const std::string& exe, const std::filesystem::path& dir,
                            const std::string& input) {
  writefile(dir / ".stdin", input);
  const std::string cmd = "cd '" + dir.string() + "' && '" + exe +
                          "' < .stdin > .stdout 2> .stderr";
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readfile(dir / ".stdout");
  r.err = readfile(dir / ".stderr");
  std::filesystem::remove(dir / ".stdin");
  std::filesystem::remove(dir / ".stdout");
  std::filesystem::remove(dir / ".stderr");
  return r;
}

// Number of times needle occurs in text.
inline int countof(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}
