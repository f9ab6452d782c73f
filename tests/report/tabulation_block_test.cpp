// The per-reaction block on a string-backed tabulation unit, from hand-filled species records:
// a species of coefficient 0 stays out of the stoichiometry but keeps its species row, a gas
// formula is cut to 20 characters, H2O of coefficient 0 still opens the aqueous block without
// an equation-of-state block, and a reaction number of 100 prints as two asterisks.
#include <gtest/gtest.h>

#include <string>

#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "report/tabulation.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// Every test has a run of its own.
class ReactionBlock : public ::testing::Test, protected FreshRun {};

// Isobars of temperature rows, no plot files, and water at 25 °C, 1 bar as h2ostd stores it.
void isobarrun(Run& run) {
  Setup& setup = run.setup;
  setup.icon = Icon{};
  setup.icon.iopt = 2;
  setup.icon.iplot = 1;
  setup.plottr = Plottr{};
  run.solvent.h2oss.h2o25 = Arr1<double, 13>{0.997, 18.068, 4.5e-5, 2.6e-4, 9.6e-6, 16.712, 17.996, -68317.0, -56688.0,
                                 -0.0128, 5.9e-7, -5.8e-5, -3.1e-7};
}

TEST_F(ReactionBlock, ZeroCoefficientsLongFormulasAndWideReactionNumbers) {
  const int r = 100;
  isobarrun(run);
  reac1.rtitle(r) = "a test reaction";
  reac2.nm(r) = 1;
  reac2.ng(r) = 1;
  reac2.na(r) = 0;
  reac2.nw(r) = 1;
  reac2.cmin(r, 1) = 0.0;
  reac2.cgas(r, 1) = 2.5;
  reac2.ch2o(r) = 0.0;
  reac2.trnrxn(r) = 0;
  minref = Minref{};
  mnames.mname(1) = "ZEROCOEF";
  mnames.mform(1) = "Zc";
  minref.Gfmin(1) = -1000.0;
  minref.Hfmin(1) = -1100.0;
  minref.SPrTrm(1) = 10.0;
  minref.VPrTrm(1) = 20.0;
  minref.cpm(1, 1, 1) = 5.0;
  minref.tmaxm(1) = 1000.0;
  gasref = Gasref{};
  gnames.gname(1) = "LONGGAS";
  gnames.gform(1) = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  gasref.Gfgas(1) = -500.0;
  gasref.Hfgas(1) = -600.0;
  gasref.SPrTrg(1) = 40.0;
  gasref.cpg(1, 1) = 7.0;
  gasref.tmaxg(1) = 1500.0;
  capturetab();
  wrtrxn(run, r);
  const std::string s = takestring(io.tfunit);
  releasetab();
  const std::string stars(36, '*');
  EXPECT_EQ(s.find("\r\n\r\n" + stars + " REACTION **  " + stars + "\r\n\r\n"), 0u);
  EXPECT_NE(s.find("\r\na test reaction" + std::string(65, ' ') + "\r\n"), std::string::npos);
  // Stoichiometry: the gas alone, its formula cut to 20 characters.
  const std::string gasline =
      "          2.500   LONGGAS                ABCDEFGHIJKLMNOPQRST\r\n";
  EXPECT_NE(s.find("--------------------\r\n" + gasline + "\r\n\r\n STANDARD STATE PROPERTIES OF THE SPECIES"),
            std::string::npos);
  EXPECT_EQ(s.find("   ZEROCOEF               Zc"), std::string::npos);
  EXPECT_EQ(s.find("   H2O                    H2O"), std::string::npos);
  // Species rows: the mineral of coefficient 0, the gas, and H2O under the aqueous heading.
  EXPECT_NE(s.find("\r\n  ZEROCOEF                   -1000.         -1100.         10.000         20.000"),
            std::string::npos);
  EXPECT_NE(s.find("\r\n  LONGGAS                     -500.          -600.         40.000          0."),
            std::string::npos);
  EXPECT_NE(s.find(" ...... AQUEOUS SPECIES ...... "), std::string::npos);
  EXPECT_NE(s.find("\r\n  H2O                       -56688.        -68317.         16.712          18.1           "
                   "18.0\r\n"),
            std::string::npos);
  EXPECT_EQ(s.find("EQUATION-OF-STATE"), std::string::npos);
  EXPECT_EQ(s.find("CAUTION"), std::string::npos);
  // The reaction at 25 °C and 1 bar: P, T, density columns of the isobar layout, and the
  // gas term alone (coefficients 0 elsewhere).
  EXPECT_NE(s.find("\r\n      1.000      25.000       0.997      "), std::string::npos);
  EXPECT_NE(s.find("      -1250.      -1500."), std::string::npos);
}

