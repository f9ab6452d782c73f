// The installed programs lose nothing and leave nothing half-written: a standard output that
// cannot be written is a fatal diagnostic, a run that stops with status 2 removes the outputs
// it had not completed, names too long for the file system are refused whole (never cut), and
// an existing output name is named as existing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/fault_harness.h"
#include "e2e/installed_harness.h"

namespace {

class NothingLost : public ::testing::Test {
 protected:
  fs::path prefix, work;

  void SetUp() override {
    prefix = installprefix();
    work = scratchdir("work");
    ASSERT_TRUE(fs::exists(prefix / "bin" / "veltraq"));
  }
  std::string program(const char* name) const { return "'" + (prefix / "bin" / name).string() + "'"; }
  // Run in the working folder with standard output on a full device.
  RunResult tofull(const std::string& cmd, const std::string& input) {
    writefile(work / ".stdin", input);
    const std::string line = "cd '" + work.string() + "' && " + cmd + " < .stdin > /dev/full 2> .stderr";
    const int raw = std::system(line.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readfile(work / ".stderr");
    fs::remove(work / ".stdin");
    fs::remove(work / ".stderr");
    return r;
  }
  void copyexamples() {
    const fs::path ex = prefix / "share/doc/veltraq/examples";
    for (const char* f : {"isobars.con", "demo.rxn"}) fs::copy_file(ex / f, work / f);
  }
};

std::string demoanswers() { return readfile(fs::path(VELTRAQ_SOURCE_DIR) / "examples/demo-isobars.answers"); }

// Requests enough for many flushes of standard output.
std::string waterrequests(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "0 2 " + std::to_string(1 + i % 900) + " 1000 0\n";
  return s;
}

struct FullCase {
  const char* program;
  const char* args;
  std::string input;
};

// Every text a program writes on standard output, written into a full device: status 2 and the
// reason on standard error, never status 0.
TEST_F(NothingLost, AFullStandardOutputIsAFatalDiagnostic) {
  const std::string full = "standard output: write error: No space left on device\n";
  const FullCase cases[] = {
      {"veltraq", "--help", ""},
      {"veltraq", "--version", ""},
      {"veltraq", "--list", ""},
      {"veltraq", "--list calc", ""},
      {"kelvaconv", "--help", ""},
      {"kelvaconv", "--version", ""},
      {"h2oprops", "--help", ""},
      {"h2oprops", "--version", ""},
      {"h2oprops", "--header", ""},
      {"h2oprops", "", "0 2 25 1 0\n"},
      {"h2oprops", "", waterrequests(200000)},
  };
  for (const FullCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args + " (" + std::to_string(c.input.size()) + " bytes in)");
    const RunResult r = tofull(program(c.program) + " " + c.args, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string(c.program) + ": " + full);
  }
  // The dialogues write their console text through unit 6; a failed write stops them as
  // fatally, and the outputs they had opened go with them.
  copyexamples();
  RunResult r = tofull(program("veltraq"), demoanswers());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "veltraq: unit 6: write error: No space left on device\n");
  EXPECT_EQ(listdir(work), (std::set<std::string>{"isobars.con", "demo.rxn"}));
  r = tofull(program("kelvaconv"), (prefix / "share/veltraq/kelvahp.txt").string() + "\nnew.dat\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "kelvaconv: unit 6: write error: No space left on device\n");
  EXPECT_EQ(listdir(work), (std::set<std::string>{"isobars.con", "demo.rxn"}));
}

// The answer script cut after the tabulation name and after the plot prefix: status 2, and
// neither the tabulation file nor the plot files are left to refuse the next run, which
// completes with the same answers.
TEST_F(NothingLost, AStoppedRunLeavesNoOutputToRefuseTheRerun) {
  copyexamples();
  const std::string answers = demoanswers();
  const std::size_t beforeplots = answers.find("isobars.tab\n") + std::string("isobars.tab\n").size();
  for (const std::string& cut : {answers.substr(0, beforeplots), answers.substr(0, beforeplots + 2)}) {
    SCOPED_TRACE(cut);
    const RunResult r = runin(work, "", program("veltraq"), cut);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("veltraq: unit 5: End of file"), std::string::npos) << r.err;
    EXPECT_EQ(listdir(work), (std::set<std::string>{"isobars.con", "demo.rxn"}));
  }
  const RunResult again = runin(work, "", program("veltraq"), answers);
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_EQ(countof(again.out, "file exists"), 0);
  EXPECT_NE(readfile(work / "isobars.tab").find("QUARTZ"), std::string::npos);
  EXPECT_TRUE(fs::exists(work / "isobars.kxy"));

