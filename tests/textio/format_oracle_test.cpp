// Differential test against the committed fixture made by scripts/gen_format_oracle.py:
// formatted and free-format writes compared byte for byte, reads compared value by value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int outunit = 7;
constexpr int inunit = 8;
constexpr std::size_t maxreport = 25;  // failing cases shown in full

// One case of the fixture.
struct OracleCase {
  char kind = 0;                   // W, F, R or L
  std::string tmpl;
  std::vector<std::string> items;  // "r <hex>", "i <n>", "t <text>"
  std::vector<std::string> kinds;  // r, i, t<len>
  std::vector<std::string> input;  // lines read
  std::vector<std::string> want;   // lines written, or "v ..." values, or "x"
  int line = 0;                    // line of the fixture where the case starts
};

std::vector<OracleCase> loadcases() {
  std::ifstream f(VELTRAQ_SOURCE_DIR "/tests/textio/fixtures/format_oracle.txt", std::ios::binary);
  std::vector<OracleCase> cases;
  std::string l;
  OracleCase c;
  int n = 0;
  while (std::getline(f, l)) {
    ++n;
    if (l.empty() || l[0] == '#') continue;
    if (l == ".") {
      cases.push_back(c);
      c = OracleCase{};
    } else if (c.kind == 0) {
      c.kind = l[0];
      c.tmpl = l.size() > 2 ? l.substr(2) : "";
      c.line = n;
    } else if (l.rfind("k ", 0) == 0) {
      std::istringstream s(l.substr(2));
      for (std::string k; s >> k;) c.kinds.push_back(k);
    } else if (l.rfind("< ", 0) == 0) {
      c.input.push_back(l.substr(2));
    } else if (l.rfind("> ", 0) == 0 || l.rfind("v ", 0) == 0 || l == "x") {
      c.want.push_back(l.rfind("> ", 0) == 0 ? l.substr(2) : l);
    } else {
      c.items.push_back(l);
    }
  }
  return cases;
}

double realbits(const std::string& hex) {
  std::uint64_t b = std::stoull(hex, nullptr, 16);
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Values of the items of a write case; texts point into the case.
std::vector<Out> outitems(const OracleCase& c) {
  std::vector<Out> out;
  for (const auto& it : c.items) {
    if (it[0] == 'r')
      out.emplace_back(realbits(it.substr(2)));
    else if (it[0] == 'i')
      out.emplace_back(static_cast<std::int32_t>(std::stol(it.substr(2))));
    else
      out.emplace_back(std::string_view(it).substr(2));
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::string runwrite(const OracleCase& c) {
  std::vector<Out> items = outitems(c);
  usestringout(outunit, false);
  if (c.kind == 'W')
    fmtwrt(outunit, c.tmpl.c_str(), std::span<const Out>(items));
  else
    freewrt(outunit, std::span<const Out>(items));
  return takestring(outunit);
}

// Storage for the items of a read case, set to the fixture's starting values.
struct ReadItems {
  std::vector<double> r;
  std::vector<std::int32_t> i;
  std::vector<std::string> t;
  std::vector<In> in;

  explicit ReadItems(const std::vector<std::string>& kinds)
      : r(kinds.size()), i(kinds.size()), t(kinds.size()) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      r[k] = static_cast<double>(k + 1) + 0.25;
      i[k] = -11 * static_cast<std::int32_t>(k + 1);
      if (kinds[k][0] == 'r')
        in.emplace_back(r[k]);
      else if (kinds[k][0] == 'i')
        in.emplace_back(i[k]);
      else {
        t[k].assign(std::stoul(kinds[k].substr(1)), '#');
        in.emplace_back(t[k].data(), t[k].size());
      }
    }
  }
  std::vector<std::string> values(const std::vector<std::string>& kinds) const {
    std::vector<std::string> v;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      char buf[32];
      if (kinds[k][0] == 'r') {
        std::uint64_t b;
        std::memcpy(&b, &r[k], sizeof b);
        std::snprintf(buf, sizeof buf, "v r %016llX", static_cast<unsigned long long>(b));
        v.emplace_back(buf);
      } else if (kinds[k][0] == 'i') {
        v.push_back("v i " + std::to_string(i[k]));
      } else {
        v.push_back("v t " + t[k]);
      }
    }
    return v;
  }
};

void runread(const OracleCase& c, ReadItems& items) {
  usestringin(inunit, joined(c.input));
  if (c.kind == 'R')
    fmtrd(inunit, c.tmpl.c_str(), std::span<const In>(items.in));
  else
    freerd(inunit, std::span<const In>(items.in));
}

std::string describe(const OracleCase& c, const std::string& got) {
  return "fixture line " + std::to_string(c.line) + " " + c.kind + " " + c.tmpl + "\n--- want\n" + joined(c.want) +
         "--- got\n" + got;
}

TEST(FormatOracle, FixtureIsPresent) { EXPECT_GT(loadcases().size(), 3000u); }

TEST(FormatOracle, WritesMatchByteForByte) {
  std::size_t failed = 0, n = 0;
  for (const auto& c : loadcases()) {
    if (c.kind != 'W' && c.kind != 'F') continue;
    ++n;
    std::string got = runwrite(c);
    if (got != joined(c.want) && ++failed <= maxreport) ADD_FAILURE() << describe(c, got);
  }
  EXPECT_EQ(failed, 0u) << "of " << n << " write cases";
}

// Thrown by the stop hook so that a read stopped by a fault is reported, not fatal to the test
// (the stop itself, exit status and message, is covered by the death tests of the reads).
struct Stopped {
  int status;
};

TEST(FormatOracle, ReadsGiveTheSameValues) {
  std::size_t failed = 0, n = 0, stops = 0;
  setstophook([](int status) { throw Stopped{status}; });
  for (const auto& c : loadcases()) {
    if (c.kind != 'R' && c.kind != 'L') continue;
    ++n;
    ReadItems items(c.kinds);
    std::string got;
    try {
      runread(c, items);
      got = joined(items.values(c.kinds));
    } catch (const Stopped& s) {
      got = "stopped with status " + std::to_string(s.status) + "\n";
    }
    // The oracle rejected the read ("x"): the interpreter must stop with status 2.
    std::string want = c.want == std::vector<std::string>{"x"} ? "stopped with status 2\n" : joined(c.want);
    stops += c.want == std::vector<std::string>{"x"};
    if (got != want && ++failed <= maxreport) ADD_FAILURE() << describe(c, got) << "--- input\n" << joined(c.input);
  }
  setstophook(nullptr);
  EXPECT_EQ(failed, 0u) << "of " << n << " read cases";
  EXPECT_GT(stops, 10u);
}

}  // namespace
