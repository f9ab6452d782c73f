// Rows of the reaction property tables on a string-backed tabulation unit: marker rows, the
// transition rows and their numbering, the cautions once per table, the rows that show only
// some properties, each row as the verdict of its state (the core's) says.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "records/setup.h"
#include "records/slots.h"
#include "report/tabulation.h"
#include "species/range_verdict.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// A value under Fw.d as C formats it, with the point that Fw.0 keeps (no ties, no overflow).
std::string f(int w, int d, double v) {
  char b[64];
  if (d == 0) {
    std::snprintf(b, sizeof b, "%*.0f.", w - 1, v);
  } else {
    std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  }
  return b;
}
// The first two state columns of a marker row, "2(2x,f9.3,1x)".
std::string cols2(double a, double b) { return sp(2) + f(9, 3, a) + sp(3) + f(9, 3, b) + sp(1); }
// The three state columns of a row, "3(2x,f9.3,1x)".
std::string cols3(double a, double b, double c) {
  return sp(2) + f(9, 3, a) + sp(3) + f(9, 3, b) + sp(3) + f(9, 3, c) + sp(1);
}
// A full data row.
std::string datarow(double a, double b, double c, double lk, double g, double h, double s, double v,
                    double cp) {
  return cols3(a, b, c) + sp(1) + f(10, 3, lk) + sp(2) + f(10, 0, g) + sp(2) + f(10, 0, h) + sp(2) +
         f(9, 1, s) + sp(3) + f(9, 1, v) + sp(3) + f(9, 1, cp);
}

const TransitionPoints notrn{};
const TransitionCounts nocnt{};

// Properties handed to report for every row of these tests.
constexpr double dV = -1.5, dS = 2.25, dCp = 3.5, dH = -1234.0, dG = -5678.0, lk = 4.125;

// The verdict of reaction 1 at T (°C), P (bar), D (g/cm3) with the sums v (dV, dS, dCp, dH, dG,
// log K), by the core's verdict over what the slot records hold: the minerals' transitions, Cp
// limits, phases and transition temperatures; the gases' names, Cp limits and properties; the
// aqueous species' charges (other species properties finite).
thermo::StateVerdict slotverdict(const Run& run, double T, double P, double D, const std::array<double, 6>& v) {
  const Reac2& reac2 = run.setup.reac2;
  const Slots& slots = run.slots;
  const Minref& minref = slots.minref;
  const Minsp& minsp = slots.minsp;
  const Pttran& pttran = slots.pttran;
  const Gnames& gnames = slots.gnames;
  const Gasref& gasref = slots.gasref;
  const Gassp& gassp = slots.gassp;
  const Aqsref& aqsref = slots.aqsref;
  const auto n = [](int k) { return static_cast<std::size_t>(k); };
  const int nm = reac2.nm(1), ng = reac2.ng(1), na = reac2.na(1);
  std::vector<thermo::MineralData> md(n(nm));
  std::vector<thermo::MineralState> ms(n(nm));
  for (int i = 1; i <= nm; ++i) {
    md[n(i - 1)].ntr = minref.ntr(i);
    md[n(i - 1)].tmax = minref.tmaxm(i);
    ms[n(i - 1)].phase = minsp.mphase(i);
    for (int j = 1; j <= 3; ++j) ms[n(i - 1)].TtrP[n(j - 1)] = pttran.TtrP(j, i);
  }
  std::vector<thermo::GasData> gd(n(ng));
  std::vector<thermo::StandardProps> gs(n(ng));
  for (int i = 1; i <= ng; ++i) {
    gd[n(i - 1)].info.name = gnames.gname(i);
    gd[n(i - 1)].tmax = gasref.tmaxg(i);
    gs[n(i - 1)] = {gassp.Ggas(i), gassp.Hgas(i), gassp.Sgas(i), gassp.Vgas(i), gassp.Cpgas(i)};
  }
  std::vector<thermo::AqueousData> ad(n(na));
  std::vector<thermo::AqueousState> as(n(na));
  for (int i = 1; i <= na; ++i) ad[n(i - 1)].charge = aqsref.charge(i);
  const thermo::ReactionSpecies r{md, {}, gd, {}, ad, {}, 0.0};
  const thermo::ReactionSums sums{v[0], v[1], v[2], v[3], v[4], v[5], 0.0, 0.0};
  return thermo::state_verdict(r, T, P, D, ms, gs, as, sums);
}

