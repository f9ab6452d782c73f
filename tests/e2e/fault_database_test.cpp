// Damaged databases through the real programs: a direct-access database cut in the middle of
// a record (of the directory, of a name record met by the lookup, of a data record met by the
// loading) and a directory whose first record lies beyond the end of the file stop veltraq with
// the fatal diagnostic naming the record; a text database cut short stops kelvaconv.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/fault_harness.h"

namespace {

constexpr int reclen = 114;  // characters per database record

// Reaction file of one block holding ALMANDINE alone, the first mineral of the database: its
// lookup reads record 3 only, its loading records 3 to 9.
std::string firstrxn() {
  return rxnhead() +
         "  1  0\r\n\r\n ALMANDINE\r\n   1   0   0   0\r\n"
         "    -1.000  ALMANDINE             Fe3Al2Si3O12\r\n";
}

// The database cut after n characters.
std::function<std::string(std::string)> cut(std::size_t n) {
  return [n](std::string db) { return db.substr(0, n); };
}

// The database with record 2 (the first records of the six classes) replaced.
std::string redirect(std::string db) {
  std::string rec2 = "    3  234  242  242  242 9999";
  rec2.resize(reclen, ' ');
  return db.replace(reclen, reclen, rec2);
}

struct DbCase {
  const char* name;
  std::function<std::string(std::string)> damage;
  bool first;               // the ALMANDINE reaction file, else QUARTZ = SiO2,aq
  int record;               // the record named by the diagnostic
  const char* consoletail;  // the console text ends with this
  bool tabfile;             // the tabulation file was opened before the stop (and is removed by it)
};

const DbCase dbcases[] = {
    {"directory", cut(reclen + reclen / 2), false, 2,
     "\n would you like to use the default thermodynamic database? (y/n)\n\n", false},
    {"name_record", cut(233 * reclen + 50), false, 234, "\n specify name of reaction file:\n\n",
     false},
    {"data_record", cut(6 * reclen + 30), true, 7,
     "\n calculating properties for reaction  1 of  1 ...\n"
     " ALMANDINE           Fe3Al2Si3O12                  \n",
     true},
    {"beyond_end", redirect, false, 9999, "\n specify name of reaction file:\n\n", false},
};

TEST(FaultDatabase, DamagedDatabaseStopsWithTheRecordNamed) {
  for (const DbCase& c : dbcases) {
    SCOPED_TRACE(c.name);
    const std::string rxn = c.first ? firstrxn() : quartzrxn();
    auto dir = faultdir(std::string("fault_db_") + c.name, c.damage(defaultdb()), {{"r.rxn", rxn}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, toreaction + "r.rxn\nout.tab\n1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "veltraq: unit 42 (file dkelvahp.dat): End of file: record " +
                         std::to_string(c.record) + " beyond end of file\n");
    EXPECT_TRUE(hastail(r.out, c.consoletail)) << r.out;
    // A tabulation file the run had opened is not left behind half-written.
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "r.rxn"}));
    EXPECT_EQ(r.out.find("specify name for tabulated output file") != std::string::npos, c.tabfile);
  }
}

// A text database of one entry per class (fixture), cut inside the aqueous entry (its trailer
// lost, so the counts are taken from entry lines), and with a count of two aqueous species
// where it holds one (the trailer is then read as the second entry), and with a count that
// gives a directory beyond its fields (a refusal, status 1).  No failed conversion leaves its
// output behind, so the next try with the same name goes through.
struct TextCase {
  const char* name;
  std::function<std::string(std::string)> damage;
  const char* err;
  int status;
};

std::string hugecount(std::string t) {
  const std::string one = "     1    gases";
  return t.replace(t.find(one), one.size(), "  9999    gases");
}

// The text cut in the middle of the first a1..a4 line.
std::string cutaqueous(std::string t) {
  return t.substr(0, t.find("        0.0000      0.0000      0.0000")) + "        0.0000";
}

std::string twoaqueous(std::string t) {
  const std::string one = "     1    aqueous species";
  return t.replace(t.find(one), one.size(), "     2    aqueous species");
}

const TextCase textcases[] = {
    {"cut", cutaqueous,
     "kelvaconv: unit 43 (file in.txt, line 36): Bad integer for item 1 in list input (\"-12119.4\")\n", 2},
    {"count_beyond_entries", twoaqueous,
     "kelvaconv: unit 43 (file in.txt, line 51): Bad value during floating point read (item 1, field \"    "
     "min4: \")\n",
     2},
    {"directory_too_big", hugecount,
     "kelvaconv: unit 43 (file in.txt): trailer counts give a directory beyond its four-digit "
     "fields (0 to 9999)\n",
     1},
};

TEST(FaultDatabase, TextDatabaseEndingEarlyStopsTheConverter) {
  const std::string text = readfile(std::filesystem::path(VELTRAQ_SOURCE_DIR) /
                                    "tests/e2e/fixtures/fault/onepercls.txt");
  for (const TextCase& c : textcases) {
    SCOPED_TRACE(c.name);
    auto dir = scratchdir(std::string("fault_db_text_") + c.name);
    writefile(dir / "in.txt", c.damage(text));
    RunResult r = runprogram(KELVACONV_EXE, dir, "in.txt\nout.dat\n");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"in.txt"}));
    writefile(dir / "in.txt", text);
    r = runprogram(KELVACONV_EXE, dir, "in.txt\nout.dat\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("nonexistant file"), std::string::npos) << r.out;
    EXPECT_EQ(readfile(dir / "out.dat").substr(0, 30), "    1    1    0    0    1    1");
  }
}

}  // namespace
