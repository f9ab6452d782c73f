// The database from Python: opening (ValueError with the library's message), the names, the
// search, and one species' data as a dict of plain values.
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <string>
#include <vector>

#include "binding_support.h"

namespace vpy {
namespace {

// Turns a failed result into a Python ValueError, its message put in Python words first. On
// success the value is moved out, which is why the result is taken as an rvalue and must not be
// read afterwards.
template <class T>
T value_or_raise(veltraq::Result<T>&& r) {
  if (!r) throw py::value_error(python_words(r.error().message));
  return std::move(*r);
}

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// without a case. A value matching no case gives an empty string.
const char* class_name(veltraq::SpeciesClass k) {
  switch (k) {
    case veltraq::SpeciesClass::mineral: return "mineral";
    case veltraq::SpeciesClass::gas: return "gas";
    case veltraq::SpeciesClass::aqueous: return "aqueous";
  }
  return "";
}

// The species' data: the names and reference values of every class, then those of its own.
py::dict species_dict(const veltraq::Species& s) {
  py::dict d;
  d["kind"] = class_name(s.kind);
  d["name"] = s.name;
  d["formula"] = s.formula;
  d["abbreviation"] = s.abbreviation;
  d["element_formula"] = s.element_formula;
  d["reference"] = s.reference;
  d["date"] = s.date;
  d["G"] = s.G;
  d["H"] = s.H;
  d["S"] = s.S;
  d["V"] = s.V;
  // Aqueous species return early: their dict has the equation coefficients and charge but no "cp",
  // "transitions", "Tmax" or "ordering" key, so callers should look at "kind" before reading
  // those.
  if (s.kind == veltraq::SpeciesClass::aqueous) {
    d["a1"] = s.a1;
    d["a2"] = s.a2;
    d["a3"] = s.a3;
    d["a4"] = s.a4;
    d["c1"] = s.c1;
    d["c2"] = s.c2;
    d["omega"] = s.omega;
    d["charge"] = s.charge;
    return d;
  }
  // Minerals and gases both reach this point. The rows are gathered in lists because their number
  // varies by species, then stored as tuples, which Python code cannot alter in place.
  py::list cp, tr;
  for (const auto& c : s.cp) cp.append(py::make_tuple(c.a, c.b, c.c, c.d));
  for (const auto& t : s.transitions) {
    py::dict x;
    x["T"] = t.T;
    x["dH"] = t.dH;
    x["dV"] = t.dV;
    x["dPdT"] = t.dPdT;
    tr.append(x);
  }
  d["cp"] = py::tuple(cp);
  d["transitions"] = py::tuple(tr);
  d["Tmax"] = s.Tmax;
  // Only minerals get these keys. A gas has no "ordering" key at all, whereas a mineral without an
  // ordering model has the key with the value None.
  if (s.kind == veltraq::SpeciesClass::mineral) {
    d["alpha"] = s.alpha;
    d["kappa"] = s.kappa;
    d["kappap"] = s.kappap;
    d["kappadp"] = s.kappadp;
    d["numatoms"] = s.numatoms;
    const veltraq::Ordering& o = s.ordering;
    if (o.model == veltraq::OrderingModel::none) {
      d["ordering"] = py::none();
    } else {
      py::dict x;
      // The else branch takes every model other than none and landau as Bragg-Williams, so a
      // further OrderingModel would need a branch of its own here to avoid being labelled
      // "bragg_williams".
      if (o.model == veltraq::OrderingModel::landau) {
        x["model"] = "landau";
        x["Tc0"] = o.Tc0;
        x["Smax"] = o.Smax;
        x["Vmax"] = o.Vmax;
      } else {
        x["model"] = "bragg_williams";
        x["dH"] = o.dH;
        x["dV"] = o.dV;
        x["W"] = o.W;
        x["Wv"] = o.Wv;
        x["n"] = o.n;
        x["factor"] = o.factor;
      }
      d["ordering"] = x;
    }
  }
  return d;
}

}  // namespace

// Registers the Database class on the module. No constructor is bound, so Python obtains a
// database only through the static open functions, each of which either returns an object or
// raises ValueError.
void bind_database(py::module_& m) {
  py::class_<veltraq::Database>(m, "Database")
      .def_static(
          "open", [](const std::filesystem::path& p) { return value_or_raise(veltraq::Database::open(p)); },
          py::arg("path"))
      .def_static(
          "open_with_covariance",
          [](const std::filesystem::path& p, const std::filesystem::path& c) {
            // Same library function as "open", with the covariance file as second argument. It has
            // a Python name of its own, so the call is chosen by name and not by the number of
            // arguments.
            return value_or_raise(veltraq::Database::open(p, c));
          },
          py::arg("path"), py::arg("covariance"))
      .def_static("open_default", [] { return value_or_raise(veltraq::Database::open_default()); })
      .def_property_readonly("path", [](const veltraq::Database& db) { return db.path(); })
      .def_property_readonly("covariance_path",
                             [](const veltraq::Database& db) { return db.covariance_path().string(); })
      .def("covariance_ignored", &veltraq::Database::covariance_ignored)
      .def("covariance", [](const veltraq::Database& db, const std::string& a, const std::string& b) {
        return db.covariance(a, b);
      })
      .def("names", &veltraq::Database::names)
      .def("search", [](const veltraq::Database& db, const std::string& t) { return db.search(t); },
           py::arg("text"))
      .def("closest", [](const veltraq::Database& db, const std::string& t, std::size_t n) { return db.closest(t, n); },
           py::arg("name"), py::arg("n") = 5)
      .def("species",
           [](const veltraq::Database& db, const std::string& name) {
             // An unknown name raises ValueError here, while "contains" answers False through
             // find. The dict holds copies of the values, so changing it in Python leaves the
             // database as it was.
             return species_dict(value_or_raise(db.species(name)));
           },
           py::arg("name"))
      .def("contains", [](const veltraq::Database& db, const std::string& name) { return db.find(name) != nullptr; })
      .def("size", &veltraq::Database::size);
}

}  // namespace vpy
