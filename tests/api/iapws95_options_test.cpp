// The water-model and dielectric options of the library: IAPWS-95 water through the water and
// reaction calls, the 1997 dielectric constant with either water equation, the comparison of
// log K under the four combinations, and log Kw from the aqueous species against the IAPWS
// ionization constant (committed table from scripts/gen_iapws95_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/shipped_database.h"
#include "veltraq/veltraq.h"
#include "water/dielectric_r897.h"
#include "water/iapws95.h"

using namespace veltraq;

namespace {

using veltraq::Dielectric;
using veltraq::Options;
using veltraq::WaterModel;

const Options hgk{}, i95{WaterModel::IAPWS95, true, Dielectric::JN91, veltraq::GFunction::Shock92};
const Options i95e{WaterModel::IAPWS95, true, Dielectric::IAPWS97, veltraq::GFunction::Shock92};
const Options hgke{WaterModel::HGK, true, Dielectric::IAPWS97, veltraq::GFunction::Shock92};

TEST(WaterModelOption, IapwsWaterThroughTheLibrary) {
  struct Case {
    double t, p;  // °C, bar
  };
  for (const Case& c : {Case{25.0, 1.0}, Case{300.0, 500.0}, Case{400.0, 50.0}, Case{800.0, 10000.0}}) {
    SCOPED_TRACE(std::to_string(c.t) + " °C, " + std::to_string(c.p) + " bar");
    const auto w = veltraq::water(c.t, c.p, i95);
    ASSERT_TRUE(w) << w.error().message;
    const auto ref = *iapws95::water95(c.t, c.p);
    EXPECT_EQ(w->density, ref.rho);
    EXPECT_EQ(w->G, ref.g);
    EXPECT_EQ(w->Cp, ref.cp);
    EXPECT_EQ(w->T, c.t);
    EXPECT_EQ(w->P, c.p);
    EXPECT_FALSE(w->critical_region);
    // the HGK path's own values are close: the equations agree to within their fits
    const auto h = veltraq::water(c.t, c.p);
    ASSERT_TRUE(h);
    EXPECT_NEAR(w->density, h->density, 0.03 * h->density);  // 2.6 % at 800 °C, 10 kbar
    if (c.t <= 1000.0 && c.p <= 5000.0) {
      EXPECT_NEAR(w->dielectric, h->dielectric, 0.02 * h->dielectric);
      EXPECT_GT(w->viscosity, 0.0);
    } else {
      EXPECT_TRUE(std::isnan(w->dielectric));  // beyond the range of JN91: no value, and said so
      ASSERT_EQ(w->missing.size(), 3u);
      EXPECT_NE(w->missing[0].find("above 5000 bar with JN91"), std::string::npos) << w->missing[0];
    }
  }
  EXPECT_NEAR(veltraq::water(25.0, 1.0, i95)->G, -56687.71, 0.005);
  // (T, density) and its dome
  const auto d = veltraq::water_density(300.0, 0.8, i95);
  ASSERT_TRUE(d) << d.error().message;
  EXPECT_NEAR(veltraq::water(300.0, d->P, i95)->density, 0.8, 1e-12);
  const auto dome = veltraq::water_density(300.0, 0.3, i95);
  ASSERT_FALSE(dome);
  EXPECT_NE(dome.error().message.find("inside the liquid-vapour dome"), std::string::npos) << dome.error().message;
  const auto far = veltraq::water(3000.0, 1.0, i95);
  ASSERT_FALSE(far);
  EXPECT_NE(far.error().message.find("water at 3000 °C and 1 bar: IAPWS-95 density: temperature"),
            std::string::npos)
      << far.error().message;
}

// The edge of the dome in (T, density) is the solved saturation curve's, whether or not a
// request is near enough to it for the solve: densities just inside the saturated ones are
// refused, just outside computed, from the triple point to near the critical point.
TEST(WaterModelOption, IapwsDomeEdgeIsTheSolvedCurve) {
  for (double t : {0.02, 25.0, 150.0, 300.0, 356.0, 357.0, 370.0}) {
    const auto sat = iapws95::saturation95t(t + 273.15);
    ASSERT_TRUE(sat) << t;
    for (double rho : {sat->rhol, sat->rhov})
      for (double f : {1e-9, 1e-3, 0.02, 0.2}) {
        const bool liquid = rho == sat->rhol;
        const double in = rho * (liquid ? 1.0 - f : 1.0 + f), out = rho * (liquid ? 1.0 + f : 1.0 - f);
        if (in > sat->rhov && in < sat->rhol) {
          EXPECT_FALSE(veltraq::water_density(t, in / 1000.0, i95)) << t << " " << in;
        }
        const auto w = veltraq::water_density(t, out / 1000.0, i95);
        if (liquid && f > 0.1) continue;  // beyond the pressure range of the equation
        ASSERT_TRUE(w) << t << " " << out << ": " << w.error().message;
        const double p = 10.0 * iapws95::state95(t + 273.15, out)->p;
        EXPECT_NEAR(w->P, p, 1e-9 * std::fabs(p)) << t << " " << out;
      }
  }
}

TEST(WaterModelOption, IapwsSaturationCurve) {
  const auto s = veltraq::saturation_T(300.0, i95);
  ASSERT_TRUE(s) << s.error().message;
  const auto ref = *iapws95::saturation95t(573.15);
  EXPECT_NEAR(s->P, 10.0 * ref.p, 1e-12 * s->P);
  EXPECT_NEAR(s->liquid.density, ref.rhol / 1000.0, 1e-14);
  EXPECT_NEAR(s->vapour.density, ref.rhov / 1000.0, 1e-14);
  EXPECT_NEAR(s->liquid.G, s->vapour.G, 1e-6);
  EXPECT_GT(s->liquid.surface_tension, 0.0);
  EXPECT_TRUE(std::isnan(s->vapour.surface_tension));  // the saturated liquid's alone
  const auto byp = veltraq::saturation_P(s->P, i95);
  ASSERT_TRUE(byp) << byp.error().message;
  EXPECT_NEAR(byp->T, 300.0, 1e-8);
  for (const double t : {0.0, 374.0}) {
    const auto bad = veltraq::saturation_T(t, i95);
    ASSERT_FALSE(bad) << t;
    EXPECT_NE(bad.error().message.find("outside the saturation curve of IAPWS-95"), std::string::npos);
  }
}

// The 1997 dielectric constant serves both water equations; the Born functions come from each
// equation's own density derivatives.
TEST(DielectricOption, TheFormulationOfNinetySevenWithEitherWater) {
  for (const Options& o : {hgke, i95e}) {
    for (const auto& [t, p] : std::vector<std::pair<double, double>>{{25.0, 1.0}, {350.0, 1000.0}, {700.0, 3000.0}}) {
      SCOPED_TRACE(std::to_string(t) + " °C, " + std::to_string(p) + " bar");
      const auto w = veltraq::water(t, p, o);
      ASSERT_TRUE(w) << w.error().message;
      const auto b = *dielectric97::born(t + 273.15, {w->density, w->alpha, w->beta, w->dalpha_dT});
      EXPECT_EQ(w->dielectric, b.eps);
      EXPECT_EQ(w->Z, b.z);
      EXPECT_EQ(w->Y, b.y);
      EXPECT_EQ(w->Q, b.q);
      EXPECT_EQ(w->X, b.x);
      // the water itself is untouched by the dielectric option
      Options jn = o;
      jn.dielectric = Dielectric::JN91;
      EXPECT_EQ(veltraq::water(t, p, jn)->G, w->G);
    }
  }
  // at 25 °C and 1 bar the two formulations agree to 0.3 %
  EXPECT_NEAR(veltraq::water(25.0, 1.0, hgke)->dielectric, veltraq::water(25.0, 1.0)->dielectric, 0.25);
  const auto s = veltraq::saturation_T(200.0, hgke);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->liquid.dielectric, dielectric97::epsilon(473.15, s->liquid.density)->eps);
}

