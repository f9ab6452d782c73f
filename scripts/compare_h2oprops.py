#!/usr/bin/env python3
"""Compare two h2oprops programs over many random requests of every kind, line by line.

    python3 scripts/compare_h2oprops.py OLD/h2oprops NEW/h2oprops [--n 65000] [--seed 1]
                                        [--old-args ARGS] [--new-args ARGS] [--keep DIR]

The requests cover one-phase (T, P) and (T, density) states and saturation requests by T and
by P, with and without the critical-region equation, across the domain and beyond it, and
crowd the places where a change of the water code would show first: pressures and densities
close to the saturation curve (from 1e-9 to 20 % off the auxiliary saturation pressure and
densities, on both sides), the critical region, the triple point and the ice boundaries, and
temperatures met again after other states (the solved saturation states a workspace keeps).
Both programs read the same input; the script prints how many output lines differ and the
first of them, and ends with status 1 when any does.  --old-args / --new-args pass options to
one side (for example --new-args=--classic).  --measure reports instead how far the two differ:
the lines whose error, isat or icrit differ, and the largest relative difference of each column
over the lines both computed alike (for example the default against --classic).
"""
import argparse
import math
import random
import subprocess
import sys
from pathlib import Path

# Auxiliary saturation curve (Wagner & Pruss 1993): pressure (bar) and densities (g/cm3) at T (K).
TC, PC, RHOC = 647.096, 220.64, 0.322
PSA = [(-7.85951783, 1.0), (1.84408259, 1.5), (-11.7866497, 3.0), (22.6807411, 3.5), (-15.9618719, 4.0),
       (1.80122502, 7.5)]
RLA = [(1.99274064, 1 / 3), (1.09965342, 2 / 3), (-0.510839303, 5 / 3), (-1.75493479, 16 / 3),
       (-45.5170352, 43 / 3), (-6.74694450e5, 110 / 3)]
RVA = [(-2.03150240, 2 / 6), (-2.68302940, 4 / 6), (-5.38626492, 8 / 6), (-17.2991605, 18 / 6),
       (-44.7586581, 37 / 6), (-63.9201063, 71 / 6)]


def aux(t):
    th = max(1.0 - t / TC, 0.0)
    s = lambda c: sum(a * th ** e for a, e in c)
    return PC * math.exp(TC / t * s(PSA)), RHOC * (1.0 + s(RLA)), RHOC * math.exp(s(RVA))


def offset(rnd):
    """A relative offset from 1e-9 to 0.2, either sign."""
    return rnd.choice((-1.0, 1.0)) * 10.0 ** rnd.uniform(-9.0, math.log10(0.2))


def request(rnd, seen):
    """One request line."""
    isat, iopt = rnd.choice((0, 0, 0, 1)), rnd.choice((1, 2))
    kind = rnd.random()
    if seen and rnd.random() < 0.15:
        tc = rnd.choice(seen)  # a temperature met before
    elif kind < 0.45:
        tc = rnd.uniform(0.01, 373.9)  # below the critical temperature
    elif kind < 0.55:
        tc = rnd.uniform(360.0, 400.0)  # about the critical region
    elif kind < 0.6:
        tc = rnd.uniform(-25.0, 0.02)  # below the triple point
    elif kind < 0.62:
        tc = rnd.choice((0.01, 373.917, 369.85, 371.85, 421.85, -20.0, 2250.0))
    else:
        tc = rnd.uniform(-30.0, 2300.0)
    tc = round(tc, rnd.choice((2, 6, 12)))
    seen.append(tc)
    if len(seen) > 200:
        del seen[0]
    tk = tc + 273.15
    p = d = 0.0
    below = 250.0 < tk < TC
    if isat == 1:
        if iopt == 1:
            p = 0.0
        else:
            p = aux(tk)[0] if below and rnd.random() < 0.7 else 10.0 ** rnd.uniform(-3.0, 2.5)
            tc = 0.0
    elif iopt == 2:
        r = rnd.random()
        if below and r < 0.5:
            p = aux(tk)[0] * (1.0 + offset(rnd))
        elif r < 0.55:
            p = rnd.choice((0.001, 0.0061, 220.46, 220.64, 2074.1, 30000.0))
        else:
            p = 10.0 ** rnd.uniform(-3.5, 4.6)
    else:
        r = rnd.random()
        if below and r < 0.6:
            _, dl, dv = aux(tk)
            d = (dl if rnd.random() < 0.5 else dv) * (1.0 + offset(rnd))
        elif r < 0.65:
            d = rnd.choice((0.322, 0.9997782110309366, 1.0875563157060262, 1.3807466642368695, 8.6e-8))
        else:
            d = 10.0 ** rnd.uniform(-8.0, 0.2) if rnd.random() < 0.5 else rnd.uniform(0.0, 1.45)
    fmt = lambda x: repr(x) if rnd.random() < 0.7 else f"{x:.6g}"
    line = f"{isat} {iopt} {fmt(tc)} {fmt(p)} {fmt(d)}"
    if rnd.random() < 0.5:
        line += f" {rnd.choice((0, 1))}"
    return line


