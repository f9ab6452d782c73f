// The species of a thermodynamic database read into memory once: every entry's descriptive
// fields and data in physical units (species_data.h), in database order, with lookup by name
// and by first record.  Read from a direct-access database (records of DBRECL characters,
// record_layout.h) or from the sequential text database the converter takes; the same text
// gives the same table as the direct-access database converted from it.
#pragma once

#include <array>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "species/species_data.h"

namespace veltraq {

namespace thermo {

enum class SpeciesClass { mineral, gas, aqueous };

// The database directory: the species counts of the seven classes (minerals with 0..3
// transitions, gases, aqueous species, minerals with an ordering term) and the first record of
// each.  Files without the seventh class have count[6] = 0.
inline constexpr int NCLASS = 7;
inline constexpr int ORDCLS = 6;  // the class of minerals with an ordering term
struct Directory {
  std::array<int, NCLASS> count{};
  std::array<int, NCLASS> first{};
  int minerals() const { return count[0] + count[1] + count[2] + count[3] + count[ORDCLS]; }
  int species() const { return minerals() + count[4] + count[5]; }
};

// A record that could not be read: its number (the line number in a text database) and why.
struct RecordFault {
  int record = 0;
  std::string message;
};

// Numbers of a mineral as its records store them, before the scales are undone: the heat
// capacity of each phase read (b x 10^3, c x 10^-5; d of a last phase after transitions is
// not read and stays 0) and alpha x 10^5.
struct StoredMineral {
  std::array<CpCoefficients, MAXTRN + 1> cp{};
  double alpha = 0;
};

// One entry of the table.  cls and ntr (transitions of a mineral) from the directory class,
// ordered for a mineral of the class with an ordering term (record+7);
// record, its first record (as the converter numbers them, also for a text database); index,
// its position in the vector of its class.  fault: the first record that cannot be read among
// those that hold the name and the data (in the order the calculator loads them: record,
// record+3, record+4, ...); the fields from that record on are 0 or blank.  info_fault: the
// same for the abbreviation and reference records (record+1, record+2).
struct TableEntry {
  SpeciesClass cls = SpeciesClass::mineral;
  int ntr = 0;
  bool ordered = false;
  int record = 0;
  int index = 0;
  std::optional<RecordFault> fault;
  std::optional<RecordFault> info_fault;
};

struct SpeciesTable {
  Directory directory;
  std::vector<TableEntry> entries;  // minerals (by class), gases, aqueous species
  std::vector<MineralData> minerals;
  std::vector<StoredMineral> stored_minerals;  // parallel to minerals
  std::vector<GasData> gases;
  std::vector<AqueousData> aqueous;
  std::vector<std::pair<Text<20>, int>> by_name;  // (name, entry), sorted by name then entry

  // The entry whose first record is rec, or nullptr.
  const TableEntry* at_record(int rec) const;
  // The first entry (in database order) named name, of class cls if given, or nullptr.
  const TableEntry* find(std::string_view name, std::optional<SpeciesClass> cls = {}) const;
  // Descriptive fields of an entry.
  const SpeciesInfo& info(const TableEntry& e) const;
  // The first fault of any entry, or nothing when every record was read.
  std::optional<RecordFault> first_fault() const;
};

// The records of a direct-access database held in memory, read from the file in one piece.
struct RecordImage {
  std::string bytes;
  // Record rec (from 1) of DBRECL characters.  Error: "End of file: record N beyond end of file".
  std::expected<std::string_view, std::string> record(int rec) const;
};

// The whole file at path.  Error: the file cannot be read (names it).
std::expected<std::string, std::string> read_file(const std::filesystem::path& path);

// Records 1 and 2 of a direct-access database.  Error: a record missing or not numbers.
std::expected<Directory, std::string> read_directory(const RecordImage& image);

// Every entry of the classes of the directory, read from the image.  Entries whose records
// cannot be read are kept with their fault (see TableEntry).
SpeciesTable direct_access_table(const RecordImage& image, const Directory& dir);

// Entry of class cls (ntr transitions; ordered, a mineral with an ordering term) beginning at
// record rec of the image, read alone into a table of that one entry; for records the
// directory walk does not reach.
SpeciesTable entry_at(const RecordImage& image, int rec, SpeciesClass cls, int ntr, bool ordered = false);

// The ordering term of a model word (ordlan, ordbw of record_layout.h; trailing blanks ignored)
// and the six numbers of its record.  Error: an unknown word, or a term the equations cannot
// take (says why).
std::expected<OrderingTerm, std::string> ordering_term(std::string_view word, const std::array<double, 6>& v);



// The table of a sequential text database (header lines, six class sections, trailer).
// Error: the trailer, a count or an entry line cannot be read (names the line); the counts do
// not match the entries (the sections they give do not end where the trailer begins).
std::expected<SpeciesTable, std::string> text_database_table(std::string_view text);

// True when the content is a direct-access database: no line break within its first record.
bool is_direct_access(std::string_view content);

// The records a direct-access database with directory d holds (the directory's two and every
// entry's), counts not negative.
int directory_records(const Directory& d);

// Why the direct-access database at path is shorter than its own directory says (names the
// file, the records expected and the bytes it holds); empty when it is not, or is no readable
// direct-access file (read_species_file then says why).
std::string truncated_direct_access(const std::filesystem::path& path);

// The table of the database file at path, direct-access or text (from its content).  Error:
// the file cannot be read, or a record of it (names the file and the record); refused unread:
// a folder, a file above 64 MB, a direct-access directory that cannot be read or holds a
// negative count.  A text database whose trailer counts do not match its entries is refused.
std::expected<SpeciesTable, std::string> read_species_file(const std::filesystem::path& path);

}  // namespace thermo

}  // namespace veltraq
