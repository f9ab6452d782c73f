// Free-format reads: integers and reals separated by blanks or commas, over as many lines
// as needed, with null values, repeat counts and the slash that ends a read.
#include <string>

#include "textio/edit.h"
#include "textio/freeform.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

bool isblank(char c) { return c == ' ' || c == '\t'; }
bool isend(char c) { return isblank(c) || c == ',' || c == '/'; }

[[noreturn]] void badvalue(int unit, const In& it, int item, std::string_view tok) {
  std::string what = it.kind == In::integer ? "Bad integer for item " + std::to_string(item) + " in list input"
                                            : "Bad real number in item " + std::to_string(item) + " of list input";
  fatal(unit, what + " (\"" + std::string(tok) + "\")");
}

// What an item expects, in words.
std::string expected(const In& it) { return it.kind == In::integer ? "a whole number" : "a number"; }

// Store the value of token tok into item number item (from 1).  Returned: false when the token
// is no value of the item's kind.
bool assign(int unit, const In& it, int item, std::string_view tok) {
  if (it.kind == In::integer) return scanlistint(tok, *it.i) == Scan::ok;
  if (it.kind == In::real) return scanlistreal(tok, *it.d) == Scan::ok;
  fatal(unit, "item " + std::to_string(item) + " of a free-format read is not a number");
}

// Split "r*value" into its repeat count and value; r = 1 when there is no count.
// False when the count is not a positive integer.
bool repeat(std::string_view tok, long& r, std::string_view& value) {
  std::size_t star = tok.find('*');
  r = 1;
  value = tok;
  if (star == std::string_view::npos) return true;
  if (star == 0) return false;
  r = 0;
  for (std::size_t k = 0; k < star; ++k) {
    if (tok[k] < '0' || tok[k] > '9') return false;
    r = std::min(r * 10 + (tok[k] - '0'), 1L << 31);
  }
  value = tok.substr(star + 1);
  return r > 0;
}

// Read the n items; a token that is no value is fatal, or, when bad is given, ends the read
// with false and the reason in bad (the rest of its line is dropped).
bool readlist(int unit, const In* items, std::size_t n, std::string* bad) {
  Unit& u = inunit(unit);
  std::string_view line;
  std::size_t i = 0, col = 0;
  auto eof = [&] { endofinput(unit, "item " + std::to_string(i + 1) + " of list input"); };
  if (!nextline(u, line)) eof();
  bool nullcomma = true;  // a comma now stands for a null value
  while (i < n) {
    while (col < line.size() && isblank(line[col])) ++col;
    if (col >= line.size()) {
      if (!nextline(u, line)) eof();
      col = 0;
      continue;
    }
    char c = line[col];
    if (c == '/') return true;
    if (c == ',') {
      ++col;
      if (nullcomma) ++i;
      nullcomma = true;
      continue;
    }
    std::size_t b = col;
    while (col < line.size() && !isend(line[col])) ++col;
    std::string_view tok = line.substr(b, col - b), value;
    long r;
    bool ok = repeat(tok, r, value);
    for (long k = 0; ok && k < r && i < n; ++k) {
      if (!value.empty()) ok = assign(unit, items[i], static_cast<int>(i) + 1, value);
      if (ok) ++i;
    }
    if (!ok) {
      if (bad == nullptr) badvalue(unit, items[i], static_cast<int>(i) + 1, tok);
      *bad = expected(items[i]) + ", not \"" + std::string(tok) + "\"";
      return false;
    }
    nullcomma = false;
  }
  return true;
}

}  // namespace

void freerd(int unit, std::initializer_list<In> items) { readlist(unit, items.begin(), items.size(), nullptr); }

void freerd(int unit, std::span<const In> items) { readlist(unit, items.data(), items.size(), nullptr); }

bool freerd(int unit, std::span<const In> items, std::string& bad) {
  return readlist(unit, items.data(), items.size(), &bad);
}

}  // namespace veltraq
