// The table of enthalpy covariances: a small table read in either triangle and both, quoted
// names, the variance of combinations, the shipped table, and every fault a table can have.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/covariance.h"

using namespace veltraq;

namespace {

using thermo::CovarianceTable;

// A: variance 4, B: 9, C: 1; cov(A, B) = -3, cov(B, C) = 1.5, cov(A, C) = 0 (left out).
const std::string small = "name_i,name_j,cov_cal2\nA,A,4\nA,B,-3\nB,B,9\nB,C,1.5\nC,C,1\n";

TEST(CovarianceTable, ReadsTheUpperTriangleAndFillsTheMatrixSymmetric) {
  auto t = thermo::covariance_table(small);
  ASSERT_TRUE(t.has_value()) << t.error();
  // Asserted rather than expected, because the places a, b and c taken next serve as matrix
  // indices and find gives npos for a name that is not held.
  ASSERT_EQ(t->names, (std::vector<std::string>{"A", "B", "C"}));
  const std::size_t a = t->find("A"), b = t->find("B"), c = t->find("C");
  EXPECT_EQ(t->find("D"), CovarianceTable::npos);
  // The text gives this pair only as A,B, so the equal value at (b, a) shows that one line fills
  // both halves.
  EXPECT_EQ(t->at(a, b), -3.0);
  EXPECT_EQ(t->at(b, a), -3.0);
  EXPECT_EQ(t->at(c, b), 1.5);
  EXPECT_EQ(t->at(a, c), 0.0);
  // var(A - B) = 4 + 9 + 2 * 3; cov(A - B, B + C) = cov(A,B) + cov(A,C) - var B - cov(B,C).
  const std::vector<std::pair<double, std::size_t>> amb{{1.0, a}, {-1.0, b}}, bpc{{1.0, b}, {1.0, c}};
  // The coefficients 1 and -1 turn the covariance of -3 into +3, and the pair counts once in each
  // order, so a negative covariance widens the variance of a difference.
  EXPECT_DOUBLE_EQ(thermo::combination_covariance(*t, amb, amb), 19.0);
  EXPECT_DOUBLE_EQ(thermo::combination_covariance(*t, amb, bpc), -3.0 + 0.0 - 9.0 - 1.5);
  // A place given twice: its coefficients add.
  const std::vector<std::pair<double, std::size_t>> twice{{1.0, a}, {1.0, a}};
  // The summed coefficient is 2, giving 2 * 2 * 4 = 16; keeping only one of the two terms would
  // give 4.
  EXPECT_DOUBLE_EQ(thermo::combination_covariance(*t, twice, twice), 16.0);
}

TEST(CovarianceTable, TheLowerTriangleBothTrianglesAndQuotedNamesGiveTheSameTable) {
  const auto upper = *thermo::covariance_table(small);
  // The first and third texts begin with data, so a header line is optional. A pair given in both
  // orders is accepted while its numbers are equal, as -3 and -3.0 are.
  const std::vector<std::string> same{
      "A,A,4\r\nB,A,-3\r\nB,B,9\r\nC,B,1.5\r\nC,C,1\r\n",                        // no header, CR LF, lower
      "name_i,name_j,cov\nA,A,4\nA,B,-3\nB,A,-3.0\n\nB,B,9\nB,C,1.5\nC,B,1.5\nC,C,1\n",  // both, a blank line
      " A , A , 4\n\"A\",B,-3\nB,B,+9\nB,C,1.5e0\nC,C,1",                        // blanks, quotes, no last LF
  };
  for (const std::string& text : same) {
    auto t = thermo::covariance_table(text);
    ASSERT_TRUE(t.has_value()) << text << ": " << t.error();
    EXPECT_EQ(t->names, upper.names) << text;
    // Exact comparison holds because the spellings 9 and +9, or 1.5 and 1.5e0, read as the same
    // double.
    EXPECT_EQ(t->matrix, upper.matrix) << text;
  }
  // A comma inside quotes belongs to the name, and a doubled quote stands for one quote character.
  auto q = thermo::covariance_table("\"CO2,g\",\"CO2,g\",2\n\"CO2,g\",\"H\"\"X\",1\n\"H\"\"X\",\"H\"\"X\",3\n");
  ASSERT_TRUE(q.has_value()) << q.error();
  EXPECT_EQ(q->names, (std::vector<std::string>{"CO2,g", "H\"X"}));
}

TEST(CovarianceTable, FaultsAreRefusedNamingTheLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  // Each text breaks one rule. A missing variance line can be told only after the last line, since
  // a valid table may name B in A,B before B,B. The limit for A and B is 2 * 3 = 6, so 6.1 fails.
  // In the indefinite case every pair passes with 0.9 below 1, yet A - B - C has variance 3 - 3 *
  // 1.8 = -2.4, which only a check of the whole matrix finds.
  const std::vector<Case> cases{
      {"two fields", "A,A,4\nA,B\n", "line 2: expected name,name,covariance"},
      {"four fields", "A,A,4\nA,A,4,5\n", "line 2: expected name,name,covariance"},
      {"not a number", "A,A,4\nB,B,9x\n", "line 2: \"9x\" is not a number"},
      {"not finite", "A,A,4\nB,B,inf\n", "line 2: \"inf\" is not a number"},
      {"empty name", "A,A,4\n,A,1\n", "line 2: a species name is empty"},
      {"negative variance", "A,A,-4\n", "line 1: the variance of A is negative"},
      {"no variance line", "A,A,4\nA,B,1\n", "line 2: B has no variance line (B,B,...)"},
      {"a typo", "A,A,4\nB,B,9\nA,BB,1\n", "line 3: BB has no variance line (BB,BB,...)"},
      {"not symmetric", "A,A,4\nB,B,9\nA,B,1\nB,A,2\n",
       "line 4: B,A differs from line 3 in the other order: the matrix is not symmetric"},
      {"twice unlike", "A,A,4\nA,A,5\n", "line 2: A,A differs from line 1"},
      {"beyond the correlation of 1", "A,A,4\nB,B,9\nA,B,6.1\n",
       "line 3: the covariance of A and B exceeds the product of their standard deviations"},
      {"indefinite", "A,A,1\nB,B,1\nC,C,1\nA,B,0.9\nA,C,0.9\nB,C,-0.9\n",
       "the matrix is not positive semidefinite (a combination with C would have a negative variance)"},
      {"no entries", "name_i,name_j,cov\n\n", "holds no entries"},
  };
  for (const Case& c : cases) {
    auto t = thermo::covariance_table(c.text);
    ASSERT_FALSE(t.has_value()) << c.what;
    EXPECT_EQ(t.error(), c.message) << c.what;
  }
  // A correlation of 1 (fully dependent enthalpies) is a covariance.
  EXPECT_TRUE(thermo::covariance_table("A,A,4\nB,B,9\nA,B,6\n").has_value());
  // No line has been read here, so the message names the path instead of a line.
  auto none = thermo::read_covariance_file("/nonexistent/cov.csv");
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error(), "/nonexistent/cov.csv: cannot be read");
}

