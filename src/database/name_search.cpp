// Name search: case-folded substring test and the Levenshtein distance by one row of the table.
#include "database/name_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <utility>

namespace veltraq {

namespace {

// Other names of minerals the shipped data keep under their own names, with their formulas.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> mineral_names{{
    {"K_FELDSPAR", "KAlSi3O8"},
    {"KFELDSPAR", "KAlSi3O8"},
    {"POTASSIUM_FELDSPAR", "KAlSi3O8"},
    {"ORTHOCLASE", "KAlSi3O8"},
    {"SANIDINE", "KAlSi3O8"},
    {"ADULARIA", "KAlSi3O8"},
    {"NA_FELDSPAR", "NaAlSi3O8"},
    {"LOW_ALBITE", "NaAlSi3O8"},
    {"HIGH_ALBITE", "NaAlSi3O8"},
    {"CA_FELDSPAR", "CaAl2Si2O8"},
    {"ROCK_SALT", "NaCl"},
    {"ROCKSALT", "NaCl"},
}};

// The most characters of a name that the suggestions compare.
constexpr std::size_t COMPARED = 256;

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

bool contains_folded(std::string_view s, std::string_view text) {
  return folded(s).find(folded(text)) != std::string::npos;
}

bool equal_folded(std::string_view a, std::string_view b) { return folded(a) == folded(b); }

std::string_view formula_of_mineral_name(std::string_view name) {
  std::string key = folded(name);
  const std::size_t start = key.find_first_not_of(' ');
  key.erase(0, start == std::string::npos ? key.size() : start);
  for (char& c : key)
    if (c == ' ' || c == '-') c = '_';
  for (const auto& [other, formula] : mineral_names)
    if (key == other) return formula;
  return {};
}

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
  // A name this long is no misspelling of any: its beginning alone is compared, so that the
  // time stays bounded whatever its length.
  const std::string want = folded(name.substr(0, std::min(name.size(), COMPARED)));
  // (tier, edit distance, list index): tier 0 equal but for case, 1 beginning with the name,
  // 2 containing it, 3 the others within max_distance edits.
  std::vector<std::tuple<int, std::size_t, std::size_t>> ranked;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string f = folded(names[k]);
    const std::size_t d = levenshtein(want, f);
    const std::size_t at = want.empty() ? std::string::npos : f.find(want);
    const int tier = f == want ? 0 : at == 0 ? 1 : at != std::string::npos ? 2 : 3;
    if (tier == 3 && d > max_distance) continue;
    ranked.emplace_back(tier, d, k);
  }
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> out;
  for (std::size_t k = 0; k < ranked.size() && out.size() < n; ++k) out.push_back(names[std::get<2>(ranked[k])]);
  return out;
}

}  // namespace veltraq
