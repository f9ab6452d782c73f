// Helpers shared by the bindings: numpy arrays in and out, the options of a call from its
// keyword strings, and a parallel loop for the calls the library offers one state at a time.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <veltraq/veltraq.h>

namespace vpy {

namespace py = pybind11;

// A one-dimensional contiguous array of doubles (numpy converts whatever it is given).
using InArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The elements of a one-dimensional input array.  Throws ValueError for other dimensions.
std::span<const double> elements(const InArray& a, const char* what);

// The options of a call: water model, dielectric formulation, critical-region switch.
// Throws ValueError naming the unknown word and the known ones.
veltraq::Options options(const std::string& model, const std::string& dielectric, bool critical_region);

// The names the model and dielectric keywords accept, the default first.
std::vector<std::string> model_names();
std::vector<std::string> dielectric_names();

// A new two-dimensional array of doubles, rows x cols.
py::array_t<double> matrix(std::size_t rows, std::size_t cols);

// Runs body(i) for i in [0, n) on the given number of threads (0 = all cores), the GIL
// released by the caller.  body must be safe to run concurrently for different i.
template <class F>
void parallel_for(std::size_t n, int threads, F body);

// Number of threads to use for n elements when the caller asked for `threads` (0 = all cores).
unsigned thread_count(std::size_t n, int threads);

}  // namespace vpy

#include <thread>

template <class F>
void vpy::parallel_for(std::size_t n, int threads, F body) {
  const unsigned k = thread_count(n, threads);
  if (k <= 1) {
    for (std::size_t i = 0; i < n; ++i) body(i);
    return;
  }
  std::vector<std::thread> pool;
  pool.reserve(k);
  for (unsigned t = 0; t < k; ++t)
    pool.emplace_back([=, &body] {
      for (std::size_t i = n * t / k; i < n * (t + 1) / k; ++i) body(i);
    });
  for (auto& th : pool) th.join();
}
