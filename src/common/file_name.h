// File names as the programs hold them: a blank-padded text long enough for a full path.
#pragma once

#include <cstddef>

#include "common/fixed_text.h"

namespace veltraq {

// Characters of a file name: the longest name a path component may have on the systems the
// programs run on, enough for relative and absolute paths of ordinary depth.
inline constexpr std::size_t MAXFNAME = 255;
using Fname = Text<MAXFNAME>;

// Template of a file-name answer: one line, up to MAXFNAME characters.
inline constexpr const char* fnamefmt = "(a255)";

}  // namespace veltraq
