// Helpers shared by the bindings: numpy arrays in and out, the options of a call from its
// keyword strings.  Calls the library offers one state at a time run over arrays on the
// library's own thread pool (api/parallel.h).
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

// The keyword names of the library's combinations of model and dielectric, in compare_models'
// order.
std::vector<std::pair<std::string, std::string>> combination_names();

// The library's message with the C++ calls it names turned into the Python calls that do the
// same ("use saturation_T or saturation_P" becomes "use veltraq.saturation(T=...) or ...").
std::string python_words(std::string message);

// A new two-dimensional array of doubles, rows x cols.
py::array_t<double> matrix(std::size_t rows, std::size_t cols);

// The result of f() computed with the GIL released (f must not touch Python objects).
template <class F>
auto unlocked(F f) {
  py::gil_scoped_release released;
  return f();
}

}  // namespace vpy
