// A reaction at one state from the one evaluation the calculator and the library share: the
// verdict at single points (aqueous range, delta G only, the limits of the mineral and gas
// equations, the transition band), species without a value, and a table of reactions of every
// kind whose result holds the species' states and sums of the species loop, bit for bit,
// leaving the species data as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "species/conversions.h"
#include "species/ordering.h"
#include "species/reaction_state.h"
#include "species_fixture.h"

namespace {

using thermo::StateVerdict;

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

constexpr thermo::ReactionSums finite_sums{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.0, 0.0};

// The verdict at single points of a reaction of nm minerals (Cp limit 1000 K), ng gases (1100
// K) and na aqueous species of the given charge: whether the aqueous equations hold, delta G
// only, the T and P limits.
TEST(StateVerdict, RangesAtSinglePoints) {
  struct Case {
    const char* what;
    int nm, ng, na;
    double charge, T, P, D;
    bool aqueous_beyond, delta_G_only, beyond_T, beyond_P;
  };
  const std::vector<Case> cases = {
      {"charged, low-pressure band", 0, 0, 1, 1.0, 375.0, 300.0, 0.6, true, true, false, false},
      {"charged, above 350 below 1000 bar", 0, 0, 1, -2.0, 450.0, 800.0, 0.5, false, true, false, false},
      {"charged, full row", 0, 0, 1, 1.0, 450.0, 2000.0, 0.8, false, false, false, false},
      {"charged, below 0.35", 0, 0, 1, 1.0, 100.0, 2000.0, 0.34, true, false, false, false},
      {"charged, 350 exactly", 0, 0, 1, 1.0, 350.0, 300.0, 0.6, false, false, false, false},
      // Edges of the delta-G-only band: above 350 °C, below 1000 bar, both strict.
      {"charged, 350 exactly at 800 bar", 0, 0, 1, 1.0, 350.0, 800.0, 0.7, false, false, false, false},
      {"charged, just above 350 at 999.99 bar", 0, 0, 1, 1.0, 350.01, 999.99, 0.7, false, true, false, false},
      {"charged, 1000 bar exactly", 0, 0, 1, -1.0, 450.0, 1000.0, 0.7, false, false, false, false},
      {"neutral, 0.04", 0, 0, 1, 0.0, 300.0, 100.0, 0.04, true, false, false, false},
      {"neutral, 375 and 300 bar", 0, 0, 1, 0.0, 375.0, 300.0, 0.6, false, false, false, false},
      {"neutral, above 5000 bar", 0, 0, 1, 0.0, 500.0, 5000.00002, 1.0, true, false, false, false},
      {"neutral, 5000.00001 bar", 0, 0, 1, 0.0, 500.0, 5000.00001, 1.0, false, false, false, false},
      {"neutral, above 1000 °C", 0, 0, 1, 0.0, 1000.00002, 4000.0, 1.0, true, false, false, false},
      {"no aqueous species, no density", 1, 0, 0, 0.0, 100.0, 1.0, 0.0, false, false, false, false},
      {"mineral, above 10 kbar", 1, 0, 0, 0.0, 100.0, 10000.00002, 0.0, false, false, false, true},
      {"mineral, 10000.00001 bar", 1, 0, 0, 0.0, 100.0, 10000.00001, 0.0, false, false, false, false},
      {"mineral, below its Cp limit", 1, 0, 0, 0.0, 726.0, 1.0, 0.0, false, false, false, false},
      {"mineral, beyond its Cp limit", 1, 0, 0, 0.0, 727.0, 1.0, 0.0, false, false, true, false},
      {"gas, beyond its Cp limit", 0, 1, 0, 0.0, 827.0, 1.0, 0.0, false, false, true, false},
      {"gas, 10 kbar and more", 0, 1, 0, 0.0, 20.0, 10001.0, 0.0, false, false, false, true},
      {"aqueous alone, 10 kbar and 1200 °C", 0, 0, 1, 0.0, 1200.0, 10001.0, 1.0, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<thermo::MineralData> m(static_cast<std::size_t>(c.nm));
    std::vector<thermo::GasData> g(static_cast<std::size_t>(c.ng));
    std::vector<thermo::AqueousData> a(static_cast<std::size_t>(c.na));
    for (auto& x : m) x.tmax = 1000.0;
    for (auto& x : g) x.tmax = 1100.0;
    for (auto& x : a) x.charge = c.charge;
    const std::vector<thermo::MineralState> ms(m.size());
    const std::vector<thermo::StandardProps> gs(g.size());
    const std::vector<thermo::AqueousState> as(a.size());
    const StateVerdict v = thermo::state_verdict({m, {}, g, {}, a, {}, 0.0}, c.T, c.P, c.D, ms, gs, as, finite_sums);
    EXPECT_EQ(!v.aqueous_beyond.empty(), c.aqueous_beyond);
    EXPECT_EQ(v.delta_G_only, c.delta_G_only);
    EXPECT_EQ(v.beyond_T_limit, c.beyond_T);
    EXPECT_EQ(v.beyond_P_limit, c.beyond_P);
    EXPECT_FALSE(v.near_transition);
    EXPECT_FALSE(v.species_without_value());
    EXPECT_TRUE(v.held_finite && v.all_finite);
  }
}

// The band of 25 K around the transitions next to the mineral's phase, inclusive: the point
// lies offset K above transition k (the others far away).
TEST(StateVerdict, TransitionBandAroundTheNeighbouringTransitions) {
  struct Case {
    int ntr, phase, k;
    double offset;
    bool near;
  };
  const std::vector<Case> cases = {
      {1, 1, 1, -25.0, true}, {1, 1, 1, -25.01, false}, {1, 2, 1, 25.0, true},   {1, 2, 1, 25.01, false},
      {2, 2, 2, -25.0, true}, {2, 2, 1, 10.0, true},    {2, 3, 2, 20.0, true},   {2, 3, 1, 0.0, false},
      {3, 2, 3, 0.0, false},  {3, 4, 3, -5.0, true},    {3, 1, 2, 0.0, false},   {0, 1, 1, 0.0, false},
      // Both edges of the band of the next transition up.
      {2, 2, 2, 25.0, true},  {2, 2, 2, -25.01, false}, {3, 3, 3, -10.0, true},  {3, 3, 3, 25.01, false},
  };
  const double T = 500.0, TK = T + TZERO;
  for (const Case& c : cases) {
    // The mineral in the band is the second of two; the first has no transition.
    std::vector<thermo::MineralData> m(2);
    std::vector<thermo::MineralState> ms(2);
    m[0].tmax = m[1].tmax = 5000.0;
    m[1].ntr = c.ntr;
    ms[1].phase = c.phase;
    for (double& t : ms[1].TtrP) t = TK + 1000.0;
    ms[1].TtrP[static_cast<std::size_t>(c.k - 1)] = TK - c.offset;
    const StateVerdict v = thermo::state_verdict({m, {}, {}, {}, {}, {}, 0.0}, T, 1.0, 0.0, ms, {}, {}, finite_sums);
    EXPECT_EQ(v.near_transition, c.near) << "ntr " << c.ntr << ", phase " << c.phase << ", " << c.offset
                                         << " K from transition " << c.k;
  }
}

// Species without a finite property, and sums without a finite value: which equations the
// state lies beyond, and whether the sums that hold (log K and delta G alone with delta G
// only; no delta Cp in a transition band) and all of them are finite.
TEST(StateVerdict, SpeciesAndSumsWithoutValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
  struct Case {
    const char* what;
    const char* gas;      // the one gas, "" for none
    double gasG;          // its G
    double mineralV;      // the one mineral's V
    double aqueousS;      // the one charged aqueous species' S
    double TC, P;         // °C, bar (density 0.8)
    double dCp, dH;       // the sums' delta Cp and delta H
    bool steam, mineral_gas, aqueous, held, all;
    thermo::NoValueCause cause;
  };
  using C = thermo::NoValueCause;
  const std::vector<Case> cases = {
      {"all finite", "CO2,g", -1.0, 20.0, 1.0, 300.0, 2000.0, 1.0, 1.0, false, false, false, true, true, C::aqueous},
      {"steam without value", "H2O,g", nan, 20.0, 1.0, 300.0, 2000.0, nan, nan, true, true, false, false, false,
       C::water},
      {"steam name padded", "H2O,g    ", inf, 20.0, 1.0, 300.0, 2000.0, 1.0, 1.0, true, true, false, true, true,
       C::water},
      {"another gas", "CO2,g", nan, 20.0, 1.0, 300.0, 2000.0, 1.0, 1.0, false, true, false, true, true,
       C::mineral_gas},
      {"a mineral", "", 0.0, nan, 1.0, 300.0, 2000.0, 1.0, 1.0, false, true, false, true, true, C::mineral_gas},
      {"an aqueous species", "", 0.0, 20.0, nan, 300.0, 2000.0, 1.0, 1.0, false, false, true, true, true,
       C::aqueous},
      {"delta H not finite", "", 0.0, 20.0, 1.0, 300.0, 2000.0, 1.0, inf, false, false, false, false, false,
       C::aqueous},
      {"delta G only: delta H does not hold", "", 0.0, 20.0, 1.0, 450.0, 800.0, nan, nan, false, false, false, true,
       false, C::aqueous},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<thermo::MineralData> m(1);
    std::vector<thermo::MineralState> ms(1);
    m[0].tmax = 5000.0;
    ms[0].props.V = c.mineralV;
    std::vector<thermo::GasData> g;
    std::vector<thermo::StandardProps> gs;
    if (*c.gas != '\0') {
      g.resize(1);
      g[0].info.name = c.gas;
      g[0].tmax = 5000.0;
      gs.resize(1);
      gs[0].G = c.gasG;
    }
    std::vector<thermo::AqueousData> a(1);
    a[0].charge = 1.0;
    std::vector<thermo::AqueousState> as(1);
    as[0].props.S = c.aqueousS;
    thermo::ReactionSums s = finite_sums;
    s.dCp = c.dCp;
    s.dH = c.dH;
    const StateVerdict v = thermo::state_verdict({m, {}, g, {}, a, {}, 0.0}, c.TC, c.P, 0.8, ms, gs, as, s);
    EXPECT_EQ(v.steam_without_value, c.steam);
    EXPECT_EQ(v.mineral_gas_without_value, c.mineral_gas);
    EXPECT_EQ(v.aqueous_without_value, c.aqueous);
    EXPECT_EQ(v.species_without_value(), c.steam || c.mineral_gas || c.aqueous);
    EXPECT_EQ(v.held_finite, c.held);
    EXPECT_EQ(v.all_finite, c.all);
    EXPECT_EQ(v.cause(), c.cause);
  }
  // The transition band takes delta Cp out of the sums that hold.
  std::vector<thermo::MineralData> m(1);
  std::vector<thermo::MineralState> ms(1);
  m[0].ntr = 1;
  m[0].tmax = 5000.0;
  ms[0].TtrP[0] = 800.0;
  thermo::ReactionSums s = finite_sums;
  s.dCp = nan;
  const StateVerdict v = thermo::state_verdict({m, {}, {}, {}, {}, {}, 0.0}, 800.0 - TZERO, 1.0, 0.0, ms, {}, {}, s);
  EXPECT_TRUE(v.near_transition);
  EXPECT_TRUE(v.held_finite);
  EXPECT_FALSE(v.all_finite);
}

// One species data record as its bytes that matter: every number of the record.
template <class D>
std::vector<std::uint64_t> numbers(const D& d);
template <>
std::vector<std::uint64_t> numbers(const thermo::MineralData& d) {
  std::vector<std::uint64_t> v{bits(d.G), bits(d.H), bits(d.S), bits(d.V), static_cast<std::uint64_t>(d.ntr),
                               bits(d.alpha), bits(d.kappa), bits(d.kappap), bits(d.kappadp), bits(d.numatoms),
                               bits(d.tmax), bits(d.ordering.dH), bits(d.ordering.W), bits(d.ordering.Tc0)};
  for (const auto& c : d.cp) v.insert(v.end(), {bits(c.a), bits(c.b), bits(c.c), bits(c.d)});
  for (const auto& t : d.transition) v.insert(v.end(), {bits(t.T), bits(t.H), bits(t.V), bits(t.dPdT)});
  return v;
}
template <>
std::vector<std::uint64_t> numbers(const thermo::GasData& d) {
  return {bits(d.G), bits(d.H), bits(d.S), bits(d.V), bits(d.cp.a), bits(d.cp.b), bits(d.cp.c), bits(d.cp.d),
          bits(d.tmax)};
}
template <>
std::vector<std::uint64_t> numbers(const thermo::AqueousData& d) {
  return {bits(d.G), bits(d.H), bits(d.S), bits(d.a1), bits(d.a2), bits(d.a3), bits(d.a4),
          bits(d.c1), bits(d.c2), bits(d.omega), bits(d.charge)};
}
template <class D>
std::vector<std::vector<std::uint64_t>> all_numbers(const std::vector<D>& ds) {
  std::vector<std::vector<std::uint64_t>> v;
  for (const D& d : ds) v.push_back(numbers(d));
  return v;
}

bool same(const thermo::StandardProps& a, const thermo::StandardProps& b) {
  return bits(a.G) == bits(b.G) && bits(a.H) == bits(b.H) && bits(a.S) == bits(b.S) && bits(a.V) == bits(b.V) &&
         bits(a.Cp) == bits(b.Cp);
}

// A table of reactions of every kind at states in range, beyond each range and in a
// transition band: the result (with the caches of steam and ordering solves) is the species
// loop's without them (reaction_properties at TC + TZERO K), bit for bit, in the caller's storage; its verdict is that of state_verdict over it; the
// species data are as they were.
TEST(ReactionState, ATableOfReactionsAtStatesInAndBeyondTheirRanges) {
  using Flags = std::vector<const char*>;
  struct Case {
    const char* what;
    std::vector<spt::Mineral> m;
    std::vector<spt::Gas> g;
    std::vector<spt::Aqueous> a;
    double cw;
    double TC, P;
    Flags flags;  // the verdict's flags that are set
  };
  spt::Mineral ordered = spt::forsterite();  // given sanidine's Bragg-Williams term below
  ordered.name = "ORDERED";
  spt::Gas steam;
  steam.name = "H2O,g";
  spt::Gas cold;  // a gas with a Cp limit of 2000 K
  const std::vector<Case> cases = {
      {"mineral, no transition, in range", {spt::forsterite()}, {}, {}, 0.0, 300.0, 2000.0, {}},
      {"mineral, above 10 kbar", {spt::forsterite()}, {}, {}, 0.0, 300.0, 12000.0, {"P"}},
      {"mineral, beyond its Cp limit", {spt::forsterite()}, {}, {}, 0.0, 1800.0, 2000.0, {"T"}},
      {"mineral with a transition, in its band", {spt::transmin(0.0)}, {}, {}, 0.0, 848.0 - TZERO + 10.0, 1.0,
       {"band"}},
      {"mineral with a sloped transition, away from it", {spt::transmin(50.0)}, {}, {}, 0.0, 400.0, 1000.0, {}},
      {"two minerals, an ordering one", {ordered, spt::transmin(0.0)}, {}, {}, 0.0, 300.0, 500.0, {}},
      {"gas and mineral", {spt::forsterite()}, {cold}, {}, 0.0, 500.0, 1.0, {}},
      {"gas beyond its Cp limit", {}, {cold}, {}, 0.0, 1800.0, 1.0, {"T"}},
      {"steam by the water equation", {}, {steam}, {}, 0.0, 300.0, 1.0, {}},
      {"steam beyond the water equation", {}, {steam}, {}, 0.0, 2300.0, 1.0, {"T", "steam", "mg", "nosums"}},
      {"charged aqueous, in range", {}, {}, {spt::Aqueous{}, spt::chloride()}, 0.0, 100.0, 500.0, {}},
      {"charged aqueous, delta G only", {}, {}, {spt::Aqueous{}, spt::chloride()}, 0.0, 360.0, 800.0, {"gonly"}},
      {"aqueous above 5000 bar", {}, {}, {spt::neutral()}, 0.0, 300.0, 6000.0, {"aq"}},
      {"aqueous above 1000 °C", {}, {}, {spt::neutral()}, 0.0, 1100.0, 3000.0, {"aq"}},
      {"water and aqueous", {}, {}, {spt::Aqueous{}, spt::chloride()}, -1.0, 50.0, 100.0, {}},
      {"water alone", {}, {}, {}, 1.0, 50.0, 100.0, {}},
      {"every class", {spt::forsterite()}, {cold}, {spt::neutral()}, 2.0, 200.0, 1000.0, {}},
  };
  thermo::SteamCache cache;
  thermo::OrderingCache ordering;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spt::Rxn r;
    for (const auto& m : c.m) r.m.push_back(spt::mindata(m));
    if (!r.m.empty() && std::string(c.m[0].name) == "ORDERED") {
      r.m[0].ordering = {thermo::OrderingModel::bragg_williams, 0, 0, 0, 2067.3996, 0.24, 2031.5488, 0.24, 3.0, 0.8};
    }
    for (const auto& g : c.g) r.g.push_back(spt::gasdata(g));
    for (const auto& a : c.a) r.a.push_back(spt::aqsdata(a));
    r.cm.assign(r.m.size(), 1.0);
    r.cg.assign(r.g.size(), -1.0);
    r.ca.assign(r.a.size(), 0.5);
    r.cw = c.cw;
    const auto m0 = all_numbers(r.m);
    const auto g0 = all_numbers(r.g);
    const auto a0 = all_numbers(r.a);
    const double TK = c.TC + TZERO;
    const thermo::SolventProps w = spt::solvent(TK, c.P);
    // The species loop alone, into storage of its own.
    std::vector<thermo::MineralState> ms(10);
    std::vector<thermo::StandardProps> gs(10);
    std::vector<thermo::AqueousState> as(10);
    const thermo::ReactionSums loop = thermo::reaction_properties(r.species(), c.P, TK, w, 3, nullptr, nullptr, {ms, gs, as});
    const thermo::ReactionState st = thermo::reaction_state(r.species(), c.P, c.TC, w, 3, &cache, &ordering, {r.ms, r.gs, r.as});
    EXPECT_EQ(st.TC, c.TC);
    EXPECT_EQ(st.P, c.P);
    // The sums and each species' state, bit for bit, held where the caller asked.
    for (auto [x, y] : {std::pair{st.sums.dG, loop.dG}, {st.sums.dH, loop.dH}, {st.sums.dS, loop.dS},
                        {st.sums.dV, loop.dV}, {st.sums.dCp, loop.dCp}, {st.sums.logK, loop.logK},
                        {st.sums.dlogK_dT, loop.dlogK_dT}, {st.sums.dlogK_dP, loop.dlogK_dP}})
      EXPECT_EQ(bits(x), bits(y));
    ASSERT_EQ(st.minerals.size(), r.m.size());
    ASSERT_EQ(st.gases.size(), r.g.size());
    ASSERT_EQ(st.aqueous.size(), r.a.size());
    if (!r.m.empty()) {
      EXPECT_EQ(st.minerals.data(), r.ms.data());
    }
    for (std::size_t i = 0; i < r.m.size(); ++i) {
      const thermo::MineralState &x = st.minerals[i], &y = ms[i];
      EXPECT_TRUE(same(x.props, y.props)) << "mineral " << i;
      EXPECT_EQ(x.phase, y.phase);
      EXPECT_EQ(x.nTtrP, y.nTtrP);
      EXPECT_EQ(x.TtrP, y.TtrP);
      EXPECT_EQ(x.hasPtrT, y.hasPtrT);
      EXPECT_EQ(x.PtrT, y.PtrT);
      EXPECT_EQ(bits(x.trace.G), bits(y.trace.G));
      EXPECT_EQ(bits(x.trace.Gpt), bits(y.trace.Gpt));
      EXPECT_EQ(x.trace.constant_volume, y.trace.constant_volume);
    }
    for (std::size_t i = 0; i < r.g.size(); ++i) EXPECT_TRUE(same(st.gases[i], gs[i])) << "gas " << i;
    for (std::size_t i = 0; i < r.a.size(); ++i) {
      EXPECT_TRUE(same(st.aqueous[i].props, as[i].props)) << "aqueous " << i;
      EXPECT_TRUE(same(st.aqueous[i].solvation, as[i].solvation)) << "aqueous " << i;
    }
    // The verdict is the state's, over this result.
    const StateVerdict& v = st.verdict;
    const StateVerdict again = thermo::state_verdict(r.species(), c.TC, c.P, w.D, st.minerals, st.gases, st.aqueous,
                                                     st.sums);
    EXPECT_EQ(v.aqueous_beyond, again.aqueous_beyond);
    auto has = [&](const char* f) { return std::find(c.flags.begin(), c.flags.end(), std::string_view(f)) != c.flags.end(); };
    EXPECT_EQ(!v.aqueous_beyond.empty(), has("aq"));
    EXPECT_EQ(v.delta_G_only, has("gonly"));
    EXPECT_EQ(v.beyond_T_limit, has("T"));
    EXPECT_EQ(v.beyond_P_limit, has("P"));
    EXPECT_EQ(v.near_transition, has("band"));
    EXPECT_EQ(v.steam_without_value, has("steam"));
    EXPECT_EQ(v.mineral_gas_without_value, has("mg"));
    EXPECT_FALSE(v.incomplete_data);
    EXPECT_EQ(v.held_finite, !has("nosums"));
    EXPECT_EQ(v.all_finite, !has("nosums"));
    EXPECT_EQ(v.held_finite, again.held_finite);
    EXPECT_EQ(v.all_finite, again.all_finite);
    // The species data are as they were.
    EXPECT_EQ(all_numbers(r.m), m0);
    EXPECT_EQ(all_numbers(r.g), g0);
    EXPECT_EQ(all_numbers(r.a), a0);
  }
  // The reaction's incomplete data pass to the verdict.
  spt::Rxn r;
  r.m.push_back(spt::mindata(spt::forsterite()));
  r.cm = {1.0};
  thermo::ReactionSpecies rs = r.species();
  rs.incomplete = true;
  const thermo::SolventProps w = spt::solvent(500.0, 1.0);
  EXPECT_TRUE(thermo::reaction_state(rs, 1.0, 500.0 - TZERO, w, 3, nullptr, nullptr, {r.ms, r.gs, r.as}).verdict.incomplete_data);
}

}  // namespace
