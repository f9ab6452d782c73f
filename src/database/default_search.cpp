// The search for the default database.
#include "database/default_search.h"

#include <cstdlib>
#include <system_error>

namespace veltraq {

namespace fs = std::filesystem;

std::vector<fs::path> default_db_folders(std::span<const fs::path> installed, const fs::path& built) {
  // The relative path "." is resolved when the folder is tested, so a change of working folder
  // between building the list and searching it changes what is found.
  std::vector<fs::path> dirs{fs::path(".")};
  const char* env = std::getenv(dataenv);
  // An empty value counts as unset: an empty path would only search the working folder a second
  // time.
  if (env != nullptr && *env != '\0') dirs.emplace_back(env);
  for (const fs::path& d : installed)
    if (!d.empty()) dirs.push_back(d);
  if (!built.empty()) dirs.push_back(built);
  return dirs;
}

std::optional<fs::path> first_holding_db(std::span<const fs::path> folders) {
  for (const fs::path& dir : folders) {
    std::error_code ec;
    // With an error code the test returns false instead of throwing, so a folder that cannot be
    // examined is passed over.
    if (fs::is_regular_file(dir / defaultdb, ec)) return dir;
  }
  return std::nullopt;
}

std::string folder_list(std::span<const fs::path> folders) {
  std::string s;
  for (const fs::path& dir : folders) s.append(s.empty() ? "" : ", ").append(dir.string());
  return s;
}

}  // namespace veltraq