TEST(ModelComparison, LogKUnderEachCombinationAndTheSpread) {
  const veltraq::Reaction r = reaction("QUARTZ = SiO2,aq");
  for (const auto& [t, p] : std::vector<std::pair<double, double>>{{25.0, 1.0}, {300.0, 1000.0}, {600.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(t) + " °C, " + std::to_string(p) + " bar");
    const auto c = veltraq::compare_models(r, t, p);
    ASSERT_TRUE(c) << c.error().message;
    ASSERT_EQ(c->cases.size(), 4u);
    const Options each[] = {hgk, hgke, i95, i95e};
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(c->cases[i].model, each[i].model);
      EXPECT_EQ(c->cases[i].dielectric, each[i].dielectric);
      EXPECT_EQ(c->cases[i].logK, r.at(t, p, each[i])->logK);
      lo = std::min(lo, c->cases[i].logK);
      hi = std::max(hi, c->cases[i].logK);
    }
    EXPECT_EQ(c->spread, hi - lo);
    // the console's combination comes first and is the default call's
    EXPECT_EQ(c->cases[0].logK, r.at(t, p)->logK);
    std::printf("  QUARTZ = SiO2,aq at %g °C, %g bar: log K %.4f %.4f %.4f %.4f, spread %.4f\n", t, p,
                c->cases[0].logK, c->cases[1].logK, c->cases[2].logK, c->cases[3].logK, c->spread);
  }
  // on the saturation curve, and the first combination that fails is named
  const auto sat = veltraq::compare_models_saturation(r, 200.0);
  ASSERT_TRUE(sat) << sat.error().message;
  EXPECT_EQ(sat->cases[2].logK, r.at_saturation(200.0, i95)->logK);
  const auto bad = veltraq::compare_models(r, 1200.0, 1000.0);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message.rfind("with HGK water and the JN91 dielectric constant: ", 0), 0u)
      << bad.error().message;
}

