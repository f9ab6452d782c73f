// Output editing of single fields: Iw, Fw.d, Ew.d, Aw and the free-format real field.
// Decimal digits come from exact conversion of the binary value, rounded to nearest with
// exact ties going to the even digit.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "textio/edit.h"

namespace veltraq {

namespace {

constexpr int maxexp2digits = 99;  // exponents beyond this drop the letter E
constexpr int listdigits = 17;     // significant digits of a free-format real
constexpr int listwidth = 25;      // columns of a free-format real
constexpr int listfixed = 20;      // columns holding the digits in fixed-point form
constexpr double listlow = 0.1;    // fixed-point form for listlow <= |x| < listhigh
constexpr double listhigh = 1e17;
constexpr int smallbuf = 400;      // digits of a scientific form held on the stack
constexpr int leanwidth = 40;      // widest Ew.d field built on the stack

// "00" to "99": the decimal digits of 0 to 99 in pairs.
constexpr auto digpairs = [] {
  std::array<char, 200> t{};
  for (std::size_t i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char>('0' + i / 10);
    t[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

constexpr int maxpow10 = 300;
constexpr int maxfastdigits = 18;  // decimals handled by exact integer arithmetic
constexpr int mantbits = 53;       // bits of a double's significand
constexpr int expoffset = 1075;    // exponent bias plus fraction bits: a = m * 2^(e - expoffset)

// 10^k as an integer, 0 <= k <= maxfastdigits.
std::uint64_t ipow10(int k) {
  static constexpr auto table = [] {
    std::array<std::uint64_t, maxfastdigits + 1> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  return table[static_cast<std::size_t>(k)];
}

// 10^k as a double for -decades <= k <= decades, exact for 0 <= k <= 22 and the quotient
// 1 / 10^-k (correctly rounded) below: thresholds of the decimal exponent of a value.
constexpr int decades = 22;
constexpr auto decadetable = [] {
  std::array<double, 2 * decades + 1> t{};
  double p = 1.0;
  for (int k = 0; k <= decades; ++k, p *= 10.0) {
    t[static_cast<std::size_t>(decades + k)] = p;
    t[static_cast<std::size_t>(decades - k)] = 1.0 / p;
  }
  return t;
}();

// 10^k for 0 <= k < maxpow10.
double pow10(int k) {
  static const std::vector<double> t = [] {
    std::vector<double> v(maxpow10);
    for (int i = 0; i < maxpow10; ++i) v[static_cast<std::size_t>(i)] = std::pow(10.0, i);
    return v;
  }();
  return t[static_cast<std::size_t>(k)];
}

void stars(std::string& s, int w) { s.append(static_cast<std::size_t>(w), '*'); }

void rjust(std::string& s, int w, std::string_view t) {
  s.append(static_cast<std::size_t>(w) - t.size(), ' ');
  s.append(t);
}

// NaN and infinities under Fw.d and Ew.d.
void editnonfinite(std::string& s, int w, double x) {
  std::string_view t;
  if (std::isnan(x))
    t = "NaN";
  else if (x > 0)
    t = w >= 8 ? "Infinity" : "Inf";
  else
    t = w >= 9 ? "-Infinity" : "-Inf";
  if (static_cast<int>(t.size()) > w)
    stars(s, w);
  else
    rjust(s, w, t);
}

// Exponent part after the fraction digits at q: E+xx, or a sign and three digits.
// Returned: the position after it.
char* putexp(char* q, int e) {
  const char sign = e < 0 ? '-' : '+';
  const int a = std::abs(e);
  if (a <= maxexp2digits) {
    *q++ = 'E';
    *q++ = sign;
  } else {
    *q++ = sign;
    *q++ = static_cast<char>('0' + a / 100);
  }
  std::memcpy(q, digpairs.data() + 2 * (a % 100), 2);
  return q + 2;
}

// The significant digits of a value in scientific form, a ~ d.ddd x 10^e: n digits from dig,
// held on the stack for the usual counts.
struct Sigdig {
  char small[smallbuf];
  std::vector<char> large;
  const char* dig = small;
  int e = 0;
};

// round(a * 10^d) for 0 <= d <= decades from the product in floating point, when that product
// is below 2^53 and its fraction lies clear of one half by more than the product's rounding
// error (at most half a unit in its last place, y 2^-53), so that the rounded product and the
// exact one round to the same integer; false otherwise (ties among them).
bool nearint(double a, int d, std::uint64_t& q) {
  constexpr double exactint = 9007199254740992.0;  // 2^53
  constexpr double relerr = 0x1p-52;               // twice the relative rounding error
  const double y = a * decadetable[static_cast<std::size_t>(decades + d)];
  if (!(y < exactint)) return false;
  const auto whole = static_cast<std::uint64_t>(y);     // floor(y), y >= 0
  const double r = y - static_cast<double>(whole);      // exact
  if (!(std::fabs(r - 0.5) > y * relerr)) return false;
  q = whole + (r > 0.5 ? 1 : 0);
  return true;
}

// Digits of a rounded to d decimals (ties to even) as the integer round(a * 10^d), computed
// exactly from the binary value; false when the result does not fit the fast path.
bool scaledint(double a, int d, std::uint64_t& q) {
  if (d > maxfastdigits) return false;
  if (nearint(a, d, q)) return true;
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  auto bexp = static_cast<int>(bits >> (mantbits - 1));  // a is finite and not negative
  std::uint64_t m = bits & ((std::uint64_t{1} << (mantbits - 1)) - 1);
  if (bexp > 0) m |= std::uint64_t{1} << (mantbits - 1);
  int k = expoffset - (bexp > 0 ? bexp : 1);  // a = m / 2^k
  unsigned __int128 p = static_cast<unsigned __int128>(m) * static_cast<unsigned __int128>(ipow10(d));
  if (k <= 0) {
    if (-k > 60 || (p >> (64 + k)) != 0) return false;
    q = static_cast<std::uint64_t>(p << -k);
    return true;
  }
  if (k >= 120) {
    q = 0;  // p < 2^114, far below half a unit
    return true;
  }
  unsigned __int128 whole = p >> k, rest = p - (whole << k), half = static_cast<unsigned __int128>(1) << (k - 1);
  if (rest > half || (rest == half && (whole & 1))) ++whole;
  if (whole >> 64) return false;
  q = static_cast<std::uint64_t>(whole);
  return true;
}

// The n significant digits of a > 0 as scientific gives them, from the exactly rounded
// integer round(a * 10^(n - 1 - e)) with e the decimal exponent of a; false when that
// integer or its scale falls outside the fast path (then nothing is written).  The digits go
// to dig (n characters), the exponent to e.
bool fastdigits(double a, int n, char* dig, int& e10) {
  if (n > maxfastdigits - 1) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const auto bexp = static_cast<int>(bits >> (mantbits - 1));
  if (bexp == 0) return false;  // subnormal
  // floor(log10 2^e2) for a in [2^e2, 2^(e2+1)): the decimal exponent or one less, one more
  // when a reaches 10^(e+1) (a rounded power may misjudge a value next to it; the loop
  // corrects that).
  int e = ((bexp - 1023) * 78913) >> 18;
  if (e + 1 >= -decades && e + 1 <= decades && a >= decadetable[static_cast<std::size_t>(e + 1 + decades)]) ++e;
  for (int tries = 0; tries < 3; ++tries) {
    const int d = n - 1 - e;
    std::uint64_t q;
    if (d < 0 || !scaledint(a, d, q)) return false;
    if (q >= ipow10(n)) {
      ++e;  // exponent one too small, or the rounding carried into a new digit
    } else if (q < ipow10(n - 1)) {
      --e;
    } else {
      char* p = dig + n;  // filled from the right, two digits at a time
      int k = n;
      for (; k >= 2 && q > UINT32_MAX; k -= 2, q /= 100) {
        p -= 2;
        std::memcpy(p, digpairs.data() + 2 * (q % 100), 2);
      }
      auto r = static_cast<std::uint32_t>(q);  // the rest in cheaper 32-bit steps
      for (; k >= 2; k -= 2, r /= 100) {
        p -= 2;
        std::memcpy(p, digpairs.data() + 2 * (r % 100), 2);
      }
      if (k == 1) *--p = static_cast<char>('0' + r);
      e10 = e;
      return true;
    }
  }
  return false;
}

// The n significant digits (n >= 1) of a > 0, exactly rounded, into g.
void scientific(double a, int n, Sigdig& g) {
  if (fastdigits(a, n, g.small, g.e)) {
    g.dig = g.small;
    return;
  }
  char* p = g.small;
  std::size_t cap = sizeof g.small;
  if (n > smallbuf - 16) {
    g.large.resize(static_cast<std::size_t>(n) + 16);
    p = g.large.data();
    cap = g.large.size();
  }
  // "d.ddde+xx" (or "de+xx" for one digit): the first digit moves onto the point, so that
  // the digits stand together.
  auto r = std::to_chars(p, p + cap, a, std::chars_format::scientific, n - 1);
  if (n > 1) {
    p[1] = p[0];
    ++p;
  }
  const char* q = p + n + 1;
  if (*q == '+') ++q;  // from_chars takes a minus sign only
  std::from_chars(q, r.ptr, g.e);
  g.dig = p;
}

// Field of Fw.d for a value whose magnitude rounded to d decimals is q / 10^d.
void fixedfield(std::string& s, int w, int d, bool neg, std::uint64_t q) {
  std::uint64_t whole = q / ipow10(d);
  int intlen = 0;
  for (std::uint64_t v = whole; v > 0; v /= 10) ++intlen;
  int need = (neg ? 1 : 0) + intlen + 1 + d;
  if (need > w) return stars(s, w);
  std::size_t end = s.size() + static_cast<std::size_t>(w);
  s.resize(end, ' ');
  char* p = s.data() + end;  // filled from the right, two digits at a time
  int k = 0;
  for (; k + 2 <= d; k += 2, q /= 100) {
    p -= 2;
    std::memcpy(p, digpairs.data() + 2 * (q % 100), 2);
  }
  if (k < d) *--p = static_cast<char>('0' + q % 10);
  *--p = '.';
  for (; whole >= 10; whole /= 100) {
    p -= 2;
    std::memcpy(p, digpairs.data() + 2 * (whole % 100), 2);
  }
  if (whole > 0) *--p = static_cast<char>('0' + whole);
  if (intlen == 0 && need < w) *--p = '0';
  if (neg) *--p = '-';
}

// Field of Fw.d from the exact decimal expansion of a (any magnitude and digit count).
void fixedslow(std::string& s, int w, int d, bool neg, double a) {
  std::vector<char> buf(static_cast<std::size_t>(d) + 340);
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, d);
  auto len = static_cast<int>(r.ptr - buf.data());
  int intlen = d > 0 ? len - d - 1 : len;
  bool noint = intlen == 1 && buf[0] == '0';
  int need = (neg ? 1 : 0) + (noint ? 0 : intlen) + 1 + d;
  if (need > w) return stars(s, w);
  bool zero = noint && need < w;
  s.append(static_cast<std::size_t>(w - need - (zero ? 1 : 0)), ' ');
  if (neg) s += '-';
  if (zero) s += '0';
  if (!noint) s.append(buf.data(), static_cast<std::size_t>(intlen));
  s += '.';
  if (d > 0) s.append(buf.data() + intlen + 1, static_cast<std::size_t>(d));
}

// Free-format fixed-point form at q of the listdigits digits dig of a value d.ddd x 10^e
// (-1 <= e <= 16).  Returned: the position after it.
char* listfixedform(char* q, const char* dig, int e) {
  if (e < 0) {
    *q++ = '0';
    *q++ = '.';
    std::memcpy(q, dig, listdigits);
    return q + listdigits;
  }
  const auto lead = static_cast<std::size_t>(e) + 1;
  std::memcpy(q, dig, lead);
  q += lead;
  *q++ = '.';
  std::memcpy(q, dig + lead, listdigits - lead);
  return q + (listdigits - lead);
}

// Free-format exponent form at q: one digit, the point, the others, E, sign, three digits.
// Returned: the position after it.
char* listexpform(char* q, const char* dig, int e) {
  *q++ = dig[0];
  *q++ = '.';
  std::memcpy(q, dig + 1, listdigits - 1);
  q += listdigits - 1;
  *q++ = 'E';
  *q++ = e < 0 ? '-' : '+';
  const int a = std::abs(e);
  *q++ = static_cast<char>('0' + a / 100);
  *q++ = static_cast<char>('0' + a / 10 % 10);
  *q++ = static_cast<char>('0' + a % 10);
  return q;
}

// Ew.d of a finite x != 0 whose digits the fast path gives and whose field fits leanwidth
// columns, written in place at the end of s; false (s as it was) when x is not such a value.
bool leanedite(std::string& s, int w, int d, double x) {
  const bool neg = std::signbit(x);
  const double a = std::fabs(x);
  const int need = (neg ? 1 : 0) + 1 + d + 4;
  if (d < 1 || w > leanwidth || need > w) return false;
  const int blanks = w - need - 1;  // 0 or more: the field has room for the 0 before the point
  const std::size_t at = s.size();
  bool done = false;
  const std::size_t end = at + static_cast<std::size_t>(w);
  s.resize_and_overwrite(end, [&](char* buf, std::size_t) {
    char* const f = buf + at;
    char* q = f + (blanks > 0 ? blanks : 0);
    int e = 0;
    if (!fastdigits(a, d, q + (neg ? 1 : 0) + (blanks >= 0 ? 2 : 1), e)) return at;
    std::memset(f, ' ', static_cast<std::size_t>(q - f));
    if (neg) *q++ = '-';
    if (blanks >= 0) *q++ = '0';
    *q++ = '.';
    putexp(q + d, e + 1);
    done = true;
    return end;
  });
  return done;
}

}  // namespace

void editi(std::string& s, int w, std::int32_t v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  auto n = static_cast<int>(r.ptr - buf);
  if (n > w)
    stars(s, w);
  else
    rjust(s, w, std::string_view(buf, static_cast<std::size_t>(n)));
}

void editf(std::string& s, int w, int d, double x) {
  if (!std::isfinite(x)) return editnonfinite(s, w, x);
  bool neg = std::signbit(x);
  double a = std::fabs(x);
  // Integer digits alone overflow the field: no need to convert.
  if (w < maxpow10 && a >= pow10(w)) return stars(s, w);
  std::uint64_t q;
  if (scaledint(a, d, q))
    fixedfield(s, w, d, neg, q);
  else
    fixedslow(s, w, d, neg, a);
}


void edite(std::string& s, int w, int d, double x) {
  if (!std::isfinite(x)) return editnonfinite(s, w, x);
  if (x != 0 && leanedite(s, w, d, x)) return;
  const bool neg = std::signbit(x);
  const double a = std::fabs(x);
  Sigdig g;
  int e = 0;
  if (a != 0) {
    scientific(a, d > 0 ? d : 1, g);
    e = g.e + 1;
  }
  const int explen = std::abs(e) > 999 ? 5 : 4;
  const int need = (neg ? 1 : 0) + 1 + d + explen;
  if (need > w || explen > 4) return stars(s, w);
  const bool zero = need < w;
  // The field goes straight into the line: blanks, sign, 0., the digits, the exponent.
  const std::size_t at = s.size();
  s.resize(at + static_cast<std::size_t>(w), ' ');
  char* q = s.data() + at + (w - need - (zero ? 1 : 0));
  if (neg) *q++ = '-';
  if (zero) *q++ = '0';
  *q++ = '.';
  if (a == 0)
    std::memset(q, '0', static_cast<std::size_t>(d));
  else
    std::memcpy(q, g.dig, static_cast<std::size_t>(d));
  putexp(q + d, e);
}

void edita(std::string& s, int w, const char* p, std::size_t n) {
  auto wn = static_cast<std::size_t>(w);
  if (w == 0 || wn == n) {
    s.append(p, n);
  } else if (wn > n) {
    s.append(wn - n, ' ');
    s.append(p, n);
  } else {
    s.append(p, wn);
  }
}

void editlist(std::string& s, double x) {
  if (!std::isfinite(x)) return editnonfinite(s, listwidth, x);
  static constexpr char zeros[listdigits + 1] = "00000000000000000";
  const double a = std::fabs(x);
  Sigdig g;
  if (a != 0) scientific(a, listdigits, g);
  const char* dig = a == 0 ? zeros : g.dig;
  const int e = a == 0 ? 0 : g.e;
  char t[listwidth + 1];
  char* q = t;
  if (std::signbit(x)) *q++ = '-';
  const bool fixed = a == 0 || (a >= listlow && a < listhigh);
  q = fixed ? listfixedform(q, dig, e) : listexpform(q, dig, e);
  // Right-justified in the field's digit columns, the fixed form followed by blanks.
  const auto n = static_cast<std::size_t>(q - t);
  const std::size_t cols = fixed ? listfixed : listwidth;
  const std::size_t at = s.size();
  s.resize(at + listwidth, ' ');
  std::memcpy(s.data() + at + (cols - n), t, n);
}

}  // namespace veltraq
