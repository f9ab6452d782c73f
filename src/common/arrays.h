// Arrays indexed from 1, first index varying fastest, as the records of the programs are laid out.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace veltraq {

// One-dimensional: a(i), i = 1..N.
template <class T, int N>
struct Arr1 {
  std::array<T, N> v{};

  Arr1() = default;
  constexpr Arr1(std::initializer_list<T> init) {
    int i = 0;
    for (const T& x : init) v[static_cast<std::size_t>(i++)] = x;
  }
  constexpr T& operator()(int i) { return v[static_cast<std::size_t>(i - 1)]; }
  constexpr const T& operator()(int i) const { return v[static_cast<std::size_t>(i - 1)]; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  static constexpr int size() { return N; }
  void fill(const T& x) { v.fill(x); }
};

// Two-dimensional: a(i, j), i = 1..N1 varying fastest, j = 1..N2.
template <class T, int N1, int N2>
struct Arr2 {
  std::array<T, static_cast<std::size_t>(N1) * N2> v{};

  T& operator()(int i, int j) { return v[idx(i, j)]; }
  const T& operator()(int i, int j) const { return v[idx(i, j)]; }
  void fill(const T& x) { v.fill(x); }
  static constexpr std::size_t idx(int i, int j) {
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(N1) * static_cast<std::size_t>(j - 1);
  }
};

// Three-dimensional: a(i, j, k), i varying fastest.
template <class T, int N1, int N2, int N3>
struct Arr3 {
  std::array<T, static_cast<std::size_t>(N1) * N2 * N3> v{};

  T& operator()(int i, int j, int k) { return v[idx(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return v[idx(i, j, k)]; }
  void fill(const T& x) { v.fill(x); }
  static constexpr std::size_t idx(int i, int j, int k) {
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(N1) * (static_cast<std::size_t>(j - 1) +
                                            static_cast<std::size_t>(N2) * static_cast<std::size_t>(k - 1));
  }
};

}  // namespace veltraq
