// The Database: the species of a file, loaded once, looked up by name, searched and suggested.
#include "veltraq/database.h"

#include <dlfcn.h>

#include <unordered_map>

#include "api/database_data.h"
#include "api/database_file.h"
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

}  // namespace

Result<Database> Database::open(const std::filesystem::path& path) {
  auto species = detail::read_database(path);
  if (!species) return std::unexpected(species.error());
  auto data = std::make_shared<Data>();
  data->path = path;
  data->species = std::move(*species);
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
    where += (where.empty() ? "" : ", ") + p.string();
  }
  return std::unexpected(Error{"the shipped database dkelvahp.dat was not found (looked for " + where + ")"});
}

const std::filesystem::path& Database::path() const { return data_->path; }

std::vector<std::string> Database::names() const { return data_->names; }

std::vector<std::string> Database::search(std::string_view text) const { return names_containing(text, data_->names); }

std::vector<std::string> Database::closest(std::string_view name, std::size_t n) const {
  return closest_names(key(name), data_->names, n);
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
  std::string msg = "\"" + std::string(key(name)) + "\" is not in the database";
  const auto near = db.closest(name, SUGGESTIONS);
  if (!near.empty()) {
    msg += " (closest:";
    for (std::size_t k = 0; k < near.size(); ++k) msg += (k ? ", " : " ") + near[k];
    msg += ")";
  }
  return msg;
}

}  // namespace detail

}  // namespace veltraq
