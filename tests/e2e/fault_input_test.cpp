// Faulty input through the real program: a reaction file that ends early, very long lines in
// files and answers, NUL bytes and non-ASCII text in names and numbers.  Each ends in a result,
// an orderly stop with its message (status 1), or the fatal diagnostic naming the unit and file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/fault_harness.h"

namespace {

const std::string rxnprompt = "\n specify name of reaction file:\n\n";

// The lines of text, each with its CR LF.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    v.push_back(text.substr(at, end - at + 2));
    at = end + 2;
  }
  return v;
}

// The reaction file cut after each of its lines: the read that meets the end of the file stops
// the run; the free-format count lines (reactions, species counts) name the list item.
TEST(FaultInput, ReactionFileEndingAfterAnyLineStops) {
  const std::vector<std::string> all = lines(quartzrxn());
  ASSERT_EQ(all.size(), 20u);
  std::string text;
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE("lines kept: " + std::to_string(k));
    auto dir = faultdir("fault_rxn_end_" + std::to_string(k), defaultdb(), {{"r.rxn", text}});
    const RunResult r = runprogram(VELTRAQ_EXE, dir, toreaction + "r.rxn\nout.tab\n1\n");
    const bool listread = k == 13 || k == 14 || k == 17;  // the next line read is a count line
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("veltraq: unit 41 (file r.rxn): End of file") +
                         (listread ? " (item 1 of list input)" : "") + "\n");
    EXPECT_TRUE(hastail(r.out, rxnprompt)) << r.out;
    EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "r.rxn"}));
    text += all[k];
  }
}

// A second reaction announced but absent, and a last line cut in the middle of its name.
TEST(FaultInput, ReactionFileShortOfItsBlocksOrCutInALine) {
  std::string two = quartzrxn();
  two.replace(two.find("  1  1\r\n"), 8, "  2  1\r\n");
  auto dir = faultdir("fault_rxn_second", defaultdb(), {{"r.rxn", two}});
  RunResult r = runprogram(VELTRAQ_EXE, dir, toreaction + "r.rxn\nout.tab\n1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "veltraq: unit 41 (file r.rxn): End of file\n");
  EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "r.rxn"}));

  const std::string q = quartzrxn();
  dir =
      faultdir("fault_rxn_cutline", defaultdb(), {{"r.rxn", q.substr(0, q.rfind("SiO2,aq") + 4)}});
  r = runprogram(VELTRAQ_EXE, dir, toreaction + "r.rxn\nout.tab\n1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(hastail(r.out, rxnprompt + "\n\n Reaction  1 species SiO2                \n"
                                         " not found in database dkelvahp.dat        \n\n"
                                         " re-run with correct database or re-create\n"
                                         " reaction file from this database.\n\n"
                                         " closest names in the database: SiO2,aq (aqueous), LIME (mineral), "
                                         "S2,g (gas), Li+ (aqueous), Ca+2 (aqueous)\n"))
      << r.out;
  EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "r.rxn"}));
}

// A run of QUARTZ = SiO2,aq on the isobars of a conditions file.
struct QuartzRun {
  RunResult r;
  std::string tab;  // the tabulation file, empty when none was written
};

const std::string isobars =
    readfile(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "examples" / "isobars.con");

QuartzRun quartzrun(const std::string& name, const std::string& con, const std::string& rxn,
                    const std::string& rxnanswer) {
  auto dir = faultdir(name, defaultdb(), {{"c.con", con}, {"r.rxn", rxn}});
  QuartzRun run;
  run.r = runprogram(VELTRAQ_EXE, dir, "y\n2\nc.con\n1\n" + rxnanswer + "\nout.tab\n1\n");
  if (std::filesystem::exists(dir / "out.tab")) run.tab = readfile(dir / "out.tab");
  return run;
}

// Very long lines are read like their short forms: what lies beyond the fields is ignored.
TEST(FaultInput, VeryLongLinesGiveTheResultsOfTheirShortForms) {
  const QuartzRun plain = quartzrun("fault_long_plain", isobars, quartzrxn(), "r.rxn");
  ASSERT_EQ(plain.r.status, 0) << plain.r.err;
  ASSERT_TRUE(hastail(plain.r.out, completed));
  ASSERT_NE(plain.tab, "");

  std::string longcon = isobars;  // the switch line followed by 200000 blanks
  longcon.insert(longcon.find("   0   2   1   0   0") + 20, std::string(200000, ' '));
  std::string longtitle = quartzrxn();  // a title of 100000 characters; the first 80 are kept
  const std::string title = " QUARTZ = SiO2,aq";
  longtitle.insert(longtitle.find(title) + title.size(), std::string(100000, 'x'));
  std::string title80 = quartzrxn();
  title80.insert(title80.find(title) + title.size(), std::string(80 - title.size() + 1, 'x'));

  const QuartzRun pad80 = quartzrun("fault_long_title80", isobars, title80, "r.rxn");
  struct Case {
    const char* name;
    QuartzRun run;
    const std::string& want;  // the tabulation file it must equal
  };
  const Case cases[] = {
      {"conditions line", quartzrun("fault_long_con", longcon, quartzrxn(), "r.rxn"), plain.tab},
      {"answer",
       quartzrun("fault_long_answer", isobars, quartzrxn(),
                 "r.rxn" + std::string(100000, ' ') + "junk"),
       plain.tab},
      {"title", quartzrun("fault_long_title", isobars, longtitle, "r.rxn"), pad80.tab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run.r.status, 0);
    EXPECT_EQ(c.run.r.err, "");
    EXPECT_TRUE(hastail(c.run.r.out, completed));
    EXPECT_EQ(c.run.tab, c.want);
  }
  // The title as read: the 80 characters after the first.
  EXPECT_NE(pad80.tab.find("\r\n" + title.substr(1) + std::string(81 - title.size(), 'x') + "\r\n"),
            std::string::npos);
}

