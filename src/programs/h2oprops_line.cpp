// The output line of h2oprops, formatted straight into the caller's buffer.
#include "programs/h2oprops_line.h"

#include <charconv>

namespace veltraq {

namespace {
constexpr int realdigits = 17;  // the precision of %.17g: every double reads back exactly
}  // namespace

std::size_t h2oline(char* buf, int error, int isat, int icrit, const H2oStates& states, const H2oProps& props) {
  char* const end = buf + h2olinemax;
  char* at = buf;
  auto integer = [&](int v) { at = std::to_chars(at, end, v).ptr; };
  // std::to_chars in general format with a precision writes exactly what printf's %.*g does.
  auto real = [&](double v) {
    *at++ = ' ';
    at = std::to_chars(at, end, v, std::chars_format::general, realdigits).ptr;
  };
  integer(error);
  *at++ = ' ';
  integer(isat);
  *at++ = ' ';
  integer(icrit);
  for (int i = 1; i <= 4; ++i) real(states(i));
  for (int i = 1; i <= 46; ++i) real(props(i));
  *at++ = '\n';
  return static_cast<std::size_t>(at - buf);
}

}  // namespace veltraq
