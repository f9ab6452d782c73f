"""Reactions: properties over arrays of states, the log K searches, the balance."""

import numpy as np

from . import _core
from ._arrays import Broadcast, Record
from ._database import Database, default_database
from ._water import water_record

__all__ = ["Reaction", "ReactionProperties", "Comparison"]


class ReactionProperties(Record):
    """A reaction at the states asked for: T (°C), P (bar), density of H2O (g/cm3), logK, dG,
    dH (cal/mol), dS, dCp (cal/(mol K)), dV (cm3/mol), sigma_logK and sigma_dG (cal/mol), the
    standard deviations from the covariance of the enthalpies of formation (NaN where a species
    has no entry), status ("ok", or why a point has no value; its numbers are NaN), cautions
    (beyond_T_limit, beyond_P_limit, near_transition, delta_G_only, incomplete_data and
    no_covariance as booleans; no_covariance: a species has no entry in the covariance, so that
    sigma_logK and sigma_dG are NaN), species_without_covariance (a tuple of those species'
    names), species (by name: G, H, S, V, Cp and phase of each species) and water (a
    WaterState; the liquid on the saturation curve; its own status names the water properties
    without a value there, and for a reaction that needs no water every water property but T
    and P is NaN).  Every number but sigma_logK and sigma_dG of a point whose status is "ok" is
    finite."""

    __slots__ = ()
    _kind = "ReactionProperties"


class Comparison(Record):
    """log K of a reaction under every water model and dielectric formulation: results (by
    (model, dielectric): ReactionProperties), logK (by the same keys) and spread (largest minus
    smallest log K at each point; NaN where one of them has no value)."""

    __slots__ = ()
    _kind = "Comparison"


def _is_psat(P):
    return isinstance(P, str) and P.strip().lower() == "psat"


