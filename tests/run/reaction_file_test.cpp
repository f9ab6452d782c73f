// The reaction-file reader on the shipped database: record numbers and classes, the transition
// flag, coefficients under the fixed layout, names found only exactly and in their own class,
// the "not found in database" stop, and the rejection of counts beyond the reaction records.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/setup.h"
#include "run/setup.h"
#include "run/setup_files_harness.h"
#include "slots/lookup.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

using setupfiles::exactly;
using setupfiles::expectexit;
using setupfiles::expectfatal;
using setupfiles::expectstopafter;

const std::string rxnprompt = "\n specify name of reaction file:\n\n";

// One species line: a blank, the coefficient in columns 2-10, two blanks, the name in 20
// columns, two blanks, the formula.
std::string spline(const std::string& coef, const std::string& name, const std::string& form = "") {
  std::string c = coef, n = name;
  c.insert(0, c.size() < 9 ? 9 - c.size() : 0, ' ');
  n.resize(20, ' ');
  return " " + c + "  " + n + "  " + form + "\r\n";
}

// A reaction block: empty line, title, counts, then the species lines as given.
std::string block(const std::string& title, const std::string& counts,
                  const std::vector<std::string>& lines) {
  std::string b = "\r\n " + title + "\r\n" + counts + "\r\n";
  for (const std::string& l : lines) b += l;
  return b;
}

// A reaction file: the thirteen header lines, the empty line, nreac and iwet, the blocks.
std::string rxnfile(const std::string& counts, const std::string& blocks) {
  std::string h;
  for (int i = 1; i <= 12; ++i) h += " header line " + std::to_string(i) + "\r\n";
  h += std::string(55, '*') + "\r\n\r\n";
  return h + counts + "\r\n" + blocks;
}

// Fixture: the shipped database open, with a direct reader of its records.
class ReactionFile : public setupfiles::ShippedDatabase {
 protected:
  // The name field (columns 2-21) of record rec of the database file, read directly.
  static std::string dbname(int rec) {
    std::ifstream f("dkelvahp.dat", std::ios::binary);
    f.seekg(static_cast<std::streamoff>(rec - 1) * 114);
    std::string r(114, ' ');
    f.read(r.data(), 114);
    return r.substr(1, 20);
  }

  // Write the file and read it with readrf; returns the console text.
  std::string read(const std::string& text, int& nreac, int& wetrxn) {
    writefile("rx.rxn", text);
    console("rx.rxn\n");
    readrf(setup, nreac, wetrxn);
    return takestring(6);
  }

  // readrf on the file must stop with status 1 after exactly the prompt and msg.
  void expectstop(const std::string& text, const std::string& msg) {
    expectstopafter(setup, "rx.rxn", text, readrf, rxnprompt + msg);
  }
};

std::string pad20(std::string s) {
  s.resize(20, ' ');
  return s;
}

// The stop message for a species not found in reaction r, with the line of the closest names
// (given as they follow the words "closest names in the database:"; empty for none close).
std::string notfound(const std::string& r, const std::string& name, const std::string& closest) {
  return "\n\n Reaction " + r + " species " + pad20(name) + "\n not found in database " +
         pad20("dkelvahp.dat") +
         "\n\n re-run with correct database or re-create\n reaction file from this database.\n\n" +
         (closest.empty() ? " no close names in the database (veltraq --list prints every species)\n"
                          : " closest names in the database: " + closest + "\n");
}

// The console line of a reaction that is not balanced.
std::string unbalanced(const std::string& r, const std::string& title, const std::string& off) {
  return " reaction " + r + " (" + title + ") is not balanced (products minus reactants): " + off + "\n";
}

