// Water from Python: arrays of states in, a matrix of properties (one row per state, one column
// per WaterState member), the critical-region flags and one message per state out ("" where
// every property of the state has a value; else why it has none, or which of its properties
// have none).  The library's array calls run with the GIL released.
#include <pybind11/stl.h>

#include <limits>
#include <string>
#include <vector>

#include "binding_support.h"
#include "water_fields.h"

namespace vpy {
namespace {

// Turns the library's water and saturation results into tuples of numpy arrays or Python floats
// and registers the functions that do so on the module. Each entry point builds the options, makes
// one library call through unlocked, and only then builds Python objects, because that needs the
// GIL. Array calls end in water_rows or saturation_rows, single-state calls in water_row or
// saturation_row. There a failed state does not raise: it becomes NaN with a false flag and its
// error as the message, so the other states of an array keep their values. The field table's
// length, NW, is the width of each row.
constexpr std::size_t NW = water_fields.size();

// Unpacks results into (values, critical, messages).
template <class R>
py::tuple water_rows(const std::vector<R>& results) {
  const std::size_t n = results.size();
  auto values = matrix(n, NW);
  // A numpy array made from a size alone holds indeterminate values, so both branches below must
  // write c[i] and all NW columns of the row.
  py::array_t<bool> critical(static_cast<py::ssize_t>(n));
  std::vector<std::string> messages(n);
  double* v = values.mutable_data();
  bool* c = critical.mutable_data();
  for (std::size_t i = 0; i < n; ++i) {
    if (results[i]) {
      // State i fills the elements from i * NW on: with the 23 fields of water_fields, state 2
      // starts at element 46, and its density, field 2 counted from 0, is element 48.
      c[i] = put_water(*results[i], v + i * NW);
      // A state that has a value can still lack single properties, so a non-empty message does not
      // mean that the whole row is NaN.
      messages[i] = missing_text(*results[i]);
    } else {
      put_nan(v + i * NW, NW);
      c[i] = false;
      messages[i] = python_words(results[i].error().message);
    }
  }
  // The conversion from pybind11/stl.h makes messages a Python list of str, beside two numpy
  // arrays.
  return py::make_tuple(values, critical, messages);
}

// Unpacks saturation results into (T, P, liquid, vapour, liquid critical, vapour critical,
// messages, liquid messages, vapour messages): messages say why a point has no value, the
// phases' messages also which of their properties have none.
py::tuple saturation_rows(const std::vector<veltraq::Result<veltraq::Saturation>>& results) {
  const std::size_t n = results.size();
  py::array_t<double> t(static_cast<py::ssize_t>(n)), p(static_cast<py::ssize_t>(n));
  auto liquid = matrix(n, NW), vapour = matrix(n, NW);
  py::array_t<bool> lc(static_cast<py::ssize_t>(n)), vc(static_cast<py::ssize_t>(n));
  std::vector<std::string> messages(n), lmessages(n), vmessages(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Row i of both matrices and element i of the other arrays and lists belong to the same
    // saturation point, so one index serves all nine outputs.
    double* l = liquid.mutable_data() + i * NW;
    double* g = vapour.mutable_data() + i * NW;
    if (results[i]) {
      const auto& s = *results[i];
      t.mutable_data()[i] = s.T;
      p.mutable_data()[i] = s.P;
      lc.mutable_data()[i] = put_water(s.liquid, l);
      vc.mutable_data()[i] = put_water(s.vapour, g);
      // messages[i] keeps the empty string it was constructed with; what a phase lacks is told
      // only in that phase's own list.
      lmessages[i] = missing_text(s.liquid);
      vmessages[i] = missing_text(s.vapour);
    } else {
      t.mutable_data()[i] = p.mutable_data()[i] = std::numeric_limits<double>::quiet_NaN();
      put_nan(l, NW);
      put_nan(g, NW);
      lc.mutable_data()[i] = vc.mutable_data()[i] = false;
      // The point's error goes into all three lists, so a caller who reads only one phase's
      // message still learns why its row is NaN.
      messages[i] = lmessages[i] = vmessages[i] = python_words(results[i].error().message);
    }
  }
  return py::make_tuple(t, p, liquid, vapour, lc, vc, messages, lmessages, vmessages);
}

// One state (the scalar path): (row, critical, message), the row a tuple of floats in the
// order of WATER_FIELDS, the message as water_rows gives it.
py::tuple water_row(const veltraq::Result<veltraq::WaterState>& r) {
  // Left uninitialised: put_water and put_nan each write all NW entries, and one of them has run
  // before the values are read.
  double v[NW];
  bool critical = false;
  std::string message;
  if (r) {
    critical = put_water(*r, v);
    message = missing_text(*r);
  } else {
    put_nan(v, NW);
    message = python_words(r.error().message);
  }
  // A tuple created by size starts with empty slots, so the loop has to fill each one before the
  // tuple is handed to Python.
  py::tuple row(NW);
  for (std::size_t j = 0; j < NW; ++j) row[j] = py::float_(v[j]);
  return py::make_tuple(std::move(row), critical, std::move(message));
}

py::tuple water_tp1(double T, double P, const std::string& model, const std::string& dielectric,
                    bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  // Two doubles and the options select the single-state overload of veltraq::water; water_tp
  // reaches the array overload by passing a thread count too. The captures by reference hold
  // because the call finishes before these locals go out of scope.
  return water_row(unlocked([&] { return veltraq::water(T, P, o); }));
}

py::tuple water_td1(double T, double D, const std::string& model, const std::string& dielectric,
                    bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  return water_row(unlocked([&] { return veltraq::water_density(T, D, o); }));
}

// One saturation state: (T, P, liquid row, vapour row, liquid critical, vapour critical,
// message, liquid message, vapour message), as saturation_rows gives them for one element.
py::tuple saturation_row(const veltraq::Result<veltraq::Saturation>& r) {
  if (!r) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Passing the error through water_row yields its all-NaN row. Both phases can share this one
    // tuple because Python tuples are immutable.
    const py::tuple none = water_row(std::unexpected(r.error()))[0];
    const std::string m = python_words(r.error().message);
    return py::make_tuple(nan, nan, none, none, false, false, m, m, m);
  }
  // Each phase is a plain WaterState, which converts to a Result holding a value, so water_row
  // takes its value branch. Elements 0, 1 and 2 of its tuple are the row, the flag and the
  // message, regrouped below so that liquid and vapour stand side by side.
  const py::tuple l = water_row(r->liquid), v = water_row(r->vapour);
  return py::make_tuple(r->T, r->P, l[0], v[0], l[1], v[1], std::string(), l[2], v[2]);
}

py::tuple saturation_t1(double T, const std::string& model, const std::string& dielectric, bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  return saturation_row(unlocked([&] { return veltraq::saturation_T(T, o); }));
}

py::tuple saturation_p1(double P, const std::string& model, const std::string& dielectric, bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  return saturation_row(unlocked([&] { return veltraq::saturation_P(P, o); }));
}

py::tuple water_tp(const InArray& T, const InArray& P, int threads, const std::string& model,
                   const std::string& dielectric, bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  // The Python arrays are unpacked here, before the GIL is released, so that the lambda works from
  // these locals and not from T and P themselves.
  const auto t = elements(T, "T"), p = elements(P, "P");
  return water_rows(unlocked([&] { return veltraq::water(t, p, threads, o); }));
}

py::tuple water_td(const InArray& T, const InArray& D, int threads, const std::string& model,
                   const std::string& dielectric, bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  const auto t = elements(T, "T"), d = elements(D, "D");
  return water_rows(unlocked([&] { return veltraq::water_density(t, d, threads, o); }));
}

py::tuple saturation_t(const InArray& T, int threads, const std::string& model, const std::string& dielectric,
                       bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  const auto t = elements(T, "T");
  // saturation_rows takes the finished results as its argument, so it starts only after unlocked
  // has returned and may create arrays.
  return saturation_rows(unlocked([&] { return veltraq::saturation_T(t, threads, o); }));
}

py::tuple saturation_p(const InArray& P, int threads, const std::string& model, const std::string& dielectric,
                       bool critical_region) {
  const auto o = options(model, dielectric, critical_region);
  const auto p = elements(P, "P");
  return saturation_rows(unlocked([&] { return veltraq::saturation_P(p, threads, o); }));
}

}  // namespace

