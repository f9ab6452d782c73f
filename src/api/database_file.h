// Reading a thermodynamic database file, direct-access or text, into species records.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "veltraq/database.h"

namespace veltraq::detail {

// Every species of the file, in database order.  Errors name the file and the record or line.
Result<std::vector<Species>> read_database(const std::filesystem::path& path);

}  // namespace veltraq::detail
