// Loading a reaction's species: stored scales undone, d of phases with transitions cleared,
// the console echoes of the minerals, untouched slots, and a failing read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/fixture_db.h"
#include "database/open_db.h"
#include "records/slots.h"
#include "slots/lookup.h"

using namespace veltraq;

namespace {

// Loads entries of the fixture database into the slot records (minref, gasref, aqsref and the name
// records) and checks the numbers stored there as well as the text echoed on the console. Each
// test starts with a newly written and opened fixture, then calls getmin, getgas or getaqs with a
// slot and the first record of an entry, or getmgi, which takes the records from reac2. The
// console() call empties the captured text, so a test that compares an echo must load and then
// read it before anything else is echoed. The last two tests make a load fail and expect the
// program to exit.
const std::string blank30(30, ' ');

// The console name line of a mineral: " " + name (20) + formula (30).
std::string nameline(const char* name, const char* form) {
  // Text pads both parts to their full width, so the line is 1 + 20 + 30 = 51 characters before
  // the newline, however short the name is.
  return " " + Text<20>(name).str() + Text<30>(form).str() + "\n";
}

class Loading : public FixtureDb {
 protected:
  void SetUp() override {
    FixtureDb::SetUp();
    // Filled after the base SetUp and before any load, so a zero found later in cpm was put there
    // by the loader; a coefficient it skipped would still be 99.
    minref.cpm.fill(99.0);  // stale values of an earlier reaction
  }
};

TEST_F(Loading, MineralWithoutTransitionEchoesTheStoredVolumeTerms) {
  getmin(slots, setup, 1, 3);
  // The echo shows alpha as stored, 2.3600, while the slot checked below holds the scaled value.
  EXPECT_EQ(console(),
            nameline("FIRSTMIN", "Fm") +
                "\ni=1alpha=      2.3600kappa=    541.0000kappap=      5.9100kappadp=     -0.0109"
                "numatoms= 13.000\n\n");
  EXPECT_EQ(mnames.mname(1), "FIRSTMIN");
  EXPECT_EQ(mnames.mform(1), "Fm");
  EXPECT_EQ(minref.ntr(1), 0);
  EXPECT_EQ(minref.Gfmin(1), -1000.0);
  EXPECT_EQ(minref.Hfmin(1), -1100.0);
  EXPECT_EQ(minref.SPrTrm(1), 10.0);
  EXPECT_EQ(minref.VPrTrm(1), 20.0);
  EXPECT_EQ(minref.cpm(1, 1, 1), 10.0);
  EXPECT_DOUBLE_EQ(minref.cpm(2, 1, 1), 2.5e-3);
  EXPECT_DOUBLE_EQ(minref.cpm(3, 1, 1), -3.0e5);
  EXPECT_EQ(minref.cpm(4, 1, 1), -50.0);
  // Phases 2 to 4 do not exist for this mineral, yet their d must be cleared. Only phase 1 keeps
  // its stored -50, as there is no transition.
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(minref.cpm(4, k, 1), 0.0);
  // alpha: the stored value times the single-precision 1e-5, not the double one.
  EXPECT_EQ(minref.alpha(1), 2.36 * 9.999999747378752e-06);
  // The two factors differ by about 2.5 parts in 10^8, far more than double rounding, so the exact
  // comparison above does tell them apart.
  EXPECT_NE(minref.alpha(1), 2.36 * 1e-5);
  EXPECT_EQ(minref.kappa(1), 541.0);
  EXPECT_EQ(minref.kappap(1), 5.91);
  EXPECT_EQ(minref.kappadp(1), -0.0109);
  EXPECT_EQ(minref.numatoms(1), 13.0);
  EXPECT_EQ(minref.tmaxm(1), 2000.0);
}

TEST_F(Loading, TheSlotOfTheEchoHasOneDigit) {
  getmin(slots, setup, 10, 3);
  const std::string out = console();
  // Slot 10 does not fit the one-column integer field, which is then filled with an asterisk.
  EXPECT_NE(out.find("\ni=*alpha=      2.3600"), std::string::npos) << out;
  EXPECT_EQ(mnames.mname(10), "FIRSTMIN");
}

TEST_F(Loading, OneTransitionEchoesBothPhasesAsStoredAndDropsD) {
  getmin(slots, setup, 2, fixture::rec1m2);
  // The first line carries a, b, c and the four transition values, the second only a, b, c of the
  // last phase. The stored d, 5.0 and 7.0, appears in neither.
  EXPECT_EQ(console(), nameline("ONETRANS", "Ot") +
                           "         11.220000      8.200000     -2.700000   848.00     290.0"
                           "       0.372      38.500\n"
                           "         14.410000      1.940000      0.500000\n");
  EXPECT_EQ(minref.ntr(2), 1);
  EXPECT_EQ(minref.cpm(1, 1, 2), 11.22);
  EXPECT_DOUBLE_EQ(minref.cpm(2, 1, 2), 8.2e-3);
  EXPECT_DOUBLE_EQ(minref.cpm(3, 1, 2), -2.7e5);
  EXPECT_EQ(minref.cpm(1, 2, 2), 14.41);
  EXPECT_DOUBLE_EQ(minref.cpm(2, 2, 2), 1.94e-3);
  EXPECT_DOUBLE_EQ(minref.cpm(3, 2, 2), 0.5e5);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(minref.cpm(4, k, 2), 0.0) << "phase " << k;
  EXPECT_EQ(minref.Ttr(1, 2), 848.0);
  EXPECT_EQ(minref.Htr(1, 2), 290.0);
  EXPECT_EQ(minref.Vtr(1, 2), 0.372);
  EXPECT_EQ(minref.dPdTtr(1, 2), 38.5);
  EXPECT_EQ(minref.numatoms(2), 3.0);
  EXPECT_EQ(minref.tmaxm(2), 2000.0);
}

TEST_F(Loading, TwoTransitionsEchoTheFirstTwoPhasesScaled) {
  getmin(slots, setup, 1, fixture::rec1m3);
  // Unlike the echo for one transition, b and c are printed after scaling: 3.0 x 10^-3 = 0.003 and
  // -0.0001 x 10^5 = -10. The third phase is not echoed, so it is checked through cpm below.
  EXPECT_EQ(console(), nameline("TWOTRANS", "Tt") +
                           "         20.000000      0.003000    -10.000000  1000.00     500.0"
                           "       0.100      20.000\n"
                           "         21.000000      0.004000     20.000000  1200.00     600.0"
                           "       0.200       0.000\n");
  EXPECT_EQ(minref.ntr(1), 2);
  EXPECT_EQ(minref.cpm(1, 3, 1), 22.0);
  EXPECT_DOUBLE_EQ(minref.cpm(2, 3, 1), 5.0e-3);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(minref.cpm(4, k, 1), 0.0) << "phase " << k;
  EXPECT_EQ(minref.Ttr(2, 1), 1200.0);
  EXPECT_DOUBLE_EQ(minref.alpha(1), 1.5 * 9.999999747378752e-06);
  EXPECT_EQ(minref.kappadp(1), -0.01);
  EXPECT_EQ(minref.tmaxm(1), 1800.0);
}

TEST_F(Loading, ThreeTransitionsEchoOnlyTheName) {
  getmin(slots, setup, 3, fixture::rec1m4);
  EXPECT_EQ(console(), nameline("LASTMIN", "Lm"));
  EXPECT_EQ(minref.ntr(3), 3);
  // The stored a runs 30 to 33, b 1 to 4 and c -1 to -4, so phase k must give 29 + k, k x 10^-3
  // and -k x 10^5.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(minref.cpm(1, k, 3), 29.0 + k);
    EXPECT_DOUBLE_EQ(minref.cpm(2, k, 3), 1e-3 * k);
    EXPECT_DOUBLE_EQ(minref.cpm(3, k, 3), -1e5 * k);
    EXPECT_EQ(minref.cpm(4, k, 3), 0.0);
  }
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(minref.Ttr(j, 3), 600.0 + 100.0 * j);
    EXPECT_EQ(minref.dPdTtr(j, 3), 1.0 * j);
  }
  EXPECT_EQ(minref.tmaxm(3), 1700.0);
}

