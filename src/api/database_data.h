// What an open Database holds: the species table of the core (with its index by name), the
// same species as the public records and their names in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/covariance.h"
#include "database/species_table.h"
#include "veltraq/database.h"

namespace veltraq {

struct Database::Data {
  std::filesystem::path path;
  thermo::SpeciesTable table;
  std::vector<Species> species;  // parallel to table.entries
  std::vector<std::string> names;
  // The covariance of the enthalpies of formation read with the database (none: null) and the
  // place of each species in it (parallel to species; npos without an entry).
  std::filesystem::path covariance_path;
  std::shared_ptr<const thermo::CovarianceTable> covariance;
  std::vector<std::size_t> covariance_place;
};

namespace detail {

// The message for a name the database does not hold, with the closest names it does.
std::string unknown_name(const Database& db, std::string_view name);

}  // namespace detail

}  // namespace veltraq