def run(exe, extra, text):
    r = subprocess.run([exe] + extra, input=text.encode(), capture_output=True)
    if r.returncode not in (0, 2):
        sys.exit(f"{exe} ended with status {r.returncode}: {r.stderr.decode()[:500]}")
    return r.stdout.decode().splitlines()


COLUMNS = ["error", "isat", "icrit", "T", "P", "D", "Dliq"] + [
    n + s for n in ("A", "G", "S", "U", "H", "Cv", "Cp", "sound", "alpha", "beta", "eps", "visc", "tcond",
                    "surften", "tdiff", "Prandtl", "kvisc", "albe", "ZBorn", "YBorn", "QBorn", "daldT", "XBorn")
    for s in ("", "_liq")]


def differences(reqs, old, new):
    """How two outputs of the same requests differ: the lines whose error, isat or icrit differ,
    the number of the other lines that differ in some value, the number computed alike by both,
    and the largest relative difference of each column over those, with the request where it was
    met ({column: (difference, request)})."""
    flags, differ, alike, worst = [], 0, 0, {}
    for i, (o, n) in enumerate(zip(old, new)):
        o, n = o.split(), n.split()
        if o[:3] != n[:3]:
            flags.append(i)
            continue
        differ += o != n
        if o[0] != "0":
            continue
        alike += 1
        for j in range(3, len(o)):
            x, y = float(o[j]), float(n[j])
            if x == y or not (math.isfinite(x) and math.isfinite(y)):
                continue
            r = abs(x - y) / max(abs(x), abs(y))
            if r > worst.get(j, (0.0,))[0]:
                worst[j] = (r, reqs[i])
    return flags, differ, alike, worst


def measure(reqs, old, new):
    """Prints the lines whose flags differ and the largest relative difference of each column."""
    flags, _, alike, worst = differences(reqs, old, new)
    print(f"{len(reqs)} requests: {len(flags)} with other flags, {alike} computed alike by both")
    for i in flags[:10]:
        print(f"  flags differ: {reqs[i]}: {' '.join(old[i].split()[:3])} -> {' '.join(new[i].split()[:3])}")
    for j in sorted(worst, key=lambda j: -worst[j][0]):
        print(f"  {COLUMNS[j]:12s} {worst[j][0]:.2g}  ({worst[j][1]})")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--n", type=int, default=65000, help="requests (default 65000)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--old-args", default="", help="options of the first program")
    ap.add_argument("--new-args", default="", help="options of the second program")
    ap.add_argument("--keep", help="folder to keep the requests and both outputs in")
    ap.add_argument("--measure", action="store_true", help="report the largest relative differences by column")
    a = ap.parse_args()
    rnd, seen = random.Random(a.seed), []
    text = "".join(request(rnd, seen) + "\n" for _ in range(a.n))
    old = run(a.old, a.old_args.split(), text)
    new = run(a.new, a.new_args.split(), text)
    if a.keep:
        k = Path(a.keep)
        k.mkdir(parents=True, exist_ok=True)
        (k / "requests.txt").write_text(text)
        (k / "old.txt").write_text("\n".join(old) + "\n")
        (k / "new.txt").write_text("\n".join(new) + "\n")
    reqs = text.splitlines()
    if a.measure:
        return measure(reqs, old, new)
    computed = sum(1 for x in old if x.split()[0] == "0")
    diff = [i for i in range(max(len(old), len(new))) if i >= len(old) or i >= len(new) or old[i] != new[i]]
    print(f"{a.n} requests, {computed} computed by the first program; {len(diff)} output lines differ"
          + (f" (line counts {len(old)} and {len(new)})" if len(old) != len(new) else ""))
    for i in diff[:10]:
        print(f"request {reqs[i] if i < len(reqs) else '?'}")
        o = old[i].split() if i < len(old) else []
        n = new[i].split() if i < len(new) else []
        cols = [j for j in range(max(len(o), len(n))) if j >= len(o) or j >= len(n) or o[j] != n[j]]
        for j in cols[:6]:
            print(f"  column {j + 1}: {o[j] if j < len(o) else '-'} -> {n[j] if j < len(n) else '-'}")
    return 1 if diff else 0


if __name__ == "__main__":
    sys.exit(main())
