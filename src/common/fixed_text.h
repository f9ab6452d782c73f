// Fixed-length, blank-padded text: the one kind of character data the programs hold.
// A Text<N> always has exactly N characters; trailing blanks are part of its value.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veltraq {

template <std::size_t N>
struct Text {
  std::array<char, N> c;

  Text() { c.fill(' '); }
  // Given: s, any text.  Stored: its first N characters, blank-padded to N.
  Text(std::string_view s) { assign(s); }
  Text(const char* s) { assign(std::string_view(s)); }

  void assign(std::string_view s) {
    c.fill(' ');
    for (std::size_t i = 0; i < N && i < s.size(); ++i) c[i] = s[i];
  }
  // All N characters.
  std::string_view view() const { return std::string_view(c.data(), N); }
  // The characters before the trailing blanks.
  std::string_view trimmed() const {
    std::size_t n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c.data(), n);
  }
  std::string str() const { return std::string(view()); }
  // Character i, counted from 1.
  char& operator()(int i) { return c[static_cast<std::size_t>(i - 1)]; }
  char operator()(int i) const { return c[static_cast<std::size_t>(i - 1)]; }

  bool operator==(const Text& o) const { return c == o.c; }
  // Comparison over all N characters with s blank-padded (or cut) to N.
  bool operator==(std::string_view s) const { return *this == Text(s); }
  bool operator==(const char* s) const { return *this == Text(s); }
};

}  // namespace veltraq
