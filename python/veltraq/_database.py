"""The thermodynamic database: names, search, and each species' data."""

import functools
import os
import types

from . import _core
from ._arrays import Record
from ._states import species_properties
from ._units import is_si, species_factors, to_si

__all__ = ["Database", "Species", "UnknownSpeciesError", "default_database"]

class UnknownSpeciesError(KeyError, ValueError):
    """A name that is not in the database; the message gives the closest names."""

    def __str__(self):
        return str(self.args[0]) if self.args else ""


class Species(Record):
    """One species as the database holds it (read-only): kind ("mineral", "gas", "aqueous"),
    name, formula, abbreviation, element_formula, reference, date, G, H (cal/mol), S
    (cal/(mol K)), V (cm3/mol) at 25 °C and 1 bar (aqueous species: the standard partial molal
    volume from their HKF equations with the default water, NaN without a1..a4); minerals and
    gases: cp (a, b, c, d per phase, Cp = a + bT + c/T^2 + d/T^0.5, T in K), transitions (T in
    K, dH, dV, dPdT), Tmax (K); minerals: alpha, kappa, kappap, kappadp, numatoms, and ordering:
    None, or the ordering term added to G (model "landau" with Tc0 (K), Smax (cal/(mol K)), Vmax
    (cm3/mol); or model "bragg_williams" with dH (cal/mol), dV (cm3/mol), W (cal/mol), Wv
    (cm3/mol), n, factor); aqueous species: a1..a4, c1, c2, omega, charge.  reference is the
    source reference code of the values (HP11, HDNB78, SH88, ...; the database's header names
    each source).  These data are in the database's own units whatever the calls use.

    properties(T, P), at_saturation(T), at_density(T, D): the species alone at states (a
    SpeciesProperties, the same numbers as the species has in any reaction)."""

    __slots__ = ("_db",)
    _kind = "Species"

    def __init__(self, values, db=None):
        values = dict(values)
        if "transitions" in values:
            values["transitions"] = tuple(types.MappingProxyType(dict(t)) for t in values["transitions"])
        if values.get("ordering") is not None:
            values["ordering"] = types.MappingProxyType(dict(values["ordering"]))
        super().__init__(values)
        object.__setattr__(self, "_db", db)

    def __dir__(self):
        return super().__dir__() + ["properties", "at_saturation", "at_density"]

    def __repr__(self):
        return "Species(%r, %s, %s)" % (self.name, self.kind, self.formula)

    def _alone(self):
        db = self._db if self._db is not None else default_database()
        return _core.Reaction.species_alone(db._db, self.name)

    def properties(self, T, P=None, *, D=None, model="HGK", dielectric="JN91", critical_region=True, threads=0,
                   units="classic"):
        """The species at temperature T (°C) and pressure P (bar; "Psat" for the liquid on the
        saturation curve, as Reaction.properties takes it) or density D (g/cm3) of H2O;
        units="SI": T in K, P in Pa, D in kg/m3 and the results in SI.  A SpeciesProperties: T,
        P, density, G, H (cal/mol / J/mol), S, Cp (cal/(mol K) / J/(mol K)), V (cm3/mol /
        m3/mol), phase (minerals), status, cautions, water; floats for scalar input, arrays of
        the broadcast shape otherwise.  The keywords are those of Reaction.properties."""
        return species_properties(self._alone(), T, P, D, model, dielectric, critical_region, threads, units,
                                  self.kind)

    def at_saturation(self, T, **keywords):
        """The species on the liquid side of the saturation curve at T: properties(T, "Psat")."""
        return self.properties(T, "Psat", **keywords)

    def at_density(self, T, D, **keywords):
        """The species at T and density D of H2O: properties(T, D=D)."""
        return self.properties(T, D=D, **keywords)


class Database:
    """A thermodynamic database, read once.  Database() opens the default one, dkelvahp.dat,
    where the programs look for it (the working folder, the folder named by VELTRAQ_DATA, the
    installed data folders, among them the package's own data folder, which carries the shipped
    database with the covariance of its enthalpies; README "Where the default database is
    looked for"); Database(path) a direct-access or text database, and
    Database(path, covariance=file) with the covariance of its species' enthalpies of formation
    (cal²/mol², lines name_i,name_j,value as the shipped ds62_covariance.csv) that the
    reactions' sigma_logK and sigma_dG come from (ValueError with the reason when either cannot
    be read).  db.names(), db.search(text), db.closest(name), db["QUARTZ"] (a Species, whose
    properties(T, P) give it at states), "QUARTZ" in db, len(db), db.to_dataframe(),
    db.covariance("KYANITE", "SILLIMANITE")."""

    def __init__(self, path=None, covariance=None):
        if path is None and covariance is None:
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
        variance when a == b); NaN when either has no entry.  A name that is not in the
        database raises UnknownSpeciesError (a ValueError) with the closest names."""
        for name in (a, b):
            if str(name) not in self:
                self[name]  # raises, naming the closest names
        return float(self._db.covariance(str(a), str(b)))

    def names(self):
        """Every species name in database order (minerals, gases, aqueous species, then the minerals
        with an ordering term)."""
        return list(self._db.names())

    def search(self, text):
        """The names of the species whose name, formula or element formula contains text,
        case-insensitive, in database order: what veltraq --list finds by names and formulas,
        and besides by element formulas (search("MgH2O2") gives BRUCITE, Mg(OH)2, which
        --list does not); search("KAlSi3O8") gives MICROCLINE among others; search("") every
        name."""
        return list(self._db.search(str(text)))

    def closest(self, name, n=5):
        """Up to n names closest to a name: the name but for case, then the species whose
        formula is the name given or that of a mineral known by that other name
        ("K_FELDSPAR": MICROCLINE), then by edit distance.  The names an unknown name's error
        suggests."""
        return list(self._db.closest(str(name), int(n)))

    def to_dataframe(self, units="classic"):
        """The species data as a pandas DataFrame, one row per species in database order: name,
        class ("mineral", "gas", "aqueous"), formula, element_formula, G, H (cal/mol / J/mol
        with units="SI"), S (cal/(mol K) / J/(mol K)) and V (cm3/mol / m3/mol) at 25 °C and
        1 bar (V of an aqueous species from its equations there, NaN without a1..a4), reference
        (the source).  pandas is imported when called."""
        import pandas as pd

        si = is_si(units)
        rows = {k: [] for k in ("name", "class", "formula", "element_formula", "G", "H", "S", "V", "reference")}
        for name in self.names():
            s = self[name]
            values = {"G": s.G, "H": s.H, "S": s.S, "V": s.V}
            if si:
                values = to_si(values, species_factors(s.kind))
            for key, value in (("name", s.name), ("class", s.kind), ("formula", s.formula),
                               ("element_formula", s.element_formula), ("reference", s.reference)):
                rows[key].append(value)
            for key, value in values.items():
                rows[key].append(value)
        return pd.DataFrame(rows)

    def __getitem__(self, name):
        try:
            return Species(self._db.species(str(name)), self)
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
    """The default database (Database()), opened once and shared (a Database is read-only)."""
    return Database()
