// Univariant curves: along each isobar the temperature, along each isotherm the pressure, at
// which a reaction's log K takes each requested value (golden-section search).
#include "drivers/univariant.h"

#include <cmath>

#include "drivers/records.h"
#include "drivers/runs.h"
#include "report/tabulation.h"
#include "run/records.h"
#include "slots/reaction.h"
#include "slots/records.h"
#include "textio/format.h"
#include "textio/units.h"
#include "water/h2o92.h"

namespace veltraq {

namespace {

constexpr double golden = 0.3819660112501051;  // (3 - sqrt 5) / 2
constexpr int maxstep = 50;                    // the search gives up when j exceeds this
constexpr double ktol = 1.0e6;                 // accept |log K - kfind| <= (|kfind| + 1) / ktol

// Stop of a search that reached a state beyond the water equations.
constexpr const char* beyond =
    "(/,' State conditions fall beyond validity limits of',/,"
    "' the Haar et al. (1984) H2O equation of state:',/,"
    "' T < Tfusion@P; T > 2250 degC; or P > 30kb.',/,"
    "' VELTRAQ stopped in LOGICAL FUNCTION foundK:',//,"
    "' T = ',e12.5,/,' P = ',e12.5,/,' D = ',e12.5,/)";

// Message to the console and then to the tabulation file, and the orderly stop.
// Given: states, the refused state point (°C, bar, g/cm3).
[[noreturn]] void stopbeyond(const H2oStates& states) {
  fmtwrt(io.conout, beyond, {states(1), states(2), states(3)});
  fmtwrt(io.tfunit, beyond, {states(1), states(2), states(3)});
  stoprun(RUNSTOP);
}

// Reaction properties at one trial point x along the isopleth isoval (fmeq filled).
// Given: reac, wetrxn, kfind, isoval as for foundk; x, temperature (°C) or pressure (bar).
// Returned: |log K - kfind|; states, the point: T (°C), P (bar), density (g/cm3; 1 when
//           wetrxn = 0).
double misfit(int reac, int wetrxn, double kfind, double isoval, double x, H2oStates& states) {
  H2oProps props;
  states(tpdmap.isoaxis(icon.iopt, icon.iplot)) = isoval;
  states(tpdmap.incaxis(icon.iopt, icon.iplot)) = x;
  states(3) = 1.0;
  if (wetrxn == 1) {
    H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, icon.lvsopt, icon.epsopt, 0};
    int error = 0;
    h2o92(specs, states, props, error, h2ows);
    if (error != 0) stopbeyond(states);
  }
  auto one = [&props](int i) { return props(2 * i - 1); };
  reac92(reac, states(2), states(1), states(3), refval.h2omw / states(3), one(bew), one(alw), one(dalwdt),
         one(sw), one(cpw), one(hw), one(gw), one(zbw), one(qbw), one(ybw), one(xbw), icon.gfnopt);
  return std::fabs(fmeq.logKr - kfind);
}

}  // namespace

bool foundk(int reac, int wetrxn, double kfind, double isoval, double vmin, double vmax, double& v2val,
            double& dh2o) {
  H2oStates states;
  double a = vmin, b = vmax;
  const double major = (b - a) * golden;
  double c = a + major, d = b - major;
  const double accept = (std::fabs(kfind) + 1.0) / ktol;
  double fc = misfit(reac, wetrxn, kfind, isoval, c, states);
  double fd = misfit(reac, wetrxn, kfind, isoval, d, states);
  for (int j = 0;; ++j) {
    // A misfit without finite value: the reaction's equations are beyond their range there.
    if (!std::isfinite(fc) || !std::isfinite(fd)) {
      dh2o = (wetrxn == 1) ? states(3) : 0.0;
      return false;
    }
    if (fc <= accept || fd <= accept) {
      v2val = (fc <= accept) ? c : d;
      misfit(reac, wetrxn, kfind, isoval, v2val, states);  // leaves the solution's properties in fmeq
      dh2o = (wetrxn == 1) ? states(3) : 0.0;
      return true;
    }
    if (j > maxstep) {
      dh2o = (wetrxn == 1) ? states(3) : 0.0;
      return false;
    }
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = a + (b - a) * golden;
      fc = misfit(reac, wetrxn, kfind, isoval, c, states);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = b - (b - a) * golden;
      fd = misfit(reac, wetrxn, kfind, isoval, d, states);
    }
  }
}

void rununi(int reac) {
  const TransitionPoints tpdtrn{};
  const TransitionCounts ptrans{};
  grid.nv2 = grid.nlogk;  // the rows of each table are the requested log K values
  const int wetrxn = (reac2.nw(reac) > 0 || reac2.na(reac) > 0) ? 1 : 0;
  const int iso_at = tpdmap.isoaxis(icon.iopt, icon.iplot);
  const int inc_at = tpdmap.incaxis(icon.iopt, icon.iplot);
  double v2val = 0.0;
  for (int iso = 1; iso <= grid.niso; ++iso) {
    const double isoval = grid.isomin + (iso - 1) * grid.isoinc;
    for (int inc = 1; inc <= grid.nlogk; ++inc) {
      const double kfind = grid.Kmin + (inc - 1) * grid.Kinc;
      double dh2o = 0.0;
      const int kfound = foundk(reac, wetrxn, kfind, isoval, grid.v2min, grid.v2max, v2val, dh2o) ? 1 : 0;
      if (kfound == 0) fmeq.logKr = kfind;  // the row shows the value asked for
      Arr1<double, 3> tpd;
      tpd(iso_at) = isoval;
      tpd(inc_at) = v2val;
      tpd(3) = dh2o;
      report(reac, iso, inc, tpd, tpdtrn, 0, ptrans, fmeq.dVr, fmeq.dSr, fmeq.dCpr, fmeq.dHr, fmeq.dGr,
             fmeq.logKr, 0, 0, kfound);
    }
  }
}

}  // namespace veltraq