// The transition rows show as much of each transition's data as is known: the first row of a
// mineral with the heat of its first transition alone, a post-transition row without any,
// one with heat, volume and slope, and the last phase up to the Cp limit.
TEST_F(ReactionBlock, TransitionRowsShowTheKnownTransitionData) {
  const int r = 1;
  isobarrun(run);
  reac1.rtitle(r) = "transitions";
  reac2.nm(r) = 1;
  reac2.ng(r) = reac2.na(r) = reac2.nw(r) = 0;
  reac2.cmin(r, 1) = 1.0;
  reac2.trnrxn(r) = 1;
  minref = Minref{};
  mnames.mname(1) = "THREEPHASE";
  mnames.mform(1) = "Tp";
  minref.Gfmin(1) = -1000.0;
  minref.Hfmin(1) = -1100.0;
  minref.ntr(1) = 3;
  for (int ph = 1; ph <= 4; ++ph) {
    minref.cpm(1, ph, 1) = 10.0 * ph;      // a
    minref.cpm(2, ph, 1) = 0.001 * ph;     // b, printed times 1e3
    minref.cpm(3, ph, 1) = -100000.0 * ph; // c, printed times 1e-5
  }
  const double nul = null.nullmg;
  const double ttr[3] = {500.0, 800.0, 1000.0}, htr[3] = {400.0, nul, 300.0}, vtr[3] = {nul, nul, 0.2},
               slope[3] = {nul, nul, 0.5};
  for (int t = 1; t <= 3; ++t) {
    minref.Ttr(t, 1) = ttr[t - 1];
    minref.Htr(t, 1) = htr[t - 1];
    minref.Vtr(t, 1) = vtr[t - 1];
    minref.dPdTtr(t, 1) = slope[t - 1];
  }
  minref.tmaxm(1) = 1500.0;
  capturetab();
  wrtrxn(run, r);
  const std::string s = takestring(io.tfunit);
  releasetab();
  // Trailing skips write no blanks.
  const std::string rows[] = {
      "  THREEPHASE              10.000       1.000      -1.000      226.85          400.",
      "    post-transition 1     20.000       2.000      -2.000      526.85",
      "    post-transition 2     30.000       3.000      -3.000      726.85          300.           0.200     "
      "      0.500",
      "    post-transition 3     40.000       4.000      -4.000     1226.85",
  };
  std::size_t at = 0;
  for (const std::string& row : rows) {
    at = s.find("\r\n" + row + "\r\n", at);
    EXPECT_NE(at, std::string::npos) << row << "\n" << s;
  }
}

// A mineral without G and transition data and an aqueous species without a-coefficients: the
// block cautions, leaves their slot data as read, and its 25 °C reaction counts the missing
// data as zeros (the same sums as with zeros written in).
TEST_F(ReactionBlock, MissingDataStayAsReadAndCountAsZeros) {
  isobarrun(run);
  reac1.rtitle(1) = "incomplete";
  reac2.nm(1) = 1, reac2.ng(1) = 0, reac2.na(1) = 1, reac2.nw(1) = 0, reac2.trnrxn(1) = 0;
  reac2.cmin(1, 1) = -1.0, reac2.caqs(1, 1) = 1.0;
  const double nul = null.nullmg, nulq = null.nullaq;
  auto load = [&](bool zeros) {
    minref = Minref{};
    aqsref = Aqsref{};
    mnames.mname(1) = "NOGF";
    anames.aname(1) = "NOEOS";
    minref.Gfmin(1) = minref.Hfmin(1) = zeros ? 0.0 : nul;
    minref.SPrTrm(1) = 10.0, minref.VPrTrm(1) = 20.0, minref.cpm(1, 1, 1) = 20.0;
    minref.ntr(1) = 1, minref.Ttr(1, 1) = 800.0;
    minref.Htr(1, 1) = minref.Vtr(1, 1) = minref.dPdTtr(1, 1) = zeros ? 0.0 : nul;
    minref.tmaxm(1) = 2000.0;
    aqsref.Gfaqs(1) = -1000.0, aqsref.SPrTra(1) = 5.0;
    aqsref.a1(1) = aqsref.a2(1) = aqsref.a3(1) = aqsref.a4(1) = zeros ? 0.0 : nulq;
    aqsref.c1(1) = 10.0, aqsref.omega(1) = 1.0e5;
  };
  auto block = [this] {
    capturetab();
    wrtrxn(run, 1);
    const std::string s = takestring(io.tfunit);
    releasetab();
    return s;
  };
  load(true);
  block();
  const Fmeq zeroed = fmeq;
  load(false);
  const Minref m0 = minref;
  const Aqsref a0 = aqsref;
  const std::string s = block();
  EXPECT_NE(s.find("CAUTION: INCOMPLETE DATA"), std::string::npos) << s;
  EXPECT_EQ(minref.Gfmin(1), m0.Gfmin(1));
  EXPECT_EQ(minref.Hfmin(1), m0.Hfmin(1));
  EXPECT_EQ(minref.Htr(1, 1), m0.Htr(1, 1));
  EXPECT_EQ(minref.Vtr(1, 1), m0.Vtr(1, 1));
  EXPECT_EQ(minref.dPdTtr(1, 1), m0.dPdTtr(1, 1));
  EXPECT_EQ(aqsref.a1(1), a0.a1(1));
  EXPECT_EQ(aqsref.a2(1), a0.a2(1));
  EXPECT_EQ(aqsref.a3(1), a0.a3(1));
  EXPECT_EQ(aqsref.a4(1), a0.a4(1));
  EXPECT_EQ(fmeq.dGr, zeroed.dGr);
  EXPECT_EQ(fmeq.dHr, zeroed.dHr);
  EXPECT_EQ(fmeq.dSr, zeroed.dSr);
  EXPECT_EQ(fmeq.dVr, zeroed.dVr);
  EXPECT_EQ(fmeq.dCpr, zeroed.dCpr);
  EXPECT_EQ(fmeq.logKr, zeroed.logKr);
}

}  // namespace
