// Property test over the whole domain of every option: states drawn at random (a fixed seed)
// over and beyond the range of every call, in and out of range, with the edges and the values
// that are no numbers.  Wherever a call gives a value: no NaN but where a property is documented
// to have none (and then said so), no 0 for a missing value, the state given returned as given;
// and the array call equals the single calls bit for bit, errors included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

#include "support/shipped_database.h"

namespace {

using veltraq::Dielectric;
using veltraq::GFunction;
using veltraq::Options;
using veltraq::WaterModel;

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// Every combination of the options: water equation, dielectric, critical-region switch, and
// (for the reactions) the g function.
std::vector<Options> every_option(bool gfunction) {
  // The size is 8 when gfunction is false (2 water equations x 2 dielectrics x 2 switch positions)
  // and 16 when it is true.
  std::vector<Options> v;
  for (WaterModel m : {WaterModel::HGK, WaterModel::IAPWS95})
    for (Dielectric d : {Dielectric::JN91, Dielectric::IAPWS97})
      for (bool crit : {true, false})
        for (GFunction g : {GFunction::Shock92, GFunction::none}) {
          // The water calls are run with Shock92 alone, so each water state is computed once per
          // combination and not twice.
          if (!gfunction && g == GFunction::none) continue;
          v.push_back(Options{m, crit, d, g});
        }
  return v;
}

std::string name(const Options& o) {
  return std::string(o.model == WaterModel::HGK ? "HGK" : "IAPWS95") + "/" +
         (o.dielectric == Dielectric::JN91 ? "JN91" : "IAPWS97") + (o.critical_region ? "" : "/no-crit") +
         (o.g_function == GFunction::none ? "/no-g" : "");
}

// n values spread over [lo, hi] (log-spaced when log), with the edges and the non-numbers.
std::vector<double> draw(std::mt19937_64& rng, std::size_t n, double lo, double hi, bool log,
                         std::vector<double> edges) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // The edges come first, then the five special values, and random draws fill the rest up to n.
  // With 9 edges and n = 160 that leaves 146 draws. If the edges and special values already reach
  // n, nothing is drawn and the vector may be longer than n.
  std::vector<double> v = std::move(edges);
  for (double x : {NaN, INF, -INF, 0.0, -1.0}) v.push_back(x);
  while (v.size() < n) {
    const double f = u(rng);
    // Log spacing needs lo > 0. For lo = 1e-4 and hi = 40000, f = 0.5 gives 2, the geometric mean,
    // where linear spacing would give about 20000 and hardly touch the low pressures.
    v.push_back(log ? lo * std::pow(hi / lo, f) : lo + (hi - lo) * f);
  }
  return v;
}

bool bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<double> numbers(const veltraq::WaterState& w) {
  // The order matters: check_water takes the first 14 entries, T to dalpha_dT, as those that must
  // be finite. A property that may be NaN belongs after them.
  return {w.T, w.P, w.density, w.G, w.H, w.S, w.U, w.A, w.Cv, w.Cp, w.V, w.alpha, w.beta, w.dalpha_dT,
          w.dielectric, w.Z, w.Y, w.Q, w.X, w.speed_of_sound, w.viscosity, w.thermal_conductivity,
          w.surface_tension};
}

std::vector<double> numbers(const veltraq::ReactionProperties& p) {
  std::vector<double> v{p.T, p.P, p.density, p.logK, p.dG, p.dH, p.dS, p.dV, p.dCp};
  // Each species adds six entries, so the length depends on the reaction: two species give 9 + 12
  // + 23 = 44. The phase is widened to double so that it goes through the same bitwise comparison.
  for (const auto& s : p.species) v.insert(v.end(), {s.G, s.H, s.S, s.V, s.Cp, double(s.phase)});
  const auto w = numbers(p.water);
  v.insert(v.end(), w.begin(), w.end());
  return v;
}

// A water state that has a value: finite numbers but where a property has none, and those NaN
// (never 0) and named.
void check_water(const veltraq::WaterState& w, bool satliquid, const std::string& where) {
  const auto v = numbers(w);
  // A failed ASSERT leaves this helper alone; the calling test goes on with its next check.
  for (std::size_t i = 0; i < 14; ++i) ASSERT_TRUE(std::isfinite(v[i])) << where << ": entry " << i;
  EXPECT_TRUE(w.density > 0.0 && std::isfinite(w.speed_of_sound) && w.speed_of_sound > 0.0) << where;
  // Z, Y, Q and X stand or fall with the dielectric constant: all four are NaN when it is, and
  // finite when it is not.
  const bool nodiel = std::isnan(w.dielectric);
  for (double x : {w.Z, w.Y, w.Q, w.X}) EXPECT_TRUE(nodiel ? std::isnan(x) : std::isfinite(x)) << where;
  for (double x : {w.dielectric, w.viscosity, w.thermal_conductivity})
    EXPECT_TRUE(std::isnan(x) || (std::isfinite(x) && x > 0.0)) << where << ": " << x;
  // A missing dielectric constant counts once, although it takes Z, Y, Q and X with it. With the
  // viscosity missing too, the list must hold 2 names.
  const std::size_t named = nodiel + std::isnan(w.viscosity) + std::isnan(w.thermal_conductivity);
  EXPECT_EQ(w.missing.size(), named) << where;
  // Surface tension is not counted among the missing names; its presence depends on satliquid
  // alone.
  EXPECT_EQ(std::isnan(w.surface_tension), !satliquid) << where;
  if (satliquid) {
    // Zero is accepted here, unlike for the viscosity, since surface tension vanishes at the
    // critical point.
    EXPECT_GE(w.surface_tension, 0.0) << where;
  }
}

