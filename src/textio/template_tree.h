// Parsed format templates and the walk over them shared by formatted reads and writes.
// Internal to textio.
#pragma once

#include <string>
#include <vector>

namespace veltraq {

// One node of a parsed template, laid out flat: a group is bracketed by gbegin and gend.
struct Op {
  enum Kind : unsigned char { data, lit, skip, slash, gbegin, gend };
  Kind kind;
  char letter = 0;   // data: 'A', 'I', 'F' or 'E'
  bool width = true; // data: false for A written without a width
  int w = 0;         // data: field width; skip: column count
  int d = 0;         // data: digits after the point (F, E)
  int rep = 1;       // gbegin: repeat count
  int jump = 0;      // gbegin: index of its gend; gend: index of its gbegin
  std::string text;  // lit: the literal text

  explicit Op(Kind k) : kind(k) {}
};

// A template parsed into its nodes.
struct Tmpl {
  std::string src;       // template text
  std::vector<Op> ops;
  int revert = 0;        // index where reversion resumes
  bool revertdata = false;  // a data descriptor lies between revert and the end
};

// Deepest group nesting accepted.
inline constexpr int maxdepth = 64;

// The parsed tree of tmpl, parsed on first use; a malformed template is fatal on unit.
const Tmpl& gettmpl(int unit, const char* tmpl);

// Fatal: more items than the template has descriptors for.
[[noreturn]] void fatalitems(int unit, const Tmpl& t);
// Fatal: item number item (from 1) does not match the descriptor op.
[[noreturn]] void fatalkind(int unit, const Tmpl& t, const Op& op, int item);

// Position of a walk through a template.
struct Walk {
  const Tmpl* t;
  int ip = 0;
  int depth = 0;
  int cnt[maxdepth];  // repeats left in each open group

  explicit Walk(const Tmpl* tt) : t(tt) {}
};

// Carry out nodes from w.ip until a data descriptor: returns its index, -1 at the final ")",
// -2 when the sink's slash() asks to stop.  Sink provides lit(const Op&), skip(int), slash().
template <class Sink>
int advance(Walk& w, Sink& s) {
  const std::vector<Op>& ops = w.t->ops;
  const int n = static_cast<int>(ops.size());
  while (w.ip < n) {
    const Op& op = ops[static_cast<std::size_t>(w.ip)];
    switch (op.kind) {
      case Op::data:
        return w.ip;
      case Op::lit:
        s.lit(op);
        break;
      case Op::skip:
        s.skip(op.w);
        break;
      case Op::slash:
        if (!s.slash()) return -2;
        break;
      case Op::gbegin:
        w.cnt[w.depth++] = op.rep;
        break;
      case Op::gend:
        if (--w.cnt[w.depth - 1] > 0) {
          w.ip = op.jump + 1;
          continue;
        }
        --w.depth;
        break;
    }
    ++w.ip;
  }
  return -1;
}

// Walk to the data descriptor for the next item, reverting at the final ")" (the sink's
// newline() ends the current line); -2 when the sink stops.  Fatal when the template has no
// descriptor left to revert to.
template <class Sink>
int nextdata(int unit, Walk& w, Sink& s) {
  for (;;) {
    int k = advance(w, s);
    if (k != -1) return k;
    if (!w.t->revertdata) fatalitems(unit, *w.t);
    if (!s.slash()) return -2;
    w.ip = w.t->revert;
    w.depth = 0;
  }
}

}  // namespace veltraq