// Steam ("H2O,g") comes from the water equation the options ask for: its G, H, S, Cp are those
// of that equation's water at 1 bar, with water in the reaction or without (a dry reaction
// computes no water at all), and below 99.6324 °C both take the species' heat-capacity data.
// The comparison of models then tells them apart.
TEST(WaterModelOption, SteamTakesTheWaterEquationAskedFor) {
  struct Case {
    const char* equation;
    std::size_t steam;  // place of H2O,g among the reaction's species
  };
  const Case reactions[] = {{"BRUCITE = PERICLASE + H2O,g", 2}, {"H2O = H2O,g", 0}};
  const std::pair<double, double> states[] = {{50.0, 1.0}, {150.0, 1.0}, {300.0, 500.0}, {600.0, 2000.0},
                                              {1000.0, 1000.0}};
  for (const Case& c : reactions) {
    const veltraq::Reaction r = reaction(c.equation);
    for (const auto& [t, p] : states) {
      SCOPED_TRACE(std::string(c.equation) + " at " + std::to_string(t) + " °C, " + std::to_string(p) + " bar");
      veltraq::SpeciesProperties steam[2];
      for (int m = 0; m < 2; ++m) {
        const Options& o = m == 0 ? hgk : i95;
        const auto got = r.at(t, p, o);
        ASSERT_TRUE(got) << got.error().message;
        steam[m] = got->species[c.steam];
        if (t < 99.6324) continue;
        const auto w = veltraq::water(t, 1.0, o);
        ASSERT_TRUE(w) << w.error().message;
        EXPECT_NEAR(steam[m].G, w->G, 1e-7 * std::fabs(w->G)) << m;
        EXPECT_NEAR(steam[m].H, w->H, 1e-7 * std::fabs(w->H)) << m;
        EXPECT_NEAR(steam[m].S, w->S, 1e-7 * std::fabs(w->S)) << m;
        EXPECT_NEAR(steam[m].Cp, w->Cp, 1e-7 * std::fabs(w->Cp)) << m;
      }
      if (t < 99.6324) {
        EXPECT_EQ(steam[0].G, steam[1].G);
        continue;
      }
      EXPECT_GT(std::fabs(steam[1].G - steam[0].G), 1e-3);
      const auto cmp = veltraq::compare_models(r, t, p);
      ASSERT_TRUE(cmp) << cmp.error().message;
      if (c.steam == 0 && p == 1.0) {  // H2O = H2O,g at 1 bar above the boiling point: water is that steam
        for (const auto& k : cmp->cases) EXPECT_NEAR(k.logK, 0.0, 1e-9);
        continue;
      }
      EXPECT_NE(cmp->cases[0].logK, cmp->cases[2].logK);
      EXPECT_GT(cmp->spread, 0.0);
      if (c.steam == 2) {  // no aqueous species: the dielectric constant changes nothing
        EXPECT_EQ(cmp->cases[0].logK, cmp->cases[1].logK);
        EXPECT_EQ(cmp->cases[2].logK, cmp->cases[3].logK);
      }
    }
  }
}

