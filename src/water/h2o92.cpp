// The single entry to the water properties: checks the request, chooses the critical-region
// or the HGK equation, and returns the completed state and the property vector.
#include "water/h2o92.h"

#include <cmath>

#include "water/critical_region.h"
#include "water/hgk.h"
#include "water/unit_conversion.h"
#include "water/validity.h"

namespace veltraq {

namespace {
// True when the entries a request wrote are finite: states 1..3 and the odd properties, and for
// two phases states(4) and the even properties too.  The others are the caller's, untouched.
bool written(const H2oStates& st, const H2oProps& pr, bool twophase) {
  for (int i = 1; i <= (twophase ? 4 : 3); ++i)
    if (!std::isfinite(st(i))) return false;
  for (int i = 1; i <= 46; i += twophase ? 1 : 2)
    if (!std::isfinite(pr(i))) return false;
  return true;
}
}  // namespace

void h2o92(H2oSpecs& specs, H2oStates& states, H2oProps& props, int& error, WaterWorkspace& ws) {
  const int tunit = specs(1), tripl = specs(5), iopt = specs(7), lvsopt = specs(8), epsopt = specs(9);
  error = 1;
  // The factor tables are indexed by the unit codes, so the codes are checked before use.
  if (!valspc(specs(1), specs(2), specs(3), specs(4), tripl, specs(6), iopt, lvsopt, epsopt)) return;
  unit(specs(1), specs(2), specs(3), specs(4), tripl, ws);
  // The request is completed in copies: a refused request writes nothing but error.
  H2oSpecs sp = specs;
  H2oStates st = states;
  H2oProps pr = props;
  if (!valid(sp(1), sp(2), sp(3), sp(4), tripl, sp(6), iopt, lvsopt, epsopt, st(1), st(2), st(3), ws)) return;
  sp(10) = crtreg(sp(6), iopt, tunit, st(1), st(2), st(3), ws);
  DensPair dens;
  bool lvs = sp(10) == 1 && lvsopt == 1;
  if (lvs) {
    const double t = st(1), p = st(2);
    dens(1) = st(3);
    lvs = lvseqn(sp(6), iopt, tripl, st(1), st(2), dens, epsopt, ws);
    if (lvs) {
      dens(1) /= 1000.0;
      if (sp(6) == 1) dens(2) /= 1000.0;
    } else {
      // The critical-region equation has no density for this pressure within its bounds: the
      // state is evaluated with the HGK equation, as outside the region, and reported so.
      st(1) = t;
      st(2) = p;
      sp(10) = 0;
    }
  }
  if (!lvs) {
    dens(1) = st(3) / 1000.0;
    if (!hgkeqn(sp(6), iopt, tripl, st(1), st(2), dens, epsopt, ws)) return;
  }
  load(1, ws.wpvals.wpmain, pr);
  if (sp(6) == 1) {
    const double dl = dens(1);
    dens(1) = dens(2);
    dens(2) = dl;
    load(2, ws.wpvals.wpsat, pr);
  }
  st(1) = tdegus(tunit, st(1));
  st(2) = st(2) * ws.units.pfac;
  st(3) = dens(1) / ws.units.dfac;
  if (sp(6) == 1) st(4) = dens(2) / ws.units.dfac;
  // A state the equations cannot evaluate (a power without a value, a density too small to
  // enter the residual function) leaves a property without a finite value: refused.
  if (!written(st, pr, sp(6) == 1)) return;
  error = 0;
  specs = sp;
  states = st;
  props = pr;
}

}  // namespace veltraq