TEST_F(ReactionFile, FindsEverySpeciesInItsClassAndFlagsTransitions) {
  const std::string blocks =
      block("calcite dissolution", "   1   2   0   0",
            {spline("-1.000", "CALCITE", "CaCO3"), spline("1.000", "Ca+2", "anything at all"),
             spline("1.000", "CO3-2")}) +
      block("quartz solubility", "   2   1   0   1",
            {spline("-1.000", "QUARTZ", "SiO2"), spline("2.500", "CALCITE"),
             spline("1.000", "SiO2,aq", "SiO2"), spline("0.000", "H2O", "H2O")}) +
      block("carbonic acid", "   0   2   1   1",
            {spline("1.000", "H+"), spline("1.000", "HCO3-"), spline("-1.000", "CO2,g"),
             spline("-1.000", "H2O", "H2O")});
  int nreac = -1, wetrxn = -1;
  reac2.trnrxn(1) = reac2.trnrxn(3) = 7;
  reac2.ch2o(1) = 9.0;
  const std::string out = read(rxnfile("  3  1", blocks), nreac, wetrxn);
  EXPECT_EQ(out, rxnprompt + unbalanced("2", "quartz solubility", "O +7.5, Ca +2.5, C +2.5"));
  EXPECT_EQ(nreac, 3);
  EXPECT_EQ(wetrxn, 1);
  EXPECT_EQ(saveif.hasrf, 1);
  EXPECT_EQ(fnames.rxnnam, "rx.rxn");
  EXPECT_EQ(reac1.rtitle(1), "calcite dissolution");
  EXPECT_EQ(reac1.rtitle(3), "carbonic acid");

  const int m1 = rlimit.rec1m1, m2 = rlimit.rec1m2, g = rlimit.rec1g, a = rlimit.rec1a;
  const int end = rlimit.rec1a + 6 * rlimit.naqs;
  struct Found {
    int rec, lo, hi;
    const char* name;
  };
  const std::vector<Found> found = {
      {reac2.rmin(1, 1), m1, m2, "CALCITE"}, {reac2.raqs(1, 1), a, end, "Ca+2"},
      {reac2.raqs(1, 2), a, end, "CO3-2"},   {reac2.rmin(2, 1), m2, g, "QUARTZ"},
      {reac2.rmin(2, 2), m1, m2, "CALCITE"}, {reac2.raqs(2, 1), a, end, "SiO2,aq"},
      {reac2.raqs(3, 1), a, end, "H+"},      {reac2.raqs(3, 2), a, end, "HCO3-"},
      {reac2.rgas(3, 1), g, a, "CO2,g"},
  };
  for (const Found& f : found) {
    SCOPED_TRACE(f.name);
    EXPECT_GE(f.rec, f.lo);
    EXPECT_LT(f.rec, f.hi);
    EXPECT_EQ(dbname(f.rec), pad20(f.name));
  }
  EXPECT_EQ(reac2.nm(1), 1);
  EXPECT_EQ(reac2.na(1), 2);
  EXPECT_EQ(reac2.ng(1), 0);
  EXPECT_EQ(reac2.nw(1), 0);
  EXPECT_EQ(reac2.nm(3), 0);
  EXPECT_EQ(reac2.ng(3), 1);
  EXPECT_EQ(reac2.nw(3), 1);
  EXPECT_EQ(reac2.trnrxn(1), 0);  // CALCITE has no transition
  EXPECT_EQ(reac2.trnrxn(2), 1);  // QUARTZ has one, in either position
  EXPECT_EQ(reac2.trnrxn(3), 0);  // no minerals
  EXPECT_EQ(reac2.cmin(1, 1), -1.0);
  EXPECT_EQ(reac2.cmin(2, 2), 2.5);
  EXPECT_EQ(reac2.caqs(1, 2), 1.0);
  EXPECT_EQ(reac2.cgas(3, 1), -1.0);
  EXPECT_EQ(reac2.ch2o(1), 0.0);  // no H2O line
  EXPECT_EQ(reac2.ch2o(2), 0.0);  // an H2O line with coefficient 0
  EXPECT_EQ(reac2.ch2o(3), -1.0);
}

