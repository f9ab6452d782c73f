// Conditions dialogue: every branch, its re-prompts and messages, and the saved file read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_support.h"
#include "records/setup.h"
#include "run/setup.h"

using namespace veltraq;

namespace {

// Everything the dialogue and the reader fill, for comparing a dialogue run with a read-back.
struct Filled {
  // Held by value, so a Filled keeps what the dialogue produced while the live records are cleared
  // and filled again by the read-back.
  Icon icon;
  Grid grid;
  // These two are no part of the records: makecf and readcf hand them back through their last two
  // arguments, so they travel beside the copies.
  int wetcon = 0, unirun = 0;
};

Filled filled(const Setup& setup, int wetcon, int unirun) {
  return Filled{setup.icon, setup.grid, wetcon, unirun};
}

// The EXPECT checks let one mismatch pass on to the next, so a failure shows all differing fields.
// The icon values of a decide which grid fields are compared, so a should be the dialogue's own
// result and b the read-back.
void expectsame(const Filled& a, const Filled& b) {
  EXPECT_EQ(a.icon.isat, b.icon.isat);
  EXPECT_EQ(a.icon.iopt, b.icon.iopt);
  EXPECT_EQ(a.icon.iplot, b.icon.iplot);
  EXPECT_EQ(a.icon.univar, b.icon.univar);
  EXPECT_EQ(a.icon.noninc, b.icon.noninc);
  EXPECT_EQ(a.icon.lvsopt, b.icon.lvsopt);
  EXPECT_EQ(a.icon.epsopt, b.icon.epsopt);
  EXPECT_EQ(a.icon.gfnopt, b.icon.gfnopt);
  EXPECT_EQ(a.wetcon, b.wetcon);
  EXPECT_EQ(a.unirun, b.unirun);
  const Grid &g = a.grid, &h = b.grid;
  // A list of unequal points is held in oddv1 and oddv2, numbered from 1, and the range fields are
  // then left out of the comparison. With isat 1 the user types one value per point instead of a
  // pair, so oddv2 is skipped too.
  if (a.icon.noninc > 0) {
    for (int i = 1; i <= a.icon.noninc; ++i) {
      EXPECT_EQ(g.oddv1(i), h.oddv1(i)) << "point " << i;
      if (a.icon.isat == 0) {
        EXPECT_EQ(g.oddv2(i), h.oddv2(i)) << "point " << i;
      }
    }
    return;
  }
  EXPECT_EQ(g.isomin, h.isomin);
  EXPECT_EQ(g.isomax, h.isomax);
  EXPECT_EQ(g.isoinc, h.isoinc);
  EXPECT_EQ(g.v2min, h.v2min);
  EXPECT_EQ(g.v2max, h.v2max);
  EXPECT_EQ(g.v2inc, h.v2inc);
  EXPECT_EQ(g.niso, h.niso);
  EXPECT_EQ(g.nv2, h.nv2);
  // A logK range is asked for only on the univariant path, so it is compared only there.
  if (a.icon.univar == 1) {
    EXPECT_EQ(g.Kmin, h.Kmin);
    EXPECT_EQ(g.Kmax, h.Kmax);
    EXPECT_EQ(g.Kinc, h.Kinc);
    EXPECT_EQ(g.nlogk, h.nlogk);
  }
}

// The first n lines of a text file, without their CR LF ends.
std::vector<std::string> headlines(const std::string& text, int n) {
  // Fewer than n lines come back when the text runs out, and a last piece without CR LF is
  // dropped. A file written with bare LF ends therefore gives an empty list and fails the
  // comparison with the expected lines.
  std::vector<std::string> out;
  std::size_t at = 0;
  while (static_cast<int>(out.size()) < n) {
    const std::size_t e = text.find("\r\n", at);
    if (e == std::string::npos) break;
    out.push_back(text.substr(at, e - at));
    // Steps over both end characters: in "ab\r\ncd\r\n" the first end is found at 2, so the next
    // search starts at 4, on the "c".
    at = e + 2;
  }
  return out;
}

// Adds the read-back check to the shared dialogue fixture. A test runs makecf on scripted answers,
// takes a Filled from the records, and passes it here with the file name it gave in the script.
class ConditionsDialogue : public DialogueTest {
 protected:
  // Read the saved file name back with readcf into fresh records: they must equal made.
  void expectreadsback(const std::string& name, const Filled& made) {
    closeall();
    // Starting from empty records means a field that readcf leaves unset cannot pass by still
    // holding the dialogue's value.
    icon = Icon{};
    grid = Grid{};
    // readcf asks for the file name as a user would be asked, so the name is the whole script.
    script(name + "\n");
    // Neither value is ever expected to be -1, so a result that readcf fails to set shows up in
    // the comparison.
    int wetcon = -1, unirun = -1;
    readcf(setup, wetcon, unirun);
    expectsame(made, filled(setup, wetcon, unirun));
  }
};

// The parentheses matter: with braces the list constructor would be chosen and the string would be
// two characters, those with codes 66 and '*'.
const std::string STARS(66, '*');
// The first header line is the same for all branches, so it is kept out of the table rows.
const std::string LINE1 = " Line 1 (free format): isat, iopt, iplot, univar, noninc";

// One path through the dialogue with its expected outcome. Rows are filled by position, so a field
// added or moved here must be added or moved in each row as well.
struct Branch {
  const char* name;
  const char* answers;  // the dialogue up to and including the save answer and file name
  int isat, iopt, iplot, univar, noninc;
  // Checked only when noninc is 0, and nlogk only when univar is 1 too; the zeros in the list rows
  // are placeholders.
  int niso, nv2, nlogk;
  // In these rows wetcon is 0 exactly where isat is 0 and iopt is 2, and unirun is 1 exactly where
  // univar is 1.
  int wetcon, unirun;
  std::vector<std::string> head;  // header lines 2-4 and data line 1 of the saved file
};

// A uniform range counts both ends: 0,350,25 gives 350 / 25 + 1 = 15 values, and -4,4,0.5 gives
// 17. A falling range such as 1000,0,-100 counts the same way and gives 11. In list rows the
// header names the last data line, noninc + 1, so three values give "i=2.. 4". Unused header lines
// are filled with stars, which keeps the first data line in fifth place.
const std::vector<Branch> branches = {
    {"sat_T_uniform", "2\n1\n1\n0,350,25\ny\nc.con\n", 1, 1, 3, 0, 0, 1, 15, 0, 1, 0,
     {" Line 2 (free format): v2min, v2max, v2inc", STARS, STARS, "   1   1   3   0   0"}},
    {"sat_P_uniform", "2\n2\n1\n20,220,10\ny\nc.con\n", 1, 2, 3, 0, 0, 1, 21, 0, 1, 0,
     {" Line 2 (free format): v2min, v2max, v2inc", STARS, STARS, "   1   2   3   0   0"}},
    {"sat_T_unequal", "2\n1\n2\n0.01\n100\n373.9\n0\ny\nc.con\n", 1, 1, 3, 0, 3, 0, 0, 0, 1, 0,
     {" Lines i=2.. 4 (free format): oddv1(i)", STARS, STARS, "   1   1   3   0   3"}},
    {"sat_P_unequal", "2\n2\n2\n1\n100.1\n220\n0\ny\nc.con\n", 1, 2, 3, 0, 3, 0, 0, 0, 1, 0,
     {" Lines i=2.. 4 (free format): oddv1(i)", STARS, STARS, "   1   2   3   0   3"}},
    {"isochores", "1\n1\n1\n1\n0.5,1.0,0.1\n100,500,100\ny\nc.con\n", 0, 1, 1, 0, 0, 6, 5, 0, 1, 0,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): v2min, v2max, v2inc", STARS,
      "   0   1   1   0   0"}},
    {"isotherms_density", "1\n1\n2\n1\n100,500,100\n0.5,1.0,0.1\ny\nc.con\n", 0, 1, 2, 0, 0, 5, 6, 0, 1, 0,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): v2min, v2max, v2inc", STARS,
      "   0   1   2   0   0"}},
    {"isobars", "1\n2\nn\n1\n1\n500,5000,500\n0,1000,100\ny\nc.con\n", 0, 2, 1, 0, 0, 10, 11, 0, 0, 0,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): v2min, v2max, v2inc", STARS,
      "   0   2   1   0   0"}},
    {"isobars_descending", "1\n2\nN\n1\n1\n5000,500,-500\n1000,0,-100\ny\nc.con\n", 0, 2, 1, 0, 0, 10, 11, 0,
     0, 0,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): v2min, v2max, v2inc", STARS,
      "   0   2   1   0   0"}},
    {"isotherms_pairs", "1\n2\nn\n2\n2\n25,1\n100,500\n300.5,1000\n0,0\ny\nc.con\n", 0, 2, 2, 0, 3, 0, 0, 0,
     0, 0, {" Lines i=2.. 4 (free format): oddv1(i), oddv2(i)", STARS, STARS, "   0   2   2   0   3"}},
    {"isochores_pairs", "1\n1\n1\n2\n0.9,25\n0.7,300\n0,0\ny\nc.con\n", 0, 1, 1, 0, 2, 0, 0, 0, 1, 0,
     {" Lines i=2.. 3 (free format): oddv1(i), oddv2(i)", STARS, STARS, "   0   1   1   0   2"}},
    {"univariant_isobars", "1\n2\ny\n1\n500,5000,500\n-4,4,0.5\n0,1000\ny\nc.con\n", 0, 2, 1, 1, 0, 10, 0, 17,
     0, 1,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): Kmin, Kmax, Kinc",
      " Line 4 (free format): v2min, v2max", "   0   2   1   1   0"}},
    {"univariant_isotherms", "1\n2\nY\n2\n100,500,100\n0,-2,-1\n100,5000\ny\nc.con\n", 0, 2, 2, 1, 0, 5, 0, 3,
     0, 1,
     {" Line 2 (free format): isomin, isomax, isoinc", " Line 3 (free format): Kmin, Kmax, Kinc",
      " Line 4 (free format): v2min, v2max", "   0   2   2   1   0"}},
};

