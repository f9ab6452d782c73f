// The uncertainty of reactions from the covariance of the enthalpies of formation: sigma_dG
// and sigma_logK against a sum over the shipped table read here on its own, the check value of
// kyanite = sillimanite, one mineral, H2O exact, species without an entry named, the reverse,
// double and sum of reactions, the covariance of two reactions, the standard deviation of the
// roots of the log K searches against central differences, and the covariance file of a user's
// own database with its faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <veltraq/veltraq.h>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const fs::path shippedcov = fs::path(VELTRAQ_SOURCE_DIR) / "data/sources/ds62_covariance.csv";

const veltraq::Database& shipped() {
  static const veltraq::Database db = *veltraq::Database::open_default();
  return db;
}

veltraq::Reaction reaction(const std::string& eq) {
  auto r = veltraq::Reaction::parse(shipped(), eq);
  EXPECT_TRUE(r.has_value()) << eq << ": " << (r ? "" : r.error().message);
  return *r;
}

// The shipped table as pairs of names to covariance, both orders, read line by line here.
const std::map<std::pair<std::string, std::string>, double>& table() {
  static const auto t = [] {
    std::map<std::pair<std::string, std::string>, double> m;
    std::istringstream in(readfile(shippedcov));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
      const std::size_t a = line.find(','), b = line.find(',', a + 1);
      const std::string x = line.substr(0, a), y = line.substr(a + 1, b - a - 1);
      m[{x, y}] = m[{y, x}] = std::stod(line.substr(b + 1));
    }
    return m;
  }();
  return t;
}

// nu' Sigma nu over (coefficient, name) terms, from the table read here.
double direct_variance(const std::vector<std::pair<double, std::string>>& nu) {
  double v = 0.0;
  for (const auto& [a, x] : nu)
    for (const auto& [b, y] : nu) {
      const auto it = table().find({x, y});
      v += a * b * (it == table().end() ? 0.0 : it->second);
    }
  return v;
}

constexpr double R = 1.9872, LN10 = 2.302585, TZERO = 273.15;

TEST(Uncertainty, ReactionsOfHP11MineralsAgreeWithTheTableSummedDirectly) {
  struct Case {
    std::string equation;
    std::vector<std::pair<double, std::string>> nu;  // H2O left out: exact
  };
  const std::vector<Case> cases{
      {"KYANITE = SILLIMANITE", {{-1, "KYANITE"}, {1, "SILLIMANITE"}}},
      {"JADEITE + COESITE = ALBITE", {{-1, "JADEITE"}, {-1, "COESITE"}, {1, "ALBITE"}}},
      {"BRUCITE = PERICLASE + H2O", {{-1, "BRUCITE"}, {1, "PERICLASE"}}},
      {"2 ENSTATITE = FORSTERITE + COESITE", {{-2, "ENSTATITE"}, {1, "FORSTERITE"}, {1, "COESITE"}}},
      {"TALC = 3 ENSTATITE + COESITE + H2O", {{-1, "TALC"}, {3, "ENSTATITE"}, {1, "COESITE"}}},
  };
  for (const Case& c : cases) {
    const auto r = reaction(c.equation);
    const double sigma = std::sqrt(direct_variance(c.nu));
    for (const auto& [T, P] : {std::pair{25.0, 1.0}, {800.0, 9000.0}}) {
      const auto p = r.at(T, P);
      ASSERT_TRUE(p.has_value()) << c.equation << ": " << p.error().message;
      EXPECT_NEAR(p->sigma_dG, sigma, 1e-9 * sigma) << c.equation;
      EXPECT_NEAR(p->sigma_logK, sigma / (R * (T + TZERO) * LN10), 1e-9 * p->sigma_logK) << c.equation;
      EXPECT_TRUE(p->cautions.no_covariance.empty()) << c.equation;
    }
    EXPECT_NEAR(*r.covariance(r), sigma * sigma, 1e-9 * sigma * sigma) << c.equation;
  }
  // The check value of the table: correlations make the reaction far better known than its phases.
  const auto p = reaction("KYANITE = SILLIMANITE").at(800, 9000);
  EXPECT_NEAR(p->sigma_dG, 17.2, 0.05);
  const double independent = std::sqrt(table().at({"KYANITE", "KYANITE"}) + table().at({"SILLIMANITE", "SILLIMANITE"}));
  EXPECT_NEAR(independent, 215.0, 0.5);
}

