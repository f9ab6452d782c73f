// Reaction runs over the regular grid (isopleth tables, one-phase region or saturation curve)
// and over the list of unequally spaced points, with the state points of the mineral phase
// transitions crossed between consecutive rows of a table.
#include "drivers/grid_runs.h"

#include <cmath>
#include <cstdlib>

#include "drivers/runs.h"
#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "slots/reaction.h"
#include "species/species_props.h"
#include "textio/format.h"
#include "textio/units.h"
#include "water/h2o92.h"

namespace veltraq {

namespace {

constexpr double FSTRAN = 139.8888149;  // crossing temperature of ferrosilite on the saturation curve, °C
constexpr int MAXPHASE = 4;              // phases of a mineral with three transitions
constexpr int SATITS = 100;              // bisection steps of a crossing on the saturation curve
constexpr double SATTOL = 1e-10;         // K: width at which that bisection ends

// The first three entries of a driver's state point, as the table writer takes them.
Arr1<double, 3> rowpt(const StatePoint& tpd) { return Arr1<double, 3>{tpd(1), tpd(2), tpd(3)}; }

// Reaction reac at the solvent state (inc, iso) of the grid tables; results in fmeq.
void reacat(Run& run, int reac, const StatePoint& tpd, int inc, int iso) {
  const Setup& setup = run.setup;
  const H2ogrd& g = run.solvent.h2ogrd;
  reac92(run.slots, setup.reac2, reac, tpd(2), tpd(1), tpd(3), g.vwgrd(inc, iso), g.bwgrd(inc, iso),
         g.awgrd(inc, iso), g.dawgrd(inc, iso), g.swgrd(inc, iso), g.cpwgrd(inc, iso), g.hwgrd(inc, iso),
         g.gwgrd(inc, iso), g.zwgrd(inc, iso), g.qwgrd(inc, iso), g.ywgrd(inc, iso), g.xwgrd(inc, iso),
         setup.icon.gfnopt);
}

// Liquid density (g/cm3) of a stored saturation point; 0 for a point that was not stored.
double liqden(const Solvent& w, int inc, int iso) {
  const double v = w.h2ogrd.vwgrd(inc, iso);
  return v != 0.0 ? refval.h2omw / v : 0.0;
}

// 1 when point (inc, iso) was computed by the solvent grid.
bool goodpt(const Solvent& w, int inc, int iso) {
  return w.badtd.domflg(inc, iso) != 1 && w.badtd.errflg(inc, iso) != 1;
}

// Transition k of mineral slot i as the evaluation takes it (missing data counted as zero, so
// a boundary without its slope is flat here as in the phase search).
thermo::PhaseTransition slottrans(const Slots& slots, int k, int i) {
  thermo::MineralData m;
  mineralslot(slots, i, m);
  return m.transition[static_cast<std::size_t>(k - 1)];
}

// Temperature (K) of transition k of mineral slot i at pressure p (bar), as the phase search takes it.
double ttrat(const Slots& slots, int k, int i, double p) {
  return thermo::transition_temperature(slottrans(slots, k, i), p);
}

// Pressure (bar) of transition k of mineral slot i at temperature t (K), as the volume terms take it.
double ptrat(const Slots& slots, int k, int i, double t) {
  return thermo::transition_pressure(slottrans(slots, k, i), t);
}

// Orderly stop for a crossing beyond the range of the water equations.
[[noreturn]] void badsct(const H2oStates& states) {
  static const char* const msg =
      "(/,' State conditions fall beyond validity limits of',/,' the Haar et al. (1984) H2O equation of "
      "state:',/,' T < Tfusion@P; T > 2250 degC; or P > 30kb.',/,' VELTRAQ stopped in SUBROUTINE "
      "getsct:',//,' T = ',e12.5,/,' P = ',e12.5,/,' D = ',e12.5,/)";
  fmtwrt(io.conout, msg, {states(1), states(2), states(3)});
  fmtwrt(io.tfunit, msg, {states(1), states(2), states(3)});
  stoprun(RUNSTOP);
}

// Temperature (°C) of row inc of saturation table iso.
double satrow(const Setup& setup, const Solvent& w, int inc, int iso) {
  if (setup.icon.iopt == 2) return w.h2ogrd.dvgrd(inc, iso);
  return (inc == 1 && setup.grid.v2min == 0.0) ? satend.satlow(1)
                                               : setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
}

// Saturated water at t °C (specs with temperature given); beyond the water equations, the stop.
// Returned: states, the saturation state; the distance (K) of t above transition k of mineral
//           slot imin at the saturation pressure.
double oversat(const Slots& slots, Solvent& w, int k, int imin, double t, H2oSpecs& specs, H2oStates& states,
               H2oProps& props) {
  int error = 0;
  states(1) = t;
  h2o92(specs, states, props, error, w.h2ows);
  if (error != 0) badsct(states);
  return t + TZERO - ttrat(slots, k, imin, states(2));
}

// Temperature (°C) where the boundary of transition k of mineral slot imin meets the
// saturation curve between the rows at t1 and t2 °C: bisection on the side of the boundary,
// which differs at the two rows when the phase changed between them (else the nearer row).
double satcrs(const Slots& slots, Solvent& w, int k, int imin, double t1, double t2, H2oSpecs& specs,
              H2oStates& states, H2oProps& props) {
  double a = t1, b = t2;
  const double fa = oversat(slots, w, k, imin, a, specs, states, props);
  const double fb = oversat(slots, w, k, imin, b, specs, states, props);
  if (fa == 0.0) return a;
  if (fb == 0.0 || (fa < 0.0) == (fb < 0.0)) return std::fabs(fb) <= std::fabs(fa) ? b : a;
  const bool alow = fa < 0.0;
  for (int n = 0; n < SATITS && std::fabs(b - a) > SATTOL; ++n) {
    const double m = 0.5 * (a + b);
    const double fm = oversat(slots, w, k, imin, m, specs, states, props);
    if (fm == 0.0) return m;
    if ((fm < 0.0) == alow)
      a = m;
    else
      b = m;
  }
  return 0.5 * (a + b);
}

}  // namespace

void rungrd(Run& run, int reac, int wetrun) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  StatePoint tpd;
  TransitionPoints tpdtrn;
  TransitionCounts ptrans;
  Arr1<int, NSLOT> prprev;
  int rptran = 0;
  const int isoax = tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot);
  const int incax = tpdmap.incaxis(setup.icon.iopt, setup.icon.iplot);
  const int depax = tpdmap.depaxis(setup.icon.iopt, setup.icon.iplot);
  for (int iso = 1; iso <= setup.grid.niso; ++iso) {
    if (setup.icon.isat == 0) tpd(isoax) = setup.grid.isomin + (iso - 1) * setup.grid.isoinc;
    for (int inc = 1; inc <= setup.grid.nv2; ++inc) {
      if (setup.icon.isat == 0) {
        tpd(incax) = setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
        tpd(depax) = run.solvent.h2ogrd.dvgrd(inc, iso);
      } else {
        tpd(isoax) = (inc == 1 && setup.grid.v2min == 0.0) ? satend.satlow(setup.icon.iopt)
                                                           : setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
        tpd(incax) = run.solvent.h2ogrd.dvgrd(inc, iso);
        tpd(3) = liqden(run.solvent, inc, iso);
      }
      if (goodpt(run.solvent, inc, iso)) reacat(run, reac, tpd, inc, iso);
      if (setup.reac2.trnrxn(reac) == 1) {
        const int newiso = (inc == 1 || !goodpt(run.solvent, inc - 1, iso)) ? 1 : 0;
        m2tran(run, prprev, inc, iso, newiso, setup.reac2.nm(reac), rptran, ptrans, tpd, tpdtrn, wetrun);
      } else {
        rptran = 0;
      }
      report(run, reac, iso, inc, rowpt(tpd), tpdtrn, rptran, ptrans, slots.fmeq.dVr, slots.fmeq.dSr,
             slots.fmeq.dCpr, slots.fmeq.dHr, slots.fmeq.dGr, slots.fmeq.logKr, slots.fmeq.verdict,
             run.solvent.badtd.domflg(inc, iso), run.solvent.badtd.errflg(inc, iso), 0);
    }
  }
}

