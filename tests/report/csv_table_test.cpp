// The CSV form of the reaction tables: a small tabulation text of every kind of row (values,
// a caution before its row, marker rows, a transition row, a field too wide for its value),
// the univariant columns, sigma_logK from the reactions' sigma of dG at each row's temperature,
// RFC 4180 quoting and a file without tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/csv_table.h"

using namespace veltraq;

namespace {

// Caption lines that the block helper puts between a reaction's title and its column line. They
// end in CRLF, like every other line of the tabulation text built here.
const std::string heading =
    "\r\n STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND PRESSURES \r\n\r\n\r\n"
    "                                                   DELTA G     DELTA H     DELTA S     DELTA V    DELTA Cp \r\n";
const std::string dashes =
    "  ----------  ----------  ----------  ----------  ----------  ----------  ----------  ----------  ----------\r\n";

// Builds the text of one reaction's table: the banner with its number, a title line, the caption,
// the column line, the dashes, then each row with a blank line before it. The title is the same
// filler for each table, so the titles expected in the CSV can only come from the list given to
// tabcsv.
std::string block(int n, const std::string& columns, const std::vector<std::string>& rows) {
  std::string b = "************************************ REACTION  " + std::to_string(n) +
                  "  ************************************\r\n\r\n\r\n\r\nsome title\r\n" + heading + columns + dashes;
  for (const std::string& r : rows) b += "\r\n" + r + "\r\n";
  return b + "\r\n\r\n";
}

// Pressure stands before temperature here, while the CSV header has T_C before P_bar, so the
// converter has to swap the two.
const std::string gridcols =
    "  PRES(bars)  TEMP(degC)  DH2O(g/cc)    LOG K       (cal)       (cal)      (cal/K)       (cc)      (cal/K)  \r\n";

TEST(CsvTable, EveryKindOfRowOfAGridRun) {
  const std::string tab =
      "header of the file\r\n" +
      block(1, gridcols,
            {"   1000.000     100.000       1.000      -2.942       5023.       5327.        0.8        -9.6       -11.6",
             "    500.000    1000.000       0.000    *** CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS ***",
             "    500.000    1000.000       0.000       4.335     -25252.      17884.       33.9       -20.7        -3.8",
             "    500.000     600.000       0.000       2.865     -11447.      19243.       35.2       -20.7  TRANSITION",
             "    500.000     587.811       0.000            PHASE TRANSITION #1 for QUARTZ              ",
             "    300.000       0.000                *** BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE **",
             "    600.000     400.000       0.600     -11.263      34692.   *** DELTA G ONLY (CHARGED AQUEOUS SPECIES) ***",
             "    500.000     700.000       0.500      -1.000  **********      100.        1.0         1.0         1.0"}) +
      block(2, gridcols, {"   2000.000     200.000       0.900       1.000          1.          2.        3.0         4.0         5.0"});
  const std::vector<std::string> titles = {"QUARTZ = SiO2,aq", "say \"hi\""};
  // sigma_logK = 20 / (R T ln 10) where reaction 1 has a log K; reaction 2 has no sigma.
  const std::vector<double> sigma = {20.0, std::nan("")};
  const std::string want =
      "reaction,title,T_C,P_bar,density,logK,dG,dH,dS,dV,dCp,status,sigma_logK\n"
      "1,\"QUARTZ = SiO2,aq\",100.000,1000.000,1.000,-2.942,5023.,5327.,0.8,-9.6,-11.6,ok,0.01171\n"
      "1,\"QUARTZ = SiO2,aq\",1000.000,500.000,0.000,4.335,-25252.,17884.,33.9,-20.7,-3.8,"
      "CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS,0.003433\n"
      "1,\"QUARTZ = SiO2,aq\",600.000,500.000,0.000,2.865,-11447.,19243.,35.2,-20.7,,TRANSITION,0.005006\n"
      "1,\"QUARTZ = SiO2,aq\",587.811,500.000,0.000,,,,,,,PHASE TRANSITION #1 for QUARTZ,\n"
      "1,\"QUARTZ = SiO2,aq\",0.000,300.000,,,,,,,,BEYOND RANGE OF APPLICABILITY OF H2O EQUATION OF STATE,\n"
      "1,\"QUARTZ = SiO2,aq\",400.000,600.000,0.600,-11.263,34692.,,,,,DELTA G ONLY (CHARGED AQUEOUS SPECIES),0.006493\n"
      "1,\"QUARTZ = SiO2,aq\",700.000,500.000,0.500,-1.000,,100.,1.0,1.0,1.0,ok,0.004492\n"
      "2,\"say \"\"hi\"\"\",200.000,2000.000,0.900,1.000,1.,2.,3.0,4.0,5.0,ok,\n";
  EXPECT_EQ(tabcsv(tab, titles, false, sigma), want);
  // Without sigmas (and for reactions beyond those given) the column is empty.
  std::string none = want;
  for (const std::string v : {"0.01171", "0.003433", "0.005006", "0.006493", "0.004492"})
    none.replace(none.find(v), v.size(), "");
  EXPECT_EQ(tabcsv(tab, titles, false), none);
  EXPECT_EQ(tabcsv(tab, titles, false, std::vector<double>{20.0}), want);
}

TEST(CsvTable, UnivariantRunsHaveTheColumnsOfTheirTables) {
  const std::string isotherms =
      "  TEMP(degC)  PRES(bars)  DH2O(g/cc)    LOG K       (cal)       (cal)      (cal/K)       (cc)      (cal/K)  \r\n";
  const std::string tab = block(
      1, isotherms,
      {"    300.000                              -3.000     LOG K NOT FOUND:    200.000 <= P <=   1200.000",
       "    300.000     812.500       0.800      -2.000         10.         20.        1.0         2.0         3.0",
       "    300.000     640.000       0.700    *** CAUTION: 2 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN ***",
       "    300.000     640.000       0.700      -1.000         10.         20.        1.0         2.0         3.0",
       "    300.000     650.000       0.700    *** CAUTION: 3 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN ***",
       "    300.000     650.000       0.700    *** BEYOND RANGE OF APPLICABILITY OF AQUEOUS SPECIES EQNS ***"});
  // A point not found has no sigma_logK, though its log K and temperature are given; a caution
  // on the roots goes into the status of its row, beside the row's own marker.
  EXPECT_EQ(tabcsv(tab, {}, true, std::vector<double>{20.0}),
            "reaction,title,logK,T_C,P_bar,density,dG,dH,dS,dV,dCp,status,sigma_logK\n"
            "1,,-3.000,300.000,,,,,,,,LOG K NOT FOUND: 200.000 <= P <= 1200.000,\n"
            "1,,-2.000,300.000,812.500,0.800,10.,20.,1.0,2.0,3.0,ok,0.007626\n"
            "1,,-1.000,300.000,640.000,0.700,10.,20.,1.0,2.0,3.0,"
            "CAUTION: 2 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN,0.007626\n"
            "1,,,300.000,650.000,0.700,,,,,,CAUTION: 3 ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN; "
            "BEYOND RANGE OF APPLICABILITY OF AQUEOUS SPECIES EQNS,\n");
}

// The tabulation prints each caution once, above the first row beyond its limit; the cautions
// the tabulation writer kept name every row beyond it, both cautions of a row joined by "; ",
// after the row's own marker.  Without them a caution line goes into the row after it, and two
// caution lines above one row both do.
TEST(CsvTable, EveryRowBeyondALimitCarriesItsCaution) {
  const std::string tcaution = "CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS";
  const std::string pcaution = "CAUTION: BEYOND P LIMIT OF APPROXIMATIONS IN MINERAL/GAS EQNS";
  const std::string r1 = "  10500.000     900.000       0.000", r2 = "  10500.000    1000.000       0.000",
                    r3 = "  10500.000    1100.000       0.000";
  const std::string tab =
      block(1, gridcols,
            {r1 + "    *** " + pcaution + " ***", r1 + "       4.958     -26613.      13089.       33.9       -20.2        -3.6",
             r2 + "    *** " + tcaution + " ***", r2 + "       5.147     -29984.      12711.       33.6       -20.1        -3.9",
             r3 + "       5.300     -31000.      12300.       33.2       -20.0  TRANSITION"}) +
      block(2, gridcols,
            {r2 + "    *** " + tcaution + " ***", r2 + "    *** " + pcaution + " ***",
             r2 + "       1.000          1.          2.        3.0         4.0         5.0",
             r3 + "       2.000          1.          2.        3.0         4.0         5.0"});
  const std::string rows1 = "1,,900.000,10500.000,0.000,4.958,-26613.,13089.,33.9,-20.2,-3.6,",
                    rows2 = "1,,1000.000,10500.000,0.000,5.147,-29984.,12711.,33.6,-20.1,-3.9,",
                    rows3 = "1,,1100.000,10500.000,0.000,5.300,-31000.,12300.,33.2,-20.0,,",
                    rows4 = "2,,1000.000,10500.000,0.000,1.000,1.,2.,3.0,4.0,5.0,",
                    rows5 = "2,,1100.000,10500.000,0.000,2.000,1.,2.,3.0,4.0,5.0,";
  const std::string head = "reaction,title,T_C,P_bar,density,logK,dG,dH,dS,dV,dCp,status,sigma_logK\n";
  const std::string both = tcaution + "; " + pcaution;
  // Keyed by the three 12-character state columns, the blank after the last one included.
  const std::vector<RowCautions> kept = {
      {{r1 + " ", cautionplimit}, {r2 + " ", cautiontlimit | cautionplimit}, {r3 + " ", cautiontlimit | cautionplimit}},
      {{r2 + " ", cautiontlimit | cautionplimit}, {r3 + " ", cautiontlimit | cautionplimit}}};
  EXPECT_EQ(tabcsv(tab, {}, false, {}, kept), head + rows1 + pcaution + ",\n" + rows2 + both + ",\n" + rows3 +
                                                  "TRANSITION; " + both + ",\n" + rows4 + both + ",\n" + rows5 +
                                                  both + ",\n");
  EXPECT_EQ(tabcsv(tab, {}, false), head + rows1 + pcaution + ",\n" + rows2 + tcaution + ",\n" + rows3 +
                                        "TRANSITION,\n" + rows4 + both + ",\n" + rows5 + "ok,\n");
}

TEST(CsvTable, AFileWithoutTablesGivesTheHeaderAlone) {
  EXPECT_EQ(tabcsv("", {}, false), "reaction,title,T_C,P_bar,density,logK,dG,dH,dS,dV,dCp,status,sigma_logK\n");
  EXPECT_EQ(tabcsv("no tables\r\n", {}, true),
            "reaction,title,logK,P_bar,T_C,density,dG,dH,dS,dV,dCp,status,sigma_logK\n");
}

// A comma, a quote or a line break forces quotes, and an inner quote is doubled. An empty field
// stays empty instead of becoming a pair of quotes.
TEST(CsvTable, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"plain", "plain"}, {"a,b", "\"a,b\""}, {"say \"x\"", "\"say \"\"x\"\"\""},
               {"two\nlines", "\"two\nlines\""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(csvfield(c.in), c.out) << c.in;
}

}  // namespace
