// The Database: the species of a file, loaded once, looked up by name, searched and suggested.
#include "veltraq/database.h"

#include <dlfcn.h>

#include <algorithm>
#include <unordered_map>

#include "api/database_data.h"
#include "database/name_search.h"

namespace veltraq {

namespace {

// Suggestions given with an unknown name.
constexpr std::size_t SUGGESTIONS = 5;

// The name as the database keys it: trailing blanks are not part of it.
std::string_view key(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return name.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// The file this library was loaded from (the shared library, or the program it is linked
// into), empty when it cannot be told.
std::filesystem::path own_file() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_file), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ec;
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

}  // namespace

Result<Database> Database::open(const std::filesystem::path& path) {
  auto table = thermo::read_species_file(path);
  if (!table) return std::unexpected(Error{table.error()});
  if (table->entries.empty()) return std::unexpected(Error{path.string() + ": holds no species"});
  auto data = std::make_shared<Data>();
  data->path = path;
  data->table = std::move(*table);
  for (const thermo::TableEntry& e : data->table.entries) data->species.push_back(record(data->table, e));
  for (std::size_t k = 0; k < data->species.size(); ++k) {
    data->names.push_back(data->species[k].name);
    data->index.emplace(data->species[k].name, k);  // the first of a repeated name is found
  }
  return Database(std::move(data));
}

Result<Database> Database::open_default() {
  std::vector<std::filesystem::path> tried;
  // Beside the installed library: PREFIX/lib/libveltraq.so or PREFIX/bin/program, and
  // PREFIX/lib/<multiarch>/libveltraq.so, with the database in PREFIX/share/veltraq.
  const auto self = own_file();
  if (!self.empty()) {
    auto dir = self.parent_path();
    for (int up = 0; up < 2 && !dir.empty(); ++up) {
      dir = dir.parent_path();
      tried.push_back(dir / VELTRAQ_DATADIR_RELATIVE / "dkelvahp.dat");
    }
  }
  tried.emplace_back(VELTRAQ_INSTALL_DATABASE);
  tried.emplace_back(VELTRAQ_BUILD_DATABASE);
  std::string where;
  for (const auto& p : tried) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return open(p);
    where.append(where.empty() ? "" : ", ").append(p.string());
  }
  return std::unexpected(Error{"the shipped database dkelvahp.dat was not found (looked for " + where + ")"});
}

const std::filesystem::path& Database::path() const { return data_->path; }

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

const Species* Database::find(std::string_view name) const {
  auto it = data_->index.find(std::string(key(name)));
  return it == data_->index.end() ? nullptr : &data_->species[it->second];
}

Result<Species> Database::species(std::string_view name) const {
  if (const Species* s = find(name)) return *s;
  return std::unexpected(Error{detail::unknown_name(*this, name)});
}

std::size_t Database::size() const { return data_->species.size(); }

namespace detail {

std::string unknown_name(const Database& db, std::string_view name) {
  std::string msg = "\"";
  msg.append(key(name)).append("\" is not in the database");
  const auto near = db.closest(name, SUGGESTIONS);
  if (!near.empty()) {
    msg += " (closest:";
    for (std::size_t k = 0; k < near.size(); ++k) msg.append(k ? ", " : " ").append(near[k]);
    msg += ")";
  }
  return msg;
}

}  // namespace detail

}  // namespace veltraq
