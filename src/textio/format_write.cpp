// Formatted writes: items laid out under a format template onto lines or records.
#include <string>

#include "textio/edit.h"
#include "textio/format.h"
#include "textio/template_tree.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Receives the walk's literals, skips and line breaks.  Skipped columns are held back and
// become blanks only when something is written further right on the same line.
struct WriteSink {
  int unit;
  Unit& u;
  std::string& buf;  // line being built: the unit's output buffer, or a record
  int rec;           // record being written, 0 for a sequential unit
  int pending = 0;

  void pad() {
    if (pending > 0) buf.append(static_cast<std::size_t>(pending), ' ');
    pending = 0;
  }
  void lit(const Op& op) {
    pad();
    buf += op.text;
  }
  void skip(int n) { pending += n; }
  bool slash() {
    endline();
    return true;
  }
  void endline() {
    pending = 0;
    if (rec > 0) {
      putrecord(unit, u, rec++, buf);
      buf.clear();
    } else {
      endoutline(unit, u);
    }
  }
};

// Edit one item under its data descriptor.
void put(WriteSink& s, const Tmpl& t, const Op& op, const Out& it, int item) {
  s.pad();
  switch (op.letter) {
    case 'A':
      if (it.kind != Out::text) fatalkind(s.unit, t, op, item);
      edita(s.buf, op.w, it.p, it.n);
      break;
    case 'I':
      if (it.kind != Out::integer) fatalkind(s.unit, t, op, item);
      editi(s.buf, op.w, it.i);
      break;
    case 'F':
      if (it.kind != Out::real) fatalkind(s.unit, t, op, item);
      editf(s.buf, op.w, op.d, it.d);
      break;
    default:
      if (it.kind != Out::real) fatalkind(s.unit, t, op, item);
      edite(s.buf, op.w, op.d, it.d);
      break;
  }
}

// One write statement; rec = 0 for a sequential unit.
void writeitems(int unit, int rec, const char* tmpl, const Out* items, std::size_t n) {
  std::string recbuf;  // the record of a direct write
  Unit& u = rec > 0 ? unitref(unit) : outunit(unit);
  if (rec > 0 && u.mode != Unit::direct) fatal(unit, "record write to a unit without fixed-length records");
  if (rec < 0 || (rec == 0 && u.mode == Unit::direct)) fatalf(unit, "invalid record number %d", rec);
  const Tmpl& t = gettmpl(unit, tmpl);
  WriteSink s{unit, u, rec > 0 ? recbuf : u.out, rec};
  Walk w(&t);
  for (std::size_t i = 0; i < n; ++i) {
    int k = nextdata(unit, w, s);
    put(s, t, t.ops[static_cast<std::size_t>(k)], items[i], static_cast<int>(i) + 1);
    ++w.ip;
  }
  advance(w, s);
  s.endline();
}

}  // namespace

void fmtwrt(int unit, const char* tmpl, std::initializer_list<Out> items) {
  writeitems(unit, 0, tmpl, items.begin(), items.size());
}

void fmtwrt(int unit, const char* tmpl, std::span<const Out> items) {
  writeitems(unit, 0, tmpl, items.data(), items.size());
}

void editereal(std::string& s, int w, int d, double x) { edite(s, w, d, x); }

void editfreal(std::string& s, int w, int d, double x) { editf(s, w, d, x); }

Unit* lineunit(int unit) { return unitref(unit).mode == Unit::none ? nullptr : &outunit(unit); }

Unit& linesink(int unit) { return outunit(unit); }

std::string& linebuffer(Unit& u) { return u.out; }

void endline(int unit, Unit& u) { endoutline(unit, u); }

void fmtwrt(int unit, int rec, const char* tmpl, std::initializer_list<Out> items) {
  if (rec < 1) fatalf(unit, "invalid record number %d", rec);
  writeitems(unit, rec, tmpl, items.begin(), items.size());
}

}  // namespace veltraq
