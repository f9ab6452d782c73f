// Input conversion of numeric fields (Iw, Fw.d) and of free-format tokens.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/field_scan.h"

namespace veltraq {

namespace {

constexpr long maxexponent = 100000;  // exponents are clamped here; beyond it the value is 0 or refused

bool isdig(char c) { return c >= '0' && c <= '9'; }

// The field with its blanks removed.
std::string squeeze(std::string_view f) {
  std::string s;
  s.reserve(f.size());
  for (char c : f)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

// Optional sign and decimal digits, nothing else, into a 32-bit integer.
Scan scandigits(std::string_view t, std::int32_t& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i == t.size()) return Scan::bad;
  std::int64_t a = 0;
  bool over = false;
  for (; i < t.size(); ++i) {
    if (!isdig(t[i])) return Scan::bad;
    a = a * 10 + (t[i] - '0');
    if (a > INT64_C(1) << 32) {
      over = true;
      a = INT64_C(1) << 32;
    }
  }
  if (neg) a = -a;
  if (over || a > INT32_MAX || a < INT32_MIN) return Scan::overflow;
  v = static_cast<std::int32_t>(a);
  return Scan::ok;
}

// Real from sign, digits with at most one point and an exponent.  fixed: the number of
// implied fraction digits when no point is present; field: a formatted field, which may omit
// the digits (zero) and also takes the exponent letter Q or a bare exponent sign; free-format
// tokens need a digit and take E or D only.  A value beyond the range of a double is refused
// (Scan::overflow) and x is left unchanged.
Scan scanreal(std::string_view t, int fixed, bool field, double& x) {
  std::size_t i = 0;
  std::string num;
  if (i < t.size() && (t[i] == '+' || t[i] == '-'))
    if (t[i++] == '-') num += '-';
  long point = -1, ndig = 0;
  for (; i < t.size(); ++i) {
    if (isdig(t[i])) {
      num += t[i];
      ++ndig;
    } else if (t[i] == '.' && point < 0) {
      point = ndig;
    } else {
      break;
    }
  }
  if (ndig == 0) {
    if (!field) return Scan::bad;
    if (i == t.size() && point < 0) {
      x = 0;  // a sign alone is read like a blank field
      return Scan::ok;
    }
    num += '0';  // a field may omit the digits: "-.", "e5" read as zero
  }
  long e = 0;
  if (i < t.size()) {
    char c = t[i];
    bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd' || (field && (c == 'Q' || c == 'q'));
    if (letter)
      ++i;
    else if (!(field && (c == '+' || c == '-')))
      return Scan::bad;
    bool eneg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) eneg = t[i++] == '-';
    if (i == t.size()) return Scan::bad;
    for (; i < t.size(); ++i) {
      if (!isdig(t[i])) return Scan::bad;
      e = std::min(e * 10 + (t[i] - '0'), maxexponent);
    }
    if (eneg) e = -e;
  }
  e -= point < 0 ? fixed : ndig - point;
  num += 'e';
  num += std::to_string(e);
  double v = 0;
  auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  if (r.ec == std::errc::result_out_of_range) v = std::strtod(num.c_str(), nullptr);
  if (!std::isfinite(v)) return Scan::overflow;
  x = v;
  return Scan::ok;
}

}  // namespace

Scan scanint(std::string_view f, std::int32_t& v) {
  std::string s = squeeze(f);
  if (s.empty()) {
    v = 0;
    return Scan::ok;
  }
  return scandigits(s, v);
}

Scan scanfield(std::string_view f, int d, double& x) {
  std::string s = squeeze(f);
  if (s.empty()) {
    x = 0;
    return Scan::ok;
  }
  return scanreal(s, d, true, x);
}

Scan scanlistint(std::string_view t, std::int32_t& v) { return scandigits(t, v); }

Scan scanlistreal(std::string_view t, double& x) { return scanreal(t, 0, false, x); }

}  // namespace veltraq
