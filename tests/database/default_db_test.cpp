// The shipped default database: its directory fits the four-digit fields and matches the
// counts, every species is found by its name and loads, and every species satisfies
// G = H - Tr*dS of formation from the elements at 25 C and 1 bar.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "database/open_db.h"
#include "records/slots.h"
#include "slots/lookup.h"
#include "support/harness.h"

using namespace veltraq;

namespace {

constexpr double formtol = 75.0;  // cal/mol
constexpr double tref = 298.15;   // K

// Entropies of the elements at 298.15 K, 1 bar, cal/(mol K) per atom (CODATA 1989; Fe, Cr and
// Ni from the NIST-JANAF tables).
const std::map<std::string, double> selement = {
    {"Al", 6.76386}, {"Br", 18.18953}, {"C", 1.37189},  {"Ca", 9.94025},   {"Cl", 26.65882},
    {"Cr", 5.64532}, {"F", 24.23411},  {"Fe", 6.52964}, {"H", 15.61663},   {"K", 15.45889},
    {"Li", 6.95985}, {"Mg", 7.80832},  {"N", 22.89783}, {"Na", 12.26099},  {"O", 24.51625},
    {"S", 7.66109},  {"Si", 4.49570},  {"Ti", 7.34226}, {"Ni", 7.13910}};

// Sum of the element entropies of an element formula such as CaMgC2O6 or HCO3(-1) (the
// charge in parentheses is not part of the sum).  Returned: false for an unknown element.
bool sumentropy(std::string_view f, double& sum) {
  sum = 0.0;
  std::size_t i = 0;
  while (i < f.size() && f[i] != '(' && f[i] != ' ') {
    if (!std::isupper(static_cast<unsigned char>(f[i]))) return false;
    std::string el(1, f[i++]);
    if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) el += f[i++];
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) n = 10 * n + (f[i++] - '0');
    auto it = selement.find(el);
    if (it == selement.end()) return false;
    sum += (n == 0 ? 1 : n) * it->second;
  }
  return i > 0;
}

class DefaultDb : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    auto dir = scratchdir("database_default");
    std::filesystem::copy_file(DEFAULT_DB, dir / "dkelvahp.dat");
    std::filesystem::current_path(dir);
    usestringout(io.conout, false);
    ASSERT_TRUE(opendb(setup, "dkelvahp.dat"));
  }
  void TearDown() override { closeu(io.dbunit); }

  // gf - (hf - Tr*dS) for the entry at rec, dS = S - sum S(elements) + charge*S(H).
  static void expectformation(int rec, const std::string& what, double gf, double hf, double s,
                              double charge) {
    Text<15> abrev;
    Text<40> ecform;
    fmtrd(io.dbunit, rec + 1, abrfmt, {abrev, ecform});
    double selem = 0.0;
    ASSERT_TRUE(sumentropy(ecform.trimmed(), selem)) << what << ": " << ecform.str();
    const double ds = s - selem + charge * selement.at("H");
    EXPECT_LE(std::fabs(gf - (hf - tref * ds)), formtol) << what;
  }
};

TEST_F(DefaultDb, DirectoryFitsItsFieldsAndDescribesTheFile) {
  const Rlimit& d = rlimit;
  for (int v : {d.nmin1, d.nmin2, d.nmin3, d.nmin4, d.ngas, d.naqs, d.nordm}) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, DBDIRF);
  }
  for (int v : {d.rec1m1, d.rec1m2, d.rec1m3, d.rec1m4, d.rec1g, d.rec1a, d.rec1o}) EXPECT_LE(v, DBDIRF);
  EXPECT_EQ(d.rec1m1, 3);
  EXPECT_EQ(d.rec1m2, d.rec1m1 + 7 * d.nmin1);
  EXPECT_EQ(d.rec1m3, d.rec1m2 + 8 * d.nmin2);
  EXPECT_EQ(d.rec1m4, d.rec1m3 + 9 * d.nmin3);
  EXPECT_EQ(d.rec1g, d.rec1m4 + 10 * d.nmin4);
  EXPECT_EQ(d.rec1a, d.rec1g + 6 * d.ngas);
  // The minerals with an ordering term follow the aqueous species, eight records each.
  EXPECT_EQ(d.rec1o, d.rec1a + 6 * d.naqs);
  const auto lastrec = static_cast<std::uintmax_t>(d.rec1o + 8 * d.nordm - 1);
  EXPECT_EQ(std::filesystem::file_size("dkelvahp.dat"), lastrec * DBRECL);
  EXPECT_GT(d.nmin1, 0);
  EXPECT_GT(d.ngas, 0);
  EXPECT_GT(d.naqs, 0);
}

