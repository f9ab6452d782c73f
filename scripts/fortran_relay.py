"""Shared pieces of the scripts that have GNU Fortran write text for comparison: Fortran
literals of texts and decimal numbers, and compiling and running a program with gfortran.

Imported by scripts/gen_format_oracle.py, tests/e2e/fixtures/tabulation/check_layout.py and
tests/e2e/fixtures/plots/review_goldens.py.
"""
import os
import subprocess
import sys


def text_literal(s, quote="'"):
    """Fortran character literal of s between the given quotes (a quote inside doubled)."""
    return quote + s.replace(quote, quote + quote) + quote


def double_literal(s):
    """Double-precision literal of a decimal number as text (1.5, -.25, 3., 0.12E+03, 1e-05)."""
    mant, _, ex = s.upper().partition("E")
    if mant.endswith("."):
        mant += "0"
    if mant.startswith("-."):
        mant = "-0" + mant[1:]
    elif mant.startswith("."):
        mant = "0" + mant
    return mant + "d" + (ex or "0")


def run_fortran(source, work, flags=()):
    """Compile the free-form program source with gfortran in folder work and run it there.

    A compilation failure ends the script with the compiler's messages.
    """
    src = os.path.join(work, "relay.f90")
    exe = os.path.join(work, "relay")
    with open(src, "w") as f:
        f.write(source)
    cc = subprocess.run(["gfortran", "-ffree-line-length-none", *flags, "-o", exe, src],
                        capture_output=True, text=True)
    if cc.returncode != 0:
        sys.exit(cc.stderr[:5000])
    subprocess.run([exe], cwd=work, check=True)
