// Ordering terms: the Landau and Bragg-Williams excesses of the Holland & Powell (2011) phases
// against the figures of their independent evaluation, the Bragg-Williams order parameter
// against a dense search of G(Q), every property against central differences of G, and the
// cache of the solves against fresh ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "species/ordering.h"
#include "species_fixture.h"

using namespace veltraq;

namespace {

using thermo::OrderingModel;
using thermo::OrderingTerm;

constexpr double JCAL = 4.184;  // J per cal
constexpr OrderingModel L = OrderingModel::landau;
constexpr OrderingModel B = OrderingModel::bragg_williams;

struct Case {
  const char* name;
  OrderingModel model;
  double Tc0, Smax, Vmax;                // K, cal/(mol K), cc/mol
  double dH = 0, dV = 0, W = 0, Wv = 0, n = 0, factor = 0;  // cal/mol, cc/mol, cal/mol, cc/mol
  OrderingTerm term() const { return {model, Tc0, Smax, Vmax, dH, dV, W, Wv, n, factor}; }
};

// The ordering parameters of the dataset, in table units.
const std::vector<Case> CASES = {
    {"BUNSENITE", L, 520.0, 1.362333, 0},
    {"CALCITE_HP11", L, 1240.0, 2.390057, 0.4},
    {"HEMATITE", L, 955.0, 3.728489, 0},
    {"ILMENITE", L, 1900.0, 2.868069, 0.2},
    {"IRON", L, 1042.0, 1.983748, 0},
    {"LARNITE", L, 1710.0, 2.397228, 0.5},
    {"LOW_TROILITE", L, 420.0, 2.390057, 0},
    {"MAGNESIOFERRITE", L, 665.0, 4.063098, 0},
    {"MAGNETITE", L, 848.0, 8.365201, 0},
    {"NEPHELINE", L, 467.0, 2.390057, 0.8},
    {"NICKEL", L, 631.0, 0.717017, 0},
    {"QUARTZ_HP11", L, 847.0, 1.183078, 1.188},
    {"SPHENE", L, 485.0, 0.095602, 0.05},
    {"TROILITE", L, 598.0, 2.868069, 0.41},
    {"TROILITE_2", L, 598.0, 2.868069, 0.41},
    {"ANKERITE", B, 0, 0, 0, 2846.5583, 0.16, 2844.1683, 0.16, 1.0, 1.0},
    {"GEHLENITE", B, 0, 0, 0, 1794.9331, 0.9, 1792.5430, 0.9, 1.0, 0.8},
    {"HERCYNITE", B, 0, 0, 0, 4373.8050, 0, 3250.4780, 0, 2.0, 1.0},
    {"LEUCITE", B, 0, 0, 0, 2774.8566, 4, 2772.4665, 4, 2.0, 0.7},
    {"PICROCHROMITE", B, 0, 0, 0, 1912.0459, 0, 286.8069, 0, 2.0, 0.5},
    {"SANIDINE", B, 0, 0, 0, 2067.3996, 0.24, 2031.5488, 0.24, 3.0, 0.8},
    {"SPINEL", B, 0, 0, 0, 1912.0459, 0, 286.8069, 0, 2.0, 0.5},
    {"ALBITE", B, 0, 0, 0, 3346.0803, 0.42, 3107.0746, 0.42, 3.0, 0.9},
    {"ANORTHITE", B, 0, 0, 0, 10040.6310, 1, 10038.2409, 1, 1.0, 2.0},
    {"CA_TSCHERMAK_PX", B, 0, 0, 0, 908.2218, 0.1, 908.2218, 0.1, 1.0, 0.25},
    {"CORDIERITE", B, 0, 0, 0, 8773.9006, 1, 8771.5105, 1, 2.0, 1.5},
    {"DOLOMITE", B, 0, 0, 0, 2846.5583, 0.16, 2844.1683, 0.16, 1.0, 1.0},
    {"FE_CORDIERITE", B, 0, 0, 0, 8773.9006, 1, 8771.5105, 1, 2.0, 1.5},
    {"HYDROUS_CORDIERITE", B, 0, 0, 0, 8773.9006, 1, 8771.5105, 1, 2.0, 1.5},
    {"SILLIMANITE", B, 0, 0, 0, 1135.2772, 0.1, 1135.2772, 0.1, 1.0, 0.25},
};

OrderingTerm term(const std::string& name) {
  for (const Case& c : CASES)
    if (name == c.name) return c.term();
  ADD_FAILURE() << "no case " << name;
  return {};
}

thermo::OrderingExcess at(const std::string& name, double P, double T) {
  return thermo::ordering_excess(term(name), P, T);
}

// G(Q) of the Bragg-Williams term written out from the site fractions, in Q itself.
double bwgibbs(const OrderingTerm& o, double P, double T, double Q) {
  const double n = o.n, m = n + 1.0;
  const double dHs = o.dH + spt::CCBAR * o.dV * P, Ws = o.W + spt::CCBAR * o.Wv * P;
  auto xlnx = [](double x) { return x > 0.0 ? x * std::log(x) : 0.0; };
  const double s = xlnx((1 + n * Q) / m) + xlnx(n * (1 - Q) / m) +
                   n * (xlnx((1 - Q) / m) + xlnx((n + Q) / m));
  return (1 - Q) * dHs + Q * (1 - Q) * Ws + T * thermo::GASCON * o.factor * s;
}

// Landau: no excess G, H, S, V at the reference state, but Cp there; the excess G at 1000 K.
TEST(Ordering, LandauAgainstItsEvaluation) {
  for (const Case& c : CASES) {
    if (c.model != L) continue;
    SCOPED_TRACE(c.name);
    const thermo::StandardProps x = at(c.name, 1.0, spt::TREF).props;
    EXPECT_NEAR(x.G, 0.0, 1e-9);
    EXPECT_NEAR(x.H, 0.0, 1e-9);
    EXPECT_NEAR(x.S, 0.0, 1e-12);
    EXPECT_NEAR(x.V, 0.0, 1e-12);
  }
  struct Figure {
    const char* name;
    double value;
  };
  // Excess Cp at 298.15 K and 1 bar, J/(mol K).
  for (const Figure& f : {Figure{"MAGNETITE", 7.64}, {"LOW_TROILITE", 6.59}, {"NEPHELINE", 5.31},
                          {"QUARTZ_HP11", 1.08}}) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(at(f.name, 1.0, spt::TREF).props.Cp * JCAL, f.value, 0.006);
  }
  // Excess G at 1000 K and 1 bar, cal/mol.
  for (const Figure& f : {Figure{"MAGNETITE", -2258}, {"HEMATITE", -816}, {"QUARTZ_HP11", -320},
                          {"SANIDINE", -1509}}) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(at(f.name, 1.0, 1000.0).props.G, f.value, 0.6);
  }
}

