// The library against fixed tables of the console programs on the same states: every row of
// the calculator's tables (isobars, isochores, the saturation curve, univariant curves;
// minerals with and without transitions, gases, aqueous species, H2O; both water equations)
// equals the library's values to the printed digits, with the same marker rows as errors and
// the same cautions as flags; and the library's water equals h2oprops' output bit for bit.
// The tables are fixtures (tests/api/fixtures/console_tables) written by
// scripts/console_tables.sh from the programs; the programs' own goldens keep them honest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

#include "e2e/run_program.h"
#include "e2e/table_rows.h"
#include "support/shipped_database.h"

namespace {

namespace fs = std::filesystem;

// Table layouts: which library call a row stands for, and where its columns are.
enum class Layout { isobars, isotherms, isochores, saturation, univariant_isobars, univariant_isotherms };

struct ConsoleRun {
  const char* name;
  Layout layout;
  std::vector<std::string> conditions;  // the data lines of the conditions file
  std::vector<const char*> equations;
  const char* textdb = nullptr;  // a text database of the e2e fixtures in place of the shipped one
};

// The console's computation: the library with the classic density solve gives its numbers.
const veltraq::Options CLASSIC{.solve = veltraq::WaterSolve::classic};

const fs::path e2e_fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "tabulation";
const fs::path table_fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "api" / "fixtures" / "console_tables";

// True when the fixtures are to be written from the programs (scripts/console_tables.sh sets
// VELTRAQ_WRITE_CONSOLE_TABLES) rather than read.
bool writing_fixtures() { return std::getenv("VELTRAQ_WRITE_CONSOLE_TABLES") != nullptr; }

// The fixture named name: made by run() and written first when writing_fixtures(), else read.
template <class Run>
std::string fixture(const std::string& name, Run run) {
  const fs::path f = table_fixtures / name;
  if (!writing_fixtures()) {
    EXPECT_TRUE(fs::exists(f)) << f << " is missing: run scripts/console_tables.sh";
    return readfile(f);
  }
  const std::string text = run();
  fs::create_directories(table_fixtures);
  writefile(f, text);
  return text;
}

const char* const aqueous_set[] = {"H2O = H+ + OH-", "CALCITE + H+ = Ca+2 + HCO3-", "QUARTZ = SiO2,aq",
                                   "CO2,g + H2O = H+ + HCO3-", "CALCITE = Ca+2 + CO3-2"};

const std::vector<ConsoleRun> runs = {
    // Isobars through the critical region (250 bar), where charged species give log K and dG
    // only (750 bar), and above.
    {"isobars", Layout::isobars, {"0 2 1 0 0", "250 1250 500", "300 500 10"},
     {aqueous_set[0], aqueous_set[1], aqueous_set[2], aqueous_set[3], "H2O,g = H2O", "BRUCITE = PERICLASE + H2O"}},
    // Dry reactions: a transition of quartz, the T limit of Cp, the P limit above 10 kbar.
    {"dry", Layout::isobars, {"0 2 1 0 0", "500 10500 10000", "0 1000 50"},
     {"CALCITE + QUARTZ = WOLLASTONITE + CO2,g", "KYANITE = SILLIMANITE", "2 H2,g + O2,g = 2 H2O,g",
      "6 HEMATITE = 4 MAGNETITE + O2,g", "JADEITE + QUARTZ_HP11 = ALBITE"}},
    // Isotherms: pressure steps, across the quartz-coesite boundary of a dry reaction.
    {"isotherms", Layout::isotherms, {"0 2 2 0 0", "300 700 400", "500 5000 250"},
     {aqueous_set[1], aqueous_set[2], "QUARTZ = COESITE", "CO2,g + H2O = H+ + HCO3-"}},
    // Isochores: the dome, the range of the water equations, low densities for the aqueous species.
    {"isochores", Layout::isochores, {"0 1 1 0 0", "0.1 0.9 0.4", "0 1000 50"},
     {aqueous_set[0], aqueous_set[2], aqueous_set[4], "BRUCITE = PERICLASE + H2O"}},
    // The saturation curve from 0 °C (liquid at 1 bar up to the boiling point), and on into
    // the critical region (370 °C).
    {"sat_low", Layout::saturation, {"1 1 3 0 0", "0 100 5"},
     {aqueous_set[0], aqueous_set[1], aqueous_set[2], aqueous_set[3], "CO2,g = CO2,aq"}},
    {"sat_high", Layout::saturation, {"1 1 3 0 0", "10 370 18"},
     {aqueous_set[0], aqueous_set[1], aqueous_set[2], aqueous_set[3], "CO2,g = CO2,aq"}},
    // Univariant curves: the temperature of given log K along isobars, some not found.
    {"univariant", Layout::univariant_isobars, {"0 2 1 1 0", "1000 5000 2000", "-3 0 1", "200 1200"},
     {"KYANITE = SILLIMANITE", "QUARTZ = SiO2,aq", "BRUCITE = PERICLASE + H2O"}},
    // Univariant curves: the pressure of given log K along isotherms.
    {"univariant_p", Layout::univariant_isotherms, {"0 2 2 1 0", "400 800 400", "-1.5 0.5 0.5", "500 5000"},
     {"QUARTZ = SiO2,aq", "BRUCITE = PERICLASE + H2O", "KYANITE = SILLIMANITE"}},
    // Missing data taken as zero, and a mineral with three transitions, from a text database
    // (the console reads it converted to the direct-access form, the library reads the text).
    {"missing", Layout::isobars, {"0 2 1 0 0", "500 1000 500", "300 700 20"},
     {"NODATA + THREETRANS = HTRMISS + NOACOEF + H2O"}, "missing.txt"},
    // Minerals with an ordering term (a Landau and a Bragg-Williams one), across the lambda
    // transition of quartz and the steep ordering of sanidine, from a text database.
    {"ordering", Layout::isobars, {"0 2 1 0 0", "1 10001 5000", "300 1100 50"},
     {"QUARTZ_HP11 = QUARTZ", "SANIDINE + QUARTZ = ALBITE + QUARTZ_HP11"}, "ordered.txt"},
};

// Writes the console's reaction file for the equations (the species classes from the library).
std::string reaction_file(const veltraq::Database& db, const std::vector<const char*>& eqs) {
  std::vector<std::string> l(13, " header");
  l.push_back("");
  bool wet = false;
  std::vector<veltraq::Reaction> rs;
  for (const char* e : eqs) {
    auto r = veltraq::Reaction::parse(db, e);
    EXPECT_TRUE(r.has_value()) << e << ": " << (r ? "" : r.error().message);
    rs.push_back(*r);
    wet = wet || r->needs_water();
  }
  l.push_back("  " + std::to_string(eqs.size()) + "  " + (wet ? "1" : "0"));
  auto line = [](double c, const std::string& name, const std::string& form) {
    char buf[128];
    std::snprintf(buf, sizeof buf, " %9.3f  %-20s  %-30s", c, name.c_str(), form.c_str());
    return std::string(buf);
  };
  for (std::size_t k = 0; k < rs.size(); ++k) {
    const auto& r = rs[k];
    int n[3] = {0, 0, 0};
    for (const auto& t : r.terms()) ++n[static_cast<int>(t.species.kind)];
    l.push_back("");
    l.push_back(std::string(" ") + eqs[k]);
    l.push_back("   " + std::to_string(n[0]) + "   " + std::to_string(n[2]) + "   " + std::to_string(n[1]) + "   " +
                (r.water_coefficient() != 0.0 ? "1" : "0"));
    for (auto kind : {veltraq::SpeciesClass::mineral, veltraq::SpeciesClass::aqueous, veltraq::SpeciesClass::gas})
      for (const auto& t : r.terms())
        if (t.species.kind == kind) l.push_back(line(t.coefficient, t.species.name, t.species.formula));
    if (r.water_coefficient() != 0.0) l.push_back(line(r.water_coefficient(), "H2O", "H2O"));
  }
  return crlflines(l);
}

// Runs the calculator on run's conditions and reactions; returns its tabulation file (the
// fixture of the run).
std::string console_tab(const ConsoleRun& run, const veltraq::Database& db) {
  const fs::path dir = scratchdir(run.name);
  std::string dbanswer = "y\n";
  if (run.textdb != nullptr) {
    fs::copy_file(e2e_fixtures / run.textdb, dir / run.textdb);
    const RunResult conv = runprogram(KELVACONV_EXE, dir, std::string(run.textdb) + "\nconv.dat\n");
    EXPECT_EQ(conv.status, 0) << conv.err;
    dbanswer = "n\nconv.dat\n";
  } else {
    copydefaultdb(dir);
  }
  std::vector<std::string> con{" h1", " h2", " h3", " h4"};
  con.insert(con.end(), run.conditions.begin(), run.conditions.end());
  writefile(dir / "run.con", crlflines(con));
  writefile(dir / "run.rxn", reaction_file(db, run.equations));
  const RunResult r = runprogram(VELTRAQ_EXE, dir, dbanswer + "2\nrun.con\n1\nrun.rxn\nrun.tab\n1\n");
  EXPECT_EQ(r.status, 0) << run.name << ": " << r.err;
  return readfile(dir / "run.tab");
}

// True when x prints as shown with d decimals (half a unit of the last digit, and a hair).
bool printed(double x, double shown, int d) {
  const double half = 0.5 * std::pow(10.0, -d);
  return std::fabs(x - shown) <= half * (1.0 + 1e-9) + 1e-12 * std::fabs(x);
}

// The library's answer for a row and the state columns it should print.
struct Answer {
  veltraq::Result<veltraq::ReactionProperties> props;
  double c[3] = {0, 0, 0};
};

// The density column of a row: a reaction without H2O and aqueous species computes no water
// (the library's density is NaN, the console's table shows 0 when no reaction of the run needs
// water), but in a run with other reactions that do, the table shows water's density there.
double run_density(const veltraq::Reaction& r, const veltraq::ReactionProperties& p, double shown) {
  if (r.needs_water()) return p.density;
  if (shown == 0.0) return std::isnan(p.density) ? 0.0 : -1.0;
  auto w = veltraq::water(p.T, p.P, CLASSIC);
  return w ? w->density : -1.0;
}

Answer library_row(const veltraq::Reaction& r, Layout layout, const Row& row) {
  Answer a;
  switch (layout) {
    case Layout::isobars:
      a.props = r.at(row.v[1], row.v[0], CLASSIC);
      if (a.props) a.c[0] = a.props->P, a.c[1] = a.props->T, a.c[2] = run_density(r, *a.props, row.v[2]);
      break;
    case Layout::isotherms:
      a.props = r.at(row.v[0], row.v[1], CLASSIC);
      if (a.props) a.c[0] = a.props->T, a.c[1] = a.props->P, a.c[2] = run_density(r, *a.props, row.v[2]);
      break;
    case Layout::isochores:
      a.props = r.at_density(row.v[1], row.v[0], CLASSIC);
      if (a.props) a.c[0] = a.props->density, a.c[1] = a.props->T, a.c[2] = a.props->P;
      break;
    case Layout::saturation:
      a.props = r.at_saturation(row.v[0] == 0.01 ? 0.0 : row.v[0], CLASSIC);
      if (a.props) a.c[0] = a.props->T, a.c[1] = a.props->P, a.c[2] = a.props->density;
      break;
    case Layout::univariant_isobars:
    case Layout::univariant_isotherms:
      break;
  }
  return a;
}

// Rows compared whose water came from the critical-region equation.
int critical_rows = 0;

// Compares the rows of one reaction's table with the library.
void compare_table(const ConsoleRun& run, const veltraq::Reaction& r, const std::vector<Row>& rows, const char* eq) {
  int checked = 0;
  bool tcaution = false, pcaution = false;
  for (const Row& row : rows) {
    const std::string where = std::string(run.name) + ": " + eq + ": row \"" + row.text + "\"";
    if (row.has("PHASE TRANSITION")) continue;
    if (row.has("CAUTION: BEYOND T LIMIT")) {
      tcaution = true;
      continue;
    }
    if (row.has("CAUTION: BEYOND P LIMIT")) {
      pcaution = true;
      continue;
    }
    Answer a = library_row(r, run.layout, row);
    if (row.has("H2O EQUATION OF STATE")) {
      ASSERT_FALSE(a.props.has_value()) << where;
      EXPECT_NE(a.props.error().message.find("water equations"), std::string::npos) << where;
      continue;
    }
    if (row.has("LIQ-VAP")) {
      ASSERT_FALSE(a.props.has_value()) << where;
      EXPECT_NE(a.props.error().message.find("dome"), std::string::npos) << where;
      continue;
    }
    if (row.has("AQUEOUS SPECIES EQNS")) {
      ASSERT_FALSE(a.props.has_value()) << where;
      EXPECT_NE(a.props.error().message.find("aqueous species equations"), std::string::npos) << where;
      continue;
    }
    ASSERT_TRUE(a.props.has_value()) << where << ": " << a.props.error().message;
    const auto& p = *a.props;
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(printed(a.c[k], row.v[k], 3)) << where << ": column " << k + 1;
    EXPECT_TRUE(printed(p.logK, row.v[3], 3)) << where << ": logK " << p.logK;
    EXPECT_TRUE(printed(p.dG, row.v[4], 0)) << where << ": dG " << p.dG;
    EXPECT_EQ(p.cautions.delta_G_only, row.has("DELTA G ONLY")) << where;
    EXPECT_EQ(p.cautions.near_transition, row.has("TRANSITION")) << where;
    if (!p.cautions.delta_G_only) {
      EXPECT_TRUE(printed(p.dH, row.v[5], 0)) << where << ": dH " << p.dH;
      EXPECT_TRUE(printed(p.dS, row.v[6], 1)) << where << ": dS " << p.dS;
      EXPECT_TRUE(printed(p.dV, row.v[7], 1)) << where << ": dV " << p.dV;
      if (!p.cautions.near_transition) {
        EXPECT_TRUE(printed(p.dCp, row.v[8], 1)) << where << ": dCp " << p.dCp;
      }
    }
    // A caution line stands before the first row of the table that needs it.
    if (p.cautions.beyond_T_limit) {
      EXPECT_TRUE(tcaution) << where << ": no T-limit caution before";
    }
    if (p.cautions.beyond_P_limit) {
      EXPECT_TRUE(pcaution) << where << ": no P-limit caution before";
    }
    if (p.water.critical_region) ++critical_rows;
    ++checked;
  }
  EXPECT_GT(checked, 0) << run.name << ": " << eq << ": no row compared";
}

// The univariant rows: the temperature (isobars) or pressure (isotherms) found, or not
// found, for each requested log K, within the bracket of the conditions' last line.
void compare_univariant(const ConsoleRun& run, const veltraq::Reaction& r, const std::vector<Row>& rows, const char* eq) {
  double lo = 0, hi = 0;
  std::istringstream(run.conditions[3]) >> lo >> hi;
  const bool isobars = run.layout == Layout::univariant_isobars;
  int found = 0;
  for (const Row& row : rows) {
    const std::string where = std::string(run.name) + ": " + eq + ": row \"" + row.text + "\"";
    const double fixed = row.v[0];
    const double logK = row.lost() ? row.v[1] : row.v[3];
    auto x = isobars ? r.temperature_at_logK(logK, fixed, lo, hi, CLASSIC)
                      : r.pressure_at_logK(logK, fixed, lo, hi, CLASSIC);
    if (row.lost()) {
      ASSERT_FALSE(x.has_value()) << where;
      EXPECT_NE(x.error().message.find("not found"), std::string::npos) << where;
      continue;
    }
    ASSERT_TRUE(x.has_value()) << where << ": " << x.error().message;
    const double at = x->root.value;
    EXPECT_TRUE(printed(at, row.v[1], 3)) << where << ": found " << at;
    auto p = isobars ? r.at(at, fixed, CLASSIC) : r.at(fixed, at, CLASSIC);
    ASSERT_TRUE(p.has_value()) << where;
    EXPECT_TRUE(printed(run_density(r, *p, row.v[2]), row.v[2], 3)) << where;
    EXPECT_TRUE(printed(p->logK, row.v[3], 3)) << where;
    EXPECT_TRUE(printed(p->dG, row.v[4], 0)) << where;
    ++found;
  }
  EXPECT_GT(found, 0) << run.name << ": " << eq << ": no log K found";
}

TEST(LibraryAgainstConsoleTables, EveryTableRowIsTheLibrarysValueToThePrintedDigits) {
  for (const ConsoleRun& run : runs) {
    const veltraq::Database db =
        run.textdb == nullptr ? shipped() : *veltraq::Database::open(e2e_fixtures / run.textdb);
    const std::string tab = fixture(std::string(run.name) + ".tab", [&] { return console_tab(run, db); });
    ASSERT_FALSE(tab.empty()) << run.name;
    for (std::size_t k = 0; k < run.equations.size(); ++k) {
      const char* eq = run.equations[k];
      auto r = veltraq::Reaction::parse(db, eq);
      ASSERT_TRUE(r.has_value()) << r.error().message;
      const std::vector<Row> rows = tablerows(tab, static_cast<int>(k) + 1);
      ASSERT_FALSE(rows.empty()) << run.name << ": " << eq;
      if (run.layout == Layout::univariant_isobars || run.layout == Layout::univariant_isotherms)
        compare_univariant(run, *r, rows, eq);
      else
        compare_table(run, *r, rows, eq);
    }
  }
  // Both water equations were compared: some rows lie in the critical region.
  EXPECT_GT(critical_rows, 0);
}

// The water states h2oprops is asked for, as its request lines "isat iopt T P D [lvsopt]".
const char* const water_requests[] = {
    "0 2 25 1 0",       "0 2 350 500 0",   "0 2 1000 5000 0", "0 2 390 250 0",   "0 2 390 250 0 0",
    "0 2 375 222 0",    "0 2 2000 20000 0", "0 1 400 0 0.3",   "0 1 500 0 0.9",   "0 1 374 0 0.32",
    "0 1 374 0 0.32 0", "1 1 25 0 0",      "1 1 300 0 0",     "1 1 373.5 0 0",   "1 1 373.5 0 0 0",
    "1 2 0 100 0",      "1 2 0 220 0",
};

// The library call a request stands for; the state as h2oprops prints it (states, then the 46
// properties, odd = one phase or vapour, even = saturated liquid).
std::vector<double> library_water(const std::string& req, veltraq::WaterSolve solve) {
  std::istringstream in(req);
  int isat = 0, iopt = 0, lvs = 1;
  double T = 0, P = 0, D = 0;
  in >> isat >> iopt >> T >> P >> D;
  if (!(in >> lvs)) lvs = 1;
  veltraq::Options o;
  o.critical_region = lvs == 1;
  o.solve = solve;
  std::vector<double> v;
  auto put = [&v](const veltraq::WaterState& w, const veltraq::WaterState* liq) {
    const double one[23] = {w.A, w.G, w.S, w.U, w.H, w.Cv, w.Cp, w.speed_of_sound, w.alpha, w.beta, w.dielectric,
                            w.viscosity, w.thermal_conductivity, w.surface_tension, 0, 0, 0, 0, w.Z, w.Y, w.Q,
                            w.dalpha_dT, w.X};
    v.resize(4 + 46, std::nan(""));
    for (int i = 0; i < 23; ++i) v[4 + 2 * i] = one[i];
    if (liq) {
      const double two[23] = {liq->A, liq->G, liq->S, liq->U, liq->H, liq->Cv, liq->Cp, liq->speed_of_sound,
                              liq->alpha, liq->beta, liq->dielectric, liq->viscosity, liq->thermal_conductivity,
                              liq->surface_tension, 0, 0, 0, 0, liq->Z, liq->Y, liq->Q, liq->dalpha_dT, liq->X};
      for (int i = 0; i < 23; ++i) v[5 + 2 * i] = two[i];
    }
  };
  if (isat == 0) {
    auto w = iopt == 2 ? veltraq::water(T, P, o) : veltraq::water_density(T, D, o);
    EXPECT_TRUE(w.has_value()) << req << ": " << w.error().message;
    put(*w, nullptr);
    v[0] = w->T, v[1] = w->P, v[2] = w->density;
  } else {
    auto s = iopt == 1 ? veltraq::saturation_T(T, o) : veltraq::saturation_P(P, o);
    EXPECT_TRUE(s.has_value()) << req << ": " << s.error().message;
    put(s->vapour, &s->liquid);
    v[0] = s->T, v[1] = s->P, v[2] = s->vapour.density, v[3] = s->liquid.density;
  }
  return v;
}

// The library's water is h2oprops' with either density solve: the converged one by default,
// the classic one (the console's) with WaterSolve::classic and --classic.
class WaterEqualsH2oprops : public ::testing::TestWithParam<veltraq::WaterSolve> {};
INSTANTIATE_TEST_SUITE_P(LibraryAgainstConsoleTables, WaterEqualsH2oprops,
                         ::testing::Values(veltraq::WaterSolve::converged, veltraq::WaterSolve::classic));

TEST_P(WaterEqualsH2oprops, BitForBit) {
  const veltraq::WaterSolve solve = GetParam();
  const bool classic = solve == veltraq::WaterSolve::classic;
  const std::string name = classic ? "h2oprops_classic" : "h2oprops";
  const std::string printed_out = fixture(name + ".out", [&] {
    const fs::path dir = scratchdir(name);
    std::string input;
    for (const char* q : water_requests) input += std::string(q) + "\n";
    const RunResult r = runprogram(H2OPROPS_EXE, dir, input, classic ? "--classic" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  });
  std::istringstream out(printed_out);
  std::string line;
  // Entries h2oprops prints that a WaterState has no member for: thermal diffusivity, Prandtl
  // number, kinematic viscosity, alpha/beta (entries 15 to 18 of each phase).
  auto unmapped = [](int i) { return i >= 14 && i <= 17; };
  for (const char* q : water_requests) {
    ASSERT_TRUE(static_cast<bool>(std::getline(out, line))) << q;
    std::istringstream f(line);
    int error = -1, isat = -1, icrit = -1;
    f >> error >> isat >> icrit;
    ASSERT_EQ(error, 0) << q;
    std::vector<double> console;
    for (std::string w; f >> w;) console.push_back(std::strtod(w.c_str(), nullptr));
    ASSERT_EQ(console.size(), 50u) << q;
    const std::vector<double> lib = library_water(q, solve);
    const bool sat = isat == 1;
    // The state the request gives comes back as given: the console's is the same number
    // converted to kelvin and back (within an ulp); the state found is the console's, bit for bit.
    std::istringstream req(q);
    int rsat = 0, ropt = 0;
    double given[3] = {0, 0, 0};
    req >> rsat >> ropt >> given[0] >> given[1] >> given[2];
    // Entries given: T and P (or D) of one phase; T or P on the saturation curve.
    auto isgiven = [&](int k) {
      if (rsat == 0) return k == 0 || k == (ropt == 2 ? 1 : 2);
      return k == (ropt == 1 ? 0 : 1);
    };
    for (int k = 0; k < 4; ++k) {
      if (k >= 3 && !sat) continue;
      if (isgiven(k)) {
        EXPECT_EQ(lib[k], given[k]) << q << ": state " << k + 1 << " as given";
        EXPECT_NEAR(lib[k], console[k], 1e-12 * std::fabs(console[k])) << q << ": state " << k + 1;
      } else {
        EXPECT_EQ(std::memcmp(&lib[k], &console[k], sizeof(double)), 0)
            << q << ": state " << k + 1 << " " << lib[k] << " vs " << console[k];
      }
    }
    // Where the console prints 0 for a property without a value, the library gives NaN.
    for (int i = 0; i < 23; ++i) {
      if (unmapped(i)) continue;
      for (int ph = 0; ph < (sat ? 2 : 1); ++ph) {
        const std::size_t at = 4 + 2 * i + ph;
        if (console[at] == 0.0 && std::isnan(lib[at])) continue;
        EXPECT_EQ(std::memcmp(&lib[at], &console[at], sizeof(double)), 0)
            << q << ": property " << i + 1 << " phase " << ph << ": " << lib[at] << " vs " << console[at];
      }
    }
  }
}

// The critical-region flag and the molar volume follow the state.
TEST(LibraryAgainstConsoleTables, WaterStateCarriesRegionAndVolume) {
  auto near = veltraq::water(390.0, 250.0);
  auto far = veltraq::water(25.0, 1.0);
  ASSERT_TRUE(near && far);
  EXPECT_TRUE(near->critical_region);
  EXPECT_FALSE(far->critical_region);
  EXPECT_EQ(far->V, 18.0152 / far->density);
  veltraq::Options hgk;
  hgk.critical_region = false;
  auto plain = veltraq::water(390.0, 250.0, hgk);
  ASSERT_TRUE(plain.has_value());
  EXPECT_NE(plain->density, near->density);  // the two equations differ there
}

}  // namespace
