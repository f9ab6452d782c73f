// Reaction equations as text: "CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "veltraq/result.h"

namespace veltraq::detail {

// The terms of an equation as (coefficient, name), reactants negative, in the order written.
// Terms are separated by a "+" standing alone between blanks, the sides by a "=" standing
// alone; a term is an optional number and a blank, then the name.  Errors: no or several "=",
// an empty side or term, a coefficient that is zero, negative, not finite or not written as a
// decimal number (hexadecimal, inf, nan).
Result<std::vector<std::pair<double, std::string>>> parse_equation(std::string_view equation);

// The equation written back from (coefficient, name) terms, reactants (negative) first.
std::string write_equation(const std::vector<std::pair<double, std::string>>& terms);

}  // namespace veltraq::detail
