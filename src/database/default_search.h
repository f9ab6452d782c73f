// Where the default database is looked for, by the programs and the library alike: the working
// folder, the folder named by VELTRAQ_DATA, the installed data folders, the build tree's data
// folder, in this order.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veltraq {

// Name of the default database.
inline constexpr const char* defaultdb = "dkelvahp.dat";
// The covariance of the enthalpies of formation that comes with the shipped database, beside it.
inline constexpr const char* defaultcov = "ds62_covariance.csv";
// Environment variable naming a folder that holds the default database.
inline constexpr const char* dataenv = "VELTRAQ_DATA";

// Folders searched for the default database, in order: the working folder ("."), the folder
// named by VELTRAQ_DATA (when set and not empty), the installed data folders, the build tree's
// data folder (when not empty).
// Given: installed, the installed share/veltraq folders to look in (beside the program's folder,
// or the library's, and the install prefix recorded for the library); built, the build tree's.
std::vector<std::filesystem::path> default_db_folders(std::span<const std::filesystem::path> installed,
                                                      const std::filesystem::path& built);
// The first of the folders that holds a regular file named defaultdb, or nullopt.
std::optional<std::filesystem::path> first_holding_db(std::span<const std::filesystem::path> folders);
// "a, b, c": the folders, for a message saying where the database was looked for.
std::string folder_list(std::span<const std::filesystem::path> folders);

}  // namespace veltraq
