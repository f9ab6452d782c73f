// Fault tests through the real programs: a fresh folder with the shipped database (or a
// damaged copy of it) and the given files, and reaction files built around one block.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "e2e/run_program.h"

// The shipped database, as bytes.
inline std::string defaultdb() { return readfile(DEFAULT_DB); }

// A fresh folder holding db under the default database name and the given files.
inline std::filesystem::path faultdir(const std::string& name, const std::string& db,
                                      const std::map<std::string, std::string>& files = {}) {
  auto dir = scratchdir(name);
  writefile(dir / "dkelvahp.dat", db);
  for (const auto& [f, text] : files) writefile(dir / f, text);
  return dir;
}

// The names of the files in dir (the program's captured streams excluded).
inline std::set<std::string> listdir(const std::filesystem::path& dir) {
  std::set<std::string> s;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    s.insert(e.path().filename().string());
  return s;
}

inline bool hastail(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The 14 lines before the reaction count of every reaction file.
inline std::string rxnhead() {
  std::string s;
  for (int k = 1; k <= 13; ++k) s += " header line " + std::to_string(k) + "\r\n";
  return s + "\r\n";
}

// Reaction file of one block: QUARTZ = SiO2,aq.
inline const std::string quartzblock =
    "\r\n QUARTZ = SiO2,aq\r\n   1   1   0   0\r\n"
    "    -1.000  QUARTZ                SiO2                          \r\n"
    "     1.000  SiO2,aq               SiO2(0)                       \r\n";
inline std::string quartzrxn() { return rxnhead() + "  1  1\r\n" + quartzblock; }

// Answers up to the reaction-file name: default database, default grid 1, a reaction file.
inline const std::string toreaction = "y\n1\n1\n1\n";
// The end of the console text of a complete run.
inline const std::string completed = "\n ... execution completed.\n\n";
// The message of a name that openf refuses.
inline const std::string refused =
    "\n nonexistant file or invalid specifications ... try again\n\n";