template <class V>
void same_result(const veltraq::Result<V>& a, const veltraq::Result<V>& b, const std::string& where) {
  // Both must succeed or both fail before either is dereferenced below.
  ASSERT_EQ(a.has_value(), b.has_value()) << where;
  if (!a) {
    EXPECT_EQ(a.error().message, b.error().message) << where;
    EXPECT_FALSE(a.error().message.empty()) << where;
    return;
  }
  // The branch is chosen at compile time because numbers() has no overload for a Saturation. Its
  // two water states are wrapped as results and sent back through this template.
  if constexpr (std::is_same_v<V, veltraq::Saturation>) {
    EXPECT_TRUE(bits(a->T, b->T) && bits(a->P, b->P)) << where;
    same_result(veltraq::Result<veltraq::WaterState>(a->liquid), veltraq::Result<veltraq::WaterState>(b->liquid), where);
    same_result(veltraq::Result<veltraq::WaterState>(a->vapour), veltraq::Result<veltraq::WaterState>(b->vapour), where);
  } else {
    const auto x = numbers(*a), y = numbers(*b);
    // The sizes are asserted first because the loop indexes both vectors by the length of x.
    ASSERT_EQ(x.size(), y.size()) << where;
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(bits(x[i], y[i])) << where << ": entry " << i;
  }
}

// std::to_string keeps six decimals, so a pressure of 1e-150 reads 0.000000 in a failure message.
std::string at(double T, double x) { return std::to_string(T) + ", " + std::to_string(x); }

TEST(Property, WaterOverTheWholeDomainOfEveryOption) {
  // The seed fixes the states for a given standard library. All draws and shuffles share this
  // generator, so adding or reordering one changes those after it.
  std::mt19937_64 rng(20270102);
  const auto T = draw(rng, 160, -40.0, 2400.0, false, {-23.15, -20.0, 0.01, 99.6059, 99.6324, 373.917, 373.946, 1000.0,
                                                       2250.0});
  auto P = draw(rng, 160, 1e-4, 40000.0, true, {1e-150, 0.001, 1.0, 220.46, 220.64, 5000.0, 10000.0, 30000.0});
  auto D = draw(rng, 160, 1e-6, 1.45, true, {1e-150, 0.322, 0.35, 1.0});
  // draw puts edges and special values at the front of each vector. Without shuffling, the edges
  // of T would meet mostly those of P and D, and a NaN temperature would hardly ever be paired
  // with an ordinary pressure.
  std::shuffle(P.begin(), P.end(), rng);
  std::shuffle(D.begin(), D.end(), rng);
  int computed = 0;
  for (const Options& o : every_option(false)) {
    const auto tp = veltraq::water(T, P, 4, o);
    const auto td = veltraq::water_density(T, D, 4, o);
    const auto st = veltraq::saturation_T(T, 4, o);
    const auto sp = veltraq::saturation_P(P, 4, o);
    for (std::size_t i = 0; i < T.size(); ++i) {
      const std::string where = name(o) + " at " + at(T[i], P[i]);
      same_result(tp[i], veltraq::water(T[i], P[i], o), "water " + where);
      same_result(td[i], veltraq::water_density(T[i], D[i], o), "density " + name(o) + " at " + at(T[i], D[i]));
      same_result(st[i], veltraq::saturation_T(T[i], o), "saturation_T " + where);
      same_result(sp[i], veltraq::saturation_P(P[i], o), "saturation_P " + where);
      if (tp[i]) {
        check_water(*tp[i], false, "water " + where);
        // Bitwise equality shows that the input comes back unrounded, with no trace of a unit
        // conversion and back.
        EXPECT_TRUE(bits(tp[i]->T, T[i]) && bits(tp[i]->P, P[i])) << where;
        ++computed;
      }
      if (td[i]) {
        check_water(*td[i], false, "density " + where);
        // Here density is the input, so it is compared in place of the pressure, which is a
        // result.
        EXPECT_TRUE(bits(td[i]->T, T[i]) && bits(td[i]->density, D[i])) << where;
        ++computed;
      }
      for (const auto* s : {&st[i], &sp[i]}) {
        if (!*s) continue;
        // Of the two saturated phases the liquid alone must carry a surface tension; the vapour
        // must have NaN there.
        check_water((*s)->liquid, true, "saturated liquid " + where);
        check_water((*s)->vapour, false, "saturated vapour " + where);
        ++computed;
      }
      // Each saturation call is held to the coordinate it was given: T here, P below. The other
      // one is computed.
      if (st[i]) {
        EXPECT_TRUE(bits(st[i]->T, T[i])) << where;
      }
      if (sp[i]) {
        EXPECT_TRUE(bits(sp[i]->P, P[i])) << where;
      }
    }
  }
  // At most 8 options x 160 states x 4 calls = 5120 can be counted.
  EXPECT_GT(computed, 1000);  // the draw reaches the domain, not only beyond it
}

