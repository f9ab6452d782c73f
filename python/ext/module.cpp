// The compiled part of the veltraq Python package: thin bindings of the library, used by the
// pure-Python layer (veltraq/__init__.py and its modules), which does the broadcasting.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "binding_support.h"

#include <veltraq/veltraq.h>

namespace vpy {
void bind_water(pybind11::module_& m);
void bind_database(pybind11::module_& m);
void bind_reaction(pybind11::module_& m);
}  // namespace vpy

PYBIND11_MODULE(_core, m) {
  m.doc() = "Bindings of the veltraq library (use the veltraq package, not this module).";
  m.attr("version") = veltraq::version();
  m.attr("WATER_MODELS") = pybind11::cast(vpy::model_names());
  m.attr("DIELECTRICS") = pybind11::cast(vpy::dielectric_names());
  m.attr("COMBINATIONS") = pybind11::cast(vpy::combination_names());
  vpy::bind_water(m);
  vpy::bind_database(m);
  vpy::bind_reaction(m);
}
