// Species lookup by name: ranges, the first match in index order, misses and empty ranges.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/fixture_db.h"
#include "database/open_db.h"
#include "slots/lookup.h"

using namespace veltraq;

namespace {

using Lookup = FixtureDb;

struct Found {
  const char* name;
  int first, last;  // the search range (species indices)
  int recno;
  const char* formula;
};

TEST_F(Lookup, FindsTheFirstAndLastSpeciesOfEveryRange) {
  const int nm = nm1234(rlimit), all = nmga(rlimit);
  const int ng = nm + rlimit.ngas;
  const Found cases[] = {
      {"FIRSTMIN", 1, nm, 3, "Fm"},
      {"LASTMIN", 1, nm, fixture::rec1m4, "Lm"},
      {"ONETRANS", 1, nm, fixture::rec1m2, "Ot"},
      {"TWOTRANS", 1, nm, fixture::rec1m3, "Tt"},
      {"TWOTRANS", 4, nm, fixture::rec1m3, "Tt"},
      {"LASTMIN", 4, nm, fixture::rec1m4, "Lm"},
      {"DUP", nm + 1, ng, fixture::rec1g, "gas DUP"},
      {"LASTGAS", nm + 1, ng, fixture::rec1g + 6, "Lg"},
      {"AQFIRST", ng + 1, all, fixture::rec1a, "Af(+2)"},
      {"AQLAST", ng + 1, all, fixture::rec1a + 6, "Al(-1)"},
      // The dialogue's search over every class: a mineral before a gas of the same name, and
      // the last species reached across entries of every length.
      {"DUP", 1, all, 3 + 7, "mineral DUP"},
      {"AQLAST", 1, all, fixture::rec1a + 6, "Al(-1)"},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.name);
    Text<30> formula;
    int recno = -1;
    EXPECT_TRUE(match(dbmem, Text<20>(c.name), formula, recno, c.first, c.last));
    EXPECT_EQ(recno, c.recno);
    EXPECT_EQ(formula, c.formula);
  }
  EXPECT_EQ(console(), "");
}

TEST_F(Lookup, AMissLeavesRecnoAndGivesTheLastFormulaExamined) {
  const int nm = nm1234(rlimit);
  // Names are exact: case and leading blanks count; a gas is not in the mineral range.
  for (const char* name : {"firstmin", " FIRSTMIN", "LASTGAS", "LASTMIN "}) {
    SCOPED_TRACE(name);
    Text<30> formula("unchanged");
    int recno = -7;
    const bool found = match(dbmem, Text<20>(name), formula, recno, 1, nm);
    if (std::string_view(name) == "LASTMIN ") {
      EXPECT_TRUE(found);  // trailing blanks are the padding of the 20-character name
      continue;
    }
    EXPECT_FALSE(found);
    EXPECT_EQ(recno, -7);
    EXPECT_EQ(formula, "Lm");
  }
}

TEST_F(Lookup, AnEmptyRangeReadsNoRecord) {
  // A gas search in a database without gases: first > last.  A read of record 9999, beyond
  // the file, would stop the program.
  Text<30> formula("unchanged");
  int recno = -7;
  EXPECT_FALSE(match(dbmem, Text<20>("DUP"), formula, recno, 8, 7));
  EXPECT_EQ(recno, -7);
  EXPECT_EQ(formula, "unchanged");
}

TEST(Nxtrec, StepIsTheLengthOfTheEntryOfTheIndex) {
  Rlimit rlimit;
  rlimit.nmin1 = 2;
  rlimit.nmin2 = 1;
  rlimit.nmin3 = 0;
  rlimit.nmin4 = 2;
  const int nm = 5;
  const int steps[][2] = {{1, 7}, {2, 7}, {3, 8}, {4, 10}, {5, 10}, {6, 6}, {9, 6}};
  for (const auto& s : steps) EXPECT_EQ(nxtrec(rlimit, 100, s[0], nm), 100 + s[1]) << "mga " << s[0];
  rlimit.nmin3 = 1;
  rlimit.nmin4 = 1;
  EXPECT_EQ(nxtrec(rlimit, 100, 4, nm), 109);
  EXPECT_EQ(nxtrec(rlimit, 100, 5, nm), 110);
  // Beyond the aqueous species: the minerals with an ordering term, of eight records.
  rlimit.ngas = 1;
  rlimit.naqs = 1;
  rlimit.nordm = 2;
  EXPECT_EQ(nxtrec(rlimit, 100, 6, nm), 106);
  EXPECT_EQ(nxtrec(rlimit, 100, 7, nm), 106);
  EXPECT_EQ(nxtrec(rlimit, 100, 8, nm), 108);
  rlimit.ngas = rlimit.naqs = rlimit.nordm = 0;
}

}  // namespace
