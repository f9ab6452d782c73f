// The Database: the species of a file, loaded once, looked up by name, searched and suggested.
#include "veltraq/database.h"

#include <dlfcn.h>

#include <algorithm>
#include <limits>

#include "api/database_data.h"
#include "api/recorded_folders.h"
#include "database/default_search.h"
#include "database/name_search.h"
#include "species/conversions.h"
#include "species/species_props.h"
#include "veltraq/water.h"

namespace veltraq {

namespace {

// Suggestions given with an unknown name.
constexpr std::size_t SUGGESTIONS = 5;

// The name as the database keys it: trailing blanks are not part of it.
std::string_view key(std::string_view name) {
  // For "QUARTZ  " the last non-blank is at index 5, so six characters are kept. An empty or
  // all-blank name gives npos and becomes the empty key. Leading blanks and tabs stay.
  const std::size_t end = name.find_last_not_of(' ');
  return name.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// The file this library was loaded from (the shared library, or the program it is linked
// into), empty when it cannot be told.
std::filesystem::path own_file() {
  // dladdr finds the loaded object that contains an address; the address of this very function
  // therefore identifies the file holding this code.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_file), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ec;
  // Resolves symbolic links and relative paths, so the parent directories open_default climbs
  // through are the real ones. The error code form reports failure without throwing.
  auto p = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::filesystem::path{} : p;
}

std::string text(std::string_view s) { return std::string(s); }

// The public record of a table entry.
Species record(const thermo::SpeciesTable& t, const thermo::TableEntry& e) {
  Species s;
  const thermo::SpeciesInfo& i = t.info(e);
  s.name = text(i.name.trimmed());
  s.formula = text(i.formula.trimmed());
  s.abbreviation = text(i.abbreviation.trimmed());
  s.element_formula = text(i.element_formula.trimmed());
  s.reference = text(i.reference.trimmed());
  s.date = text(i.date.trimmed());
  auto cp = [](const thermo::CpCoefficients& c) { return HeatCapacity{c.a, c.b, c.c, c.d}; };
  switch (e.cls) {
    case thermo::SpeciesClass::mineral: {
      const thermo::MineralData& m = t.minerals[e.index];
      s.kind = SpeciesClass::mineral;
      s.G = m.G, s.H = m.H, s.S = m.S, s.V = m.V;
      for (int p = 0; p <= m.ntr; ++p) s.cp.push_back(cp(m.cp[p]));
      for (int j = 0; j < m.ntr; ++j)
        s.transitions.push_back(
            Transition{m.transition[j].T, m.transition[j].H, m.transition[j].V, m.transition[j].dPdT});
      s.Tmax = m.tmax;
      s.alpha = m.alpha, s.kappa = m.kappa, s.kappap = m.kappap, s.kappadp = m.kappadp;
      s.numatoms = m.numatoms;
      {
        const thermo::OrderingTerm& o = m.ordering;
        const OrderingModel model = o.model == thermo::OrderingModel::landau       ? OrderingModel::landau
                                    : o.model == thermo::OrderingModel::bragg_williams ? OrderingModel::bragg_williams
                                                                                      : OrderingModel::none;
        s.ordering = Ordering{model, o.Tc0, o.Smax, o.Vmax, o.dH, o.dV, o.W, o.Wv, o.n, o.factor};
      }
      break;
    }
    case thermo::SpeciesClass::gas: {
      const thermo::GasData& g = t.gases[e.index];
      s.kind = SpeciesClass::gas;
      s.G = g.G, s.H = g.H, s.S = g.S, s.V = g.V;
      s.cp.push_back(cp(g.cp));
      s.Tmax = g.tmax;
      break;
    }
    case thermo::SpeciesClass::aqueous: {
      const thermo::AqueousData& a = t.aqueous[e.index];
      s.kind = SpeciesClass::aqueous;
      s.G = a.G, s.H = a.H, s.S = a.S;
      s.a1 = a.a1, s.a2 = a.a2, s.a3 = a.a3, s.a4 = a.a4;
      s.c1 = a.c1, s.c2 = a.c2, s.omega = a.omega, s.charge = a.charge;
      break;
    }
  }
  return s;
}

// The standard partial molal volume (cm3/mol) of aqueous species a at 25 °C and 1 bar from its
// equations with the console's water w there; NaN when it lacks the a-coefficients.
double aqueous_volume(const thermo::AqueousData& a, const WaterState& w) {
  if (a.a3 == thermo::NULLAQ) return std::numeric_limits<double>::quiet_NaN();
  const thermo::SolventProps sp{w.density, w.V, w.beta, w.alpha, w.dalpha_dT, w.S, w.Cp, w.H, w.G,
                                w.Z, w.Q, w.Y, w.X};
  constexpr int SHOCK92 = 3;  // the console's g function
  const double TC = thermo::TREF - TZERO;
  const thermo::GFunction g = thermo::solvent_function(TC, thermo::PREF, sp, SHOCK92);
  return thermo::aqueous_properties(a, thermo::PREF, thermo::TREF, sp, g).props.V;
}

}  // namespace

namespace {

// The species of a database file, without a covariance.
Result<std::shared_ptr<Database::Data>> load(const std::filesystem::path& path) {
  // Refused whole when opened rather than at the first entry beyond its end.
  if (std::string why = thermo::truncated_direct_access(path); !why.empty()) return std::unexpected(Error{why});
  auto table = thermo::read_species_file(path);
  if (!table) return std::unexpected(Error{table.error()});
  if (table->entries.empty()) return std::unexpected(Error{path.string() + ": holds no species"});
  auto data = std::make_shared<Database::Data>();
  data->path = path;
  data->table = std::move(*table);
  for (const thermo::TableEntry& e : data->table.entries) data->species.push_back(record(data->table, e));
  // The aqueous species' volume at 25 °C and 1 bar, which the file does not hold.
  if (!data->table.aqueous.empty()) {
    const auto w = water(thermo::TREF - TZERO, thermo::PREF);
    if (!w) return std::unexpected(Error{"water at 25 °C and 1 bar: " + w.error().message});
    for (std::size_t k = 0; k < data->table.entries.size(); ++k) {
      const thermo::TableEntry& e = data->table.entries[k];
      if (e.cls == thermo::SpeciesClass::aqueous) data->species[k].V = aqueous_volume(data->table.aqueous[e.index], *w);
    }
  }
  for (const Species& s : data->species) data->names.push_back(s.name);
  data->covariance_place.assign(data->species.size(), thermo::CovarianceTable::npos);
  return data;
}

}  // namespace

Result<Database> Database::open(const std::filesystem::path& path) {
  auto data = load(path);
  if (!data) return std::unexpected(data.error());
  return Database(std::move(*data));
}

Result<Database> Database::open(const std::filesystem::path& path, const std::filesystem::path& covariance_path) {
  auto data = load(path);
  if (!data) return std::unexpected(data.error());
  auto cov = thermo::read_covariance_file(covariance_path);
  if (!cov) return std::unexpected(Error{cov.error()});
  Data& d = **data;
  for (std::size_t k = 0; k < d.species.size(); ++k) d.covariance_place[k] = cov->find(d.species[k].name);
  d.covariance_path = covariance_path;
  d.covariance = std::make_shared<const thermo::CovarianceTable>(std::move(*cov));
  return Database(std::move(*data));
}

Result<Database> Database::open_default() {
  namespace fs = std::filesystem;
  // The library's own file stands where the programs' search has the program: share/veltraq
  // beside its folder (PREFIX/lib/libveltraq.so, or the program the static library is linked
  // into, PREFIX/bin/program; PREFIX/lib/<multiarch>/libveltraq.so), then the data folder
  // beside it (the Python package's veltraq/data beside its extension module).  Then the
  // install prefix recorded for the library, and last the build tree it was built in.
  std::vector<fs::path> installed;
  const auto self = own_file();
  if (!self.empty()) {
    auto dir = self.parent_path();
    for (int up = 0; up < 2 && !dir.empty(); ++up) {
      dir = dir.parent_path();
      installed.push_back(dir / VELTRAQ_DATADIR_RELATIVE);
    }
    installed.push_back(self.parent_path() / "data");
  }
  installed.emplace_back(detail::recorded_install_data());
  const fs::path built = detail::recorded_build_data();
  const std::vector<fs::path> folders = default_db_folders(installed, built);
  const auto dir = first_holding_db(folders);
  if (!dir)
    return std::unexpected(
        Error{std::string("the default database ") + defaultdb + " was not found (looked in " + folder_list(folders) + ")"});
  const fs::path p = *dir / defaultdb, cov = *dir / defaultcov;
  std::error_code ec;
  if (fs::is_regular_file(cov, ec)) return open(p, cov);
  // A database of one's own (in the working folder or VELTRAQ_DATA) may come without a
  // covariance; the shipped one, installed or in the build tree, never does.
  const bool shipped = *dir == built || std::find(installed.begin(), installed.end(), *dir) != installed.end();
  if (!shipped) return open(p);
  return std::unexpected(Error{"the shipped database " + p.string() + " was found without its covariance " +
                               cov.string()});
}

namespace detail {

// The folders of this library's build; a program linked to the installed static library
// compiles the definitions its CMake package installs in their place.
[[gnu::weak]] const char* recorded_install_data() { return VELTRAQ_INSTALL_DATA; }
[[gnu::weak]] const char* recorded_build_data() { return VELTRAQ_BUILD_DATA; }

}  // namespace detail

const std::filesystem::path& Database::path() const { return data_->path; }

const std::filesystem::path& Database::covariance_path() const { return data_->covariance_path; }

std::vector<std::string> Database::covariance_ignored() const {
  std::vector<std::string> out;
  if (!data_->covariance) return out;
  for (const std::string& n : data_->covariance->names)
    if (find(n) == nullptr) out.push_back(n);
  return out;
}

double Database::covariance(std::string_view a, std::string_view b) const {
  const Species* x = find(a);
  const Species* y = find(b);
  if (x == nullptr || y == nullptr || !data_->covariance) return std::numeric_limits<double>::quiet_NaN();
  const std::size_t i = data_->covariance_place[static_cast<std::size_t>(x - data_->species.data())];
  const std::size_t j = data_->covariance_place[static_cast<std::size_t>(y - data_->species.data())];
  if (i == thermo::CovarianceTable::npos || j == thermo::CovarianceTable::npos)
    return std::numeric_limits<double>::quiet_NaN();
  return data_->covariance->at(i, j);
}

std::vector<std::string> Database::names() const { return data_->names; }

std::vector<std::string> Database::search(std::string_view text) const {
  std::vector<std::string> hits;
  for (const Species& s : data_->species)
    if (contains_folded(s.name, text) || contains_folded(s.formula, text) || contains_folded(s.element_formula, text))
      hits.push_back(s.name);
  return hits;
}

std::vector<std::string> Database::closest(std::string_view name, std::size_t n) const {
  const std::string_view k = key(name);
  const std::vector<std::string> near = closest_names(k, data_->names, n);
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    if (out.size() < n && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  };
  // The name itself but for case; then the species whose formula is the name (a formula given
  // for a name) or the formula of a mineral of that other name; then the closest names.
  if (!near.empty() && equal_folded(near.front(), k)) add(near.front());
  const std::string_view other = formula_of_mineral_name(k);
  auto formula_match = [&](const Species& s) {
    return equal_folded(s.formula, k) || equal_folded(s.element_formula, k) || (!other.empty() && s.formula == other);
  };
  if (!k.empty())
    for (const Species& s : data_->species)
      if (formula_match(s)) add(s.name);
  for (const std::string& s : near) add(s);
  return out;
}

// By the table's index of names, the one the calculator's lookup uses (the first entry of a
// repeated name).
const Species* Database::find(std::string_view name) const {
  const thermo::TableEntry* e = data_->table.find(key(name));
  return e == nullptr ? nullptr : &data_->species[static_cast<std::size_t>(e - data_->table.entries.data())];
}

// Returns a copy, which does not depend on the Database's lifetime, and turns a miss into an error
// with suggestions.
Result<Species> Database::species(std::string_view name) const {
  if (const Species* s = find(name)) return *s;
  return std::unexpected(Error{detail::unknown_name(*this, name)});
}

std::size_t Database::size() const { return data_->species.size(); }

namespace detail {

std::string unknown_name(const Database& db, std::string_view name) {
  std::string msg = "\"";
  msg.append(key(name)).append("\" is not in the database");
  // closest trims the name itself, so the untrimmed one can be passed.
  const auto near = db.closest(name, SUGGESTIONS);
  if (!near.empty()) {
    msg += " (closest:";
    // Two names A and B come out as " (closest: A, B)"; with none found the parenthesis is left
    // out.
    for (std::size_t k = 0; k < near.size(); ++k) msg.append(k ? ", " : " ").append(near[k]);
    msg += ")";
  }
  return msg;
}

}  // namespace detail

}  // namespace veltraq