void runodd(Run& run, int reac) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  StatePoint tpd;
  const TransitionPoints notrn{};
  const TransitionCounts nocnt{};
  const int isoax = tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot);
  const int incax = tpdmap.incaxis(setup.icon.iopt, setup.icon.iplot);
  const int depax = tpdmap.depaxis(setup.icon.iopt, setup.icon.iplot);
  for (int i = 1; i <= setup.icon.noninc; ++i) {
    tpd(isoax) = setup.grid.oddv1(i);
    if (setup.icon.isat == 0) {
      tpd(incax) = setup.grid.oddv2(i);
      tpd(depax) = run.solvent.h2ogrd.dvgrd(i, 1);
    } else {
      tpd(incax) = run.solvent.h2ogrd.dvgrd(i, 1);
      tpd(3) = liqden(run.solvent, i, 1);
    }
    if (goodpt(run.solvent, i, 1)) reacat(run, reac, tpd, i, 1);
    report(run, reac, 1, i, rowpt(tpd), notrn, 0, nocnt, slots.fmeq.dVr, slots.fmeq.dSr, slots.fmeq.dCpr,
           slots.fmeq.dHr, slots.fmeq.dGr, slots.fmeq.logKr, slots.fmeq.verdict,
           run.solvent.badtd.domflg(i, 1), run.solvent.badtd.errflg(i, 1), 0);
  }
}

