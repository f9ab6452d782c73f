// A small direct-access database for the lookup and loading tests: two minerals without
// transition, one each with one, two and three transitions, two gases and two aqueous
// species.  "DUP" is both the second mineral and the first gas.  Values are as stored
// (b x 10^3, c x 10^-5, alpha x 10^5, the aqueous scales); d of the minerals with
// transitions is non-zero in the file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/open_db.h"
#include "database/record_layout.h"
#include "support/harness.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace fixture {

inline constexpr int wunit = 50;  // unit the fixture is written on

struct Mineral {
  const char* name;
  const char* form;
  int nt;
  double ref[4];     // gf, hf, sref, vref
  double ph[4][4];   // a, b, c, d of phases 1..nt+1
  double tr[3][4];   // ttr, htr, vtr, tslope of transitions 1..nt
  double vol[5];     // alpha, kappa, kappap, kappadp, numatoms
  double tmax;
};

struct Gas {
  const char* name;
  const char* form;
  double ref[4];
  double cp[4];
  double tmax;
};

struct Aqueous {
  const char* name;
  const char* form;
  double ref[3];   // gf, hf, sref
  double a[4];     // a1..a4
  double c[4];     // c1, c2, omega, charge
};

// In class order: 2 min1, 1 min2, 1 min3, 1 min4.
inline const std::vector<Mineral> minerals = {
    {"FIRSTMIN", "Fm", 0, {-1000.0, -1100.0, 10.0, 20.0},
     {{10.0, 2.5, -3.0, -50.0}}, {}, {2.36, 541.0, 5.91, -0.0109, 13.0}, 2000.0},
    {"DUP", "mineral DUP", 0, {-2000.0, -2100.0, 11.0, 21.0},
     {{12.0, 1.0, 0.0, 0.0}}, {}, {1.0, 100.0, 4.0, 0.0, 2.0}, 1500.0},
    {"ONETRANS", "Ot", 1, {-204646.0, -217650.0, 9.88, 22.688},
     {{11.22, 8.2, -2.7, 5.0}, {14.41, 1.94, 0.5, 7.0}},
     {{848.0, 290.0, 0.372, 38.5}}, {0.0, 0.0, 0.0, 0.0, 3.0}, 2000.0},
    {"TWOTRANS", "Tt", 2, {-3000.0, -3100.0, 12.0, 30.0},
     {{20.0, 3.0, -0.0001, 9.0}, {21.0, 4.0, 0.0002, 9.0}, {22.0, 5.0, 0.0, 9.0}},
     {{1000.0, 500.0, 0.1, 20.0}, {1200.0, 600.0, 0.2, 0.0}}, {1.5, 200.0, 4.0, -0.01, 5.0}, 1800.0},
    {"LASTMIN", "Lm", 3, {-4000.0, -4100.0, 13.0, 40.0},
     {{30.0, 1.0, -1.0, 4.0}, {31.0, 2.0, -2.0, 4.0}, {32.0, 3.0, -3.0, 4.0}, {33.0, 4.0, -4.0, 4.0}},
     {{700.0, 100.0, 0.01, 1.0}, {800.0, 200.0, 0.02, 2.0}, {900.0, 300.0, 0.03, 3.0}},
     {2.0, 300.0, 4.5, -0.02, 6.0}, 1700.0},
};
inline const std::vector<Gas> gases = {
    {"DUP", "gas DUP", {-5000.0, -5100.0, 50.0, 0.0}, {7.0, 2.0, -1.5, -20.0}, 1500.0},
    {"LASTGAS", "Lg", {0.0, 0.0, 31.238, 0.0}, {5.56883, 1.10588, 0.0, 18.2361}, 2000.0},
};
inline const std::vector<Aqueous> aqueous = {
    {"AQFIRST", "Af(+2)", {-132120.0, -129800.0, -13.5}, {-0.1947, -7.252, 5.2966, -2.4792},
     {9.0, -2.522, 1.2366, 2.0}},
    {"AQLAST", "Al(-1)", {-31379.0, -39933.0, 13.56}, {4.032, 4.801, 5.563, -2.847},
     {-4.4, -5.714, 1.456, -1.0}},
};