// The spread is the one definition the Python package calls too: largest less smallest, NaN
// when a combination has no value; the combinations in the order of the cases.
TEST(ModelComparison, TheSpreadAndTheCombinations) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> logK;
    double spread;
  };
  const Case cases[] = {{{-8.5, -8.4, -8.6, -8.45}, -8.4 - -8.6}, {{3.0}, 0.0}, {{1.0, nan, 2.0}, nan}, {{}, nan}};
  for (const Case& c : cases) {
    const double s = veltraq::logK_spread(c.logK);
    if (std::isnan(c.spread))
      EXPECT_TRUE(std::isnan(s)) << c.logK.size();
    else
      EXPECT_EQ(s, c.spread) << c.logK.size();
  }
  const auto combos = veltraq::model_combinations();
  const Options each[] = {hgk, hgke, i95, i95e};
  ASSERT_EQ(combos.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(combos[i].first, each[i].model);
    EXPECT_EQ(combos[i].second, each[i].dielectric);
  }
}

// Between the boiling points at 1 bar of the two equations (99.606 and 99.632 °C) IAPWS-95
// water at 1 bar is steam: the saturation call takes the saturated liquid there.
TEST(WaterModelOption, ReactionsOnTheSaturationCurveTakeTheLiquid) {
  const veltraq::Reaction r = reaction("H2O = H+ + OH-");
  for (const double t : {99.0, 99.62, 100.0}) {
    const auto p = r.at_saturation(t, i95);
    ASSERT_TRUE(p) << t << ": " << p.error().message;
    EXPECT_GT(p->density, 0.9) << t;
  }
  // the log K search runs on the model asked for (quartz: log K rises with T along 1 kbar)
  const veltraq::Reaction q = reaction("QUARTZ = SiO2,aq");
  const double target = q.at(300.0, 1000.0, i95)->logK;
  ASSERT_NE(target, q.at(300.0, 1000.0)->logK);
  const auto t = q.temperature_at_logK(target, 1000.0, 200.0, 400.0, i95);
  ASSERT_TRUE(t) << t.error().message;
  EXPECT_NEAR(t->root.value, 300.0, 0.01);
}

