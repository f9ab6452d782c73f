// Items of one formatted or free-format transfer: fixed-length text, 32-bit integers, doubles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

namespace veltraq {

// One value written: a text of fixed length, an integer or a real.
struct Out {
  enum Kind : unsigned char { text, integer, real };
  Kind kind;
  std::int32_t i = 0;
  double d = 0.0;
  const char* p = nullptr;
  std::size_t n = 0;

  Out(double x) : kind(real), d(x) {}
  Out(std::int32_t x) : kind(integer), i(x) {}
  Out(std::string_view s) : kind(text), p(s.data()), n(s.size()) {}
  Out(const char* s) : Out(std::string_view(s)) {}
  template <std::size_t N>
  Out(const Text<N>& t) : kind(text), p(t.c.data()), n(N) {}
};

// One variable read into: a text of fixed length, an integer or a real.
struct In {
  enum Kind : unsigned char { text, integer, real };
  Kind kind;
  std::int32_t* i = nullptr;
  double* d = nullptr;
  char* p = nullptr;
  std::size_t n = 0;

  In(double& x) : kind(real), d(&x) {}
  In(std::int32_t& x) : kind(integer), i(&x) {}
  In(char* s, std::size_t len) : kind(text), p(s), n(len) {}
  template <std::size_t N>
  In(Text<N>& t) : kind(text), p(t.c.data()), n(N) {}
};

}  // namespace veltraq