TEST(Uncertainty, OneMineralHasItsOwnStandardDeviationAndH2OAloneNone) {
  auto one = veltraq::Reaction::from(shipped(), {{1.0, "FORSTERITE"}});
  ASSERT_TRUE(one.has_value());
  EXPECT_NEAR(one->at(300, 2000)->sigma_dG, std::sqrt(16348.8), 1e-9);
  EXPECT_EQ(one->at(300, 2000)->sigma_dG, std::sqrt(shipped().covariance("FORSTERITE", "FORSTERITE")));
  auto water = veltraq::Reaction::from(shipped(), {{1.0, "H2O"}});
  ASSERT_TRUE(water.has_value());
  const auto w = water->at(300, 2000);
  EXPECT_EQ(w->sigma_dG, 0.0);
  EXPECT_EQ(w->sigma_logK, 0.0);
  EXPECT_TRUE(w->cautions.no_covariance.empty());
}

TEST(Uncertainty, SpeciesWithoutAnEntryGiveNaNAndAreNamed) {
  struct Case {
    std::string equation;
    std::vector<std::string> named;
  };
  const std::vector<Case> cases{
      {"FORSTERITE + 4 H+ = 2 Mg+2 + SiO2,aq + 2 H2O", {"H+", "Mg+2", "SiO2,aq"}},
      {"QUARTZ = COESITE", {"QUARTZ"}},               // the older QUARTZ of another source
      {"MAGNESITE = PERICLASE + CO2,g", {"CO2,g"}},   // a gas
      {"CALCITE = ARAGONITE", {"CALCITE"}},
  };
  for (const Case& c : cases) {
    const auto r = reaction(c.equation);
    const auto p = r.at(300, 2000);
    ASSERT_TRUE(p.has_value()) << c.equation << ": " << p.error().message;
    EXPECT_TRUE(std::isnan(p->sigma_dG)) << c.equation;
    EXPECT_TRUE(std::isnan(p->sigma_logK)) << c.equation;
    EXPECT_EQ(p->cautions.no_covariance, c.named) << c.equation;
    EXPECT_TRUE(std::isfinite(p->logK)) << c.equation;
    const auto cov = r.covariance(reaction("KYANITE = SILLIMANITE"));
    ASSERT_FALSE(cov.has_value()) << c.equation;
    EXPECT_NE(cov.error().message.find(c.named.front()), std::string::npos) << cov.error().message;
  }
  EXPECT_TRUE(std::isnan(shipped().covariance("QUARTZ", "COESITE")));
  EXPECT_TRUE(std::isnan(shipped().covariance("NOSUCH", "COESITE")));
}

TEST(Uncertainty, ReverseDoubleAndSumOfReactions) {
  const auto ks = reaction("KYANITE = SILLIMANITE"), sk = reaction("SILLIMANITE = KYANITE"),
             kk = reaction("2 KYANITE = 2 SILLIMANITE"), sa = reaction("SILLIMANITE = ANDALUSITE"),
             ka = reaction("KYANITE = ANDALUSITE");
  auto sigma = [](const veltraq::Reaction& r) { return r.at(500, 4000)->sigma_dG; };
  EXPECT_DOUBLE_EQ(sigma(sk), sigma(ks));
  EXPECT_DOUBLE_EQ(sigma(kk), 2 * sigma(ks));
  EXPECT_DOUBLE_EQ(*ks.covariance(sa), *sa.covariance(ks));
  EXPECT_DOUBLE_EQ(*ks.covariance(sk), -sigma(ks) * sigma(ks));
  // var(a + b) = var a + var b + 2 cov(a, b): kyanite = andalusite as the sum of the two steps.
  const double sum = sigma(ks) * sigma(ks) + sigma(sa) * sigma(sa) + 2 * *ks.covariance(sa);
  EXPECT_NEAR(sigma(ka) * sigma(ka), sum, 1e-9 * sum);
  // The array call carries the same values.
  const std::vector<double> T{25, 400, 800}, P{1, 3000, 9000};
  const auto many = ks.at(T, P, 2);
  for (std::size_t i = 0; i < T.size(); ++i) {
    const auto one = ks.at(T[i], P[i]);
    EXPECT_EQ(many[i]->sigma_logK, one->sigma_logK);
    EXPECT_EQ(many[i]->sigma_dG, one->sigma_dG);
  }
}

