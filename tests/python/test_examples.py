"""The example scripts run and write their figures into a scratch folder."""

import glob
import os
import subprocess
import sys

import pytest

EXAMPLES = sorted(glob.glob(os.path.join(os.environ.get("VELTRAQ_SOURCE_DIR", ""), "examples", "python", "*.py")))


def test_there_are_examples():
    assert len(EXAMPLES) >= 2


@pytest.mark.parametrize("script", EXAMPLES, ids=os.path.basename)
def test_example_writes_its_figures(script, tmp_path):
    r = subprocess.run([sys.executable, script, str(tmp_path)], cwd=tmp_path, capture_output=True, text=True)
    assert r.returncode == 0, r.stderr
    figures = list(tmp_path.glob("*.png"))
    assert figures, r.stdout
    for f in figures:
        assert f.read_bytes().startswith(b"\x89PNG") and f.stat().st_size > 5000
