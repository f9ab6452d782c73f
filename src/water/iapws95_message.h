// Error messages of the IAPWS-95 routines: printf-style text with the values that failed.
#pragma once

#include <cstdio>
#include <expected>
#include <string>

namespace veltraq {

namespace iapws95 {

// Given: a printf format and its values.  Returned: the std::unexpected of the text.
template <class... Args>
std::unexpected<std::string> failure(const char* fmt, Args... args) {
  char buf[320];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return std::unexpected(std::string(buf));
}

}  // namespace iapws95

}  // namespace veltraq
