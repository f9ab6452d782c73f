"""The thermodynamic database: names, search, and each species' data."""

import functools
import os
import types

from . import _core
from ._arrays import Record

__all__ = ["Database", "Species", "UnknownSpeciesError", "default_database"]

# The shipped database travels with the package.
_SHIPPED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "dkelvahp.dat")


class UnknownSpeciesError(KeyError, ValueError):
    """A name that is not in the database; the message gives the closest names."""

    def __str__(self):
        return str(self.args[0]) if self.args else ""


class Species(Record):
    """One species as the database holds it (read-only): kind ("mineral", "gas", "aqueous"),
    name, formula, abbreviation, element_formula, reference, date, G, H (cal/mol), S
    (cal/(mol K)), V (cm3/mol) at 25 °C and 1 bar; minerals and gases: cp (a, b, c, d per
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
    """A thermodynamic database, read once.  Database() opens the shipped one;
    Database(path) a direct-access or text database (ValueError with the reason when it cannot
    be read).  db.names(), db.search(text), db["QUARTZ"], "QUARTZ" in db, len(db)."""

    def __init__(self, path=None):
        if path is None:
            self._db = _core.Database.open(_SHIPPED) if os.path.exists(_SHIPPED) else _core.Database.open_default()
        else:
            self._db = _core.Database.open(os.fspath(path))

    @property
    def path(self):
        """The file the database was read from."""
        return str(self._db.path)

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