// The number of transitions follows from the class the entry's record lies in, and with it
// the records read: each class of the fixture in one table.
TEST_F(Loading, EveryMineralClassTakesItsTransitions) {
  struct Case {
    int rec;
    const char* name;
    int ntr;
    double lastTtr;  // temperature of the last transition, K
    double tmax;     // read from the entry's last record
  };
  const Case cases[] = {
      {3, "FIRSTMIN", 0, 0.0, 2000.0},
      {10, "DUP", 0, 0.0, 1500.0},
      {fixture::rec1m2, "ONETRANS", 1, 848.0, 2000.0},
      {fixture::rec1m3, "TWOTRANS", 2, 1200.0, 1800.0},
      {fixture::rec1m4, "LASTMIN", 3, 900.0, 1700.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases load into slot 4, so the transitions of the previous case have to be wiped before
    // the next one is loaded.
    minref.Ttr.fill(-1.0);
    getmin(slots, setup, 4, c.rec);
    console();
    EXPECT_EQ(mnames.mname(4), c.name);
    EXPECT_EQ(minref.ntr(4), c.ntr);
    if (c.ntr > 0) {
      EXPECT_EQ(minref.Ttr(c.ntr, 4), c.lastTtr);
    }
    // Guarded because the fixture's largest class has three transitions and no fourth is there to
    // look at.
    if (c.ntr < 3) {
      EXPECT_EQ(minref.Ttr(c.ntr + 1, 4), -1.0);  // no further transition is read
    }
    // The last record lies at rec + 6 + ntr, for TWOTRANS 25 + 6 + 2 = 33, so a wrong transition
    // count would take tmax from the wrong record.
    EXPECT_EQ(minref.tmaxm(4), c.tmax);
  }
}

TEST_F(Loading, GasAndAqueousSpeciesAreScaledSilently) {
  getgas(slots, setup, 2, fixture::rec1g);
  EXPECT_EQ(gnames.gname(2), "DUP");
  EXPECT_EQ(gnames.gform(2), "gas DUP");
  EXPECT_EQ(gasref.Gfgas(2), -5000.0);
  EXPECT_EQ(gasref.SPrTrg(2), 50.0);
  EXPECT_EQ(gasref.cpg(1, 2), 7.0);
  EXPECT_DOUBLE_EQ(gasref.cpg(2, 2), 2.0e-3);
  EXPECT_DOUBLE_EQ(gasref.cpg(3, 2), -1.5e5);
  // A gas keeps its d; the clearing applies to minerals with transitions.
  EXPECT_EQ(gasref.cpg(4, 2), -20.0);
  EXPECT_EQ(gasref.tmaxg(2), 1500.0);

  getaqs(slots, setup, 3, fixture::rec1a);
  EXPECT_EQ(anames.aname(3), "AQFIRST");
  EXPECT_EQ(anames.aform(3), "Af(+2)");
  EXPECT_EQ(aqsref.Gfaqs(3), -132120.0);
  EXPECT_EQ(aqsref.Hfaqs(3), -129800.0);
  EXPECT_EQ(aqsref.SPrTra(3), -13.5);
  // The stored aqueous values are multiplied by 10^-1 for a1, 10^2 for a2, 10^4 for a4 and c2, and
  // 10^5 for omega; a3, c1 and charge are taken unchanged.
  EXPECT_DOUBLE_EQ(aqsref.a1(3), -0.01947);
  EXPECT_DOUBLE_EQ(aqsref.a2(3), -725.2);
  EXPECT_EQ(aqsref.a3(3), 5.2966);
  EXPECT_DOUBLE_EQ(aqsref.a4(3), -24792.0);
  EXPECT_EQ(aqsref.c1(3), 9.0);
  EXPECT_DOUBLE_EQ(aqsref.c2(3), -25220.0);
  EXPECT_DOUBLE_EQ(aqsref.omega(3), 123660.0);
  EXPECT_EQ(aqsref.charge(3), 2.0);
  EXPECT_EQ(console(), "");
}

TEST_F(Loading, AReactionWithoutGasesLeavesTheGasSlotsUntouched) {
  gnames.gname(1) = "EARLIER GAS";
  gasref.Gfgas(1) = -123.0;
  gasref.cpg(2, 1) = 0.5;
  anames.aname(2) = "EARLIER AQ";
  reac2.nm(1) = 2;
  reac2.ng(1) = 0;
  reac2.na(1) = 1;
  reac2.rmin(1, 1) = fixture::rec1m4;
  reac2.rmin(1, 2) = 3;
  // An aqueous entry takes six records, so this is the second one, AQLAST.
  reac2.raqs(1, 1) = fixture::rec1a + 6;
  getmgi(slots, setup, 1);
  EXPECT_EQ(mnames.mname(1), "LASTMIN");
  EXPECT_EQ(mnames.mname(2), "FIRSTMIN");
  EXPECT_EQ(anames.aname(1), "AQLAST");
  EXPECT_EQ(aqsref.charge(1), -1.0);
  EXPECT_EQ(anames.aname(2), "EARLIER AQ");
  EXPECT_EQ(gnames.gname(1), "EARLIER GAS");
  EXPECT_EQ(gasref.Gfgas(1), -123.0);
  EXPECT_EQ(gasref.cpg(2, 1), 0.5);
  // The echo follows the order of loading.
  const std::string out = console();
  EXPECT_EQ(out.find(nameline("LASTMIN", "Lm")), 0u);
  EXPECT_NE(out.find(nameline("FIRSTMIN", "Fm") + "\ni=2alpha="), std::string::npos);
}

TEST_F(Loading, AReadBeyondTheFileStopsTheRun) {
  // The file ends at record 67 and a mineral entry takes at least seven records, so a load
  // starting at 65 runs past the end. EXPECT_EXIT runs the call in a child process, which lets the
  // test program survive the exit.
  EXPECT_EXIT(getmin(slots, setup, 1, fixture::lastrec - 2), ::testing::ExitedWithCode(2), "unit 42");
}

TEST_F(Loading, AValueWrittenAsAsterisksStopsTheRun) {
  // An enthalpy of transition too wide for its eight columns was written as asterisks.
  closeu(io.dbunit);
  {
    std::fstream f("fixture.dat", std::ios::in | std::ios::out | std::ios::binary);
    // Record r starts at byte (r - 1) x DBRECL, so this is record rec1m2 + 4 = 21, the transition
    // record of ONETRANS; 71 bytes in begins the field that held 290.0.
    f.seekp(static_cast<std::streamoff>(fixture::rec1m2 + 3) * DBRECL + 71);
    f << "********";
  }
  // The database is held in memory since SetUp, so it must be opened again for the damaged bytes
  // to be seen. Opening still succeeds; the bad field stops the run only when its entry is loaded.
  ASSERT_TRUE(opendb(setup, "fixture.dat"));
  EXPECT_EXIT(getmin(slots, setup, 1, fixture::rec1m2), ::testing::ExitedWithCode(2),
              "unit 42.*fixture.dat.*Bad value during floating point read");
}

}  // namespace
