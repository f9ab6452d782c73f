// Conversions between values and the characters of one field.  Internal to textio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/field_scan.h"

namespace veltraq {

// Append to s the field of width w for the value under Iw, Fw.d, Ew.d or Aw (text p, n
// characters; w = 0 writes the text as it stands).  Values that do not fit give w asterisks.
void editi(std::string& s, int w, std::int32_t v);
void editf(std::string& s, int w, int d, double x);
void edite(std::string& s, int w, int d, double x);
void edita(std::string& s, int w, const char* p, std::size_t n);

// The 25-column free-format field of a real: 17 significant digits, fixed or exponent form.
void editlist(std::string& s, double x);

}  // namespace veltraq
