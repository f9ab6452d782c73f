// Conversions between values and the characters of one field.  Internal to textio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Append to s the field of width w for the value under Iw, Fw.d, Ew.d or Aw (text p, n
// characters; w = 0 writes the text as it stands).  Values that do not fit give w asterisks.
void editi(std::string& s, int w, std::int32_t v);
void editf(std::string& s, int w, int d, double x);
void edite(std::string& s, int w, int d, double x);
void edita(std::string& s, int w, const char* p, std::size_t n);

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

// The 25-column free-format field of a real: 17 significant digits, fixed or exponent form.
void editlist(std::string& s, double x);
