// The species list of the calculator's --list option.
#include "run/species_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "database/record_layout.h"
#include "records/setup.h"
#include "run/default_database.h"
#include "run/species_names.h"
#include "textio/format.h"
#include "textio/units.h"

namespace veltraq {

bool containsnocase(const std::string& text, const std::string& part) {
  auto eq = [](char a, char b) {
    // The casts keep tolower defined, since a char above 127 may be negative and tolower accepts
    // only unsigned char values or EOF.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), eq) != text.end();
}

int listspecies(const std::string& path, const std::string& text, std::string& out) {
  const std::string db = path.empty() ? finddefaultdb() : path;
  std::error_code ec;
  // The regular-file test runs first, so a missing path or a directory never reaches openf; with
  // ec, a file system error gives false instead of an exception.
  if (!std::filesystem::is_regular_file(db, ec) || !openf(io.conout, io.dbunit, db, 1, 2, 1, DBRECL)) {
    std::fprintf(stderr, "veltraq: cannot open the database %s\n", db.c_str());
    return 1;
  }
  if (!isdirectdb(db)) {
    std::fprintf(stderr, "veltraq: %s is not a direct-access thermodynamic database\n", db.c_str());
    return 1;
  }
  Rlimit rlimit;
  // The directory must be read before dbspecies, which takes its counts and first records from
  // rlimit.
  readdbdir(rlimit);
  out = "class    name                  formula\n";
  for (const Spname& s : dbspecies(rlimit)) {
    if (!containsnocase(s.name, text) && !containsnocase(s.formula, text)) continue;
    // The longest line is 8 + 1 + 20 + 2 + 30 characters, a newline and the terminator, 63 in all,
    // so 96 holds it.
    char line[96];
    std::snprintf(line, sizeof line, "%-8s %-20s  %s\n", clsword(s.cls), s.name.c_str(), s.formula.c_str());
    out += line;
  }
  closeu(io.dbunit);
  return 0;
}

}  // namespace veltraq