TEST_F(ReactionFile, ExampleReactionFileIsRead) {
  std::filesystem::copy_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "examples" / "demo.rxn",
                             "demo.rxn");
  console("demo.rxn\n");
  int nreac = 0, wetrxn = 0;
  readrf(setup, nreac, wetrxn);
  EXPECT_EQ(takestring(6), rxnprompt);
  EXPECT_EQ(nreac, 6);
  EXPECT_EQ(wetrxn, 1);
  EXPECT_EQ(reac1.rtitle(4), "CALCITE + QUARTZ = WOLLASTONITE + CO2,g");
  const int counts[6][4] = {{1, 1, 0, 0}, {1, 2, 0, 0}, {0, 2, 1, 1},
                            {3, 0, 1, 0}, {0, 2, 0, 1}, {2, 0, 0, 1}};
  const int trn[6] = {1, 0, 0, 1, 0, 0};
  for (int r = 1; r <= 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(reac2.nm(r), counts[r - 1][0]);
    EXPECT_EQ(reac2.na(r), counts[r - 1][1]);
    EXPECT_EQ(reac2.ng(r), counts[r - 1][2]);
    EXPECT_EQ(reac2.nw(r), counts[r - 1][3]);
    EXPECT_EQ(reac2.trnrxn(r), trn[r - 1]);
  }
  EXPECT_EQ(dbname(reac2.rmin(4, 3)), pad20("WOLLASTONITE"));
  EXPECT_EQ(dbname(reac2.rgas(4, 1)), pad20("CO2,g"));
  EXPECT_EQ(dbname(reac2.raqs(5, 2)), pad20("OH-"));
  EXPECT_EQ(reac2.ch2o(5), -1.0);
  EXPECT_EQ(dbname(reac2.rmin(6, 1)), pad20("LAWSONITE"));
  EXPECT_EQ(reac2.ch2o(6), 2.0);
}

TEST_F(ReactionFile, CoefficientsFollowTheFixedColumns) {
  // Columns 2-10 under f9.3: digits without a point carry three implied decimals; a point
  // fixes the value.  The H2O line is free format: only its first number counts.
  const std::string blocks = block("implied decimals", "   3   0   0   1",
                                   {spline("-1", "QUARTZ"), spline("2500", "CALCITE"),
                                    spline("25.", "CALCITE"), " -2 H2O H2O\r\n"});
  int nreac = 0, wetrxn = -1;
  read(rxnfile(" 1 0", blocks), nreac, wetrxn);
  EXPECT_EQ(wetrxn, 1);  // the H2O term needs the solvent, whatever iwet says
  EXPECT_DOUBLE_EQ(reac2.cmin(1, 1), -0.001);
  EXPECT_DOUBLE_EQ(reac2.cmin(1, 2), 2.5);
  EXPECT_EQ(reac2.cmin(1, 3), 25.0);
  EXPECT_EQ(reac2.ch2o(1), -2.0);
}

// The need for solvent properties: iwet = 1 always asks for it; iwet = 0 is taken only when
// no reaction holds H2O or an aqueous species (a file written for a dry set of reactions and
// then edited by hand would otherwise give every row a false aqueous-range marker).
TEST_F(ReactionFile, SolventNeedFollowsTheReactionsWhenIwetSaysNone) {
  const std::string dry = block("dry", "   1   0   1   0", {spline("-1.000", "CALCITE"), spline("1.000", "CO2,g")});
  const std::string aqs = block("aqueous", "   1   1   0   0", {spline("-1.000", "QUARTZ"), spline("1.000", "SiO2,aq")});
  const std::string h2o = block("water", "   1   0   0   1", {spline("-1.000", "QUARTZ"), " 0 H2O H2O\r\n"});
  struct Case {
    const char* name;
    std::string counts, blocks;
    int wetrxn;
  };
  const std::vector<Case> cases = {
      {"iwet 0, minerals and gases only", " 1 0", dry, 0},
      {"iwet 0, an aqueous species", " 1 0", aqs, 1},
      {"iwet 0, H2O with a zero coefficient in the second reaction", " 2 0", dry + h2o, 1},
      {"iwet 1, minerals and gases only", " 1 1", dry, 1},
      {"iwet 2, minerals and gases only", " 1 2", dry, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int nreac = 0, wetrxn = -1;
    read(rxnfile(c.counts, c.blocks), nreac, wetrxn);
    closeu(io.rfunit);
    EXPECT_EQ(wetrxn, c.wetrxn);
  }
}

// A coefficient beyond the range of a double is an unreadable field, as is the same value on
// the free-format H2O line.
TEST_F(ReactionFile, CoefficientsBeyondTheRangeOfADoubleAreFatal) {
  expectfatal(setup, "big.rxn",
              rxnfile(" 1 0", block("big", "   1   0   0   0", {spline("1e400", "QUARTZ")})), readrf,
              "unit 41 \\(file big\\.rxn\\): Value overflowed during floating point read \\(item 1, field "
              "\"    1e400\"\\)");
  expectfatal(
      setup, "bigw.rxn",
      rxnfile(" 1 0", block("big", "   1   0   0   1", {spline("1", "QUARTZ"), " 1D999 H2O H2O\r\n"})),
      readrf, "unit 41 \\(file bigw\\.rxn\\): Bad real number in item 1 of list input \\(\"1D999\"\\)");
}

TEST_F(ReactionFile, TenSpeciesOfAClassAreAccepted) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back(spline(std::to_string(i) + ".000", "QUARTZ"));
  for (int i = 1; i <= 10; ++i) lines.push_back(spline("1.000", "CO2,g"));
  int nreac = 0, wetrxn = 0;
  read(rxnfile(" 1 0", block("ten of each", "  10   0  10   0", lines)), nreac, wetrxn);
  EXPECT_EQ(reac2.nm(1), 10);
  EXPECT_EQ(reac2.ng(1), 10);
  EXPECT_EQ(reac2.cmin(1, 10), 10.0);
  EXPECT_EQ(reac2.rmin(1, 10), reac2.rmin(1, 1));
  EXPECT_EQ(reac2.rgas(1, 10), reac2.rgas(1, 1));
}