// The sigma of a root is the shift of the root that an error of sigma_dG makes: times the slope
// of log K there (central differences) it gives sigma_logK back.
TEST(Uncertainty, RootsOfTheLogKSearchesCarryTheirStandardDeviation) {
  constexpr double CALBAR_CC = 41.84004, H = 0.5;  // cm3 bar per cal; step of the differences
  struct Case {
    const char* equation;
    bool pressure;  // an isotherm (a pressure search), else an isobar
    double logK, fixed, lo, hi;
  };
  const std::vector<Case> cases{
      {"KYANITE = SILLIMANITE", true, 0.0, 800.0, 1.0, 20000.0},
      {"KYANITE = SILLIMANITE", false, 0.0, 9000.0, 300.0, 1200.0},
      {"BRUCITE = PERICLASE + H2O", false, -1.0, 2000.0, 200.0, 700.0},  // log K not 0: dS + dG/T
      {"BRUCITE = PERICLASE + H2O", true, -1.0, 400.0, 1.0, 9000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.equation) + (c.pressure ? " isotherm" : " isobar"));
    const auto r = reaction(c.equation);
    const auto roots = c.pressure ? r.pressures_at_logK(c.logK, c.fixed, c.lo, c.hi)
                                  : r.temperatures_at_logK(c.logK, c.fixed, c.lo, c.hi);
    ASSERT_TRUE(roots.has_value()) << roots.error().message;
    ASSERT_EQ(roots->size(), 1u);
    const veltraq::LogKRoot& x = roots->front();
    const veltraq::ReactionProperties& p = x.properties;
    auto logk = [&](double v) { return (c.pressure ? r.at(c.fixed, v) : r.at(v, c.fixed))->logK; };
    const double slope = (logk(x.value + H) - logk(x.value - H)) / (2 * H);
    EXPECT_NEAR(x.sigma * std::fabs(slope), p.sigma_logK, 1e-4 * p.sigma_logK);
    if (c.pressure)
      EXPECT_DOUBLE_EQ(x.sigma, p.sigma_dG * CALBAR_CC / std::fabs(p.dV));
    else
      EXPECT_DOUBLE_EQ(x.sigma, p.sigma_dG / std::fabs(p.dS + p.dG / (p.T + TZERO)));
    if (c.logK == 0.0 && !c.pressure) {
      EXPECT_NEAR(x.sigma, p.sigma_dG / std::fabs(p.dS), 1e-4 * x.sigma);
    }
    // The lowest-root form gives the same.
    const auto lowest = c.pressure ? r.pressure_at_logK(c.logK, c.fixed, c.lo, c.hi)
                                   : r.temperature_at_logK(c.logK, c.fixed, c.lo, c.hi);
    EXPECT_EQ(lowest->root.sigma, x.sigma);
  }
  // The README's example: kyanite = sillimanite at 800 °C, 9829 bar with sigma 134 bar.
  const auto ks = reaction("KYANITE = SILLIMANITE").pressure_at_logK(0.0, 800.0, 1.0, 20000.0);
  EXPECT_NEAR(ks->root.value, 9829.3, 1.0);
  EXPECT_NEAR(ks->root.sigma, 134.3, 0.1);
  // No covariance entry: the root has no sigma.
  const auto qz = reaction("QUARTZ = SiO2,aq").temperature_at_logK(-2.5, 1000.0, 100.0, 600.0);
  ASSERT_TRUE(qz.has_value()) << qz.error().message;
  EXPECT_TRUE(std::isnan(qz->root.sigma));
}

