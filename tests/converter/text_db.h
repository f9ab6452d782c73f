// Small sequential text databases for the converter tests, written line by line under the
// record templates, and reading back the records of a direct-access file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/record_layout.h"
#include "e2e/run_program.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace textdb {

inline constexpr int lunit = 60;  // string unit the lines are made on

// One line under tmpl, without its line end.
inline std::string line(const char* tmpl, std::initializer_list<Out> items) {
  usestringout(lunit, false);
  fmtwrt(lunit, tmpl, items);
  std::string s = takestring(lunit);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

inline std::vector<std::string> head(const char* name, const char* form) {
  return {line(namfmt, {Text<20>(name), Text<30>(form)}),
          line(abrfmt, {Text<15>(name), Text<40>(form)}),
          line(reffmt, {Text<12>("test"), Text<9>("01.Jan.26")})};
}

// A mineral entry with nt transitions; the values follow from seed so entries differ.
inline std::vector<std::string> mineral(const char* name, int nt, double seed) {
  std::vector<std::string> l = head(name, "Mx");
  l.push_back(line(refmfmt, {-1000.0 * seed, -1100.0 * seed, seed, 2.0 * seed}));
  for (int j = 1; j <= nt; ++j)
    l.push_back(line(trnfmt, {seed + j, 0.5 * j, -1.5 * j, 2.0 * j, 500.0 + 100.0 * j, 10.0 * j,
                              0.01 * j, 1.0 * j}));
  l.push_back(line(cpfmt, {seed + nt + 1, 0.25, -0.75, -100.0}));
  l.push_back(line(volfmt, {2.5, 800.0, 4.0, -0.005, 5.0}));
  l.push_back(line(tmaxfmt, {2000.0}));
  return l;
}

inline std::vector<std::string> gas(const char* name, double seed) {
  std::vector<std::string> l = head(name, "Gx");
  l.push_back(line(refmfmt, {-500.0 * seed, -600.0 * seed, 40.0 + seed, 0.0}));
  l.push_back(line(cpfmt, {seed, 1.25, -2.5, -300.0}));
  l.push_back(line(tmaxfmt, {1500.0}));
  return l;
}

inline std::vector<std::string> aqueous(const char* name, double seed) {
  std::vector<std::string> l = head(name, "Ax(+1)");
  l.push_back(line(refafmt, {-40000.0 * seed, -50000.0 * seed, 10.0 + seed}));
  l.push_back(line(hkfafmt, {seed, -2.5, 3.25, -2.75}));
  l.push_back(line(hkfcfmt, {18.0, -2.98, 0.33, 1.0}));
  return l;
}

// The text of a database: header lines, six sections of three heading lines and their
// entries, the trailer.  Returned with the lines of the entries in record order in records
// (records[0] is record 3).
struct Built {
  std::string text;
  std::vector<std::string> records;
};

inline Built build(const std::vector<std::string>& header,
                   const std::vector<std::vector<std::vector<std::string>>>& classes) {
  Built b;
  std::vector<std::string> all = header;
  int counts[6] = {};
  for (std::size_t k = 0; k < 6; ++k) {
    for (int h = 1; h <= 3; ++h) all.push_back(" heading " + std::to_string(h) + " of class " + std::to_string(k + 1));
    for (const auto& entry : classes[k]) {
      all.insert(all.end(), entry.begin(), entry.end());
      b.records.insert(b.records.end(), entry.begin(), entry.end());
    }
    counts[k] = static_cast<int>(classes[k].size());
  }
  all.push_back(" (lines after the last entry are not read)");
  for (int n : counts) all.push_back("    " + std::to_string(n) + "   count");
  all.insert(all.end(), {" not read", "x y z", " not read either"});
  all.push_back("  " + std::to_string(header.size()) + "  header lines");
  all.push_back("last line, not read");
  for (const std::string& s : all) b.text += s + "\r\n";
  return b;
}

// The records of a direct-access file, trailing blanks removed.
inline std::vector<std::string> records(const std::string& file) {
  std::vector<std::string> r;
  for (std::size_t at = 0; at + DBRECL <= file.size(); at += DBRECL) {
    std::string s = file.substr(at, DBRECL);
    s.erase(s.find_last_not_of(' ') + 1);
    r.push_back(s);
  }
  return r;
}

inline std::string rstrip(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace textdb
