// What an open Database holds: its species, their names in order and the index by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "veltraq/database.h"

namespace veltraq {

struct Database::Data {
  std::filesystem::path path;
  std::vector<Species> species;
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t> index;
};

namespace detail {

// The message for a name the database does not hold, with the closest names it does.
std::string unknown_name(const Database& db, std::string_view name);

}  // namespace detail

}  // namespace veltraq