class Reaction:
    """A reaction among species of a database and H2O.

    Reaction("CALCITE + H+ = Ca+2 + HCO3-") uses the shipped database; db= gives another.  The
    equation may also be a list of (coefficient, name) pairs, negative for reactants.  A bad
    equation or an unknown species (the message names the closest names) raises ValueError."""

    def __init__(self, equation, db=None):
        self.db = db if db is not None else default_database()
        if not isinstance(self.db, Database):
            raise ValueError("db must be a veltraq.Database")
        if isinstance(equation, str):
            self._rx = _core.Reaction.parse(self.db._db, equation)
        else:
            try:
                terms = [(float(c), str(n)) for c, n in equation]
            except (TypeError, ValueError):
                raise ValueError("a reaction is an equation or a list of (coefficient, name) pairs") from None
            self._rx = _core.Reaction.from_terms(self.db._db, terms)

    @property
    def equation(self):
        """The equation written back, e.g. "CALCITE + H+ = Ca+2 + HCO3-"."""
        return self._rx.equation()

    @property
    def terms(self):
        """(coefficient, name) of each term, negative for reactants; H2O last when it takes part."""
        t = list(self._rx.terms())
        w = self._rx.water_coefficient()
        if w:
            t.append((w, "H2O"))
        return t

    def __repr__(self):
        return "Reaction(%r)" % self.equation

    def properties(self, T, P=None, *, D=None, model="HGK", dielectric="JN91", critical_region=True,
                   threads=0, compare=False):
        """The reaction at temperature T (°C) with pressure P (bar; "Psat" for the liquid on
        the saturation curve, 1 bar at and below 100 °C, as the console's saturation runs take
        it) or with density D (g/cm3) of H2O.  Arguments broadcast; floats for scalar input.
        model ("HGK", "IAPWS95") and dielectric ("JN91", "IAPWS") choose the water equation and
        the dielectric constant; compare=True gives a Comparison over every combination."""
        if compare:
            return self._compare(T, P, D, critical_region, threads)
        kw = dict(threads=int(threads), model=str(model), dielectric=str(dielectric),
                  critical_region=bool(critical_region))
        if (P is None) == (D is None):
            raise ValueError("properties: give either P (bar or \"Psat\") or D (g/cm3)")
        if D is not None:
            b = Broadcast(T=T, D=D)
            r = self._rx.at_density(b["T"], b["D"], **kw)
        elif _is_psat(P):
            b = Broadcast(T=T)
            r = self._rx.at_saturation(b["T"], **kw)
        else:
            b = Broadcast(T=T, P=P)
            r = self._rx.at(b["T"], b["P"], **kw)
        return self._record(b, r)

    def _record(self, b, r):
        values, messages = r["values"], r["messages"]
        d = b.columns(values, _core.REACTION_FIELDS)
        d["status"] = b.status(messages)
        d["cautions"] = Record(b.columns(r["cautions"], _core.CAUTION_FIELDS))
        d["species_without_covariance"] = tuple(r["no_covariance"])
        species = {}
        for k, (_, name) in enumerate(self._rx.terms()):
            s = b.columns(r["species"][:, k, :], _core.SPECIES_FIELDS)
            s["phase"] = b.out(r["phase"][:, k])
            species[name] = Record(s)
        d["species"] = species
        d["water"] = water_record(b, r["water"], r["water_critical"], r["water_messages"])
        return ReactionProperties(d)

    def _compare(self, T, P, D, critical_region, threads):
        # The combinations and the spread are the library's (compare_models).
        results = {}
        for model, diel in _core.COMBINATIONS:
            results[(model, diel)] = self.properties(T, P, D=D, model=model, dielectric=diel,
                                                     critical_region=critical_region, threads=threads)
        logk = {k: v.logK for k, v in results.items()}
        stack = np.stack([np.asarray(v, dtype=float) for v in logk.values()])
        shape = stack.shape[1:]
        spread = _core.logK_spread(stack.reshape(len(logk), -1)).reshape(shape)
        if np.ndim(spread) == 0:
            spread = float(spread)
        return Comparison({"results": results, "logK": logk, "spread": spread})

    def temperature_at(self, logK, P, T=None, *, model="HGK", dielectric="JN91", critical_region=True,
                       threads=0, return_status=False):
        """The lowest temperature (°C) within T = (Tmin, Tmax) at which log K takes the given
        value at pressure P (bar); logK and P broadcast.  T defaults to the whole range of the
        reaction's equations (temperature_bracket(): 0.01 to 1000 °C).  Where the bracket holds
        no root the value is NaN; where it holds several, the lowest is given and its status
        says how many there are (temperatures_at gives them all).  Trial states beyond the
        water or aqueous species equations are skipped.  return_status=True gives (values,
        status): status "ok", the caution naming the roots, or why there is no value."""
        tmin, tmax = self._bracket(self._rx.temperature_bracket() if T is None else T, "T")
        b = Broadcast(logK=logK, P=P)
        found, messages = self._rx.temperature_at(b["logK"], b["P"], tmin, tmax, threads=int(threads),
                                                  model=str(model), dielectric=str(dielectric),
                                                  critical_region=bool(critical_region))
        return (b.out(found), b.status(messages)) if return_status else b.out(found)

    def pressure_at(self, logK, T, P=None, *, model="HGK", dielectric="JN91", critical_region=True,
                    threads=0, return_status=False):
        """The lowest pressure (bar) within P = (Pmin, Pmax) at which log K takes the given value
        at temperature T (°C); logK and T broadcast.  P defaults to the whole range of the
        reaction's equations (pressure_bracket(): 1 bar to 5000 bar with aqueous species, 10000
        bar with minerals or gases alone).  No root: NaN; several: the lowest, its status
        naming them all (pressures_at gives them all).  return_status as for temperature_at."""
        pmin, pmax = self._bracket(self._rx.pressure_bracket() if P is None else P, "P")
        b = Broadcast(logK=logK, T=T)
        found, messages = self._rx.pressure_at(b["logK"], b["T"], pmin, pmax, threads=int(threads),
                                               model=str(model), dielectric=str(dielectric),
                                               critical_region=bool(critical_region))
        return (b.out(found), b.status(messages)) if return_status else b.out(found)

    def temperatures_at(self, logK, P, T=None, *, model="HGK", dielectric="JN91", critical_region=True):
        """Every temperature (°C) within T = (Tmin, Tmax) (default temperature_bracket()) at which
        log K takes the given value at pressure P (bar), ascending, as a numpy array: empty
        when there is none, several where log K rises and falls.  logK and P are numbers.
        Trial states beyond the water or aqueous species equations are skipped."""
        tmin, tmax = self._bracket(self._rx.temperature_bracket() if T is None else T, "T")
        return self._rx.temperatures_at(self._number(logK, "logK"), self._number(P, "P"), tmin, tmax,
                                        model=str(model), dielectric=str(dielectric),
                                        critical_region=bool(critical_region))

    def pressures_at(self, logK, T, P=None, *, model="HGK", dielectric="JN91", critical_region=True):
        """Every pressure (bar) within P = (Pmin, Pmax) (default pressure_bracket()) at which log K
        takes the given value at temperature T (°C), ascending, as a numpy array (empty when
        there is none).  logK and T are numbers."""
        pmin, pmax = self._bracket(self._rx.pressure_bracket() if P is None else P, "P")
        return self._rx.pressures_at(self._number(logK, "logK"), self._number(T, "T"), pmin, pmax,
                                     model=str(model), dielectric=str(dielectric),
                                     critical_region=bool(critical_region))

    def temperature_bracket(self):
        """The default bracket of the temperature searches, (Tmin, Tmax) in °C."""
        return tuple(self._rx.temperature_bracket())

    def pressure_bracket(self):
        """The default bracket of the pressure searches, (Pmin, Pmax) in bar: up to the highest
        pressure the reaction's species allow."""
        return tuple(self._rx.pressure_bracket())

    @staticmethod
    def _number(x, name):
        try:
            return float(x)
        except (TypeError, ValueError):
            raise ValueError("%s must be a number (one search gives a variable number of roots)" % name) from None

    @staticmethod
    def _bracket(pair, name):
        try:
            lo, hi = (float(x) for x in pair)
        except (TypeError, ValueError):
            raise ValueError("%s must be a pair (min, max)" % name) from None
        if not lo < hi:
            raise ValueError("%s: the minimum %g must be below the maximum %g" % (name, lo, hi))
        return lo, hi

    def covariance(self, other):
        """The covariance of dG of this reaction with dG of another (cal²/mol²; sigma_dG squared
        for the reaction itself), from the covariance of the enthalpies of formation.
        ValueError when a species of either has no entry in it."""
        if not isinstance(other, Reaction):
            raise ValueError("covariance: other must be a veltraq.Reaction")
        return float(self._rx.covariance(other._rx))

    def balance(self):
        """The imbalance by element and "charge" (products minus reactants); {} when balanced."""
        return dict(self._rx.balance())
