// Solvent properties over the state grid, their per-point flags, water at 25 °C and 1 bar,
// and the low end of the saturation curve.  Element (inc, iso): 21 increments x 11 isopleths.
#pragma once

#include "common/arrays.h"
#include "records/setup.h"
#include "species/conversions.h"
#include "water/workspace.h"

namespace veltraq {

using GridTable = Arr2<double, MAXINC, MAXISO>;
using GridFlags = Arr2<int, MAXINC, MAXISO>;

struct H2ogrd {
  GridTable dvgrd, vwgrd, bwgrd, awgrd, dawgrd, swgrd, cpwgrd, hwgrd, gwgrd, zwgrd, qwgrd, ywgrd,
      xwgrd;
};

struct Badtd {
  GridFlags domflg, errflg;
};

// Water at 25 °C, 1 bar: density, V, beta, alpha, dalpha/dT, S, Cp, H, G, Z, Q, Y, X.
struct H2oss {
  Arr1<double, 13> h2o25;
};

struct Lv1b {
  int lv1bar = 0;
};

// Low end of the saturation curve: 0.01 °C (T independent), 0.006117316772 bar (P independent).
struct Satend {
  Arr1<double, 2> satlow{0.01, 0.006117316772};
};
inline const Satend satend;

// The solvent records of a run: water over the grid with its flags, water at 25 °C and 1 bar,
// the 1-bar liquid switch, and the working state of the water equations for the whole run:
// every call of the drivers passes it, so a saturation state solved once (per temperature)
// seeds every later request of the run.  Results are those of a fresh workspace, bit for bit.
struct Solvent {
  H2ogrd h2ogrd;
  Badtd badtd;
  H2oss h2oss;
  Lv1b lv1b;
  WaterWorkspace h2ows;
};

}  // namespace veltraq