void bind_water(py::module_& m) {
  // The names follow water_fields, the order in which put_water writes the columns, so
  // WATER_FIELDS[j] names column j of each matrix and entry j of each scalar row.
  std::vector<std::string> names;
  for (const auto& f : water_fields) names.emplace_back(f.first);
  m.attr("WATER_FIELDS") = py::tuple(py::cast(names));
  // Each py::arg is matched to a C++ parameter by position, so this list must keep the order of
  // the function's signature. Swapping T and P here would still compile, but keyword calls would
  // then pass each value as the other.
  m.def("water_tp", &water_tp, py::arg("T"), py::arg("P"), py::arg("threads") = 0, py::arg("model") = "HGK",
        py::arg("dielectric") = "JN91", py::arg("critical_region") = true,
        "Water at T (degC) and P (bar): (values, critical, messages).");
  m.def("water_td", &water_td, py::arg("T"), py::arg("D"), py::arg("threads") = 0, py::arg("model") = "HGK",
        py::arg("dielectric") = "JN91", py::arg("critical_region") = true,
        "Water at T (degC) and density D (g/cm3): (values, critical, messages).");
  // The scalar functions take no threads, so the third positional argument is model here but
  // threads in water_tp.
  m.def("water_tp1", &water_tp1, py::arg("T"), py::arg("P"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
        py::arg("critical_region") = true, "Water at one T (degC) and P (bar): (row, critical, message).");
  m.def("water_td1", &water_td1, py::arg("T"), py::arg("D"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
        py::arg("critical_region") = true, "Water at one T (degC) and density D (g/cm3): (row, critical, message).");
  m.def("saturation_t1", &saturation_t1, py::arg("T"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
        py::arg("critical_region") = true, "Saturation at one T (degC): the tuple of saturation_t for one element.");
  m.def("saturation_p1", &saturation_p1, py::arg("P"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
        py::arg("critical_region") = true, "Saturation at one P (bar): the tuple of saturation_t for one element.");
  m.def("saturation_t", &saturation_t, py::arg("T"), py::arg("threads") = 0, py::arg("model") = "HGK",
        py::arg("dielectric") = "JN91", py::arg("critical_region") = true,
        "Saturation at T (degC): (T, P, liquid, vapour, liquid critical, vapour critical, messages, liquid "
        "messages, vapour messages).");
  m.def("saturation_p", &saturation_p, py::arg("P"), py::arg("threads") = 0, py::arg("model") = "HGK",
        py::arg("dielectric") = "JN91", py::arg("critical_region") = true,
        "Saturation at P (bar): (T, P, liquid, vapour, liquid critical, vapour critical, messages, liquid "
        "messages, vapour messages).");
}

}  // namespace vpy
