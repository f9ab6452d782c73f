// Element formulas of the database entries: the elements of a species with their amounts and its
// charge, as the entries carry them ("NaAlSi3O8", "MgH2O2", "HCO3(-1)", "CO2(0)").
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltraq {

// Elements in order of first appearance, each once, with the amount per formula unit; charge
// in units of the elementary charge.
struct ElementFormula {
  std::vector<std::pair<std::string, double>> elements;
  double charge = 0.0;
};

// Reads an element formula.  Element symbols are a capital letter and lower-case letters; an
// amount (digits, optionally with a decimal point) follows a symbol or a parenthesised group
// and defaults to 1; a charge closes the formula either in parentheses, "(+2)", "(-1)", "(0)",
// or bare, "+2", "-", "+".  Blanks around the formula are ignored.
// Returned: the formula, or a message saying what is wrong and at which character.
std::expected<ElementFormula, std::string> parse_element_formula(std::string_view text);

}  // namespace veltraq
