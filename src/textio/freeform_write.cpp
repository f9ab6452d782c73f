// Free-format writes: one line of items after a leading blank, separated by single blanks.
#include <string>

#include "textio/edit.h"
#include "textio/freeform.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int listintwidth = 11;  // columns of a free-format integer

void writelist(int unit, const Out* items, std::size_t n) {
  Unit& u = outunit(unit);
  std::string& s = u.out;
  s += ' ';
  for (std::size_t i = 0; i < n; ++i) {
    const Out& it = items[i];
    if (i > 0 && !(it.kind == Out::text && items[i - 1].kind == Out::text)) s += ' ';
    if (it.kind == Out::text)
      s.append(it.p, it.n);
    else if (it.kind == Out::integer)
      editi(s, listintwidth, it.i);
    else
      editlist(s, it.d);
  }
  endoutline(unit, u);
}

}  // namespace

void freewrt(int unit, std::initializer_list<Out> items) { writelist(unit, items.begin(), items.size()); }

void freewrt(int unit, std::span<const Out> items) { writelist(unit, items.data(), items.size()); }

}  // namespace veltraq
