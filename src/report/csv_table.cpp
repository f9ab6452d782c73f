// The reaction property tables of a tabulation file as comma-separated values: each table row
// cut into its twelve-character columns, numbers taken as printed, marker text as the status.
#include "report/csv_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "species/conversions.h"
#include "species/species_data.h"

namespace veltraq {

namespace {

constexpr std::size_t colwidth = 12;   // characters of every column of the property tables
constexpr std::size_t ncols = 9;       // three state columns, log K and five properties
constexpr std::size_t nstate = 3;
constexpr std::string_view tablemark = "AT ELEVATED TEMPERATURES AND PRESSURES";
constexpr std::string_view reactionmark = "************************************ REACTION ";
constexpr std::string_view cautionword = "CAUTION";
constexpr int sigmadigits = 4;         // significant digits of sigma_logK

// Column names of the state headings of the tables.
struct Statename {
  std::string_view heading, column;
};
constexpr std::array<Statename, 3> statenames{{{"TEMP(degC)", "T_C"}, {"PRES(bars)", "P_bar"}, {"DH2O(g/cc)", "density"}}};

std::string_view trim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The text of a marker without its asterisks and surrounding blanks, runs of blanks as one.
std::string unstar(std::string_view s) {
  s = trim(s);
  while (!s.empty() && s.front() == '*') s = trim(s.substr(1));
  while (!s.empty() && s.back() == '*') s = trim(s.substr(0, s.size() - 1));
  std::string w;
  for (char c : s)
    if (c != ' ' || w.back() != ' ') w += c;
  return w;
}

// True when a column holds text rather than a number: a letter, or asterisks among other
// characters (a number too wide for its field is all asterisks and counts as no value).
bool istext(std::string_view cell) {
  const std::string_view t = trim(cell);
  if (t.empty()) return false;
  if (std::all_of(t.begin(), t.end(), [](char c) { return c == '*'; })) return false;
  return std::any_of(t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '*'; });
}

// One row: the nine cells (empty where no value) and its status text (empty for ok).
struct Row {
  std::array<std::string, ncols> cell;
  std::string status;
};

Row cutrow(std::string_view line) {
  Row r;
  for (std::size_t k = 0; k < ncols; ++k) {
    const std::size_t at = k * colwidth;
    const std::string_view c = at < line.size() ? line.substr(at, colwidth) : std::string_view();
    if (istext(c)) {
      r.status = unstar(line.substr(at));
      break;
    }
    const std::string_view t = trim(c);
    if (!t.empty() && t.find_first_not_of('*') != std::string_view::npos) r.cell[k] = t;
  }
  return r;
}

// Lines of the text without their CR LF or LF ends.
std::vector<std::string_view> splitlines(std::string_view text) {
  std::vector<std::string_view> ls;
  while (!text.empty()) {
    std::size_t e = text.find('\n');
    std::string_view l = text.substr(0, e);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    ls.push_back(l);
    if (e == std::string_view::npos) break;
    text.remove_prefix(e + 1);
  }
  return ls;
}

// Index (0..2) of each state column of a heading line by its name; 3 for an unknown heading.
std::array<std::size_t, nstate> statecolumns(std::string_view heading) {
  std::array<std::size_t, nstate> idx{3, 3, 3};
  for (std::size_t k = 0; k < nstate; ++k) {
    const std::string_view h = trim(k * colwidth < heading.size() ? heading.substr(k * colwidth, colwidth) : "");
    for (std::size_t s = 0; s < statenames.size(); ++s)
      if (h == statenames[s].heading) idx[k] = s;
  }
  return idx;
}

std::string_view columnname(std::size_t s) { return s < statenames.size() ? statenames[s].column : "state"; }

// The cell of sigma_logK of a row with log K, temperature (°C) and pressure cells, for a
// reaction whose dG has the standard deviation sigma (cal/mol): empty where a cell or sigma has
// no value (a univariant point not found has its log K and fixed variable alone).
std::string sigmacell(std::string_view logk, std::string_view tc, std::string_view pbar, double sigma) {
  if (logk.empty() || tc.empty() || pbar.empty() || !std::isfinite(sigma)) return {};
  double t = 0.0;
  const auto [p, ec] = std::from_chars(tc.data(), tc.data() + tc.size(), t);
  if (ec != std::errc() || p != tc.data() + tc.size()) return {};
  std::array<char, 32> buf{};
  std::snprintf(buf.data(), buf.size(), "%.*g", sigmadigits, sigma / (thermo::GASCON * (t + TZERO) * LN10));
  return buf.data();
}

// The status of a row: its marker text and the cautions of the mask, separated by "; "; "ok"
// for none.
std::string statusof(const std::string& marker, int cautions) {
  std::string s = marker;
  auto add = [&s](std::string_view part) {
    if (!s.empty()) s += "; ";
    s += part;
  };
  if (cautions & cautiontlimit) add(cautiontlimittext);
  if (cautions & cautionplimit) add(cautionplimittext);
  return s.empty() ? "ok" : s;
}

// The caution bit of a caution line's text; 0 for another text.
int cautionbit(std::string_view text) {
  return text == cautiontlimittext ? cautiontlimit : text == cautionplimittext ? cautionplimit : 0;
}

// One table of reaction number reac, its rows from lines[from] on, appended to out; sigma, the
// standard deviation of the reaction's dG (cal/mol, NaN for none); cautions, those of its rows
// (nullptr: a caution line goes into the row after it).
void table(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to, int reac,
           const std::string& title, bool univariant, double sigma, const RowCautions* cautions,
           std::string& out) {
  std::size_t h = from;
  while (h < to && lines[h].find("LOG K") == std::string_view::npos) ++h;
  if (h + 1 >= to) return;
  const auto idx = statecolumns(lines[h]);
  int pending = 0;  // cautions for the next row at the same state
  std::string pendingtext;  // a caution of another kind (a univariant row's roots) for it
  std::array<std::string, nstate> pendstate;
  for (std::size_t i = h + 2; i < to; ++i) {
    if (trim(lines[i]).empty()) continue;
    Row r = cutrow(lines[i]);
    std::array<std::string, nstate> state{r.cell[0], r.cell[1], r.cell[2]};
    if (r.status.starts_with(cautionword) && r.cell[3].empty()) {
      if (state != pendstate) {
        pending = 0;
        pendingtext.clear();
      }
      if (const int bit = cautionbit(r.status); bit != 0)
        pending |= bit;
      else
        pendingtext = r.status;
      pendstate = state;
      continue;
    }
    int rowcautions = 0;
    if (cautions != nullptr) {
      const auto at = cautions->find(std::string(lines[i].substr(0, statewidth)));
      if (at != cautions->end()) rowcautions = at->second;
    } else if (state == pendstate && r.status.empty()) {
      rowcautions = pending;
    }
    // The caution on the roots goes first, beside the row's marker if it has one.
    if (!pendingtext.empty() && state == pendstate)
      r.status = r.status.empty() ? pendingtext : pendingtext + "; " + r.status;
    pendingtext.clear();
    pending = 0;
    pendstate = {};
    std::array<std::string, nstate> bystate;  // T, P, density
    for (std::size_t k = 0; k < nstate; ++k)
      if (idx[k] < nstate) bystate[idx[k]] = r.cell[k];
    std::vector<std::string_view> cells;
    if (univariant) {
      cells = {r.cell[3], r.cell[0], r.cell[1], bystate[2]};
      cells.insert(cells.end(), r.cell.begin() + nstate + 1, r.cell.end());
    } else {
      cells.assign(bystate.begin(), bystate.end());
      cells.insert(cells.end(), r.cell.begin() + nstate, r.cell.end());
    }
    out += std::to_string(reac);
    out += ',';
    out += csvfield(title);
    for (std::string_view c : cells) {
      out += ',';
      out += c;
    }
    out += ',';
    out += csvfield(statusof(r.status, rowcautions));
    out += ',';
    out += sigmacell(r.cell[nstate], bystate[0], bystate[1], sigma);
    out += '\n';
  }
}

}  // namespace

