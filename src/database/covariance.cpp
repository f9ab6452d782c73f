// Reading a table of enthalpy covariances and the variance of combinations of its species.
#include "database/covariance.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <sstream>

namespace veltraq {

namespace thermo {

namespace {

// Two values of one entry count as the same within this relative difference; a correlation
// may exceed 1 by as much; a pivot of the factorisation may fall below 0 by this fraction of
// its variance (rounded tables of nearly dependent enthalpies).
constexpr double SAME = 1e-6;
constexpr double PIVOT = 1e-6;
constexpr std::size_t NFIELD = 3;

// One line cut into its fields; a field in double quotes may hold commas (a doubled quote is
// one quote).  Blanks around a field are not part of it.
std::vector<std::string> fields(std::string_view line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
      out.back() += '"';
      ++k;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  for (std::string& f : out) {
    const std::size_t b = f.find_first_not_of(" \t");
    f = b == std::string::npos ? std::string() : f.substr(b, f.find_last_not_of(" \t") - b + 1);
  }
  return out;
}

// The number of a whole field, or false.
bool number(const std::string& f, double& x) {
  const char* end = f.data() + f.size();
  const auto [p, ec] = std::from_chars(f.data() + (!f.empty() && f[0] == '+' ? 1 : 0), end, x);
  return ec == std::errc() && p == end && !f.empty() && std::isfinite(x);
}

struct Entry {
  std::string a, b;
  double value;
  int line;
};

std::unexpected<std::string> fault(int line, const std::string& why) {
  return std::unexpected("line " + std::to_string(line) + ": " + why);
}

// The first species at which the LDL' factorisation of the matrix meets a negative pivot (a
// pivot near 0 takes its column as dependent on those before); npos when there is none.
std::size_t indefinite(const CovarianceTable& t) {
  const std::size_t n = t.names.size();
  std::vector<double> L(n * n, 0.0), d(n, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    double dk = t.at(k, k);
    for (std::size_t m = 0; m < k; ++m) dk -= L[k * n + m] * L[k * n + m] * d[m];
    const double tol = PIVOT * t.at(k, k);
    if (dk < -tol) return k;
    if (dk <= tol) continue;  // dependent: its column of L stays 0
    d[k] = dk;
    for (std::size_t i = k + 1; i < n; ++i) {
      double x = t.at(i, k);
      for (std::size_t m = 0; m < k; ++m) x -= L[i * n + m] * L[k * n + m] * d[m];
      L[i * n + k] = x / dk;
    }
  }
  return CovarianceTable::npos;
}

}  // namespace

std::size_t CovarianceTable::find(std::string_view name) const {
  const auto it = index.find(std::string(name));
  return it == index.end() ? npos : it->second;
}

std::expected<CovarianceTable, std::string> covariance_table(std::string_view text) {
  std::vector<Entry> entries;
  CovarianceTable t;
  int lineno = 0;
  while (!text.empty()) {
    const std::size_t e = text.find('\n');
    std::string_view line = text.substr(0, e);
    text.remove_prefix(e == std::string_view::npos ? text.size() : e + 1);
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    const std::vector<std::string> f = fields(line);
    double x = 0.0;
    const bool isnumber = f.size() == NFIELD && number(f[2], x);
    // The header: a first line of three fields, not a variance line, without a number last.
    if (lineno == 1 && !isnumber && f.size() == NFIELD && f[0] != f[1]) continue;
    if (f.size() != NFIELD) return fault(lineno, "expected name,name,covariance");
    if (f[0].empty() || f[1].empty()) return fault(lineno, "a species name is empty");
    if (!isnumber) return fault(lineno, "\"" + f[2] + "\" is not a number");
    if (f[0] == f[1]) {
      if (x < 0.0) return fault(lineno, "the variance of " + f[0] + " is negative");
      if (t.index.emplace(f[0], t.names.size()).second) t.names.push_back(f[0]);
    }
    entries.push_back({f[0], f[1], x, lineno});
  }
  if (entries.empty()) return std::unexpected(std::string("holds no entries"));
  const std::size_t n = t.names.size();
  t.matrix.assign(n * n, 0.0);
  // The line that gave each entry: +line in the order of that line, -line in the other, 0 none.
  std::vector<int> given(n * n, 0);
  for (const Entry& x : entries) {
    const std::size_t i = t.find(x.a), j = t.find(x.b);
    for (const auto& [name, k] : {std::pair{&x.a, i}, std::pair{&x.b, j}})
      if (k == CovarianceTable::npos)
        return fault(x.line, *name + " has no variance line (" + *name + "," + *name + ",...)");
    const std::size_t ij = i * n + j;
    if (given[ij] != 0) {
      const double old = t.matrix[ij];
      if (std::fabs(old - x.value) > SAME * std::max(std::fabs(old), std::fabs(x.value)))
        return fault(x.line, x.a + "," + x.b + " differs from line " + std::to_string(std::abs(given[ij])) +
                                 (given[ij] < 0 ? " in the other order: the matrix is not symmetric" : ""));
      continue;
    }
    t.matrix[ij] = t.matrix[j * n + i] = x.value;
    given[ij] = x.line;
    if (i != j) given[j * n + i] = -x.line;
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::fabs(t.at(i, j)) > (1.0 + SAME) * std::sqrt(t.at(i, i) * t.at(j, j)))
        return fault(std::abs(given[i * n + j]), "the covariance of " + t.names[i] + " and " + t.names[j] +
                                                     " exceeds the product of their standard deviations");
  if (const std::size_t k = indefinite(t); k != CovarianceTable::npos)
    return std::unexpected("the matrix is not positive semidefinite (a combination with " + t.names[k] +
                           " would have a negative variance)");
  return t;
}

std::expected<CovarianceTable, std::string> read_covariance_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  if (!in || in.bad()) return std::unexpected(path.string() + ": cannot be read");
  auto t = covariance_table(s.str());
  if (!t) return std::unexpected(path.string() + ": " + t.error());
  return t;
}

double combination_covariance(const CovarianceTable& t, std::span<const std::pair<double, std::size_t>> a,
                              std::span<const std::pair<double, std::size_t>> b) {
  double sum = 0.0;
  for (const auto& [ca, i] : a)
    for (const auto& [cb, j] : b) sum += ca * cb * t.at(i, j);
  return sum;
}

}  // namespace thermo

}  // namespace veltraq