void m2tran(Run& run, Arr1<int, NSLOT>& prprev, int inc, int iso, int newiso, int nm, int& rptran,
            TransitionCounts& ptrans, const StatePoint& tpd, TransitionPoints& tpdtrn, int wetrun) {
  Slots& slots = run.slots;
  rptran = 0;
  for (int i = 1; i <= nm; ++i) {
    const int now = slots.minsp.mphase(i);
    const int old = prprev(i);
    prprev(i) = now;
    ptrans(i) = 0;
    // A phase number outside 1..4 names no transition; such a change is not reported.
    if (newiso == 1 || now == old || now < 1 || now > MAXPHASE || old < 1 || old > MAXPHASE) continue;
    rptran = 1;
    ptrans(i) = std::abs(now - old);
    getsct(run, inc, iso, i, now, ptrans(i), tpd, tpdtrn, wetrun, old);
  }
}

void getsct(Run& run, int inc, int iso, int imin, int newphase, int ntrans, const StatePoint& tpd,
            TransitionPoints& tpdtrn, int wetrun, int oldphase) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  H2oSpecs specs{2, 2, 2, 5, 1, setup.icon.isat, setup.icon.iopt, setup.icon.lvsopt, setup.icon.epsopt, 0};
  H2oStates states;
  H2oProps props;
  int error = 0;
  const int isoax = tpdmap.isoaxis(setup.icon.iopt, setup.icon.iplot);
  const bool ferros = slots.mnames.mname(imin).view().substr(0, 11) == "FERROSILITE";
  for (int j = ntrans; j >= 1; --j) {
    // Transitions oldphase .. newphase - 1 when the phase number grew, newphase .. oldphase - 1
    // when it fell; j = ntrans is the one met first along the table.
    const int k = newphase > oldphase ? newphase - j : newphase + j - 1;
    const double tx = ttrat(slots, k, imin, tpd(2)) - TZERO;
    const double slope = slottrans(slots, k, imin).dPdT;
    if (setup.icon.isat == 1) {
      if (specs(7) == 2) specs(7) = 1;
      // The boundary meets the curve between the two rows; at the pressure of this row it may
      // lie far outside them when it is steep in temperature.
      if (ferros)
        states(1) = FSTRAN;
      else if (slope == 0.0 || wetrun != 1)
        states(1) = tx;
      else
        states(1) = satcrs(slots, run.solvent, k, imin, satrow(setup, run.solvent, inc - 1, iso), tpd(1),
                           specs, states, props);
    } else if (setup.icon.iplot == 2) {
      states(1) = tpd(isoax);
      states(2) = ptrat(slots, k, imin, tpd(isoax) + TZERO);
      if (specs(7) == 1) specs(7) = 2;
    } else if (setup.icon.iopt == 2) {
      states(1) = tx;
      states(2) = tpd(isoax);
    } else {
      states(3) = tpd(isoax);
      if (slope == 0.0) {
        states(1) = tx;
      } else {
        const double t1 = setup.grid.v2min + (inc - 2) * setup.grid.v2inc;
        const double t2 = setup.grid.v2min + (inc - 1) * setup.grid.v2inc;
        states(1) = tint(run.solvent.h2ogrd.dvgrd(inc - 1, iso), run.solvent.h2ogrd.dvgrd(inc, iso), t1, t2, tx, slope);
      }
    }
    if (wetrun == 1) {
      h2o92(specs, states, props, error, run.solvent.h2ows);
      if (error != 0) badsct(states);
    } else {
      states(3) = 0.0;
    }
    tpdtrn(imin, j, 1) = states(1);
    tpdtrn(imin, j, 2) = states(2);
    tpdtrn(imin, j, 3) = setup.icon.isat == 1 ? states(4) : states(3);
  }
}

double tint(double p1, double p2, double t1, double t2, double ttrans, double slope) {
  const double bmin = p2 - slope * ttrans;
  const double dpdti = (p2 - p1) / (t2 - t1);
  const double biso = p2 - t2 * dpdti;
  return (bmin - biso) / (dpdti - slope);
}

}  // namespace veltraq