// The critical temperature of quartz: 847 K at 1 bar, rising 0.0240 K/bar with Tc0 kept in
// the Q^6 term; Q vanishes at and above it, and the excess S and V are then constant.
TEST(Ordering, LandauCriticalTemperatureRisesWithPressure) {
  const OrderingTerm q = term("QUARTZ_HP11");
  const double slope = q.Vmax * spt::CCBAR / q.Smax;
  EXPECT_NEAR(slope, 0.0240, 5e-5);
  for (double P : {1.0, 1000.0, 10000.0}) {
    SCOPED_TRACE(P);
    const double Tc = 847.0 + slope * (P - 1.0);
    EXPECT_GT(at("QUARTZ_HP11", P, Tc - 1e-3).Q, 0.0);
    EXPECT_EQ(at("QUARTZ_HP11", P, Tc).Q, 0.0);
    EXPECT_EQ(at("QUARTZ_HP11", P, Tc + 50.0).props.Cp, 0.0);
    EXPECT_DOUBLE_EQ(at("QUARTZ_HP11", P, Tc + 50.0).props.S, at("QUARTZ_HP11", P, Tc + 200.0).props.S);
  }
  EXPECT_NEAR(847.0 + slope * 999.0 - 273.15, 598.0, 0.5);
  EXPECT_NEAR(847.0 + slope * 9999.0 - 273.15, 814.0, 0.5);
}

// Bragg-Williams: the excess at 298.15 K and 1 bar relative to the fully ordered end-member,
// and the sharp excess Cp of sanidine at 460 °C and 4 kbar (the analytic limit).
TEST(Ordering, BraggWilliamsAgainstItsEvaluation) {
  struct Figure {
    const char* name;
    double dG;  // J/mol
  };
  for (const Figure& f : {Figure{"SANIDINE", -21.96}, {"SPINEL", -13.45}, {"PICROCHROMITE", -13.45},
                          {"GEHLENITE", -2.06}, {"HERCYNITE", -0.45}, {"ANKERITE", -0.33},
                          {"LEUCITE", -0.22}}) {
    SCOPED_TRACE(f.name);
    const thermo::OrderingExcess x = at(f.name, 1.0, spt::TREF);
    EXPECT_NEAR(x.props.G * JCAL, f.dG, 0.006);
    EXPECT_GE(1.0 - x.Q, 9e-5 * 0.99);
    EXPECT_LE(1.0 - x.Q, 8.5e-3);  // "8e-3" in the figures, rounded
  }
  // The peak is so sharp (about 110 J/K per K here) that the figure holds to 0.3 J/K only.
  EXPECT_NEAR(at("SANIDINE", 4000.0, 733.15).props.Cp * JCAL, 189.207, 0.3);
}

