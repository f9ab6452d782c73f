// Input conversion of one numeric field or free-format token, as the Fortran I and F edits
// read them.  Shared by the format interpreter and the database readers.
#pragma once

#include <cstdint>
#include <string_view>

namespace veltraq {

// Result of reading one numeric field or token.
enum class Scan { ok, bad, overflow };

// Integer from a field under Iw: blanks ignored, optional sign, digits; all blanks read as 0.
Scan scanint(std::string_view f, std::int32_t& v);
// Real from a field under Fw.d or Ew.d: blanks ignored; without a point the last d digits
// are the fraction; exponent letter E, D or Q, or a sign directly before digits; all blanks 0;
// a field without digits ("-.", "+", "e5") reads as zero.  A value beyond the range of a
// double (1e400) is Scan::overflow, and x is unchanged.
Scan scanfield(std::string_view f, int d, double& x);
// Free-format tokens (no blanks inside): an integer; a real with an optional E or D exponent.
Scan scanlistint(std::string_view t, std::int32_t& v);
Scan scanlistreal(std::string_view t, double& x);

}  // namespace veltraq
