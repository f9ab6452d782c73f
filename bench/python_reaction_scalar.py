#!/usr/bin/env python3
"""Seconds per call of the Python package's reaction properties at one state: plain numbers
(the single-state path) against 0-d arrays (the array path, which scalar calls took before),
for each kind of state and for a species alone.  A new temperature each call; best of five
rounds.

    PYTHONPATH=build/release/python python3 bench/python_reaction_scalar.py [N]
"""

import sys
import time

import numpy as np

import veltraq

N = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
RX = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
QUARTZ = veltraq.Database()["QUARTZ"]
CASES = {
    "reaction (T, P)": lambda t, x: RX.properties(x(t), x(1000.0)),
    "reaction Psat": lambda t, x: RX.properties(x(t), "Psat"),
    "reaction (T, D)": lambda t, x: RX.properties(x(t), D=x(0.9)),
    "reaction (T, P) SI": lambda t, x: RX.properties(x(t + 273.15), x(1.0e8), units="SI"),
    "species (T, P)": lambda t, x: QUARTZ.properties(x(t), x(1000.0)),
}


def per_call(f, x):
    temps = 100.0 + 100.0 * np.arange(N) / N
    best = float("inf")
    for _ in range(5):
        t0 = time.perf_counter()
        for t in temps:
            f(float(t), x)
        best = min(best, (time.perf_counter() - t0) / N)
    return best


print("%-20s %12s %12s %8s" % ("call", "scalar µs", "0-d array µs", "ratio"))
for name, f in CASES.items():
    s, a = per_call(f, float), per_call(f, np.array)
    print("%-20s %12.2f %12.2f %8.2f" % (name, s * 1e6, a * 1e6, a / s))
