"""A core reaction (or a species alone) at states: the library's results as the records the
calls return, ReactionProperties and SpeciesProperties."""

from . import _core
from ._arrays import _NUMBERS, Broadcast, One, Record, Table, thread_count
from ._units import density_in, in_units, is_si, pressure_in, species_factors, temperature_in, to_si
from ._water import water_record

__all__ = ["ReactionProperties", "SpeciesProperties", "states", "table_values", "species_properties",
           "species_values"]


class ReactionProperties(Table):
    """A reaction at the states asked for, with units classic / units="SI": T (°C / K), P (bar
    / Pa), density of H2O (g/cm3 / kg/m3), logK, dG, dH (cal/mol / J/mol), dS, dCp (cal/(mol K)
    / J/(mol K)), dV (cm3/mol / m3/mol), sigma_logK and sigma_dG (cal/mol / J/mol), the
    standard deviations from the covariance of the enthalpies of formation (NaN where a species
    has no entry), status ("ok", or why a point has no value; its numbers are NaN), cautions
    (beyond_T_limit, beyond_P_limit, near_transition, delta_G_only, incomplete_data and
    no_covariance as booleans; no_covariance: a species has no entry in the covariance, so that
    sigma_logK and sigma_dG are NaN), species_without_covariance (a tuple of those species'
    names), species (by name: G, H, S, V, Cp and phase of each species, in the same units) and
    water (a WaterState; the liquid on the saturation curve; its own status names the water
    properties without a value there, and for a reaction that needs no water every water
    property but T and P is NaN).  Every number of a point whose status is "ok" is finite but
    sigma_logK and sigma_dG where a species has no covariance entry, and the density of a
    reaction that needs no water.  to_dataframe() and as_dict(flat=True): one row per state,
    columns T, P, density, logK, dG, dH, dS, dV, dCp, sigma_logK, sigma_dG, status and one per
    caution."""

    __slots__ = ()
    _kind = "ReactionProperties"

    def _columns(self):
        d = {name: self._values[name] for name in _core.REACTION_FIELDS}
        d["status"] = self._values["status"]
        d.update(self._values["cautions"].as_dict())
        return d


class SpeciesProperties(Table):
    """One species at the states asked for, with units classic / units="SI": T (°C / K), P (bar
    / Pa), density of H2O (g/cm3 / kg/m3), G, H (apparent Gibbs energy and enthalpy of
    formation, cal/mol / J/mol), S, Cp (cal/(mol K) / J/(mol K)), V (cm3/mol / m3/mol), phase
    (minerals: the stable phase, 1 to 4), status, cautions and water, as ReactionProperties has
    them; a mineral or gas at (T, P) needs no water, and has neither density nor water then.
    to_dataframe() and as_dict(flat=True): one row per state, columns T, P, (density,) G, H, S,
    V, Cp, (phase,) status and one per caution."""

    __slots__ = ()
    _kind = "SpeciesProperties"

    def _columns(self):
        d = {name: self._values[name] for name in ("T", "P", "density") + tuple(_core.SPECIES_FIELDS)
             if name in self._values}
        if "phase" in self._values:
            d["phase"] = self._values["phase"]
        d["status"] = self._values["status"]
        d.update(self._values["cautions"].as_dict())
        return d


def _is_psat(P):
    return isinstance(P, str) and P.strip().lower() == "psat"


def states(rx, T, P, D, model, dielectric, critical_region, threads, units):
    """The library's results of a core reaction at the states asked for: (broadcast, results,
    the caller's T, P or density by column, si)."""
    si = is_si(units)
    kw = dict(threads=thread_count(threads), model=str(model), dielectric=str(dielectric),
              critical_region=bool(critical_region))
    if (P is None) == (D is None):
        raise ValueError("properties: give either P (%s or \"Psat\") or D (%s)"
                         % (("Pa", "kg/m3") if si else ("bar", "g/cm3")))
    if isinstance(T, _NUMBERS) and (isinstance(D, _NUMBERS) if D is not None else
                                    isinstance(P, _NUMBERS) or _is_psat(P)):  # one state
        return _one_state(rx, T, P, D, kw, si)
    if D is not None:
        b = Broadcast(T=temperature_in(T, si), D=density_in(D, si))
        g = Broadcast(T=T, D=D)
        return b, rx.at_density(b["T"], b["D"], **kw), {"T": g["T"], "density": g["D"]}, si
    if _is_psat(P):
        b = Broadcast(T=temperature_in(T, si))
        return b, rx.at_saturation(b["T"], **kw), {"T": Broadcast(T=T)["T"]}, si
    if isinstance(P, str):
        raise ValueError("P: a pressure or \"Psat\" is expected, not %r" % P)
    b = Broadcast(T=temperature_in(T, si), P=pressure_in(P, si))
    g = Broadcast(T=T, P=P)
    return b, rx.at(b["T"], b["P"], **kw), {"T": g["T"], "P": g["P"]}, si


def _one_state(rx, T, P, D, kw, si):
    """states() for one state given by plain numbers: the library's single-state call, without
    arrays; the same values, status and cautions as a call with 0-d arrays."""
    del kw["threads"]
    t = float(temperature_in(T, si))
    if D is not None:
        return One, rx.at_density1(t, float(density_in(D, si)), **kw), {"T": float(T), "density": float(D)}, si
    if _is_psat(P):
        return One, rx.at_saturation1(t, **kw), {"T": float(T)}, si
    return One, rx.at1(t, float(pressure_in(P, si)), **kw), {"T": float(T), "P": float(P)}, si


def table_values(b, r, given, si):
    """The values of a reaction's results as a ReactionProperties holds them (without species),
    and the cautions, water, units and given states (by name) to add to any such record."""
    given = {k: b.out(v) for k, v in given.items()}
    d = in_units(b.columns(r["values"], _core.REACTION_FIELDS), given, si)
    d["status"] = b.status(r["messages"])
    extra = {
        "cautions": Record(b.columns(r["cautions"], _core.CAUTION_FIELDS)),
        "water": water_record(b, r["water"], r["water_critical"], r["water_messages"], si),
        "_units": "SI" if si else "classic",
        "_given": given,
    }
    return d, extra


def species_properties(rx, T, P, D, model, dielectric, critical_region, threads, units, kind):
    """A SpeciesProperties of a species alone (a core reaction made by species_alone) of a kind
    ("mineral", "gas", "aqueous"; a mineral has its phase)."""
    b, r, given, si = states(rx, T, P, D, model, dielectric, critical_region, threads, units)
    d, extra = table_values(b, r, given, si)
    # A mineral or gas at (T, P) needs no water: the state has no density of H2O then.
    dry = not rx.needs_water() and "P" in given
    out = {name: d[name] for name in (("T", "P") if dry else ("T", "P", "density"))}
    out.update(species_values(b, r, 0, si, kind, with_phase=kind == "mineral"))
    out["status"] = d["status"]
    out.update(extra)
    if dry:
        del out["water"]
    return SpeciesProperties(out)


def species_values(b, r, k, si, kind, with_phase):
    """G, H, S, V, Cp (and phase) of the k-th species, of a kind, of a reaction's results."""
    s = b.columns(b.term(r["species"], k), _core.SPECIES_FIELDS)
    if si:
        s = to_si(s, species_factors(kind))
    if with_phase:
        s["phase"] = b.out(b.term(r["phase"], k))
    return s
