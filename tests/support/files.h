// Text helpers of the test programs: files read and written whole, lines joined with the CR LF
// of text files, occurrences counted, and a fresh scratch folder of the running test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The whole file p, as bytes (empty when it cannot be read).
inline std::string readfile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replace file p by text, as bytes.
inline void writefile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

// Number of times needle occurs in text.
inline int countof(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Lines joined with the CR LF of text files, each line ended.
inline std::string crlflines(const std::vector<std::string>& ls) {
  std::string s;
  for (const auto& l : ls) s += l + "\r\n";
  return s;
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
