"""Water: states at (T, P) or (T, D), and both phases on the saturation curve."""

from . import _core
from ._arrays import _NUMBERS, Broadcast, Table, thread_count
from ._units import WATER, density_in, in_units, is_si, pressure_in, temperature_in

__all__ = ["WaterState", "Saturation", "water", "saturation", "water_record"]


class WaterState(Table):
    """Every property of H2O at the states asked for (one phase, or one of two coexisting
    phases), with units classic / units="SI":
    T (°C / K), P (bar / Pa), density (g/cm3 / kg/m3), G, H, U, A (cal/mol / J/mol), S, Cv, Cp
    (cal/(mol K) / J/(mol K)), V (cm3/mol / m3/mol), alpha (1/K), beta (1/bar / 1/Pa),
    dalpha_dT (1/K2), dielectric, the Born functions Z, Y (1/K), Q (1/bar / 1/Pa), X (1/K2),
    speed_of_sound (cm/s / m/s), viscosity (g/(cm s) / Pa s), thermal_conductivity
    (cal/(cm s K) / W/(m K)), surface_tension (dyn/cm / N/m), critical_region (bool), and
    status: "ok" when every property has a value; why a point has none (all its numbers NaN);
    or which properties have none there, each with its range (those NaN, the others kept),
    e.g. "dielectric constant and Born functions beyond their range (above 5000 bar with
    JN91)".  The dielectric constant and Born functions hold to 1000 °C and 5000 bar with
    dielectric="JN91", from 238 K to 1000 °C and to 10000 bar with "IAPWS"; the viscosity to
    900 °C and 5000 bar (3500 bar above 150 °C, 3000 bar above 600 °C), the thermal
    conductivity to 800 °C and 4000 bar (2000 bar above 125 °C, 1500 bar above 400 °C).  The
    surface tension is that of the saturated liquid alone: NaN for every other state, without
    a word in status.  to_dataframe() and as_dict(flat=True): one row per state, these
    columns."""

    __slots__ = ()
    _kind = "WaterState"

    def _columns(self):
        d = {name: self._values[name] for name in _core.WATER_FIELDS}
        d["critical_region"] = self._values["critical_region"]
        d["status"] = self._values["status"]
        return d


class Saturation(Table):
    """Both phases on the saturation curve: T (°C / K), P (bar / Pa), liquid and vapour
    (WaterState), status.  to_dataframe(): one row per state, columns T, P, status and the
    columns of each phase as liquid_<name> and vapour_<name>."""

    __slots__ = ()
    _kind = "Saturation"

    def _columns(self):
        d = {"T": self._values["T"], "P": self._values["P"], "status": self._values["status"]}
        for phase in ("liquid", "vapour"):
            for name, value in self._values[phase]._columns().items():
                if name not in ("T", "P", "status"):
                    d["%s_%s" % (phase, name)] = value
        return d


def water_record(b, values, critical, messages, si=False, given=None):
    """A WaterState from the library's matrix of rows, shaped as the broadcast b; in SI when si.
    given: the caller's T, P or density by column name (in the caller's units)."""
    given = {k: b.out(v) for k, v in (given or {}).items()}
    d = in_units(b.columns(values, _core.WATER_FIELDS), given, si, WATER)
    d["critical_region"] = b.out(critical)
    d["status"] = b.status(messages)
    d["_units"] = "SI" if si else "classic"
    d["_given"] = given
    return WaterState(d)


def one_record(row, critical, message, si=False, given=None):
    """A WaterState of one state from the library's row (the scalar path of a call): what
    water_record gives for scalar input.  given: the caller's T, P or density as floats."""
    given = given or {}
    d = in_units(dict(zip(_core.WATER_FIELDS, row)), given, si, WATER)
    d["critical_region"] = critical
    d["status"] = message or "ok"
    d["_units"] = "SI" if si else "classic"
    d["_given"] = given
    return WaterState(d)


def _keywords(model, dielectric, critical_region, threads):
    return dict(threads=thread_count(threads), model=str(model), dielectric=str(dielectric),
                critical_region=bool(critical_region))