// Each branch fills the records it should, saves the file in its layout, and readcf reads
// the saved file back into the very same records.
TEST_F(ConditionsDialogue, EachBranchFillsRecordsAndSavesAFileThatReadsBackTheSame) {
  for (const Branch& b : branches) {
    SCOPED_TRACE(b.name);
    closeall();
    // An existing file name is refused and asked for again, so a c.con left by the previous branch
    // would use up the script. Closing everything first lets go of that file before it is removed.
    std::filesystem::remove("c.con");
    icon = Icon{};
    grid = Grid{};
    script(b.answers);
    int wetcon = -1, unirun = -1;
    makecf(setup, wetcon, unirun);
    EXPECT_EQ(icon.isat, b.isat);
    EXPECT_EQ(icon.iopt, b.iopt);
    EXPECT_EQ(icon.iplot, b.iplot);
    EXPECT_EQ(icon.univar, b.univar);
    EXPECT_EQ(icon.noninc, b.noninc);
    // Packs three options into one number: lvsopt 1, epsopt 4 and gfnopt 3 give 100 + 40 + 3. The
    // dialogue never asks for them, so the result is the same in each branch.
    EXPECT_EQ(icon.lvsopt * 100 + icon.epsopt * 10 + icon.gfnopt, 143);
    if (b.noninc == 0) {
      EXPECT_EQ(grid.niso, b.niso);
      EXPECT_EQ(grid.nv2, b.nv2);
      if (b.univar == 1) {
        EXPECT_EQ(grid.nlogk, b.nlogk);
        // The univariant path asks only for the lower and upper bound of the second variable, so
        // there is no increment to store.
        EXPECT_EQ(grid.v2inc, 0.0);
      }
    }
    EXPECT_EQ(wetcon, b.wetcon);
    EXPECT_EQ(unirun, b.unirun);
    EXPECT_EQ(saveif.hascf, 1);
    EXPECT_EQ(fnames.connam, "c.con");
    EXPECT_EQ(eq36.eqgrid, 0);
    // Taken before expectreadsback clears the records, since afterwards the dialogue's values are
    // gone.
    const Filled made = filled(setup, wetcon, unirun);
    // The file is read directly next, so it has to be closed first for its text to be complete on
    // disk.
    closeall();

    const std::string file = readfile("c.con");
    // LINE1 and the four head entries make the five lines compared: four of header and the first
    // of data.
    std::vector<std::string> want = {LINE1};
    want.insert(want.end(), b.head.begin(), b.head.end());
    EXPECT_EQ(headlines(file, 5), want);
    expectreadsback("c.con", made);
  }
}