TEST(CovarianceTable, TheShippedTableHoldsTheHP11MineralsAndItsCheckValues) {
  auto t = thermo::read_covariance_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data/sources/ds62_covariance.csv");
  ASSERT_TRUE(t.has_value()) << t.error();
  EXPECT_EQ(t->names.size(), 173u);
  // Standard deviation of the difference b - a; both names must be in the table, as npos is no
  // valid place.
  auto sigma = [&](const char* a, const char* b) {
    const std::vector<std::pair<double, std::size_t>> r{{-1.0, t->find(a)}, {1.0, t->find(b)}};
    return std::sqrt(thermo::combination_covariance(*t, r, r));
  };
  EXPECT_NEAR(sigma("KYANITE", "SILLIMANITE"), 17.2, 0.05);
  EXPECT_NEAR(sigma("QUARTZ_HP11", "COESITE"), 8.6, 0.05);
  const std::size_t ky = t->find("KYANITE"), sil = t->find("SILLIMANITE");
  // Without the covariance the spread is 215 instead of 17.2: the shared part, twice the
  // covariance, is about 46225 - 296 = 45929.
  EXPECT_NEAR(std::sqrt(t->at(ky, ky) + t->at(sil, sil)), 215.0, 0.5);  // as if independent
}

}  // namespace