  // Files the run had completed and closed before the stop are kept: a conditions file saved
  // from the dialogue, then the end of the script.
  const fs::path dialogues = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/dialogue";
  const RunResult saved =
      runin(work, "", program("veltraq"), "y\n3\n" + readfile(dialogues / "isobars.answers") + "y\nsaved.con\n1\n");
  EXPECT_EQ(saved.status, 2);
  EXPECT_NE(readfile(work / "saved.con"), "");
}

struct NameCase {
  const char* what;
  const char* program;
  std::string answers;
  const char* question;  // asked once more after each refusal
  int refusals;
  const char* made;      // the file the accepted name made, or nullptr
};

// A name of more than 255 bytes is refused and the question asked again, whatever its
// characters (two-byte UTF-8 ones here, which a cut at 255 bytes would split); a name of
// exactly 255 bytes is taken whole.
TEST_F(NothingLost, NamesLongerThan255BytesAreAskedForAgain) {
  const std::string e = "\xc3\xa9";  // é, two bytes
  std::string utf256, ascii255 = std::string(251, 'n') + ".tab", utf255 = "a";
  for (int i = 0; i < 128; ++i) utf256 += e;
  for (int i = 0; i < 127; ++i) utf255 += e;
  ASSERT_EQ(utf256.size(), 256u);
  ASSERT_EQ(utf255.size(), 255u);
  writefile(work / "r.rxn", quartzrxn());
  const std::string txt = (prefix / "share/veltraq/kelvahp.txt").string();
  const std::vector<NameCase> cases = {
      {"tabulation", "veltraq", toreaction + "r.rxn\n" + utf256 + "\n" + ascii255 + "\n1\n",
       "specify name for tabulated output file:", 1, nullptr},
      {"tabulation of 255 UTF-8 bytes", "veltraq", toreaction + "r.rxn\n" + utf255 + "\n1\n",
       "specify name for tabulated output file:", 0, nullptr},
      {"reaction file", "veltraq", toreaction + utf256 + "\nr.rxn\nt1.tab\n1\n", "specify name of reaction file:", 1,
       "t1.tab"},
      {"conditions file", "veltraq", "y\n2\n" + std::string(300, 'c') + "\n", "specify file name:", 1, nullptr},
      {"database", "veltraq", "n\n" + utf256 + "\n" + utf256 + "x\n", "specify filename for thermodynamic database:",
       2, nullptr},
      {"converter output", "kelvaconv", txt + "\n" + utf256 + "\nnew.dat\n",
       "specify name of OUTPUT direct-access THERMODYNAMIC DATABASE:", 1, "new.dat"},
  };
  const std::string refusal = "\n the name is longer than 255 bytes ... try again\n\n";
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = runin(work, "", program(c.program), c.answers);
    EXPECT_EQ(countof(r.out, refusal), c.refusals) << r.out;
    EXPECT_EQ(countof(r.out, c.question), c.refusals + 1) << r.out;
    if (c.made) {
      EXPECT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_TRUE(fs::exists(work / c.made));
    }
  }
  // Nothing was made of a cut name; the whole names were taken.
  EXPECT_FALSE(fs::exists(work / utf256.substr(0, 255)));
  EXPECT_TRUE(fs::exists(work / ascii255));
  ASSERT_TRUE(fs::exists(work / utf255));
  // The tabulation header's 20-character field shows the first nine é whole (19 bytes), never
  // the first byte of the tenth.
  EXPECT_NE(readfile(work / utf255).find("(this file): " + utf255.substr(0, 19) + " \r\n"), std::string::npos);

  // With --csv the tabulation name leaves room for ".csv".
  const std::string tab252 = std::string(248, 'm') + ".tab", tab251 = std::string(247, 'm') + ".tab";
  const RunResult csv = runin(work, "", program("veltraq") + " --csv", toreaction + "r.rxn\n" + tab252 + "\n" + tab251 + "\n1\n");
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(countof(csv.out, "\n with --csv the name may have 251 bytes at most ... try again\n\n"), 1) << csv.out;
  EXPECT_FALSE(fs::exists(work / tab252));
  EXPECT_TRUE(fs::exists(work / (tab251 + ".csv")));
}

