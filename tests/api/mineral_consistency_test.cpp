// Every mineral of the shipped database through the library: V, S, H and Cp against central
// differences of the library's own G across 25-1000 °C and 1 bar-50 kbar, away from phase
// transitions and from the singular points of ordering terms; and two reactions of Holland & Powell minerals at high pressure against the
// published equations evaluated independently (scripts/gen_hp11_reference.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

#include "species/ordering.h"
#include "support/shipped_database.h"

namespace {

namespace fs = std::filesystem;

constexpr double CCBAR = 0.023901488;  // cc·bar to cal
constexpr double TK = 273.15;

// Properties of a one-mineral reaction at T (°C), P (bar).
veltraq::SpeciesProperties mineral_at(const veltraq::Reaction& r, double T, double P) {
  auto p = r.at(T, P);
  EXPECT_TRUE(p.has_value()) << (p ? "" : p.error().message);
  return p ? p->species.front() : veltraq::SpeciesProperties{};
}

// True when T (°C) at P (bar) lies within margin K of a transition of m, at 1 bar (where the
// heat-capacity region changes) or at P (where the phase changes).
bool neartransition(const veltraq::Species& m, double T, double P, double margin) {
  for (const veltraq::Transition& t : m.transitions) {
    const double TtrP = t.dPdT == 0.0 ? t.T : t.T + (P - 1.0) / t.dPdT;
    if (std::fabs(T + TK - t.T) < margin || std::fabs(T + TK - TtrP) < margin) return true;
  }
  return false;
}

// True when T (°C) at P (bar) lies within margin K of a singular point of the ordering term of
// m: a Landau critical temperature, whose Cp diverges below it, or a jump of the
// Bragg-Williams order parameter between two minima of G.  Beside a Landau Tc the differences
// need 15 K.
bool nearordering(const veltraq::Species& m, double T, double P, double margin) {
  const veltraq::Ordering& o = m.ordering;
  if (o.model == veltraq::OrderingModel::landau) {
    const double Tc = o.Tc0 + o.Vmax * CCBAR / o.Smax * (P - 1.0);
    return std::fabs(T + TK - Tc) < 15.0;
  }
  if (o.model != veltraq::OrderingModel::bragg_williams) return false;
  const veltraq::thermo::OrderingTerm t{veltraq::thermo::OrderingModel::bragg_williams, 0, 0, 0,
                                        o.dH, o.dV, o.W, o.Wv, o.n, o.factor};
  const double lo = veltraq::thermo::ordering_excess(t, P, T + TK - margin).Q;
  const double hi = veltraq::thermo::ordering_excess(t, P, T + TK + margin).Q;
  return std::fabs(lo - hi) > 0.05;
}

// Largest relative deviations found, per property, for the message of a failure.
struct Worst {
  double dev = 0;
  std::string where;
  void see(double d, const std::string& w) {
    if (d > dev) dev = d, where = w;
  }
};

TEST(MineralConsistency, EveryShippedMineralAgreesWithItsGibbsEnergy) {
  const double temps[] = {25, 100, 250, 400, 550, 700, 850, 1000};
  const double pressures[] = {1, 500, 2000, 5000, 10000, 20000, 35000, 50000};
  const double hT = 0.5, hP = 0.5, margin = 2.0, tol = 1e-4;
  Worst wV, wS, wH, wCp;
  int minerals = 0, states = 0;
  for (const std::string& name : shipped().names()) {
    const veltraq::Species* m = shipped().find(name);
    if (m->kind != veltraq::SpeciesClass::mineral) continue;
    ++minerals;
    auto r = veltraq::Reaction::from(shipped(), {{1.0, name}});
    ASSERT_TRUE(r.has_value()) << r.error().message;
    for (double T : temps) {
      for (double P : pressures) {
        if (neartransition(*m, T, P, margin) || nearordering(*m, T, P, margin)) continue;
        ++states;
        const std::string at = name + " at " + std::to_string(T) + " C, " + std::to_string(P) + " bar";
        const veltraq::SpeciesProperties p = mineral_at(*r, T, P);
        const double g = p.G;
        const double gTp = mineral_at(*r, T + hT, P).G, gTm = mineral_at(*r, T - hT, P).G;
        const double gPp = mineral_at(*r, T, P + hP).G, gPm = mineral_at(*r, T, P - hP).G;
        const double dGdT = (gTp - gTm) / (2 * hT), d2GdT2 = (gTp - 2 * g + gTm) / (hT * hT);
        const double V = (gPp - gPm) / (2 * hP) / CCBAR;
        // In the apparent convention H - G - T S is Hf - Gf - Tref S0 at every state.
        const double S = -dGdT, Cp = -(T + TK) * d2GdT2;
        const double H = g + (T + TK) * S + (m->H - m->G - 298.15 * m->S);
        auto rel = [](double got, double want, double scale) { return std::fabs(got - want) / scale; };
        const double dV = rel(p.V, V, std::fabs(V)), dS = rel(p.S, S, std::fabs(S));
        // H against G - T dG/dT, relative to the size of its T S part.
        const double dH = rel(p.H, H, std::fabs((T + TK) * S));
        const double dCp = rel(p.Cp, Cp, std::fabs(Cp));
        wV.see(dV, at), wS.see(dS, at), wH.see(dH, at), wCp.see(dCp, at);
        EXPECT_LE(dV, tol) << at << ": V " << p.V << " against dG/dP " << V;
        EXPECT_LE(dS, tol) << at << ": S " << p.S << " against -dG/dT " << S;
        EXPECT_LE(dH, tol) << at << ": H " << p.H << " against G - T dG/dT " << H;
        EXPECT_LE(dCp, tol) << at << ": Cp " << p.Cp << " against -T d2G/dT2 " << Cp;
      }
    }
  }
  EXPECT_GE(minerals, 150);
  std::cout << minerals << " minerals, " << states << " states; largest relative deviations: V "
            << wV.dev << " (" << wV.where << "), S " << wS.dev << " (" << wS.where << "), H "
            << wH.dev << " (" << wH.where << "), Cp " << wCp.dev << " (" << wCp.where << ")\n";
}

// One reaction of the fixture: its equation, the state and the independently computed values.
struct Reference {
  std::string equation;
  double T, P, dG, dH, dS, dV, dCp;
};

std::vector<Reference> references() {
  std::ifstream in(fs::path(VELTRAQ_SOURCE_DIR) / "tests" / "api" / "fixtures" / "hp11_reactions.txt");
  std::vector<Reference> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::replace(line.begin(), line.end(), ';', '\n');
    std::istringstream f(line);
    Reference r;
    std::getline(f, r.equation);
    f >> r.T >> r.P >> r.dG >> r.dH >> r.dS >> r.dV >> r.dCp;
    out.push_back(r);
  }
  return out;
}

