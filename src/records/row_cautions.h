// The range cautions of the rows of a reaction's property table: which rows they hold on, and
// their words in the tabulation's caution lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace veltraq {

// The range cautions of one reaction's table rows, as the tabulation writes the rows: keyed by
// a row's three state columns as printed (its first statewidth characters), the cautions that
// hold there (cautiontlimit, cautionplimit, or both).  The tabulation prints a caution once, above
// the first row beyond its limit; these name every row beyond it.
using RowCautions = std::unordered_map<std::string, int>;
inline constexpr std::size_t statewidth = 36;
inline constexpr int cautiontlimit = 1;  // beyond the temperature limit of the Cp coefficients
inline constexpr int cautionplimit = 2;  // beyond the pressure limit of the mineral and gas equations
// The cautions in the words of the tabulation's caution lines.
inline constexpr std::string_view cautiontlimittext = "CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS";
inline constexpr std::string_view cautionplimittext = "CAUTION: BEYOND P LIMIT OF APPROXIMATIONS IN MINERAL/GAS EQNS";

}  // namespace veltraq
