// Reaction equations: blank-separated words, "+" and "=" as words of their own.
#include "api/equation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltraq::detail {

namespace {

// The views point into s, so they stay valid only while the caller's text does; parse_equation
// copies the names into strings before returning.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t from = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > from) w.push_back(s.substr(from, i - from));
  }
  return w;
}

// A whole word as a number; false when it is not one.
bool number(std::string_view w, double& x) {
  // strtod needs a terminating null, which a view does not promise, hence the copy.
  const std::string s(w);
  char* end = nullptr;
  x = std::strtod(s.c_str(), &end);
  // Something must convert and nothing may be left over: "2H+" stops at "H", so it is no
  // coefficient.
  return end != s.c_str() && *end == '\0';
}

// True when a word is written as a decimal number: sign, digits with at most one point, and an
// optional exponent (no hexadecimal, infinity or nan).
bool decimal(std::string_view w) {
  std::size_t i = 0, digits = 0;
  auto isdigit = [&](std::size_t k) { return k < w.size() && w[k] >= '0' && w[k] <= '9'; };
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
  for (; isdigit(i); ++i) ++digits;
  if (i < w.size() && w[i] == '.')
    for (++i; isdigit(i); ++i) ++digits;
  // Digits count on both sides of the point, so "2." and ".5" pass while "." and "+" fail.
  if (digits == 0) return false;
  if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    ++i;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    if (!isdigit(i)) return false;
    while (isdigit(i)) ++i;
  }
  return i == w.size();
}

std::unexpected<Error> fail(std::string_view eq, const std::string& what) {
  std::string m = "equation \"";
  m.append(eq).append("\": ").append(what);
  return std::unexpected(Error{m});
}

}  // namespace

Result<std::vector<std::pair<double, std::string>>> parse_equation(std::string_view equation) {
  const auto w = words(equation);
  std::vector<std::pair<double, std::string>> terms;
  int side = 0;  // 0 reactants, 1 products
  std::vector<std::string_view> term;
  // True once a term has closed on the current side; tells an empty side ("= B") from a dangling
  // plus ("A + = B").
  bool sidehas = false;
  // Closes the term of the words gathered so far.
  auto close = [&]() -> Result<void> {
    if (term.empty()) return fail(equation, side ? "an empty term on the right" : "an empty term on the left");
    double coef = 1.0;
    std::size_t first = 0;
    // A term of one word is a name even when it reads as a number.
    if (term.size() > 1 && number(term[0], coef)) {
      // strtod also takes "0x10", "inf" and "nan"; these stop here.
      if (!decimal(term[0]))
        return fail(equation, "the coefficient " + std::string(term[0]) + " is not a decimal number");
      // A well-formed decimal can still overflow to infinity, as "1e999" does.
      if (!std::isfinite(coef) || coef <= 0.0)
        return fail(equation, "the coefficient " + std::string(term[0]) + " is not a positive number");
      first = 1;
    }
    std::string name;
    for (std::size_t k = first; k < term.size(); ++k) name.append(k > first ? " " : "").append(term[k]);
    // The sign carries the side: "2 H+" is stored as -2 on the left and 2 on the right.
    terms.emplace_back(side == 0 ? -coef : coef, name);
    term.clear();
    sidehas = true;
    return {};
  };
  for (std::string_view x : w) {
    // Only a whole word "+" separates, so the charge in "Ca+2" stays in the name.
    if (x == "+") {
      if (auto r = close(); !r) return std::unexpected(r.error());
    } else if (x == "=") {
      if (side == 1) return fail(equation, "more than one \"=\"");
      if (term.empty() && !sidehas) return fail(equation, "nothing on the left of \"=\"");
      // The last left term has no "+" after it, so it must close before side changes, or it would
      // get a product's sign.
      if (auto r = close(); !r) return std::unexpected(r.error());
      side = 1;
      sidehas = false;
    } else {
      term.push_back(x);
    }
  }
  if (side == 0) return fail(equation, "no \" = \" between the two sides");
  if (term.empty() && !sidehas) return fail(equation, "nothing on the right of \"=\"");
  // The end of the text closes the last term; "A = B +" fails here.
  if (auto r = close(); !r) return std::unexpected(r.error());
  return terms;
}

std::string write_equation(const std::vector<std::pair<double, std::string>>& terms) {
  auto side = [&](bool products) {
    std::string s;
    for (const auto& [c, name] : terms) {
      if ((c > 0.0 || (c == 0.0 && products)) != products) continue;
      if (!s.empty()) s += " + ";
      const double a = std::fabs(c);
      // A coefficient of 1 is left out; the blank after any other lets parse_equation split it
      // from the name.
      if (a != 1.0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g ", a);
        s += buf;
      }
      s += name;
    }
    return s;
  };
  return side(false) + " = " + side(true);
}

}  // namespace veltraq::detail