def water(T, P=None, *, D=None, model="HGK", dielectric="JN91", critical_region=True, threads=0, units="classic"):
    """Water at temperature T and pressure P, one phase, or at T and density D: T in °C, P in
    bar, D in g/cm3 (units="SI": K, Pa, kg/m3; the results then in SI too).  Arguments
    broadcast as numpy does; the attributes are floats for scalar input, arrays of the broadcast
    shape otherwise.  States beyond the water equations, on the saturation curve (with P) or in
    the liquid-vapour dome (with D) are NaN with their status.  model: "HGK" (default) or
    "IAPWS95"; dielectric: "JN91" (default) or "IAPWS" (1997); critical_region: the
    critical-region equation of the HGK path; threads: 0 = all cores, at most four per core
    (a larger count is taken as four per core)."""
    si = is_si(units)
    kw = _keywords(model, dielectric, critical_region, threads)
    if (P is None) == (D is None):
        raise ValueError("water: give either P (%s) or D (%s)" % (("Pa", "kg/m3") if si else ("bar", "g/cm3")))
    if isinstance(T, _NUMBERS) and isinstance(P if D is None else D, _NUMBERS):  # one state
        del kw["threads"]
        t = float(temperature_in(T, si))
        if D is None:
            return one_record(*_core.water_tp1(t, float(pressure_in(P, si)), **kw), si, {"T": float(T), "P": float(P)})
        return one_record(*_core.water_td1(t, float(density_in(D, si)), **kw), si,
                          {"T": float(T), "density": float(D)})
    if D is None:
        b = Broadcast(T=temperature_in(T, si), P=pressure_in(P, si))
        given = Broadcast(T=T, P=P)
        return water_record(b, *_core.water_tp(b["T"], b["P"], **kw), si=si, given={"T": given["T"], "P": given["P"]})
    b = Broadcast(T=temperature_in(T, si), D=density_in(D, si))
    given = Broadcast(T=T, D=D)
    return water_record(b, *_core.water_td(b["T"], b["D"], **kw), si=si,
                        given={"T": given["T"], "density": given["D"]})


def saturation(T=None, P=None, *, model="HGK", dielectric="JN91", critical_region=True, threads=0, units="classic"):
    """The saturated liquid and vapour at temperature T (°C, 0.01 to the critical point) or at
    pressure P (bar, triple-point to critical pressure); units="SI": T in K, P in Pa, and the
    results in SI."""
    si = is_si(units)
    kw = _keywords(model, dielectric, critical_region, threads)
    if (T is None) == (P is None):
        raise ValueError("saturation: give either T (%s) or P (%s)" % (("K", "Pa") if si else ("°C", "bar")))
    x = T if P is None else P
    if isinstance(x, _NUMBERS):  # one state
        del kw["threads"]
        if P is None:
            r = _core.saturation_t1(float(temperature_in(T, si)), **kw)
        else:
            r = _core.saturation_p1(float(pressure_in(P, si)), **kw)
        t, p, liq, vap, lc, vc, message, lmessage, vmessage = r
        given = {"T" if P is None else "P": float(x)}
        d = in_units({"T": t, "P": p}, given, si)
        d.update({
            "liquid": one_record(liq, lc, lmessage, si),
            "vapour": one_record(vap, vc, vmessage, si),
            "status": message or "ok",
            "_units": "SI" if si else "classic",
            "_given": given,
        })
        return Saturation(d)
    if P is None:
        b = Broadcast(T=temperature_in(T, si))
        given = {"T": Broadcast(T=T)["T"]}
        t, p, liq, vap, lc, vc, messages, lmessages, vmessages = _core.saturation_t(b["T"], **kw)
    else:
        b = Broadcast(P=pressure_in(P, si))
        given = {"P": Broadcast(P=P)["P"]}
        t, p, liq, vap, lc, vc, messages, lmessages, vmessages = _core.saturation_p(b["P"], **kw)
    given = {k: b.out(v) for k, v in given.items()}
    d = in_units({"T": b.out(t), "P": b.out(p)}, given, si)
    d.update({
        "liquid": water_record(b, liq, lc, lmessages, si),
        "vapour": water_record(b, vap, vc, vmessages, si),
        "status": b.status(messages),
        "_units": "SI" if si else "classic",
        "_given": given,
    })
    return Saturation(d)
