// The programs as a new user meets them after cmake --install: run from a folder of their own,
// the default database found beside the installed program, long file names taken whole, the
// CSV file, the species list, the closest names and the balance line, the options, and the
// re-asked question at a terminal.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/fault_harness.h"
#include "e2e/installed_harness.h"

namespace {

// Installed programs and a working folder beside the prefix, holding no database.
class Installed : public ::testing::Test {
 protected:
  fs::path prefix, work;
  std::string veltraq, kelvaconv, h2oprops;

  void SetUp() override {
    prefix = installprefix();
    work = scratchdir("work");
    veltraq = (prefix / "bin" / "veltraq").string();
    kelvaconv = (prefix / "bin" / "kelvaconv").string();
    h2oprops = (prefix / "bin" / "h2oprops").string();
    ASSERT_TRUE(fs::exists(veltraq));
  }
  RunResult run(const std::string& args, const std::string& input, const std::string& env = "") {
    return runin(work, env, "'" + veltraq + "' " + args, input);
  }
};

const std::string dbquestion = "\n would you like to use the default thermodynamic database? (y/n)\n\n";
const std::string cannotfind = " Cannot find dkelvahp.dat";

TEST_F(Installed, EverythingTheUserNeedsIsInstalled) {
  for (const char* f : {"bin/veltraq", "bin/kelvaconv", "bin/h2oprops", "share/veltraq/dkelvahp.dat",
                        "share/veltraq/kelvahp.txt", "share/veltraq/ds62_covariance.csv", "share/man/man1/veltraq.1", "share/man/man1/kelvaconv.1",
                        "share/man/man1/h2oprops.1", "share/doc/veltraq/README.md",
                        "share/doc/veltraq/examples/demo-isobars.answers", "share/doc/veltraq/examples/demo.rxn"}) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(fs::is_regular_file(prefix / f));
  }
}

