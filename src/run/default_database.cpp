// Search for the default database: the working folder, VELTRAQ_DATA, the installed data folder
// beside the program, the build tree's data folder.
#include "run/default_database.h"

#include <system_error>

namespace veltraq {

namespace fs = std::filesystem;

std::vector<fs::path> dbfolders(const fs::path& exedir) {
  if (exedir.empty()) return default_db_folders({}, {});
  const fs::path installed[] = {exedir.parent_path() / "share" / "veltraq"};
  return default_db_folders(installed, exedir / "data");
}

fs::path programdir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::string finddefaultdb() {
  const auto dir = first_holding_db(dbfolders(programdir()));
  if (!dir || *dir == fs::path(".")) return defaultdb;
  return (*dir / defaultdb).string();
}

}  // namespace veltraq
