// The output line of h2oprops for one request: error, isat, icrit, the four state values and
// the 46 properties, blank-separated, reals as %.17g, ended by a newline.
#pragma once

#include <cstddef>

#include "water/h2o92.h"

namespace veltraq {

// Longest line: three integers and 50 reals of at most 24 characters, separators, newline.
inline constexpr std::size_t h2olinemax = 3 * 12 + 50 * 25 + 2;

// Given: error, isat, icrit; states; props.  Returned: the line in buf (h2olinemax characters
// at least), its length.
std::size_t h2oline(char* buf, int error, int isat, int icrit, const H2oStates& states, const H2oProps& props);

}  // namespace veltraq
