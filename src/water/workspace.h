// Working state of the water equations.  Every routine on the path of a request reads and
// writes its intermediate values here and nowhere else, so one workspace per thread lets
// several threads compute water properties at once.  A workspace keeps from request to
// request the saturation states it has solved (satcache), and the temperature parts of the
// residual function (tempterms) and the ideal-gas function (idf) of the last temperature, which
// a new computation would give bit for bit: a fresh workspace and one reused across a run give
// the same results, the reused one sooner.
#pragma once

#include "water/critical_records.h"
#include "water/hgk_records.h"
#include "water/hgk_residual.h"
#include "water/limits.h"
#include "water/property_vectors.h"
#include "water/unit_factors.h"

namespace veltraq {

// The two settings of the HGK density solve (denhgk and the first guesses of its callers), the
// one place where they are told apart.
//   classic    the console programs' iteration: a liquid (T, P) state starts from the saturated
//              liquid solved at its temperature, and Newton passes with steps of
//              (p - P)/max(1.1 dP/drho, 0.1) stop once |1 - P/p| < 1e-8 (1e-7 from a first
//              guess above 0.3 g/cm3, 1e-6 above 0.7): the console's files and h2oprops
//              --classic stay as they always were, bit for bit.
//   converged  the library's: a liquid (T, P) state clearly above the saturation curve starts
//              from the auxiliary saturated-liquid density (Wagner & Pruss 1993) without a
//              saturation solve, and Newton steps (p - P)/(dP/drho) go on until the step is below
//              1e-14 of the density or no longer shrinks (the residual function at its
//              rounding): the density is the root of the equation to its full precision.  The
//              saturation solves go on past |Gl - Gv|/RT <= 1e-4 to 1e-12 or to rounding.
// Over 100,000 random requests (scripts/compare_h2oprops.py --measure) the classic one-phase
// densities lie within 2e-7 (relative) of the converged ones below 370 degC and 1.7e-6 near
// the critical point, G, H, S within 3e-7; saturated densities within 2e-4 below 350 degC,
// 2e-3 below 370 degC, a few % closer to the critical point (README "Water properties alone").
enum class DensitySolve { classic, converged };

struct WaterWorkspace {
  // The density solve of every request made with this workspace.
  DensitySolve solve = DensitySolve::classic;
  // Request: unit factors, triple-point reference values, the property vectors returned.
  Units units;
  Tpref tpref;
  Wpvals wpvals;
  // Haar-Gallagher-Kell equation.
  Virial virial;
  Rtcurr rtcurr;
  Basef basef;
  Resf resf;
  Qqqq qqqq;
  Idf idf;
  Fcts fcts;
  Hgkcnv hgkcnv;
  Satliq satliq;
  Satcache satcache;
  Tempterms tempterms;
  Reslast reslast;
  // Critical-region equation.
  Param param;
  Satur satur;
  Deriv deriv;
  Deri2 deri2;
  Therm therm;
  Store store;
  Abc2 abc2;
  Abc3 abc3;
};

// The integer powers of the HGK equation that go with the workspace's density solve: std::pow
// for the classic one (the console's), products for the converged one (power.h: std::pow's
// values bit for bit, at a fraction of its cost).
inline Powers powers_of(const WaterWorkspace& ws) {
  return ws.solve == DensitySolve::converged ? Powers::product : Powers::pow;
}

}  // namespace veltraq
