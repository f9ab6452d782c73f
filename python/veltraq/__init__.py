"""veltraq: standard molal thermodynamic properties of H2O, minerals, gases and aqueous
species, and of reactions among them, as numpy arrays.

    >>> import veltraq
    >>> w = veltraq.water(25.0, 1.0)                   # °C, bar
    >>> rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    >>> rx.properties([25.0, 100.0, 200.0], "Psat").logK

Units: °C, bar, g/cm3, cal/mol, cal/(mol K), cm3/mol; units="SI" on any call takes and gives
K, Pa, kg/m3, J/mol, J/(mol K), m3/mol instead (there is no global setting).  Numeric arguments broadcast as numpy
does; results are floats for scalar input and arrays of the broadcast shape otherwise.  A point
without a value is NaN, with the reason in the result's status; bad input raises ValueError.
"""

from . import _core
from ._database import Database, Species, UnknownSpeciesError
from ._reaction import Comparison, Reaction, ReactionProperties, SpeciesProperties
from ._water import Saturation, WaterState, saturation, water
from .plotting import plot

__version__ = _core.version
WATER_MODELS = tuple(_core.WATER_MODELS)
DIELECTRICS = tuple(_core.DIELECTRICS)

UNITS = ("classic", "SI")

__all__ = [
    "Comparison", "Database", "DIELECTRICS", "Reaction", "ReactionProperties", "Saturation", "Species",
    "SpeciesProperties", "UNITS", "UnknownSpeciesError", "WATER_MODELS", "WaterState", "plot", "saturation",
    "water",
]
