// The covariance of the enthalpies of formation of a set of species, read from a table of
// comma-separated values, and the variance of a linear combination of those enthalpies (the
// enthalpy, and with exact entropies the Gibbs energy, of a reaction).
//
// The table: a header line (a first line whose third field is not a number and whose names
// differ), then one line per entry "name_i,name_j,cov" in cal²/mol².  The
// species of the table are those with a variance line (name,name,value); an entry between two
// of them may be given once, in either order, or twice with the same value; an entry not given
// is 0.  Blank lines are skipped.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace veltraq {

namespace thermo {

struct CovarianceTable {
  std::vector<std::string> names;                       // the species, in the order of their variance lines
  std::unordered_map<std::string, std::size_t> index;  // name -> place in names
  std::vector<double> matrix;                           // names.size()² entries, row by row, cal²/mol²

  // The place of a species; npos when the table has none.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t find(std::string_view name) const;
  // The entry between the species at places i and j, cal²/mol².
  double at(std::size_t i, std::size_t j) const { return matrix[i * names.size() + j]; }
};

// The table of the text of a covariance file (LF or CR LF line ends).
// Errors (the message names the line or the species): a line without three fields, an empty
// name or a covariance that is not a number; a negative variance; a species named in an entry
// without its variance line; an entry given twice with different values (in the other order:
// not symmetric); a covariance larger than the product of the two standard deviations; a
// matrix that is not positive semidefinite (within the rounding of its entries); no entries.
std::expected<CovarianceTable, std::string> covariance_table(std::string_view text);

// The same from a file; the messages begin with the file's name.  Errors: as above, and the
// file cannot be read.
std::expected<CovarianceTable, std::string> read_covariance_file(const std::filesystem::path& path);

// Covariance of two linear combinations Σ a_k H_k and Σ b_k H_k of the enthalpies of the
// table's species, given as (coefficient, place in the table) pairs, cal²/mol².
// Given: a and b, the combinations (a place may occur more than once: the coefficients add).
double combination_covariance(const CovarianceTable& t, std::span<const std::pair<double, std::size_t>> a,
                              std::span<const std::pair<double, std::size_t>> b);

}  // namespace thermo

}  // namespace veltraq
