"""Shared helpers of the Python package's tests: the programs of the build tree (paths from the
environment CTest sets), run on text input."""

import os
import subprocess

import numpy as np
import pytest


def program(variable):
    path = os.environ.get(variable)
    if not path or not os.path.exists(path):
        pytest.fail("%s is not set to a built program (run the tests through ctest)" % variable)
    return path


def run_lines(variable, lines):
    """The output lines of a program of the build tree given the input lines."""
    out = subprocess.run([program(variable)], input="".join(l + "\n" for l in lines), capture_output=True,
                         text=True, check=True).stdout
    return out.splitlines()


def library_values(lines):
    """Per input line: a list of floats from the C++ library, or its error message."""
    result = []
    for line in run_lines("LIBRARY_VALUES_EXE", lines):
        word, _, rest = line.partition(" ")
        result.append([float(x) for x in rest.split()] if word == "ok" else rest)
    return result


@pytest.fixture
def source_dir():
    return os.environ.get("VELTRAQ_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))


def same_values(a, b):
    """Equal numbers, NaN equal to NaN (a property without a value is NaN on both sides)."""
    a, b = np.asarray(a, dtype=float), np.asarray(b, dtype=float)
    return a.shape == b.shape and bool(np.all((a == b) | (np.isnan(a) & np.isnan(b))))
