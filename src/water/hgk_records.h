// Constants and working values of the Haar-Gallagher-Kell (1984) equation of state.
// Dimensionless working values are energies / RT and entropies and heat capacities / R.
// The working records are members of the caller's WaterWorkspace (workspace.h).
#pragma once

#include <limits>

#include "common/arrays.h"
#include "water/power.h"

namespace veltraq {

enum class DensitySolve;  // workspace.h

// Constants of the equation.
struct Aconst {
  double wm = 18.0152;         // molar mass, g/mol
  double gascon = 0.461522;    // R, J/(g K)
  double tz = 647.073;         // reducing temperature T0, K
  double aa = 1.0;             // density scale of the residual exponential, cm3/g
  double uref = -4328.455039;  // internal-energy reference offset, K
  double sref = 7.6180802;     // entropy reference offset
};
inline constexpr Aconst aconst{};

// Base-function constants.
struct Ellcon {
  double g1 = 11.0, g2 = 44.333333333333, gf = 3.5;
};
inline constexpr Ellcon ellcon{};

// Virial coefficients b, B of the base function and their temperature derivatives.
struct Virial {
  double b1 = 0.0, b2 = 0.0, b1t = 0.0, b2t = 0.0, b1tt = 0.0, b2tt = 0.0;
};

// Coefficients of b(T) and B(T).
struct Bconst {
  Arr1<double, 10> bp{0.7478629, -0.3540782, 0.0, 0.0, 0.007159876, 0.0, -0.003528426, 0.0, 0.0, 0.0};
  Arr1<double, 10> bq{1.1278334, 0.0, -0.5944001, -5.010996, 0.0, 0.63684256, 0.0, 0.0, 0.0, 0.0};
};
inline const Bconst bconst;

// Residual function: 36 power terms and 4 additional terms.
struct Nconst {
  Arr1<double, 40> g{
      -530.62968529023, 2274.4901424408, 787.79333020687, -69.830527374994, 17863.832875422,
      -39514.731563338, 33803.884280753, -13855.050202703, -256374.3661326, 482125.75981415,
      -341830.1696966, 122231.56417448, 1179743.3655832, -2173481.0110373, 1082995.216862,
      -254419.98064049, -3137777.4947767, 5291191.0757704, -1380257.7177877, -251099.14369001,
      4656182.6115608, -7275277.3275387, 417742.46148294, 1401635.8244614, -3155523.1392127,
      4792966.6384584, 409126.64781209, -1362636.9388386, 696252.20862664, -1083490.0096447,
      -227228.27401688, 383654.8600066, 6883.3257944332, 21757.245522644, -2662.794482977,
      -70730.418082074, -0.225, -1.68, 0.055, -93.0};
  Arr1<int, 40> ii{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                   5, 5, 5, 5, 6, 6, 6, 6, 8, 8, 8, 8, 2, 2, 0, 4, 2, 2, 2, 4};
  Arr1<int, 40> jj{2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7,
                   2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 1, 4, 4, 4, 0, 2, 0, 0};
  int nc = 36;
};
inline const Nconst nconst;

// The four additional terms: T(j) K, rho(j) g/cm3, beta(j), alpha(j).
struct Addcon {
  Arr1<double, 4> atz{640.0, 640.0, 641.6, 270.0};
  Arr1<double, 4> adz{0.319, 0.319, 0.319, 1.55};
  Arr1<double, 4> aat{20000.0, 20000.0, 40000.0, 25.0};
  Arr1<double, 4> aad{34.0, 40.0, 30.0, 1050.0};
};
inline const Addcon addcon;

// RT in J/g for the current temperature.
struct Rtcurr {
  double rt = 0.0;
};

// Base function: A/RT, G/RT, S/R, U/RT, H/RT, Cv/R, Zb, (dP/dT)rho / (rho R T); the base
// compressibility factor zb, dZb/dy and the reduced excluded volume yb = b rho / 4.
struct Basef {
  double ab = 0.0, gb = 0.0, sb = 0.0, ub = 0.0, hb = 0.0, cvb = 0.0, pb = 0.0, dpdtb = 0.0;
  double zb = 0.0, dzb = 0.0, yb = 0.0;
};

// Residual function: A/RT, S/R, U/RT, Cv/R, (dP/dT)rho in MPa/K.
struct Resf {
  double ar = 0.0, sr = 0.0, ur = 0.0, cvr = 0.0, dpdtr = 0.0;
};

// Residual pressure rho**2 (dAr/drho)T, MPa, and its density derivative, MPa cm3/g.
struct Qqqq {
  double q0 = 0.0, q5 = 0.0;
};

// Ideal-gas function: A/RT, G/RT, S/R, U/RT, H/RT, Cv/R, Cp/R.
struct Idf {
  double ai = 0.0, gi = 0.0, si = 0.0, ui = 0.0, hi = 0.0, cvi = 0.0, cpi = 0.0;
  double t = std::numeric_limits<double>::quiet_NaN();  // K, the temperature they are of
  Powers form = Powers::pow;                              // how their powers were formed
};

// Totals: A/RT, G/RT, S/R, U/RT, H/RT, Cv/R, Cp/R, (dP/dT)rho MPa/K, (dv/dT)P cm3/(g K),
// (dP/drho)T MPa cm3/g.
struct Fcts {
  double ad = 0.0, gd = 0.0, sd = 0.0, ud = 0.0, hd = 0.0, cvd = 0.0, cpd = 0.0;
  double dpdt = 0.0, dvdt = 0.0, dpdd = 0.0;
};

// Convergence of the saturation solvers: 1 when the last pcorr / tcorr stopped at its pass
// limit without meeting its tolerance (its last iterate stands), else 0.
struct Hgkcnv {
  int pcfail = 0, tcfail = 0;
};

// Saturated liquid of the last phase-equilibrium evaluation: its totals and state (K, MPa,
// g/cm3), from which the saturation solvers fill the liquid's property vector once they stop.
struct Satliq {
  Fcts f;
  double t = 0.0, p = 0.0, d = 0.0;
};

// Saturation states solved by pcorr, by temperature, for reuse within a run: the solve depends
// on the temperature alone, so a state found here is the one a new solve would give, bit for
// bit.  Each entry keeps what the solve returns and what it leaves for the property vectors:
// pressure and densities, the convergence flag, the liquid of its last evaluation and the
// vapour's totals.  Entries are replaced in turn once all are used.  The slots are left
// unconstructed until filled, so that a workspace costs nothing to create.
struct Satcache {
  static constexpr int size = 32;
  struct Entry {
    double t;  // K
    DensitySolve solve;  // the density solve it was made with
    double p, dl, dv;  // MPa, g/cm3
    int fail;
    Satliq liq;
    Fcts vap;
  };
  union Slot {
    Slot() {}
    Entry e;
  };
  Slot slot[size];
  int used = 0;       // slots filled
  int next = 0;       // slot replaced by the next new temperature once all are used
  long solves = 0;    // saturation solves made, for tests and benchmarks
  long reuses = 0;    // solves saved
};

}  // namespace veltraq
