// Solvent properties over the state grid of the run (Haar, Gallagher & Kell 1984 through h2o92),
// with the dome and range flags of every point, and water at 25 °C, 1 bar.
#include "drivers/solvent_grid.h"

#include <memory>

#include "drivers/runs.h"
#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"

namespace veltraq {

namespace {

constexpr double LV1TOP = 99.6324;  // highest 1-bar liquid point of a saturation run, °C

// Properties stored per point, in the order of the grid tables bwgrd .. xwgrd and of h2o25(3..13).
constexpr int NSTORE = 11;
constexpr int STORED[NSTORE] = {bew, alw, dalwdt, sw, cpw, hw, gw, zbw, qbw, ybw, xbw};
GridTable H2ogrd::*const TABLES[NSTORE] = {&H2ogrd::bwgrd,  &H2ogrd::awgrd, &H2ogrd::dawgrd,
                                           &H2ogrd::swgrd,  &H2ogrd::cpwgrd, &H2ogrd::hwgrd,
                                           &H2ogrd::gwgrd,  &H2ogrd::zwgrd, &H2ogrd::qwgrd,
                                           &H2ogrd::ywgrd,  &H2ogrd::xwgrd};

// Call vector of a walker: °C, g/cm3, bar, cal/mol, triple-point reference; the run's switches.
H2oSpecs runspecs(const Setup& setup) {
  return H2oSpecs{2, 2, 2, 5, 1, setup.icon.isat, setup.icon.iopt, setup.icon.lvsopt, setup.icon.epsopt, 0};
}

// Positions in the states vector of the isopleth and the increment variable of the run's layout.
struct Axes {
  int iso, inc;
};
Axes runaxes(const Setup& setup) {
  return {tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot),
          tpdmap.incaxis(setup.icon.iopt, setup.icon.iplot)};
}

}  // namespace

void geth2o(Run& run, int unirun) {
  const Setup& setup = run.setup;
  H2oSpecs specs{2, 2, 2, 5, 1, 0, 2, setup.icon.lvsopt, setup.icon.epsopt, 0};
  H2oStates states;
  H2oProps props;
  int error = 0;
  // The run starts with no saturation states solved: the workspace made anew in place (a copy
  // of a fresh one would read the cache's unfilled slots).
  std::destroy_at(&run.solvent.h2ows);
  std::construct_at(&run.solvent.h2ows);
  states(1) = refval.Tref - TZERO;
  states(2) = refval.Pref;
  h2o92(specs, states, props, error, run.solvent.h2ows);
  h2ostd(run, states, props);
  if (unirun == 1) return;
  run.solvent.badtd = Badtd{};
  run.solvent.lv1b.lv1bar = 0;
  if (setup.icon.noninc > 0) {
    oddh2o(run);
  } else if (setup.icon.isat == 0) {
    oneh2o(run);
  } else {
    twoh2o(run);
  }
}

void oneh2o(Run& run) {
  const Setup& setup = run.setup;
  H2oSpecs specs = runspecs(setup);
  H2oStates states;
  H2oProps props;
  int error = 0;
  const auto [isoax, incax] = runaxes(setup);
  for (int iso = 1; iso <= setup.grid.niso; ++iso) {
    const double isoval = setup.grid.isomin + (iso - 1) * setup.grid.isoinc;
    states(isoax) = isoval;
    for (int inc = 1; inc <= setup.grid.nv2; ++inc) {
      specs(6) = setup.icon.isat;
      specs(7) = setup.icon.iopt;
      states(incax) = setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
      h2o92(specs, states, props, error, run.solvent.h2ows);
      run.solvent.badtd.errflg(inc, iso) = error;
      if (error != 0) {
        states(isoax) = isoval;
        continue;
      }
      run.solvent.badtd.domflg(inc, iso) = specs(6) == 1 ? 1 : 0;
      if (specs(6) == 1) {
        specs(6) = 0;
        states(isoax) = isoval;
        continue;
      }
      h2osav(run, inc, iso, states, props);
    }
  }
}

