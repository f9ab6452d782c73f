// Conversion factors and constants shared by the species routines.
#pragma once

#include "water/unit_factors.h"

namespace veltraq {

inline constexpr double TZERO = tzero;  // K at 0 °C, as the water equations take it

inline constexpr double CCBAR_CAL = 0.023901488;  // cc·bar to cal
inline constexpr double CALBAR_CC = 41.84004;     // cal/bar to cc
inline constexpr double LN10 = 2.302585;          // ln 10 as used in log K

}  // namespace veltraq