// The covariance covers the ordering minerals by the names of their table: the two FeS
// end-members the database does not ship are the only ones it has and the database lacks.
TEST(Uncertainty, TheShippedDatabaseReadsItsCovarianceAndIgnoresOrderingMineralsItLacks) {
  EXPECT_EQ(shipped().covariance_path(), shipped().path().parent_path() / "ds62_covariance.csv");
  const auto ignored = shipped().covariance_ignored();
  EXPECT_EQ(ignored.size(), 2u);
  for (const char* n : {"TROILITE", "LOW_TROILITE"})
    EXPECT_NE(std::find(ignored.begin(), ignored.end(), n), ignored.end()) << n;
  for (const char* n : {"SPINEL", "ILMENITE", "QUARTZ_HP11", "CALCITE_HP11", "TROILITE_2"})
    EXPECT_GT(veltraq::Reaction::from(shipped(), {{1.0, n}})->at(500, 4000)->sigma_dG, 0.0) << n;
  // Without a covariance every species is named.
  auto plain = veltraq::Database::open(DEFAULT_DB);
  ASSERT_TRUE(plain.has_value());
  EXPECT_TRUE(plain->covariance_path().empty());
  EXPECT_TRUE(plain->covariance_ignored().empty());
  const auto r = veltraq::Reaction::parse(*plain, "KYANITE = SILLIMANITE + H2O");
  const auto p = r->at(500, 4000);
  EXPECT_TRUE(std::isnan(p->sigma_dG));
  EXPECT_EQ(p->cautions.no_covariance, (std::vector<std::string>{"KYANITE", "SILLIMANITE"}));
  // Reactions of two databases with the same covariance combine; with different ones they do not.
  auto again = veltraq::Database::open(DEFAULT_DB, shippedcov);
  ASSERT_TRUE(again.has_value()) << again.error().message;
  const auto other = veltraq::Reaction::parse(*again, "SILLIMANITE = ANDALUSITE");
  EXPECT_DOUBLE_EQ(*reaction("KYANITE = SILLIMANITE").covariance(*other),
                   *reaction("KYANITE = SILLIMANITE").covariance(reaction("SILLIMANITE = ANDALUSITE")));
}

TEST(Uncertainty, AUsersOwnCovarianceFileAndItsFaults) {
  const fs::path dir = scratchdir("cov");
  const fs::path cov = dir / "own.csv";
  // Any species may have an entry, an aqueous one too; a name the database lacks is ignored.
  writefile(cov, "name_i,name_j,cov_cal2\n\"SiO2,aq\",\"SiO2,aq\",400\nQUARTZ,QUARTZ,100\n"
                 "QUARTZ,\"SiO2,aq\",150\nNOT_HERE,NOT_HERE,1\n");
  auto db = veltraq::Database::open(DEFAULT_DB, cov);
  ASSERT_TRUE(db.has_value()) << db.error().message;
  EXPECT_EQ(db->covariance_ignored(), std::vector<std::string>{"NOT_HERE"});
  const auto r = veltraq::Reaction::parse(*db, "QUARTZ = SiO2,aq");
  const auto p = r->at(300, 1000);
  EXPECT_DOUBLE_EQ(p->sigma_dG, std::sqrt(100.0 + 400.0 - 2 * 150.0));
  EXPECT_TRUE(p->cautions.no_covariance.empty());
  EXPECT_TRUE(std::isnan(veltraq::Reaction::parse(*db, "KYANITE = SILLIMANITE")->at(300, 1000)->sigma_dG));

  struct Case {
    const char* what;
    std::string text;
    std::string message;  // after the file's name
  };
  const std::vector<Case> cases{
      {"negative variance", "KYANITE,KYANITE,-1\n", "line 1: the variance of KYANITE is negative"},
      {"no variance line", "KYANITE,KYANITE,1\nKYANITE,SILIMANITE,0.5\n",
       "line 2: SILIMANITE has no variance line (SILIMANITE,SILIMANITE,...)"},
      {"not symmetric", "KYANITE,KYANITE,4\nSILLIMANITE,SILLIMANITE,4\nKYANITE,SILLIMANITE,1\nSILLIMANITE,KYANITE,1.5\n",
       "line 4: SILLIMANITE,KYANITE differs from line 3 in the other order: the matrix is not symmetric"},
      {"not a number", "KYANITE,KYANITE,one\n", "line 1: \"one\" is not a number"},
  };
  for (const Case& c : cases) {
    writefile(cov, c.text);
    auto bad = veltraq::Database::open(DEFAULT_DB, cov);
    ASSERT_FALSE(bad.has_value()) << c.what;
    EXPECT_EQ(bad.error().message, cov.string() + ": " + c.message) << c.what;
  }
  auto missing = veltraq::Database::open(DEFAULT_DB, dir / "none.csv");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().message, (dir / "none.csv").string() + ": cannot be read");
}

}  // namespace