// The reported dS, dH, dV and dCp are the derivatives of the reaction's own dG, as the published
// equations give them: FORSTERITE = MG_WADSLEYITE at 1000 °C and 135 kbar (where the 1-bar
// entropies alone would give dS -1.556 and dH -1982 cal) and KYANITE = SILLIMANITE at 800 °C
// and 9.7 kbar (dV 5.72 for the reference volumes).
TEST(MineralConsistency, HighPressureReactionsAgreeWithTheIndependentEvaluation) {
  const std::vector<Reference> refs = references();
  ASSERT_EQ(refs.size(), 2u);
  for (const Reference& want : refs) {
    SCOPED_TRACE(want.equation);
    auto r = veltraq::Reaction::parse(shipped(), want.equation);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    auto p = r->at(want.T, want.P);
    ASSERT_TRUE(p.has_value()) << p.error().message;
    // The program's bar-to-kbar factor is held at single precision (1 + 4.7e-8): 5e-4 cal in
    // the pressure integral of dG at 135 kbar.
    EXPECT_NEAR(p->dG, want.dG, 0.002);
    EXPECT_NEAR(p->dH, want.dH, 0.002);
    EXPECT_NEAR(p->dS, want.dS, 1e-6);
    EXPECT_NEAR(p->dV, want.dV, 1e-6);
    EXPECT_NEAR(p->dCp, want.dCp, 1e-6);
  }
}

}  // namespace
