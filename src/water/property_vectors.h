// The 23 water properties of the last request, by property index (h2o92.h), in the caller's
// units: the one-phase state or saturated vapour, and the saturated liquid.
#pragma once

#include "common/arrays.h"

namespace veltraq {

using WaterProps = Arr1<double, 23>;

struct Wpvals {
  WaterProps wpmain;  // one-phase state or saturated vapour
  WaterProps wpsat;   // saturated liquid
};

}  // namespace veltraq
