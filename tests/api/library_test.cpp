// The library's own behaviour: databases in either file form, equations and their errors,
// balances, the saturation-curve convention, computed water reused, array calls, the log K
// search both ways, and errors that say what and where.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <veltraq/veltraq.h>

#include "support/files.h"
#include "support/shipped_database.h"

namespace {

namespace fs = std::filesystem;

// Names are compared first, in order, and stop the test on a mismatch, so the unchecked
// dereferences in the loop look up only names that both forms list. The doubles are then compared
// exactly: both forms have to yield identical values, not merely close ones.
TEST(Database, TextAndDirectAccessFormsHoldTheSameSpecies) {
  auto text = veltraq::Database::open(fs::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt");
  ASSERT_TRUE(text.has_value()) << text.error().message;
  const auto& direct = shipped();
  ASSERT_EQ(text->names(), direct.names());
  for (const std::string& n : direct.names()) {
    const veltraq::Species a = *text->species(n), b = *direct.species(n);
    EXPECT_EQ(a.kind, b.kind) << n;
    EXPECT_EQ(a.element_formula, b.element_formula) << n;
    EXPECT_EQ(a.G, b.G) << n;
    EXPECT_EQ(a.S, b.S) << n;
    EXPECT_EQ(a.cp.size(), b.cp.size()) << n;
    EXPECT_EQ(a.omega, b.omega) << n;
  }
}

TEST(Database, MissingDataKeepTheirMarkersAndAreTakenAsZero) {
  auto db = veltraq::Database::open(fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/tabulation/missing.txt");
  ASSERT_TRUE(db.has_value()) << db.error().message;
  // The species accessor hands back the marker itself, 999999 for G and 999 for a3. Only the
  // evaluation of a reaction replaces it by zero and raises incomplete_data, which is why the loop
  // below computes properties and does not stop at parsing.
  EXPECT_EQ(db->species("NODATA")->G, 999999.0);
  EXPECT_EQ(db->species("NOACOEF")->a3, 999.0);
  for (const char* eq : {"NODATA = HTRMISS", "NOACOEF = HTRMISS"}) {
    auto r = veltraq::Reaction::parse(*db, eq);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    EXPECT_TRUE(r->at_density(300, 0.8)->cautions.incomplete_data) << eq;
  }
  // A transition datum alone missing is taken as 0 without the flag.
  auto t = veltraq::Reaction::parse(*db, "HTRMISS = THREETRANS");
  ASSERT_TRUE(t.has_value());
  EXPECT_FALSE(t->at(300, 1000)->cautions.incomplete_data);
  EXPECT_FALSE(reaction("QUARTZ = SiO2,aq").at(300, 1000)->cautions.incomplete_data);
}

TEST(Database, SpeciesDataInPhysicalUnits) {
  const auto q = shipped().species("QUARTZ");
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(q->kind, veltraq::SpeciesClass::mineral);
  EXPECT_EQ(q->formula, "SiO2");
  // One transition separates two phases, so the mineral carries two sets of heat-capacity
  // coefficients, while CO2,g further down has a single one. The transition temperature is in
  // kelvin, unlike the °C taken by at().
  ASSERT_EQ(q->transitions.size(), 1u);
  EXPECT_EQ(q->transitions[0].T, 848.0);
  EXPECT_EQ(q->cp.size(), 2u);
  const auto hco3 = shipped().species("HCO3-   ");  // trailing blanks are not part of a name
  ASSERT_TRUE(hco3.has_value());
  EXPECT_EQ(hco3->kind, veltraq::SpeciesClass::aqueous);
  EXPECT_EQ(hco3->charge, -1.0);
  EXPECT_EQ(hco3->element_formula, "HCO3(-1)");
  const auto co2 = shipped().species("CO2,g");
  ASSERT_TRUE(co2.has_value());
  EXPECT_EQ(co2->kind, veltraq::SpeciesClass::gas);
  EXPECT_EQ(co2->cp.size(), 1u);
  // Names are exact: the case matters, as in the console's reaction files.
  EXPECT_EQ(shipped().find("quartz"), nullptr);
  // find() and species() differ on failure: the first gives a null pointer, the second an error
  // with a message.
  EXPECT_EQ(shipped().size(), shipped().names().size());
}

// Minerals with an ordering term show it, in physical units; the others show none.  Every
// species shows the reference code of its source.
TEST(Database, OrderingTermsAndSourceReferences) {
  auto db = veltraq::Database::open(fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/tabulation/ordered.txt");
  ASSERT_TRUE(db.has_value()) << db.error().message;
  const auto q = db->species("QUARTZ_HP11");
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(q->kind, veltraq::SpeciesClass::mineral);
  EXPECT_EQ(q->ordering.model, veltraq::OrderingModel::landau);
  EXPECT_EQ(q->ordering.Tc0, 847.0);
  EXPECT_EQ(q->ordering.Smax, 1.183078);
  EXPECT_EQ(q->ordering.Vmax, 1.188);
  EXPECT_EQ(q->alpha, 0.0);
  const auto s = db->species("SANIDINE");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->ordering.model, veltraq::OrderingModel::bragg_williams);
  EXPECT_EQ(s->ordering.dH, 2067.3996);
  EXPECT_EQ(s->ordering.dV, 0.24);
  EXPECT_EQ(s->ordering.n, 3.0);
  EXPECT_EQ(s->reference, "HP11");
  EXPECT_EQ(db->species("QUARTZ")->ordering.model, veltraq::OrderingModel::none);
  EXPECT_EQ(db->species("QUARTZ")->reference, "HDNB78");
  EXPECT_EQ(db->names().back(), "SANIDINE");  // the class follows the aqueous species
  // The term enters the reaction: at 25 °C the Landau excess of quartz has a heat capacity of
  // its own, 0.258 cal/(mol K), which brings Cp of QUARTZ_HP11 (10.324 from its coefficients)
  // near that of QUARTZ (10.627).
  auto r = veltraq::Reaction::parse(*db, "QUARTZ_HP11 = QUARTZ");
  ASSERT_TRUE(r.has_value());
  // By the figures above, 10.627 - (10.324 + 0.258) = 0.045, inside the tolerance of 0.005 around
  // 0.046. Without the ordering term the difference would be 0.303, so this line fails if the
  // Landau excess is dropped from the reaction.
  EXPECT_NEAR(r->at(25.0, 1.0)->dCp, 0.046, 0.005);
}

TEST(Database, SearchAndSuggestions) {
  const auto hits = shipped().search("calc");
  // The whole result is compared, so both the order and the absence of other hits count. The
  // lower-case query shows that search ignores case, unlike find().
  EXPECT_EQ(hits, (std::vector<std::string>{"CALCITE", "CALCITE_HP11"}));
  const auto co3 = shipped().search("co3");
  EXPECT_NE(std::find(co3.begin(), co3.end(), "HCO3-"), co3.end());
  EXPECT_NE(std::find(co3.begin(), co3.end(), "CO3-2"), co3.end());
  // The second argument limits how many suggestions come back. A name wrong only in its case still
  // leads to the right species here, although find() refuses it.
  EXPECT_EQ(shipped().closest("quartz", 1), std::vector<std::string>{"QUARTZ"});
  const auto missing = shipped().species("CALCTE");
  ASSERT_FALSE(missing.has_value());
  // Position 0 means that the message has to begin with the quoted name, not just contain it
  // somewhere.
  EXPECT_EQ(missing.error().message.find("\"CALCTE\" is not in the database (closest: CALCITE"), 0u)
      << missing.error().message;
}

// The search reads formulas and element formulas too; suggestions for a formula or another name
// of a mineral come from the formulas.
TEST(Database, SearchAndSuggestionsReadFormulas) {
  auto has = [](const std::vector<std::string>& v, const char* name) {
    return std::find(v.begin(), v.end(), name) != v.end();
  };
  const auto feldspar = shipped().search("kalsi3o8");
  // The query occurs in none of these names, so the three minerals can only be found through the
  // formula they share.
  EXPECT_TRUE(has(feldspar, "MICROCLINE") && has(feldspar, "K_HOLLANDITE") && has(feldspar, "K_CYMRITE"));
  EXPECT_FALSE(has(feldspar, "ALBITE"));
  EXPECT_TRUE(has(shipped().search("HCO3(-1)"), "HCO3-"));  // the element formula alone carries "(-1)"
  // An empty query matches the entire database; it is not treated as a search without hits.
  EXPECT_EQ(shipped().search("").size(), shipped().size());
  EXPECT_TRUE(shipped().search("no such thing").empty());
  struct Case {
    const char* given;
    std::vector<std::string> first;
  };
  // Each case lists only the leading suggestions, in order. Whatever follows them among the five
  // asked for is left open, so new species of lesser likeness don't break the test.
  for (const Case& c : {Case{"K_FELDSPAR", {"MICROCLINE", "K_HOLLANDITE"}}, Case{"k-feldspar", {"MICROCLINE"}},
                        Case{"Orthoclase", {"MICROCLINE"}}, Case{"KAlSi3O8", {"MICROCLINE", "K_HOLLANDITE"}},
                        Case{"caco3", {"ARAGONITE", "CALCITE"}}, Case{"quartz", {"QUARTZ"}}}) {
    const auto near = shipped().closest(c.given, 5);
    // This has to stop the test when there are too few suggestions, since the next line advances
    // an iterator by that many elements.
    ASSERT_GE(near.size(), c.first.size()) << c.given;
    EXPECT_EQ(std::vector<std::string>(near.begin(), near.begin() + static_cast<long>(c.first.size())), c.first)
        << c.given;
  }
  // The same suggestions have to reach the user through the equation parser, not only through
  // closest().
  const auto unknown = veltraq::Reaction::parse(shipped(), "K_FELDSPAR + 4 H+ = K+ + Al+3 + 3 SiO2,aq + 2 H2O");
  ASSERT_FALSE(unknown.has_value());
  EXPECT_NE(unknown.error().message.find("\"K_FELDSPAR\" is not in the database (closest: MICROCLINE"),
            std::string::npos)
      << unknown.error().message;
}

TEST(Database, UnreadableFilesAreErrorsNamingThem) {
  const fs::path dir = scratchdir("db");
  writefile(dir / "garbage.dat", std::string(300, 'x'));
  writefile(dir / "short.txt", "one line\r\n");
  // none.dat is never written, so the three paths stand for a missing file, a direct-access name
  // with meaningless content, and a text too short to be a database.
  for (const fs::path& p : {dir / "none.dat", dir / "garbage.dat", dir / "short.txt"}) {
    auto db = veltraq::Database::open(p);
    ASSERT_FALSE(db.has_value()) << p;
    EXPECT_NE(db.error().message.find(p.filename().string()), std::string::npos) << db.error().message;
  }
}

// A direct-access file cut short is refused when opened, with the records its directory gives,
// whether the cut falls within a record, between records, or only in its last record.
TEST(Database, ATruncatedDirectAccessFileIsRefusedWhenOpened) {
  const std::string whole = readfile(DEFAULT_DB);
  constexpr std::size_t RECL = 114;
  // The cases below count in whole records, so the intact file has to be an exact multiple of the
  // record length before the expected record count means anything.
  ASSERT_EQ(whole.size() % RECL, 0u);
  const std::string records = std::to_string(whole.size() / RECL) + " records";
  const fs::path dir = scratchdir("db");
  struct Case {
    const char* what;
    std::size_t bytes;
  };
  // 100000 bytes are 877 records of 114 (99978 bytes) and 22 bytes of the next, a cut within a
  // record. The file one record short and the one of 228 bytes still end on a record boundary, so
  // a test of divisibility alone would let them pass; the count in the directory is what reveals
  // them.
  for (const Case& c : {Case{"within a record", 100000}, Case{"one record short", whole.size() - RECL},
                        Case{"one byte short", whole.size() - 1}, Case{"only its directory", 2 * RECL}}) {
    const fs::path p = dir / "cut.dat";
    // The same file is rewritten in each turn, with sizes that go up and then down, so writefile
    // has to replace the old content entirely for the byte count in the message to agree.
    writefile(p, whole.substr(0, c.bytes));
    auto db = veltraq::Database::open(p);
    ASSERT_FALSE(db.has_value()) << c.what;
    const std::string& m = db.error().message;
    EXPECT_NE(m.find(p.string()), std::string::npos) << c.what << ": " << m;
    EXPECT_NE(m.find(records), std::string::npos) << c.what << ": " << m;
    EXPECT_NE(m.find("holds " + std::to_string(c.bytes) + " bytes"), std::string::npos) << c.what << ": " << m;
  }
  writefile(dir / "whole.dat", whole);
  // The control: an intact copy in the same folder opens, so the refusals above come from the
  // missing bytes and not from the copying or the place.
  EXPECT_TRUE(veltraq::Database::open(dir / "whole.dat").has_value());
}

TEST(Database, TheShippedDatabaseIsFoundWithoutAPath) {
  auto db = veltraq::Database::open_default();
  ASSERT_TRUE(db.has_value()) << db.error().message;
  EXPECT_EQ(db->names(), shipped().names());
}

// The default search is the programs': the working folder, then VELTRAQ_DATA (when not empty),
// then the installed and build-tree folders.  A database of one's own there may come without a
// covariance; the shipped one is read with its covariance.
TEST(Database, TheDefaultSearchTakesTheWorkingFolderThenVeltraqData) {
  const char* was = std::getenv("VELTRAQ_DATA");
  // The value is copied because a later setenv may invalidate the pointer that getenv returned.
  // After this, the pointer serves only to tell an unset variable from an empty one.
  const std::string saved = was ? was : "";
  const fs::path home = fs::current_path(), work = scratchdir("work"), env = scratchdir("env");
  const fs::path shipped_db = DEFAULT_DB, shipped_cov = fs::path(DEFAULT_DB).parent_path() / "ds62_covariance.csv";
  // Only the database is copied at first; the covariance follows after the loop, so that both
  // situations are seen in the same folder.
  fs::copy_file(shipped_db, env / "dkelvahp.dat");
  // The empty scratch folder becomes the working folder, so the first place searched holds no
  // database. The database, covariance and scratch paths are used again after this change, so they
  // must not be relative to the former folder.
  fs::current_path(work);
  struct Case {
    const char* what;
    const char* data;  // VELTRAQ_DATA, nullptr for unset
    fs::path path, covariance;
  };
  const std::string envs = env.string();
  // The order matters: the last case leaves VELTRAQ_DATA pointing at the env folder, and the
  // checks after the loop rely on that.
  const Case cases[] = {
      {"VELTRAQ_DATA unset: the build tree's, with its covariance", nullptr, shipped_db, shipped_cov},
      {"VELTRAQ_DATA empty: the same", "", shipped_db, shipped_cov},
      {"VELTRAQ_DATA's, without a covariance", envs.c_str(), env / "dkelvahp.dat", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 1 makes setenv replace a value that is already there; with 0 the earlier value would
    // remain.
    if (c.data) setenv("VELTRAQ_DATA", c.data, 1); else unsetenv("VELTRAQ_DATA");
    auto db = veltraq::Database::open_default();
    ASSERT_TRUE(db) << db.error().message;
    // Both paths are brought to canonical form, since the search may spell the same file
    // differently, for instance through a link or a "..". An empty covariance path, compared on
    // the next line, means that none was found.
    EXPECT_EQ(fs::weakly_canonical(db->path()), fs::weakly_canonical(c.path));
    EXPECT_EQ(db->covariance_path(), c.covariance);
  }
  // VELTRAQ_DATA's with the covariance beside it; the working folder's before it.
  fs::copy_file(shipped_cov, env / "ds62_covariance.csv");
  auto db = veltraq::Database::open_default();
  ASSERT_TRUE(db) << db.error().message;
  EXPECT_EQ(db->covariance_path(), env / "ds62_covariance.csv");
  fs::copy_file(shipped_db, work / "dkelvahp.dat");
  db = veltraq::Database::open_default();
  ASSERT_TRUE(db) << db.error().message;
  // The relative path shows that the working folder won although VELTRAQ_DATA still names a folder
  // with a database. The search gives the path as it tried it, from ".".
  EXPECT_EQ(db->path(), fs::path(".") / "dkelvahp.dat");
  // The working folder and the environment belong to the whole process, so both are put back for
  // the tests that run after this one in the same program.
  fs::current_path(home);
  if (was) setenv("VELTRAQ_DATA", saved.c_str(), 1); else unsetenv("VELTRAQ_DATA");
}

TEST(Reaction, EquationsParsedIntoTermsAndWrittenBack) {
  const auto r = reaction("CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O");
  // The equation has five species but four terms: water is kept apart and reached through
  // water_coefficient(). Species on the left get negative coefficients, those on the right
  // positive ones.
  ASSERT_EQ(r.terms().size(), 4u);
  EXPECT_EQ(r.terms()[0].coefficient, -1.0);
  EXPECT_EQ(r.terms()[1].coefficient, -2.0);
  EXPECT_EQ(r.terms()[1].species.name, "H+");
  EXPECT_EQ(r.water_coefficient(), 1.0);
  EXPECT_EQ(r.equation(), "CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O");
  EXPECT_TRUE(r.needs_water());
  EXPECT_FALSE(reaction("KYANITE = SILLIMANITE").needs_water());
  // The same reaction from terms, with extra blanks and a decimal coefficient.
  auto f = veltraq::Reaction::from(shipped(), {{-1, "CALCITE"}, {-2, "H+"}, {1, "Ca+2"}, {1, "CO2,aq"}, {1, "H2O"}});
  ASSERT_TRUE(f.has_value());
  // Exact equality holds because both ways of building the reaction have to lead to the same terms
  // in the same order, and so to the same arithmetic.
  EXPECT_EQ(f->at(300, 1000)->logK, r.at(300, 1000)->logK);
  // Writing back normalises the blanks and leaves out a coefficient of 1, so the result is not a
  // copy of the input text.
  EXPECT_EQ(reaction("  0.5 O2,g   +  H2,g =  H2O,g ").equation(), "0.5 O2,g + H2,g = H2O,g");
}

TEST(Reaction, BadEquationsSayWhatIsWrong) {
  // The misspelt equation stands twice, once for each unknown name, because a single message has
  // to report both. Water repeated has its own case since it is not stored among the terms.
  const std::pair<const char*, const char*> cases[] = {
      {"CALCITE + H+", "no \" = \""},
      {"= Ca+2", "nothing on the left"},
      {"CALCITE =", "nothing on the right"},
      {"CALCITE + = Ca+2", "an empty term on the left"},
      {"CALCITE = Ca+2 +", "an empty term on the right"},
      {"A = B = C", "more than one \"=\""},
      {"-2 H+ = H2,g", "the coefficient -2 is not a positive number"},
      {"CALCITE + CALCITE = Ca+2", "CALCITE appears twice"},
      {"H2O + H2O = H+ + OH-", "H2O appears twice"},
      {"CALCTE + H+ = Ca+2 + HCO33", "\"CALCTE\" is not in the database (closest: CALCITE"},
      {"CALCTE + H+ = Ca+2 + HCO33", "\"HCO33\" is not in the database (closest: HCO3-"},
  };
  for (const auto& [eq, what] : cases) {
    auto r = veltraq::Reaction::parse(shipped(), eq);
    ASSERT_FALSE(r.has_value()) << eq;
    EXPECT_NE(r.error().message.find(what), std::string::npos) << eq << ": " << r.error().message;
    EXPECT_NE(r.error().message.find(eq), std::string::npos) << "names the equation: " << r.error().message;
  }
  EXPECT_FALSE(veltraq::Reaction::from(shipped(), {}).has_value());
}

TEST(Reaction, BalanceByElementAndCharge) {
  // The expected map is right side minus left side, with balanced elements left out, so a balanced
  // equation gives an empty map. For CALCITE = Ca+2 + HCO3-, H goes from 0 to 1 and the charge
  // from 0 to 2 - 1 = 1. For QUARTZ + H2O = SiO2,aq, H is 0 - 2 = -2 and O is 2 - 3 = -1.
  const std::pair<const char*, std::map<std::string, double>> cases[] = {
      {"CALCITE + H+ = Ca+2 + HCO3-", {}},
      {"CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O", {}},
      {"MUSCOVITE + 10 H+ = K+ + 3 Al+3 + 3 SiO2,aq + 6 H2O", {}},
      {"CALCITE = Ca+2 + HCO3-", {{"H", 1}, {"charge", 1}}},
      {"H2O = OH-", {{"H", -1}, {"charge", -1}}},
      {"QUARTZ + H2O = SiO2,aq", {{"H", -2}, {"O", -1}}},
  };
  for (const auto& [eq, want] : cases) {
    auto b = reaction(eq).balance();
    ASSERT_TRUE(b.has_value()) << eq << ": " << b.error().message;
    EXPECT_EQ(*b, want) << eq;
  }
}

TEST(Reaction, SaturationCurveTakesTheLiquidAt1BarUpToBoiling) {
  const auto r = reaction("H2O = H+ + OH-");
  // The three temperatures take different branches: 50 °C lies below boiling at 1 bar, 200 °C lies
  // on the curve proper, and 0 °C is raised to the curve's lower end instead of being refused.
  auto low = r.at_saturation(50.0), high = r.at_saturation(200.0), zero = r.at_saturation(0.0);
  ASSERT_TRUE(low && high && zero);
  EXPECT_EQ(low->P, 1.0);
  EXPECT_EQ(low->logK, r.at(50.0, 1.0)->logK);
  EXPECT_NEAR(zero->T, 0.01, 1e-12);  // the low end of the curve
  // At the boiling point 1 bar is on the curve itself: the saturated liquid.
  auto boil = r.at_saturation(99.6324);
  ASSERT_TRUE(boil.has_value()) << boil.error().message;
  // At this temperature the two conventions meet. Comparing with the saturated liquid's density
  // makes sure that the liquid is chosen, as pressure and temperature alone don't settle the phase
  // there.
  EXPECT_EQ(boil->density, veltraq::saturation_T(99.6324)->liquid.density);
  auto sat = veltraq::saturation_T(200.0);
  ASSERT_TRUE(sat.has_value());
  EXPECT_EQ(high->P, sat->P);
  EXPECT_EQ(high->density, sat->liquid.density);
  EXPECT_EQ(high->water.G, sat->liquid.G);
  // 400 °C is above the critical temperature of water, about 374 °C, where no saturation curve
  // exists.
  auto beyond = r.at_saturation(400.0);
  ASSERT_FALSE(beyond.has_value());
  EXPECT_NE(beyond.error().message.find("outside the saturation curve"), std::string::npos);
}

TEST(Reaction, ComputedWaterReusedGivesTheSameValues) {
  const auto r = reaction("CALCITE + 2 H+ = Ca+2 + CO2,g + H2O");
  auto w = veltraq::water(300.0, 1000.0);
  auto d = veltraq::water_density(500.0, 0.7);
  ASSERT_TRUE(w && d);
  // A water state computed beforehand already carries its temperature and pressure or density, so
  // at() needs nothing else. Equality is exact because reuse may save work but must not change a
  // result.
  EXPECT_EQ(r.at(*w)->logK, r.at(300.0, 1000.0)->logK);
  EXPECT_EQ(r.at(*d)->dH, r.at_density(500.0, 0.7)->dH);
  const auto props = r.at(300.0, 1000.0);
  // The species entries run parallel to terms(), so water has no entry here and its properties
  // stand in props->water.
  ASSERT_EQ(props->species.size(), 4u);
  EXPECT_EQ(props->species[0].phase, 1);  // CALCITE
  EXPECT_EQ(props->species[3].phase, 0);  // CO2,g
  // dG is the coefficient-weighted sum of the species' G and water's.
  double g = props->water.G * r.water_coefficient();
  for (std::size_t k = 0; k < r.terms().size(); ++k) g += r.terms()[k].coefficient * props->species[k].G;
  EXPECT_NEAR(props->dG, g, 1e-6 * std::fabs(g));
}

TEST(Reaction, StatesBeyondTheRangesAreErrorsSayingWhich) {
  const auto aq = reaction("CALCITE + H+ = Ca+2 + HCO3-");
  const auto neutral = reaction("QUARTZ = SiO2,aq");
  const auto dry = reaction("KYANITE = SILLIMANITE");
  struct Case {
    const veltraq::Reaction* r;
    double T, P;
    const char* what;
  };
  // The pressure is taken from the library itself so that the state falls exactly on the curve,
  // where T and P can't tell liquid from vapour. at() refuses such a state; at_saturation() is the
  // call that settles the phase.
  const double psat200 = veltraq::saturation_T(200.0)->P;
  // The order of the checks shows in the messages: 1200 °C is within the water equations and meets
  // the 1000 °C limit of the aqueous species, while 2500 °C already fails as a water state and is
  // reported as such. The density limit depends on charge, 0.35 g/cm3 for ions and 0.05 for
  // neutral species.
  const Case cases[] = {
      {&aq, 1200, 1000, "above 1000 °C"},
      {&aq, 500, 6000, "above 5000 bar"},
      {&aq, 500, 300, "below 0.35 g/cm3 with charged species"},
      {&aq, 375, 300, "charged species at 350 to 400 °C below 500 bar"},
      {&neutral, 600, 100, "below 0.05 g/cm3"},
      {&aq, 2500, 1000, "beyond the range of the water equations"},
      {&aq, 200, psat200, "on the saturation curve"},
  };
  for (const Case& c : cases) {
    auto p = c.r->at(c.T, c.P);
    ASSERT_FALSE(p.has_value()) << c.what;
    EXPECT_NE(p.error().message.find(c.what), std::string::npos) << p.error().message;
    EXPECT_NE(p.error().message.find(c.r->equation()), std::string::npos) << p.error().message;
  }
  // Charged species below 1000 bar above 350 °C: log K and dG only.
  EXPECT_TRUE(aq.at(450, 800)->cautions.delta_G_only);
  EXPECT_FALSE(aq.at(450, 2000)->cautions.delta_G_only);
  // A dry reaction needs no water: beyond its range is no error, and no density is reported.
  auto hot = dry.at(2500, 1000);
  ASSERT_TRUE(hot.has_value());
  // NaN marks water values that were not computed. It compares unequal to itself, so callers have
  // to test with isnan, as here.
  EXPECT_TRUE(std::isnan(hot->density));
  EXPECT_TRUE(std::isnan(hot->water.G));
  EXPECT_TRUE(hot->cautions.beyond_T_limit);
  EXPECT_TRUE(dry.at(500, 12000)->cautions.beyond_P_limit);
  // 579 °C is 852.15 K, about 4 K above the transition of quartz at 848 K.
  EXPECT_TRUE(reaction("QUARTZ = COESITE").at(575.0 + 4.0, 1.0)->cautions.near_transition);
}

// A species alone gives the properties it has in any reaction, and its messages name it alone.
TEST(Reaction, SpeciesAloneIsTheReactionFormingIt) {
  const auto rx = reaction("QUARTZ = SiO2,aq");
  for (const char* name : {"QUARTZ", "SiO2,aq"}) {
    auto alone = veltraq::Reaction::species_alone(shipped(), name);
    ASSERT_TRUE(alone.has_value()) << alone.error().message;
    EXPECT_EQ(alone->equation(), name);
    for (auto [T, P] : {std::pair{25.0, 1.0}, {300.0, 1000.0}, {600.0, 2000.0}}) {
      const auto one = alone->at(T, P);
      const auto both = rx.at(T, P);
      ASSERT_TRUE(one && both);
      const auto& s = one->species.at(0);
      // The comparison goes through std::string because comparing two char pointers would compare
      // addresses. The index follows the order of the equation: QUARTZ is term 0, SiO2,aq term 1.
      const auto& t = both->species.at(name == std::string("QUARTZ") ? 0 : 1);
      EXPECT_EQ(s.G, t.G);
      EXPECT_EQ(s.H, t.H);
      EXPECT_EQ(s.S, t.S);
      EXPECT_EQ(s.V, t.V);
      EXPECT_EQ(s.Cp, t.Cp);
      EXPECT_EQ(s.phase, t.phase);
      // The species stands with coefficient 1 and nothing opposite it, so the reaction's dG and dH
      // are the species' own G and H.
      EXPECT_EQ(one->dG, s.G);
      EXPECT_EQ(one->dH, s.H);
    }
  }
  // The near-critical band of charged species applies to an ion alone as well. The message begins
  // with the species' name, where a reaction's message would give its equation.
  const auto ion = veltraq::Reaction::species_alone(shipped(), "Ca+2")->at(375.0, 300.0);
  ASSERT_FALSE(ion.has_value());
  EXPECT_EQ(ion.error().message.find("Ca+2 at 375 °C"), 0u) << ion.error().message;
  const auto water = veltraq::Reaction::species_alone(shipped(), "H2O");
  ASSERT_FALSE(water.has_value());
  EXPECT_NE(water.error().message.find("solvent"), std::string::npos);
  const auto typo = veltraq::Reaction::species_alone(shipped(), "QUARZ");
  ASSERT_FALSE(typo.has_value());
  EXPECT_NE(typo.error().message.find("closest: QUARTZ"), std::string::npos) << typo.error().message;
}

// Each limit of the aqueous species equations and each caution, just inside and just outside.
TEST(Reaction, RangeLimitsAndCautionsHoldAtTheirEdges) {
  const auto charged = reaction("CALCITE + H+ = Ca+2 + HCO3-");
  const auto neutral = reaction("QUARTZ = SiO2,aq");
  const auto quartz = reaction("QUARTZ = COESITE");
  const auto calcite = reaction("CALCITE = ARAGONITE");
  // The 1000 °C edge is tested on this reaction because a mineral could interfere: calcite's limit
  // of 1200 K is 926.85 °C, so its beyond_T_limit would be set before the aqueous limit is
  // reached.
  const auto ions = reaction("H2O = H+ + OH-");  // charged, no mineral or gas
  const auto gases = reaction("CH4,g + O2,g = CO2,g + 2 H2,g");  // Tmax 2000 K
  // Here error means that no properties come back, ok that no caution is set; the other values
  // each name the single caution expected.
  enum What { ok, error, gonly, near, tlimit, plimit };
  struct Case {
    const veltraq::Reaction* r;
    char kind;  // 'p': at(T, P); 'd': at_density(T, D)
    double T, x;
    What what;
  };
  // The limits given in kelvin lie between the whole degrees on either side: 2000 K is 1726.85 °C,
  // between 1726 and 1728, and 1200 K is 926.85 °C, between 926 and 928. For the transition, 848 +
  // 24.9 K is 599.75 °C, still inside the band.
  const Case cases[] = {
      {&charged, 'd', 500, 0.351, gonly},  {&charged, 'd', 500, 0.349, error},  // density, charged
      {&neutral, 'd', 650, 0.051, ok},     {&neutral, 'd', 650, 0.049, error},  // density, neutral
      {&charged, 'p', 345, 450, ok},       {&charged, 'p', 355, 450, error},    // the near-critical band
      {&charged, 'p', 395, 450, error},    {&charged, 'p', 405, 450, gonly},
      {&charged, 'p', 349, 800, ok},       {&charged, 'p', 351, 800, gonly},    // log K and dG only
      {&charged, 'p', 500, 999, gonly},    {&charged, 'p', 500, 1001, ok},
      {&ions, 'p', 1000, 3000, ok},        {&ions, 'p', 1000.1, 3000, error},   // T and P limits
      {&ions, 'p', 500, 5000, ok},         {&ions, 'p', 500, 5000.1, error},
      // The transition band, 25 K either side of 848 K at 1 bar.
      {&quartz, 'p', 848 + 24.9 - 273.15, 1, near},  {&quartz, 'p', 848 + 25.1 - 273.15, 1, ok},
      {&quartz, 'p', 848 - 24.9 - 273.15, 1, near},  {&quartz, 'p', 848 - 25.1 - 273.15, 1, ok},
      {&gases, 'p', 1726, 1, ok},          {&gases, 'p', 1728, 1, tlimit},
      {&calcite, 'p', 926, 1, ok},         {&calcite, 'p', 928, 1, tlimit},     // Tmax 1200 K
      {&calcite, 'p', 500, 10000, ok},     {&calcite, 'p', 500, 10001, plimit},
  };
  for (const Case& c : cases) {
    const auto p = c.kind == 'p' ? c.r->at(c.T, c.x) : c.r->at_density(c.T, c.x);
    const std::string where = c.r->equation() + " at " + std::to_string(c.T) + ", " + std::to_string(c.x);
    // The message is fetched only when there is an error, since error() must not be called on a
    // result that holds a value.
    ASSERT_EQ(p.has_value(), c.what != error) << where << (p ? "" : ": " + p.error().message);
    if (!p) continue;
    // All four flags are compared in each case, so a caution raised beside the expected one fails
    // the test too.
    EXPECT_EQ(p->cautions.delta_G_only, c.what == gonly) << where;
    EXPECT_EQ(p->cautions.near_transition, c.what == near) << where;
    EXPECT_EQ(p->cautions.beyond_T_limit, c.what == tlimit) << where;
    EXPECT_EQ(p->cautions.beyond_P_limit, c.what == plimit) << where;
  }
}

TEST(Reaction, DomeAndWaterErrorsNameTheState) {
  const auto r = reaction("H2O = H+ + OH-");
  // 0.3 g/cm3 lies between the densities of steam and liquid at 200 °C, so no single phase has it
  // and the state is refused.
  auto dome = r.at_density(200.0, 0.3);
  ASSERT_FALSE(dome.has_value());
  EXPECT_NE(dome.error().message.find("water at 200 °C and 0.3 g/cm3: inside the liquid-vapour dome"),
            std::string::npos)
      << dome.error().message;
  auto w = veltraq::water(-30.0, 1.0);
  ASSERT_FALSE(w.has_value());
  EXPECT_NE(w.error().message.find("water at -30 °C and 1 bar: beyond the range"), std::string::npos);
}

TEST(Reaction, LogKSearchInvertsTheReactionBothWays) {
  const auto r = reaction("BRUCITE = PERICLASE + H2O");
  // The arguments are the target log K, the fixed pressure, and the two ends of the temperature
  // bracket.
  const auto T = r.temperature_at_logK(0.0, 1000.0, 200.0, 1200.0);
  ASSERT_TRUE(T.has_value()) << T.error().message;
  EXPECT_EQ(T->roots, 1u);
  EXPECT_EQ(T->caution, "");
  const double t = T->root.value;
  EXPECT_EQ(T->root.properties.T, t);
  EXPECT_NEAR(r.at(t, 1000.0)->logK, 0.0, 1e-6);
  // The way back: the temperature just found is held fixed and the pressure is sought. The check
  // is made on log K recomputed at the result, not on how close the pressure comes to 1000 bar.
  const auto P = r.pressure_at_logK(0.0, t, 500.0, 5000.0);
  ASSERT_TRUE(P.has_value()) << P.error().message;
  EXPECT_NEAR(r.at(t, P->root.value)->logK, 0.0, 1e-6);
  const auto lost = r.temperature_at_logK(-30.0, 1000.0, 200.0, 1200.0);
  ASSERT_FALSE(lost.has_value());
  EXPECT_NE(lost.error().message.find("log K = -30 not found for 200 <= T <= 1200 at 1000 bar (log K there lies between"),
            std::string::npos)
      << lost.error().message;
  // A bracket reaching beyond the water equations: the states there are skipped.
  const auto beyond = r.temperature_at_logK(0.0, 1000.0, 200.0, 3000.0);
  ASSERT_TRUE(beyond.has_value()) << beyond.error().message;
  // The wider bracket may approach the root by other steps, so the two temperatures agree within
  // 0.01 °C and not exactly.
  EXPECT_NEAR(beyond->root.value, t, 0.01);
}

TEST(ArrayCalls, LengthOneBroadcastsAndOtherMismatchesAreErrors) {
  const auto r = reaction("QUARTZ = SiO2,aq");
  const std::vector<double> T{100, 200, 300}, P1{1000}, P2{500, 1000};
  const auto b = r.at(T, P1);
  ASSERT_EQ(b.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(b[i]->logK, r.at(T[i], 1000)->logK);
  const auto bad = r.at(T, P2);
  // A mismatch still gives a result of the longer length, with the same error in each element, so
  // a caller looping over T needs no separate check.
  ASSERT_EQ(bad.size(), 3u);
  for (const auto& x : bad) {
    ASSERT_FALSE(x.has_value());
    EXPECT_EQ(x.error().message, "T and P arrays differ in length (3 and 2)");
  }
  // The vector types are written out to select the array form of at(), which answers empty input
  // with an empty result and no error.
  EXPECT_TRUE(r.at(std::vector<double>{}, std::vector<double>{}).empty());
  const auto sat = r.at_saturation(T, 2);
  ASSERT_EQ(sat.size(), 3u);
  EXPECT_EQ(sat[2]->logK, r.at_saturation(300)->logK);
  const auto ws = veltraq::saturation_T(T);
  EXPECT_EQ(ws[1]->P, veltraq::saturation_T(200)->P);
  const auto wp = veltraq::saturation_P(std::vector<double>{10, 100, 300});
  EXPECT_EQ(wp[1]->T, veltraq::saturation_P(100)->T);
  EXPECT_FALSE(wp[2].has_value());  // above the critical pressure
  // A failing element leaves the others standing.
  const auto mixed = veltraq::water(std::vector<double>{25, 3000}, std::vector<double>{1});
  // The single pressure is used for both temperatures: 25 °C succeeds and 3000 °C, beyond the
  // water equations, fails in its own element only.
  EXPECT_TRUE(mixed[0].has_value());
  EXPECT_FALSE(mixed[1].has_value());
}

}  // namespace