// An output name that exists is named as existing, in each dialogue that asks for one; a name
// that cannot be opened for another reason keeps its message.
TEST_F(NothingLost, AnExistingOutputNameIsSaidToExist) {
  writefile(work / "r.rxn", quartzrxn());
  writefile(work / "old.tab", "keep\n");
  const RunResult r = runin(work, "", program("veltraq"), toreaction + "r.rxn\nold.tab\nnodir/x.tab\nnew.tab\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\n specify name for tabulated output file:\n\n\n file exists: old.tab ... try again\n\n"
                       "\n specify name for tabulated output file:\n\n"
                       "\n nonexistant file or invalid specifications ... try again\n\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(readfile(work / "old.tab"), "keep\n");
  const RunResult c = runin(work, "", program("kelvaconv"),
                            (prefix / "share/veltraq/kelvahp.txt").string() + "\nold.tab\nnew.dat\n");
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(countof(c.out, "\n file exists: old.tab ... try again\n\n"), 1) << c.out;
}

}  // namespace

namespace {

// The mineral trace lines of a console text removed: each is a line of its own between empty
// lines (an empty line, the line, an empty line).
std::string withouttrace(const std::string& console) {
  static const std::regex trace("\n(Gmin, Gfmin[^\n]*|Old VdP=[^\n]*)\n\n");
  return std::regex_replace(console, trace, "");
}

// --quiet leaves the mineral trace lines out of the console text and nothing else; the
// tabulation, plot and CSV files are byte for byte those of the run without it.
TEST_F(NothingLost, QuietLeavesOutTheMineralTraceAlone) {
  const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/tabulation";
  for (const char* f : {"dry.con", "dry.rxn"}) fs::copy_file(fixtures / f, work / f);
  const std::string answers = "y\n2\ndry.con\n1\ndry.rxn\nloud.tab\n2\nloud\n";
  const RunResult loud = runin(work, "", program("veltraq") + " --csv", answers);
  std::string quietanswers = answers;
  for (std::size_t at; (at = quietanswers.find("loud")) != std::string::npos;) quietanswers.replace(at, 4, "hush");
  const RunResult quiet = runin(work, "", program("veltraq") + " --csv --quiet", quietanswers);
  ASSERT_EQ(loud.status, 0) << loud.err;
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_GT(countof(loud.out, "\nGmin, Gfmin"), 10);
  EXPECT_GT(countof(loud.out, "\nOld VdP="), 10);
  EXPECT_EQ(countof(quiet.out, "Gmin"), 0);
  EXPECT_EQ(countof(quiet.out, "VdP"), 0);
  std::string expected = withouttrace(loud.out);
  for (std::size_t at; (at = expected.find("loud")) != std::string::npos;) expected.replace(at, 4, "hush");
  EXPECT_EQ(quiet.out, expected);
  for (const char* ext : {".tab", ".tab.csv", ".kxy", ".gxy", ".hxy", ".sxy", ".cxy", ".vxy", ".dxy"}) {
    SCOPED_TRACE(ext);
    std::string a = readfile(work / (std::string("loud") + ext));
    std::string b = readfile(work / (std::string("hush") + ext));
    ASSERT_FALSE(a.empty());
    for (std::size_t at; (at = a.find("loud")) != std::string::npos;) a.replace(at, 4, "hush");
    EXPECT_EQ(a, b);
  }
}

}  // namespace