TEST(Property, ReactionsOverTheWholeDomainOfEveryOption) {
  std::mt19937_64 rng(20270103);
  const auto T = draw(rng, 90, -40.0, 2400.0, false, {-20.0, 0.0, 0.01, 25.0, 350.0, 400.0, 1000.0, 2250.0});
  auto P = draw(rng, 90, 1e-3, 40000.0, true, {1.0, 500.0, 1000.0, 5000.0, 10000.0});
  auto D = draw(rng, 90, 1e-4, 1.4, true, {0.05, 0.35, 1.0});
  std::shuffle(P.begin(), P.end(), rng);
  std::shuffle(D.begin(), D.end(), rng);
  const char* equations[] = {
      "QUARTZ = COESITE",                             // minerals alone
      "CALCITE + H+ = Ca+2 + HCO3-",                  // charged aqueous species
      "QUARTZ = SiO2,aq",                             // a neutral one
      "BRUCITE = PERICLASE + H2O,g",                  // steam
      "BRUCITE = PERICLASE + H2O",                    // water
      "CALCITE + QUARTZ = WOLLASTONITE + CO2,g",      // a gas
      "H2O = H+ + OH-",
  };
  int computed = 0;
  for (const char* eq : equations) {
    const auto r = *veltraq::Reaction::parse(shipped(), eq);
    for (const Options& o : every_option(true)) {
      const auto tp = r.at(T, P, 4, o);
      const auto td = r.at_density(T, D, 4, o);
      const auto sat = r.at_saturation(T, 4, o);
      for (std::size_t i = 0; i < T.size(); ++i) {
        const std::string where = std::string(eq) + " " + name(o) + " at " + at(T[i], P[i]);
        same_result(tp[i], r.at(T[i], P[i], o), "at " + where);
        same_result(td[i], r.at_density(T[i], D[i], o), "at_density " + where);
        same_result(sat[i], r.at_saturation(T[i], o), "at_saturation " + where);
        // Pointers avoid copying the results, and their addresses tell further down which of the
        // three calls a result came from.
        for (const auto* p : {&tp[i], &td[i], &sat[i]}) {
          if (!*p) continue;
          ++computed;
          const auto& x = **p;
          // The density is left out of this list because it is NaN for a reaction at T and P that
          // needs no water.
          for (double v : {x.T, x.P, x.logK, x.dG, x.dH, x.dS, x.dV, x.dCp}) ASSERT_TRUE(std::isfinite(v)) << where;
          for (const auto& s : x.species)
            for (double v : {s.G, s.H, s.S, s.V, s.Cp}) ASSERT_TRUE(std::isfinite(v)) << where;
          // Results by density or at saturation must carry a water state even for minerals alone;
          // at T and P this holds just for reactions that need water.
          if (r.needs_water() || p != &tp[i]) {
            EXPECT_TRUE(std::isfinite(x.density) && x.density > 0.0) << where;
            // A surface tension is demanded from at_saturation when the pressure is not exactly 1
            // bar and T is above 99 °C. For any other state the flag is false and it must be NaN:
            // a result at 25 °C has none.
            check_water(x.water, p == &sat[i] && x.water.P != 1.0 && x.water.T > 99.0, where);
          } else {
            EXPECT_TRUE(std::isnan(x.density) && std::isnan(x.water.G)) << where;
          }
        }
        if (tp[i]) {
          EXPECT_TRUE(bits(tp[i]->T, T[i]) && bits(tp[i]->P, P[i])) << where;
        }
        if (td[i]) {
          EXPECT_TRUE(bits(td[i]->T, T[i]) && bits(td[i]->density, D[i])) << where;
        }
      }
    }
  }
  // The upper bound is 7 equations x 16 options x 90 states x 3 calls = 30240.
  EXPECT_GT(computed, 3000);
}

}  // namespace