// Where G(Q) has two minima the lower one is taken: Q jumps at a first-order transition
// (leucite at 1 bar, 1362.6 K; sanidine at 784.9, 804.6 and 824.3 K at 30, 40, 50 kbar), with
// G continuous across it.
TEST(Ordering, BraggWilliamsTakesTheLowerOfTwoMinima) {
  struct Jump {
    const char* name;
    double P, T, Qbelow, Qabove;
  };
  for (const Jump& j : {Jump{"LEUCITE", 1.0, 1362.6, 0.256, 0.021}, {"SANIDINE", 30000.0, 784.9, 0.32, 0.13},
                        {"SANIDINE", 40000.0, 804.6, 0.32, 0.13}, {"SANIDINE", 50000.0, 824.3, 0.32, 0.13}}) {
    SCOPED_TRACE(std::string(j.name) + " " + std::to_string(j.P));
    // The temperature of the jump, by bisection on Q.
    const double Qmid = 0.5 * (j.Qbelow + j.Qabove);
    double lo = j.T - 1.0, hi = j.T + 1.0;
    ASSERT_GT(at(j.name, j.P, lo).Q, Qmid);
    ASSERT_LT(at(j.name, j.P, hi).Q, Qmid);
    for (int k = 0; k < 60; ++k) (at(j.name, j.P, 0.5 * (lo + hi)).Q > Qmid ? lo : hi) = 0.5 * (lo + hi);
    EXPECT_NEAR(lo, j.T, 0.2);
    const thermo::OrderingExcess below = at(j.name, j.P, lo - 1e-7), above = at(j.name, j.P, hi + 1e-7);
    EXPECT_NEAR(below.Q, j.Qbelow, 0.02);
    EXPECT_NEAR(above.Q, j.Qabove, 0.02);
    EXPECT_NEAR(below.props.G, above.props.G, 1e-4);
    EXPECT_LT(below.props.S, above.props.S);  // entropy gained at the jump
  }
}

// The chosen Q never has a G above the least of a dense grid of Q, anywhere from 300 to
// 2000 K and 0 to 50 kbar, and G is G(Q) at it.
TEST(Ordering, BraggWilliamsOrderParameterMinimisesG) {
  for (const Case& c : CASES) {
    if (c.model != B) continue;
    SCOPED_TRACE(c.name);
    const OrderingTerm o = c.term();
    for (double P : {0.0, 1.0, 10000.0, 30000.0, 50000.0}) {
      for (double T = 300.0; T <= 2000.0; T += 37.0) {
        const thermo::OrderingExcess x = thermo::ordering_excess(o, P, T);
        double least = bwgibbs(o, P, T, 0.0);
        for (int k = 1; k < 4000; ++k) least = std::min(least, bwgibbs(o, P, T, k / 4000.0));
        EXPECT_LE(x.props.G, least + 1e-9) << "P " << P << " T " << T;
        EXPECT_NEAR(x.props.G, bwgibbs(o, P, T, x.Q), 1e-6 * (1.0 + std::abs(x.props.G)));
        EXPECT_GE(x.Q, 0.0);
        EXPECT_LT(x.Q, 1.0);
      }
    }
  }
}

// S = -dG/dT, V = dG/dP, H = G + TS and Cp = T dS/dT for every phase, at least 15 K from a
// Landau critical temperature and away from a Bragg-Williams jump in Q.
TEST(Ordering, PropertiesAreConsistentWithG) {
  const double hT = 1e-3, hP = 0.5;
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    const OrderingTerm o = c.term();
    int checked = 0;
    for (double P : {1.0, 2000.0, 10000.0, 25000.0, 45000.0}) {
      for (double T = 310.0; T <= 1900.0; T += 53.0) {
        auto ex = [&](double p, double t) { return thermo::ordering_excess(o, p, t); };
        if (c.model == L) {
          const double Tc = c.Tc0 + c.Vmax * spt::CCBAR / c.Smax * (P - 1.0);
          if (std::abs(T - Tc) < 15.0) continue;
        } else if (std::abs(ex(P, T - 1.0).Q - ex(P, T + 1.0).Q) > 0.05) {
          continue;  // a jump in Q near this state
        }
        const thermo::StandardProps x = ex(P, T).props;
        const double dGdT = (ex(P, T + hT).props.G - ex(P, T - hT).props.G) / (2 * hT);
        const double dGdP = (ex(P + hP, T).props.G - ex(P - hP, T).props.G) / (2 * hP);
        const double dSdT = (ex(P, T + hT).props.S - ex(P, T - hT).props.S) / (2 * hT);
        EXPECT_NEAR(x.S, -dGdT, 2e-7 * (1.0 + std::abs(x.S))) << "P " << P << " T " << T;
        EXPECT_NEAR(x.V, dGdP / spt::CCBAR, 1e-7 * (1.0 + std::abs(x.V))) << "P " << P << " T " << T;
        EXPECT_NEAR(x.H, x.G + T * x.S, 1e-8 * (1.0 + std::abs(x.H))) << "P " << P << " T " << T;
        EXPECT_NEAR(x.Cp, T * dSdT, 1e-5 * (1.0 + std::abs(x.Cp))) << "P " << P << " T " << T;
        ++checked;
      }
    }
    EXPECT_GT(checked, 100);
  }
}

