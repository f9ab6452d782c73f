// The converter in process: the trailer scan and directory, the copy of every class (empty
// ones included), a database without header lines, template normalisation of the values,
// and the stops on trailers that cannot give a readable directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "converter/converter.h"
#include "converter/text_db.h"

using namespace veltraq;

namespace {

using kelvaconv::io;

class Converter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::current_path(scratchdir("converter_inprocess"));
    usestringout(io.conout, false);
  }
  void TearDown() override {
    closeu(io.squnit);
    closeu(io.daunit);
  }
  // Open text as the input and a new out.dat as the output.
  void open(const std::string& text) {
    writefile("in.txt", text);
    ASSERT_TRUE(openf(io.conout, io.squnit, Text<20>("in.txt"), 1, 1, 1, DBRECL));
    ASSERT_TRUE(openf(io.conout, io.daunit, Text<20>("out.dat"), 2, 2, 1, DBRECL));
  }
  // Records of out.dat after closing it.
  std::vector<std::string> output() {
    closeu(io.daunit);
    return textdb::records(readfile("out.dat"));
  }
  // out.dat holds the directory (counts, first records) and then every record of b as built.
  std::vector<std::string> expectcopy(const textdb::Built& b, const std::string& counts,
                                      const std::string& firsts) {
    const auto rec = output();
    EXPECT_EQ(rec.size(), 2 + b.records.size());
    if (rec.size() != 2 + b.records.size()) return rec;
    EXPECT_EQ(rec[0], counts);
    EXPECT_EQ(rec[1], firsts);
    for (std::size_t k = 0; k < b.records.size(); ++k)
      EXPECT_EQ(rec[k + 2], textdb::rstrip(b.records[k])) << "record " << k + 3;
    return rec;
  }
};

TEST_F(Converter, TailReadsTheTrailerWritesTheDirectoryAndPositionsAtTheFirstHeading) {
  const auto b = textdb::build({" header 1", "3 header 2, a number first"},
                               {{textdb::mineral("M1", 0, 1.0)}, {}, {}, {textdb::mineral("M4", 3, 2.0)},
                                {textdb::gas("G1", 1.0), textdb::gas("G2", 2.0)}, {}});
  open(b.text);
  int c[6], r[6];
  kelvaconv::tail(c[0], c[1], c[2], c[3], c[4], c[5], r[0], r[1], r[2], r[3], r[4], r[5]);
  const int counts[6] = {1, 0, 0, 1, 2, 0};
  const int firsts[6] = {3, 10, 10, 10, 20, 32};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(c[k], counts[k]) << k;
    EXPECT_EQ(r[k], firsts[k]) << k;
  }
  EXPECT_EQ(takestring(io.conout),
            "           1\n           0\n           0\n           1\n           2\n           0\n"
            "           2\n");
  Text<20> next;
  fmtrd(io.squnit, "(a20)", {next});
  EXPECT_EQ(next, " heading 1 of class");
  const auto rec = output();
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0], "    1    0    0    1    2    0");
  EXPECT_EQ(rec[1], "    3   10   10   10   20   32");
}

TEST_F(Converter, EveryClassIsCopiedAndEmptyClassesSkipTheirHeadings) {
  // min2 and min3 are empty but keep their heading lines; lskip = 0: the first line is the
  // first heading of min1.
  const auto b = textdb::build({}, {{textdb::mineral("M1", 0, 1.0), textdb::mineral("M2", 0, 2.0)},
                                    {},
                                    {},
                                    {textdb::mineral("M4", 3, 3.0)},
                                    {textdb::gas("G1", 1.0)},
                                    {textdb::aqueous("A1", 1.0), textdb::aqueous("A2", 2.0)}});
  open(b.text);
  kelvaconv::trnsfr();
  EXPECT_EQ(takestring(io.conout),
            "           2\n           0\n           0\n           1\n           1\n           2\n"
            "           0\n"
            "  starting min1 transfer \n  starting min2 transfer \n  starting min3 transfer \n"
            "  starting min4 transfer \n  starting gas transfer \n"
            "  starting aqueous species transfer \n"
            "A1                  \nA2                  \n");
  expectcopy(b, "    2    0    0    1    1    2", "    3   17   17   17   27   33");
}

TEST_F(Converter, EntriesOfEveryLengthAreCopiedToTheirRecords) {
  // Entries of every length and transition count, two header lines; two entries in each class
  // after the first, so that each entry length also sets where the next entry starts.
  const auto b = textdb::build({" header 1", " header 2"},
                               {{textdb::mineral("M1", 0, 1.0)},
                                {textdb::mineral("M2", 1, 2.0), textdb::mineral("N2", 1, 2.5)},
                                {textdb::mineral("M3", 2, 3.0), textdb::mineral("N3", 2, 3.5)},
                                {textdb::mineral("M4", 3, 4.0), textdb::mineral("N4", 3, 4.5)},
                                {textdb::gas("G1", 1.0), textdb::gas("H1", 1.5)},
                                {textdb::aqueous("A1", 1.0), textdb::aqueous("B1", 1.5)}});
  open(b.text);
  kelvaconv::trnsfr();
  const auto rec = expectcopy(b, "    1    2    2    2    2    2", "    3   10   26   44   64   76");
  ASSERT_EQ(rec.size(), 2 + b.records.size());
  const std::pair<std::size_t, const char*> firsts[] = {
      {3, "M1"},  {10, "M2"}, {18, "N2"}, {26, "M3"}, {35, "N3"}, {44, "M4"},
      {54, "N4"}, {64, "G1"}, {70, "H1"}, {76, "A1"}, {82, "B1"}};
  for (const auto& [r, name] : firsts) EXPECT_EQ(rec[r - 1].substr(1, 2), name) << "record " << r;
}

