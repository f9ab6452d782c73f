"""Reactions: properties over arrays of states, the log K searches, the balance."""

import numpy as np

from . import _core
from ._arrays import Broadcast, Record, thread_count
from ._database import Database, default_database
from ._states import ReactionProperties, SpeciesProperties, species_values, states, table_values
from ._units import KELVIN, PASCAL_PER_BAR, is_si, label, pressure_in, temperature_in, volume_factor

__all__ = ["Reaction", "ReactionProperties", "SpeciesProperties", "Comparison", "states"]


class Comparison(Record):
    """log K of a reaction under every water model and dielectric formulation: results (by
    (model, dielectric): ReactionProperties), logK (by the same keys) and spread (largest minus
    smallest log K at each point; NaN where one of them has no value)."""

    __slots__ = ()
    _kind = "Comparison"


class _Search:
    """One kind of log K search: the variable found (T along an isobar, P along an isotherm),
    the variable held, and the conversions of the caller's units (SI or classic) to and from
    the library's (°C, bar)."""

    def __init__(self, name, held, to_library, held_to_library, from_library, sigma_from_library):
        self.name, self.held = name, held
        self.to_library, self.held_to_library = to_library, held_to_library
        self.from_library, self.sigma_from_library = from_library, sigma_from_library

    def bracket(self, pair, si, where):
        """A bracket (min, max) given by the caller, checked in the caller's own numbers and
        units (where names the reaction in the messages), in the library's units."""
        try:
            lo, hi = (float(x) for x in pair)
        except (TypeError, ValueError):
            raise ValueError("%s: the bracket %s must be a pair (min, max)" % (where, self.name)) from None
        if not lo < hi:
            u = label(self.name, si)
            raise ValueError("%s: the bracket %s = (%g %s, %g %s) is not a range (the minimum must be below the "
                             "maximum)" % (where, self.name, lo, u, hi, u))
        return float(self.to_library(lo, si)), float(self.to_library(hi, si))

    def out(self, x, sigma, si):
        """Roots and their sigma found by the library, in the caller's units."""
        return (self.from_library(np.asarray(x)), self.sigma_from_library(np.asarray(sigma))) if si else (x, sigma)


_ISOBAR = _Search("T", "P", temperature_in, pressure_in, lambda t: t + KELVIN, lambda s: s)
_ISOTHERM = _Search("P", "T", pressure_in, temperature_in, lambda p: p * PASCAL_PER_BAR, lambda s: s * PASCAL_PER_BAR)


