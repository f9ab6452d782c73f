// The per-reaction block on a string-backed tabulation unit, from hand-filled species records:
// a species of coefficient 0 stays out of the stoichiometry but keeps its species row, a gas
// formula is cut to 20 characters, H2O of coefficient 0 still opens the aqueous block without
// an equation-of-state block, and a reaction number of 100 prints as two asterisks.
#include <gtest/gtest.h>

#include <string>

#include "drivers/records.h"
#include "report/tabulation.h"
#include "run/records.h"
#include "species/records.h"
#include "support/harness.h"
#include "textio/units.h"

namespace {

TEST(ReactionBlock, ZeroCoefficientsLongFormulasAndWideReactionNumbers) {
  const int r = 100;
  icon = Icon{};
  icon.iopt = 2;
  icon.iplot = 1;
  plottr = Plottr{};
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
  h2oss.h2o25 = Arr1<double, 13>{0.997, 18.068, 4.5e-5, 2.6e-4, 9.6e-6, 16.712, 17.996, -68317.0, -56688.0,
                                 -0.0128, 5.9e-7, -5.8e-5, -3.1e-7};
  capturetab();
  wrtrxn(r);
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

}  // namespace