// Values that decimal text cannot hold exactly come back bit for bit.
TEST_F(ConditionsDialogue, SavedRealsReadBackUnchanged) {
  // The answers choose one-phase, density, isochores and unequal increments, then give three pairs
  // and the closing 0,0. The comparison is exact, so the saved text must carry enough digits to
  // bring back the same double, which can take 17 significant ones.
  script("1\n1\n1\n2\n0.1,0.3333333333333333\n0.7,1e-3\n0.123456789012345678,123456.789\n0,0\ny\np.con\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  // Stops here if the list has the wrong length, because expectsame compares points only as far as
  // noninc goes and would say little about an empty list.
  ASSERT_EQ(icon.noninc, 3);
  expectreadsback("p.con", filled(setup, wetcon, unirun));
}

// Every prompt of a path, in order and exactly as the user sees it.
TEST_F(ConditionsDialogue, PromptsOfTheUnivariantPathAreExact) {
  // The answers in order: one-phase, temperature and pressure, univariant yes, isobars, the isobar
  // range, the logK range, the temperature bounds, and no to saving.
  script("1\n2\ny\n1\n500,5000,500\n-4,4,1\n0,1000\nn\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  // The whole console text is compared, so an extra blank line or an additional message fails as
  // surely as a changed word. Typed answers are not part of this text.
  EXPECT_EQ(console(),
            "\n specify solvent phase region \n      1 = one-phase region \n"
            "      2 = liq-vap saturation curve:\n\n"
            "\n specify independent state variables: \n"
            "      1 = temperature (degC), density[H2O] (g/cc) \n"
            "      2 = temperature (degC), pressure (bars)\n\n"
            "\n would you like to use the univariant curve option;\n"
            " i.e., calculate T(logK,P) or P(logK,T)  (y/n)\n\n"
            "\n specify univariant calculation option:\n      1 = calculate T(logK,isobars), \n"
            "      2 = calculate P(logK,isotherms): \n\n"
            "\n specify ISOBARS(bars)  \n min, max, increment \n\n"
            "\n specify logK range: \n Kmin, Kmax, Kincrement: \n\n"
            "\n specify bounding TEMP(degC) range:\n Tmin, Tmax: \n\n"
            "\n would you like to save these reaction-independent\n parameters to a file (y/n):\n\n");
}

// Runs two one-phase paths: first temperature and pressure with a list of pairs, then density with
// uniform ranges. Fragments are searched for instead of the whole text, as the phase and variable
// questions are checked in full elsewhere.
TEST_F(ConditionsDialogue, PromptsOfTheTablePathsAreExact) {
  script("1\n2\nn\n2\n2\n25,1\n0,0\nn\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  const std::string out = console();
  EXPECT_NE(out.find("\n specify tablulation option:\n      1 = calculate ISOBARIC (T) tables, \n"
                     "      2 = calculate ISOTHERMAL(P) tables \n\n"
                     "\n specify table-increment option: \n"
                     "      1 = calculate tables having uniform increments\n"
                     "      2 = calculate tables having unequal increments\n\n"
                     "\n specify TEMP(degC), PRES(bars) values; \n one pair per line, concluding with 0,0:\n\n"),
            std::string::npos)
      << out;

  // Two isochores, 0.5 and 1, and three temperatures, 0, 50 and 100, are enough to reach the range
  // prompts.
  script("1\n1\n1\n1\n0.5,1,0.5\n0,100,50\nn\n");
  makecf(setup, wetcon, unirun);
  const std::string dens = console();
  EXPECT_NE(dens.find("      1 = calculate ISOCHORIC(T) tables, \n      2 = calculate ISOTHERMAL(D) tables \n"),
            std::string::npos)
      << dens;
  EXPECT_NE(dens.find("\n specify ISOCHORES(g/cc)\n min, max, increment\n\n"
                      "\n specify TEMP(degC) range\n min, max, increment\n\n"),
            std::string::npos)
      << dens;
  // The first run did ask the univariant question, so this check relies on console() giving the
  // text of the second run alone.
  EXPECT_EQ(dens.find("univariant"), std::string::npos) << "density never offers univariant curves";
}

// The pressure list is compared in full. The second run adds only what differs for a uniform
// temperature range.
TEST_F(ConditionsDialogue, PromptsOfTheSaturationPathsAreExact) {
  script("2\n2\n2\n100\n0\nn\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  EXPECT_EQ(console(),
            "\n specify solvent phase region \n      1 = one-phase region \n"
            "      2 = liq-vap saturation curve:\n\n"
            "\n specify independent liq-vap saturation variable:\n      1 = temperature (degC)\n"
            "      2 = pressure (bars)\n\n"
            "\n specify table-increment option: \n"
            "      1 = calculate tables having uniform increments\n"
            "      2 = calculate tables having unequal increments\n\n"
            "\n specify liq-vap saturation PRES(bars) values\n one per line, concluding with a zero:\n\n"
            "\n would you like to save these reaction-independent\n parameters to a file (y/n):\n\n");
  script("2\n1\n1\n0,350,25\nn\n");
  makecf(setup, wetcon, unirun);
  // On the saturation curve both lines of this prompt end in a colon, while the one-phase prompt
  // for the same range has none.
  EXPECT_NE(console().find("\n specify TEMP(degC) range:\n min, max, increment:\n\n"), std::string::npos);
}

// Each script holds one answer that is refused and then one that is accepted, so the prompt must
// appear exactly twice.
struct Reprompt {
  const char* name;
  const char* answers;
  const char* message;  // text written before the prompt comes again
  const char* prompt;   // the prompt that must be written twice
  int count;            // the count finally accepted (niso, nv2, nlogk or noninc as named)
  char which;           // 'i' niso, 'v' nv2, 'k' nlogk, 'o' noninc
};

// Each refused answer breaks one rule. The limit is 21 values, or 11 isopleths: 0,210,10 makes 22
// and 500,6000,500 makes 12. A step must divide the range and point towards max, so 0,1000,300 and
// 0,1000,-100 fail. A zero step is accepted only when min equals max, giving one value. The
// critical limit itself is allowed: 20.46,220.46,10 ends exactly on 220.46 and gives 21 pressures.
// Univariant bounds must rise, so equal ones are refused.
const std::vector<Reprompt> reprompts = {
    {"sat_T_above_critical", "2\n1\n1\n0,400,25\n0,350,25\nn\n",
     "\n Maximum saturation temperature (400.) > critical temperature (373.917).\n Revise specifications.\n",
     " specify TEMP(degC) range:", 15, 'v'},
    {"sat_P_above_critical", "2\n2\n1\n21,221,10\n20.46,220.46,10\nn\n",
     "\n Maximum saturation pressure (  221.00) > critical pressure (220.46).\n Revise specifications.\n",
     " specify PRES(bars) range:", 21, 'v'},
    {"sat_too_many", "2\n1\n1\n0,210,10\n0,200,10\nn\n",
     "\n Number of specified isopleths (  22) exceeds MAXINC ( 21).\n Revise specifications.\n",
     " specify TEMP(degC) range:", 21, 'v'},
    {"sat_zero_step", "2\n1\n1\n0,100,0\n100,100,0\nn\n",
     "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n", " specify TEMP(degC) range:", 1,
     'v'},
    {"ill_defined_trio", "1\n2\nn\n1\n1\n500,1000,500\n0,1000,300\n0,1000,250\nn\n",
     "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n", " specify TEMP(degC) range", 5,
     'v'},
    {"step_away_from_max", "1\n2\nn\n1\n1\n500,1000,500\n0,1000,-100\n0,1000,100\nn\n",
     "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n", " specify TEMP(degC) range", 11,
     'v'},
    {"twelve_isopleths", "1\n2\nn\n1\n1\n500,6000,500\n500,5500,500\n0,100,50\nn\n",
     "\n Number of specified isopleths (  12) exceeds MAXINC ( 11).\n Revise specifications.\n",
     " specify ISOBARS(bars)  ", 11, 'i'},
    {"twelve_univariant_isopleths", "1\n2\ny\n2\n0,550,50\n0,500,50\n0,1,1\n1,1000\nn\n",
     "\n Number of specified isopleths (  12) exceeds MAXINC ( 11).\n Revise specifications.\n",
     " specify ISOTHERMS(degC)", 11, 'i'},
    {"twentytwo_increments", "1\n2\nn\n1\n1\n500,1000,500\n0,1050,50\n0,1000,50\nn\n",
     "\n Number of specified increments (  22) exceeds MAXINC ( 21).\n Revise specifications.\n",
     " specify TEMP(degC) range", 21, 'v'},
    {"logk_ill_defined", "1\n2\ny\n1\n1000,1000,0\n-4,4,3\n-4,4,2\n0,1000\nn\n",
     "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n", " specify logK range: ", 5, 'k'},
    {"bounds_equal", "1\n2\ny\n1\n1000,1000,0\n0,0,0\n300,300\n0,1000\nn\n",
     "\n Tmin >= Tmax \n  revise specifications\n", " specify bounding TEMP(degC) range:", 1, 'k'},
    {"bounds_reversed", "1\n2\ny\n2\n300,300,0\n0,0,0\n5000,500\n500,5000\nn\n",
     "\n Pmin >= Pmax \n  revise specifications\n", " specify bounding PRES(bars) range:", 1, 'k'},
    {"empty_value_list", "2\n1\n2\n0\n50\n0\nn\n", "\n at least one value is needed; try again\n",
     " specify liq-vap saturation TEMP(degC) values", 1, 'o'},
    {"empty_pair_list", "1\n2\nn\n1\n2\n0,0\n500,25\n0,0\nn\n", "\n at least one value is needed; try again\n",
     " specify PRES(bars), TEMP(degC) values; ", 1, 'o'},
};

// A range that cannot be used is explained and the same prompt comes again; the next
// acceptable answer is taken.
TEST_F(ConditionsDialogue, UnusableRangesAreExplainedAndAskedAgain) {
  for (const Reprompt& r : reprompts) {
    SCOPED_TRACE(r.name);
    script(r.answers);
    int wetcon = 0, unirun = 0;
    makecf(setup, wetcon, unirun);
    const std::string out = console();
    EXPECT_NE(out.find(r.message), std::string::npos) << out;
    EXPECT_EQ(countof(out, r.prompt), 2) << out;
    // Picks the count that the repeated prompt finally filled, as named by the row's letter.
    const int got = r.which == 'i' ? grid.niso : r.which == 'v' ? grid.nv2 : r.which == 'k' ? grid.nlogk
                                                                                         : icon.noninc;
    EXPECT_EQ(got, r.count);
  }
}

// Twenty-one unequal values end the list by themselves, with the "Only" message, and are kept.
TEST_F(ConditionsDialogue, TwentyFirstPointEndsTheList) {
  // The script is built from head, then 21 lines made of a number and point, then tail. An empty
  // point gives single values, and ",500" turns each number into a pair.
  struct Case {
    const char* name;
    std::string head, point, tail;
  };
  const std::vector<Case> cases = {{"saturation values", "2\n1\n2\n", "", "n\n"},
                                   {"one-phase pairs", "1\n2\nn\n2\n2\n", ",500", "n\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answers = c.head;
    // Writes 10, 20 and so on up to 210, with no closing zero. The dialogue must stop reading by
    // itself after the last one, or the "n" meant for the save question would be read as a value.
    for (int k = 1; k <= 21; ++k) answers += std::to_string(k * 10) + c.point + "\n";
    script(answers + c.tail);
    int wetcon = 0, unirun = 0;
    makecf(setup, wetcon, unirun);
    const std::string out = console();
    EXPECT_NE(out.find("\n Only  21 coordinates separated by unequal increments\n"
                       " can be processed during one VELTRAQ execution\n\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(icon.noninc, 21);
    // 21 * 10 = 210 shows that the point that ends the list is stored and not dropped.
    EXPECT_EQ(grid.oddv1(21), 210.0);
    EXPECT_EQ(saveif.hascf, 0);
  }
}

// Menu answers outside the list and answers that are not y/n repeat the question only.
TEST_F(ConditionsDialogue, InvalidMenuAndYesNoAnswersRepeatTheQuestion) {
  // The phase question refuses 3 and 0 and takes 1; the variable question refuses 7 and takes 2.
  // After "yes", isotherms and three ranges, the save question refuses " Y", since its first
  // character is a blank, and "x", then takes "N". That gives three, two and three askings.
  script("3\n0\n1\n7\n2\nyes\n2\n0,1,1\n0,1,1\n0,1\n Y\nx\nN\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  const std::string out = console();
  EXPECT_EQ(countof(out, " specify solvent phase region "), 3);
  EXPECT_EQ(countof(out, " specify independent state variables: "), 2);
  EXPECT_EQ(countof(out, " would you like to save these reaction-independent"), 3);
  EXPECT_EQ(icon.univar, 1);  // "yes" counts as y
  EXPECT_EQ(icon.iplot, 2);
  EXPECT_EQ(saveif.hascf, 0);
}

// Declining to save writes nothing; an existing name is refused and asked for again.
TEST_F(ConditionsDialogue, SaveStepRefusesExistingFilesAndWritesNothingOnNo) {
  script("2\n1\n1\n0,350,25\nn\n");
  int wetcon = 0, unirun = 0;
  makecf(setup, wetcon, unirun);
  EXPECT_EQ(saveif.hascf, 0);
  // Holds only if the test starts in an empty directory of its own, which the fixture has to
  // provide.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));

  { std::ofstream("old.con") << "keep"; }
  // The first name exists and is refused, the second is free, so the file name prompt is expected
  // twice.
  script("2\n1\n1\n0,350,25\ny\nold.con\nnew.con\n");
  makecf(setup, wetcon, unirun);
  const std::string out = console();
  EXPECT_EQ(countof(out, "\n specify file name:\n"), 2);
  EXPECT_NE(out.find(" file exists: old.con ... try again"), std::string::npos);
  EXPECT_EQ(saveif.hascf, 1);
  EXPECT_EQ(fnames.connam, "new.con");
  closeall();
  // The old file must still hold its four bytes, which shows that the refused name was not opened
  // in a way that emptied it.
  EXPECT_EQ(readfile("old.con"), "keep");
  EXPECT_EQ(headlines(readfile("new.con"), 1), std::vector<std::string>{LINE1});
}

}  // namespace