TEST_F(DefaultDb, EverySpeciesIsFoundByNameLoadsAndSatisfiesTheFormationCheck) {
  const int nm = nm1234(rlimit), all = nmga(rlimit);
  int rec = rlimit.rec1m1;
  for (int mga = 1; mga <= all; ++mga) {
    Text<20> name;
    Text<30> form, found;
    fmtrd(io.dbunit, rec, namfmt, {name, form});
    SCOPED_TRACE(name.str());
    int recno = 0;
    ASSERT_TRUE(match(dbmem, name, found, recno, 1, all));
    EXPECT_EQ(recno, rec) << "a name occurs twice";
    EXPECT_EQ(found, form);
    if (mga <= nm) {
      getmin(slots, setup, 1, rec);
      EXPECT_EQ(mnames.mname(1), name);
      EXPECT_GT(minref.tmaxm(1), 298.15);
      expectformation(rec, name.str(), minref.Gfmin(1), minref.Hfmin(1), minref.SPrTrm(1), 0.0);
    } else if (mga <= nm + rlimit.ngas) {
      getgas(slots, setup, 1, rec);
      EXPECT_EQ(gnames.gname(1), name);
      EXPECT_GT(gasref.tmaxg(1), 298.15);
      expectformation(rec, name.str(), gasref.Gfgas(1), gasref.Hfgas(1), gasref.SPrTrg(1), 0.0);
    } else {
      getaqs(slots, setup, 1, rec);
      EXPECT_EQ(anames.aname(1), name);
      EXPECT_EQ(aqsref.charge(1), std::round(aqsref.charge(1)));
      expectformation(rec, name.str(), aqsref.Gfaqs(1), aqsref.Hfaqs(1), aqsref.SPrTra(1),
                      aqsref.charge(1));
    }
    rec = nxtrec(rlimit, rec, mga, nm);
  }
  EXPECT_EQ(rec, rlimit.rec1o);
  // The minerals with an ordering term: found among the minerals, loaded with their term.
  for (int mga = all + 1; mga <= all + rlimit.nordm; ++mga) {
    Text<20> name;
    Text<30> form, found;
    fmtrd(io.dbunit, rec, namfmt, {name, form});
    SCOPED_TRACE(name.str());
    int recno = 0;
    ASSERT_TRUE(matchmin(dbmem, rlimit, name, found, recno));
    EXPECT_EQ(recno, rec) << "a name occurs twice";
    getmin(slots, setup, 1, rec);
    EXPECT_EQ(mnames.mname(1), name);
    EXPECT_EQ(minref.ntr(1), 0);
    EXPECT_NE(minref.ordering(1).model, thermo::OrderingModel::none);
    expectformation(rec, name.str(), minref.Gfmin(1), minref.Hfmin(1), minref.SPrTrm(1), 0.0);
    rec = nxtrec(rlimit, rec, mga, nm);
  }
  EXPECT_EQ(rec, rlimit.rec1o + 8 * rlimit.nordm);
  // A mineral loaded after one with a term has none.
  Text<30> form;
  int recno = 0;
  ASSERT_TRUE(matchmin(dbmem, rlimit, Text<20>("KYANITE"), form, recno));
  getmin(slots, setup, 1, recno);
  EXPECT_EQ(minref.ordering(1).model, thermo::OrderingModel::none);
}