// A numeric field of 5000 digits is refused whole, with the field in the diagnostic.
TEST(FaultInput, FieldOfThousandsOfDigitsIsABadInteger) {
  const std::string digits(5000, '9');
  std::string con = isobars;
  con.replace(con.find("   0   2   1   0   0"), 20, "   0   2   1   0   " + digits);
  const QuartzRun run = quartzrun("fault_long_digits", con, quartzrxn(), "r.rxn");
  EXPECT_EQ(run.r.status, 2);
  EXPECT_EQ(run.r.err, "veltraq: unit 40 (file c.con): Bad integer for item 5 in list input (\"" +
                           digits + "\")\n");
  EXPECT_TRUE(hastail(run.r.out, "\n specify file name:\n\n"));
  EXPECT_EQ(run.tab, "");
}

const std::string nul(1, '\0');

// NUL bytes and non-ASCII text in names and numbers of the input files.
struct TextCase {
  const char* name;
  const char* file;      // "c.con" or "r.rxn": the file changed
  std::string from, to;  // the text replaced in it
  int status;
  std::string err;          // standard error
  std::string consoletail;  // the console text ends with this
};

std::string notfound(const std::string& name20) {
  return rxnprompt + "\n\n Reaction  1 species " + name20 +
         "\n not found in database dkelvahp.dat        \n\n"
         " re-run with correct database or re-create\n reaction file from this database.\n\n"
         " closest names in the database: QUARTZ (mineral)\n";
}

const TextCase textcases[] = {
    {"NUL in a species name", "r.rxn", "-1.000  QUARTZ  ", "-1.000  QUA" + nul + "RTZ ", 1, "",
     notfound("QUA" + nul + "RTZ             ")},
    {"UTF-8 in a species name", "r.rxn", "-1.000  QUARTZ  ", "-1.000  QU\xc3\x84RTZ ", 1, "",
     notfound("QU\xc3\x84RTZ             ")},
    {"NUL in the reaction count", "r.rxn", "  1  1\r\n", "  1" + nul + " 1\r\n", 2,
     "veltraq: unit 41 (file r.rxn): Bad integer for item 1 in list input (\"1" + nul + "\")\n",
     rxnprompt},
    {"fullwidth digit in the reaction count", "r.rxn", "  1  1\r\n", "  \xef\xbc\x91  1\r\n", 2,
     "veltraq: unit 41 (file r.rxn): Bad integer for item 1 in list input (\"\xef\xbc\x91\")\n",
     rxnprompt},
    {"NUL in a coefficient", "r.rxn", "-1.000  QUARTZ", "-1.0" + nul + "00  QUARTZ", 2,
     "veltraq: unit 41 (file r.rxn): Bad value during floating point read (item 1, field \"   "
     "-1.0" +
         nul + "0\")\n",
     rxnprompt},
    {"NUL in a run switch", "c.con", "   0   2   1   0   0", "   0   2   1" + nul + "   0   0", 2,
     "veltraq: unit 40 (file c.con): Bad integer for item 3 in list input (\"1" + nul + "\")\n",
     "\n specify file name:\n\n"},
};

TEST(FaultInput, NulAndNonAsciiInNamesAndNumbers) {
  for (const TextCase& c : textcases) {
    SCOPED_TRACE(c.name);
    std::string con = isobars, rxn = quartzrxn();
    std::string& f = std::string(c.file) == "c.con" ? con : rxn;
    ASSERT_NE(f.find(c.from), std::string::npos);
    f.replace(f.find(c.from), c.from.size(), c.to);
    const QuartzRun run =
        quartzrun(std::string("fault_text_") + std::to_string(&c - textcases), con, rxn, "r.rxn");
    EXPECT_EQ(run.r.status, c.status);
    EXPECT_EQ(run.r.err, c.err);
    EXPECT_TRUE(hastail(run.r.out, c.consoletail)) << run.r.out;
    EXPECT_EQ(run.tab, "");  // every case stops before the tabulation file is opened
  }
}

// NUL and non-ASCII text in console answers: a NUL is no answer to a yes/no question (asked
// again), and a name in UTF-8 is a name like any other.
TEST(FaultInput, NulAndNonAsciiInAnswers) {
  auto dir = faultdir("fault_answer_text", defaultdb(), {{"r.rxn", quartzrxn()}});
  const std::string db = "\n would you like to use the default thermodynamic database? (y/n)\n\n";
  const RunResult r =
      runprogram(VELTRAQ_EXE, dir, nul + "\ny\n1\n1\n1\nr.rxn\n\xc3\x96ut.tab\n1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(countof(r.out, db), 2);
  EXPECT_TRUE(hastail(r.out, completed));
  EXPECT_EQ(listdir(dir), (std::set<std::string>{"dkelvahp.dat", "r.rxn", "\xc3\x96ut.tab"}));
}

}  // namespace
