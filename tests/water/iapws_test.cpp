// Agreement of h2o92 with the independent IAPWS formulations (IAPWS-95 with the 1997
// dielectric constant, the 2008 viscosity, the 2011 thermal conductivity and the 1994 surface
// tension), from the committed table that scripts/gen_water_reference.py writes.  The table's
// states are on the 1968 temperature scale, which the HGK equation uses; the script evaluates
// IAPWS at the ITS-90 temperature of the same state (t90 - t68 is about -0.006 K at 25 degC,
// -0.026 K at 100 degC and -0.04 K from 200 to 350 degC, enough alone to move saturation
// pressures by 0.05-0.1 %).  The two equations of state are different fits of different data,
// so each bound below is the known difference of the formulations in that region, not a
// round-off tolerance.  Near the critical point and in steam the deviations are only reported.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "water_state.h"

using namespace veltraq;

namespace {
constexpr double efac = 4.305816;     // cal/mol per J/g
constexpr double viscf = 10.0;        // poise per Pa s
constexpr double condf = 0.0023901;   // cal/(s cm K) per W/(m K)

struct Row {
  std::string kind;
  std::vector<double> v;  // the numeric columns
};

std::vector<Row> readtable() {
  std::ifstream in(std::string(VELTRAQ_SOURCE_DIR) + "/tests/water/fixtures/iapws_reference.txt");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    Row r;
    s >> r.kind;
    for (std::string w; s >> w;) r.v.push_back(w == "nan" ? std::nan("") : std::stod(w));
    rows.push_back(r);
  }
  return rows;
}

double dev(double ours, double ref) { return (ours - ref) / ref; }

// Largest relative deviation seen per quantity and class, printed at the end.
struct Tally {
  Tally(const char* n, double b) : name(n), bound(b) {}
  const char* name;
  double bound;  // 0 = reported only
  double worst = 0.0;
  std::string at;
  int n = 0;
  void add(double d, const std::string& where) {
    ++n;
    if (std::fabs(d) >= std::fabs(worst)) {
      worst = d;
      at = where;
    }
    if (bound > 0.0) {
      EXPECT_LE(std::fabs(d), bound) << name << " at " << where;
    }
  }
};

void print(const std::vector<Tally*>& ts) {
  for (const Tally* t : ts)
    std::printf("  %-50s n=%3d worst %+.3e at %s%s\n", t->name, t->n, t->worst, t->at.c_str(),
                t->bound > 0.0 ? "" : " (reported)");
}

TEST(Iapws, SaturationCurve) {
  const std::vector<Row> rows = readtable();
  // Saturation pressures: both formulations fit the same vapour-pressure data to 0.01-0.02 %.
  Tally ps{"saturation pressure to 350 C (0.02 %)", 2e-4}, psc{"saturation pressure above 350 C", 0.0};
  Tally dl{"saturated liquid density to 350 C (0.1 %)", 1e-3}, dlc{"saturated liquid density above 350 C", 0.0};
  Tally dv{"saturated vapour density", 0.0};
  // Both surface tensions are the same correlation, here on the 1968 critical temperature
  // 647.067 K, in IAPWS on 647.096 K (ITS-90); that and the scale shift of 0.04 K move the
  // value by up to 0.015 mN/m at 200-300 degC.
  Tally st{"surface tension (0.02 mN/m, absolute)", 0.02};
  int nsat = 0;
  for (const Row& r : rows) {
    if (r.kind != "sat") continue;
    ++nsat;
    const double t = r.v[0];
    const WaterResult w = h2o(1, 1, t, 0.0, 0.0);
    ASSERT_EQ(w.error, 0);
    const std::string where = std::to_string(t) + " C";
    (t <= 350.0 ? ps : psc).add(dev(w.states(2), r.v[1]), where);
    (t <= 350.0 ? dl : dlc).add(dev(w.states(4), r.v[2]), where);
    dv.add(dev(w.states(3), r.v[3]), where);
    st.add(w.l(stw) - r.v[4], where);
  }
  EXPECT_GT(nsat, 10);
  print({&ps, &psc, &dl, &dlc, &dv, &st});
}