std::string csvfield(std::string_view s) {
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string tabcsv(std::string_view tab, std::span<const std::string> titles, bool univariant,
                   std::span<const double> sigma_dG, std::span<const RowCautions> cautions) {
  const std::vector<std::string_view> lines = splitlines(tab);
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(reactionmark)) starts.push_back(i);
  std::string out;
  for (std::size_t b = 0; b < starts.size(); ++b) {
    const std::size_t end = b + 1 < starts.size() ? starts[b + 1] : lines.size();
    std::size_t t = starts[b];
    while (t < end && lines[t].find(tablemark) == std::string_view::npos) ++t;
    if (t == end) continue;
    if (out.empty() && univariant) {
      std::size_t h = t;
      while (h < end && lines[h].find("LOG K") == std::string_view::npos) ++h;
      const auto idx = statecolumns(h < end ? lines[h] : std::string_view());
      out = "reaction,title,logK," + std::string(columnname(idx[0])) + "," + std::string(columnname(idx[1])) +
            ",density,dG,dH,dS,dV,dCp,status,sigma_logK\n";
    }
    const std::string title = b < titles.size() ? titles[b] : std::string();
    const double sigma = b < sigma_dG.size() ? sigma_dG[b] : std::numeric_limits<double>::quiet_NaN();
    const RowCautions* rc = b < cautions.size() ? &cautions[b] : nullptr;
    table(lines, t, end, static_cast<int>(b + 1), title, univariant, sigma, rc, out);
  }
  if (out.empty() || !univariant) {
    const std::string head = univariant ? "reaction,title,logK,P_bar,T_C,density,dG,dH,dS,dV,dCp,status,sigma_logK\n"
                                        : "reaction,title,T_C,P_bar,density,logK,dG,dH,dS,dV,dCp,status,sigma_logK\n";
    if (out.empty()) return head;
    return head + out;
  }
  return out;
}

}  // namespace veltraq
