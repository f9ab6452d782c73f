"""The database from Python: names, search, species data, errors."""

import os
import subprocess

import pytest

import veltraq
from conftest import program


@pytest.fixture(scope="module")
def db():
    return veltraq.Database()


def test_the_shipped_database_is_the_build_trees(db):
    assert len(db) == len(db.names()) > 50
    with open(db.path, "rb") as a, open(os.environ["DEFAULT_DB"], "rb") as b:
        assert a.read() == b.read()
    assert veltraq.Database(os.environ["DEFAULT_DB"]).names() == db.names()


def test_the_text_database_reads_as_its_direct_access_form(db):
    text = veltraq.Database(os.path.join(os.environ["VELTRAQ_SOURCE_DIR"], "data", "kelvahp.txt"))
    assert text.names() == db.names()
    for name in ["QUARTZ", "CO2,g", "HCO3-"]:
        assert text[name].as_dict() == db[name].as_dict()
    eq = "CALCITE + H+ = Ca+2 + HCO3-"
    assert veltraq.Reaction(eq, db=text).properties(300.0, 1000.0).logK == veltraq.Reaction(eq).properties(
        300.0, 1000.0).logK


def test_names_search_and_membership(db):
    names = db.names()
    assert "QUARTZ" in names and "SiO2,aq" in names and "CO2,g" in names
    assert db.search("quartz") == ["QUARTZ", "QUARTZ_HP11"]
    assert set(db.search("co3")) >= {"CALCITE", "HCO3-", "CO3-2"} - {"CALCITE"}
    assert "QUARTZ" in db and "quartz" not in db and 5 not in db


# Texts whose matches in names and formulas veltraq --list prints.
LIST_TEXTS = ["KAlSi3O8", "kalsi3o8", "co3", "quartz", "(-1)", "Al2SiO5", "(h2o)", "CA"]


@pytest.mark.parametrize("text", LIST_TEXTS)
def test_search_finds_what_the_list_option_prints(db, text):
    out = subprocess.run([program("VELTRAQ_EXE"), "--list", text, "--database", db.path], capture_output=True,
                         text=True, check=True).stdout.splitlines()
    listed = [line.split()[1] for line in out[1:]]
    assert listed and db.search(text) == listed


# Element formulas that neither a name nor a formula of the database contains: search finds
# the species by them, veltraq --list (names and formulas alone) prints none.
ELEMENT_ONLY = [("MgH2O2", "BRUCITE"), ("kalsi3h2o9", "K_CYMRITE")]


@pytest.mark.parametrize("text,name", ELEMENT_ONLY)
def test_search_by_element_formula_goes_beyond_the_list_option(db, text, name):
    out = subprocess.run([program("VELTRAQ_EXE"), "--list", text, "--database", db.path], capture_output=True,
                         text=True, check=True).stdout.splitlines()
    assert len(out) == 1 and db.search(text) == [name]


def test_search_reads_element_formulas_and_suggestions_read_formulas(db):
    # Mg(OH)2 is MgH2O2 as elements: found by its element formula alone.
    assert db["BRUCITE"].formula == "Mg(OH)2" and "BRUCITE" in db.search("mgh2o2")
    assert db.search("") == db.names()
    assert db.closest("K_FELDSPAR")[:2] == ["MICROCLINE", "K_HOLLANDITE"]
    assert db.closest("kalsi3o8", 2) == ["MICROCLINE", "K_HOLLANDITE"]
    with pytest.raises(ValueError, match=r"closest: MICROCLINE, K_HOLLANDITE"):
        db["K_FELDSPAR"]
    with pytest.raises(ValueError, match=r"\"K-feldspar\" is not in the database \(closest: MICROCLINE"):
        veltraq.Reaction("K-feldspar + 4 H+ = K+ + Al+3 + 3 SiO2,aq + 2 H2O")


# Species and what their data must hold.
SPECIES = [
    ("QUARTZ", "mineral", {"formula": "SiO2"}, ["cp", "transitions", "Tmax", "kappa"]),
    ("CO2,g", "gas", {}, ["cp", "Tmax"]),
    ("Ca+2", "aqueous", {"charge": 2.0}, ["a1", "a2", "a3", "a4", "c1", "c2", "omega"]),
]


@pytest.mark.parametrize("name,kind,values,members", SPECIES)
def test_species_data(db, name, kind, values, members):
    s = db[name]
    assert s.name == name and s.kind == kind
    for k, v in values.items():
        assert getattr(s, k) == v
    for m in members:
        getattr(s, m)
    assert isinstance(s.G, float)
    with pytest.raises(AttributeError):
        s.G = 0.0


def test_quartz_has_its_alpha_beta_transition(db):
    q = db["QUARTZ"]
    assert len(q.transitions) == 1 and len(q.cp) == 2
    assert q.transitions[0]["T"] == pytest.approx(848.0)
    with pytest.raises(TypeError):
        q.transitions[0]["T"] = 900.0


def test_an_unknown_name_raises_with_the_closest_names(db):
    with pytest.raises(KeyError):
        db["QUARTS"]
    with pytest.raises(ValueError, match="QUARTZ"):
        db["QUARTS"]


# Files that are not databases.
BAD_FILES = [b"", b"this is not a database\n" * 3, b"\x00" * 5000]


@pytest.mark.parametrize("content", BAD_FILES)
def test_a_bad_database_raises_with_the_library_message(tmp_path, content):
    path = tmp_path / "bad.dat"
    path.write_bytes(content)
    with pytest.raises(ValueError) as e:
        veltraq.Database(path)
    assert str(e.value)


def test_a_missing_database_raises(tmp_path):
    with pytest.raises(ValueError, match="nothing-here"):
        veltraq.Database(tmp_path / "nothing-here.dat")


def test_ordering_terms_and_source_references():
    path = os.path.join(os.environ["VELTRAQ_SOURCE_DIR"], "tests", "e2e", "fixtures", "tabulation", "ordered.txt")
    db = veltraq.Database(path)
    q, s = db["QUARTZ_HP11"], db["SANIDINE"]
    assert dict(q.ordering) == {"model": "landau", "Tc0": 847.0, "Smax": 1.183078, "Vmax": 1.188}
    assert s.ordering["model"] == "bragg_williams" and s.ordering["n"] == 3.0 and s.ordering["W"] == 2031.5488
    assert db["QUARTZ"].ordering is None
    assert (q.reference, db["QUARTZ"].reference, db["H+"].reference) == ("HP11", "HDNB78", "convention")
    assert "ordering" not in db["CH4,g"].as_dict()
