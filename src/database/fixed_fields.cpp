// Record templates turned into field positions, and fields read from a line under them.
#include "database/fixed_fields.h"

#include <algorithm>
#include <cstring>

#include "common/field_scan.h"

namespace veltraq {

namespace thermo {

namespace {

// Parser of the template subset: position i in t, the column reached so far.
struct LayoutParser {
  std::string_view t;
  std::size_t i = 0;
  // Zero-based, and carried on through nested and repeated groups; it grows by the width of each
  // field and by each skipped column.
  std::size_t col = 0;
  std::vector<FieldSpec> out{};

  void blanks() {
    while (i < t.size() && t[i] == ' ') ++i;
  }
  bool digit() const { return i < t.size() && t[i] >= '0' && t[i] <= '9'; }
  // Gives 0 without advancing when no digit stands here, so callers for which a number is required
  // test digit() first.
  int number() {
    int n = 0;
    while (digit()) n = n * 10 + (t[i++] - '0');
    return n;
  }
  std::string fault(const char* what) const {
    return std::string("record template \"") + std::string(t) + "\": " + what + " at character " +
           std::to_string(i + 1);
  }

  // The items of a group up to its closing parenthesis (which is consumed).
  std::expected<void, std::string> group() {
    for (;;) {
      blanks();
      if (i >= t.size()) return std::unexpected(fault("unclosed group"));
      if (t[i] == ')') {
        ++i;
        return {};
      }
      // Commas are merely stepped over, so items may also follow each other without one.
      if (t[i] == ',') {
        ++i;
        continue;
      }
      auto r = item();
      if (!r) return r;
    }
  }

  // One item with its optional repeat count.
  std::expected<void, std::string> item() {
    const int rep = digit() ? number() : 1;
    blanks();
    if (i >= t.size()) return std::unexpected(fault("item missing"));
    // Clearing bit 0x20 folds a lower-case letter to its capital; the parenthesis is tested on the
    // raw character because the mask would change it.
    const char c = static_cast<char>(t[i] & ~0x20);
    if (t[i] == '(') {
      const std::size_t start = ++i;
      // The group's text is parsed again for each repetition while col runs on: 2(a3,1x) gives
      // fields at columns 0 and 4 and leaves col at 8. The last pass leaves i behind the closing
      // parenthesis.
      for (int k = 0; k < rep; ++k) {
        i = start;
        auto r = group();
        if (!r) return r;
      }
      return {};
    }
    ++i;
    if (c == 'X') {
      col += static_cast<std::size_t>(rep);
      return {};
    }
    if (c != 'A' && c != 'I' && c != 'F') return std::unexpected(fault("unknown descriptor"));
    if (!digit()) return std::unexpected(fault("width missing"));
    FieldSpec f{c, 0, static_cast<std::size_t>(number()), 0};
    if (c == 'F') {
      // The point is required but digits after it are not: "f9." gives 0 decimals.
      if (i >= t.size() || t[i] != '.') return std::unexpected(fault("decimals missing"));
      ++i;
      f.d = number();
    }
    // Each repetition becomes a field of its own: (a3,2f6.2) gives columns 0, 3 and 9.
    for (int k = 0; k < rep; ++k) {
      f.col = col;
      out.push_back(f);
      col += f.w;
    }
    return {};
  }
};

// The w characters of line from column col; fewer (or none) where the line ends.
std::string_view take(std::string_view line, std::size_t col, std::size_t w) {
  // The test keeps substr from throwing when the line ends before the field; substr itself
  // shortens a field that the line cuts off.
  return col < line.size() ? line.substr(col, w) : std::string_view();
}

std::string badfield(const char* what, std::size_t item, std::string_view f) {
  return std::string(what) + " (item " + std::to_string(item) + ", field \"" + std::string(f) +
         "\")";
}

}  // namespace

std::expected<std::vector<FieldSpec>, std::string> field_layout(std::string_view tmpl) {
  LayoutParser p{tmpl};
  p.blanks();
  if (p.i >= tmpl.size() || tmpl[p.i] != '(') return std::unexpected(p.fault("no opening parenthesis"));
  ++p.i;
  auto r = p.group();
  if (!r) return std::unexpected(r.error());
  // A member of a local object is not moved implicitly; without the move the vector would be
  // copied.
  return std::move(p.out);
}

// Items are stored one by one as they are read, so after an error those before the failing one
// already hold new values.
std::expected<void, std::string> read_fields(std::string_view line,
                                             const std::vector<FieldSpec>& layout,
                                             std::initializer_list<FieldItem> items) {
  std::size_t k = 0;
  for (const FieldItem& it : items) {
    // The template is not started again when its fields run out; fewer items than fields is
    // accepted, and the remaining fields are not looked at.
    if (k >= layout.size()) return std::unexpected("more items than fields in the record template");
    // The increment comes first, so k in the messages below counts items from 1.
    const FieldSpec& f = layout[k++];
    const std::string_view s = take(line, f.col, f.w);
    if (f.letter == 'A') {
      if (it.kind != FieldItem::text) return std::unexpected(badfield("Text field for a number", k, s));
      // As the A edit: the rightmost n characters of a wider field, a narrower one blank-padded.
      if (s.size() >= it.n) {
        // A field "abcde" read into 3 characters gives "cde".
        std::memcpy(it.p, s.data() + (s.size() - it.n), it.n);
      } else {
        // A field beyond the end of the line is a view with a null pointer, which memcpy must not
        // be given even for zero bytes; the item then becomes all blanks.
        if (!s.empty()) std::memcpy(it.p, s.data(), s.size());
        std::fill(it.p + s.size(), it.p + it.n, ' ');
      }
    } else if (f.letter == 'I') {
      if (it.kind != FieldItem::integer) return std::unexpected(badfield("Integer field for another item", k, s));
      const Scan r = scanint(s, *it.i);
      if (r == Scan::bad) return std::unexpected(badfield("Bad value during integer read", k, s));
      if (r == Scan::overflow) return std::unexpected(badfield("Value overflowed during integer read", k, s));
    } else {
      if (it.kind != FieldItem::real) return std::unexpected(badfield("Real field for another item", k, s));
      if (scanfield(s, f.d, *it.d) != Scan::ok)
        return std::unexpected(badfield("Bad value during floating point read", k, s));
    }
  }
  return {};
}

}  // namespace thermo

}  // namespace veltraq
