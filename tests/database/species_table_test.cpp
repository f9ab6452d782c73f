// The species table read into memory: the shipped text database and the direct-access
// database converted from it give the same table, the fixture's values come out in physical
// units, lookups by name and record, the fixed-field reader's numbers, and damaged files.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "database/fixed_fields.h"
#include "database/fixture_db.h"
#include "database/record_layout.h"
#include "database/species_table.h"

using namespace veltraq;

namespace {

using thermo::SpeciesClass;
using thermo::SpeciesTable;

const std::filesystem::path shippedtext =
    std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data/kelvahp.txt";

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Every number and text of two tables, bit for bit.
void expectsame(const SpeciesTable& a, const SpeciesTable& b) {
  ASSERT_EQ(a.entries.size(), b.entries.size());
  EXPECT_EQ(a.directory.count, b.directory.count);
  EXPECT_EQ(a.directory.first, b.directory.first);
  for (std::size_t j = 0; j < a.entries.size(); ++j) {
    const auto &ea = a.entries[j], &eb = b.entries[j];
    EXPECT_EQ(ea.cls, eb.cls);
    EXPECT_EQ(ea.record, eb.record);
    const auto &ia = a.info(ea), &ib = b.info(eb);
    SCOPED_TRACE(ia.name.str());
    EXPECT_EQ(ia.name, ib.name);
    EXPECT_EQ(ia.formula, ib.formula);
    EXPECT_EQ(ia.abbreviation, ib.abbreviation);
    EXPECT_EQ(ia.element_formula, ib.element_formula);
    EXPECT_EQ(ia.reference, ib.reference);
    EXPECT_EQ(ia.date, ib.date);
  }
  auto cmpbytes = [](const auto& va, const auto& vb) {
    ASSERT_EQ(va.size(), vb.size());
    for (std::size_t j = 0; j < va.size(); ++j) {
      // The numeric members, compared through their doubles.
      std::vector<double> xa, xb;
      auto grab = [](const auto& s, std::vector<double>& out) {
        if constexpr (requires { s.ntr; }) {
          out.insert(out.end(), {s.G, s.H, s.S, s.V, s.alpha, s.kappa, s.kappap, s.kappadp, s.numatoms, s.tmax});
          for (const auto& c : s.cp) out.insert(out.end(), {c.a, c.b, c.c, c.d});
          for (const auto& t : s.transition) out.insert(out.end(), {t.T, t.H, t.V, t.dPdT});
        } else if constexpr (requires { s.tmax; }) {
          out.insert(out.end(), {s.G, s.H, s.S, s.V, s.cp.a, s.cp.b, s.cp.c, s.cp.d, s.tmax});
        } else {
          out.insert(out.end(), {s.G, s.H, s.S, s.a1, s.a2, s.a3, s.a4, s.c1, s.c2, s.omega, s.charge});
        }
      };
      grab(va[j], xa);
      grab(vb[j], xb);
      for (std::size_t k = 0; k < xa.size(); ++k) EXPECT_TRUE(same(xa[k], xb[k])) << j << " " << k;
    }
  };
  cmpbytes(a.minerals, b.minerals);
  cmpbytes(a.gases, b.gases);
  cmpbytes(a.aqueous, b.aqueous);
}

TEST(SpeciesTable, TextAndConvertedDatabaseGiveTheSameTable) {
  auto text = thermo::read_species_file(shippedtext);
  auto direct = thermo::read_species_file(DEFAULT_DB);
  ASSERT_TRUE(text) << text.error();
  ASSERT_TRUE(direct) << direct.error();
  EXPECT_EQ(direct->entries.size(), static_cast<std::size_t>(direct->directory.species()));
  expectsame(*text, *direct);
  const auto* q = direct->find("QUARTZ");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->cls, SpeciesClass::mineral);
  EXPECT_EQ(q->ntr, 1);
  EXPECT_EQ(direct->at_record(q->record), q);
}

