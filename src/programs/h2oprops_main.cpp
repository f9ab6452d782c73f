// h2oprops: water properties at the states read from standard input, one per line
// "isat iopt T P D [lvsopt]" (degC, bar, g/cm3).  Each state gives one output line: error,
// isat, icrit, the four state values and the 46 properties (cal/mol units), reals as %.17g.
// Densities are solved as the library solves them (DensitySolve::converged), or by the
// console's classic iteration with --classic.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/h2oprops_line.h"
#include "programs/standard_output.h"
#include "veltraq/version.h"
#include "water/h2o92.h"

using namespace veltraq;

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

void report(const Request& q, WaterWorkspace& ws, StandardOutput& out) {
  H2oSpecs specs{2, 2, 2, 5, 1, q.isat, q.iopt, q.lvsopt, 4, 0};
  H2oStates states{q.t, q.p, q.d, 0.0};
  H2oProps props;
  int error = 0;
  h2o92(specs, states, props, error, ws);
  char line[h2olinemax];
  // icrit names the equation that computed the state: 1 the critical-region equation, 0 HGK.
  const int icrit = specs(10) == 1 && q.lvsopt == 1 ? 1 : 0;
  out.put({line, h2oline(line, error, specs(6), icrit, states, props)});
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }
}  // namespace

// Command-line options: --help, --version, --header, --classic.
namespace options {

const char* const help =
    "Usage: h2oprops [--header] [--classic]\n"
    "       h2oprops --help | --version\n"
    "\n"
    "Properties of water at the states read from standard input, one per line:\n"
    "  isat iopt T P D [lvsopt]\n"
    "isat 0 one phase, 1 the saturation curve; iopt 1 given T and D, 2 given T and P (on the\n"
    "saturation curve 1 given T, 2 given P); T in degC, P in bar, D in g/cm3 (unused fields may\n"
    "be 0); lvsopt 1 (default) the critical-region equation near the critical point, 0 not.\n"
    "Each state gives one line of 53 values: error (0 computed, 1 refused), isat, icrit (1 the\n"
    "critical-region equation computed the state, 0 HGK did), the\n"
    "state T P D Dliq and the 23 properties of the phase (or vapour) each followed by that of\n"
    "the saturated liquid, in degC, bar, g/cm3 and cal/mol units.\n"
    "\n"
    "Options:\n"
    "  --header   first print a line naming the 53 columns\n"
    "  --classic  solve densities by the console's classic iteration (its first guesses and\n"
    "             tolerance) rather than to the full precision of the equation\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 every line answered, 1 a bad command line, 2 a malformed request line\n"
    "(reported on standard error; the other lines are still answered) or standard output\n"
    "that cannot be written (a full disk; the program stops).\n";

// Names of the 23 properties in the order of their indices (h2o92.h).
const char* const propnames[23] = {"A",     "G",     "S",     "U",     "H",      "Cv",    "Cp",
                                   "sound", "alpha", "beta",  "eps",   "visc",   "tcond", "surften",
                                   "tdiff", "Prandtl", "kvisc", "albe", "ZBorn", "YBorn", "QBorn",
                                   "daldT", "XBorn"};

// The header line: the 53 column names, blank-separated; a liquid value has the suffix _liq.
std::string header() {
  std::string h = "error isat icrit T P D Dliq";
  for (const char* n : propnames) h += std::string(" ") + n + " " + n + "_liq";
  return h + "\n";
}

}  // namespace options

int main(int argc, char** argv) {
  bool withheader = false, classic = false;
  StandardOutput out("h2oprops");
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      out.put(options::help);
      return out.finish(0);
    }
    if (a == "--version") {
      out.put(std::string("h2oprops ") + veltraq::version() + "\n");
      return out.finish(0);
    }
    if (a == "--classic") {
      classic = true;
      continue;
    }
    if (a != "--header") {
      std::fprintf(stderr, "h2oprops: unknown argument '%s' (h2oprops --help lists the options)\n", a.c_str());
      return 1;
    }
    withheader = true;
  }
  if (withheader) out.put(options::header());
  // Requests come through std::cin alone and answers go to the output buffer, so the streams
  // need not be kept in step with stdio (which would read the input a character at a time).
  std::ios::sync_with_stdio(false);
  std::string line;
  int lineno = 0, status = 0;
  WaterWorkspace ws;
  ws.solve = classic ? DensitySolve::classic : DensitySolve::converged;
  while (std::getline(std::cin, line)) {
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // input written with CR LF line ends
    if (blank(line)) continue;
    Request q;
    if (!parse(line, q)) {
      out.flush();  // the lines before it come first
      std::fprintf(stderr, "h2oprops: line %d: malformed request \"%s\" (expected: isat iopt T P D [lvsopt])\n",
                   lineno, line.c_str());
      status = 2;
      continue;
    }
    report(q, ws, out);
  }
  return out.finish(status);
}