void twoh2o(Run& run) {
  Setup& setup = run.setup;
  H2oSpecs specs = runspecs(setup);
  H2oStates states;
  H2oProps props;
  int error = 0;
  run.solvent.lv1b.lv1bar = (setup.icon.iopt == 1 && setup.grid.v2min <= LV1TOP) ? 1 : 0;
  const int isoax = tpdmap.isoaxis(setup.icon.iopt, 3);
  for (int inc = 1; inc <= setup.grid.nv2; ++inc) {
    const double x = (inc == 1 && setup.grid.v2min == 0.0) ? satend.satlow(setup.icon.iopt)
                                                           : setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
    states(isoax) = x;
    if (run.solvent.lv1b.lv1bar == 1 && x <= LV1TOP) {
      setup.icon.isat = 0;
      specs(6) = 0;
      specs(7) = 2;
      states(2) = refval.Pref;
    } else {
      if (run.solvent.lv1b.lv1bar == 1) setup.icon.isat = 1;
      specs(6) = setup.icon.isat;
      specs(7) = setup.icon.iopt;
    }
    h2o92(specs, states, props, error, run.solvent.h2ows);
    run.solvent.badtd.errflg(inc, 1) = error;
    // At the boiling point the 1-bar request comes back as a saturation result: its liquid is
    // the 1-bar liquid, so the point is stored as saturated liquid.
    if (error == 0 && specs(6) == 1) setup.icon.isat = 1;
    if (error == 0) h2osav(run, inc, 1, states, props);
  }
  setup.icon.isat = 1;
}

void oddh2o(Run& run) {
  Setup& setup = run.setup;
  H2oSpecs specs = runspecs(setup);
  H2oStates states;
  H2oProps props;
  int error = 0;
  const auto [isoax, incax] = runaxes(setup);
  for (int i = 1; i <= setup.icon.noninc; ++i) {
    states(isoax) = setup.grid.oddv1(i);
    if (setup.icon.isat == 0) states(incax) = setup.grid.oddv2(i);
    h2o92(specs, states, props, error, run.solvent.h2ows);
    run.solvent.badtd.errflg(i, 1) = error;
    if (error != 0) continue;
    const bool onsat = specs(6) == 1;
    run.solvent.badtd.domflg(i, 1) = (setup.icon.iplot != 3 && onsat && setup.eq36.eqgrid == 0) ? 1 : 0;
    if (run.solvent.badtd.domflg(i, 1) == 1) {
      specs(6) = 0;
      continue;
    }
    if (setup.eq36.eqgrid == 1 && onsat) {
      setup.icon.isat = 1;
      specs(7) = 1;
    }
    h2osav(run, i, 1, states, props);
  }
  if (setup.eq36.eqgrid == 1) setup.icon.isat = 0;
}

void h2osav(Run& run, int inc, int iso, const H2oStates& states, const H2oProps& props) {
  const Setup& setup = run.setup;
  const int isat = setup.icon.isat;
  double dv;
  if (isat == 1) {
    dv = setup.eq36.eqgrid == 1 ? states(4) : states(setup.icon.iopt == 1 ? 2 : 1);
  } else if (run.solvent.lv1b.lv1bar == 1) {
    dv = states(2);
  } else {
    dv = states(tpdmap.depaxis(setup.icon.iopt, setup.icon.iplot));
  }
  run.solvent.h2ogrd.dvgrd(inc, iso) = dv;
  run.solvent.h2ogrd.vwgrd(inc, iso) = refval.h2omw / states(3 + isat);
  for (int n = 0; n < NSTORE; ++n) (run.solvent.h2ogrd.*TABLES[n])(inc, iso) = props(2 * STORED[n] - 1 + isat);
}

void h2ostd(Run& run, const H2oStates& states, const H2oProps& props) {
  run.solvent.h2oss.h2o25(1) = states(3);
  run.solvent.h2oss.h2o25(2) = refval.h2omw / states(3);
  for (int n = 0; n < NSTORE; ++n) run.solvent.h2oss.h2o25(3 + n) = props(2 * STORED[n] - 1);
}

}  // namespace veltraq
