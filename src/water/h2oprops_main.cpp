// h2oprops: water properties at the states read from standard input, one per line
// "isat iopt T P D [lvsopt]" (degC, bar, g/cm3).  Each state gives one output line: error,
// isat, icrit, the four state values and the 46 properties (cal/mol units), reals as %.17g.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "water/h2o92.h"
#include "water/h2oprops_line.h"

namespace {
// The request on one line.
struct Request {
  int isat = 0, iopt = 0, lvsopt = 1;
  double t = 0.0, p = 0.0, d = 0.0;
};

// Whole-token conversions.
bool toint(const std::string& s, int& v) {
  char* end = nullptr;
  const long x = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || *end != '\0' || x < -2147483647L || x > 2147483647L) return false;
  v = static_cast<int>(x);
  return true;
}
bool toreal(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

// Parses a request line of five or six blank-separated fields; false when it is malformed.
bool parse(const std::string& line, Request& q) {
  std::istringstream in(line);
  std::vector<std::string> f;
  for (std::string w; in >> w;) f.push_back(w);
  if (f.size() != 5 && f.size() != 6) return false;
  q.lvsopt = 1;
  return toint(f[0], q.isat) && toint(f[1], q.iopt) && toreal(f[2], q.t) && toreal(f[3], q.p) &&
         toreal(f[4], q.d) && (f.size() == 5 || toint(f[5], q.lvsopt));
}

void report(const Request& q, WaterWorkspace& ws) {
  H2oSpecs specs{2, 2, 2, 5, 1, q.isat, q.iopt, q.lvsopt, 4, 0};
  H2oStates states{q.t, q.p, q.d, 0.0};
  H2oProps props;
  int error = 0;
  h2o92(specs, states, props, error, ws);
  char line[h2olinemax];
  std::fwrite(line, 1, h2oline(line, error, specs(6), specs(10), states, props), stdout);
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }
}  // namespace

int main() {
  std::string line;
  int lineno = 0, status = 0;
  WaterWorkspace ws;
  while (std::getline(std::cin, line)) {
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // input written with CR LF line ends
    if (blank(line)) continue;
    Request q;
    if (!parse(line, q)) {
      std::fflush(stdout);
      std::fprintf(stderr, "h2oprops: line %d: malformed request \"%s\" (expected: isat iopt T P D [lvsopt])\n",
                   lineno, line.c_str());
      status = 2;
      continue;
    }
    report(q, ws);
  }
  return status;
}