TEST_F(ReactionFile, NamesMustMatchExactlyAndInTheirClass) {
  const std::string gases = "CO2,g (gas), O2,g (gas), CH4,g (gas), H2,g (gas), S2,g (gas)";
  struct Wrong {
    const char* counts;
    const char* name;
    std::string closest;  // the names suggested, from the whole database
  };
  const Wrong wrong[] = {
      {"   1   0   0   0", "quartz", "QUARTZ (mineral), QUARTZ_HP11 (mineral)"},  // case
      {"   1   0   0   0", " QUARTZ", "QUARTZ (mineral)"},  // leading blank
      {"   1   0   0   0", "QUAR TZ", "QUARTZ (mineral)"},  // inner blank
      {"   1   0   0   0", "CO2,g", gases},                 // a gas among the minerals
      {"   0   1   0   0", "CO2,g", gases},                 // a gas among the aqueous species
      {"   0   0   1   0", "CO2,aq",                        // an aqueous species among the gases
       "CO2,aq (aqueous), O2,aq (aqueous), CO2,g (gas), SiO2,aq (aqueous), H2,aq (aqueous)"},
  };
  for (const Wrong& w : wrong) {
    SCOPED_TRACE(w.name);
    const std::string blocks = block("wrong", w.counts, {spline("-1.000", w.name)});
    expectstop(rxnfile(" 1 0", blocks), notfound(" 1", w.name, w.closest));
  }
}

// The titles of the reactions of the test's run, for the stop hook below.
const Reac1* readtitles = nullptr;

// Stop hook that adds the titles of the reactions read so far to the console text.
void dumptitles(int status) {
  std::string s = takestring(6);
  for (int r = 1; r <= 2; ++r) s += "[" + std::string(readtitles->rtitle(r).trimmed()) + "]";
  std::fwrite(s.data(), 1, s.size(), stderr);
  std::fflush(stderr);
  _exit(status);
}

TEST_F(ReactionFile, MissingSpeciesInReactionThreeStopsAfterTwoWereRead) {
  const std::string blocks =
      block("first", "   1   0   0   0", {spline("-1.000", "QUARTZ")}) +
      block("second", "   0   1   0   0", {spline("1.000", "H+")}) +
      block("third", "   0   2   0   0", {spline("1.000", "Na+"), spline("1.000", "NOSUCHION")}) +
      block("fourth", "   1   0   0   0", {spline("1.000", "QUARTZ")});
  readtitles = &reac1;
  expectexit(setup, "rx.rxn", rxnfile(" 4 1", blocks), readrf, 1,
             exactly(rxnprompt + unbalanced("1", "first", "Si -1, O -2") +
                     unbalanced("2", "second", "H +1, charge +1") + notfound(" 3", "NOSUCHION", "") +
                     "[first][second]"),
             dumptitles);
}

