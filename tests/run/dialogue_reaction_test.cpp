// Reaction dialogue: parse, the species entry with its re-prompts and replacements, the
// confirmation, iwet, the limits, and the saved reaction file read back by readrf.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogue_support.h"
#include "records/setup.h"
#include "run/reaction_dialogue.h"
#include "run/setup.h"
#include "slots/lookup.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

// A small direct-access database: two minerals without transition, one with, a gas and two
// aqueous species; only the name records are filled.
struct Spc {
  // The two texts that go into an entry's name record; the other records of an entry stay blank.
  const char* name;
  const char* form;
};
// The order fixes the record numbers below: minerals without a transition, the one with a
// transition, the gas, then the aqueous species. Moving an entry means changing tinylen, the
// constants and both header records.
const Spc tinyspc[] = {{"CORUNDUM", "Al2O3"}, {"LIME", "CaO"}, {"QUARTZ", "SiO2"},
                       {"CO2,g", "CO2"},      {"H+", "H+"},    {"SiO2,aq", "SiO2"}};
const int tinylen[] = {7, 7, 8, 6, 6, 6};  // records per entry
// Two header records come first, so the first entry starts at 3. Each later start adds the length
// of the entry before it: 3 + 7 = 10, 10 + 7 = 17, 17 + 8 = 25, 25 + 6 = 31, 31 + 6 = 37.
constexpr int RECCOR = 3, RECLIM = 10, RECQTZ = 17, RECCO2 = 25, RECHP = 31, RECSIO = 37;

// Pads text to the fixed record length. The text must not be longer than 114 characters, because
// the unsigned subtraction would wrap round to a huge count.
std::string record(const std::string& text) { return text + std::string(114 - text.size(), ' '); }

void writetinydb() {
  // The first header record holds the number of entries in each class, the second the record where
  // each class starts. The two empty classes have count 0 and point to 25, where the next filled
  // class begins. SetUp puts the same twelve numbers into rlimit.
  std::string db = record("    2    1    0    0    1    2") + record("    3   17   25   25   25   31");
  for (int k = 0; k < 6; ++k) {
    db += record(" " + Text<20>(tinyspc[k].name).str() + Text<30>(tinyspc[k].form).str());
    // Starts at 1 because the name record is already written. The blank records keep the following
    // entries at their expected places.
    for (int j = 1; j < tinylen[k]; ++j) db += record("");
  }
  // Records follow each other without line ends, so record n starts at byte (n - 1) * 114. The
  // temporary stream closes at the end of the statement, before the database is opened for
  // reading.
  std::ofstream("tiny.dat", std::ios::binary) << db;
}

// Gives each test the tiny database, opened and loaded, and a run() that plays one whole reaction
// dialogue.
class ReactionDialogue : public DialogueTest {
 protected:
  // The order counts: the base fixture is set up first, then the file is written, and rlimit is
  // filled before opendb, which passes it to loaddb.
  void SetUp() override {
    DialogueTest::SetUp();
    writetinydb();
    rlimit = Rlimit{2, 1, 0, 0, 1, 2, RECCOR, RECQTZ, RECCO2, RECCO2, RECCO2, RECHP};
    opendb();
    // With isat 0 and iopt 2 the conditions alone do not call for water, so wetrxn depends on the
    // species entered unless a test changes these two.
    icon.isat = 0;
    icon.iopt = 2;
  }
  // Also called by tests after closeall, which closes the database along with everything else. A
  // failed ASSERT leaves only this function, so loaddb is then skipped while the calling test goes
  // on.
  void opendb() {
    dbfile = "tiny.dat";
    ASSERT_TRUE(openf(io.conout, io.dbunit, dbfile, 1, 2, 1, 114));
    loaddb(dbmem, rlimit, dbfile.trimmed());
  }
  // Run makerf on the answers.  Returned: the console text.
  std::string run(const std::string& answers, int& nreac, int& wetrxn) {
    script(answers);
    makerf(setup, nreac, wetrxn);
    return console();
  }
};

// coeff and specie count only when ok is true. toolng tells why a line was refused for length: 1
// for the number, 2 for the name, 0 otherwise.
struct ParseCase {
  const char* line;
  bool ok;
  double coeff;
  const char* specie;
  int toolng;
};

