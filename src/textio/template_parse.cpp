// Parsing of format templates into flat node lists, cached by template text.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "textio/template_tree.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int maxcount = 1000000;       // largest repeat count, width or digit count accepted
constexpr double maxwalk = 1e7;         // longest walk between data descriptors, in node visits
                                        // (literals and skips weighted by their columns)
constexpr std::size_t fastslots = 1024;  // pointer-keyed cache in front of the text-keyed map

// Length of a walk through a stretch of nodes: without data descriptors its whole length;
// with them the lengths before the first, after the last and the longest between two.
struct Walk {
  bool data = false;
  double len = 0, pre = 0, suf = 0, max = 0;
};

Walk plain(double len) { return Walk{false, len, len, len, len}; }

// The walk through a and then b.
Walk then(const Walk& a, const Walk& b) {
  if (!a.data && !b.data) return plain(a.len + b.len);
  Walk r{true};
  r.pre = a.data ? a.pre : a.len + b.pre;
  r.suf = b.data ? b.suf : a.suf + b.len;
  r.max = std::max({a.data ? a.max : 0.0, b.data ? b.max : 0.0, a.suf + b.pre, r.pre, r.suf});
  return r;
}

// The walk through ops[begin, end).
Walk walkof(const std::vector<Op>& ops, std::size_t begin, std::size_t end) {
  Walk r = plain(0);
  for (std::size_t i = begin; i < end; ++i) {
    const Op& op = ops[i];
    if (op.kind == Op::data) {
      r = then(r, Walk{true});
    } else if (op.kind == Op::gbegin) {
      auto close = static_cast<std::size_t>(op.jump);
      Walk g = then(walkof(ops, i + 1, close), plain(1));
      // Two repetitions show every stretch between data descriptors; more only lengthen a
      // group without them.
      Walk all = !g.data ? plain(g.len * op.rep) : op.rep > 1 ? then(g, g) : g;
      r = then(r, all);
      i = close;
    } else {
      double cols = op.kind == Op::lit ? static_cast<double>(op.text.size()) : op.kind == Op::skip ? op.w : 1;
      r = then(r, plain(std::max(1.0, cols)));
    }
  }
  return r;
}

// Recursive-descent parser over one template text.
struct Parser {
  int unit;
  const std::string& s;
  std::size_t i = 0;
  Tmpl& t;
  int depth = 0;

