// Element formulas: a small recursive-descent reader over symbols, amounts, groups and charge.
#include "database/element_formula.h"

#include <cctype>
#include <cstdlib>

namespace veltraq {

namespace {

// The formula being read and the position reached.
struct Cursor {
  std::string_view s;
  std::size_t i = 0;
  bool end() const { return i >= s.size(); }
  char peek() const { return end() ? '\0' : s[i]; }
};

bool isupper_(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool islower_(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool isdigit_(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string fault(const Cursor& c, const std::string& what) {
  return "element formula \"" + std::string(c.s) + "\": " + what + " at character " + std::to_string(c.i + 1);
}

// An optional unsigned amount (digits with an optional decimal part); 1 when absent.
std::expected<double, std::string> amount(Cursor& c) {
  const std::size_t from = c.i;
  while (isdigit_(c.peek())) ++c.i;
  if (c.peek() == '.') {
    ++c.i;
    while (isdigit_(c.peek())) ++c.i;
  }
  if (c.i == from) return 1.0;
  const std::string digits(c.s.substr(from, c.i - from));
  if (digits == ".") return std::unexpected(fault(c, "a decimal point without digits"));
  return std::strtod(digits.c_str(), nullptr);
}

// Adds n of symbol to the element list, keeping the order of first appearance.
void add(std::vector<std::pair<std::string, double>>& el, const std::string& symbol, double n) {
  for (auto& [sym, amt] : el)
    if (sym == symbol) {
      amt += n;
      return;
    }
  el.emplace_back(symbol, n);
}

// True when the text at the cursor is a charge: "(" followed by a sign or digit, or a bare sign.
bool atcharge(const Cursor& c) {
  const char ch = c.peek();
  if (ch == '+' || ch == '-') return true;
  if (ch != '(' || c.i + 1 >= c.s.size()) return false;
  const char nx = c.s[c.i + 1];
  return nx == '+' || nx == '-' || isdigit_(nx);
}

// A charge "(+n)", "(-n)", "(n)", "+n", "-n", "+", "-"; must end the formula.
std::expected<double, std::string> charge(Cursor& c) {
  const bool paren = c.peek() == '(';
  if (paren) ++c.i;
  double sign = 1.0;
  if (c.peek() == '+' || c.peek() == '-') {
    sign = c.peek() == '-' ? -1.0 : 1.0;
    ++c.i;
  } else if (!paren) {
    return std::unexpected(fault(c, "a sign expected"));
  }
  const std::size_t from = c.i;
  auto n = amount(c);
  if (!n) return n;
  // A bare "(+)" or "+" means a unit charge; "(0)" is neutral.
  const double q = sign * (c.i == from ? 1.0 : *n);
  if (paren) {
    if (c.peek() != ')') return std::unexpected(fault(c, "')' expected after the charge"));
    ++c.i;
  }
  if (!c.end()) return std::unexpected(fault(c, "text after the charge"));
  return q;
}

// Symbols and groups up to the end, a ')' (when nested) or a charge; adds them times mult.
std::expected<void, std::string> sequence(Cursor& c, double mult, int depth,
                                          std::vector<std::pair<std::string, double>>& el) {
  while (!c.end()) {
    const char ch = c.peek();
    if (ch == ')') {
      if (depth == 0) return std::unexpected(fault(c, "unmatched ')'"));
      return {};
    }
    if (atcharge(c)) {
      if (depth > 0) return std::unexpected(fault(c, "a charge inside a group"));
      return {};
    }
    if (ch == '(') {
      ++c.i;
      std::vector<std::pair<std::string, double>> inner;
      if (auto r = sequence(c, 1.0, depth + 1, inner); !r) return r;
      if (c.peek() != ')') return std::unexpected(fault(c, "')' expected"));
      if (inner.empty()) return std::unexpected(fault(c, "an empty group"));
      ++c.i;
      auto n = amount(c);
      if (!n) return std::unexpected(n.error());
      for (const auto& [sym, amt] : inner) add(el, sym, amt * *n * mult);
      continue;
    }
    if (!isupper_(ch)) return std::unexpected(fault(c, std::string("unexpected '") + ch + "'"));
    const std::size_t from = c.i++;
    while (islower_(c.peek())) ++c.i;
    const std::string symbol(c.s.substr(from, c.i - from));
    auto n = amount(c);
    if (!n) return std::unexpected(n.error());
    add(el, symbol, *n * mult);
  }
  if (depth > 0) return std::unexpected(fault(c, "')' expected"));
  return {};
}

}  // namespace

std::expected<ElementFormula, std::string> parse_element_formula(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::unexpected(std::string("element formula is empty"));
  const std::size_t last = text.find_last_not_of(" \t");
  Cursor c{text.substr(first, last - first + 1)};
  ElementFormula f;
  if (auto r = sequence(c, 1.0, 0, f.elements); !r) return std::unexpected(r.error());
  if (!c.end()) {
    auto q = charge(c);
    if (!q) return std::unexpected(q.error());
    f.charge = *q;
  }
  if (f.elements.empty()) return std::unexpected(fault(c, "no element"));
  return f;
}

}  // namespace veltraq