// A row of reaction 1 with the sums v at the state tpd, and its verdict there.
void reportrow(Run& run, int itab, int iline, const Arr1<double, 3>& tpd, const TransitionPoints& tp, int rptran,
               const TransitionCounts& pt, const std::array<double, 6>& v, int dom, int err, int kfound) {
  report(run, 1, itab, iline, tpd, tp, rptran, pt, v[0], v[1], v[2], v[3], v[4], v[5], slotverdict(run, tpd(1), tpd(2), tpd(3), v),
         dom, err, kfound);
}

class TableRows : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    freshrun();
    icon.iopt = 2;
    icon.iplot = 1;
    reac2.nm(1) = reac2.na(1) = reac2.ng(1) = reac2.nw(1) = reac2.trnrxn(1) = 0;
    minref = Minref{};
    minsp = Minsp{};
    pttran = Pttran{};
    usestringout(io.tfunit, true);
  }
  void TearDown() override { closeu(io.tfunit); }
  // One mineral with ntr transitions and the Cp limit tmax (K).
  void onemin(int ntr, double tmax) {
    reac2.nm(1) = 1;
    reac2.trnrxn(1) = ntr > 0 ? 1 : 0;
    minref.ntr(1) = ntr;
    minref.tmaxm(1) = tmax;
    mnames.mname(1) = "TESTMIN";
    minsp.mphase(1) = 1;
  }
  void row(int itab, int iline, double t, double p, double d, int dom = 0, int err = 0,
                  int rptran = 0, const TransitionPoints& tp = notrn, const TransitionCounts& pt = nocnt,
                  int kfound = 0) {
    reportrow(run, itab, iline, Arr1<double, 3>{t, p, d}, tp, rptran, pt, {dV, dS, dCp, dH, dG, lk}, dom, err, kfound);
  }
  std::string out() { return takestring(io.tfunit); }
};

TEST_F(TableRows, MarkerRowsShowOnlyTheFirstTwoColumnsAndNoProperties) {
  onemin(0, 3000.0);
  grid.v2min = 0.0;
  grid.v2max = 1000.0;
  row(1, 1, 100.0, 500.0, 0.25, 1, 0);
  row(1, 2, 200.0, 500.0, 0.0, 0, 1);
  icon.univar = 1;
  row(1, 3, 300.0, 500.0, 0.0, 0, 0, 0, notrn, nocnt, 0);
  EXPECT_EQ(out(), crlflines({"",
                              cols2(500.0, 100.0) + sp(23) + " T-DH2O FALLS WITHIN LIQ-VAP T-DH2O DOME ",
                              "",
                              cols2(500.0, 200.0) + sp(14) +
                                  " *** BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE **",
                              "",
                              sp(2) + f(9, 3, 500.0) + sp(26) + f(10, 3, lk) + sp(4) + " LOG K NOT FOUND: " +
                                  f(10, 3, 0.0) + " <= T <= " + f(10, 3, 1000.0),
                              ""}));
}

TEST_F(TableRows, LogKNotFoundNamesPressureOnIsothermsAndTheBracket) {
  icon.univar = 1;
  icon.iplot = 2;
  grid.v2min = 500.0;
  grid.v2max = 5000.0;
  row(1, 1, 300.0, 1000.0, 0.0, 0, 0, 0, notrn, nocnt, 0);
  row(1, 2, 300.0, 2000.0, 0.0, 0, 0, 0, notrn, nocnt, 1);
  EXPECT_EQ(out(), crlflines({"",
                              sp(2) + f(9, 3, 300.0) + sp(26) + f(10, 3, lk) + sp(4) + " LOG K NOT FOUND: " +
                                  f(10, 3, 500.0) + " <= P <= " + f(10, 3, 5000.0),
                              "",
                              datarow(300.0, 2000.0, 0.0, lk, dG, dH, dS, dV, dCp),
                              ""}));
}