// Bounds at pressures to 1 kbar are the differences the formulations are known to have there.
// Above 1 kbar the HGK equation (fitted before the high-pressure sound-speed and density data
// that IAPWS-95 rests on) and the 1985 transport correlations part further: up to 0.5 % in
// liquid density at 5 kbar, 1.5 % in density at 1000 degC and 5 kbar, several % in Cp, beta,
// the dielectric constant and the transport properties; there the density bounds are widened to
// cover those known differences and the rest is reported.  The dielectric formulation jn91 and
// the IAPWS 1997 one part by 3-16 % in supercritical fluid above 400 degC, and the conductivity
// correlations by up to 10 % above 350 degC (different critical enhancements): reported.  The HGK equation itself is pinned to
// its own stored densities by the boundary test in edge_cases_test.cpp.
TEST(Iapws, OnePhaseStates) {
  const std::vector<Row> rows = readtable();
  Tally dliq{"density, liquid to 350 C, 1 kbar (0.1 %)", 1e-3};
  Tally dliqh{"density, liquid to 350 C, 1-5 kbar (0.5 %)", 5e-3};
  Tally dsc{"density, supercritical rho >= 0.3, 1 kbar (0.5 %)", 5e-3};
  Tally dsch{"density, supercritical rho >= 0.3, 1-5 kbar (2 %)", 2e-2};
  Tally dst{"density, steam and low-density fluid", 0.0}, dcr{"density, near the critical point", 0.0};
  Tally cpl{"Cp, liquid to 300 C and 1 kbar (0.5 %)", 5e-3}, cpo{"Cp, elsewhere rho >= 0.3, 1 kbar (1 %)", 1e-2};
  Tally cph{"Cp, rho >= 0.3 above 1 kbar", 0.0};
  Tally cps{"Cp, steam and low-density fluid", 0.0}, cpc{"Cp, near the critical point", 0.0};
  Tally al{"alpha, rho >= 0.3, 25 C and above, 1 kbar (2 %)", 2e-2}, be{"beta, rho >= 0.3 to 1 kbar (1 %)", 1e-2};
  Tally alh{"alpha, rho >= 0.3 above 1 kbar", 0.0}, beh{"beta, rho >= 0.3 above 1 kbar", 0.0};
  Tally epl{"dielectric constant, liquid to 250 C, 1 kbar (0.5 %)", 5e-3};
  Tally eph{"dielectric constant, 250-400 C (excl.), rho >= 0.5 (2 %)", 2e-2}, epo{"dielectric constant, elsewhere", 0.0};
  Tally vis{"viscosity, rho >= 0.5, 1 kbar (1 %)", 1e-2};
  Tally con{"thermal conductivity, rho >= 0.5, below 350 C, 1 kbar (3 %)", 3e-2};
  Tally trc{"transport, other states", 0.0};
  for (const Row& r : rows) {
    if (r.kind != "tp") continue;
    const double t = r.v[0], p = r.v[1], rho = r.v[2];
    const WaterResult w = h2otp(t, p);
    const std::string where = std::to_string(t) + " C, " + std::to_string(p) + " bar";
    ASSERT_EQ(w.error, 0) << where;
    ASSERT_EQ(w.isat, 0) << where;
    const bool nearcrit = t > 350.0 && t < 450.0 && p > 150.0 && p < 450.0;
    const bool dense = rho >= 0.3 && !nearcrit;
    const bool liquid = t <= 350.0 && rho >= 0.5;
    const bool low = p <= 1000.0;
    const double dd = dev(w.states(3), rho);
    (nearcrit ? dcr : liquid ? (low ? dliq : dliqh) : dense ? (low ? dsc : dsch) : dst).add(dd, where);
    const double dcp = dev(w.v(cpw) / efac, r.v[3]);
    (nearcrit ? cpc : (liquid && t <= 300.0 && low) ? cpl : dense ? (low ? cpo : cph) : cps).add(dcp, where);
    if (dense) {
      // alpha passes through zero at 4 degC, so its relative deviation is judged from 25 degC up
      if (t >= 25.0) (low ? al : alh).add(dev(w.v(alw), r.v[4]), where);
      (low ? be : beh).add(dev(w.v(bew), r.v[5]), where);
    }
    if (!std::isnan(r.v[6])) {
      const double de = dev(w.v(diw), r.v[6]);
      (liquid && t < 250.0 && low ? epl : (t >= 250.0 && t < 400.0 && rho >= 0.5 && low) ? eph : epo).add(de, where);
    }
    // Away from dense states the critical enhancements and dilute-gas terms of the two
    // generations of correlations differ by more than the bounds.
    const bool clean = rho >= 0.5 && !nearcrit && low;
    if (w.v(viw) > 0.0) (clean ? vis : trc).add(dev(w.v(viw) / viscf, r.v[7]), where + " (viscosity)");
    if (w.v(tcw) > 0.0) (clean && t < 350.0 ? con : trc).add(dev(w.v(tcw) / condf, r.v[8]), where + " (conductivity)");
  }
  print({&dliq, &dliqh, &dsc, &dsch, &dst, &dcr, &cpl, &cpo, &cph, &cps, &cpc, &al, &alh, &be, &beh, &epl, &eph,
         &epo, &vis, &con, &trc});
}
}  // namespace

namespace {
// Inside the critical region the critical-region equation computes; IAPWS-95 describes the
// same near-critical data.  Densities agree to 0.2 % (HGK, asked with lvsopt 0, is up to 1.2 %
// off there); Cp agrees to 2 % from 660 K up and is reported closer to the critical point.
TEST(Iapws, CriticalRegionStates) {
  Tally dens{"critical region: density (0.3 %)", 3e-3}, dhgk{"critical region: density from HGK", 0.0};
  Tally cpf{"critical region: Cp from 660 K (2 %)", 2e-2}, cpn{"critical region: Cp below 660 K", 0.0};
  Tally dal{"critical region: alpha from 660 K (3 %)", 3e-2}, dbe{"critical region: beta from 660 K (3 %)", 3e-2};
  int n = 0;
  for (const Row& r : readtable()) {
    if (r.kind != "crit") continue;
    ++n;
    const double t = r.v[0], p = r.v[1];
    const std::string where = std::to_string(t + 273.15) + " K, " + std::to_string(p) + " bar";
    const WaterResult w = h2otp(t, p), h = h2otp(t, p, 0);
    ASSERT_EQ(w.error, 0) << where;
    ASSERT_EQ(w.icrit, 1) << where;
    ASSERT_EQ(w.isat, 0) << where;
    dens.add(dev(w.states(3), r.v[2]), where);
    dhgk.add(dev(h.states(3), r.v[2]), where);
    const bool far = t + 273.15 >= 660.0;
    (far ? cpf : cpn).add(dev(w.v(cpw) / efac, r.v[3]), where);
    if (far) {
      dal.add(dev(w.v(alw), r.v[4]), where);
      dbe.add(dev(w.v(bew), r.v[5]), where);
    }
  }
  EXPECT_GE(n, 5);
  print({&dens, &dhgk, &cpf, &cpn, &dal, &dbe});
}
}  // namespace
