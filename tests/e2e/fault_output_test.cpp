// Output names that cannot be used: a name that exists, a name in a folder that does not
// exist, a name through a regular file, a name holding a NUL.  Each is refused with the
// message of the file-opening step (a dialogue asks again; a plot file is skipped), which says
// so when the file exists; an existing file is left untouched byte for byte, and nothing is
// created in its place.
#include <gtest/gtest.h>

#include <string>

#include "e2e/fault_harness.h"

namespace {

const std::string keep = "an existing file\r\nwith two lines\r\n";
const std::filesystem::path dialogues =
    std::filesystem::path(VELTRAQ_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "dialogue";

// One refused output name: the answers that give it, the file it collides with (if any),
// the number of refusal messages of names that cannot be opened and of names that exist, and
// the files left at the end of the run.
struct OutCase {
  const char* name;
  std::string answers;
  const char* existing;  // a file there before the run, else nullptr
  int refusals, exists;
  std::set<std::string> files;
};

std::string existsline(const std::string& name) { return "\n file exists: " + name + " ... try again\n\n"; }

const std::string before = toreaction + "r.rxn\n";
// The conditions and reaction dialogues up to their save questions, answered yes.
std::string tosaveconditions() {
  return "y\n3\n" + readfile(dialogues / "isobars.answers") + "y\n";
}
std::string tosavereactions() {
  return "2\n" + readfile(dialogues / "rxn_minerals_gas.answers") + "y\n";
}

std::vector<OutCase> outcases() {
  const std::set<std::string> base{"dkelvahp.dat", "r.rxn", "new.tab", "afile"};
  auto with = [&](std::initializer_list<std::string> more) {
    std::set<std::string> s = base;
    s.insert(more.begin(), more.end());
    return s;
  };
  const std::string nul(1, '\0');
  return {
      {"tabulation file exists", before + "old.tab\nnew.tab\n1\n", "old.tab", 0, 1, with({"old.tab"})},
      {"tabulation file in a missing folder", before + "nodir/out.tab\nnew.tab\n1\n", nullptr, 1, 0,
       with({})},
      {"tabulation file through a regular file", before + "afile/out.tab\nnew.tab\n1\n", nullptr, 1, 0,
       with({})},
      {"tabulation file name with a NUL", before + "ou" + nul + "t.tab\nnew.tab\n1\n", nullptr, 1, 0,
       with({})},
      {"plot file exists", before + "new.tab\n2\np\n", "p.gxy", 0, 1,
       with({"p.kxy", "p.gxy", "p.hxy", "p.sxy", "p.cxy", "p.vxy", "p.dxy"})},
      {"plot files in a missing folder", before + "new.tab\n2\nnodir/p\n", nullptr, 7, 0, with({})},
      {"saved conditions file exists",
       tosaveconditions() + "old.con\nnodir/c.con\nc.con\n1\nr.rxn\nnew.tab\n1\n", "old.con", 1, 1,
       with({"old.con", "c.con"})},
      {"saved reaction file exists",
       "y\n1\n1\n" + tosavereactions() + "old.rxn\nafile/x.rxn\nx.rxn\nnew.tab\n1\n", "old.rxn", 1, 1,
       with({"old.rxn", "x.rxn"})},
  };
}

TEST(FaultOutput, RefusedNamesLeaveFilesUntouchedAndCreateNothing) {
  const std::vector<OutCase> cases = outcases();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const OutCase& c = cases[k];
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> files{{"r.rxn", quartzrxn()}, {"afile", keep}};
    if (c.existing) files[c.existing] = keep;
    auto dir = faultdir("fault_out_" + std::to_string(k), defaultdb(), files);
    const RunResult r = runprogram(VELTRAQ_EXE, dir, c.answers);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(hastail(r.out, completed));
    EXPECT_EQ(countof(r.out, refused), c.refusals);
    EXPECT_EQ(countof(r.out, "\n file exists: "), c.exists);
    EXPECT_EQ(listdir(dir), c.files);
    if (c.existing) {
      EXPECT_EQ(countof(r.out, existsline(c.existing)), 1);
      EXPECT_EQ(readfile(dir / c.existing), keep);
    }
    EXPECT_EQ(readfile(dir / "afile"), keep);
    EXPECT_NE(readfile(dir / "new.tab"), "");
  }
}

TEST(FaultOutput, SkippedPlotFilesAreNamedOnTheConsole) {
  auto dir =
      faultdir("fault_out_plot_named", defaultdb(), {{"r.rxn", quartzrxn()}, {"p.gxy", keep}});
  const RunResult r = runprogram(VELTRAQ_EXE, dir, before + "new.tab\n2\np\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(countof(r.out, existsline("p.gxy") + "  cannot open plot file            2\n"), 1);
  EXPECT_EQ(countof(r.out, "cannot open plot file"), 1);
  EXPECT_EQ(readfile(dir / "p.gxy"), keep);
}

// The converter's output must be new: an existing name and a name in a missing folder are
// refused and asked again; the existing file keeps its bytes.
TEST(FaultOutput, ConverterRefusesAnExistingOrUnreachableOutput) {
  auto dir = scratchdir("fault_out_kelvaconv");
  std::filesystem::copy_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt",
                             dir / "kelvahp.txt");
  writefile(dir / "old.dat", keep);
  const RunResult r =
      runprogram(KELVACONV_EXE, dir, "kelvahp.txt\nold.dat\nnodir/x.dat\nkelvahp.txt\nnew.dat\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(countof(r.out, refused), 1);
  EXPECT_EQ(countof(r.out, existsline("old.dat")), 1);
  EXPECT_EQ(countof(r.out, existsline("kelvahp.txt")), 1);
  EXPECT_EQ(listdir(dir), (std::set<std::string>{"kelvahp.txt", "old.dat", "new.dat"}));
  EXPECT_EQ(readfile(dir / "old.dat"), keep);
  EXPECT_EQ(readfile(dir / "new.dat"), defaultdb());
  EXPECT_EQ(readfile(dir / "kelvahp.txt"),
            readfile(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "data" / "kelvahp.txt"));
}

}  // namespace
