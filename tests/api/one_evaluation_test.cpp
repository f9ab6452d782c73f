// The library's reaction at a state is the core's one evaluation there, mapped: over a table of
// reactions of every kind (minerals with and without transitions, ordering minerals, gases with
// steam, aqueous species, water) at states in range, beyond each range and in a transition band,
// the values of Reaction::at equal those of thermo::reaction_state on the same species and
// water bit for bit, its cautions are the verdict's, and where it gives an error the verdict
// says why.  The table reaches every caution of the minerals, gases and aqueous species.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <veltraq/veltraq.h>

#include "api/database_data.h"
#include "api/reaction_core.h"
#include "species/reaction_state.h"
#include "support/shipped_database.h"

namespace {

namespace thermo = veltraq::thermo;

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The core of reaction r of db, whose water coefficient is water, as the library makes it.
veltraq::Reaction::Core core_of(const veltraq::Database& db, const veltraq::Reaction& r, double water) {
  std::vector<std::pair<double, std::size_t>> terms;
  for (const veltraq::Term& t : r.terms())
    terms.emplace_back(t.coefficient, static_cast<std::size_t>(db.find(t.species.name) - db.data().species.data()));
  return veltraq::detail::make_core(db.data(), terms, water);
}

TEST(OneEvaluation, TheLibrarysReactionIsTheCoresResultAtTheState) {
  struct Case {
    const char* eq;
    double water;  // the coefficient of H2O
    double T, P;   // °C, bar
    const char* error;  // a part of the error's message; "" for none
  };
  const std::vector<Case> cases = {
      {"QUARTZ = COESITE", 0, 300.0, 2000.0, ""},
      {"QUARTZ = COESITE", 0, 579.0, 1.0, ""},  // within 25 K of the alpha-beta transition
      {"KYANITE = SILLIMANITE", 0, 600.0, 12000.0, ""},
      {"CALCITE + QUARTZ = WOLLASTONITE + CO2,g", 0, 800.0, 500.0, ""},
      {"CH4,g + O2,g = CO2,g + 2 H2,g", 0, 1800.0, 1.0, ""},  // beyond the gases' Cp limit
      {"2 H2,g + O2,g = 2 H2O,g", 0, 500.0, 1.0, ""},
      {"BRUCITE = PERICLASE + H2O,g", 0, 1800.0, 1000.0, "mineral/gas equations"},
      {"BRUCITE = PERICLASE + H2O", 1, 400.0, 2000.0, ""},
      {"H2O,g = H2O", 1, 300.0, 1000.0, ""},
      {"JADEITE + QUARTZ_HP11 = ALBITE", 0, 500.0, 5000.0, ""},  // ordering minerals
      {"QUARTZ_HP11 = QUARTZ", 0, 570.0, 1.0, ""},
      {"CALCITE + H+ = Ca+2 + HCO3-", 0, 100.0, 500.0, ""},
      {"CALCITE + H+ = Ca+2 + HCO3-", 0, 450.0, 800.0, ""},  // delta G only
      {"CALCITE + H+ = Ca+2 + HCO3-", 0, 375.0, 300.0, "aqueous species equations"},
      {"QUARTZ = SiO2,aq", 0, 300.0, 6000.0, "aqueous species equations"},
      {"CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O", 1, 200.0, 1000.0, ""},
      {"H2O = H+ + OH-", -1, 25.0, 1.0, ""},
  };
  const veltraq::Options options;
  veltraq::Cautions met;  // every caution some case has
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eq) + " at " + std::to_string(c.T) + " °C, " + std::to_string(c.P) + " bar");
    const veltraq::Reaction r = reaction(c.eq);
    const auto p = r.at(c.T, c.P, options);
    // The water the equations take: none (zeros) for a reaction that needs none.
    veltraq::WaterState w;
    if (r.needs_water()) w = *veltraq::water(c.T, c.P, options);
    w.T = c.T;
    w.P = c.P;
    const veltraq::Reaction::Core core = core_of(shipped(), r, c.water);
    const thermo::ReactionSpecies rs{core.minerals, core.cmin, core.gases, core.cgas, core.aqueous, core.caqs,
                                     core.water, core.incomplete};
    const auto ref = veltraq::detail::born_reference(options);
    const thermo::SolventProps sp{w.density, w.V, w.beta, w.alpha, w.dalpha_dT, w.S, w.Cp, w.H, w.G,
                                  w.Z, w.Q, w.Y, w.X, ref.Z, ref.Y};
    std::vector<thermo::MineralState> ms(core.minerals.size());
    std::vector<thermo::StandardProps> gs(core.gases.size());
    std::vector<thermo::AqueousState> as(core.aqueous.size());
    const thermo::ReactionState st = thermo::reaction_state(rs, c.P, c.T, sp, veltraq::detail::gfnopt(options),
                                                            nullptr, nullptr, {ms, gs, as},
                                                            thermo::SteamModel::hgk_converged);
    const thermo::StateVerdict& v = st.verdict;
    if (*c.error != '\0') {
      ASSERT_FALSE(p.has_value());
      EXPECT_NE(p.error().message.find(c.error), std::string::npos) << p.error().message;
      EXPECT_TRUE(!v.aqueous_beyond.empty() || v.species_without_value());
      continue;
    }
    ASSERT_TRUE(p.has_value()) << p.error().message;
    EXPECT_TRUE(v.aqueous_beyond.empty() && !v.species_without_value() && v.all_finite);
    for (auto [x, y] : {std::pair{p->logK, st.sums.logK}, {p->dG, st.sums.dG}, {p->dH, st.sums.dH},
                        {p->dS, st.sums.dS}, {p->dV, st.sums.dV}, {p->dCp, st.sums.dCp}})
      EXPECT_EQ(bits(x), bits(y));
    ASSERT_EQ(p->species.size(), core.places.size());
    for (std::size_t k = 0; k < core.places.size(); ++k) {
      const auto i = static_cast<std::size_t>(core.places[k].index);
      const veltraq::SpeciesProperties& s = p->species[k];
      thermo::StandardProps want;
      int phase = 0;
      switch (core.places[k].kind) {
        case veltraq::SpeciesClass::mineral: want = st.minerals[i].props, phase = st.minerals[i].phase; break;
        case veltraq::SpeciesClass::gas: want = st.gases[i]; break;
        case veltraq::SpeciesClass::aqueous: want = st.aqueous[i].props; break;
      }
      EXPECT_EQ(bits(s.G), bits(want.G)) << "term " << k;
      EXPECT_EQ(bits(s.H), bits(want.H)) << "term " << k;
      EXPECT_EQ(bits(s.S), bits(want.S)) << "term " << k;
      EXPECT_EQ(bits(s.V), bits(want.V)) << "term " << k;
      EXPECT_EQ(bits(s.Cp), bits(want.Cp)) << "term " << k;
      EXPECT_EQ(s.phase, phase) << "term " << k;
    }
    EXPECT_EQ(p->cautions.beyond_T_limit, v.beyond_T_limit);
    EXPECT_EQ(p->cautions.beyond_P_limit, v.beyond_P_limit);
    EXPECT_EQ(p->cautions.near_transition, v.near_transition);
    EXPECT_EQ(p->cautions.delta_G_only, v.delta_G_only);
    EXPECT_EQ(p->cautions.incomplete_data, v.incomplete_data);
    met.beyond_T_limit |= v.beyond_T_limit;
    met.beyond_P_limit |= v.beyond_P_limit;
    met.near_transition |= v.near_transition;
    met.delta_G_only |= v.delta_G_only;
  }
  EXPECT_TRUE(met.beyond_T_limit && met.beyond_P_limit && met.near_transition && met.delta_G_only);
}

}  // namespace