using Table = FixtureDb;

TEST_F(Table, FixtureValuesInPhysicalUnitsAndLookups) {
  auto t = thermo::read_species_file("fixture.dat");
  ASSERT_TRUE(t) << t.error();
  ASSERT_EQ(t->entries.size(), 9u);
  // "DUP" is a mineral first and a gas second: the class picks.
  const auto* dupm = t->find("DUP");
  const auto* dupg = t->find("DUP", SpeciesClass::gas);
  ASSERT_TRUE(dupm && dupg);
  EXPECT_EQ(dupm->cls, SpeciesClass::mineral);
  EXPECT_EQ(dupm->record, 10);
  EXPECT_EQ(dupg->record, fixture::rec1g);
  EXPECT_EQ(t->find("dup"), nullptr);
  EXPECT_EQ(t->find(" DUP"), nullptr);
  EXPECT_EQ(t->find("AQLAST", SpeciesClass::mineral), nullptr);
  EXPECT_EQ(t->at_record(11), nullptr);

  const auto& first = t->minerals[0];
  EXPECT_EQ(first.info.formula, "Fm");
  EXPECT_EQ(first.info.abbreviation, "FIRSTMIN");
  EXPECT_EQ(first.info.reference, "fixture");
  EXPECT_EQ(first.info.date, "01.Jan.26");
  EXPECT_EQ(first.cp[0].b, 2.5 * 0.001);
  EXPECT_EQ(first.cp[0].c, -3.0 * 100000.0);
  EXPECT_EQ(first.cp[0].d, -50.0);
  EXPECT_EQ(first.alpha, 2.36 * 9.999999747378752e-06);
  EXPECT_EQ(t->stored_minerals[0].alpha, 2.36);
  // d of the phases of a mineral with transitions is not taken; the stored b stays as stored.
  const auto& two = t->minerals[3];
  EXPECT_EQ(two.ntr, 2);
  for (const auto& c : two.cp) EXPECT_EQ(c.d, 0.0);
  EXPECT_EQ(t->stored_minerals[3].cp[1].b, 4.0);
  EXPECT_EQ(two.transition[1].T, 1200.0);
  const auto& aq = t->aqueous[0];
  EXPECT_EQ(aq.a2, -7.252 * 100.0);
  EXPECT_EQ(aq.omega, 1.2366 * 100000.0);
  EXPECT_EQ(aq.charge, 2.0);
}

TEST_F(Table, DamagedRecordsAreKeptWithTheirFault) {
  closeu(io.dbunit);
  {
    std::fstream f("fixture.dat", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(fixture::rec1m2 + 3) * DBRECL + 71);
    f << "********";
  }
  auto image = thermo::read_file("fixture.dat");
  ASSERT_TRUE(image);
  thermo::RecordImage img{*image};
  auto dir = thermo::read_directory(img);
  ASSERT_TRUE(dir);
  const SpeciesTable t = thermo::direct_access_table(img, *dir);
  const auto* e = t.at_record(fixture::rec1m2);
  ASSERT_TRUE(e && e->fault);
  EXPECT_EQ(e->fault->record, fixture::rec1m2 + 4);
  EXPECT_EQ(e->fault->message, "Bad value during floating point read (item 6, field \"********\")");
  EXPECT_FALSE(t.at_record(3)->fault);
  auto opened = thermo::read_species_file("fixture.dat");
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("record 21"), std::string::npos) << opened.error();

  // Cut inside the last entry: its data record is beyond the end of the file.
  img.bytes.resize(static_cast<std::size_t>(fixture::lastrec - 1) * DBRECL + 20);
  const SpeciesTable cut = thermo::direct_access_table(img, *dir);
  const auto& last = cut.entries.back();
  ASSERT_TRUE(last.fault);
  EXPECT_EQ(last.fault->record, fixture::lastrec);
  EXPECT_EQ(last.fault->message, "End of file: record " + std::to_string(fixture::lastrec) +
                                     " beyond end of file");
}

