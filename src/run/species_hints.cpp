// Closest names of a species not found, and the element and charge balance of a reaction from
// the element formulas of the database entries.
#include "run/species_hints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "database/element_formula.h"
#include "database/name_search.h"
#include "database/record_layout.h"
#include "records/setup.h"
#include "run/species_names.h"
#include "textio/format.h"

namespace veltraq {

namespace {

constexpr std::size_t nsuggest = 5;   // closest names listed
constexpr std::size_t mindist = 3;    // edits a suggestion may always be away from the name
constexpr double balancetol = 1e-6;   // an element or charge sum below this counts as balanced
constexpr const char* h2oformula = "H2O";

void writeline(const std::string& line) { fmtwrt(io.conout, "(a)", {std::string_view(line)}); }

// A number as the balance line shows it: signed, up to six significant digits.
std::string amount(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%+.6g", x);
  return buf;
}

// Amounts per element and the charge, summed over the species of a reaction.
struct Balance {
  std::vector<std::pair<std::string, double>> elements;
  double charge = 0.0;

  void add(const ElementFormula& f, double coef) {
    for (const auto& [el, n] : f.elements) {
      auto it = elements.begin();
      while (it != elements.end() && it->first != el) ++it;
      if (it == elements.end())
        elements.emplace_back(el, coef * n);
      else
        it->second += coef * n;
    }
    charge += coef * f.charge;
  }
};

// The element formula of the entry beginning at record rec.
std::string ecformat(int rec) {
  Text<15> abrev;
  Text<40> ecform;
  fmtrd(io.dbunit, rec + 1, abrfmt, {abrev, ecform});
  return std::string(ecform.trimmed());
}

}  // namespace

void suggest(const Setup& setup, std::string_view name, int indent) {
  const std::vector<Spname> all = dbspecies(setup.rlimit);
  if (all.empty()) return;
  std::vector<std::string> names;
  for (const Spname& s : all) names.push_back(s.name);
  std::string line(static_cast<std::size_t>(indent), ' ');
  // Names farther than half the name's length (and mindist) are no plausible intent.
  const std::vector<std::string> near = closest_names(name, names, nsuggest, std::max(mindist, name.size() / 2));
  if (near.empty()) {
    writeline(line + "no close names in the database (veltraq --list prints every species)");
    return;
  }
  line += "closest names in the database:";
  for (std::size_t k = 0; k < near.size(); ++k) {
    std::size_t i = 0;
    while (names[i] != near[k]) ++i;
    line += (k == 0 ? " " : ", ") + near[k] + " (" + clsword(all[i].cls) + ")";
  }
  writeline(line);
}

void chkbalance(const Setup& setup, int reac) {
  Balance b;
  struct Term {
    int n;
    const Arr2<double, MAXRXN, MAXSPC>& c;
    const Arr2<int, MAXRXN, MAXSPC>& rec;
  };
  const Term terms[] = {{setup.reac2.nm(reac), setup.reac2.cmin, setup.reac2.rmin},
                        {setup.reac2.na(reac), setup.reac2.caqs, setup.reac2.raqs},
                        {setup.reac2.ng(reac), setup.reac2.cgas, setup.reac2.rgas}};
  std::string head =
      " reaction " + std::to_string(reac) + " (" + std::string(setup.reac1.rtitle(reac).trimmed()) + ")";
  for (const Term& t : terms) {
    for (int i = 1; i <= t.n; ++i) {
      const std::string text = ecformat(t.rec(reac, i));
      if (text.empty()) return;  // a database without element formulas: nothing to check
      const auto f = parse_element_formula(text);
      if (!f) {
        writeline(head + ": balance not checked, element formula \"" + text + "\": " + f.error());
        return;
      }
      b.add(*f, t.c(reac, i));
    }
  }
  if (setup.reac2.nw(reac) == 1) b.add(*parse_element_formula(h2oformula), setup.reac2.ch2o(reac));
  std::string off;
  for (const auto& [el, n] : b.elements)
    if (std::fabs(n) > balancetol) off += (off.empty() ? " " : ", ") + el + " " + amount(n);
  if (std::fabs(b.charge) > balancetol) off += (off.empty() ? " " : ", ") + std::string("charge ") + amount(b.charge);
  if (!off.empty()) writeline(head + " is not balanced (products minus reactants):" + off);
}

}  // namespace veltraq