  [[noreturn]] void fail(const char* what) {
    fatal(unit, "malformed format template " + s + " at column " + std::to_string(i + 1) + ": " + what);
  }
  void blanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  int peek() {
    blanks();
    return i < s.size() ? std::toupper(static_cast<unsigned char>(s[i])) : -1;
  }
  // An unsigned count (blanks between digits ignored), or -1 when none stands here.
  int number() {
    blanks();
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    long v = 0;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ' ')) {
      if (s[i] != ' ') v = v * 10 + (s[i] - '0');
      if (v > maxcount) fail("count too large");
      ++i;
    }
    return static_cast<int>(v);
  }
  int needcount(int least, const char* what) {
    int v = number();
    if (v < least) fail(what);
    return v;
  }
  void push(Op op) { t.ops.push_back(std::move(op)); }

  void literal() {
    char q = s[i++];
    Op op(Op::lit);
    for (;;) {
      if (i >= s.size()) fail("unterminated literal");
      if (s[i] == q) {
        if (i + 1 < s.size() && s[i + 1] == q) {
          op.text += q;
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      op.text += s[i++];
    }
    push(std::move(op));
  }

  void data(int letter, int rep) {
    ++i;
    Op op(Op::data);
    op.letter = static_cast<char>(letter);
    if (letter == 'A') {
      op.w = number();
      op.width = op.w >= 0;
      if (op.w == 0) fail("zero width");
      if (!op.width) op.w = 0;
    } else {
      op.w = needcount(1, "field width missing");
      if (letter != 'I') {
        if (peek() != '.') fail("digit count missing");
        ++i;
        op.d = needcount(0, "digit count missing");
      }
    }
    if (rep <= 1) {
      push(std::move(op));
      return;
    }
    auto begin = static_cast<int>(t.ops.size());
    Op g(Op::gbegin);
    g.rep = rep;
    g.jump = begin + 2;
    push(std::move(g));
    push(std::move(op));
    Op e(Op::gend);
    e.jump = begin;
    push(std::move(e));
  }

  void group(int rep, bool top) {
    ++i;
    if (++depth >= maxdepth) fail("groups nested too deeply");
    auto begin = static_cast<int>(t.ops.size());
    if (top) t.revert = begin;
    Op g(Op::gbegin);
    g.rep = rep;
    push(std::move(g));
    list(false);
    if (peek() != ')') fail("')' expected");
    ++i;
    --depth;
    Op e(Op::gend);
    e.jump = begin;
    t.ops[static_cast<std::size_t>(begin)].jump = static_cast<int>(t.ops.size());
    push(std::move(e));
  }

  void item(bool top) {
    int rep = number();
    if (rep == 0) fail("zero repeat count");
    int c = peek();
    if (c == '(') {
      group(rep < 0 ? 1 : rep, top);
    } else if (c == 'X') {
      if (rep < 0) fail("skip count missing");
      ++i;
      Op op(Op::skip);
      op.w = rep;
      push(std::move(op));
    } else if (c == 'A' || c == 'I' || c == 'F' || c == 'E') {
      data(c, rep);
    } else if ((c == '\'' || c == '"') && rep < 0) {
      literal();
    } else {
      fail("unknown descriptor");
    }
  }

  // Nodes up to the ")" closing the current list.
  void list(bool top) {
    enum { start, afteritem, afterslash, aftercomma } prev = start;
    for (;;) {
      int c = peek();
      if (c == -1 || c == ')') {
        if (prev == aftercomma) fail("comma before ')'");
        return;
      }
      if (c == ',') {
        if (prev != afteritem && prev != afterslash) fail("unexpected comma");
        ++i;
        prev = aftercomma;
      } else if (c == '/') {
        ++i;
        push(Op(Op::slash));
        prev = afterslash;
      } else {
        if (prev == afteritem) fail("comma expected");
        item(top);
        prev = afteritem;
      }
    }
  }

  void parse() {
    if (peek() != '(') fail("'(' expected");
    ++i;
    list(true);
    if (peek() != ')') fail("')' expected");
    ++i;
    if (peek() != -1) fail("text after the closing ')'");
    for (std::size_t k = static_cast<std::size_t>(t.revert); k < t.ops.size(); ++k)
      if (t.ops[k].kind == Op::data) t.revertdata = true;
    bounded();
  }

  // Nested repeat counts multiply: refuse a template whose walk between two transfers (or
  // with no transfer at all) would run for ever in effect.
  void bounded() {
    Walk all = walkof(t.ops, 0, t.ops.size());
    Walk again = walkof(t.ops, static_cast<std::size_t>(t.revert), t.ops.size());
    double worst = all.data ? std::max({all.max, all.suf + again.pre}) : all.len;
    if (worst > maxwalk) fail("repeat counts make the walk between data descriptors too long");
  }
};

}  // namespace

const Tmpl& gettmpl(int unit, const char* tmpl) {
  struct Slot {
    const char* p = nullptr;
    const Tmpl* t = nullptr;
  };
  static Slot fast[fastslots];
  static std::unordered_map<std::string, std::unique_ptr<Tmpl>> bytext;
  Slot& slot = fast[(reinterpret_cast<std::uintptr_t>(tmpl) >> 3) % fastslots];
  if (slot.p == tmpl && std::strcmp(tmpl, slot.t->src.c_str()) == 0) return *slot.t;
  std::string key(tmpl);
  auto it = bytext.find(key);
  if (it == bytext.end()) {
    auto t = std::make_unique<Tmpl>();
    t->src = key;
    Parser{unit, t->src, 0, *t}.parse();
    it = bytext.emplace(std::move(key), std::move(t)).first;
  }
  slot = Slot{tmpl, it->second.get()};
  return *it->second;
}

void fatalitems(int unit, const Tmpl& t) {
  fatal(unit, "more items than data descriptors in format template " + t.src);
}

void fatalkind(int unit, const Tmpl& t, const Op& op, int item) {
  std::string desc(1, op.letter);
  if (op.width) desc += std::to_string(op.w);
  if (op.letter == 'F' || op.letter == 'E') desc += "." + std::to_string(op.d);
  fatal(unit, "item " + std::to_string(item) + " does not match descriptor " + desc + " of format template " + t.src);
}

}  // namespace veltraq
