"""The examples as installed: the build is installed into a scratch prefix, every script of
examples/python is there under share/doc/veltraq/examples/python as in the source, and each runs
from there with the installed package alone (a clean environment) and writes its figures."""

import glob
import os
import subprocess
import sys

import pytest

SOURCE = sorted(glob.glob(os.path.join(os.environ.get("VELTRAQ_SOURCE_DIR", ""), "examples", "python", "*.py")))


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    where = tmp_path_factory.mktemp("prefix")
    for variable in ("CMAKE_COMMAND", "VELTRAQ_BUILD_DIR", "VELTRAQ_PYTHON_INSTALL_DIR"):
        if not os.environ.get(variable):
            pytest.fail("%s is not set (run the tests through ctest)" % variable)
    subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["VELTRAQ_BUILD_DIR"], "--prefix", str(where)],
                   check=True, capture_output=True)
    return where


def installed(prefix):
    return sorted(glob.glob(str(prefix / "share" / "doc" / "veltraq" / "examples" / "python" / "*.py")))


def test_every_example_is_installed_as_it_stands(prefix):
    assert len(SOURCE) >= 3
    copies = installed(prefix)
    assert [os.path.basename(f) for f in copies] == [os.path.basename(f) for f in SOURCE]
    for a, b in zip(SOURCE, copies):
        with open(a, "rb") as x, open(b, "rb") as y:
            assert x.read() == y.read(), b


# Lines an example must print, by script: the quartz search says how many roots it found and
# gives each one.
PRINTED = {
    "quartz_solubility.py": ["log m(SiO2) = -2 at   500.0 bar: 3 temperatures: 285.0 °C, 498.7 °C, 734.8 °C",
                             "log m(SiO2) = -2 at  2000.0 bar: 1 temperature: 238.0 °C"],
}


@pytest.mark.parametrize("name", [os.path.basename(f) for f in SOURCE])
def test_the_installed_example_runs_and_writes_its_figures(prefix, name, tmp_path):
    script = prefix / "share" / "doc" / "veltraq" / "examples" / "python" / name
    env = {"PATH": "/usr/bin:/bin", "PYTHONDONTWRITEBYTECODE": "1",
           "PYTHONPATH": str(prefix / os.environ["VELTRAQ_PYTHON_INSTALL_DIR"])}
    r = subprocess.run([sys.executable, str(script), str(tmp_path)], cwd=tmp_path, capture_output=True, text=True,
                       env=env)
    assert r.returncode == 0, r.stderr
    assert "wrote" in r.stdout
    for line in PRINTED.get(name, []):
        assert line in r.stdout.splitlines(), r.stdout
    figures = list(tmp_path.glob("*.png"))
    assert figures, r.stdout
    for f in figures:
        assert f.read_bytes().startswith(b"\x89PNG") and f.stat().st_size > 5000