// Where the answer y finds the database: beside the installed program from any folder, in the
// folder of VELTRAQ_DATA when the installed one is gone, nowhere when neither holds it.
TEST_F(Installed, TheDefaultDatabaseIsFoundFromAnyFolder) {
  writefile(work / "r.rxn", quartzrxn());
  const std::string answers = toreaction + "r.rxn\nout.tab\n1\n";
  RunResult r = run("", answers);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(hastail(r.out, completed)) << r.out;
  EXPECT_EQ(r.out.find(cannotfind), std::string::npos);
  const std::string tab = readfile(work / "out.tab");
  EXPECT_NE(tab.find("THERMODYNAMIC DATABASE: dkelvahp.dat"), std::string::npos);
  EXPECT_NE(tab.find("QUARTZ = SiO2,aq"), std::string::npos);

  // The installed database moved into a folder named by VELTRAQ_DATA.
  const fs::path data = scratchdir("data");
  fs::rename(prefix / "share/veltraq/dkelvahp.dat", data / "dkelvahp.dat");
  fs::remove(work / "out.tab");
  r = run("", answers, "VELTRAQ_DATA='" + data.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(work / "out.tab"));

  // Neither: the dialogue says it cannot find the default and asks for a name.
  fs::remove(work / "out.tab");
  r = run("", "y\nnone1\nnone2\nnone3\nnone4\n", "VELTRAQ_DATA=");
  EXPECT_NE(r.out.find("\n" + cannotfind + "        \n enter correct filename: \n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("I am tired of looking for this file"), std::string::npos);
}

// A 60-character output path and a long database path are taken whole; the tabulation header
// shows the first 20 characters of each name, as its 20-character fields always did.
TEST_F(Installed, LongNamesAreTakenWhole) {
  const std::string tabname = "results/quartz_solubility_at_two_kilobars_on_isobars_now.tab";
  ASSERT_EQ(tabname.size(), 60u);
  const std::string prefixname = "results/quartz_solubility_at_two_kilobars_on_isobars_now";
  fs::create_directory(work / "results");
  writefile(work / "quartz_in_pure_water_reaction_file.rxn", quartzrxn());
  const std::string db = (prefix / "share/veltraq/dkelvahp.dat").string();
  ASSERT_GT(db.size(), 20u);
  const RunResult r = run("", "n\n" + db + "\n1\n1\n1\nquartz_in_pure_water_reaction_file.rxn\n" + tabname +
                                  "\n2\n" + prefixname + "\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string tab = readfile(work / tabname);
  ASSERT_FALSE(tab.empty()) << r.out;
  EXPECT_NE(tab.find("chemical reactions: quartz_in_pure_water\r\n"), std::string::npos);
  EXPECT_NE(tab.find("THERMODYNAMIC DATABASE: " + db.substr(0, 20) + "\r\n"), std::string::npos);
  EXPECT_NE(tab.find("(this file): results/quartz_solub\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(work / (prefixname + ".kxy")));
  EXPECT_FALSE(fs::exists(work / "results/quartz_solub"));

  // The converter's names: the installed text database by its absolute path, a long new name.
  const std::string out = "results/direct_access_copy_of_the_shipped_database.dat";
  const RunResult c = runin(work, "", "'" + kelvaconv + "'",
                            (prefix / "share/veltraq/kelvahp.txt").string() + "\n" + out + "\n");
  EXPECT_EQ(c.status, 0) << c.out << c.err;
  EXPECT_EQ(readfile(work / out), readfile(db));
}

// The CSV file beside the tabulation file, read back with Python's csv module against the
// rows of the tabulation file; a second run refuses to replace it.
TEST_F(Installed, CsvFileHoldsTheTabulationRows) {
#ifndef PYTHON_EXE
  GTEST_SKIP() << "no Python interpreter";
#else
  const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/tabulation";
  // Isochores with every marker, a dry run with cautions and transitions, species with missing
  // data, the saturation curve and the EQ3/6 grid.
  for (const char* name : {"wet", "dry", "missing", "sat", "eq36"}) {
    SCOPED_TRACE(name);
    for (const char* ext : {".con", ".rxn"})
      if (fs::exists(fixtures / (std::string(name) + ext)))
        fs::copy_file(fixtures / (std::string(name) + ext), work / (std::string(name) + ext));
    const std::string answers = readfile(fixtures / (std::string(name) + ".answers"));
    const std::string db = std::string(name) == "missing" ? (fixtures / "missing.txt").string() : "";
    if (!db.empty()) {
      const RunResult c = runin(work, "", "'" + kelvaconv + "'", db + "\nmissing.dat\n");
      ASSERT_EQ(c.status, 0) << c.out;
    }
    const RunResult r = run("--csv", answers);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string tab = (work / (std::string(name) + ".tab")).string();
    const RunResult check = runin(work, "", std::string("'") + PYTHON_EXE + "' '" + VELTRAQ_SOURCE_DIR +
                                                "/tests/e2e/check_csv.py' '" + tab + "' '" + tab + ".csv'", "");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
  }
#endif
}

// The CSV file is a new file like every output: with --csv a tabulation name whose CSV name
// exists is refused when it is given, like an existing tabulation file, and asked for again;
// the existing CSV file keeps its bytes and no tabulation file is made of the refused name.
TEST_F(Installed, AnExistingCsvFileIsNotReplaced) {
  writefile(work / "r.rxn", quartzrxn());
  writefile(work / "out.tab.csv", "mine\n");
  const RunResult r = run("--csv", toreaction + "r.rxn\nout.tab\nnew.tab\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\n specify name for tabulated output file:\n\n\n file exists: out.tab.csv ... try again\n\n"
                       "\n specify name for tabulated output file:\n\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(hastail(r.out, completed)) << r.out;
  EXPECT_EQ(readfile(work / "out.tab.csv"), "mine\n");
  EXPECT_FALSE(fs::exists(work / "out.tab"));
  EXPECT_NE(readfile(work / "new.tab.csv").find("QUARTZ = SiO2,aq"), std::string::npos);
  // Without --csv the name is free to use.
  const RunResult plain = run("", toreaction + "r.rxn\nout.tab\n1\n");
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(readfile(work / "out.tab").find("QUARTZ = SiO2,aq"), std::string::npos);
}

TEST_F(Installed, UnivariantCsvHasTheColumnsOfItsTables) {
  const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/univariant";
  for (const char* f : {"isobars.con", "kysil_qtz.rxn"}) fs::copy_file(fixtures / f, work / f);
  const RunResult r = run("--csv", "y\n2\nisobars.con\n1\nkysil_qtz.rxn\nu.tab\n1\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::istringstream csv(readfile(work / "u.tab.csv"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(csv, l);) lines.push_back(l);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "reaction,title,logK,P_bar,T_C,density,dG,dH,dS,dV,dCp,status,sigma_logK");
  // A curve point found, with sigma_logK from the installed covariance (17.23 cal/mol at
  // 376.626 °C), and one whose log K lies outside the bounding range.
  const std::vector<std::string> want = {
      "1,KYANITE = SILLIMANITE,-0.000,1000.000,376.626,0.000,0.,1799.,2.8,5.6,-0.4,ok,0.005796",
      "2,\"QUARTZ = SiO2,aq\",-3.000,1000.000,,,,,,,,LOG K NOT FOUND: 200.000 <= T <= 1200.000,"};
  for (const std::string& w : want) EXPECT_NE(std::find(lines.begin(), lines.end(), w), lines.end()) << w;
}

// The installed man page and README name every column of the CSV header the program writes,
// for tables of properties and for univariant runs, in their descriptions of --csv.
TEST_F(Installed, TheDocumentsNameEveryCsvColumn) {
  const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/univariant";
  for (const char* f : {"isobars.con", "kysil_qtz.rxn"}) fs::copy_file(fixtures / f, work / f);
  writefile(work / "r.rxn", quartzrxn());
  ASSERT_EQ(run("--csv", toreaction + "r.rxn\ngrid.tab\n1\n").status, 0);
  ASSERT_EQ(run("--csv", "y\n2\nisobars.con\n1\nkysil_qtz.rxn\nu.tab\n1\n").status, 0);
  std::vector<std::string> headers;
  for (const char* csv : {"grid.tab.csv", "u.tab.csv"}) {
    const std::string text = readfile(work / csv);
    headers.push_back(text.substr(0, text.find('\n')));
  }
  struct DocCase {
    const char* file;
    const char* from;  // the description of the CSV file runs from here
    const char* to;    // to the first of this after it
  };
  const std::vector<DocCase> docs = {
      {"share/man/man1/veltraq.1", ".B \\-\\-csv", "\n.TP"},
      {"share/doc/veltraq/README.md", "The CSV file has one header line", "\n\n"},
  };
  for (const DocCase& d : docs) {
    const std::string text = readfile(prefix / d.file);
    const std::size_t begin = text.find(d.from);
    ASSERT_NE(begin, std::string::npos) << d.file;
    const std::string section = text.substr(begin, text.find(d.to, begin) - begin);
    const auto isword = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string& header : headers) {
      std::istringstream cols(header);
      for (std::string col; std::getline(cols, col, ',');) {
        SCOPED_TRACE(std::string(d.file) + ": " + col);
        bool found = false;
        for (std::size_t at = section.find(col); at != std::string::npos && !found; at = section.find(col, at + 1))
          found = (at == 0 || !isword(section[at - 1])) &&
                  (at + col.size() == section.size() || !isword(section[at + col.size()]));
        EXPECT_TRUE(found);
      }
    }
  }
}

// sigma_logK comes from the covariance beside the database the run read: a database of the
// working folder without one leaves the column empty; a malformed one stops the CSV file.
TEST_F(Installed, TheCovarianceBesideTheDatabaseGivesSigmaLogK) {
  const fs::path fixtures = fs::path(VELTRAQ_SOURCE_DIR) / "tests/e2e/fixtures/univariant";
  for (const char* f : {"isobars.con", "kysil_qtz.rxn"}) fs::copy_file(fixtures / f, work / f);
  fs::copy_file(prefix / "share/veltraq/dkelvahp.dat", work / "dkelvahp.dat");
  const std::string answers = "y\n2\nisobars.con\n1\nkysil_qtz.rxn\nu.tab\n1\n";
  const RunResult r = run("--csv", answers);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string csv = readfile(work / "u.tab.csv");
  EXPECT_NE(csv.find("\n1,KYANITE = SILLIMANITE,-0.000,1000.000,376.626,0.000,0.,1799.,2.8,5.6,-0.4,ok,\n"), std::string::npos) << csv;
  fs::remove(work / "u.tab.csv");
  fs::remove(work / "u.tab");
  writefile(work / "ds62_covariance.csv", "name_i,name_j,cov_cal2\nKYANITE,KYANITE,-1\n");
  const RunResult bad = run("--csv", answers);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "veltraq: cannot write u.tab.csv: ds62_covariance.csv: line 2: the variance of KYANITE is negative\n");
  EXPECT_FALSE(fs::exists(work / "u.tab.csv"));
}

struct ListCase {
  const char* args;
  std::vector<std::string> present, absent;
};

TEST_F(Installed, ListPrintsTheMatchingSpecies) {
  const ListCase cases[] = {
      {"--list calc", {"mineral  CALCITE               CaCO3"}, {"QUARTZ", "DOLOMITE"}},
      // The minerals with an ordering term, after the aqueous species in the file, are minerals.
      {"--list _hp11", {"mineral  QUARTZ_HP11           SiO2", "mineral  CALCITE_HP11          CaCO3"}, {"QUARTZ  "}},
      {"--list CO3", {"CALCITE", "DOLOMITE", "CO3-2", "HCO3-"}, {"QUARTZ"}},  // formulas count too
      {"--list", {"QUARTZ", "CO2,g", "SiO2,aq", "gas      ", "aqueous  "}, {}},
      {"--list nosuchthing", {}, {"mineral", "gas ", "aqueous"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = run(c.args, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "class    name                  formula");
    for (const std::string& p : c.present) EXPECT_NE(r.out.find(p), std::string::npos) << p << "\n" << r.out;
    for (const std::string& a : c.absent) EXPECT_EQ(r.out.find(a), std::string::npos) << a << "\n" << r.out;
  }
  // --database names the database; one that cannot be opened is an error.
  fs::copy_file(prefix / "share/veltraq/dkelvahp.dat", work / "copy.dat");
  EXPECT_NE(run("--list QUARTZ --database copy.dat", "").out.find("QUARTZ"), std::string::npos);
  const RunResult bad = run("--list --database nosuch.dat", "");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "veltraq: cannot open the database nosuch.dat\n");
}

// A misspelt species names the closest entries, from a reaction file and from the dialogue.
TEST_F(Installed, SpeciesNotFoundListsTheClosestNames) {
  std::string rxn = quartzrxn();
  rxn.replace(rxn.find("QUARTZ  "), 8, "Calcite ");
  writefile(work / "r.rxn", rxn);
  RunResult r = run("", toreaction + "r.rxn\n");
  EXPECT_NE(r.out.find(" Reaction  1 species Calcite             \n not found in database"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n closest names in the database: CALCITE (mineral), CALCITE_HP11 (mineral), HALITE (mineral), "
                      "ALBITE (mineral), BRUCITE (mineral)\n"),
            std::string::npos)
      << r.out;

  r = run("", "y\n1\n1\n2\n1\ncarbon dioxide\n-1 CO2\n0\n");
  EXPECT_NE(r.out.find("     CO2                 \n"
                       "       closest names in the database: CO2,g (gas), CO2,aq (aqueous), Ca+2 (aqueous), "
                       "Cl- (aqueous), CO3-2 (aqueous)\n"),
            std::string::npos)
      << r.out;
}

// The balance line of a reaction entered with a wrong coefficient; the run goes on.
TEST_F(Installed, UnbalancedReactionIsNamedAndTheRunGoesOn) {
  const std::string line =
      "\n reaction 1 (QUARTZ = 2 SiO2,aq) is not balanced (products minus reactants): Si +1, O +2\n";
  const RunResult r = run("", "y\n1\n1\n2\n1\nQUARTZ = 2 SiO2,aq\n-1 QUARTZ\n2 SiO2,aq\n0\ny\nn\nout.tab\n1\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find(line + "\n is this correct? (y/n)\n"), std::string::npos) << r.out;
  EXPECT_EQ(countof(r.out, "is not balanced"), 1);
  EXPECT_TRUE(hastail(r.out, completed));

  // Balanced, and a half-reaction with its electron left out: charge alone.
  const RunResult ok = run("", "y\n1\n1\n2\n1\nQUARTZ = SiO2,aq\n-1 QUARTZ\n1 SiO2,aq\n0\ny\nn\nok.tab\n1\n");
  EXPECT_EQ(ok.out.find("is not balanced"), std::string::npos) << ok.out;
  const RunResult half = run("", "y\n1\n1\n2\n1\nH2,aq = 2 H+\n-1 H2,aq\n2 H+\n0\ny\nn\nhalf.tab\n1\n");
  EXPECT_NE(half.out.find("\n reaction 1 (H2,aq = 2 H+) is not balanced (products minus reactants): charge +2\n"),
            std::string::npos)
      << half.out;
}

struct OptionCase {
  const char* program;  // veltraq, kelvaconv, h2oprops
  const char* args;
  int status;
  const char* outstart;  // standard output starts with this
  const char* err;       // standard error
};

TEST_F(Installed, HelpVersionAndWrongArguments) {
  const OptionCase cases[] = {
      {"veltraq", "--help", 0, "Usage: veltraq", ""},
      {"veltraq", "--version", 0, "veltraq 1.0.0\n", ""},
      {"kelvaconv", "--help", 0, "Usage: kelvaconv", ""},
      {"kelvaconv", "--version", 0, "kelvaconv 1.0.0\n", ""},
      {"h2oprops", "--help", 0, "Usage: h2oprops", ""},
      {"h2oprops", "--version", 0, "h2oprops 1.0.0\n", ""},
      {"veltraq", "--bogus", 1, "", "veltraq: unknown argument '--bogus' (veltraq --help lists the options)\n"},
      {"veltraq", "--database", 1, "", "veltraq: option --database needs a path (veltraq --help lists the options)\n"},
      {"kelvaconv", "x", 1, "", "kelvaconv: unknown argument 'x' (kelvaconv --help lists the options)\n"},
      {"h2oprops", "-x", 1, "", "h2oprops: unknown argument '-x' (h2oprops --help lists the options)\n"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args);
    const RunResult r = runin(work, "", "'" + (prefix / "bin" / c.program).string() + "' " + c.args, "");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out.substr(0, std::string(c.outstart).size()), c.outstart);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_TRUE(fs::is_empty(work));  // no option left a file behind
}

// h2oprops --header: one line naming the 53 columns, then the lines as without it.
TEST_F(Installed, WaterHeaderNamesEveryColumn) {
  const std::string req = "0 2 25 1 0\n1 1 100 0 0\n";
  const RunResult plain = runin(work, "", "'" + h2oprops + "'", req);
  const RunResult r = runin(work, "", "'" + h2oprops + "' --header", req);
  EXPECT_EQ(r.status, 0);
  const std::string head = r.out.substr(0, r.out.find('\n') + 1);
  EXPECT_EQ(r.out.substr(head.size()), plain.out);
  std::istringstream h(head), first(plain.out.substr(0, plain.out.find('\n')));
  std::vector<std::string> names, values;
  for (std::string w; h >> w;) names.push_back(w);
  for (std::string w; first >> w;) values.push_back(w);
  ASSERT_EQ(names.size(), 53u);
  EXPECT_EQ(values.size(), 53u);
  EXPECT_EQ(names[0], "error");
  EXPECT_EQ(names[3], "T");
  EXPECT_EQ(names[7], "A");
  EXPECT_EQ(names[31], "tcond");  // the thermal conductivity of the one-phase state
  EXPECT_EQ(names[52], "XBorn_liq");
}

// At a terminal a letter where a number is asked for, and a menu number out of range, are named
// in one line and the question comes again; from a pipe the letter stays fatal.
TEST_F(Installed, TerminalAsksAgain) {
  const std::string menu =
      " choose file option for specifying reaction-independent parameters: \n"
      "      1 = select one of three default files\n"
      "      2 = select an existing non-default file\n"
      "      3 = build a new file:\n\n";
  writefile(work / "r.rxn", quartzrxn());
  const RunResult r = runterminal(veltraq, work,
                                  {{"(y/n)\n\n", "y"},
                                   {menu, "abc"},
                                   {menu, "7"},
                                   {menu, "1"},
                                   {"3 = EQ3/6 one-phase/sat grid:\n\n", "x1"},
                                   {"3 = EQ3/6 one-phase/sat grid:\n\n", "1"},
                                   {"2 = build a new reaction file:\n\n", "1"},
                                   {"specify name of reaction file:\n\n", "r.rxn"},
                                   {"specify name for tabulated output file:\n\n", "out.tab"},
                                   {"KaleidaGraph format\n\n", "1"}});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("abc\n expected a whole number, not \"abc\"; please answer again\n\n" + menu), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("7\n 7 is not one of the choices 1 to 3\n\n" + menu), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("x1\n expected a whole number, not \"x1\"; please answer again\n"), std::string::npos)
      << r.out;
  EXPECT_TRUE(hastail(r.out, completed)) << r.out;

  const RunResult piped = run("", "y\nabc\n");
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.out.find("please answer again"), std::string::npos);
  EXPECT_NE(piped.err.find("unit 5"), std::string::npos);
  const RunResult outofrange = run("", "y\n7\n");
  EXPECT_EQ(outofrange.out.find("is not one of the choices"), std::string::npos);
  EXPECT_EQ(countof(outofrange.out, menu), 2);
}

}  // namespace
