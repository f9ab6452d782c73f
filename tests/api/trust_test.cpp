// Every value the library returns is true or refused: NaN (with the property and its range
// named) where water has no value, each dielectric formulation to its own range, states a
// reaction's equations cannot take refused with the console's words, coefficients checked, and
// the state given returned as given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

#include "support/files.h"
#include "support/shipped_database.h"

namespace {

using veltraq::Dielectric;
using veltraq::Options;
using veltraq::WaterModel;

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

bool names(const veltraq::WaterState& w, const std::string& what) {
  for (const auto& m : w.missing)
    if (m.find(what) != std::string::npos) return true;
  return false;
}

// Beyond the range of a water property: NaN, named with its range, the others kept.
TEST(NoValue, WaterPropertiesBeyondTheirRangesAreNaNAndNamed) {
  struct Case {
    double T, P;
    Options o;
    bool dielectric, viscosity, conductivity;  // which have no value
    const char* why;                           // the words naming the first of them
  };
  const Options jn{}, r97{WaterModel::HGK, true, Dielectric::IAPWS97};
  const Options i95{WaterModel::IAPWS95, true, Dielectric::JN91};
  const Case cases[] = {
      {300, 6000, jn, true, true, true, "dielectric constant and Born functions beyond their range (above 5000 bar"},
      {1200, 5000, jn, true, true, true, "above 1000 °C with JN91"},
      {600, 5000, jn, false, true, true, "viscosity beyond its range"},
      {900, 5000, jn, false, true, true, "thermal conductivity beyond its range"},
      {850, 1000, jn, false, false, true, "thermal conductivity beyond its range (up to 800 °C"},
      {300, 6000, i95, true, true, true, "above 5000 bar with JN91"},
      // The IAPWS formulation of 1997 holds to 1000 MPa.
      {300, 6000, r97, false, true, true, "viscosity beyond its range"},
      {500, 9999, r97, false, true, true, "viscosity beyond its range"},
      {500, 12000, r97, true, true, true, "above 10000 bar with IAPWS97"},
      {1100, 1000, r97, true, true, true, "above 1000 °C with IAPWS97"},
      {25, 1, jn, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + " °C, " + std::to_string(c.P) + " bar");
    const auto w = veltraq::water(c.T, c.P, c.o);
    ASSERT_TRUE(w) << w.error().message;
    for (double x : {w->dielectric, w->Z, w->Y, w->Q, w->X}) EXPECT_EQ(std::isnan(x), c.dielectric);
    EXPECT_EQ(std::isnan(w->viscosity), c.viscosity);
    EXPECT_EQ(std::isnan(w->thermal_conductivity), c.conductivity);
    EXPECT_TRUE(std::isnan(w->surface_tension));  // one phase: the saturated liquid's alone
    for (double x : {w->density, w->G, w->H, w->S, w->Cp, w->Cv, w->alpha, w->beta, w->speed_of_sound})
      EXPECT_TRUE(std::isfinite(x) && x != 0.0);
    for (double x : {w->dielectric, w->viscosity, w->thermal_conductivity}) EXPECT_NE(x, 0.0);
    EXPECT_EQ(w->missing.size(), static_cast<std::size_t>(c.dielectric + c.viscosity + c.conductivity));
    if (*c.why) {
      EXPECT_TRUE(names(*w, c.why));
    }
  }
  // The array call gives each element's own (the reproduction).
  const double T[] = {600, 900, 1200};
  const auto many = veltraq::water(T, std::vector<double>{5000});
  EXPECT_FALSE(std::isnan(many[0]->dielectric));
  EXPECT_TRUE(std::isnan(many[2]->dielectric));
  EXPECT_TRUE(std::isnan(many[1]->viscosity));
  // The saturated liquid has a surface tension, its vapour none.
  const auto s = veltraq::saturation_T(100.0);
  EXPECT_NEAR(s->liquid.surface_tension, 58.9, 0.1);
  EXPECT_TRUE(std::isnan(s->vapour.surface_tension));
  EXPECT_TRUE(s->liquid.missing.empty() && s->vapour.missing.empty());
}

// Within 5000 to 10000 bar the IAPWS dielectric gives the Born functions of its own
// formulation, and they are the derivatives of Z: central differences in T and P.
TEST(NoValue, IapwsDielectricAboveJn91RangeIsConsistent) {
  const Options r97{WaterModel::HGK, true, Dielectric::IAPWS97};
  for (const auto& [T, P] : {std::pair{300.0, 8000.0}, std::pair{550.0, 9500.0}, std::pair{700.0, 4000.0}}) {
    SCOPED_TRACE(std::to_string(T) + " °C, " + std::to_string(P) + " bar");
    const auto w = *veltraq::water(T, P, r97);
    const double ht = 0.01, hp = 0.5;
    const double dzdt = (veltraq::water(T + ht, P, r97)->Z - veltraq::water(T - ht, P, r97)->Z) / (2 * ht);
    const double dzdp = (veltraq::water(T, P + hp, r97)->Z - veltraq::water(T, P - hp, r97)->Z) / (2 * hp);
    const double dydt = (veltraq::water(T + ht, P, r97)->Y - veltraq::water(T - ht, P, r97)->Y) / (2 * ht);
    EXPECT_NEAR(w.Y, dzdt, 3e-5 * std::fabs(w.Y));
    EXPECT_NEAR(w.Q, dzdp, 3e-5 * std::fabs(w.Q));
    EXPECT_NEAR(w.X, dydt, 1e-4 * std::fabs(w.X));
    EXPECT_EQ(w.Z, -1.0 / w.dielectric);
  }
}

// States a reaction's equations cannot take: errors, never NaN or a number with ok.
TEST(NoValue, StatesBeyondTheEquationsOfAReactionAreRefused) {
  const auto dry = reaction("QUARTZ = COESITE");
  const auto brucite = reaction("BRUCITE = PERICLASE + H2O,g");
  const auto hp11 = reaction("QUARTZ_HP11 = COESITE");
  const Options i95{WaterModel::IAPWS95, true, Dielectric::JN91};
  struct Case {
    const veltraq::Reaction* r;
    double T, P;
    Options o;
    const char* what;
  };
  const Case cases[] = {
      {&dry, NaN, 1, {}, "must be finite numbers"},
      {&dry, 25, NaN, {}, "must be finite numbers"},
      {&dry, INF, 1, {}, "must be finite numbers"},
      {&dry, 25, -INF, {}, "must be finite numbers"},
      {&dry, -300, 1, {}, "below -20 °C, the lowest temperature of the equations"},
      {&dry, -273.15, 1, {}, "below -20 °C"},
      {&dry, -20.001, 1, {}, "below -20 °C"},
      {&dry, -24, 1, i95, "below -23.15 °C"},
      {&dry, 25, 0, {}, "the pressure must be above 0 bar"},
      {&dry, 25, -5, {}, "the pressure must be above 0 bar"},
      // A mineral's volume terms without a value (the console prints BEYOND RANGE OF
      // APPLICABILITY OF MINERAL/GAS EQUATIONS), steam beyond the water equation.
      {&brucite, 1800, 1000, {}, "beyond range of applicability of mineral/gas equations (BRUCITE"},
      {&brucite, 2300, 1, {}, "beyond range of applicability of H2O equation of state (H2O,g"},
      // Volumes that the equations take through zero: the quartz treatment near 0.5 Mbar, the
      // Tait form of the HP11 minerals some Mbar up (QUARTZ_HP11 at 25 °C by 10 Mbar).
      {&dry, 25, 1e6, {}, "beyond range of applicability of mineral/gas equations (QUARTZ"},
      {&dry, 25, 1e9, {}, "beyond range of applicability of mineral/gas equations (QUARTZ, COESITE"},
      {&hp11, 25, 1e7, {}, "beyond range of applicability of mineral/gas equations (QUARTZ_HP11"},
      {&hp11, 1000, 1e9, {}, "beyond range of applicability of mineral/gas equations (QUARTZ_HP11, COESITE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + " °C, " + std::to_string(c.P) + " bar: " + c.what);
    const auto p = c.r->at(c.T, c.P, c.o);
    ASSERT_FALSE(p) << "log K " << p->logK;
    EXPECT_NE(p.error().message.find(c.what), std::string::npos) << p.error().message;
    EXPECT_NE(p.error().message.find(c.r->equation()), std::string::npos) << p.error().message;
    // The array call says the same.
    const auto a = c.r->at(std::vector<double>{c.T}, std::vector<double>{c.P}, 1, c.o);
    ASSERT_FALSE(a[0]);
    EXPECT_EQ(a[0].error().message, p.error().message);
  }
  // Just inside: values, every one finite.
  for (const auto& [T, P] : {std::pair{-20.0, 1.0}, std::pair{25.0, 1e-3}, std::pair{2500.0, 1.0}}) {
    const auto p = dry.at(T, P);
    ASSERT_TRUE(p) << p.error().message;
    for (double x : {p->logK, p->dG, p->dH, p->dS, p->dV, p->dCp}) EXPECT_TRUE(std::isfinite(x));
  }
  ASSERT_TRUE(brucite.at(1000.0, 1000.0));
  // The extrapolation the README gives: FORSTERITE = MG_WADSLEYITE at 1000 °C and 135 kbar.
  ASSERT_TRUE(reaction("FORSTERITE = MG_WADSLEYITE").at(1000.0, 135000.0));
}

// The log K searches skip such states, and where they find no root they say why the states
// were skipped.
TEST(NoValue, SearchesSkipStatesWithoutAValueAndSayWhy) {
  const auto brucite = reaction("BRUCITE = PERICLASE + H2O,g");
  const auto steam = reaction("PERICLASE + H2O,g = BRUCITE");
  const auto dry = reaction("QUARTZ = COESITE");
  struct Case {
    veltraq::Result<veltraq::LowestLogKRoot> found;
    const char* what;
  };
  const Case cases[] = {
      {brucite.temperature_at_logK(50.0, 1000.0, 500.0, 2500.0), "beyond range of applicability of mineral/gas"},
      {steam.temperature_at_logK(-50.0, 1.0, 2260.0, 2400.0), "beyond range of applicability of H2O equation"},
      {dry.temperature_at_logK(0.0, 1000.0, -100.0, -50.0), "below -20 °C"},
      {dry.pressure_at_logK(0.0, 25.0, -1000.0, -10.0), "the pressure must be above 0 bar"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.found) << c.found->root.value;
    EXPECT_NE(c.found.error().message.find("not found"), std::string::npos) << c.found.error().message;
    EXPECT_NE(c.found.error().message.find(c.what), std::string::npos) << c.found.error().message;
  }
  // A root below the states without a value is found all the same.
  const double k = brucite.at(1000.0, 1000.0)->logK;
  const auto low = brucite.temperatures_at_logK(k, 1000.0, 500.0, 2500.0);
  ASSERT_TRUE(low) << low.error().message;
  ASSERT_EQ(low->size(), 1u);
  EXPECT_NEAR(low->front().value, 1000.0, 0.01);
}

// Coefficients: 0, not finite, not decimal or too large are refused, from text as from pairs.
TEST(NoValue, BadCoefficientsAreRefused) {
  const std::pair<const char*, const char*> equations[] = {
      {"0 QUARTZ = COESITE", "the coefficient 0 is not a positive number"},
      {"0x10 QUARTZ = COESITE", "the coefficient 0x10 is not a decimal number"},
      {"QUARTZ = 0X1p3 COESITE", "is not a decimal number"},
      {"inf QUARTZ = COESITE", "the coefficient inf is not a decimal number"},
      {"nan QUARTZ = COESITE", "is not a decimal number"},
      {"1e400 QUARTZ = COESITE", "the coefficient 1e400 is not a positive number"},
      {"1e308 QUARTZ = 1e308 COESITE", "larger than 1e6"},
      {"2000000 QUARTZ = 2000000 COESITE", "larger than 1e6"},
  };
  for (const auto& [eq, what] : equations) {
    const auto r = veltraq::Reaction::parse(shipped(), eq);
    ASSERT_FALSE(r) << eq;
    EXPECT_NE(r.error().message.find(what), std::string::npos) << r.error().message;
  }
  using Terms = std::vector<std::pair<double, std::string>>;
  const std::pair<Terms, const char*> pairs[] = {
      {{{0.0, "QUARTZ"}, {1.0, "COESITE"}}, "the coefficient of QUARTZ is 0"},
      {{{-1.0, "QUARTZ"}, {-0.0, "H2O"}}, "the coefficient of H2O is 0"},
      {{{-1e308, "QUARTZ"}, {1e308, "COESITE"}}, "larger than 1e6"},
      {{{-1.0, "QUARTZ"}, {NaN, "COESITE"}}, "is not a number"},
  };
  for (const auto& [terms, what] : pairs) {
    const auto r = veltraq::Reaction::from(shipped(), terms);
    ASSERT_FALSE(r) << what;
    EXPECT_NE(r.error().message.find(what), std::string::npos) << r.error().message;
  }
  // Decimal forms stay accepted.
  for (const char* eq : {"1.5 QUARTZ = 1.5 COESITE", "1e0 QUARTZ = +1. COESITE", "QUARTZ = .5E+1 COESITE"})
    EXPECT_TRUE(veltraq::Reaction::parse(shipped(), eq)) << eq;
}

// The state given is the state returned, bit for bit, whatever the kelvin conversion does.
TEST(NoValue, TheStateGivenIsTheStateReturned) {
  const auto wet = reaction("CALCITE + H+ = Ca+2 + HCO3-");
  const auto dry = reaction("QUARTZ = COESITE");
  const Options i95{WaterModel::IAPWS95, true, Dielectric::JN91};
  for (const Options& o : {Options{}, i95}) {
    for (const auto& [T, P] : {std::pair{1000.0, 5000.0}, std::pair{0.01, 1.0}, std::pair{374.15, 3000.0},
                               std::pair{123.456789, 987.654321}}) {
      const auto w = veltraq::water(T, P, o);
      ASSERT_TRUE(w) << w.error().message;
      EXPECT_EQ(w->T, T);
      EXPECT_EQ(w->P, P);
      for (const auto* r : {&wet, &dry}) {
        const auto p = r->at(T, P, o);
        if (!p) continue;  // beyond the aqueous range
        EXPECT_EQ(p->T, T);
        EXPECT_EQ(p->P, P);
        if (r->needs_water()) {
          EXPECT_EQ(p->water.T, T);
        }
      }
    }
    const auto d = veltraq::water_density(1000.0, 0.7, o);
    ASSERT_TRUE(d) << d.error().message;
    EXPECT_EQ(d->T, 1000.0);
    EXPECT_EQ(d->density, 0.7);
    for (double T : {0.01, 100.0, 300.0}) {
      const auto s = veltraq::saturation_T(T, o);
      ASSERT_TRUE(s) << s.error().message;
      EXPECT_EQ(s->T, T);
      EXPECT_EQ(s->liquid.T, T);
      EXPECT_EQ(s->vapour.T, T);
      EXPECT_EQ(wet.at_saturation(T, o)->T, T);
    }
    const auto s = veltraq::saturation_P(100.0, o);
    EXPECT_EQ(s->P, 100.0);
    EXPECT_EQ(s->liquid.P, 100.0);
  }
}

}  // namespace

// IAPWS-95 at the edges of its domain: refused as the HGK path refuses, and the triple point
// accepted as the start of the saturation curve.
TEST(NoValue, Iapws95EdgesAreTreatedAsTheHgkPathTreatsThem) {
  const Options i95{WaterModel::IAPWS95, true, Dielectric::JN91};
  struct Case {
    Options o;
    bool density;  // (T, D) request, else (T, P)
    double T, x;
    const char* what;  // "" = a value
  };
  std::vector<Case> cases;
  for (const Options& o : {Options{}, i95}) {
    for (double T : {100.0, 300.0}) cases.push_back({o, false, T, veltraq::saturation_T(T, o)->P, "on the saturation curve"});
    cases.push_back({o, false, 25.0, 1e-150, o.model == WaterModel::HGK ? "beyond the range" : "too small to evaluate"});
    cases.push_back({o, true, 25.0, 1e-150, o.model == WaterModel::HGK ? "beyond the range" : "too small to evaluate"});
    cases.push_back({o, true, 200.0, 0.5, "inside the liquid-vapour dome"});
  }
  cases.push_back({i95, true, 0.01, 0.5, "inside the liquid-vapour dome"});
  cases.push_back({i95, true, -10.0, 0.5, "inside the liquid-vapour dome"});
  cases.push_back({i95, true, 373.946, 0.322, "no finite pressure there"});
  cases.push_back({i95, false, 300.0, veltraq::saturation_T(300.0, i95)->P * 1.001, ""});
  cases.push_back({i95, false, 25.0, 1e-30, ""});
  cases.push_back({i95, true, 0.01, 0.9998, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + (c.density ? " °C, g/cm3 " : " °C, bar ") + std::to_string(c.x) + ": " + c.what);
    const auto w = c.density ? veltraq::water_density(c.T, c.x, c.o) : veltraq::water(c.T, c.x, c.o);
    if (!*c.what) {
      EXPECT_TRUE(w) << w.error().message;
      continue;
    }
    ASSERT_FALSE(w) << w->density;
    EXPECT_NE(w.error().message.find(c.what), std::string::npos) << w.error().message;
    EXPECT_EQ(w.error().message.find("nan"), std::string::npos) << w.error().message;
  }
  // The saturation curve starts at the triple point, 0.01 °C, under either equation.
  for (const Options& o : {Options{}, i95}) {
    const auto s = veltraq::saturation_T(0.01, o);
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_NEAR(s->P, 0.00611655, 2e-6);
    EXPECT_FALSE(veltraq::saturation_T(0.0099, o));
  }
}

const Options every_option[] = {
    {WaterModel::HGK, true, Dielectric::JN91},
    {WaterModel::HGK, true, Dielectric::IAPWS97},
    {WaterModel::IAPWS95, true, Dielectric::JN91},
    {WaterModel::IAPWS95, true, Dielectric::IAPWS97},
};

// Under every water equation and dielectric formulation the aqueous species keep their
// database values at 25 °C and 1 bar: the reference Born values come from the same pair.
TEST(ReferenceState, EveryOptionGivesTheDatabaseValuesAt25C) {
  const auto calcite = reaction("CALCITE = Ca+2 + CO3-2");
  const double R = 1.9872, LN10 = 2.302585092994046, TR = 298.15;
  double dG = 0.0;
  for (const auto& t : calcite.terms()) dG += t.coefficient * t.species.G;
  for (const Options& o : every_option) {
    SCOPED_TRACE(std::to_string(static_cast<int>(o.model)) + "/" + std::to_string(static_cast<int>(o.dielectric)));
    const auto p = calcite.at(25.0, 1.0, o);
    ASSERT_TRUE(p) << p.error().message;
    EXPECT_NEAR(p->logK, -dG / (R * TR * LN10), 1e-6);  // -8.4802, not -8.4711 as with JN91's reference
    EXPECT_NEAR(p->logK, calcite.at(25.0, 1.0)->logK, 1e-8);
    for (const char* name : {"Na+", "Cl-", "Ca+2", "HCO3-", "SiO2,aq", "Al+3", "OH-"}) {
      const auto r = *veltraq::Reaction::from(shipped(), {{1.0, name}});
      const auto s = r.at(25.0, 1.0, o)->species[0];
      const veltraq::Species& db = r.terms()[0].species;
      EXPECT_NEAR(s.G, db.G, 1e-5) << name;
      EXPECT_NEAR(s.H, db.H, 1e-5) << name;
      EXPECT_NEAR(s.S, db.S, 1e-8) << name;
    }
  }
}

// Each aqueous species' S, V, H and Cp are the derivatives of its G under every option, and the
// reaction's S and V those of its G (central differences).
TEST(ReferenceState, SpeciesPropertiesAreTheDerivativesOfG) {
  const auto r = reaction("CALCITE + QUARTZ + H2O = Ca+2 + HCO3- + SiO2,aq + OH-");
  const double CAL_CC = 41.84;  // cm3 bar per cal
  for (const Options& o : every_option) {
    for (const auto& [T, P] : {std::pair{25.0, 1.0}, std::pair{300.0, 1000.0}, std::pair{600.0, 4000.0}}) {
      SCOPED_TRACE(std::to_string(T) + " °C, " + std::to_string(P) + " bar");
      const double ht = 0.01, hp = 0.5;
      const auto c = *r.at(T, P, o);
      const auto tp = *r.at(T + ht, P, o), tm = *r.at(T - ht, P, o);
      const auto pp = *r.at(T, P + hp, o), pm = *r.at(T, std::max(P - hp, 0.5), o);
      const double dp = pp.P - pm.P;
      for (std::size_t k = 0; k < c.species.size(); ++k) {
        if (r.terms()[k].species.kind != veltraq::SpeciesClass::aqueous) continue;
        const auto& s = c.species[k];
        const double scale = std::fabs(s.S) + 1.0;
        EXPECT_NEAR(-(tp.species[k].G - tm.species[k].G) / (2 * ht), s.S, 2e-4 * scale) << k;
        EXPECT_NEAR((pp.species[k].G - pm.species[k].G) / dp * CAL_CC, s.V, 2e-4 * (std::fabs(s.V) + 1.0)) << k;
        EXPECT_NEAR((tp.species[k].H - tm.species[k].H) / (2 * ht), s.Cp, 2e-3 * (std::fabs(s.Cp) + 1.0)) << k;
      }
      EXPECT_NEAR(-(tp.dG - tm.dG) / (2 * ht), c.dS, 1e-3 * (std::fabs(c.dS) + 1.0));
      EXPECT_NEAR((pp.dG - pm.dG) / dp * CAL_CC, c.dV, 1e-3 * (std::fabs(c.dV) + 1.0));
    }
  }
}

// The database gives each aqueous species its standard partial molal volume at 25 °C and 1 bar
// from its equations (the pressure derivative of its G there), NaN without its a-coefficients.
TEST(ReferenceState, AqueousVolumesAt25CFromTheirEquations) {
  for (const char* name : {"Na+", "Cl-", "Ca+2", "HCO3-", "SiO2,aq", "H+", "NaCl,aq"}) {
    const veltraq::Species* s = shipped().find(name);
    ASSERT_NE(s, nullptr) << name;
    const auto r = *veltraq::Reaction::from(shipped(), {{1.0, name}});
    const double hp = 0.5;
    const double dGdP = (r.at(25.0, 1.0 + hp)->species[0].G - r.at(25.0, 1.0 - hp)->species[0].G) / (2 * hp);
    EXPECT_NEAR(s->V, dGdP * 41.84, 1e-3) << name;
    EXPECT_EQ(s->V, r.at(25.0, 1.0)->species[0].V) << name;
  }
  EXPECT_EQ(shipped().find("H+")->V, 0.0);  // the convention, not a missing value
  // The tabulated value (Shock & Helgeson 1988) is -1.11 cm3/mol; the rounded parameters of
  // the database give -1.21.
  EXPECT_NEAR(shipped().find("Na+")->V, -1.11, 0.15);
  // A species without a1..a4: NaN, not 0.
  const auto text = veltraq::Database::open(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt");
  ASSERT_TRUE(text);
  for (const auto& n : text->names()) {
    const auto* s = text->find(n);
    if (s->kind != veltraq::SpeciesClass::aqueous) continue;
    EXPECT_EQ(std::isnan(s->V), s->a3 == 999.0) << n;
    EXPECT_EQ(s->V, shipped().find(n)->V) << n;
  }
}

// IAPWS-95 water takes the HGK path's transport correlations and surface tension at its own
// state, in the same units: the two agree closely where the equations do, and each meets a
// reference value (IAPWS releases: viscosity R12-08, conductivity R15-11, surface tension
// R1-76, at 0.1 MPa and on the saturation curve).
TEST(Iapws95Transport, SameUnitsAsTheHgkPathAndReferenceValues) {
  const Options i95{WaterModel::IAPWS95, true, Dielectric::JN91};
  // The check values of the releases at (T, density); the HGK path's older correlations meet
  // them to within 1 %.
  struct Case {
    double T, D;                     // °C, g/cm3
    double viscosity, conductivity;  // g/(cm s); cal/(cm s K), 0 where the release gives none
  };
  const double CAL = 1.0 / 418.4;  // cal/(cm s K) per W/(m K)
  const Case cases[] = {
      {25.0, 0.998, 889.735100e-5, 0.607712868 * CAL},
      {100.0, 1.0, 307.883622e-5, 0.0},
      {160.0, 1.0, 217.685358e-5, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + " °C, " + std::to_string(c.D) + " g/cm3");
    const auto w = *veltraq::water_density(c.T, c.D, i95);
    const auto h = *veltraq::water_density(c.T, c.D);
    EXPECT_NEAR(w.viscosity, h.viscosity, 2e-3 * h.viscosity);
    EXPECT_NEAR(w.viscosity, c.viscosity, 0.01 * c.viscosity);
    // (At 160 °C and 1 g/cm3, above 2000 bar, the conductivity lies beyond its correlation.)
    EXPECT_EQ(std::isnan(w.thermal_conductivity), std::isnan(h.thermal_conductivity));
    if (c.conductivity > 0.0) {
      EXPECT_NEAR(w.thermal_conductivity, h.thermal_conductivity, 2e-3 * h.thermal_conductivity);
      EXPECT_NEAR(w.thermal_conductivity, c.conductivity, 0.01 * c.conductivity);
    }
  }
  // At 25 °C and 1 bar the two paths agree to about 1e-4.
  const auto w = *veltraq::water(25.0, 1.0, i95), h = *veltraq::water(25.0, 1.0);
  EXPECT_NEAR(w.viscosity / h.viscosity, 1.0, 2e-4);
  EXPECT_NEAR(w.thermal_conductivity / h.thermal_conductivity, 1.0, 2e-4);
  // The saturated liquid's surface tension, dyn/cm.
  for (const auto& [T, sigma] : {std::pair{25.0, 71.97}, std::pair{100.0, 58.91}, std::pair{300.0, 14.39}}) {
    const auto s = *veltraq::saturation_T(T, i95), sh = *veltraq::saturation_T(T);
    EXPECT_NEAR(s.liquid.surface_tension, sigma, 0.01 * sigma) << T;
    EXPECT_NEAR(s.liquid.surface_tension, sh.liquid.surface_tension, 1e-3 * sigma) << T;
  }
}

// The readers behind Database::open refuse what they cannot read whole, saying what: no species
// silently dropped, no huge file read into memory, no unbounded suggestion search.
TEST(Readers, MalformedDatabasesAreRefusedWithAMessage) {
  namespace fs = std::filesystem;
  const fs::path dir = scratchdir("databases");
  const std::string direct = readfile(DEFAULT_DB);
  const std::string text = readfile(fs::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt");
  ASSERT_FALSE(direct.empty());
  ASSERT_FALSE(text.empty());
  auto edited = [](std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  struct Case {
    const char* file;
    std::string content;
    const char* what;
  };
  std::string negative = direct;
  negative.replace(10, 5, "   -1");  // record 1, the count of minerals with two transitions
  const Case cases[] = {
      {"negative.dat", negative, "record 1: the count of class 3 is negative (-1)"},
      {"fewer.txt", edited(text, "    28    ordering minerals", "    27    ordering minerals"),
       "the species counts of the trailer do not match the entries"},
      // One aqueous species fewer: its last entry is read as the first of the next section.
      {"fewer_aqueous.txt", edited(text, "    24    aqueous species", "    23    aqueous species"), "line"},
      {"more.txt", edited(text, "     6    gases", "     7    gases"), "line"},
      {"mineral.txt", edited(text, "   148    min1", "   147    min1"), "line"},
  };
  for (const Case& c : cases) {
    writefile(dir / c.file, c.content);
    const auto db = veltraq::Database::open(dir / c.file);
    ASSERT_FALSE(db) << c.file << ": " << db->size() << " species";
    EXPECT_NE(db.error().message.find(c.what), std::string::npos) << db.error().message;
    EXPECT_NE(db.error().message.find(c.file), std::string::npos) << db.error().message;
  }
  // The unedited copies are read.
  writefile(dir / "same.dat", direct);
  writefile(dir / "same.txt", text);
  EXPECT_TRUE(veltraq::Database::open(dir / "same.dat"));
  EXPECT_TRUE(veltraq::Database::open(dir / "same.txt"));
  // A folder says so.
  const auto folder = veltraq::Database::open(dir);
  ASSERT_FALSE(folder);
  EXPECT_NE(folder.error().message.find("a folder, not a database file"), std::string::npos) << folder.error().message;
  // A 3 GB file of zeros (sparse: it takes no room) is refused from its size, unread.
  {
    std::ofstream(dir / "zeros.dat", std::ios::binary).put('\0');
  }
  fs::resize_file(dir / "zeros.dat", std::uintmax_t{3} << 30);
  const auto zeros = veltraq::Database::open(dir / "zeros.dat");
  ASSERT_FALSE(zeros);
  EXPECT_NE(zeros.error().message.find("3221225472 bytes, larger than any database"), std::string::npos)
      << zeros.error().message;
  fs::remove(dir / "zeros.dat");
  // A small file of zeros: its directory cannot be read.
  writefile(dir / "small.dat", std::string(4000, '\0'));
  const auto small = veltraq::Database::open(dir / "small.dat");
  ASSERT_FALSE(small);
  EXPECT_NE(small.error().message.find("record 1"), std::string::npos) << small.error().message;
}

// Suggestions for a name of 10 MB come from its beginning, at once; an unknown name that long
// is still an error naming the closest names.
TEST(Readers, SuggestionsForAVeryLongNameAreBounded) {
  const std::string longname = "QUARTZ" + std::string(10u << 20, 'X');
  const auto near = shipped().closest(longname);
  ASSERT_FALSE(near.empty());
  EXPECT_EQ(near[0], "QUARTZ");
  const auto r = veltraq::Reaction::parse(shipped(), longname + " = COESITE");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message.find("(closest: QUARTZ"), std::string::npos);
}
