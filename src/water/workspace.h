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

struct WaterWorkspace {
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

}  // namespace veltraq
