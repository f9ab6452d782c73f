// Reading the species of a database into memory: the directory walk over the records of a
// direct-access database, the sections of a text database, and the entry parsers both share.
#include "database/species_table.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "common/field_scan.h"
#include "database/fixed_fields.h"
#include "database/record_layout.h"
#include "species/ordering.h"

namespace veltraq {

namespace thermo {

namespace {

constexpr int HEADLN = 3;  // heading lines of each class section of a text database
// The largest file taken for a database, bytes: far above any that the directory's four-digit
// fields can describe (about 12 MB of records), so that a file beyond it is refused unread.
constexpr std::uintmax_t MAXFILE = 64u << 20;

// Line k (from 0) of an entry with its record (or line) number, or why it cannot be read.
using EntryLines =
    std::function<std::expected<std::pair<std::string_view, int>, RecordFault>(int)>;

// The field layouts of the record templates, parsed once per table.
struct Layouts {
  std::vector<FieldSpec> nam, abr, ref, refm, trn, cp, vol, tmax, ord, refa, hkfa, hkfc;
  Layouts() {
    auto get = [](const char* t) { return field_layout(t).value(); };
    nam = get(namfmt), abr = get(abrfmt), ref = get(reffmt), refm = get(refmfmt);
    trn = get(trnfmt), cp = get(cpfmt), vol = get(volfmt), tmax = get(tmaxfmt), ord = get(ordfmt);
    refa = get(refafmt), hkfa = get(hkfafmt), hkfc = get(hkfcfmt);
  }
};

// Reads the lines of one entry in order; the first failure is kept and stops further reads.
struct EntryReader {
  // Held by reference: the line source must outlive the reader.
  const EntryLines& lines;
  std::optional<RecordFault> fault{};

