"""The two systems of units of the package's calls: the programs' own ("classic": °C, bar,
g/cm3, cal/mol, cal/(mol K), cm3/mol), the default, and strict SI (K, Pa, kg/m3, J/mol,
J/(mol K), m3/mol), chosen per call by units="SI"."""

import numpy as np

from . import _core
from ._arrays import merged

__all__ = ["UNITS", "is_si", "temperature_in", "pressure_in", "density_in", "to_si", "label", "volume_factor",
           "species_factors", "WATER"]

UNITS = ("classic", "SI")

CALORIE = 4.184      # J, the thermochemical calorie of the data
KELVIN = 273.15      # K at 0 °C
PASCAL_PER_BAR = 1.0e5
KG_M3_PER_G_CM3 = 1.0e3

# J per cal/mol of H2O's energies: its equations' own J/g times the molar mass, undone.
WATER_CALORIE = _core.WATER_J_PER_CAL


def volume_factor(kind):
    """m3/mol per cm3/mol of a volume computed by the equations of a kind ("mineral", "aqueous",
    "water"; a gas, whose V is 0, takes 1e-6): each integrates a volume into G with its own cal
    per cm3·bar, so that the SI volume for which V = dG/dP, with G in J/mol at CALORIE J per cal,
    is V * CALORIE * 1e-5 * that factor (1e-6 within a few 1e-5)."""
    return CALORIE * 1.0e-5 * _core.CAL_PER_CM3_BAR.get(kind, 0.1 / CALORIE)


# SI value = classic value * factor, by field name (T alone takes an offset).  Fields not named
# (logK, sigma_logK, dielectric, Z, alpha, Y, X, dalpha_dT, phase, flags) are the same in both.
_FACTORS = {
    "P": PASCAL_PER_BAR,
    "density": KG_M3_PER_G_CM3,
    **dict.fromkeys(("G", "H", "U", "A", "dG", "dH", "sigma_dG"), CALORIE),    # cal/mol -> J/mol
    **dict.fromkeys(("S", "Cv", "Cp", "dS", "dCp"), CALORIE),                  # cal/(mol K) -> J/(mol K)
    **dict.fromkeys(("V", "dV"), 1.0e-6),                                      # cm3/mol -> m3/mol
    **dict.fromkeys(("beta", "Q"), 1.0 / PASCAL_PER_BAR),                      # 1/bar -> 1/Pa
    "speed_of_sound": 1.0e-2,                                                  # cm/s -> m/s
    "viscosity": 0.1,                                                          # g/(cm s) -> Pa s
    "thermal_conductivity": CALORIE * 100.0,                                   # cal/(cm s K) -> W/(m K)
    "surface_tension": 1.0e-3,                                                 # dyn/cm -> N/m
}

# The factors of H2O alone (a WaterState): its energies back to the J of its equations, so that
# its V (1/density) is dG/dP.
WATER = {**_FACTORS, **dict.fromkeys(("G", "H", "U", "A", "S", "Cv", "Cp"), WATER_CALORIE)}


def species_factors(kind):
    """The factors of a species of a kind, its volume as volume_factor gives it."""
    return {**_FACTORS, "V": volume_factor(kind)}


# Axis and column units by field: (classic, SI).
_UNIT_NAMES = {
    "T": ("°C", "K"),
    "P": ("bar", "Pa"),
    "density": ("g/cm³", "kg/m³"),
    "energy": ("cal/mol", "J/mol"),
    "entropy": ("cal/(mol K)", "J/(mol K)"),
    "volume": ("cm³/mol", "m³/mol"),
}


def is_si(units):
    """True for units="SI", False for "classic"; ValueError for other words."""
    word = str(units)
    if word.lower() == "si":
        return True
    if word.lower() == "classic":
        return False
    raise ValueError("units must be \"classic\" or \"SI\", not %r" % (units,))


def _numbers(x, what):
    try:
        return np.asarray(x, dtype=float)
    except (TypeError, ValueError):
        raise ValueError("%s: a number or an array of numbers is expected, not %r" % (what, x)) from None


def temperature_in(T, si, what="T"):
    """A temperature given by the caller (K under SI) in °C, as the library takes it."""
    return _numbers(T, what) - KELVIN if si else T


def pressure_in(P, si, what="P"):
    """A pressure given by the caller (Pa under SI) in bar."""
    return _numbers(P, what) / PASCAL_PER_BAR if si else P


def density_in(D, si, what="D"):
    """A density given by the caller (kg/m3 under SI) in g/cm3."""
    return _numbers(D, what) / KG_M3_PER_G_CM3 if si else D


def _scaled(value, name, factors):
    if name == "T":
        return value + KELVIN
    factor = factors.get(name)
    return value if factor is None else value * factor


def to_si(columns, factors=None):
    """The columns of a result (name -> float or array, in the classic units) in SI; factors:
    WATER for H2O alone, species_factors(kind) for a species, else those of a reaction."""
    factors = _FACTORS if factors is None else factors
    out = {}
    for name, value in columns.items():
        if isinstance(value, (float, np.ndarray)) and not (isinstance(value, np.ndarray) and value.dtype.kind != "f"):
            out[name] = _scaled(value, name, factors)
        else:
            out[name] = value
    return out


def in_units(columns, given, si, factors=None):
    """The columns of a result (classic units) as the caller asked for them: unchanged, or in
    SI (to_si with factors) with the caller's own numbers of the quantities given (T, P,
    density, by name) where the converted values agree with them to rounding (see merged)."""
    if not si:
        return columns
    out = to_si(columns, factors)
    for name, value in given.items():
        out[name] = merged(out[name], value)
    return out


def label(kind, si):
    """The unit of a kind of quantity ("T", "P", "density", "energy", "entropy", "volume")."""
    return _UNIT_NAMES[kind][1 if si else 0]