// A number is an optional sign, digits and at most one point, with at least one digit, and a blank
// must follow it; exponents are refused. Words after the name are ignored, and a missing name
// gives an empty one. Number and name may each have 20 characters: the 20-digit number passes, the
// 21-digit one sets toolng to 1.
const std::vector<ParseCase> parsecases = {
    {"-1   QUARTZ", true, -1.0, "QUARTZ", 0},
    {"   +5 H+", true, 5.0, "H+", 0},
    {"5. LIME", true, 5.0, "LIME", 0},
    {".5 LIME", true, 0.5, "LIME", 0},
    {"-0.5 LIME", true, -0.5, "LIME", 0},
    {"-1 QUARTZ and more words", true, -1.0, "QUARTZ", 0},
    {"0 done", true, 0.0, "done", 0},
    {"0", true, 0.0, "", 0},
    {"12345678901234567890 X", true, 12345678901234567890.0, "X", 0},
    {"1 ABCDEFGHIJKLMNOPQRST", true, 1.0, "ABCDEFGHIJKLMNOPQRST", 0},
    {"1.5e3 QUARTZ", false, 0, "", 0},
    {"1..5 QUARTZ", false, 0, "", 0},
    {"- QUARTZ", false, 0, "", 0},
    {"-", false, 0, "", 0},
    {". LIME", false, 0, "", 0},
    {"+. LIME", false, 0, "", 0},
    {"--1 LIME", false, 0, "", 0},
    {"1-2 LIME", false, 0, "", 0},
    {"1,LIME", false, 0, "", 0},
    {"QUARTZ -1", false, 0, "", 0},
    {"", false, 0, "", 0},
    {"123456789012345678901 X", false, 0, "", 1},
    {"1 ABCDEFGHIJKLMNOPQRSTU", false, 0, "", 2},
};

TEST(ParseTypedPair, AcceptsPlainDecimalsAndRejectsEverythingElse) {
  for (const ParseCase& c : parsecases) {
    SCOPED_TRACE(c.line);
    // The starting values match no expected result, so an accepted line must set all its outputs.
    // The line "0" shows this for the name, which has to change from "untouched" to empty.
    double coeff = -99.0;
    Text<20> specie("untouched");
    int toolng = -1;
    const bool ok = parse(Text<80>(c.line), coeff, specie, 80, toolng);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(toolng, c.toolng);
    if (c.ok) {
      EXPECT_EQ(coeff, c.coeff);
      EXPECT_EQ(specie, c.specie);
    }
  }
}

// The number needs a blank after it within the 80 columns. A 5 in column 80 has none and is
// refused; in column 79 it is ended by the blank in column 80 and is accepted with an empty name.
TEST(ParseTypedPair, NumberRunningToTheEndOfTheLineIsRejected) {
  double coeff = 0;
  Text<20> specie;
  int toolng = 0;
  EXPECT_FALSE(parse(Text<80>(std::string(79, ' ') + "5"), coeff, specie, 80, toolng));
  EXPECT_TRUE(parse(Text<80>(std::string(78, ' ') + "5"), coeff, specie, 80, toolng));
  EXPECT_EQ(coeff, 5.0);
  EXPECT_EQ(specie, "");
}

const char* ILLDEF = "\n ill-defined [coeff species] pair; try again\n\n";

