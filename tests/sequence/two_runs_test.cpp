// Two different runs of the calculator one after the other in one process, each on fresh
// records of its own: the second run's files and console text equal those of the same run made
// by the program in a process of its own.  The first run leaves behind what a run keeps between
// its rows (range cautions for the CSV form, plot buffer and fields, phases, the water
// workspace), so records shared between runs would show in the second run's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "e2e/run_program.h"
#include "records/run.h"
#include "records/setup.h"
#include "report/csv_output.h"
#include "sequence/run_sequence.h"
#include "support/files.h"
#include "textio/units.h"

using namespace veltraq;
namespace fs = std::filesystem;

namespace {

// A reaction file of one reaction, in the layout of the reaction-file reader (13 lines of
// comments, the count line, then the block).
std::string rxnfile(const std::string& title, const std::string& counts, const std::vector<std::string>& species) {
  std::string f;
  for (int i = 0; i < 13; ++i) f += " comment line\r\n";
  f += "  1  0\r\n\r\n " + title + "\r\n" + counts + "\r\n";
  for (const std::string& s : species) f += s + "\r\n";
  return f;
}

// Two isobars (500 and 10500 bar) of 0 to 1000 °C; the second lies beyond the pressure limit of
// the mineral and gas equations.
const std::string isobars =
    " Line 1\r\n Line 2\r\n Line 3\r\n****\r\n   0   2   1   0   0\r\n   500.0  10500.0  10000.0\r\n"
    "   0.0  1000.0  100.0\r\n";

struct Runcase {
  std::string rxn;      // the reaction file
  std::string answers;  // the dialogue: default database, the conditions file, the reaction file, outputs
};

// The first run: calcite and CO2 beyond their heat-capacity limit at 1000 °C, generic plot files.
const Runcase first{rxnfile("CALCITE + QUARTZ = WOLLASTONITE + CO2,g", "   3   0   1   0",
                            {"    -1.000  CALCITE               CaCO3",
                             "    -1.000  QUARTZ                SiO2",
                             "     1.000  WOLLASTONITE          CaSiO3",
                             "     1.000  CO2,g                 CO2"}),
                    "y\n2\nrun.con\n1\nrun.rxn\nrun.tab\n2\nfirst\n"};
// The second run: quartz and coesite within their heat-capacity limits on the same grid,
// KaleidaGraph plot files.
const Runcase second{rxnfile("QUARTZ = COESITE", "   2   0   0   0",
                             {"    -1.000  QUARTZ                SiO2", "     1.000  COESITE               SiO2"}),
                     "y\n2\nrun.con\n1\nrun.rxn\nrun.tab\n3\nsecond\n"};

// A folder holding the database and the input files of c.
fs::path inputs(const std::string& name, const Runcase& c) {
  const fs::path d = scratchdir(name);
  copydefaultdb(d);
  writefile(d / "run.con", isobars);
  writefile(d / "run.rxn", c.rxn);
  return d;
}

// Run c in-process in folder d on fresh records, as the program does with --csv.
// Returned: the console text and the exit status of the CSV step.
std::pair<std::string, int> inprocess(const fs::path& d, const Runcase& c) {
  const fs::path home = fs::current_path();
  fs::current_path(d);
  usestringin(io.conin, c.answers);
  usestringout(io.conout, false);
  const auto run = std::make_unique<Run>();
  run->setup.csvwanted = run->report.tabcautions.keep = true;
  runveltraq(*run);
  const int status = writecsv(*run);
  std::string console = takestring(io.conout);
  for (int u : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  for (int i = 1; i <= 8; ++i) closeu(io.pfunit(i));
  useconsole();
  fs::current_path(home);
  return {console, status};
}

// The files of folder d (the inputs left out) by name.
std::map<std::string, std::string> outputs(const fs::path& d) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(d)) {
    const std::string n = e.path().filename().string();
    if (n != "dkelvahp.dat" && n != "run.con" && n != "run.rxn" && n[0] != '.') files[n] = readfile(e.path());
  }
  return files;
}

TEST(TwoRuns, TheSecondRunInOneProcessWritesWhatItWritesInAProcessOfItsOwn) {
  const fs::path d1 = inputs("first", first), d2 = inputs("second", second), alone = inputs("alone", second);
  const auto [console1, status1] = inprocess(d1, first);
  const auto [console2, status2] = inprocess(d2, second);
  EXPECT_EQ(status1, RUNDONE);
  EXPECT_EQ(status2, RUNDONE);
  const RunResult own = runprogram(VELTRAQ_EXE, alone, second.answers, "--csv");
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(console2, own.out);
  const auto files = outputs(d2), want = outputs(alone);
  ASSERT_EQ(files.size(), want.size());
  for (const auto& [name, text] : want) {
    ASSERT_TRUE(files.count(name)) << name;
    EXPECT_EQ(files.at(name), text) << name;
  }
  EXPECT_GE(want.size(), 3u);  // the tabulation, its CSV form and the plot files
  // The first run's CSV has the heat-capacity caution on the 500-bar row at 1000 °C, a row of
  // the second run's table too, where the second run has none.
  const std::string row = "1,QUARTZ = COESITE,1000.000,500.000,0.000,";
  const std::string csv1 = readfile(d1 / "run.tab.csv"), csv2 = files.at("run.tab.csv");
  EXPECT_NE(csv1.find(",1000.000,500.000,0.000,"), std::string::npos);
  EXPECT_NE(csv1.find("CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS"), std::string::npos);
  const std::size_t at = csv2.find(row);
  ASSERT_NE(at, std::string::npos) << csv2;
  EXPECT_EQ(csv2.substr(at, csv2.find('\n', at) - at).find("CAUTION"), std::string::npos);
}

}  // namespace
