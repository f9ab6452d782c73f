// Database files: the direct-access form (fixed records of DBRECL characters, the directory in
// records 1 and 2) and the text form (sections of entry lines, the counts in a trailer).  Both
// carry every entry as the same records under the same templates, so one entry reader serves.
#include "api/database_file.h"

#include <fstream>
#include <sstream>

#include "database/record_layout.h"
#include "textio/edit.h"

namespace veltraq::detail {

namespace {

// A text field, columns from..to (1-based, inclusive), without trailing blanks.
std::string text(const std::string& rec, int from, int to) {
  std::string f = rec.size() >= static_cast<std::size_t>(from) ? rec.substr(from - 1, to - from + 1) : "";
  const std::size_t end = f.find_last_not_of(' ');
  return end == std::string::npos ? "" : f.substr(0, end + 1);
}

// Source of the records of one file: the file name and how a record is named in messages.
struct Source {
  std::string file;
  std::string unit;  // "record" or "line"
};

// The records of one entry and where they came from.
struct Entry {
  std::vector<std::string> recs;
  std::vector<long> where;  // record or line number of each
};

// Reads the real field of columns from..to with d implied fraction digits.
struct Reader {
  const Source& src;
  const Entry& e;
  std::string fault;
  double real(int k, int from, int to, int d) {
    double x = 0.0;
    const std::string& rec = e.recs[k];
    std::string f = rec.size() >= static_cast<std::size_t>(from) ? rec.substr(from - 1, to - from + 1) : "";
    if (scanfield(f, d, x) != Scan::ok && fault.empty())
      fault = src.file + ", " + src.unit + " " + std::to_string(e.where[k]) + ": unreadable number \"" + f +
              "\" in columns " + std::to_string(from) + "-" + std::to_string(to);
    return x;
  }
};

// The descriptive records r, r+1, r+2.
void header(const Entry& e, Species& s) {
  s.name = text(e.recs[0], 2, 21);
  s.formula = text(e.recs[0], 22, 51);
  s.abbreviation = text(e.recs[1], 2, 16);
  s.element_formula = text(e.recs[1], 22, 61);
  s.reference = text(e.recs[2], 2, 13);
  s.date = text(e.recs[2], 22, 30);
}

// Record r+3 of minerals and gases: Gf, Hf, S, V.
void refmg(Reader& r, Species& s) {
  s.G = r.real(3, 7, 18, 1);
  s.H = r.real(3, 21, 32, 1);
  s.S = r.real(3, 35, 42, 3);
  s.V = r.real(3, 45, 52, 3);
}

// A heat-capacity record: a, b, c (and d when taken), the stored scales of b and c undone.
HeatCapacity cprec(Reader& r, int k, bool transition, bool taked) {
  HeatCapacity c;
  c.a = r.real(k, 7, 18, 6);
  c.b = r.real(k, 21, 32, 6) * UNSCB;
  c.c = r.real(k, 35, 46, 6) * UNSCC;
  if (taked) c.d = transition ? r.real(k, 49, 60, 6) : r.real(k, 49, 63, 6);
  return c;
}

Result<Species> mineral(const Source& src, const Entry& e, int nt) {
  Species s;
  s.kind = SpeciesClass::mineral;
  Reader r{src, e, {}};
  header(e, s);
  refmg(r, s);
  // Phases below a transition: a, b, c (d is not taken) and the transition.
  for (int j = 1; j <= nt; ++j) {
    s.cp.push_back(cprec(r, 3 + j, true, false));
    s.transitions.push_back(Transition{r.real(3 + j, 63, 69, 2), r.real(3 + j, 72, 79, 1),
                                       r.real(3 + j, 82, 91, 3), r.real(3 + j, 94, 103, 3)});
  }
  // The last (or only) phase; d is taken only for a mineral without transition.
  s.cp.push_back(cprec(r, 4 + nt, false, nt == 0));
  s.alpha = r.real(5 + nt, 9, 14, 2) * UNSCAL;
  s.kappa = r.real(5 + nt, 17, 24, 1);
  s.kappap = r.real(5 + nt, 27, 32, 2);
  s.kappadp = r.real(5 + nt, 35, 42, 4);
  s.numatoms = r.real(5 + nt, 45, 51, 3);
  s.Tmax = r.real(6 + nt, 9, 15, 2);
  if (!r.fault.empty()) return std::unexpected(Error{r.fault});
  return s;
}

Result<Species> gas(const Source& src, const Entry& e) {
  Species s;
  s.kind = SpeciesClass::gas;
  Reader r{src, e, {}};
  header(e, s);
  refmg(r, s);
  s.cp.push_back(cprec(r, 4, false, true));
  s.Tmax = r.real(5, 9, 15, 2);
  if (!r.fault.empty()) return std::unexpected(Error{r.fault});
  return s;
}

Result<Species> aqueous(const Source& src, const Entry& e) {
  Species s;
  s.kind = SpeciesClass::aqueous;
  Reader r{src, e, {}};
  header(e, s);
  s.G = r.real(3, 7, 16, 0);
  s.H = r.real(3, 19, 28, 0);
  s.S = r.real(3, 33, 40, 3);
  s.a1 = r.real(4, 7, 14, 4) * UNSCA1;
  s.a2 = r.real(4, 19, 26, 4) * UNSCA2;
  s.a3 = r.real(4, 31, 38, 4);
  s.a4 = r.real(4, 43, 50, 4) * UNSCA4;
  s.c1 = r.real(5, 7, 14, 4);
  s.c2 = r.real(5, 19, 26, 4) * UNSCC2;
  s.omega = r.real(5, 31, 38, 4) * UNSCOM;
  s.charge = r.real(5, 50, 52, 0);
  if (!r.fault.empty()) return std::unexpected(Error{r.fault});
  return s;
}

// Records per entry of class c (0..3 minerals with c transitions, 4 gases, 5 aqueous).
int entry_records(int c) { return c < 4 ? MINREC + c : c == 4 ? GASREC : AQSREC; }

Result<Species> entry(const Source& src, const Entry& e, int c) {
  if (c < 4) return mineral(src, e, c);
  return c == 4 ? gas(src, e) : aqueous(src, e);
}

std::unexpected<Error> fail(const std::string& what) { return std::unexpected(Error{what}); }

// An integer field of a directory record or trailer line; false when unreadable.
bool integer(const std::string& f, int& v) {
  std::int32_t x = 0;
  if (scanint(f, x) != Scan::ok) return false;
  v = x;
  return true;
}

// The direct-access form: records 1 and 2 give the six counts and first records.
Result<std::vector<Species>> direct(const std::string& file, const std::string& bytes) {
  const Source src{file, "record"};
  const std::size_t nrec = bytes.size() / DBRECL;
  auto record = [&](std::size_t k) { return bytes.substr((k - 1) * DBRECL, DBRECL); };
  if (nrec < 2) return fail(file + ": too short for the directory of a database");
  int count[6], first[6];
  for (int c = 0; c < 6; ++c)
    if (!integer(record(1).substr(1 + 5 * c, 4), count[c]) || !integer(record(2).substr(1 + 5 * c, 4), first[c]) ||
        count[c] < 0)
      return fail(file + ": records 1 and 2 are not a database directory");
  std::vector<Species> out;
  for (int c = 0; c < 6; ++c) {
    const int n = entry_records(c);
    for (int k = 0; k < count[c]; ++k) {
      const long r0 = first[c] + static_cast<long>(k) * n;
      if (r0 < 3 || static_cast<std::size_t>(r0 + n - 1) > nrec)
        return fail(file + ": the directory points beyond the file's " + std::to_string(nrec) + " records");
      Entry e;
      for (int j = 0; j < n; ++j) {
        e.recs.push_back(record(r0 + j));
        e.where.push_back(r0 + j);
      }
      auto s = entry(src, e, c);
      if (!s) return std::unexpected(s.error());
      out.push_back(std::move(*s));
    }
  }
  return out;
}

// Number of trailer lines of the text form and the heading lines of each class section.
constexpr int TRAILER = 11;
constexpr int HEADINGS = 3;

// The text form: the trailer gives the six counts and the lines before the first section.
Result<std::vector<Species>> sequential(const std::string& file, const std::string& bytes) {
  const Source src{file, "line"};
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  if (lines.size() < TRAILER) return fail(file + ": too short for a text database (no trailer)");
  const std::size_t t0 = lines.size() - TRAILER;
  auto firstint = [&](std::size_t k, int& v) {
    std::istringstream w(lines[k]);
    std::string tok;
    return static_cast<bool>(w >> tok) && integer(tok, v) && v >= 0;
  };
  int count[6], skip = 0;
  for (int c = 0; c < 6; ++c)
    if (!firstint(t0 + c, count[c]))
      return fail(file + ", line " + std::to_string(t0 + c + 1) + ": a species count expected");
  if (!firstint(t0 + 9, skip))
    return fail(file + ", line " + std::to_string(t0 + 10) + ": the number of header lines expected");
  std::vector<Species> out;
  std::size_t at = skip;
  for (int c = 0; c < 6; ++c) {
    at += HEADINGS;
    const int n = entry_records(c);
    for (int k = 0; k < count[c]; ++k) {
      if (at + n > t0) return fail(file + ": the entries run into the trailer (counts do not match the sections)");
      Entry e;
      for (int j = 0; j < n; ++j) {
        e.recs.push_back(lines[at + j]);
        e.where.push_back(static_cast<long>(at + j + 1));
      }
      at += n;
      auto s = entry(src, e, c);
      if (!s) return std::unexpected(s.error());
      out.push_back(std::move(*s));
    }
  }
  return out;
}

}  // namespace

Result<std::vector<Species>> read_database(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return fail(path.string() + ": cannot be opened");
  std::ostringstream all;
  all << f.rdbuf();
  const std::string bytes = all.str();
  // The direct-access form has no line ends: its first record runs DBRECL characters.
  const bool text = bytes.substr(0, DBRECL).find('\n') != std::string::npos;
  auto species = text ? sequential(path.string(), bytes) : direct(path.string(), bytes);
  if (species && species->empty()) return fail(path.string() + ": holds no species");
  return species;
}

}  // namespace veltraq::detail