class Reaction:
    """A reaction among species of a database and H2O.

    Reaction("CALCITE + H+ = Ca+2 + HCO3-") uses the default database (Database()); db= gives
    another.  The equation may also be a list of (coefficient, name) pairs, negative for
    reactants.  A bad equation or an unknown species (the message names the closest names)
    raises ValueError."""

    def __init__(self, equation, db=None):
        self.db = db if db is not None else default_database()
        if not isinstance(self.db, Database):
            raise ValueError("db must be a veltraq.Database")
        if isinstance(equation, str):
            self._rx = _core.Reaction.parse(self.db._db, equation)
        else:
            try:
                terms = [(float(c), n) for c, n in equation]
            except (TypeError, ValueError):
                raise ValueError("a reaction is an equation or a list of (coefficient, name) pairs") from None
            bad = [n for _, n in terms if not isinstance(n, str)]
            if bad:
                raise ValueError("a species name in a (coefficient, name) pair is a string, not %r" % (bad[0],))
            self._rx = _core.Reaction.from_terms(self.db._db, terms)
        self._kinds = tuple(self.db._db.species(name)["kind"] for _, name in self._rx.terms())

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
                   threads=0, compare=False, units="classic"):
        """The reaction at temperature T (°C) with pressure P (bar; "Psat" for the liquid on
        the saturation curve, 1 bar up to 99.6324 °C, 99.6059 °C with IAPWS-95, where the
        saturation pressure reaches 1 bar, as the console's saturation runs take it) or with density D (g/cm3) of H2O; units="SI": T in K, P in Pa, D in kg/m3, and the
        results in SI (J/mol, J/(mol K), m3/mol).  Arguments broadcast; floats for scalar input.
        model ("HGK", "IAPWS95") and dielectric ("JN91", "IAPWS") choose the water equation and
        the dielectric constant; compare=True gives a Comparison over every combination."""
        if compare:
            return self._compare(T, P, D, critical_region, threads, units)
        b, r, given, si = states(self._rx, T, P, D, model, dielectric, critical_region, threads, units)
        return self._record(b, r, given, si)

    def _record(self, b, r, given, si):
        d, extra = table_values(b, r, given, si)
        d["species_without_covariance"] = tuple(r["no_covariance"])
        species = {}
        for k, (_, name) in enumerate(self._rx.terms()):
            species[name] = Record(species_values(b, r, k, si, self._kinds[k], with_phase=True))
        if si:
            d["dV"] = self._dv_si(b, r, species, d["dV"])
        d["species"] = species
        d.update(extra)
        return ReactionProperties(d)

    def _dv_si(self, b, r, species, dv):
        """dV in SI: the sum of the species' SI volumes (each by its kind's factor) and of H2O's,
        so that it is d(dG)/dP with dG in J/mol; NaN where the reaction's dV has none."""
        total = sum(c * species[name].V for c, name in self._rx.terms())
        w = self._rx.water_coefficient()
        if w:
            total = total + w * volume_factor("water") * b.columns(r["water"], _core.WATER_FIELDS)["V"]
        if isinstance(dv, np.ndarray):
            return np.where(np.isnan(dv), np.nan, total)
        return total if dv == dv else dv

    def _compare(self, T, P, D, critical_region, threads, units):
        # The combinations and the spread are the library's (compare_models).
        results = {}
        for model, diel in _core.COMBINATIONS:
            results[(model, diel)] = self.properties(T, P, D=D, model=model, dielectric=diel,
                                                     critical_region=critical_region, threads=threads, units=units)
        logk = {k: v.logK for k, v in results.items()}
        stack = np.stack([np.asarray(v, dtype=float) for v in logk.values()])
        shape = stack.shape[1:]
        spread = _core.logK_spread(stack.reshape(len(logk), -1)).reshape(shape)
        if np.ndim(spread) == 0:
            spread = float(spread)
        return Comparison({"results": results, "logK": logk, "spread": spread})

    def temperature_at(self, logK, P, T=None, *, model="HGK", dielectric="JN91", critical_region=True,
                       threads=0, return_status=False, return_sigma=False, units="classic"):
        """The lowest temperature (°C) within T = (Tmin, Tmax) at which log K takes the given
        value at pressure P (bar); logK and P broadcast.  T defaults to the whole range of the
        reaction's equations (temperature_bracket(): 0.01 to 1000 °C).  Where the bracket holds
        no root the value is NaN; where it holds several, the lowest is given and its status
        says how many there are (temperatures_at gives them all).  Trial states beyond the
        water or aqueous species equations are skipped.  return_status=True gives (values,
        status): status "ok", the caution naming the roots, or why there is no value.
        return_sigma=True gives (values, sigma) (or (values, sigma, status)): the standard
        deviation of each root, K, from the covariance of the enthalpies (sigma_dG / |dS + dG/T|
        at the root, sigma_dG / |dS| where log K = 0; NaN where a species has no entry).
        units="SI": P, T and the result in Pa and K."""
        return self._lowest(_ISOBAR, self._rx.temperature_at, self._rx.temperature_bracket, logK, P, T, model,
                            dielectric, critical_region, threads, return_status, return_sigma, units)

    def pressure_at(self, logK, T, P=None, *, model="HGK", dielectric="JN91", critical_region=True,
                    threads=0, return_status=False, return_sigma=False, units="classic"):
        """The lowest pressure (bar) within P = (Pmin, Pmax) at which log K takes the given value
        at temperature T (°C); logK and T broadcast.  P defaults to the whole range of the
        reaction's equations (pressure_bracket(): 1 bar to 5000 bar with aqueous species, 10000
        bar with minerals or gases alone).  No root: NaN; several: the lowest, its status
        naming them all (pressures_at gives them all).  return_status as for temperature_at;
        return_sigma too, the standard deviation in bar (sigma_dG / |dV| at the root).
        units="SI": T, P and the result (and sigma) in K and Pa."""
        return self._lowest(_ISOTHERM, self._rx.pressure_at, self._rx.pressure_bracket, logK, T, P, model,
                            dielectric, critical_region, threads, return_status, return_sigma, units)

    def _lowest(self, search, find, default, logK, held, bracket, model, dielectric, critical_region, threads,
                return_status, return_sigma, units):
        """The lowest root of each broadcast (logK, held) by the library's search find, within
        the bracket given (default(): the reaction's own)."""
        si = is_si(units)
        lo, hi = default() if bracket is None else search.bracket(bracket, si, self.equation)
        b = Broadcast(**{"logK": logK, search.held: search.held_to_library(held, si)})
        found, sigma, messages = find(b["logK"], b[search.held], lo, hi, threads=thread_count(threads),
                                      model=str(model), dielectric=str(dielectric),
                                      critical_region=bool(critical_region))
        found, sigma = search.out(found, sigma, si)
        return self._found(b, found, sigma, messages, return_status, return_sigma)

    @staticmethod
    def _found(b, found, sigma, messages, return_status, return_sigma):
        """The values of a lowest-root search, with their sigma and status as asked for."""
        out = (b.out(found),)
        if return_sigma:
            out += (b.out(sigma),)
        if return_status:
            out += (b.status(messages),)
        return out if len(out) > 1 else out[0]

    def temperatures_at(self, logK, P, T=None, *, model="HGK", dielectric="JN91", critical_region=True,
                        return_sigma=False, units="classic"):
        """Every temperature (°C) within T = (Tmin, Tmax) (default temperature_bracket()) at which
        log K takes the given value at pressure P (bar), ascending, as a numpy array: empty
        when there is none, several where log K rises and falls.  logK and P are numbers.
        Trial states beyond the water or aqueous species equations are skipped.
        return_sigma=True gives (roots, sigma), the standard deviation of each (K) as for
        temperature_at.  units="SI": P, T and the result in Pa and K."""
        return self._every(_ISOBAR, self._rx.temperatures_at, self._rx.temperature_bracket, logK, P, T, model,
                           dielectric, critical_region, return_sigma, units)

    def pressures_at(self, logK, T, P=None, *, model="HGK", dielectric="JN91", critical_region=True,
                     return_sigma=False, units="classic"):
        """Every pressure (bar) within P = (Pmin, Pmax) (default pressure_bracket()) at which log K
        takes the given value at temperature T (°C), ascending, as a numpy array (empty when
        there is none).  logK and T are numbers.  return_sigma=True gives (roots, sigma), the
        standard deviation of each (bar) as for pressure_at.  units="SI": T, P and the result (and
        sigma) in K and Pa."""
        return self._every(_ISOTHERM, self._rx.pressures_at, self._rx.pressure_bracket, logK, T, P, model,
                           dielectric, critical_region, return_sigma, units)

    def _every(self, search, find, default, logK, held, bracket, model, dielectric, critical_region, return_sigma,
               units):
        """Every root of one (logK, held) by the library's search find, within the bracket given
        (default(): the reaction's own)."""
        si = is_si(units)
        lo, hi = default() if bracket is None else search.bracket(bracket, si, self.equation)
        found, sigma = find(self._number(logK, "logK"),
                            float(search.held_to_library(self._number(held, search.held), si)), lo, hi,
                            model=str(model), dielectric=str(dielectric), critical_region=bool(critical_region))
        found, sigma = search.out(found, sigma, si)
        return (found, sigma) if return_sigma else found

    def temperature_bracket(self, units="classic"):
        """The default bracket of the temperature searches, (Tmin, Tmax) in °C (K with
        units="SI")."""
        return self._default_bracket(_ISOBAR, self._rx.temperature_bracket(), units)

    def pressure_bracket(self, units="classic"):
        """The default bracket of the pressure searches, (Pmin, Pmax) in bar (Pa with
        units="SI"): up to the highest pressure the reaction's species allow."""
        return self._default_bracket(_ISOTHERM, self._rx.pressure_bracket(), units)

    @staticmethod
    def _default_bracket(search, pair, units):
        return tuple(search.from_library(x) for x in pair) if is_si(units) else pair

    @staticmethod
    def _number(x, name):
        try:
            return float(x)
        except (TypeError, ValueError):
            raise ValueError("%s must be a number (one search gives a variable number of roots)" % name) from None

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
