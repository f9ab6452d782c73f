// Parsing of format templates into flat node lists, cached by template text.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "textio/template_tree.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace {

constexpr int maxcount = 1000000;       // largest repeat count, width or digit count accepted
constexpr std::size_t fastslots = 1024;  // pointer-keyed cache in front of the text-keyed map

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
