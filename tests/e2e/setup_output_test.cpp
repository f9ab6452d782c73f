// Output options through whole runs of the real program: the tabulation file, the plot question
// and the plot files under the names built from the prefix.
#include <gtest/gtest.h>

#include <string>

#include "e2e/setup_harness.h"

namespace {

// Both ends of the prompt carry their newlines, so joining it to the text expected next also
// proves that nothing was printed in between.
const std::string tabprompt = "\n specify name for tabulated output file:\n\n";
const std::string plotquestion = " specify option for x-y plot files:";

TEST(SetupOutput, UserPointListRunsWithoutPlotQuestion) {
  auto dir = setupdir("setup_points", {"quartz.rxn"});
  // This conditions file lives in examples, outside the fixture folder setupdir copies from, so it
  // is copied separately.
  std::filesystem::copy_file(std::filesystem::path(VELTRAQ_SOURCE_DIR) / "examples" / "points.con",
                             dir / "points.con");
  // The answers stop at the tabulation name, so a plot question would run into the end of input
  // instead of being answered.
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n2\npoints.con\n1\nquartz.rxn\npts.tab\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countof(r.out, plotquestion), 0);
  EXPECT_NE(r.out.find(tabprompt + "\n execution in progress ... \n"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "pts.tab"));
  EXPECT_TRUE(endswith(r.out, "\n ... execution completed.\n\n"));
}

TEST(SetupOutput, GenericPlotFilesOfAGridAfterAnExistingTabulationName) {
  auto dir = setupdir("setup_generic", {"quartz.rxn"});
  // The file must exist before the run for its name to be refused; its text is compared afterwards
  // to show that it was not overwritten.
  writefile(dir / "old.tab", "keep\n");
  // old.tab is refused and new.tab answers the repeated prompt; then 2 picks the generic plot
  // files and run1 is their prefix.
  const RunResult r =
      runprogram(VELTRAQ_EXE, dir, "y\n1\n1\n1\nquartz.rxn\nold.tab\nnew.tab\n2\nrun1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(tabprompt + "\n file exists: old.tab ... try again\n\n" + tabprompt), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n specify prefix for names of x-y plot files;\n"
                       " suffix will be \".[d,[2],k,g,h,s,c,v]xy\"\n\n"),
            std::string::npos);
  EXPECT_EQ(readfile(dir / "old.tab"), "keep\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "new.tab"));
  for (const char* f :
       {"run1.kxy", "run1.gxy", "run1.hxy", "run1.sxy", "run1.cxy", "run1.vxy", "run1.dxy"})
    EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
  // The prompt offers the 2 suffix in inner brackets as an optional one, and this grid must not
  // produce it.
  EXPECT_FALSE(std::filesystem::exists(dir / "run1.2xy"));
}

TEST(SetupOutput, KaleidaGraphFileOfTheSaturationCurve) {
  auto dir = setupdir("setup_kgsat", {"quartz.rxn"});
  // After the default database, 1 then 2 selects the built-in saturation curve, where 1 then 1
  // would give the isobar grid.
  const RunResult r = runprogram(VELTRAQ_EXE, dir, "y\n1\n2\n1\nquartz.rxn\nsat.tab\n3\nkg\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" suffix will be \"R#.axy\"\n"), std::string::npos) << r.out;
  // The R# of the announced suffix becomes R01 for the first reaction, so prefix kg gives
  // kgR01.axy.
  EXPECT_TRUE(std::filesystem::exists(dir / "kgR01.axy"));
}

}  // namespace
