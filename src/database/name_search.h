// Searching species names: names containing a text, and the names closest to a name that is not
// in the list (for suggestions).  Comparisons ignore case and trailing blanks.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltraq {

// Edit distance (insertions, deletions, substitutions) between a and b, case-insensitive.
std::size_t name_distance(std::string_view a, std::string_view b);

// The names of the list containing text, case-insensitive, in list order.  An empty text gives
// every name.
std::vector<std::string> names_containing(std::string_view text, std::span<const std::string> names);

// True when text occurs in s, case-insensitive (an empty text occurs everywhere).
bool contains_folded(std::string_view s, std::string_view text);

// True when a and b are equal but for case and trailing blanks.
bool equal_folded(std::string_view a, std::string_view b);

// The formula of a mineral known by a name the database does not use ("K_FELDSPAR", "orthoclase",
// "rock salt": case, blanks and hyphens as underscores aside), e.g. "KAlSi3O8"; empty for other
// names.
std::string_view formula_of_mineral_name(std::string_view name);

// Up to n names of the list closest to name: those equal to it but for case first, then those
// beginning with it, then those containing it, then the others within max_distance edits; in
// each of these groups by increasing edit distance, ties in list order.  Of a name longer than
// 256 characters its first 256 are compared.
std::vector<std::string> closest_names(std::string_view name, std::span<const std::string> names, std::size_t n,
                                       std::size_t max_distance = std::numeric_limits<std::size_t>::max());

}  // namespace veltraq
