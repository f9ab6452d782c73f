// Where the calculator looks for its default database (database/default_search.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "database/default_search.h"

namespace veltraq {

// Folders searched for the default database, in order: the working folder, the folder named by
// VELTRAQ_DATA (when set and not empty), the installed share/veltraq beside the program's
// folder, the data folder of the build tree the program was built in.
// Given: exedir, folder of the running program (empty when unknown).
std::vector<std::filesystem::path> dbfolders(const std::filesystem::path& exedir);
// Folder of the running program; empty when the system does not tell.
std::filesystem::path programdir();
// The first regular file named defaultdb in the folders of dbfolders(programdir()).
// Returned: its path (relative for the working folder); defaultdb itself when none holds it.
std::string finddefaultdb();

}  // namespace veltraq
