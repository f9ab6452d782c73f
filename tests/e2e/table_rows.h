// The rows of the property tables of a tabulation file, split into their numbers.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// One row of a property table: its text (without line end) and its numbers up to the first word.
struct Row {
  std::string text;
  std::vector<double> v;
  bool lost() const { return text.find("LOG K NOT FOUND") != std::string::npos; }
  bool has(const char* word) const { return text.find(word) != std::string::npos; }
};

// The non-empty rows of reaction r's table at elevated temperatures and pressures, in order.
inline std::vector<Row> tablerows(const std::string& tab, int r) {
  const std::string heading = "STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED";
  std::size_t at = 0;
  for (int i = 0; i < r; ++i) {
    at = tab.find(heading, i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return {};
  }
  at = tab.find("  ----------", at);
  std::istringstream s(tab.substr(tab.find('\n', at) + 1));
  std::vector<Row> rows;
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.find("REACTION ") != std::string::npos && l.find("*****") != std::string::npos) break;
    if (l.find_first_not_of(' ') == std::string::npos) continue;
    Row row{l, {}};
    std::istringstream n(l);
    for (double x; n >> x;) row.v.push_back(x);
    rows.push_back(row);
  }
  return rows;
}
