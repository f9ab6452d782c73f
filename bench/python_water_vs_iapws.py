#!/usr/bin/env python3
"""Water properties per state from Python: veltraq.water against python3-iapws's IAPWS95, at
the same states in one run, and the ratio of their costs.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_water_vs_iapws.py [N]

N random one-phase states (liquid, vapour, supercritical; default 300) are computed once by
IAPWS95; veltraq computes the same states as arrays, repeated until the timing is steady, on
all cores and on one thread.
"""

import os
import sys
import time

import numpy as np

import veltraq

try:
    from iapws import IAPWS95
except ImportError:
    sys.exit("python3-iapws is needed for this comparison (apt-get install python3-iapws)")


def states(n, seed=20261222):
    """n states away from the saturation curve: compressed liquid and supercritical fluid at
    250 to 5000 bar, and superheated vapour at 1 to 10 bar above 200 °C."""
    rng = np.random.default_rng(seed)
    dense = n * 3 // 4
    T = np.concatenate([rng.uniform(25.0, 900.0, dense), rng.uniform(200.0, 900.0, n - dense)])
    P = np.concatenate([rng.uniform(250.0, 5000.0, dense), rng.uniform(1.0, 10.0, n - dense)])
    return T, P


def per_state(f, count, budget=2.0):
    """Seconds per state of f(), which computes count states, repeated for about budget seconds."""
    f()  # warm up
    runs, start = 0, time.perf_counter()
    while True:
        f()
        runs += 1
        elapsed = time.perf_counter() - start
        if elapsed >= budget:
            return elapsed / (runs * count)


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 300
    T, P = states(n)

    start = time.perf_counter()
    reference = [IAPWS95(T=t + 273.15, P=p / 10.0) for t, p in zip(T, P)]
    iapws = (time.perf_counter() - start) / n

    ok = veltraq.water(T, P).status == "ok"
    # Same states, as one array call; and as a larger array of them for the threads.
    big_T, big_P = np.tile(T, 200), np.tile(P, 200)
    parallel = per_state(lambda: veltraq.water(big_T, big_P), big_T.size)
    serial = per_state(lambda: veltraq.water(T, P, threads=1), n)
    single = per_state(lambda: [veltraq.water(float(t), float(p)) for t, p in zip(T[:50], P[:50])], 50)

    models = [m for m in veltraq.WATER_MODELS if m != "HGK"]
    other = {m: per_state(lambda: veltraq.water(big_T, big_P, model=m), big_T.size) for m in models}

    rho = np.array([r.rho for r in reference]) / 1000.0
    print("states: %d (%d with a value in both), %d cores" % (n, ok.sum(), os.cpu_count()))
    for m in ["HGK"] + models:
        d = veltraq.water(T, P, model=m).density
        print("largest relative difference in density, %s against python3-iapws: %.2e"
              % (m, np.nanmax(np.abs(d[ok] / rho[ok] - 1.0))))
    line = "%-40s %12.3f us per state   ratio %8.0f x"
    print("%-40s %12.1f us per state" % ("IAPWS95 (python3-iapws)", iapws * 1e6))
    print(line % ("veltraq.water, array, all cores", parallel * 1e6, iapws / parallel))
    print(line % ("veltraq.water, array, one thread", serial * 1e6, iapws / serial))
    print(line % ("veltraq.water, one call per state", single * 1e6, iapws / single))
    for m, t in other.items():
        print(line % ("veltraq.water(model=%r), all cores" % m, t * 1e6, iapws / t))


if __name__ == "__main__":
    main()
