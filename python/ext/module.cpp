// The compiled part of the veltraq Python package: thin bindings of the library, used by the
// pure-Python layer (veltraq/__init__.py and its modules), which does the broadcasting.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "binding_support.h"

#include <veltraq/veltraq.h>

#include "species/conversions.h"
#include "water/unit_factors.h"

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
  // The cal per cm3·bar with which each kind of equation integrates a volume into G (minerals,
  // aqueous species, H2O), and the J per cal/mol of H2O's energies: what the SI conversion
  // takes so that V stays dG/dP.  1 cm3·bar is 0.1 J.
  pybind11::dict volume_cal;
  volume_cal["mineral"] = veltraq::CCBAR_CAL;
  volume_cal["aqueous"] = 1.0 / veltraq::CALBAR_CC;
  volume_cal["water"] = 0.1 * veltraq::calmol_per_jg / veltraq::h2omw;
  m.attr("CAL_PER_CM3_BAR") = volume_cal;
  m.attr("WATER_J_PER_CAL") = veltraq::h2omw / veltraq::calmol_per_jg;
  vpy::bind_water(m);
  vpy::bind_database(m);
  vpy::bind_reaction(m);
}
