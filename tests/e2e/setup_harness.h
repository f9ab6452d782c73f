// End-to-end runs of the set-up steps: fixture files of the set-up tests and the shipped
// database in a fresh folder, the console text checked at its end, the folder's files listed.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/run_program.h"

// A fresh folder holding the shipped database and the named fixtures of the set-up tests.
inline std::filesystem::path setupdir(const std::string& name,
                                      const std::vector<std::string>& fixtures) {
  auto dir = scratchdir(name);
  copydefaultdb(dir);
  const auto from =
      std::filesystem::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "setup";
  for (const std::string& f : fixtures) std::filesystem::copy_file(from / f, dir / f);
  return dir;
}

// The names of the files in dir.
inline std::set<std::string> filesin(const std::filesystem::path& dir) {
  std::set<std::string> s;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    s.insert(e.path().filename().string());
  return s;
}

inline bool endswith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
