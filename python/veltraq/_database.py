"""The thermodynamic database: names, search, and each species' data."""

import functools
import os
import types

from . import _core
from ._arrays import Record

__all__ = ["Database", "Species", "UnknownSpeciesError", "default_database"]

# The shipped database travels with the package, the covariance of its HP11 enthalpies beside it.
_SHIPPED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "dkelvahp.dat")
_SHIPPED_COVARIANCE = os.path.join(os.path.dirname(_SHIPPED), "ds62_covariance.csv")


class UnknownSpeciesError(KeyError, ValueError):
    """A name that is not in the database; the message gives the closest names."""

    def __str__(self):
        return str(self.args[0]) if self.args else ""


class Species(Record):
    """One species as the database holds it (read-only): kind ("mineral", "gas", "aqueous"),
    name, formula, abbreviation, element_formula, reference, date, G, H (cal/mol), S
    (cal/(mol K)), V (cm3/mol) at 25 °C and 1 bar (aqueous species: the standard partial molal
    volume from their HKF equations with the default water, NaN without a1..a4); minerals and gases: cp (a, b, c, d per
    phase, Cp = a + bT + c/T^2 + d/T^0.5, T in K), transitions (T in K, dH, dV, dPdT), Tmax (K);
    minerals: alpha, kappa, kappap, kappadp, numatoms, and ordering: None, or the ordering term
    added to G (model "landau" with Tc0 (K), Smax (cal/(mol K)), Vmax (cm3/mol); or model
    "bragg_williams" with dH (cal/mol), dV (cm3/mol), W (cal/mol), Wv (cm3/mol), n, factor);
    aqueous species: a1..a4, c1, c2, omega, charge.  reference is the source reference code of
    the values (HP11, HDNB78, SH88, ...; the database's header names each source)."""

    __slots__ = ()
    _kind = "Species"

    def __init__(self, values):
        values = dict(values)
        if "transitions" in values:
            values["transitions"] = tuple(types.MappingProxyType(dict(t)) for t in values["transitions"])
        if values.get("ordering") is not None:
            values["ordering"] = types.MappingProxyType(dict(values["ordering"]))
        super().__init__(values)

    def __repr__(self):
        return "Species(%r, %s, %s)" % (self.name, self.kind, self.formula)


class Database:
    """A thermodynamic database, read once.  Database() opens the shipped one with the
    covariance of its enthalpies; Database(path) a direct-access or text database, and
    Database(path, covariance=file) with the covariance of its species' enthalpies of formation
    (cal²/mol², lines name_i,name_j,value as the shipped ds62_covariance.csv) that the
    reactions' sigma_logK and sigma_dG come from (ValueError with the reason when either cannot
    be read).  db.names(), db.search(text), db["QUARTZ"], "QUARTZ" in db, len(db),
    db.covariance("KYANITE", "SILLIMANITE")."""

    def __init__(self, path=None, covariance=None):
        if path is None and covariance is None:
            if os.path.exists(_SHIPPED):
                self._db = _core.Database.open_with_covariance(_SHIPPED, _SHIPPED_COVARIANCE)
            else:
                self._db = _core.Database.open_default()
        elif path is None:
            raise ValueError("a covariance file goes with a database: give its path too")
        elif covariance is None:
            self._db = _core.Database.open(os.fspath(path))
        else:
            self._db = _core.Database.open_with_covariance(os.fspath(path), os.fspath(covariance))

    @property
    def path(self):
        """The file the database was read from."""
        return str(self._db.path)

    @property
    def covariance_path(self):
        """The covariance file read with the database; None when there was none."""
        p = str(self._db.covariance_path)
        return p or None

    def covariance_ignored(self):
        """The names of the covariance file that are not species of the database."""
        return list(self._db.covariance_ignored())

    def covariance(self, a, b):
        """The covariance of the enthalpies of formation of species a and b (cal²/mol²; the
        variance when a == b); NaN when either has no entry."""
        return float(self._db.covariance(str(a), str(b)))

    def names(self):
        """Every species name in database order (minerals, gases, aqueous species)."""
        return list(self._db.names())

    def search(self, text):
        """The names containing text, case-insensitive."""
        return list(self._db.search(str(text)))

    def __getitem__(self, name):
        try:
            return Species(self._db.species(str(name)))
        except ValueError as e:
            raise UnknownSpeciesError(str(e)) from None

    def __contains__(self, name):
        return isinstance(name, str) and self._db.contains(name)

    def __len__(self):
        return self._db.size()

    def __iter__(self):
        return iter(self.names())

    def __repr__(self):
        return "Database(%r, %d species)" % (self.path, len(self))


@functools.lru_cache(maxsize=1)
def default_database():
    """The shipped database, opened once and shared (a Database is read-only)."""
    return Database()