namespace {

struct IcritCase {
  std::string request;
  int icrit;
  double P;  // bar, the state's pressure
};

// h2oprops' icrit names the equation that computed the state.  At 386.85 °C and 240.6 bar the
// critical-region equation has no density within its bounds and HGK computes the state; the
// critical-region equation at HGK's density gives another pressure (240.795 bar), so the two
// equations are told apart by the state, and icrit must say which one it is.
TEST_F(NothingLost, IcritNamesTheEquationThatComputedTheState) {
  const RunResult hgk = runin(work, "", program("h2oprops"), "0 2 386.85 240.6 0\n");
  ASSERT_EQ(hgk.status, 0) << hgk.err;
  std::istringstream first(hgk.out);
  std::string w[6];
  for (std::string& x : w) first >> x;
  const std::string density = w[5];
  const IcritCase cases[] = {
      {"0 2 386.85 240.6 0", 0, 240.6},                  // HGK: the region's solve ends on its bound
      {"0 2 386.85 240.6 0 0", 0, 240.6},                // HGK asked for
      {"0 1 386.85 0 " + density, 1, 240.795},  // the region's equation at that density
      {"0 2 376.85 230 0", 1, 230.0},                    // the region's equation
      {"0 2 25 1 0", 0, 1.0},                            // far from the region
  };
  for (const IcritCase& c : cases) {
    SCOPED_TRACE(c.request);
    const RunResult r = runin(work, "", program("h2oprops"), c.request + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    int error = -1, isat = -1, icrit = -1;
    double T = 0.0, P = 0.0;
    in >> error >> isat >> icrit >> T >> P;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(icrit, c.icrit);
    EXPECT_NEAR(P, c.P, 5e-4);
  }
}

}  // namespace

namespace {

const std::string isobarscue = " specify ISOBARS(bars)  \n min, max, increment\n\n";
const std::string illdefined = "\n Ill-defined  min,max,increment  trio\n Revise specifications.\n";

// At a terminal an ill-defined trio is explained, and the end of the input says that the
// dialogue ended early; from a script both keep the console text they always had.
TEST_F(NothingLost, ATerminalHearsWhyAndWhenTheDialogueEnds) {
  const std::string veltraq = (prefix / "bin" / "veltraq").string();
  const std::vector<TerminalStep> toisobars = {{"(y/n)\n\n", "y"},
                                               {"3 = build a new file:\n\n", "3"},
                                               {"2 = liq-vap saturation curve:\n\n", "1"},
                                               {"pressure (bars)\n\n", "2"},
                                               {"(y/n)\n\n", "n"},
                                               {"ISOTHERMAL(P) tables \n\n", "1"},
                                               {"unequal increments\n\n", "1"}};
  std::vector<TerminalStep> steps = toisobars;
  steps.push_back({isobarscue, "100,200,30"});
  steps.push_back({isobarscue, endofinput});
  const RunResult r = runterminal(veltraq, work, steps);
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("100,200,30\n" + illdefined +
                       " (max - min) must be a whole multiple of the increment, and the increment must\n"
                       " step from min towards max (an increment of 0 only with min = max).\n\n" + isobarscue),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("veltraq: unit 5: End of file (item 1 of list input): the dialogue ended early, before its "
                       "last answer\n"),
            std::string::npos)
      << r.out;
  // The same answers from a script.
  const RunResult piped = runin(work, "", program("veltraq"), "y\n3\n1\n2\nn\n1\n1\n100,200,30\n");
  EXPECT_EQ(piped.status, 2);
  EXPECT_TRUE(hastail(piped.out, illdefined + "\n" + isobarscue)) << piped.out;
  EXPECT_EQ(piped.err, "veltraq: unit 5: End of file (item 1 of list input)\n");
  // A name question ended at the terminal.
  const RunResult named = runterminal(veltraq, work, {{"(y/n)\n\n", "n"}, {"database: \n\n", endofinput}});
  EXPECT_EQ(named.status, 2) << named.out;
  EXPECT_NE(named.out.find("veltraq: unit 5: End of file: the dialogue ended early, before its last answer\n"),
            std::string::npos)
      << named.out;
}

}  // namespace