TEST_F(TableRows, CautionsAreWrittenOnceInEachTableBeforeTheFirstRowThatNeedsThem) {
  onemin(0, 573.15);  // Cp limit 300 °C
  row(1, 1, 200.0, 12000.0, 0.0);
  row(1, 2, 400.0, 12000.0, 0.0);
  row(1, 3, 500.0, 12000.0, 0.0);
  row(2, 1, 600.0, 5000.0, 0.0);
  const std::string tcaut = "   *** CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS ***";
  const std::string pcaut = "   *** CAUTION: BEYOND P LIMIT OF APPROXIMATIONS IN MINERAL/GAS EQNS ***";
  EXPECT_EQ(out(), crlflines({"",
                              cols3(12000.0, 200.0, 0.0) + pcaut, "",
                              datarow(12000.0, 200.0, 0.0, lk, dG, dH, dS, dV, dCp), "",
                              cols3(12000.0, 400.0, 0.0) + tcaut, "",
                              datarow(12000.0, 400.0, 0.0, lk, dG, dH, dS, dV, dCp), "",
                              datarow(12000.0, 500.0, 0.0, lk, dG, dH, dS, dV, dCp), "",
                              "",
                              cols3(5000.0, 600.0, 0.0) + tcaut, "",
                              datarow(5000.0, 600.0, 0.0, lk, dG, dH, dS, dV, dCp), ""}));
}

TEST_F(TableRows, TwoTransitionsOnAnIsobarAreNumberedInTheOrderCrossed) {
  onemin(3, 3000.0);
  pttran.TtrP(1, 1) = 500.0;
  pttran.TtrP(2, 1) = 600.0;
  pttran.TtrP(3, 1) = 2000.0;
  row(1, 1, 200.0, 500.0, 0.0);
  TransitionPoints tp{};
  TransitionCounts pt{};
  pt(1) = 2;
  tp(1, 2, 1) = 226.85;  // first crossed: transition 1
  tp(1, 2, 2) = 500.0;
  tp(1, 1, 1) = 326.85;  // then transition 2
  tp(1, 1, 2) = 500.0;
  minsp.mphase(1) = 3;
  row(1, 2, 400.0, 500.0, 0.0, 0, 0, 1, tp, pt);
  const std::string tag = sp(11) + " PHASE TRANSITION #";
  const std::string name = " for " + Text<20>("TESTMIN").str();
  EXPECT_EQ(out(), crlflines({"", datarow(500.0, 200.0, 0.0, lk, dG, dH, dS, dV, dCp), "",
                              cols3(500.0, 226.85, 0.0) + tag + "1" + name, "",
                              cols3(500.0, 326.85, 0.0) + tag + "2" + name, "",
                              datarow(500.0, 400.0, 0.0, lk, dG, dH, dS, dV, dCp), ""}));
  // Back down across both: transition 2 is met first, then 1.
  tp(1, 2, 1) = 326.85;
  tp(1, 1, 1) = 226.85;
  minsp.mphase(1) = 1;
  row(1, 3, 100.0, 500.0, 0.0, 0, 0, 1, tp, pt);
  EXPECT_EQ(out(), crlflines({cols3(500.0, 326.85, 0.0) + tag + "2" + name, "",
                              cols3(500.0, 226.85, 0.0) + tag + "1" + name, "",
                              datarow(500.0, 100.0, 0.0, lk, dG, dH, dS, dV, dCp), ""}));
}

