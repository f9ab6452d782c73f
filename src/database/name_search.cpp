// Name search: case-folded substring test and the Levenshtein distance by one row of the table.
#include "database/name_search.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// The name without trailing blanks, upper-cased.
std::string folded(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  // An empty or all-blank name has no last non-blank character and folds to the empty string.
  std::string f(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : f) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return f;
}

std::size_t levenshtein(const std::string& a, const std::string& b) {
  // After pass i, row[j] is the distance between the first i characters of a and the first j of b.
  // It starts as j insertions into an empty text.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // diag keeps the previous row's value at j - 1, which row[j - 1] no longer holds once it is
    // overwritten. For "CAT" and "CUT" only the middle letter adds 1, so the result is 1.
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::size_t name_distance(std::string_view a, std::string_view b) { return levenshtein(folded(a), folded(b)); }

std::vector<std::string> names_containing(std::string_view text, std::span<const std::string> names) {
  const std::string want = folded(text);
  std::vector<std::string> hits;
  for (const std::string& n : names)
    if (folded(n).find(want) != std::string::npos) hits.push_back(n);
  return hits;
}

std::vector<std::string> closest_names(std::string_view name, std::span<const std::string> names, std::size_t n,
                                       std::size_t max_distance) {
  const std::string want = folded(name);
  // (rank, list index): rank 0 for a match but for case, else 1 + the edit distance.
  std::vector<std::pair<std::size_t, std::size_t>> ranked;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string f = folded(names[k]);
    const std::size_t d = f == want ? 0 : levenshtein(want, f);
    if (f != want && d > max_distance) continue;
    ranked.emplace_back(f == want ? 0 : d + 1, k);
  }
  // Pairs compare by rank and then by list index, so equal distances stay in list order.
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> out;
  for (std::size_t k = 0; k < ranked.size() && out.size() < n; ++k) out.push_back(names[ranked[k].second]);
  return out;
}
