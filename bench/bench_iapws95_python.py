#!/usr/bin/python3
"""Times IAPWS-95 per (T, P) state in this library (bench_iapws95, its gridStates benchmark)
and in python3-iapws (IAPWS95(T=..., P=...)) at the same 500-state grid, in one run, and
prints the ratio.

Usage: /usr/bin/python3 bench/bench_iapws95_python.py [path/to/bench_iapws95]
(default build/release/bench/bench_iapws95; build it with the release preset first).
"""
import json
import math
import os
import subprocess
import sys
import time
import warnings

from iapws import IAPWS95


def grid():
    """The benchmark's grid: 20 temperatures by 25 log-spaced pressures (K, MPa), less the
    states within 2 % of the saturation pressure of the auxiliary correlation."""
    states = []
    for i in range(20):
        for j in range(25):
            t = 273.15 + 1000.0 * (i + 0.5) / 20.0
            p = 10.0 ** (-3.0 + 6.0 * (j + 0.5) / 25.0)
            if t < IAPWS95.Tc and abs(p / IAPWS95._Vapor_Pressure(t) - 1.0) < 0.02:
                continue
            states.append((t, p))
    return states


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "release", "bench", "bench_iapws95")
    out = subprocess.run([exe, "--benchmark_filter=gridStates", "--benchmark_format=json"], check=True,
                         capture_output=True, text=True).stdout
    run = json.loads(out)["benchmarks"][0]
    ours = 1.0 / run["items_per_second"]  # s per state
    nours = int(run["states"])

    states = grid()
    warnings.simplefilter("ignore")
    start = time.perf_counter()
    for t, p in states:
        IAPWS95(T=t, P=p)
    theirs = (time.perf_counter() - start) / len(states)

    print("states: %d (library) %d (python3-iapws)" % (nours, len(states)))
    print("library:       %10.3f us per state" % (ours * 1e6))
    print("python3-iapws: %10.3f us per state" % (theirs * 1e6))
    print("ratio:         %10.0f times faster" % (theirs / ours))


if __name__ == "__main__":
    main()
