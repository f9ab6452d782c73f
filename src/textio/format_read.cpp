// Formatted reads: fields of lines or records converted into items under a format template.
#include <algorithm>
#include <cstring>
#include <string>

#include "textio/edit.h"
#include "textio/format.h"
#include "textio/template_tree.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Holds the current input line and column; receives the walk's skips and line breaks.
struct ReadSink {
  int unit;
  Unit& u;
  int rec;            // next record to read, 0 for a sequential unit
  bool eofflag;       // end of file sets hiteof instead of stopping
  bool hiteof = false;
  std::string_view line{};
  std::size_t col = 0;
  std::string recbuf{};

  // Start the next line or record; false at the end of the file when the caller asked for the flag.
  bool next() {
    col = 0;
    if (rec > 0) {
      getrecord(unit, u, rec++, recbuf);
      line = recbuf;
      return true;
    }
    if (nextline(u, line)) return true;
    if (!eofflag) endofinput(unit);
    hiteof = true;
    return false;
  }
  void lit(const Op&) { fatal(unit, "literal text in an input format template"); }
  void skip(int n) { col += static_cast<std::size_t>(n); }
  bool slash() { return next(); }
  // The next w characters; fewer (or none) where the line ends.
  std::string_view take(std::size_t w) {
    std::string_view f = col < line.size() ? line.substr(col, w) : std::string_view();
    col += w;
    return f;
  }
};

[[noreturn]] void badfield(ReadSink& s, const char* what, int item, std::string_view f) {
  fatal(s.unit, std::string(what) + " (item " + std::to_string(item) + ", field \"" + std::string(f) + "\")");
}

// Convert one field into an item under its data descriptor.
void get(ReadSink& s, const Tmpl& t, const Op& op, const In& it, int item) {
  switch (op.letter) {
    case 'A': {
      if (it.kind != In::text) fatalkind(s.unit, t, op, item);
      std::string_view f = s.take(op.width ? static_cast<std::size_t>(op.w) : it.n);
      if (f.size() >= it.n) {
        std::memcpy(it.p, f.data() + (f.size() - it.n), it.n);
      } else {
        if (!f.empty()) std::memcpy(it.p, f.data(), f.size());
        std::fill(it.p + f.size(), it.p + it.n, ' ');
      }
      break;
    }
    case 'I': {
      if (it.kind != In::integer) fatalkind(s.unit, t, op, item);
      std::string_view f = s.take(static_cast<std::size_t>(op.w));
      Scan r = scanint(f, *it.i);
      if (r == Scan::bad) badfield(s, "Bad value during integer read", item, f);
      if (r == Scan::overflow) badfield(s, "Value overflowed during integer read", item, f);
      break;
    }
    default: {
      if (it.kind != In::real) fatalkind(s.unit, t, op, item);
      std::string_view f = s.take(static_cast<std::size_t>(op.w));
      Scan r = scanfield(f, op.d, *it.d);
      if (r == Scan::bad) badfield(s, "Bad value during floating point read", item, f);
      if (r == Scan::overflow) badfield(s, "Value overflowed during floating point read", item, f);
      break;
    }
  }
}

// One read statement; rec = 0 for a sequential unit.  Returns false when the end of the
// file was met and eofflag asked for it to be reported.
bool readitems(int unit, int rec, const char* tmpl, const In* items, std::size_t n, bool eofflag) {
  Unit& u = rec > 0 ? unitref(unit) : inunit(unit);
  if (rec > 0 && u.mode != Unit::direct) fatal(unit, "record read from a unit without fixed-length records");
  const Tmpl& t = gettmpl(unit, tmpl);
  ReadSink s{unit, u, rec, eofflag};
  if (!s.next()) return false;
  Walk w(&t);
  for (std::size_t i = 0; i < n; ++i) {
    int k = nextdata(unit, w, s);
    if (k < 0) return false;
    get(s, t, t.ops[static_cast<std::size_t>(k)], items[i], static_cast<int>(i) + 1);
    ++w.ip;
  }
  return advance(w, s) != -2;
}

}  // namespace

void fmtrd(int unit, const char* tmpl, std::initializer_list<In> items) {
  readitems(unit, 0, tmpl, items.begin(), items.size(), false);
}

void fmtrd(int unit, const char* tmpl, std::span<const In> items) {
  readitems(unit, 0, tmpl, items.data(), items.size(), false);
}

void fmtrd(int unit, int rec, const char* tmpl, std::initializer_list<In> items) {
  if (rec < 1) fatalf(unit, "invalid record number %d", rec);
  readitems(unit, rec, tmpl, items.begin(), items.size(), false);
}

void fmtrd(int unit, const char* tmpl, std::initializer_list<In> items, int& eof) {
  eof = readitems(unit, 0, tmpl, items.begin(), items.size(), true) ? 0 : 1;
}

}  // namespace veltraq
