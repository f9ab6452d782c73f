// Search for the default database: the working folder, VELTRAQ_DATA, the installed data folder
// beside the program, the build tree's data folder.
#include "run/default_database.h"

#include <cstdlib>
#include <system_error>

namespace veltraq {

namespace fs = std::filesystem;

std::vector<fs::path> dbfolders(const fs::path& exedir) {
  std::vector<fs::path> dirs{fs::path(".")};
  const char* env = std::getenv(dataenv);
  if (env != nullptr && *env != '\0') dirs.emplace_back(env);
  if (!exedir.empty()) {
    dirs.push_back(exedir.parent_path() / "share" / "veltraq");
    dirs.push_back(exedir / "data");
  }
  return dirs;
}

fs::path programdir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::string finddefaultdb() {
  for (const fs::path& dir : dbfolders(programdir())) {
    std::error_code ec;
    const fs::path p = dir / defaultdb;
    if (fs::is_regular_file(p, ec)) return dir == fs::path(".") ? std::string(defaultdb) : p.string();
  }
  return defaultdb;
}

}  // namespace veltraq