namespace {

// The installed README tells a newcomer what the build needs and what the preset jobs are, as
// the build files say; the example files it describes have the line ends it names, and the
// switches it quotes for them are those of the files.
TEST_F(NothingLost, TheReadmeMatchesTheBuildAndTheExamples) {
  const std::string readme = readfile(prefix / "share/doc/veltraq/README.md");
  ASSERT_FALSE(readme.empty());
  const std::string lists = readfile(fs::path(VELTRAQ_SOURCE_DIR) / "CMakeLists.txt");
  const std::string presets = readfile(fs::path(VELTRAQ_SOURCE_DIR) / "CMakePresets.json");
  EXPECT_NE(lists.find("cmake_minimum_required(VERSION 3.25)"), std::string::npos);
  EXPECT_NE(readme.find("CMake 3.25 or newer"), std::string::npos);
  EXPECT_NE(readme.find("GCC 12 or newer"), std::string::npos);
  EXPECT_EQ(countof(presets, "\"jobs\": 8"), 5);  // three builds, two test runs
  EXPECT_NE(readme.find("The presets build with 8 jobs and run the tests 8 at a time"), std::string::npos);
  EXPECT_NE(readme.find("cmake --build --preset test -j 2"), std::string::npos);
  for (const char* s : {"`isat`", "`iopt`", "`iplot`", "`univar`", "`noninc`"})
    EXPECT_NE(readme.find(std::string("| ") + s + " |"), std::string::npos) << s;

  const fs::path ex = prefix / "share/doc/veltraq/examples";
  int files = 0;
  for (const auto& e : fs::directory_iterator(ex)) {
    const std::string name = e.path().filename().string(), ext = e.path().extension().string();
    if (ext != ".con" && ext != ".rxn" && ext != ".answers") continue;
    SCOPED_TRACE(name);
    ++files;
    const std::string text = readfile(e.path());
    const int lf = countof(text, "\n"), crlf = countof(text, "\r\n");
    ASSERT_GT(lf, 0);
    EXPECT_EQ(crlf, ext == ".answers" ? 0 : lf);  // CR LF throughout, or LF throughout
  }
  EXPECT_GE(files, 6);
  struct Quoted {
    const char* file;
    const char* switches;
  };
  for (const Quoted& q : {Quoted{"isobars.con", "0 2 1 0 0"}, Quoted{"points.con", "0 2 2 0 5"},
                          Quoted{"satcurve.con", "1 1 3 0 0"}, Quoted{"univar.con", "0 2 1 1 0"}}) {
    SCOPED_TRACE(q.file);
    EXPECT_NE(readme.find(std::string(q.file) + "` (" + q.switches), std::string::npos);
    std::istringstream con(readfile(ex / q.file));
    std::string line;
    for (int k = 0; k < 5; ++k) std::getline(con, line);  // four header lines, then the switches
    std::istringstream words(line);
    std::string joined;
    for (std::string w; words >> w;) joined += (joined.empty() ? "" : " ") + w;
    EXPECT_EQ(joined, q.switches);
  }
}

}  // namespace