TEST_F(ReactionFile, CountsBeyondTheRecordsAreRejectedBeforeTheirLinesAreRead) {
  const std::string ok = block("fine", "   1   0   0   0", {spline("-1.000", "QUARTZ")});
  auto nreacmsg = [](const std::string& n) {
    return "\n Number of reactions in reaction file (" + n +
           ")\n lies outside 0 to MAXRXN (3000).\n"
           " Revise reaction file.\n";
  };
  // The counts of reaction 2 are read after the balance line of reaction 1.
  auto countmsg = [](const std::string& r, const std::string& cls, const std::string& n,
                     const std::string& lim) {
    std::string c = cls;
    c.resize(15, ' ');
    return unbalanced("1", "fine", "Si -1, O -2") + "\n Reaction " + r + ": number of " + c + "\n (" + n +
           ") lies outside 0 to " + lim + ".\n Revise reaction file.\n";
  };
  // The second reaction's species lines are missing: the count alone must stop the run.
  expectstop(rxnfile("3001 0", ok), nreacmsg("  3001"));
  expectstop(rxnfile("-1 0", ok), nreacmsg("    -1"));
  expectstop(rxnfile(" 2 0", ok + block("big", "  11   0   0   0", {})),
             countmsg("   2", "minerals", "    11", "10"));
  expectstop(rxnfile(" 2 0", ok + block("big", "   0  11   0   0", {})),
             countmsg("   2", "aqueous species", "    11", "10"));
  expectstop(rxnfile(" 2 0", ok + block("big", "   0   0  12   0", {})),
             countmsg("   2", "gases", "    12", "10"));
  expectstop(rxnfile(" 2 0", ok + block("neg", "  -1   0   0   0", {})),
             countmsg("   2", "minerals", "    -1", "10"));
  expectstop(rxnfile(" 2 0", ok + block("neg", "   0   0  -3   0", {})),
             countmsg("   2", "gases", "    -3", "10"));
  expectstop(rxnfile(" 2 0", ok + block("two", "   0   0   0   2", {})),
             countmsg("   2", "H2O terms", "     2", " 1"));
}

TEST_F(ReactionFile, NoReactionsAndUnreadableCounts) {
  int nreac = -1, wetrxn = -1;
  read(rxnfile(" 0 1", ""), nreac, wetrxn);
  EXPECT_EQ(nreac, 0);
  EXPECT_EQ(wetrxn, 1);
  expectfatal(setup, "bad.rxn", rxnfile(" 1 0", block("bad", "   1   x   0   0", {})), readrf,
              "unit 41 \\(file bad\\.rxn\\).*item 2");
  expectfatal(setup, "short.rxn",
              rxnfile(" 2 0", block("only one", "   1   0   0   0", {spline("1", "QUARTZ")})), readrf,
              "unit 41 \\(file short\\.rxn\\).*End of file");
}

TEST_F(ReactionFile, SourceMenuAndFileNameAreAskedAgain) {
  writefile("rx.rxn", rxnfile(" 1 0", block("one", "   1   0   0   0", {spline("1", "QUARTZ")})));
  console("0\n3\n1\nmissing.rxn\nrx.rxn\n");
  int nreac = 0, wetrxn = 0;
  getrxn(setup, nreac, wetrxn);
  const std::string menu =
      "\n choose file option for specifying reactions \n      1 = use an existing reaction file\n"
      "      2 = build a new reaction file:\n\n";
  const std::string fail = "\n nonexistant file or invalid specifications ... try again\n\n";
  // The coefficient "1" reads as 0.001 under f9.3.
  EXPECT_EQ(takestring(6), menu + menu + menu + rxnprompt + fail + rxnprompt +
                               unbalanced("1", "one", "Si +0.001, O +0.002"));
  EXPECT_EQ(nreac, 1);
  EXPECT_EQ(fnames.rxnnam, "rx.rxn");
}

}  // namespace