// Directory of the fixture.
inline constexpr int nmin[4] = {2, 1, 1, 1};
inline constexpr int rec1m2 = 3 + 7 * 2, rec1m3 = rec1m2 + 8, rec1m4 = rec1m3 + 9;
inline constexpr int rec1g = rec1m4 + 10, rec1a = rec1g + 6 * 2;
inline constexpr int lastrec = rec1a + 6 * 2 - 1;

inline void writehead(int r, const char* name, const char* form) {
  fmtwrt(wunit, r, namfmt, {Text<20>(name), Text<30>(form)});
  fmtwrt(wunit, r + 1, abrfmt, {Text<15>(name), Text<40>(form)});
  fmtwrt(wunit, r + 2, reffmt, {Text<12>("fixture"), Text<9>("01.Jan.26")});
}

// Returned: the first record after the entry.
inline int writemineral(int r, const Mineral& m) {
  writehead(r, m.name, m.form);
  fmtwrt(wunit, r + 3, refmfmt, {m.ref[0], m.ref[1], m.ref[2], m.ref[3]});
  for (int j = 0; j < m.nt; ++j)
    fmtwrt(wunit, r + 4 + j, trnfmt,
           {m.ph[j][0], m.ph[j][1], m.ph[j][2], m.ph[j][3], m.tr[j][0], m.tr[j][1], m.tr[j][2],
            m.tr[j][3]});
  const double* p = m.ph[m.nt];
  fmtwrt(wunit, r + 4 + m.nt, cpfmt, {p[0], p[1], p[2], p[3]});
  fmtwrt(wunit, r + 5 + m.nt, volfmt, {m.vol[0], m.vol[1], m.vol[2], m.vol[3], m.vol[4]});
  fmtwrt(wunit, r + 6 + m.nt, tmaxfmt, {m.tmax});
  return r + MINREC + m.nt;
}

inline int writegas(int r, const Gas& g) {
  writehead(r, g.name, g.form);
  fmtwrt(wunit, r + 3, refmfmt, {g.ref[0], g.ref[1], g.ref[2], g.ref[3]});
  fmtwrt(wunit, r + 4, cpfmt, {g.cp[0], g.cp[1], g.cp[2], g.cp[3]});
  fmtwrt(wunit, r + 5, tmaxfmt, {g.tmax});
  return r + GASREC;
}

inline int writeaqueous(int r, const Aqueous& a) {
  writehead(r, a.name, a.form);
  fmtwrt(wunit, r + 3, refafmt, {a.ref[0], a.ref[1], a.ref[2]});
  fmtwrt(wunit, r + 4, hkfafmt, {a.a[0], a.a[1], a.a[2], a.a[3]});
  fmtwrt(wunit, r + 5, hkfcfmt, {a.c[0], a.c[1], a.c[2], a.c[3]});
  return r + AQSREC;
}

// Write the fixture as the new file name (at most 20 characters) in the current folder.
inline void writefixture(const char* name) {
  std::filesystem::remove(name);
  closeu(wunit);
  if (!openf(6, wunit, Text<20>(name), 2, 2, 1, DBRECL)) return;
  fmtwrt(wunit, 1, dirfmt, {nmin[0], nmin[1], nmin[2], nmin[3], 2, 2});
  fmtwrt(wunit, 2, dirfmt, {3, rec1m2, rec1m3, rec1m4, rec1g, rec1a});
  int r = 3;
  for (const Mineral& m : minerals) r = writemineral(r, m);
  for (const Gas& g : gases) r = writegas(r, g);
  for (const Aqueous& a : aqueous) r = writeaqueous(r, a);
  closeu(wunit);
}

}  // namespace fixture

// Fixture of the lookup and loading tests: the fixture database written in a fresh folder of
// the test's own and opened on the database unit, the console captured and its text so far
// dropped; the database unit closed afterwards.
class FixtureDb : public ::testing::Test, protected FreshRun {
 protected:
  void SetUp() override {
    std::filesystem::current_path(scratchdir("database_fixture"));
    usestringout(io.conout, false);
    fixture::writefixture("fixture.dat");
    ASSERT_TRUE(opendb(setup, "fixture.dat"));
    console();
  }
  void TearDown() override { closeu(io.dbunit); }
};
