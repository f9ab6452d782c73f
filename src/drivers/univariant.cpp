// Univariant curves: along each isobar the temperature, along each isotherm the pressure, at
// which a reaction's log K takes each requested value (the lowest, where the bounding range
// holds several), by the log K search of the core.
#include "drivers/univariant.h"

#include <cmath>
#include <optional>
#include <vector>

#include "drivers/runs.h"
#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "report/tabulation.h"
#include "slots/reaction.h"
#include "species/logk_search.h"
#include "textio/format.h"
#include "textio/units.h"
#include "water/h2o92.h"

namespace veltraq {

namespace {

// The state of trial point x along the isopleth isoval into states: T (°C), P (bar), density
// 1 g/cm3 until water is computed.
void trialstate(const Setup& setup, double isoval, double x, H2oStates& states) {
  states(tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot)) = isoval;
  states(tpdmap.incaxis(setup.icon.iopt, setup.icon.iplot)) = x;
  states(3) = 1.0;
}

// log K of reaction reac at trial point x along the isopleth isoval (fmeq filled).  classic:
// a trial point of the golden-section stage, as the console has always taken them (mineral
// trace lines on the console, no aqueous-range test); else one of the scan and refinement.
// Given: reac, wetrxn, isoval as for foundk; x, temperature (°C) or pressure (bar).
// Returned: log K, none beyond the water equations (wetrxn = 1), where it has no finite value
//           or (not classic) beyond the range of the aqueous species equations; states, the
//           point: T (°C), P (bar), density (g/cm3; 1 when wetrxn = 0).
std::optional<double> trial(Run& run, int reac, int wetrxn, double isoval, double x, bool classic, H2oStates& states) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  H2oProps props;
  trialstate(setup, isoval, x, states);
  if (wetrxn == 1) {
    H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, setup.icon.lvsopt, setup.icon.epsopt, 0};
    int error = 0;
    h2o92(specs, states, props, error, run.solvent.h2ows);
    if (error != 0) return std::nullopt;
  }
  auto one = [&props](int i) { return props(2 * i - 1); };
  reac92(slots, setup.reac2, reac, states(2), states(1), states(3), refval.h2omw / states(3), one(bew),
         one(alw), one(dalwdt), one(sw), one(cpw), one(hw), one(gw), one(zbw), one(qbw), one(ybw), one(xbw),
         setup.icon.gfnopt, classic);
  if (!std::isfinite(slots.fmeq.logKr)) return std::nullopt;
  // The scan takes no state beyond the range of the aqueous species equations.
  if (!classic && !slots.fmeq.verdict.aqueous_beyond.empty()) return std::nullopt;
  return slots.fmeq.logKr;
}

// The knots of the search along the isopleth isoval (where log K has kinks or steps): the
// phase transitions of the reaction's minerals, and the saturation state of water.
std::vector<double> knots(Run& run, int reac, int wetrxn, double isoval) {
  const Setup& setup = run.setup;
  std::vector<double> k;
  thermo::MineralData m;
  for (int i = 1; i <= setup.reac2.nm(reac); ++i) {
    mineralslot(run.slots, i, m);
    if (setup.icon.iplot == 1)
      logk::transition_temperatures(m, isoval, k);
    else
      logk::transition_pressures(m, isoval, k);
  }
  if (wetrxn == 1) {
    // The saturation temperature of the isobar (iopt 2: P given) or pressure of the isotherm.
    H2oSpecs specs{2, 2, 2, 5, 1, 1, setup.icon.iplot == 1 ? 2 : 1, setup.icon.lvsopt, setup.icon.epsopt, 0};
    H2oStates states;
    H2oProps props;
    states(setup.icon.iplot == 1 ? 2 : 1) = isoval;
    int error = 0;
    h2o92(specs, states, props, error, run.solvent.h2ows);
    if (error == 0) k.push_back(states(setup.icon.iplot == 1 ? 1 : 2));
  }
  return k;
}

}  // namespace

int foundk(Run& run, int reac, int wetrxn, double kfind, double isoval, double vmin, double vmax, double& v2val,
           double& dh2o, ScanMemo* memo) {
  H2oStates states;
  const logk::LogKAt logk = [&](double x, bool classic) -> std::optional<double> {
    if (classic || memo == nullptr) return trial(run, reac, wetrxn, isoval, x, classic, states);
    const auto [at, added] = memo->try_emplace(x);
    if (added) at->second = trial(run, reac, wetrxn, isoval, x, false, states);
    return at->second;
  };
  const logk::Roots found = logk::find_roots(logk, kfind, vmin, vmax, knots(run, reac, wetrxn, isoval));
  if (found.x.empty()) {
    dh2o = (wetrxn == 1) ? states(3) : 0.0;
    return 0;
  }
  v2val = found.x.front();
  trial(run, reac, wetrxn, isoval, v2val, true, states);  // leaves the solution's properties in fmeq
  dh2o = (wetrxn == 1) ? states(3) : 0.0;
  return static_cast<int>(found.x.size());
}

void rununi(Run& run, int reac) {
  Slots& slots = run.slots;
  Setup& setup = run.setup;
  const TransitionPoints tpdtrn{};
  const TransitionCounts ptrans{};
  setup.grid.nv2 = setup.grid.nlogk;  // the rows of each table are the requested log K values
  const int wetrxn = (setup.reac2.nw(reac) > 0 || setup.reac2.na(reac) > 0) ? 1 : 0;
  const int iso_at = tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot);
  const int inc_at = tpdmap.incaxis(setup.icon.iopt, setup.icon.iplot);
  double v2val = 0.0;
  for (int iso = 1; iso <= setup.grid.niso; ++iso) {
    const double isoval = setup.grid.isomin + (iso - 1) * setup.grid.isoinc;
    ScanMemo memo;  // the scan of the isopleth serves every log K asked for
    for (int inc = 1; inc <= setup.grid.nlogk; ++inc) {
      const double kfind = setup.grid.Kmin + (inc - 1) * setup.grid.Kinc;
      double dh2o = 0.0;
      const int nroots =
          foundk(run, reac, wetrxn, kfind, isoval, setup.grid.v2min, setup.grid.v2max, v2val, dh2o, &memo);
      const int kfound = nroots > 0 ? 1 : 0;
      if (kfound == 0) slots.fmeq.logKr = kfind;  // the row shows the value asked for
      Arr1<double, 3> tpd;
      tpd(iso_at) = isoval;
      tpd(inc_at) = v2val;
      tpd(3) = dh2o;
      report(run, reac, iso, inc, tpd, tpdtrn, 0, ptrans, slots.fmeq.dVr, slots.fmeq.dSr, slots.fmeq.dCpr,
             slots.fmeq.dHr, slots.fmeq.dGr, slots.fmeq.logKr, slots.fmeq.verdict, 0, 0, kfound, nroots);
    }
  }
}

}  // namespace veltraq