  bool read(int k, const std::vector<FieldSpec>& layout, std::initializer_list<FieldItem> items) {
    // After a failure the remaining destinations keep the values they had. The entry parsers can
    // therefore list their reads without testing each one and look at fault once at the end.
    if (fault) return false;
    auto line = lines(k);
    if (!line) {
      fault = line.error();
      return false;
    }
    auto r = read_fields(line->first, layout, items);
    if (!r) {
      // The number comes with the line, so the same code reports a record number for a
      // direct-access database and a line number for a text one.
      fault = RecordFault{line->second, r.error()};
      return false;
    }
    return true;
  }
};

// The abbreviation and reference lines 1 and 2 of an entry.
void readinfo(const Layouts& L, const EntryLines& lines, SpeciesInfo& info, TableEntry& e) {
  // A reader of its own keeps a fault in these two lines apart from one in the numeric lines, and
  // they are read even when the numeric lines failed.
  EntryReader r{lines};
  r.read(1, L.abr, {info.abbreviation, info.element_formula});
  r.read(2, L.ref, {info.reference, info.date});
  e.info_fault = r.fault;
}

// The ordering record of a mineral of the seventh class into m; a word or values the
// equations cannot take are the record's fault.
void readordering(const Layouts& L, const EntryLines& lines, EntryReader& r, MineralData& m) {
  Text<8> word;
  std::array<double, 6> v{};
  if (!r.read(MINREC, L.ord, {word, v[0], v[1], v[2], v[3], v[4], v[5]})) return;
  auto o = ordering_term(word.trimmed(), v);
  if (!o) {
    r.fault = RecordFault{lines(MINREC)->second, o.error()};
    return;
  }
  m.ordering = *o;
}

// Mineral with n transitions (ordered: with the ordering record): the stored values read and
// the scales undone as the calculator loads them (d of every phase of a mineral with
// transitions is left 0).
void readmineral(const Layouts& L, const EntryLines& lines, int n, bool ordered, MineralData& m,
                 StoredMineral& st, TableEntry& e) {
  EntryReader r{lines};
  m.ntr = n;
  r.read(0, L.nam, {m.info.name, m.info.formula});
  r.read(3, L.refm, {m.G, m.H, m.S, m.V});
  if (n == 0) {
    CpCoefficients& c = st.cp[0];
    r.read(4, L.cp, {c.a, c.b, c.c, c.d});
  } else {
    for (int j = 1; j <= n; ++j) {
      CpCoefficients& c = st.cp[j - 1];
      PhaseTransition& t = m.transition[j - 1];
      double dunused = 0.0;
      r.read(3 + j, L.trn, {c.a, c.b, c.c, dunused, t.T, t.H, t.V, t.dPdT});
    }
    CpCoefficients& c = st.cp[n];
    r.read(4 + n, L.cp, {c.a, c.b, c.c});
  }
  r.read(5 + n, L.vol, {st.alpha, m.kappa, m.kappap, m.kappadp, m.numatoms});
  r.read(6 + n, L.tmax, {m.tmax});
  if (ordered) readordering(L, lines, r, m);
  for (int p = 0; p <= n; ++p) {
    m.cp[p] = st.cp[p];
    if (n > 0) m.cp[p].d = 0.0;
    m.cp[p].b *= UNSCB;
    m.cp[p].c *= UNSCC;
  }
  m.alpha = st.alpha;
  m.alpha *= UNSCAL;
  e.fault = r.fault;
  readinfo(L, lines, m.info, e);
}

void readgas(const Layouts& L, const EntryLines& lines, GasData& g, TableEntry& e) {
  EntryReader r{lines};
  r.read(0, L.nam, {g.info.name, g.info.formula});
  r.read(3, L.refm, {g.G, g.H, g.S, g.V});
  r.read(4, L.cp, {g.cp.a, g.cp.b, g.cp.c, g.cp.d});
  r.read(5, L.tmax, {g.tmax});
  // The scales are undone whether or not the reads succeeded, so e.fault decides if the numbers
  // mean anything.
  g.cp.b *= UNSCB;
  g.cp.c *= UNSCC;
  e.fault = r.fault;
  readinfo(L, lines, g.info, e);
}

void readaqueous(const Layouts& L, const EntryLines& lines, AqueousData& a, TableEntry& e) {
  EntryReader r{lines};
  r.read(0, L.nam, {a.info.name, a.info.formula});
  r.read(3, L.refa, {a.G, a.H, a.S});
  r.read(4, L.hkfa, {a.a1, a.a2, a.a3, a.a4});
  r.read(5, L.hkfc, {a.c1, a.c2, a.omega, a.charge});
  // a3, c1 and charge are stored unscaled and need no factor.
  a.a1 *= UNSCA1;
  a.a2 *= UNSCA2;
  a.a4 *= UNSCA4;
  a.c2 *= UNSCC2;
  a.omega *= UNSCOM;
  e.fault = r.fault;
  readinfo(L, lines, a.info, e);
}

// The records of the entry beginning at record rec of the image.
EntryLines recordlines(const RecordImage& image, int rec) {
  // The image is captured by reference and the views point into its bytes, so it must outlive the
  // returned function.
  return [&image, rec](int off) -> std::expected<std::pair<std::string_view, int>, RecordFault> {
    auto r = image.record(rec + off);
    if (!r) return std::unexpected(RecordFault{rec + off, r.error()});
    return std::pair{*r, rec + off};
  };
}

// Records of an entry of class k (0..6).
int entryrecs(int k) {
  return k < 4 ? MINREC + k : k == 4 ? GASREC : k == 5 ? AQSREC : ORDREC;
}
SpeciesClass classof(int k) {
  return k < 4 || k == ORDCLS ? SpeciesClass::mineral : k == 4 ? SpeciesClass::gas : SpeciesClass::aqueous;
}

// Appends the entry of class k beginning at record rec, whose lines come from lines.
void addentry(SpeciesTable& t, const Layouts& L, const EntryLines& lines, int k, int rec) {
  TableEntry e;
  e.cls = classof(k);
  e.ntr = k < 4 ? k : 0;
  e.ordered = k == ORDCLS;
  e.record = rec;
  if (e.cls == SpeciesClass::mineral) {
    e.index = static_cast<int>(t.minerals.size());
    MineralData& m = t.minerals.emplace_back();
    readmineral(L, lines, e.ntr, e.ordered, m, t.stored_minerals.emplace_back(), e);
  } else if (e.cls == SpeciesClass::gas) {
    e.index = static_cast<int>(t.gases.size());
    readgas(L, lines, t.gases.emplace_back(), e);
  } else {
    e.index = static_cast<int>(t.aqueous.size());
    readaqueous(L, lines, t.aqueous.emplace_back(), e);
  }
  t.entries.push_back(std::move(e));
}

// The name index of a complete table.
void indexnames(SpeciesTable& t) {
  t.by_name.clear();
  t.by_name.reserve(t.entries.size());
  for (std::size_t j = 0; j < t.entries.size(); ++j)
    t.by_name.emplace_back(t.info(t.entries[j]).name, static_cast<int>(j));
  // Equal names are ordered by entry number, so find meets duplicates in table order.
  std::sort(t.by_name.begin(), t.by_name.end(), [](const auto& a, const auto& b) {
    const auto va = a.first.view(), vb = b.first.view();
    return va != vb ? va < vb : a.second < b.second;
  });
}

// The lines of a text, split as the sequential reader splits them (LF, CR or CR LF).
std::vector<std::string_view> splitlines(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    // A last line without a line end is kept, while a line end at the very end of the text adds no
    // empty line.
    std::size_t j = i;
    while (j < s.size() && s[j] != '\n' && s[j] != '\r') ++j;
    out.push_back(s.substr(i, j - i));
    // CR LF must count as one line end. Otherwise an empty line would follow each line and shift
    // every later line number.
    if (j < s.size() && s[j] == '\r' && j + 1 < s.size() && s[j + 1] == '\n') ++j;
    i = j + 1;
  }
  return out;
}

// The first blank- or comma-separated token of a line read as an integer.
std::expected<int, std::string> firstint(std::string_view line, int lineno) {
  std::size_t i = line.find_first_not_of(" \t,");
  // When the token reaches the end of the line j is npos, and substr cuts the length to what is
  // there. An i of npos is tested before substr, which would throw on it.
  std::size_t j = i == std::string_view::npos ? i : line.find_first_of(" \t,", i);
  std::int32_t v = 0;
  if (i == std::string_view::npos || scanlistint(line.substr(i, j - i), v) != Scan::ok)
    return std::unexpected("line " + std::to_string(lineno) + ": a count expected");
  return v;
}

std::string faultmsg(const RecordFault& f, const char* what) {
  return std::string(what) + " " + std::to_string(f.record) + ": " + f.message;
}

}  // namespace

std::expected<OrderingTerm, std::string> ordering_term(std::string_view word, const std::array<double, 6>& v) {
  const std::size_t end = word.find_last_not_of(' ');
  word = word.substr(0, end == std::string_view::npos ? 0 : end + 1);
  OrderingTerm o;
  if (word == ordlan) {
    o.model = OrderingModel::landau;
    o.Tc0 = v[0], o.Smax = v[1], o.Vmax = v[2];
  } else if (word == ordbw) {
    o.model = OrderingModel::bragg_williams;
    o.dH = v[0], o.dV = v[1], o.W = v[2], o.Wv = v[3], o.n = v[4], o.factor = v[5];
  } else {
    return std::unexpected("ordering model \"" + std::string(word) + "\" is neither " + ordlan + " nor " + ordbw);
  }
  if (auto why = ordering_fault(o)) return std::unexpected(*why);
  return o;
}

const TableEntry* SpeciesTable::at_record(int rec) const {
  auto it = std::lower_bound(entries.begin(), entries.end(), rec,
                             [](const TableEntry& e, int r) { return e.record < r; });
  // Records grow along the entries when the directory is consistent; otherwise search all.
  if (it != entries.end() && it->record == rec) return &*it;
  // Reached when the binary search misses, either because the record is absent or because the
  // entries are not in record order.
  for (const TableEntry& e : entries)
    if (e.record == rec) return &e;
  return nullptr;
}

const TableEntry* SpeciesTable::find(std::string_view name, std::optional<SpeciesClass> cls) const {
  const Text<20> key(name);
  // The name field is 20 characters wide (a20), so a longer name finds nothing, even if only
  // trailing blanks make it longer.
  if (name.size() > 20) return nullptr;
  // by_name is sorted by the same view, so this lands on the first entry of that name. The loop
  // then walks its duplicates until one has the wanted class; without a class the first one is
  // taken.
  auto lo = std::lower_bound(by_name.begin(), by_name.end(), key.view(),
                             [](const auto& p, std::string_view k) { return p.first.view() < k; });
  for (; lo != by_name.end() && lo->first == key; ++lo) {
    const TableEntry& e = entries[static_cast<std::size_t>(lo->second)];
    if (!cls || e.cls == *cls) return &e;
  }
  return nullptr;
}

const SpeciesInfo& SpeciesTable::info(const TableEntry& e) const {
  // The index counts within the vector of the entry's own class, so it means nothing without
  // e.cls.
  const auto i = static_cast<std::size_t>(e.index);
  if (e.cls == SpeciesClass::mineral) return minerals[i].info;
  if (e.cls == SpeciesClass::gas) return gases[i].info;
  return aqueous[i].info;
}

std::optional<RecordFault> SpeciesTable::first_fault() const {
  // Faults come in entry order, and within an entry a numeric fault goes before one in the
  // abbreviation or reference lines.
  for (const TableEntry& e : entries) {
    if (e.fault) return e.fault;
    if (e.info_fault) return e.info_fault;
  }
  return std::nullopt;
}

std::expected<std::string_view, std::string> RecordImage::record(int rec) const {
  const auto len = static_cast<std::size_t>(DBRECL);
  // Checked before the conversion to an unsigned type, where a negative offset would become a huge
  // one.
  if (rec < 1) return std::unexpected("invalid record number " + std::to_string(rec));
  // Records count from 1 and follow each other without separators: record 3 starts at byte 228 and
  // needs 342 bytes in the file. A partly present last record counts as beyond the end.
  const auto off = static_cast<std::size_t>(rec - 1) * len;
  if (off + len > bytes.size())
    return std::unexpected("End of file: record " + std::to_string(rec) + " beyond end of file");
  return std::string_view(bytes).substr(off, len);
}

std::expected<std::string, std::string> read_file(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are; translated line ends would shift the record offsets.
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::unexpected("cannot open " + path.string());
  std::ostringstream s;
  // For an empty file this sets the fail state of s and not of f, so the result is an empty string
  // and no error.
  s << f.rdbuf();
  if (f.bad()) return std::unexpected("cannot read " + path.string());
  return std::move(s).str();
}

std::expected<Directory, std::string> read_directory(const RecordImage& image) {
  const auto layout = field_layout(dirfmt7).value();
  Directory d;
  for (int r = 1; r <= 2; ++r) {
    auto rec = image.record(r);
    if (!rec) return std::unexpected(rec.error());
    std::array<int, NCLASS>& v = r == 1 ? d.count : d.first;
    auto ok = read_fields(*rec, layout, {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    if (!ok) return std::unexpected("record " + std::to_string(r) + ": " + ok.error());
  }
  return d;
}

SpeciesTable direct_access_table(const RecordImage& image, const Directory& dir) {
  const Layouts L;
  SpeciesTable t;
  t.directory = dir;
  for (int k = 0; k < NCLASS; ++k) {
    // A negative count is taken as no entries.
    const int n = std::max(dir.count[k], 0);
    for (int j = 0; j < n; ++j) {
      // Entries of a class follow each other directly: one-transition minerals starting at record
      // 24 are at 24, 32, 40. A record that cannot be read marks its entry, and the walk goes on.
      const int rec = dir.first[k] + j * entryrecs(k);
      EntryLines lines = recordlines(image, rec);
      addentry(t, L, lines, k, rec);
    }
  }
  indexnames(t);
  return t;
}

SpeciesTable entry_at(const RecordImage& image, int rec, SpeciesClass cls, int ntr, bool ordered) {
  const Layouts L;
  SpeciesTable t;
  EntryLines lines = recordlines(image, rec);
  const int k = cls == SpeciesClass::mineral ? (ordered ? ORDCLS : ntr) : cls == SpeciesClass::gas ? 4 : 5;
  addentry(t, L, lines, k, rec);
  indexnames(t);
  return t;
}

std::expected<SpeciesTable, std::string> text_database_table(std::string_view text) {
  const std::vector<std::string_view> lines = splitlines(text);
  const int nlines = static_cast<int>(lines.size());
  if (nlines < TRLLIN) return std::unexpected("text database without its trailer of 11 lines");
  const int trl = nlines - TRLLIN;  // index of the first trailer line
  Directory d;
  // Line 7 of the trailer counts the minerals with an ordering term, whose section follows the
  // aqueous species; a file without them has a free line there.
  const std::optional<int> nord = ordering_count(lines[static_cast<std::size_t>(trl + TRLORD)]);
  if (nord && (*nord < 0 || *nord > DBDIRF))
    return std::unexpected("trailer counts give a directory beyond its four-digit fields (0 to 9999)");
  d.count[ORDCLS] = nord.value_or(0);
  for (int k = 0; k < ORDCLS; ++k) {
    auto n = firstint(lines[static_cast<std::size_t>(trl + k)], trl + k + 1);
    if (!n) return std::unexpected(n.error());
    if (*n < 0 || *n > DBDIRF)
      return std::unexpected("trailer counts give a directory beyond its four-digit fields (0 to 9999)");
    d.count[static_cast<std::size_t>(k)] = *n;
  }
  auto lskip = firstint(lines[static_cast<std::size_t>(trl + 9)], trl + 10);
  if (!lskip) return std::unexpected(lskip.error());
  d.first[0] = REC1M1;
  for (int k = 1; k < NCLASS; ++k) d.first[k] = d.first[k - 1] + entryrecs(k - 1) * d.count[k - 1];
  if (d.count[ORDCLS] == 0) d.first[ORDCLS] = 0;  // as the directory without the seventh class reads
  if (d.first[5] > DBDIRF || (d.count[ORDCLS] > 0 && d.first[ORDCLS] > DBDIRF))
    return std::unexpected("trailer counts give a directory beyond its four-digit fields (0 to 9999)");
  const Layouts L;
  SpeciesTable t;
  t.directory = d;
  int next = std::max(*lskip, 0);  // index of the next line to read
  for (int k = 0; k < NCLASS; ++k) {
    if (k == ORDCLS && !nord) break;  // no section of minerals with an ordering term
    next += HEADLN;
    for (int j = 0; j < d.count[k]; ++j) {
      const int rec = d.first[k] + j * entryrecs(k);
      const int start = next;
      EntryLines get = [&lines, start, nlines](int off)
          -> std::expected<std::pair<std::string_view, int>, RecordFault> {
        const int i = start + off;
        if (i >= nlines) return std::unexpected(RecordFault{i + 1, "End of file"});
        return std::pair{lines[static_cast<std::size_t>(i)], i + 1};
      };
      addentry(t, L, get, k, rec);
      const TableEntry& e = t.entries.back();
      if (e.fault) return std::unexpected(faultmsg(*e.fault, "line"));
      if (e.info_fault) return std::unexpected(faultmsg(*e.info_fault, "line"));
      next += entryrecs(k);
    }
  }
  // The sections end where the trailer begins: else a count disagrees with its entries, and
  // an entry would be lost (or a heading read as one).
  if (next != trl)
    return std::unexpected("the species counts of the trailer do not match the entries: the sections they give end "
                           "at line " + std::to_string(next) + ", the trailer begins at line " +
                           std::to_string(trl + 1));
  indexnames(t);
  return t;
}

bool is_direct_access(std::string_view content) {
  const std::string_view first = content.substr(0, static_cast<std::size_t>(DBRECL));
  // Fixed-length records have no line ends, so one within the first 114 characters marks a text
  // database. Empty content counts as direct access and then fails on reading record 1.
  return first.find_first_of("\r\n") == std::string_view::npos;
}

namespace {

// The first n bytes of a file (fewer when it is shorter; empty when it cannot be read).
std::string file_head(const std::filesystem::path& path, std::size_t n) {
  std::ifstream f(path, std::ios::binary);
  std::string head(n, '\0');
  f.read(head.data(), static_cast<std::streamsize>(n));
  head.resize(f ? n : static_cast<std::size_t>(std::max<std::streamsize>(f.gcount(), 0)));
  return head;
}

// Why the directory of a direct-access database cannot be walked; empty when it can.
std::string bad_directory(const Directory& d) {
  for (int k = 0; k < NCLASS; ++k)
    if (d.count[static_cast<std::size_t>(k)] < 0)
      return "record 1: the count of class " + std::to_string(k + 1) + " is negative (" +
             std::to_string(d.count[static_cast<std::size_t>(k)]) + ")";
  return {};
}

}  // namespace

// Records a direct-access database with directory d holds: up to the last of its last entry.
// Given: d, a directory whose counts are not negative.  Returned: the record count.
int directory_records(const Directory& d) {
  int last = 2;  // the directory itself
  for (int k = 0; k < NCLASS; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (d.count[i] > 0) last = std::max(last, d.first[i] + d.count[i] * entryrecs(k) - 1);
  }
  return last;
}

std::string truncated_direct_access(const std::filesystem::path& path) {
  const std::string head = file_head(path, 2 * DBRECL);
  if (head.size() != 2 * DBRECL || !is_direct_access(head)) return {};
  const auto dir = read_directory(RecordImage{head});
  if (!dir || !bad_directory(*dir).empty()) return {};
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  const int expected = directory_records(*dir);
  if (ec || size >= static_cast<std::uintmax_t>(expected) * DBRECL) return {};
  return path.string() + ": truncated: its directory gives " + std::to_string(expected) + " records of " +
         std::to_string(DBRECL) + " characters (" + std::to_string(static_cast<std::uintmax_t>(expected) * DBRECL) +
         " bytes), the file holds " + std::to_string(size) + " bytes (" + std::to_string(size / DBRECL) +
         " whole records)";
}

std::expected<SpeciesTable, std::string> read_species_file(const std::filesystem::path& path) {
  const std::string where = path.string() + ": ";
  // A folder, a file too large for a database and a bad directory are refused before the file
  // is read into memory.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::unexpected(where + "a folder, not a database file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > MAXFILE)
    return std::unexpected(where + std::to_string(size) + " bytes, larger than any database (at most " +
                           std::to_string(MAXFILE >> 20) + " MB)");
  if (const std::string head = file_head(path, 2 * DBRECL); head.size() == 2 * DBRECL && is_direct_access(head)) {
    auto dir = read_directory(RecordImage{head});
    if (!dir) return std::unexpected(where + dir.error());
    if (const std::string why = bad_directory(*dir); !why.empty()) return std::unexpected(where + why);
  }
  auto content = read_file(path);
  if (!content) return std::unexpected(content.error());
  if (!is_direct_access(*content)) {
    auto t = text_database_table(*content);
    if (!t) return std::unexpected(where + t.error());
    return t;
  }
  RecordImage image{std::move(*content)};
  auto dir = read_directory(image);
  if (!dir) return std::unexpected(where + dir.error());
  if (const std::string why = bad_directory(*dir); !why.empty()) return std::unexpected(where + why);
  SpeciesTable t = direct_access_table(image, *dir);
  if (auto f = t.first_fault()) return std::unexpected(where + faultmsg(*f, "record"));
  return t;
}

}  // namespace thermo

}  // namespace veltraq