std::string readtext(const char* rel) {
  std::ifstream f(std::filesystem::path(VELTRAQ_SOURCE_DIR) / rel, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A text database of one entry per class (CR LF lines): its entries with the record numbers
// the converter gives them; damaged copies are refused with the line named.
TEST(TextDatabase, EntriesAndDamagedTexts) {
  const std::string text = readtext("tests/e2e/fixtures/fault/onepercls.txt");
  ASSERT_FALSE(text.empty());
  EXPECT_FALSE(thermo::is_direct_access(text));
  auto t = thermo::text_database_table(text);
  ASSERT_TRUE(t) << t.error();
  ASSERT_EQ(t->entries.size(), 4u);
  EXPECT_EQ(t->directory.first, (std::array<int, 7>{3, 10, 18, 18, 18, 24, 0}));
  const auto* q = t->find("QUARTZ");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->record, 10);
  EXPECT_EQ(q->ntr, 1);
  EXPECT_EQ(t->minerals[1].transition[0].dPdT, 38.5);
  EXPECT_EQ(t->minerals[0].info.element_formula, "NaAlSi3O8");
  EXPECT_EQ(t->gases[0].cp.b, 0.493069 * 0.001);
  EXPECT_EQ(t->aqueous[0].charge, 1.0);
  // The same text with LF lines gives the same table.
  std::string lf = text;
  std::erase(lf, '\r');
  auto u = thermo::text_database_table(lf);
  ASSERT_TRUE(u) << u.error();
  expectsame(*t, *u);

  struct Damage {
    const char* what;
    std::string text;
    const char* error;  // the message holds this
  };
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string d = text;
    d.replace(d.find(from), from.size(), to);
    return d;
  };
  const Damage damages[] = {
      {"no trailer", text.substr(0, 200), "trailer"},
      {"count not a number", replace("     1    min2", "     x    min2"), "a count expected"},
      {"count of two aqueous species where one is", replace("     1    aqueous", "     2    aqueous"),
       "Bad value during floating point read"},
      {"a value not a number", replace("-887211.9", "-887x11.9"),
       "line 9: Bad value during floating point read (item 1, field \"   -887x11.9\")"},
      {"count beyond the directory", replace("     1    min1", "10000    min1"), "9999"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    auto r = thermo::text_database_table(d.text);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(d.error), std::string::npos) << r.error();
  }
}

// The field reader gives the F edit's numbers: implied decimals, blanks as 0, exponents.
TEST(FixedFields, NumbersAsTheFEditReadsThem) {
  const auto layout = thermo::field_layout("(1x,a3,2(1x,f6.2),i3)");
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->size(), 4u);
  EXPECT_EQ((*layout)[2].col, 12u);
  struct Case {
    const char* line;
    double x, y;
    int n;
  };
  const Case cases[] = {
      {" abc   1.50   1234  7", 1.5, 12.34, 7},  // no point: the last two digits are the fraction
      {" abc                 ", 0.0, 0.0, 0},     // blank fields read as 0
      {" abc", 0.0, 0.0, 0},                      // a short line is blank-padded
      {" abc 1.5e2    -3 4-12", 150.0, -0.34, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Text<3> t;
    double x = -1, y = -1;
    std::int32_t n = -1;
    ASSERT_TRUE(thermo::read_fields(c.line, *layout, {t, x, y, n}));
    EXPECT_EQ(t, std::string_view(c.line).size() > 1 ? "abc" : "");
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(n, c.n);
  }
  double x = 0;
  Text<3> t;
  auto bad = thermo::read_fields(" abc  1..5", *layout, {t, x});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "Bad value during floating point read (item 2, field \" 1..5\")");
  EXPECT_FALSE(thermo::field_layout("(1x,q3)"));
  EXPECT_FALSE(thermo::field_layout("(2(1x,f6.2)"));
}

}  // namespace