// log Kw of H2O = H+ + OH- from the aqueous species on each water against the IAPWS
// ionization constant at the same temperature and density.  The species' data were fitted to
// earlier Kw data on HGK water: the differences are the data's and the water's together (at a
// given density the water equation moves log Kw by 0.02 at most; the species data part from
// the IAPWS constant by up to 1.3 at 1000 °C and 0.6 g/cm3).  Each combination is held to its
// own largest difference (measured, with a small margin), so that a change in either path shows.
TEST(IonizationConstant, AgainstTheIapwsFormulation) {
  const veltraq::Reaction r = reaction("H2O = H+ + OH-");
  std::ifstream in(std::string(VELTRAQ_SOURCE_DIR) + "/tests/water/fixtures/iapws95_kw_reference.txt");
  struct Worst {
    double d = 0.0;
    std::string at;
  };
  // [sat/td][hgk, iapws95, iapws95 with the 1997 dielectric]
  Worst worst[2][3];
  // (IAPWS97 on saturation: 0.0206 since the reference Born values are those of its own formulation.)
  const double bound[2][3] = {{0.1, 0.1, 0.025}, {1.4, 1.4, 1.5}};
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string kind;
    double t = 0.0, rho = 0.0, pkw = 0.0;
    s >> kind >> t >> rho >> pkw;
    const int k = kind == "sat" ? 0 : 1;
    const Options* opts[] = {&hgk, &i95, &i95e};
    for (int m = 0; m < 3; ++m) {
      const auto p = k == 0 ? r.at_saturation(t, *opts[m]) : r.at_density(t, rho, *opts[m]);
      ASSERT_TRUE(p) << line << ": " << p.error().message;
      const double d = p->logK + pkw;
      if (std::fabs(d) > std::fabs(worst[k][m].d)) worst[k][m] = {d, kind + " " + std::to_string(t) + " °C, " +
                                                                         std::to_string(rho) + " g/cm3"};
      EXPECT_LE(std::fabs(d), bound[k][m]) << line << " model " << m;
    }
    ++n;
  }
  EXPECT_GT(n, 30);
  const char* names[] = {"HGK, JN91", "IAPWS-95, JN91", "IAPWS-95, IAPWS97"};
  for (int k = 0; k < 2; ++k)
    for (int m = 0; m < 3; ++m)
      std::printf("  log Kw - IAPWS, %-20s %s: largest %+.4f at %s\n", names[m],
                  k == 0 ? "saturation 0-350 °C   " : "rho >= 0.6 to 1000 °C", worst[k][m].d, worst[k][m].at.c_str());
}

// The array calls on several threads with IAPWS-95 water and the 1997 dielectric constant
// equal the single calls bit for bit (the tsan preset runs the Threads tests under
// ThreadSanitizer, which also reports any data race).
TEST(Threads, IapwsModelCallsOnSeveralThreadsEqualTheSingleCalls) {
  std::vector<double> ts, ps;
  for (double t = 25.0; t <= 900.0; t += 25.0)
    for (const double p : {300.0, 1000.0, 5000.0}) {
      ts.push_back(t);
      ps.push_back(p);
    }
  const veltraq::Reaction r = reaction("CALCITE + H+ = Ca+2 + HCO3-");
  for (const Options& o : {i95, i95e, hgke}) {
    const auto many = veltraq::water(ts, ps, 4, o);
    const auto rmany = r.at(ts, ps, 4, o);
    ASSERT_EQ(many.size(), ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) {
      const auto one = veltraq::water(ts[i], ps[i], o);
      ASSERT_EQ(bool(one), bool(many[i]));
      if (one) {
        EXPECT_EQ(std::memcmp(&one->G, &many[i]->G, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(&one->X, &many[i]->X, sizeof(double)), 0);
      }
      const auto rone = r.at(ts[i], ps[i], o);
      ASSERT_EQ(bool(rone), bool(rmany[i]));
      if (rone) {
        EXPECT_EQ(std::memcmp(&rone->logK, &rmany[i]->logK, sizeof(double)), 0);
      }
    }
  }
  std::vector<double> sat;
  for (double t = 5.0; t <= 370.0; t += 5.0) sat.push_back(t);
  const auto s = veltraq::saturation_T(sat, 4, i95e);
  for (std::size_t i = 0; i < sat.size(); ++i) {
    ASSERT_TRUE(s[i]) << sat[i];
    EXPECT_EQ(s[i]->P, veltraq::saturation_T(sat[i], i95e)->P);
  }
}

}  // namespace
