// The log K search: every temperature (along an isobar) or pressure (along an isotherm) of a
// bracket at which a reaction's log K takes a requested value.  One routine serves the
// console's univariant runs and the library; each hands it its own evaluation of log K.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "species/species_data.h"

namespace veltraq::logk {

// log K of the reaction at x, the temperature (°C) or pressure (bar) along the isopleth; no
// value where the state lies beyond the equations.  classic is true for the trial points of
// the golden-section stage (the console writes their mineral trace lines; a caller may take
// them as its search always did), false for the scan and the refinement.
using LogKAt = std::function<std::optional<double>(double x, bool classic)>;

// What a search found.
struct Roots {
  std::vector<double> x;     // every root of the bracket, ascending
  bool skipped = false;      // some trial states lay beyond the equations and were skipped
  double skipx = 0;          // the first point of the scan skipped (when skipped)
  double kmin = 0, kmax = 0; // lowest and highest log K met (both 0 when no state had one)
  bool anyvalue = false;     // some state of the bracket had a log K
};

// The acceptance of a root for the requested value target: |log K - target| <= (|target| +
// 1) / 10^6, the tolerance of the console's univariant runs.
double acceptance(double target);

// Every root of log K(x) = target for lo <= x <= hi (lo < hi).  The bracket is scanned at
// fixed steps and at each knot (phase transitions, range edges: where log K has kinks), the
// steps halved where the curvature of log K may hide a pair of roots, and the edges of the
// states beyond the equations located by bisection; each sign change is refined by Brent's
// method until |log K - target| is within a thousandth of acceptance(target) (or within
// acceptance(target) where the bracket closes first), and a jump of log K (no root) is
// dropped.  The golden-section search of |log K - target| over the whole bracket runs
// first: a point it accepts stands for the root of its scan interval, so that a search that
// always found its root gives that very point.
Roots find_roots(const LogKAt& logk, double target, double lo, double hi, std::span<const double> knots);

// Knots of a search along an isobar: the temperatures (°C) at pressure P (bar) of the phase
// transitions of mineral m and its 1-bar transition temperatures (where its heat capacity
// changes), appended to knots.
void transition_temperatures(const thermo::MineralData& m, double P, std::vector<double>& knots);

// Knots of a search along an isotherm: the pressures (bar) at temperature T (°C) of the sloped
// phase transitions of mineral m, appended to knots.
void transition_pressures(const thermo::MineralData& m, double T, std::vector<double>& knots);

}  // namespace veltraq::logk
