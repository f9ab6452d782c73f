// Reaction runs over the regular grid and the point list, and the phase transitions of the
// reaction's minerals crossed between two rows of a table.
#pragma once

#include "common/arrays.h"
#include "records/slots.h"
#include "report/tabulation.h"

namespace veltraq {

struct Run;

// State point of a row: T (°C), P (bar), density of H2O (g/cm3; liquid on the saturation curve),
// and a fourth entry that stays 0 (the state map's code 4 is read as code 3 minus isat).
using StatePoint = Arr1<double, 4>;

// Transitions crossed since the previous row (inc - 1, iso) of the current table.
// Given: newiso, 1 when this row starts a run of computed rows; nm, mineral slots; tpd, this row;
//        wetrun, 1 when solvent properties are computed.  Uses mphase as left by reac92.
// Returned: rptran, 1 when any mineral crossed; ptrans, crossings per slot; tpdtrn, their points.
// prprev, the phase numbers of the slots at the last computed row of the table (updated).
void m2tran(Run& run, Arr1<int, NSLOT>& prprev, int inc, int iso, int newiso, int nm, int& rptran,
            TransitionCounts& ptrans, const StatePoint& tpd, TransitionPoints& tpdtrn, int wetrun);

// State points of the ntrans crossings of mineral slot imin, whose phase went from oldphase to
// newphase between rows inc - 1 and inc of table iso.  Crossing j = ntrans is the first one met
// along the table, j = 1 the last.  Returned: tpdtrn(imin, j, 1..3) = T °C, P bar, D g/cm3.
// On the saturation curve the crossing is the state between the two rows where the boundary
// meets the curve.  A crossing beyond the range of the water equations (wetrun = 1) stops the
// run.
void getsct(Run& run, int inc, int iso, int imin, int newphase, int ntrans, const StatePoint& tpd,
            TransitionPoints& tpdtrn, int wetrun, int oldphase);

// Temperature (°C) where the isochore through (t1, p1), (t2, p2) meets the transition boundary
// through (ttrans, p2) of the given slope (bar/K).
double tint(double p1, double p2, double t1, double t2, double ttrans, double slope);

}  // namespace veltraq