// The transition numbers of the crossings follow the change of phase between the two rows,
// whichever way the table runs.
TEST_F(TableRows, TransitionNumbersFollowTheDirectionOfThePhaseChange) {
  struct Case {
    int iplot, from, to;
    std::vector<int> numbers;  // in the order the rows are written
  };
  const std::vector<Case> cases = {
      {2, 2, 1, {1}},     // isotherm, pressure rising: back to phase 1 across transition 1
      {2, 3, 2, {2}},     // isotherm, across transition 2
      {2, 1, 2, {1}},     // isotherm run the other way: phase grows across transition 1
      {2, 3, 1, {2, 1}},  // isotherm step across two transitions
      {1, 3, 1, {2, 1}},  // isobar from high to low temperature
      {1, 1, 2, {1}},
  };
  for (const Case& c : cases) {
    icon.iplot = c.iplot;
    onemin(3, 3000.0);
    pttran.TtrP(1, 1) = pttran.TtrP(2, 1) = pttran.TtrP(3, 1) = 5000.0;
    minsp.mphase(1) = c.from;
    row(1, 1, 100.0, 100.0, 0.0);
    TransitionPoints tp{};
    TransitionCounts pt{};
    pt(1) = static_cast<int>(c.numbers.size());
    minsp.mphase(1) = c.to;
    row(1, 2, 100.0, 200.0, 0.0, 0, 0, 1, tp, pt);
    const std::string s = out();
    std::vector<int> got;
    for (auto at = s.find("TRANSITION #"); at != std::string::npos; at = s.find("TRANSITION #", at + 1))
      got.push_back(s[at + 12] - '0');
    EXPECT_EQ(got, c.numbers) << "iplot " << c.iplot << ", phase " << c.from << " -> " << c.to;
  }
}

TEST_F(TableRows, RowsThatHoldOnlySomeProperties) {
  reac2.na(1) = 1;
  aqsref.charge(1) = 2.0;
  row(1, 1, 375.0, 300.0, 0.6);   // aqueous range
  row(1, 2, 450.0, 800.0, 0.5);   // log K and delta G only
  onemin(1, 3000.0);
  reac2.na(1) = 0;
  pttran.TtrP(1, 1) = 848.0;
  row(1, 3, 560.0, 1000.0, 0.0);  // within 25 K of the transition
  EXPECT_EQ(out(), crlflines({"",
                              cols3(300.0, 375.0, 0.6) +
                                  "   *** BEYOND RANGE OF APPLICABILITY OF AQUEOUS SPECIES EQNS ***",
                              "",
                              cols3(800.0, 450.0, 0.5) + sp(1) + f(10, 3, lk) + sp(2) + f(10, 0, dG) + sp(3) +
                                  "*** DELTA G ONLY (CHARGED AQUEOUS SPECIES) ***",
                              "",
                              cols3(1000.0, 560.0, 0.0) + sp(1) + f(10, 3, lk) + sp(2) + f(10, 0, dG) + sp(2) +
                                  f(10, 0, dH) + sp(2) + f(9, 1, dS) + sp(3) + f(9, 1, dV) + sp(2) + "  TRANSITION",
                              ""}));
}

TEST_F(TableRows, ColumnsFollowTheLayoutAndWideValuesPrintAsAsterisks) {
  icon.isat = 1;  // saturation curve, temperature independent: T, P, liquid density
  icon.iopt = 1;
  icon.iplot = 3;
  reportrow(run, 1, 1, Arr1<double, 3>{25.0, 1.0, 0.997}, notrn, 0, nocnt, {dV, dS, dCp, dH, -12345678901.0, lk}, 0, 0, 0);
  icon.isat = 0;  // a one-phase layout whose third role is code 4 shows 0 there
  reportrow(run, 1, 2, Arr1<double, 3>{30.0, 2.0, 0.5}, notrn, 0, nocnt, {dV, dS, dCp, dH, dG, lk}, 0, 0, 0);
  EXPECT_EQ(out(), crlflines({"",
                              cols3(25.0, 1.0, 0.997) + sp(1) + f(10, 3, lk) + sp(2) + "**********" + sp(2) +
                                  f(10, 0, dH) + sp(2) + f(9, 1, dS) + sp(3) + f(9, 1, dV) + sp(3) + f(9, 1, dCp),
                              "", datarow(30.0, 2.0, 0.0, lk, dG, dH, dS, dV, dCp), ""}));
}