// The term is added to the mineral's own properties; a term the equations cannot take gives
// NaN, not a silent zero.
TEST(Ordering, AddedToTheMineralAndRefusedWhenMalformed) {
  const spt::Mineral fo = spt::forsterite();
  thermo::MineralData plain = spt::mindata(fo), ordered = plain;
  ordered.ordering = term("SANIDINE");
  for (double T : {400.0, 900.0}) {
    const thermo::StandardProps a = thermo::mineral_properties(plain, 5000.0, T).props;
    const thermo::StandardProps b = thermo::mineral_properties(ordered, 5000.0, T).props;
    const thermo::StandardProps x = at("SANIDINE", 5000.0, T).props;
    EXPECT_NEAR(b.G - a.G, x.G, 1e-8);
    EXPECT_NEAR(b.H - a.H, x.H, 1e-8);
    EXPECT_NEAR(b.S - a.S, x.S, 1e-12);
    EXPECT_NEAR(b.V - a.V, x.V, 1e-12);
    EXPECT_NEAR(b.Cp - a.Cp, x.Cp, 1e-10);
  }
  OrderingTerm noS = term("QUARTZ_HP11"), noN = term("SPINEL"), noF = term("SPINEL");
  noS.Smax = 0.0;
  noN.n = 0.0;
  noF.factor = -1.0;
  for (const OrderingTerm& o : {noS, noN, noF}) {
    EXPECT_TRUE(thermo::ordering_fault(o).has_value());
    EXPECT_TRUE(std::isnan(thermo::ordering_excess(o, 1.0, 500.0).props.G));
  }
  EXPECT_TRUE(std::isnan(thermo::ordering_excess(term("SPINEL"), 1.0, 0.0).props.G));
  EXPECT_FALSE(thermo::ordering_fault(term("SPINEL")).has_value());
  const thermo::OrderingExcess none = thermo::ordering_excess(OrderingTerm{}, 1.0, 500.0);
  EXPECT_EQ(none.props.G, 0.0);
  EXPECT_EQ(none.props.Cp, 0.0);
}

// Bitwise equality of the excess and Q (NaN equal to the same NaN).
bool same(const thermo::OrderingExcess& a, const thermo::OrderingExcess& b) {
  return std::memcmp(&a.props, &b.props, sizeof a.props) == 0 && std::memcmp(&a.Q, &b.Q, sizeof a.Q) == 0;
}

bool same(const thermo::MineralState& a, const thermo::MineralState& b) {
  return std::memcmp(&a.props, &b.props, sizeof a.props) == 0 && a.phase == b.phase &&
         std::memcmp(&a.trace.G, &b.trace.G, sizeof a.trace.G) == 0;
}

// States about the jumps and peaks of the terms, and a malformed one (T = 0 gives NaN).
const std::vector<std::pair<double, double>> STATES = {
    {1.0, spt::TREF}, {1.0, 1362.6}, {4000.0, 733.15}, {30000.0, 784.9}, {50000.0, 1800.0}, {1.0, 0.0}};

