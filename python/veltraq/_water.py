"""Water: states at (T, P) or (T, D), and both phases on the saturation curve."""

import numpy as np

from . import _core
from ._arrays import Broadcast, Record

__all__ = ["WaterState", "Saturation", "water", "saturation", "water_record"]


class WaterState(Record):
    """Every property of H2O at the states asked for (one phase, or one of two coexisting
    phases): T (°C), P (bar), density (g/cm3), G, H, U, A (cal/mol), S, Cv, Cp (cal/(mol K)),
    V (cm3/mol), alpha (1/K), beta (1/bar), dalpha_dT (1/K2), dielectric, the Born functions
    Z, Y (1/K), Q (1/bar), X (1/K2), speed_of_sound (cm/s), viscosity (g/(cm s)),
    thermal_conductivity (cal/(cm s K)), surface_tension (dyn/cm), critical_region (bool), and
    status: "ok" when every property has a value; why a point has none (all its numbers NaN);
    or which properties have none there, each with its range (those NaN, the others kept),
    e.g. "dielectric constant and Born functions beyond their range (above 5000 bar with
    JN91)".  The dielectric constant and Born functions hold to 1000 °C and 5000 bar with
    dielectric="JN91", from 238 K to 1000 °C and to 10000 bar with "IAPWS"; the viscosity to
    900 °C and 5000 bar (3500 bar above 150 °C, 3000 bar above 600 °C), the thermal
    conductivity to 800 °C and 4000 bar (2000 bar above 125 °C, 1500 bar above 400 °C).  The
    surface tension is that of the saturated liquid alone: NaN for every other state, without
    a word in status."""

    __slots__ = ()
    _kind = "WaterState"


class Saturation(Record):
    """Both phases on the saturation curve: T (°C), P (bar), liquid and vapour (WaterState),
    status."""

    __slots__ = ()
    _kind = "Saturation"


def water_record(b, values, critical, messages):
    """A WaterState from the library's matrix of rows, shaped as the broadcast b."""
    d = b.columns(values, _core.WATER_FIELDS)
    d["critical_region"] = b.out(critical)
    d["status"] = b.status(messages)
    return WaterState(d)


def _keywords(model, dielectric, critical_region, threads):
    return dict(threads=int(threads), model=str(model), dielectric=str(dielectric),
                critical_region=bool(critical_region))


def water(T, P=None, *, D=None, model="HGK", dielectric="JN91", critical_region=True, threads=0):
    """Water at temperature T (°C) and pressure P (bar), one phase, or at T and density D
    (g/cm3).  Arguments broadcast as numpy does; the attributes are floats for scalar input,
    arrays of the broadcast shape otherwise.  States beyond the water equations, on the
    saturation curve (with P) or in the liquid-vapour dome (with D) are NaN with their status.
    model: "HGK" (default) or "IAPWS95"; dielectric: "JN91" (default) or "IAPWS" (1997);
    critical_region: the critical-region equation of the HGK path; threads: 0 = all cores."""
    kw = _keywords(model, dielectric, critical_region, threads)
    if (P is None) == (D is None):
        raise ValueError("water: give either P (bar) or D (g/cm3)")
    if D is None:
        b = Broadcast(T=T, P=P)
        return water_record(b, *_core.water_tp(b["T"], b["P"], **kw))
    b = Broadcast(T=T, D=D)
    return water_record(b, *_core.water_td(b["T"], b["D"], **kw))


def saturation(T=None, P=None, *, model="HGK", dielectric="JN91", critical_region=True, threads=0):
    """The saturated liquid and vapour at temperature T (°C, 0.01 to the critical point) or at
    pressure P (bar, triple-point to critical pressure)."""
    kw = _keywords(model, dielectric, critical_region, threads)
    if (T is None) == (P is None):
        raise ValueError("saturation: give either T (°C) or P (bar)")
    if P is None:
        b = Broadcast(T=T)
        t, p, liq, vap, lc, vc, messages, lmessages, vmessages = _core.saturation_t(b["T"], **kw)
    else:
        b = Broadcast(P=P)
        t, p, liq, vap, lc, vc, messages, lmessages, vmessages = _core.saturation_p(b["P"], **kw)
    return Saturation({
        "T": b.out(t),
        "P": b.out(p),
        "liquid": water_record(b, liq, lc, lmessages),
        "vapour": water_record(b, vap, vc, vmessages),
        "status": b.status(messages),
    })