// Properties without finite value never reach the table: a row that would show one becomes
// the water marker when steam ("H2O,g") is beyond the water equation (a 1-bar isobar at
// 2300 °C), else the marker of the mineral and gas equations (BRUCITE's volume at 2000 bar
// above 1800 °C), both in the layout of the water marker.  Values a row does not show (delta
// Cp in a transition row, all but log K and delta G in a delta-G-only row) do not matter.
TEST_F(TableRows, PropertiesWithoutFiniteValueGiveAMarkerRow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string h2omark = " *** BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE **";
  const std::string mgmark = " *** BEYOND RANGE OF APPLICABILITY OF MINERAL/GAS EQUATIONS **";
  struct Case {
    const char* name;
    const char* gas;  // the reaction's one gas, "" for a mineral
    int na;           // charged aqueous species
    double T, P, D;
    double v[6];      // dV, dS, dCp, dH, dG, log K
    std::string want;
  };
  const std::vector<Case> cases = {
      {"steam at 2300 degC and 1 bar", "H2O,g", 0, 2300.0, 1.0, 0.0, {0.0, nan, nan, nan, nan, nan},
       cols2(1.0, 2300.0) + sp(14) + h2omark},
      {"brucite at 1800 degC and 2000 bar", "", 0, 1800.0, 2000.0, 0.2, {nan, nan, nan, nan, nan, nan},
       cols2(2000.0, 1800.0) + sp(14) + mgmark},
      {"another gas, one infinite enthalpy", "CO2,g", 0, 500.0, 1.0, 0.0, {1.0, 2.0, 3.0, inf, 5.0, 6.0},
       cols2(1.0, 500.0) + sp(14) + mgmark},
      {"delta G only, Cp and V not finite", "", 1, 450.0, 800.0, 0.5, {nan, 2.0, nan, 4.0, dG, lk},
       cols3(800.0, 450.0, 0.5) + sp(1) + f(10, 3, lk) + sp(2) + f(10, 0, dG) + sp(3) +
           "*** DELTA G ONLY (CHARGED AQUEOUS SPECIES) ***"},
      {"delta G only, delta G not finite", "", 1, 450.0, 800.0, 0.5, {dV, dS, dCp, dH, nan, lk},
       cols2(800.0, 450.0) + sp(14) + mgmark},
      {"aqueous range: nothing shown", "", 1, 375.0, 300.0, 0.6, {nan, nan, nan, nan, nan, nan},
       cols3(300.0, 375.0, 0.6) + "   *** BEYOND RANGE OF APPLICABILITY OF AQUEOUS SPECIES EQNS ***"},
      {"finite values", "", 0, 500.0, 1.0, 0.0, {dV, dS, dCp, dH, dG, lk},
       datarow(1.0, 500.0, 0.0, lk, dG, dH, dS, dV, dCp)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    onemin(0, 5000.0);
    reac2.ng(1) = 0;
    if (*c.gas != '\0') {
      reac2.nm(1) = 0;
      reac2.ng(1) = 1;
      gnames.gname(1) = c.gas;
      gasref.tmaxg(1) = 5000.0;
      gassp = Gassp{};
      gassp.Ggas(1) = c.v[4];
      gassp.Hgas(1) = c.v[3];
    }
    reac2.na(1) = c.na;
    aqsref.charge(1) = 1.0;
    reportrow(run, 1, 1, Arr1<double, 3>{c.T, c.P, c.D}, notrn, 0, nocnt, {c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]},
              0, 0, 0);
    const std::string got = out();
    EXPECT_EQ(got, crlflines({"", c.want, ""}));
    EXPECT_EQ(got.find("NaN"), std::string::npos);
  }
  // A transition row does not show delta Cp: its lack of value leaves the row as it is.
  onemin(1, 5000.0);
  pttran.TtrP(1, 1) = 848.0;
  reportrow(run, 1, 1, Arr1<double, 3>{560.0, 1000.0, 0.0}, notrn, 0, nocnt, {dV, dS, nan, dH, dG, lk}, 0, 0, 0);
  EXPECT_EQ(out(), crlflines({"", cols3(1000.0, 560.0, 0.0) + sp(1) + f(10, 3, lk) + sp(2) + f(10, 0, dG) + sp(2) +
                                      f(10, 0, dH) + sp(2) + f(9, 1, dS) + sp(3) + f(9, 1, dV) + sp(2) +
                                      "  TRANSITION",
                                  ""}));
  // The markers keep the width of the water marker.
  EXPECT_EQ((cols2(0, 0) + sp(14) + mgmark).size(), (cols2(0, 0) + sp(14) + h2omark).size());
}

}  // namespace
