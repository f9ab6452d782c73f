"""python3 -m veltraq.plotfile on the plot files veltraq writes: the demo's runs in both
layouts rendered to PNG, and the curves read from every layout."""

import glob
import os
import shutil
import subprocess
import sys

import numpy as np
import pytest

from conftest import program
from veltraq import plotfile, plotfile_format

GOLDEN = os.path.join(os.path.dirname(__file__), "..", "e2e", "fixtures", "plots", "golden")
PNG = b"\x89PNG\r\n\x1a\n"

# The demo's runs with both plot layouts: answer script, plot option line, prefix.
RUNS = {
    "isobars-generic": ("demo-isobars.answers", "2", "gen"),
    "isobars-kaleida": ("demo-isobars.answers", "3", "kal"),
    "satcurve-kaleida": ("demo-satcurve.answers", "3", "sat"),
}


@pytest.fixture(scope="module")
def demo_runs(tmp_path_factory, request):
    """Runs veltraq on the demo's inputs, once per layout, in a scratch folder."""
    source = os.environ["VELTRAQ_SOURCE_DIR"]
    folder = tmp_path_factory.mktemp("demo")
    for f in glob.glob(os.path.join(source, "examples", "*.con")) + [os.path.join(source, "examples", "demo.rxn")]:
        shutil.copy(f, folder)
    shutil.copy(os.environ["DEFAULT_DB"], folder)
    for name, (script, option, prefix) in RUNS.items():
        with open(os.path.join(source, "examples", script)) as f:
            answers = f.read().split("\n")
        # Lines 6 to 8: the tabulation file, the plot option, the prefix of the plot files.
        answers = answers[:5] + [prefix + ".tab", option, prefix, ""]
        r = subprocess.run([program("VELTRAQ_EXE")], input="\n".join(answers), cwd=folder, capture_output=True,
                           text=True)
        assert r.returncode == 0, r.stderr
    return folder


def render(path, out):
    r = subprocess.run([sys.executable, "-m", "veltraq.plotfile", str(path), "-o", str(out)], capture_output=True,
                       text=True)
    return r


@pytest.mark.parametrize("prefix", ["gen", "kal", "sat"])
def test_every_plot_file_of_the_demo_renders_to_a_png(demo_runs, prefix, tmp_path):
    files = sorted(glob.glob(os.path.join(demo_runs, prefix + "*.?xy")))
    assert files
    # The first through the command, the others in this process (an interpreter start each
    # would cost more than the drawing).
    r = render(files[0], tmp_path / "first.png")
    assert r.returncode == 0, r.stderr
    outputs = [tmp_path / "first.png"]
    for f in files[1:]:
        outputs.append(tmp_path / (os.path.basename(f) + ".png"))
        assert plotfile.render(f, str(outputs[-1])) == str(outputs[-1])
    for out in outputs:
        data = out.read_bytes()
        assert data.startswith(PNG) and len(data) > 5000, out


def test_the_default_output_is_beside_the_file_and_svg_is_written(demo_runs, tmp_path):
    f = tmp_path / "gen.kxy"
    shutil.copy(os.path.join(demo_runs, "gen.kxy"), f)
    r = subprocess.run([sys.executable, "-m", "veltraq.plotfile", str(f)], capture_output=True, text=True)
    assert r.returncode == 0 and os.path.getsize(str(f) + ".png") > 5000
    r = render(f, tmp_path / "gen.svg")
    assert r.returncode == 0 and (tmp_path / "gen.svg").read_text().lstrip().startswith("<?xml")


def test_both_layouts_of_one_run_give_the_same_curves(demo_runs):
    generic = plotfile_format.read(os.path.join(demo_runs, "gen.kxy"))
    for i, panel in enumerate(generic):
        (kaleida,) = plotfile_format.read(os.path.join(demo_runs, "kalR%02d.kxy" % (i + 1)))
        assert kaleida.title == panel.title
        assert len(kaleida.curves) == len(panel.curves) == 5
        for g, k in zip(panel.curves, kaleida.curves):
            assert g.label.split("=")[1].strip() == k.label.split("=")[1].strip()
            assert np.array_equal(g.x, k.x) and np.array_equal(g.y, k.y)


# Golden files of every layout: panels, axes of the first, curve labels and points of a panel.
LAYOUTS = [
    ("generic_isobars/g.kxy", 1, ("TEMP (degC)", "logK"), ["PRES(bars) = 500", "PRES(bars) = 1000"], [7, 7]),
    ("generic_isochores/h.dxy", 1, ("TEMP (degC)", "PRES (bars)"),
     ["DH2O(g/cc) = 0.3", "DH2O(g/cc) = 0.55", "DH2O(g/cc) = 0.8"], [0, 2, 3]),
    ("generic_univariant/u.uxy", 3, ("PRES (bars)", "TEMP (degC)"), ["log K = -2", "log K = -1", "log K = 0"],
     [0, 0, 2]),
    ("generic_eq36/e.kxy", 1, ("TEMP (degC)", "logK"), ["QUARTZ = SiO2,aq"], [8]),
    ("kaleida_isochores/kgR01.kxy", 1, ("T (degC)", "logK"), ["D(g/cc) = 0.6", "D(g/cc) = 0.8", "D(g/cc) = 1"],
     [2, 3, 5]),
    ("kaleida_univariant/ukR02.uxy", 1, ("P (bars)", "T (degC)"), ["log K = -2", "log K = -1", "log K = 0"],
     [2, 2, 0]),
    ("kaleida_saturation/sR01.axy", 8, ("T (degC)", "P (bars)"), ["P(bars)"], [15]),
]


@pytest.mark.parametrize("name,panels,axes,labels,points", LAYOUTS)
def test_curves_of_every_layout(name, panels, axes, labels, points):
    p = plotfile_format.read(os.path.join(GOLDEN, name))
    assert len(p) == panels
    assert (p[0].xlabel, p[0].ylabel) == axes
    assert [c.label for c in p[0].curves] == labels
    assert [len(c.x) for c in p[0].curves] == points


def test_values_are_read_as_written():
    (panel,) = plotfile_format.read(os.path.join(GOLDEN, "kaleida_isochores", "kgR01.kxy"))
    assert panel.curves[2].x[0] == 100.0 and panel.curves[2].y[0] == -0.4621388
    # Empty matrix cells are points without a value, not zeros.
    assert panel.curves[0].x[0] == 400.0
    sat = plotfile_format.read(os.path.join(GOLDEN, "kaleida_saturation", "sR01.axy"))
    assert sat[2].ylabel == "logK" and sat[2].curves[0].y[1] == -0.3999284e1


def test_a_file_that_is_not_a_plot_file_fails_with_a_message(tmp_path):
    f = tmp_path / "notes.txt"
    f.write_text("nothing to plot here\n")
    r = render(f, tmp_path / "x.png")
    assert r.returncode == 1 and "notes.txt" in r.stderr and not (tmp_path / "x.png").exists()
    r = render(tmp_path / "missing.kxy", tmp_path / "x.png")
    assert r.returncode == 1 and "missing.kxy" in r.stderr
