// Fixed-column fields of one record or line read under a record template such as
// "(4x,2(2x,f12.1),2(2x,f8.3))", with the numbers the Fortran edits give: Iw and Fw.d with
// blanks ignored and a blank field 0, Fw.d without a point taking the last d digits as the
// fraction, Aw text.  A line shorter than the template reads as blank-padded.  Templates
// hold nX, Aw, Iw, Fw.d and repeat counts before items or parenthesised groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"

namespace veltraq {

namespace thermo {

// One data field of a template: letter 'A', 'I' or 'F', first column (from 0), width and
// decimals.
struct FieldSpec {
  char letter = 'F';
  std::size_t col = 0, w = 0;
  int d = 0;
};

// The data fields of a template in order.  Error: the template is malformed (says where).
std::expected<std::vector<FieldSpec>, std::string> field_layout(std::string_view tmpl);

// Destination of one field: a real (F), an integer (I) or text of n characters (A).
struct FieldItem {
  enum Kind { real, integer, text } kind;
  double* d = nullptr;
  std::int32_t* i = nullptr;
  char* p = nullptr;
  std::size_t n = 0;
  FieldItem(double& x) : kind(real), d(&x) {}
  FieldItem(std::int32_t& x) : kind(integer), i(&x) {}
  template <std::size_t N>
  FieldItem(Text<N>& t) : kind(text), p(t.c.data()), n(N) {}
};

// Read items from line under the layout, one field each, in order.  Error: a field that is
// not a number of its kind, or an item whose kind does not match its field, with the same
// text as the format interpreter's diagnostic ("Bad value during floating point read (item 2,
// field \"...\")").
std::expected<void, std::string> read_fields(std::string_view line,
                                             const std::vector<FieldSpec>& layout,
                                             std::initializer_list<FieldItem> items);

}  // namespace thermo

}  // namespace veltraq