// The species of the shipped tables: 148 minerals without and one with a transition (of the 34
// of the original set and 123 further ones of the Holland & Powell dataset), 6 gases, 24
// aqueous species, and 28 minerals with an ordering term (20 of the dataset's ordering phases
// and the 8 of the other tables whose Bragg-Williams term they carry).
TEST_F(DefaultDb, HoldsTheSpeciesOfItsTables) {
  const Rlimit& d = rlimit;
  const int counts[7] = {d.nmin1, d.nmin2, d.nmin3, d.nmin4, d.ngas, d.naqs, d.nordm};
  const int want[7] = {148, 1, 0, 0, 6, 24, 28};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(counts[k], want[k]) << "class " << k + 1;
  EXPECT_EQ(std::filesystem::file_size("dkelvahp.dat"), 1450u * DBRECL);
}

// Minerals of daily petrological work are found, with their formulas, among the minerals without
// transition, and the ordering phases among the minerals with an ordering term; ALMANDINE, the
// first of the original set without a term, has record 3 (the further minerals follow those of
// the original set).
TEST_F(DefaultDb, FindsThePhasesOfDailyWork) {
  struct Phase {
    const char* name;
    const char* formula;
  };
  const Phase phases[] = {
      {"LAWSONITE", "CaAl2Si2O7(OH)2(H2O)"},
      {"ZOISITE", "Ca2Al3Si3O12(OH)"},
      {"GLAUCOPHANE", "Na2Mg3Al2Si8O22(OH)2"},
      {"CLINOCHLORE", "Mg5Al(AlSi3O10)(OH)8"},
      {"PHLOGOPITE", "KMg3(AlSi3O10)(OH)2"},
      {"PARGASITE", "NaCa2Mg4Al3Si6O22(OH)2"},
      {"HIGH_ALBITE", "NaAlSi3O8"},
      {"MG_RINGWOODITE", "Mg2SiO4"},
      {"RUTILE", "TiO2"},
      {"ESKOLAITE", "Cr2O3"},
  };
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.name);
    Text<30> form;
    int rec = 0;
    ASSERT_TRUE(match(dbmem, Text<20>(p.name), form, rec, 1, rlimit.nmin1));
    EXPECT_EQ(form, p.formula);
    EXPECT_LT(rec, rlimit.rec1m2);
  }
  const Phase ordered[] = {
      {"ALBITE", "NaAlSi3O8"},       {"SANIDINE", "KAlSi3O8"}, {"SPINEL", "MgAl2O4"},
      {"HEMATITE", "Fe2O3"},         {"MAGNETITE", "Fe3O4"},   {"QUARTZ_HP11", "SiO2"},
      {"CALCITE_HP11", "CaCO3"},     {"TROILITE_2", "FeS"},    {"SILLIMANITE", "Al2SiO5"},
  };
  for (const Phase& p : ordered) {
    SCOPED_TRACE(p.name);
    Text<30> form;
    int rec = 0;
    ASSERT_TRUE(matchmin(dbmem, rlimit, Text<20>(p.name), form, rec));
    EXPECT_EQ(form, p.formula);
    EXPECT_GE(rec, rlimit.rec1o);
  }
  Text<30> form;
  int rec = 0;
  ASSERT_TRUE(match(dbmem, Text<20>("ALMANDINE"), form, rec, 1, rlimit.nmin1));
  EXPECT_EQ(rec, 3);
}

TEST_F(DefaultDb, QuartzCarriesItsTransition) {
  Text<30> form;
  int rec = 0;
  ASSERT_TRUE(match(dbmem, Text<20>("QUARTZ"), form, rec, 1, nm1234(rlimit)));
  getmin(slots, setup, 1, rec);
  EXPECT_EQ(minref.ntr(1), 1);
  EXPECT_EQ(minref.Ttr(1, 1), 848.0);
  EXPECT_EQ(minref.Htr(1, 1), 290.0);
  EXPECT_EQ(form, "SiO2");
}

}  // namespace
