// File names as the programs hold them: a blank-padded text long enough for a full path.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/fixed_text.h"

namespace veltraq {

// Characters of a file name: the longest name a path component may have on the systems the
// programs run on, enough for relative and absolute paths of ordinary depth.
inline constexpr std::size_t MAXFNAME = 255;
using Fname = Text<MAXFNAME>;

// Bytes of s that a field of n characters shows: n at most, cut before a UTF-8 sequence that
// would not fit whole.
inline std::size_t utf8cut(std::string_view s, std::size_t n) {
  if (s.size() <= n) return s.size();
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // s[n] continues a sequence
  return n;
}

// A name as a field of n characters shows it: its first utf8cut(name, n) bytes, blank-padded.
inline Fname namefield(const Fname& name, std::size_t n) {
  const std::string_view v = name.trimmed();
  return Fname(v.substr(0, utf8cut(v, n)));
}

}  // namespace veltraq