struct Case {
  const char* in;   // a data line of the text database
  const char* out;  // its record
};

TEST_F(Converter, ValuesAreRewrittenInTemplateForm) {
  // Fields anywhere inside their columns, with or without a point or with an exponent; a
  // field without a point takes the template's number of decimals.
  const Case mn[] = {
      // (4x,2(2x,f12.1),2(2x,f8.3)): gf, hf, sref, vref
      {"      -1000.5          12345      1.5E1          20",
       "           -1000.5        1234.5    15.000     0.020"},
      // (4x,3(2x,f12.6),2x,f15.6): a, b, c, d
      {"      10            2.5                -3       -50.",
       "          0.000010      2.500000     -0.000003       -50.000000"},
      // (8x, f6.2, 2x, f8.1, 2x, f6.2, 2x, f8.4, 2x, f7.3): alpha .. numatoms
      {"        2.36    541        5.91   -.0109    13",
       "          2.36      54.1    5.91   -0.0109    0.013"},
      // (8x,f7.2): tmax
      {"        2000", "          20.00"},
  };
  const Case aq[] = {
      // (4x,2(2x,f10.0),4x,f8.3): gf, hf, sref
      {"      -40000         -5e4        12.5", "         -40000.     -50000.      12.500"},
      // (4x,4(2x,f8.4,2x)): a1 .. a4
      {"      1.5          -2.5           3       -.25",
       "        1.5000     -2.5000      0.0003     -0.2500"},
      // (4x,3(2x,f8.4,2x),9x,f3.0): c1, c2, omega, charge
      {"      18          -2.98         .33              -1",
       "        0.0018     -2.9800      0.3300           -1."},
  };
  std::vector<std::string> mentry = textdb::head("M1", "Mx");
  for (const Case& c : mn) mentry.push_back(c.in);
  std::vector<std::string> aentry = textdb::head("A1", "Ax");
  for (const Case& c : aq) aentry.push_back(c.in);
  const auto b = textdb::build({" header"}, {{mentry}, {}, {}, {}, {}, {aentry}});
  open(b.text);
  kelvaconv::trnsfr();
  const auto rec = output();  // rec[k] is record k + 1
  ASSERT_EQ(rec.size(), 15u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(rec[5 + k], mn[k].out) << mn[k].in;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rec[12 + k], aq[k].out) << aq[k].in;
}

TEST_F(Converter, TheDirectoryMustFitItsFourDigitFields) {
  // n minerals without transition put the first record of min2 at 3 + 7n: 9999 for n = 1428.
  const auto b = textdb::build({}, {{}, {}, {}, {}, {}, {}});
  struct Trailer {
    const char* count;  // trailer line 1 or 6
    bool first;         // on line 1 (min1) or line 6 (aqueous species)
    bool fits;
  };
  const Trailer cases[] = {{"1428", true, true},    {"1429", true, false}, {"-1", true, false},
                           {"9999", false, true},   {"10000", false, false}};
  for (const Trailer& c : cases) {
    SCOPED_TRACE(c.count);
    std::string text = b.text;
    const std::size_t at = c.first ? text.find("    0   count") : text.rfind("    0   count");
    text.replace(at, 13, std::string(" ") + c.count + "   count");
    closeu(io.squnit);
    closeu(io.daunit);
    std::filesystem::remove("out.dat");
    open(text);
    int n[6], r[6];
    if (c.fits) {
      kelvaconv::tail(n[0], n[1], n[2], n[3], n[4], n[5], r[0], r[1], r[2], r[3], r[4], r[5]);
      EXPECT_LE(r[5], DBDIRF);
      EXPECT_EQ(output()[1].find('*'), std::string::npos);
    } else {
      EXPECT_EXIT(kelvaconv::tail(n[0], n[1], n[2], n[3], n[4], n[5], r[0], r[1], r[2], r[3], r[4], r[5]),
                  ::testing::ExitedWithCode(1), "unit 43.*in.txt.*four-digit");
    }
  }
}

TEST_F(Converter, AFileBeyondTheScanLimitStopsInsteadOfReadingDataAsTheTrailer) {
  const auto b = textdb::build({}, {{}, {}, {}, {}, {}, {}});
  std::string text(2 * static_cast<std::size_t>(kelvaconv::MAXLIN), ' ');
  for (std::size_t k = 1; k < text.size(); k += 2) text[k] = '\n';
  open(text + b.text);
  EXPECT_EXIT(kelvaconv::trnsfr(), ::testing::ExitedWithCode(1), "unit 43.*trailer not found");
}

}  // namespace
