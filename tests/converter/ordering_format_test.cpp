// The class of minerals with an ordering term in both database forms: the converter copies it
// after the aqueous species with a seventh directory field, the two readers give the same
// terms, a text database without it converts as before, and terms that cannot be evaluated
// are refused with the line or record named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converter/text_db.h"
#include "database/species_table.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixture = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/tabulation/ordered.txt";

// The fixture converted in a fresh folder: the console text and the records written.
struct Converted {
  RunResult run;
  fs::path dat;
};

Converted convert(const std::string& name, const std::string& text) {
  const fs::path dir = scratchdir(name);
  writefile(dir / "in.txt", text);
  Converted c{runprogram(KELVACONV_EXE, dir, "in.txt\nout.dat\n"), dir / "out.dat"};
  return c;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(OrderingFormat, ConverterWritesTheSeventhClassAfterTheAqueousSpecies) {
  const Converted c = convert("ordering_convert", readfile(fixture));
  ASSERT_EQ(c.run.status, 0) << c.run.err;
  EXPECT_NE(c.run.out.find("           2\n           2\n"), std::string::npos) << c.run.out;  // count, lskip
  EXPECT_NE(c.run.out.find("H+                  \n  starting ordering minerals transfer \n"), std::string::npos);
  const auto rec = textdb::records(readfile(c.dat));
  ASSERT_EQ(rec.size(), 45u);
  EXPECT_EQ(rec[0], "    1    1    0    0    1    1    2");
  EXPECT_EQ(rec[1], "    3   10   18   18   18   24   30");
  EXPECT_EQ(rec[29], " QUARTZ_HP11         SiO2");
  EXPECT_EQ(rec[36], "    landau       847.000000       1.183078       1.188000       0.000000       0.000000       0.000000");
  EXPECT_EQ(rec[37], " SANIDINE            KAlSi3O8");
  EXPECT_EQ(rec[44], "    bw          2067.399600       0.240000    2031.548800       0.240000       3.000000       0.800000");

  // Both forms give the same table, the terms in physical units.
  auto text = thermo::read_species_file(fixture);
  auto direct = thermo::read_species_file(c.dat);
  ASSERT_TRUE(text) << text.error();
  ASSERT_TRUE(direct) << direct.error();
  EXPECT_EQ(text->directory.count, direct->directory.count);
  EXPECT_EQ(text->directory.first, direct->directory.first);
  EXPECT_EQ(direct->directory.minerals(), 4);
  for (const char* name : {"QUARTZ_HP11", "SANIDINE"}) {
    SCOPED_TRACE(name);
    const thermo::TableEntry* a = text->find(name);
    const thermo::TableEntry* b = direct->find(name);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(b->ordered);
    EXPECT_EQ(b->cls, thermo::SpeciesClass::mineral);
    EXPECT_EQ(a->record, b->record);
    const thermo::OrderingTerm& x = text->minerals[a->index].ordering;
    const thermo::OrderingTerm& y = direct->minerals[b->index].ordering;
    EXPECT_EQ(x.model, y.model);
    EXPECT_EQ(x.Tc0, y.Tc0);
    EXPECT_EQ(x.Smax, y.Smax);
    EXPECT_EQ(x.dH, y.dH);
    EXPECT_EQ(x.n, y.n);
    EXPECT_EQ(direct->minerals[b->index].alpha, text->minerals[a->index].alpha);
  }
  const thermo::MineralData& q = direct->minerals[direct->find("QUARTZ_HP11")->index];
  EXPECT_EQ(q.ordering.model, thermo::OrderingModel::landau);
  EXPECT_EQ(q.ordering.Tc0, 847.0);
  EXPECT_EQ(q.ordering.Vmax, 1.188);
  const thermo::MineralData& s = direct->minerals[direct->find("SANIDINE")->index];
  EXPECT_EQ(s.ordering.model, thermo::OrderingModel::bragg_williams);
  EXPECT_EQ(s.ordering.W, 2031.5488);
  EXPECT_EQ(s.ordering.factor, 0.8);
  EXPECT_EQ(direct->minerals[direct->find("ALBITE")->index].ordering.model, thermo::OrderingModel::none);
}

// A file whose first free trailer line counts none has no such section, whatever it holds:
// the directory keeps its six fields and the records are those of the file without it.
TEST(OrderingFormat, AFileWithoutTheClassConvertsAsBefore) {
  const std::string base = readfile(fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/fault/onepercls.txt");
  const Converted plain = convert("ordering_plain", base);
  ASSERT_EQ(plain.run.status, 0) << plain.run.err;
  EXPECT_EQ(plain.run.out.find("ordering"), std::string::npos);
  const std::string rule(91, '-');
  for (const std::string& free7 : {std::string("   12    free words"), std::string("    0    ordering minerals")}) {
    SCOPED_TRACE(free7);
    std::string text = replaced(base, " " + rule + "\r\n the six", free7 + "\r\n the six");
    if (free7.find("ordering") != std::string::npos)  // a count of 0 with its (empty) section
      text = replaced(text, "            1.\r\n     1    min1", "            1.\r\n h1\r\n h2\r\n h3\r\n     1    min1");
    const Converted c = convert("ordering_free7", text);
    ASSERT_EQ(c.run.status, 0) << c.run.err;
    EXPECT_EQ(readfile(c.dat), readfile(plain.dat));
  }
}

TEST(OrderingFormat, TermsThatCannotBeEvaluatedAreRefused) {
  const std::string good = readfile(fixture);
  // An unknown model word: the converter refuses it, the text reader names the line.
  const std::string word = replaced(good, "    landau  ", "    lambda  ");
  const Converted c = convert("ordering_word", word);
  EXPECT_EQ(c.run.status, 1) << c.run.out << c.run.err;
  EXPECT_NE((c.run.out + c.run.err).find("ordering model \"lambda\" is neither landau nor bw"), std::string::npos)
      << c.run.out << c.run.err;
  auto t = thermo::text_database_table(word);
  ASSERT_FALSE(t);
  EXPECT_NE(t.error().find("line 58: ordering model \"lambda\""), std::string::npos) << t.error();
  // Smax = 0: converted as stored, refused by the readers of both forms with its record.
  const std::string nosmax = replaced(good, "847.000000       1.183078", "847.000000       0.000000");
  auto tt = thermo::text_database_table(nosmax);
  ASSERT_FALSE(tt);
  EXPECT_NE(tt.error().find("Landau term needs Tc0 > 0 and Smax > 0"), std::string::npos) << tt.error();
  const Converted d = convert("ordering_smax", nosmax);
  ASSERT_EQ(d.run.status, 0) << d.run.err;
  auto dt = thermo::read_species_file(d.dat);
  ASSERT_FALSE(dt);
  EXPECT_NE(dt.error().find("record 37: Landau term needs"), std::string::npos) << dt.error();
  // n = 0 in the Bragg-Williams term.
  auto tn = thermo::text_database_table(replaced(good, "0.240000       3.000000", "0.240000       0.000000"));
  ASSERT_FALSE(tn);
  EXPECT_NE(tn.error().find("Bragg-Williams term needs n > 0"), std::string::npos) << tn.error();
}

}  // namespace