// One reaction through every kind of typed line: rejected numbers, a misspelt name listed and
// replaced, two H2O lines, then the confirmation with reactants first.
TEST_F(ReactionDialogue, EntryRejectsBadPairsListsUnknownNamesAndKeepsTheLastH2O) {
  int nreac = 0, wetrxn = -1;
  const std::string out = run(
      "1\nquartz solubility\n1.5e3 QUARTZ\n1..5 QUARTZ\n-\n-1   QUARTZ\n1 SIO2,AQ\n2 H2O\n-2 H2O\n"
      "0 done\n1 SiO2,aq\n0\ny\nn\n",
      nreac, wetrxn);
  EXPECT_EQ(countof(out, ILLDEF), 3) << out;
  // Names are matched with their case, so SIO2,AQ is not found although SiO2,aq is offered as the
  // closest name.
  EXPECT_NE(out.find("\n the following species were not\n found in database tiny.dat            \n\n"
                     "     SIO2,AQ             \n"
                     "       closest names in the database: SiO2,aq (aqueous)\n"
                     "\n input new [coeff  species] pairs\n"
                     " to replace these incorrect entries\n (conclude with [0 done]) \n\n"),
            std::string::npos)
      << out;
  // Negative coefficients come first. H2O stands among the reactants here because the second H2O
  // line, -2, took the place of the first, 2.
  EXPECT_NE(out.find("\n reaction  1 stoichiometry:\n\n"
                     "       -1.000   QUARTZ                 SiO2                          \n"
                     "       -2.000   H2O                    H2O                           \n"
                     "        1.000   SiO2,aq                SiO2                          \n"
                     "\n is this correct? (y/n)\n\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(nreac, 1);
  EXPECT_EQ(reac1.rtitle(1), "quartz solubility");
  EXPECT_EQ(reac2.nm(1), 1);
  EXPECT_EQ(reac2.cmin(1, 1), -1.0);
  // The records keep a species by its record number in the database, not by its name. Both indices
  // start at 1: the reaction, then the species within its class.
  EXPECT_EQ(reac2.rmin(1, 1), RECQTZ);
  // QUARTZ is the mineral with a transition, so the reaction is marked.
  EXPECT_EQ(reac2.trnrxn(1), 1);
  EXPECT_EQ(reac2.na(1), 1);
  EXPECT_EQ(reac2.raqs(1, 1), RECSIO);
  EXPECT_EQ(reac2.ng(1), 0);
  // Two H2O lines still count as one, with the later coefficient.
  EXPECT_EQ(reac2.nw(1), 1);
  EXPECT_EQ(reac2.ch2o(1), -2.0);
  EXPECT_EQ(wetrxn, 1);
  EXPECT_EQ(saveif.hasrf, 0);
}

// The prompts of one reaction, exactly as the user sees them.
TEST_F(ReactionDialogue, PromptsAreExact) {
  // The 0 is refused as a number of reactions without any message, which is why the first prompt
  // appears twice in the expected text.
  int nreac = 0, wetrxn = 0;
  const std::string out = run("0\n1\nlime\n-1 LIME\n0\ny\nn\n", nreac, wetrxn);
  EXPECT_EQ(out,
            "\n specify number of reactions to be processed: \n\n"
            "\n specify number of reactions to be processed: \n\n"
            "\n input title for reaction  1 of  1:\n\n"
            "\n enter [coeff  species] pairs, separated by\n blanks, one pair per line, for reaction  1\n"
            " (conclude with [0 done]) \n\n"
            "\n reaction  1 stoichiometry:\n\n"
            "       -1.000   LIME                   CaO                           \n"
            "\n is this correct? (y/n)\n\n"
            "\n would you like to save these reactions to a file (y/n)\n\n");
}

// The confirmation lists reactants, then products, each in the order minerals, gases,
// aqueous species; a no starts the species over with the counts cleared.
TEST_F(ReactionDialogue, ConfirmationListsReactantsFirstAndNoStartsTheEntryOver) {
  int nreac = 0, wetrxn = 0;
  // The first entry mixes classes and signs on purpose and is then answered with no. The second
  // entry has only two minerals, so anything left of the gas or the aqueous species would show in
  // the counts.
  const std::string out =
      run("1\nmixed\n1 H+\n1 CO2,g\n-1 LIME\n2 CORUNDUM\n-3 CORUNDUM\n0\nn\n-1 LIME\n1 CORUNDUM\n0\ny\nn\n", nreac,
          wetrxn);
  // Cuts the text at the first confirmation question, so lines of the second listing cannot
  // satisfy the search.
  const std::string first = out.substr(0, out.find("is this correct?"));
  const std::vector<std::string> order = {
      "       -1.000   LIME                   CaO                           \n",
      "       -3.000   CORUNDUM               Al2O3                         \n",
      "        2.000   CORUNDUM               Al2O3                         \n",
      "        1.000   CO2,g                  CO2                 \n",
      "        1.000   H+                     H+                            \n"};
  // Each search begins where the previous match ended, so the lines must be found in this order
  // and not merely somewhere.
  std::size_t at = 0;
  for (const std::string& line : order) {
    const std::size_t found = first.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " in\n" << first;
    at = found + line.size();
  }
  // A no repeats the species entry but not the title.
  EXPECT_EQ(countof(out, " input title for reaction "), 1);
  EXPECT_EQ(countof(out, " enter [coeff  species] pairs"), 2);
  EXPECT_EQ(reac2.nm(1), 2);
  // Within a class the species keep the order in which they were typed: LIME first, then CORUNDUM.
  EXPECT_EQ(reac2.rmin(1, 1), RECLIM);
  EXPECT_EQ(reac2.rmin(1, 2), RECCOR);
  EXPECT_EQ(reac2.na(1), 0);
  EXPECT_EQ(reac2.ng(1), 0);
  EXPECT_EQ(reac2.trnrxn(1), 0);
  EXPECT_EQ(wetrxn, 0);
}

// iwet: the conditions decide first, then H2O or an aqueous species in some reaction.
TEST_F(ReactionDialogue, IwetFollowsConditionsThenSolventSpecies) {
  struct Case {
    const char* name;
    int isat, iopt;
    const char* pairs;
    int wetrxn;
  };
  // Either isat 1 or iopt 1 gives 1 whatever the species are. With isat 0 and iopt 2 it takes H2O
  // or an aqueous species; a gas or minerals alone give 0.
  const std::vector<Case> cases = {
      {"saturation, minerals only", 1, 1, "-1 CORUNDUM\n1 LIME\n", 1},
      {"saturation by pressure, minerals only", 1, 2, "-1 CORUNDUM\n", 1},
      {"density, minerals only", 0, 1, "-1 CORUNDUM\n", 1},
      {"pressure, minerals only", 0, 2, "-1 CORUNDUM\n", 0},
      {"pressure, gas", 0, 2, "-1 CO2,g\n", 0},
      {"pressure, H2O", 0, 2, "-1 LIME\n1 H2O\n", 1},
      {"pressure, aqueous", 0, 2, "-1 H+\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    icon.isat = c.isat;
    icon.iopt = c.iopt;
    int nreac = 0, wetrxn = -1;
    // Wraps the pairs into a full script: one reaction, a title, the pairs, the closing 0, yes to
    // the confirmation and no to saving.
    run(std::string("1\nr\n") + c.pairs + "0\ny\nn\n", nreac, wetrxn);
    EXPECT_EQ(wetrxn, c.wetrxn);
  }
}

// Saved on the saturation curve, a reaction of minerals only carries iwet = 1 in the file.
TEST_F(ReactionDialogue, SavedFileOnTheSaturationCurveHasIwetOne) {
  // Set before the run, because makerf works out iwet from the conditions as well as from the
  // species.
  icon.isat = 1;
  icon.iopt = 1;
  int nreac = 0, wetrxn = 0;
  run("1\nminerals only\n-1 CORUNDUM\n1 LIME\n0\ny\ny\nsat.rxn\n", nreac, wetrxn);
  closeall();
  const std::string file = readfile("sat.rxn");
  // The whole file is compared byte for byte, with CR LF ends. After the header come the line with
  // nreac and iwet, a blank line, the title in 80 columns behind one blank, the four counts, and
  // one line per species. A class with count 0 adds no line.
  const std::string lines =
      " Line 1:  nreac, iwet            (free format)\r\n"
      " Line 2:  [blank]                (free format)\r\n"
      " Line 3:  descriptive title      (a80)\r\n"
      " Line 4:  nm, na, ng, nw         (free format)\r\n"
      " nm Lines:  coeff  mname  mform  (1x,f9.3,2x,a20,2x,a30)\r\n"
      " na Lines:  coeff  aname  aform  (1x,f9.3,2x,a20,2x,a30)\r\n"
      " ng Lines:  coeff  gname  gform  (1x,f9.3,2x,a20,2x,a30)\r\n"
      " [1 Line:   coeff  H2O    H2O]   (1x,f9.3,2x,a20,2x,a30)\r\n"
      "\r\n"
      "*** each of the nreac reaction blocks\r\n"
      "*** contains 3+nm+ng+na+nw lines\r\n"
      "\r\n" +
      std::string(55, '*') +
      "\r\n"
      "\r\n"
      "  1  1\r\n"
      "\r\n " +
      Text<80>("minerals only").str() +
      "\r\n"
      "   2   0   0   0\r\n"
      "    -1.000  CORUNDUM              Al2O3                         \r\n"
      "     1.000  LIME                  CaO                           \r\n";
  EXPECT_EQ(file, lines);
}

// Reactions saved by the dialogue and read back by readrf give the same records.
TEST_F(ReactionDialogue, SavedReactionsReadBackTheSame) {
  int nreac = 0, wetrxn = 0;
  // The first reaction uses all classes, with two minerals, two aqueous species, a gas and H2O
  // typed in mixed order. The second has the same mineral on both sides. All coefficients fit into
  // three decimals, so the file can hold them exactly.
  run("2\nquartz and friends\n-1 QUARTZ\n-0.25 CO2,g\n1 SiO2,aq\n2 H+\n-1.5 H2O\n3 LIME\n0\ny\n"
      "second\n-1 CORUNDUM\n1 CORUNDUM\n0\ny\ny\nr.rxn\n",
      nreac, wetrxn);
  // Without a saved file the read-back below would have nothing to open, so the test stops here.
  ASSERT_EQ(saveif.hasrf, 1);
  EXPECT_EQ(fnames.rxnnam, "r.rxn");
  // A copy of one reaction, independent of the records. c and rec run in step, with the minerals
  // first, then the aqueous species, then the gases.
  struct Snap {
    Text<80> title;
    int nm, na, ng, nw, trn;
    double ch2o;
    std::vector<double> c;
    std::vector<int> rec;
  };
  auto snap = [this](int r) {
    Snap s{reac1.rtitle(r), reac2.nm(r), reac2.na(r), reac2.ng(r), reac2.nw(r), reac2.trnrxn(r),
           reac2.ch2o(r), {}, {}};
    for (int i = 1; i <= s.nm; ++i) s.c.push_back(reac2.cmin(r, i)), s.rec.push_back(reac2.rmin(r, i));
    for (int i = 1; i <= s.na; ++i) s.c.push_back(reac2.caqs(r, i)), s.rec.push_back(reac2.raqs(r, i));
    for (int i = 1; i <= s.ng; ++i) s.c.push_back(reac2.cgas(r, i)), s.rec.push_back(reac2.rgas(r, i));
    return s;
  };
  const Snap made[2] = {snap(1), snap(2)};
  closeall();
  // The file stores names, not record numbers, so the database that closeall shut must be open
  // again for readrf to find the species.
  opendb();
  // Spoils the counts, so values left over from the dialogue cannot be taken for ones that were
  // read.
  for (int r = 1; r <= 2; ++r) reac2.nm(r) = reac2.na(r) = reac2.ng(r) = reac2.nw(r) = reac2.trnrxn(r) = -1;
  script("r.rxn\n");
  int n2 = 0, w2 = -1;
  readrf(setup, n2, w2);
  EXPECT_EQ(n2, 2);
  EXPECT_EQ(w2, wetrxn);
  EXPECT_EQ(wetrxn, 1);
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    const Snap got = snap(r);
    // The records count reactions from 1 and the array of copies from 0.
    EXPECT_EQ(got.title, made[r - 1].title);
    EXPECT_EQ(got.nm, made[r - 1].nm);
    EXPECT_EQ(got.na, made[r - 1].na);
    EXPECT_EQ(got.ng, made[r - 1].ng);
    EXPECT_EQ(got.nw, made[r - 1].nw);
    EXPECT_EQ(got.trn, made[r - 1].trn);
    EXPECT_EQ(got.ch2o, made[r - 1].ch2o);
    EXPECT_EQ(got.c, made[r - 1].c);
    EXPECT_EQ(got.rec, made[r - 1].rec);
  }
  // Fixed numbers guard against both sides being wrong in the same way, since the comparison above
  // would not notice that.
  EXPECT_EQ(made[0].nm, 2);
  EXPECT_EQ(made[0].trn, 1);
  EXPECT_EQ(made[0].na, 2);
  EXPECT_EQ(made[0].ng, 1);
  EXPECT_EQ(made[0].ch2o, -1.5);
}

// A hundred reactions do not fit the two-column count: it is written wider and reads back.
TEST_F(ReactionDialogue, HundredReactionsAreSavedWithAWiderCountField) {
  std::string answers = "100\n";
  // Each reaction takes four lines: title, one pair, the closing 0 and the yes.
  for (int r = 1; r <= 100; ++r) answers += "t" + std::to_string(r) + "\n-1 LIME\n0\ny\n";
  int nreac = 0, wetrxn = 0;
  run(answers + "y\nbig.rxn\n", nreac, wetrxn);
  closeall();
  const std::string file = readfile("big.rxn");
  // With one reaction this line reads "  1  1". A three-digit count makes the field grow while the
  // blanks in front of it stay. The second number is 0 because LIME alone needs no water.
  EXPECT_NE(file.find("\r\n\r\n  100  0\r\n"), std::string::npos);
  opendb();
  script("big.rxn\n");
  int n2 = 0, w2 = -1;
  readrf(setup, n2, w2);
  EXPECT_EQ(n2, 100);
  EXPECT_EQ(reac1.rtitle(100), "t100");
  EXPECT_EQ(reac2.rmin(100, 1), RECLIM);
}

// Input beyond what the records hold is refused with a message, and the dialogue goes on.
TEST_F(ReactionDialogue, LimitsAreRefusedWithAMessage) {
  // 3001 is one above the limit and is refused; the 1 after it is accepted and the dialogue runs
  // on normally.
  int nreac = 0, wetrxn = 0;
  std::string out = run("3001\n1\nr\n-1 LIME\n0\ny\nn\n", nreac, wetrxn);
  EXPECT_NE(out.find("\n at most 3000 reactions can be processed; try again\n\n"), std::string::npos);
  EXPECT_EQ(nreac, 1);

  std::string eleven = "1\nr\n";
  // Types 11 species of each class in turn, so each class refuses just its last one and the
  // messages must appear once each.
  for (int i = 1; i <= 11; ++i) eleven += "1 LIME\n1 CO2,g\n-1 H+\n";
  out = run(eleven + "0\ny\nn\n", nreac, wetrxn);
  for (const char* cls : {"minerals", "gases", "aqueous species"})
    EXPECT_EQ(countof(out, std::string("\n a reaction holds at most 10 ") + cls + "; pair ignored\n\n"), 1) << cls;
  EXPECT_EQ(reac2.nm(1), 10);
  EXPECT_EQ(reac2.ng(1), 10);
  EXPECT_EQ(reac2.na(1), 10);

  // Number and name are each 21 characters long here, one too many. Both lines are dropped, and
  // only the third pair is stored.
  out = run("1\nr\n123456789012345678901 LIME\n1 ABCDEFGHIJKLMNOPQRSTU\n1 LIME\n0\ny\nn\n", nreac, wetrxn);
  EXPECT_NE(out.find("\n coefficient longer than 20 characters; try again\n\n"), std::string::npos);
  EXPECT_NE(out.find("\n species name longer than 20 characters; try again\n\n"), std::string::npos);
  EXPECT_EQ(reac2.nm(1), 1);

  std::string bad = "1\nr\n";
  // The list of unknown names holds 30. The 31st gets the message and is left out, so NOSUCH30 is
  // listed and NOSUCH31 is not. After the 0 the single LIME pair replaces them all.
  for (int i = 1; i <= 31; ++i) bad += "1 NOSUCH" + std::to_string(i) + "\n";
  out = run(bad + "0\n1 LIME\n0\ny\nn\n", nreac, wetrxn);
  EXPECT_EQ(countof(out, " too many species not found; enter 0 to list them"), 1);
  EXPECT_NE(out.find("     NOSUCH30"), std::string::npos);
  EXPECT_EQ(out.find("     NOSUCH31"), std::string::npos);
  EXPECT_EQ(reac2.nm(1), 1);
}

// A coefficient that the file's f9.3 field cannot hold would make the file unreadable.
TEST_F(ReactionDialogue, CoefficientTooWideForTheFileIsNotSaved) {
  int nreac = 0, wetrxn = 0;
  // Written with three decimals, -123456.000 takes 11 characters, more than the nine of the field.
  // The script gives no file name, because the refusal must come before the name is asked for.
  const std::string out = run("1\nr\n-123456 LIME\n0\ny\ny\n", nreac, wetrxn);
  EXPECT_NE(out.find("\n reaction    1 has a coefficient too large for the reaction file;\n reactions not saved\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(saveif.hasrf, 0);
  // Only the saving is refused; the run keeps the coefficient.
  EXPECT_EQ(reac2.cmin(1, 1), -123456.0);
}

// A coefficient that the file's f9.3 field would not give back as entered (more than three
// decimals) is named with its reaction and species, and nothing is saved: the run goes on
// with the exact coefficients.  Three decimals or fewer are saved and read back unchanged.
TEST_F(ReactionDialogue, CoefficientThatWouldNotReadBackIsNotSaved) {
  struct Case {
    const char* pairs;  // the typed pairs of the second reaction
    const char* name;   // the species named, "" when the file is saved
    double coef;        // its coefficient as held for the run
  };
  // Three decimals would turn -0.0004 into zero and 0.5004 into 0.500, so those rows are refused.
  // In the fifth row 2.1e0 is not a valid number and its line is dropped, leaving 1.25 as the only
  // H+ pair. In the last row -1234.125 fills the nine characters exactly.
  const std::vector<Case> cases = {
      {"-0.0004 LIME\n1 CORUNDUM\n", "LIME", -0.0004},
      {"-0.3333333 QUARTZ\n1 SiO2,aq\n", "QUARTZ", -0.3333333},
      {"-1 QUARTZ\n1 SiO2,aq\n0.5004 H2O\n", "H2O", 0.5004},
      {"-1 QUARTZ\n0.12345 CO2,g\n", "CO2,g", 0.12345},
      {"-1 QUARTZ\n1 SiO2,aq\n2.1e0 H+\n1.25 H+\n", "", 1.25},
      {"-0.001 LIME\n-1234.125 CORUNDUM\n", "", -1234.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    // The previous row may have saved r.rxn and left it open. It is closed and removed, as an
    // existing name would be refused, and then the database is opened again.
    closeall();
    std::filesystem::remove("r.rxn");
    opendb();
    int nreac = 0, wetrxn = 0;
    // The first reaction can always be saved, so the message has to name reaction 2.
    const std::string out =
        run(std::string("2\nfirst\n-1 LIME\n1 LIME\n0\ny\nsecond\n") + c.pairs + "0\ny\ny\nr.rxn\n", nreac, wetrxn);
    EXPECT_EQ(nreac, 2);
    const Text<20> name(c.name);
    if (*c.name != '\0') {
      EXPECT_NE(out.find("\n reaction    2 species " + name.str() +
                         "\n has a coefficient with more than three decimals,\n which the reaction file "
                         "cannot hold; reactions not saved\n\n"),
                std::string::npos)
          << out;
      EXPECT_EQ(saveif.hasrf, 0);
      EXPECT_FALSE(std::filesystem::exists("r.rxn"));
    } else {
      EXPECT_EQ(saveif.hasrf, 1);
      EXPECT_TRUE(std::filesystem::exists("r.rxn"));
    }
    // The run keeps the coefficient exactly as typed.
    double held = 0.0;
    // Looks for the coefficient through all classes, because the rows put it in different ones.
    // held starts at 0, which no row expects, so a coefficient that was changed or lost fails the
    // check. H2O has no list and is looked at separately.
    for (int i = 1; i <= reac2.nm(2); ++i)
      if (reac2.cmin(2, i) == c.coef) held = c.coef;
    for (int i = 1; i <= reac2.na(2); ++i)
      if (reac2.caqs(2, i) == c.coef) held = c.coef;
    for (int i = 1; i <= reac2.ng(2); ++i)
      if (reac2.cgas(2, i) == c.coef) held = c.coef;
    if (reac2.nw(2) == 1 && reac2.ch2o(2) == c.coef) held = c.coef;
    EXPECT_EQ(held, c.coef);
    if (saveif.hasrf == 1) {
      // Reads the same four places before and after the read-back. The fifth row fills one mineral
      // and both aqueous places, the last row both mineral places.
      const std::vector<double> typed = {reac2.cmin(2, 1), reac2.cmin(2, 2), reac2.caqs(2, 1), reac2.caqs(2, 2)};
      closeall();
      opendb();
      script("r.rxn\n");
      int n2 = 0, w2 = 0;
      readrf(setup, n2, w2);
      EXPECT_EQ((std::vector<double>{reac2.cmin(2, 1), reac2.cmin(2, 2), reac2.caqs(2, 1), reac2.caqs(2, 2)}), typed);
    }
  }
}

}  // namespace
