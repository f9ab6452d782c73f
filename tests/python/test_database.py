"""The database from Python: names, search, species data, errors."""

import os
import shutil
import subprocess
import sys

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


# Database() searches where the programs do, the working folder and VELTRAQ_DATA before the
# package's own copy: (what, the working folder holds one, VELTRAQ_DATA, where it is taken from).
DEFAULT_SEARCH = [
    ("the working folder's first", True, "env", "work"),
    ("VELTRAQ_DATA's next", False, "env", "env"),
    ("VELTRAQ_DATA empty: the package's own, with its covariance", False, "", "package"),
    ("VELTRAQ_DATA unset: the same", False, None, "package"),
]


@pytest.mark.parametrize("what,in_work,data,where", DEFAULT_SEARCH, ids=[c[0] for c in DEFAULT_SEARCH])
def test_database_searches_the_folders_the_programs_search(tmp_path, monkeypatch, what, in_work, data, where):
    work, env = tmp_path / "work", tmp_path / "env"
    for folder in (work, env):
        folder.mkdir()
    shutil.copy(os.environ["DEFAULT_DB"], env / "dkelvahp.dat")
    if in_work:
        shutil.copy(os.environ["DEFAULT_DB"], work / "dkelvahp.dat")
    monkeypatch.chdir(work)
    if data is None:
        monkeypatch.delenv("VELTRAQ_DATA", raising=False)
    else:
        monkeypatch.setenv("VELTRAQ_DATA", str(env) if data else "")
    db = veltraq.Database()
    package_data = os.path.join(os.path.dirname(os.path.realpath(veltraq.__file__)), "data")
    folder = {"work": str(work), "env": str(env), "package": package_data}[where]
    assert os.path.realpath(db.path) == os.path.join(folder, "dkelvahp.dat")
    if where == "package":
        assert db.covariance_path == os.path.join(package_data, "ds62_covariance.csv")
    else:
        assert db.covariance_path is None


def test_a_copied_package_finds_its_own_database_through_the_library(tmp_path):
    # The package copied elsewhere (as a wheel installs it), away from the build tree's folders
    # in the search: its data folder beside the extension module is the one found.
    site = tmp_path / "site"
    shutil.copytree(os.path.dirname(os.path.realpath(veltraq.__file__)), site / "veltraq")
    run = subprocess.run([sys.executable, "-c", "import veltraq; d = veltraq.Database(); print(d.path); "
                          "print(d.covariance_path)"], cwd=tmp_path, capture_output=True, text=True,
                         env={"PATH": os.environ.get("PATH", ""), "PYTHONPATH": str(site),
                              "PYTHONDONTWRITEBYTECODE": "1"})
    assert run.returncode == 0, run.stderr
    path, covariance = run.stdout.splitlines()
    assert os.path.realpath(path) == str(site / "veltraq" / "data" / "dkelvahp.dat")
    assert os.path.realpath(covariance) == str(site / "veltraq" / "data" / "ds62_covariance.csv")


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