// Through a cache, each term at each state gives the fresh solve bit for bit, first when it is
// solved and stored and again when it is found; the mineral's properties too.  Only the
// Bragg-Williams solves are kept.
TEST(Ordering, CacheGivesTheFreshSolveBitForBit) {
  thermo::OrderingCache cache;
  thermo::MineralData d = spt::mindata(spt::forsterite());
  thermo::OrderingCache mineralcache;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : CASES) {
      SCOPED_TRACE(c.name);
      const OrderingTerm o = c.term();
      d.ordering = o;
      for (auto [P, T] : STATES) {
        SCOPED_TRACE("P " + std::to_string(P) + " T " + std::to_string(T) + " round " + std::to_string(round));
        const thermo::OrderingExcess fresh = thermo::ordering_excess(o, P, T);
        EXPECT_TRUE(same(thermo::ordering_excess(o, P, T, &cache), fresh));
        const bool kept = c.model == B && T > 0.0;
        ASSERT_EQ(cache.find(o, P, T) != nullptr, kept);
        if (kept) {
          EXPECT_TRUE(same(*cache.find(o, P, T), fresh));
        }
        if (T > 0.0) {
          EXPECT_TRUE(same(thermo::mineral_properties(d, P, T, &mineralcache), thermo::mineral_properties(d, P, T)));
        }
      }
    }
  }
  EXPECT_EQ(cache.find(OrderingTerm{}, 1.0, 500.0), nullptr);
}

// The key is every value of the term and the bits of the state: a term that differs from another
// in one value by one ulp, or the same term one ulp away in P or T, is never given the other's
// solve, even where both take the one slot of the table.
TEST(Ordering, CacheNeverGivesOneTermOrStateTheSolveOfAnother) {
  const OrderingTerm base = term("SANIDINE");
  std::vector<OrderingTerm> terms = {base};
  for (double OrderingTerm::*v : {&OrderingTerm::dH, &OrderingTerm::dV, &OrderingTerm::W, &OrderingTerm::Wv,
                                  &OrderingTerm::n, &OrderingTerm::factor, &OrderingTerm::Tc0}) {
    OrderingTerm o = base;
    o.*v = std::nextafter(o.*v, 1e9);
    terms.push_back(o);
  }
  for (const Case& c : CASES)
    if (c.model == B) terms.push_back(c.term());  // SPINEL and PICROCHROMITE share every value
  const double P = 4000.0, T = 733.15;
  const std::vector<std::pair<double, double>> states = {{P, T}, {std::nextafter(P, 0.0), T}, {P, std::nextafter(T, 0.0)}};
  for (std::size_t slots : {1u, 4096u}) {
    SCOPED_TRACE(slots);
    thermo::OrderingCache cache(slots);
    // Term by term over the states, then state by state over the terms: each key follows one
    // that differs from it in the state alone, and one that differs in the term alone.
    for (int round = 0; round < 2; ++round)
      for (std::size_t i = 0; i < terms.size() * states.size(); ++i) {
        const std::size_t k = round == 0 ? i / states.size() : i % terms.size();
        const std::size_t j = round == 0 ? i % states.size() : i / terms.size();
        const auto [p, t] = states[j];
        SCOPED_TRACE("term " + std::to_string(k) + " state " + std::to_string(j));
        EXPECT_TRUE(same(thermo::ordering_excess(terms[k], p, t, &cache), thermo::ordering_excess(terms[k], p, t)));
      }
    // One slot holds the last key alone.
    if (slots == 1) {
      const auto [p, t] = states.back();
      EXPECT_NE(cache.find(terms.back(), p, t), nullptr);
      EXPECT_EQ(cache.find(terms.back(), P, T), nullptr);
      EXPECT_EQ(cache.find(base, p, t), nullptr);
    }
  }
  // The sanidine of one ulp more dH is another solve, and there another value.
  EXPECT_FALSE(same(thermo::ordering_excess(terms[0], P, T), thermo::ordering_excess(terms[1], P, T)));
}

// A table far smaller than the keys met replaces its entries over and over; every value is
// still the fresh solve, and its size is the slots asked for, as a power of 2.
TEST(Ordering, CacheFullerThanItsTableGivesTheFreshSolve) {
  EXPECT_EQ(thermo::OrderingCache().slots(), thermo::OrderingCache::SLOTS);
  EXPECT_EQ(thermo::OrderingCache(0).slots(), 1u);
  EXPECT_EQ(thermo::OrderingCache(5).slots(), 8u);
  thermo::OrderingCache cache(8);
  std::vector<OrderingTerm> terms;
  for (const Case& c : CASES)
    if (c.model == B) terms.push_back(c.term());
  for (int round = 0; round < 3; ++round)
    for (double T = 300.0; T <= 1900.0; T += 100.0)
      for (const OrderingTerm& o : terms) {
        const double P = 1000.0 * round;
        ASSERT_TRUE(same(thermo::ordering_excess(o, P, T, &cache), thermo::ordering_excess(o, P, T)))
            << "T " << T << " round " << round;
        ASSERT_TRUE(same(thermo::ordering_excess(o, 0.0, T, &cache), thermo::ordering_excess(o, 0.0, T)))
            << "T " << T << " round " << round;
      }
}

}  // namespace
