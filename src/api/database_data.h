// What an open Database holds: the species table of the core, the same species as the public
// records, their names in order and the index by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/species_table.h"
#include "veltraq/database.h"

namespace veltraq {

struct Database::Data {
  std::filesystem::path path;
  thermo::SpeciesTable table;
  std::vector<Species> species;  // parallel to table.entries
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t> index;  // name -> entry (the first of a name)
};

namespace detail {

// The message for a name the database does not hold, with the closest names it does.
std::string unknown_name(const Database& db, std::string_view name);

}  // namespace detail

}  // namespace veltraq
