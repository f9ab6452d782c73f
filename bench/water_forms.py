#!/usr/bin/env python3
"""How far two h2oprops programs (or one with two sets of options) differ, by kind of state.

    python3 bench/water_forms.py OLD/h2oprops NEW/h2oprops [--n 100000] [--seed 1]
                                 [--old-args ARGS] [--new-args ARGS] [--kinds K,K,..] [--keep DIR]

For each kind of request, --n random requests: liquid, steam, supercritical and near-critical
(T, P) states, (T, density) states, and saturation by T and by P.  Both programs compute the
same requests; the script prints for each kind how many requests differ in any value, and the
largest relative difference of each column (|a - b| / max(|a|, |b|)) with the request where it
was met; a column is left out when it never differs.  Used to show how far one form of the
water computation departs from another (for example the converged path of two builds).
"""
import argparse
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
from compare_h2oprops import COLUMNS, TC, aux, differences, run  # noqa: E402

KINDS = ["liquid", "steam", "supercritical", "nearcritical", "TD", "satT", "satP"]


def loguniform(rnd, lo, hi):
    return 10.0 ** rnd.uniform(math.log10(lo), math.log10(hi))


def request(rnd, kind):
    """One request line of the kind."""
    if kind == "liquid":  # compressed liquid, 2 % and more above the curve, to 10 kbar
        tc = rnd.uniform(0.01, 370.0)
        ps = aux(tc + 273.15)[0]
        return f"0 2 {tc!r} {loguniform(rnd, 1.02 * ps, 10000.0)!r} 0"
    if kind == "steam":  # vapour 2 % and more below the curve, and gas below Pc above Tc
        tc = rnd.uniform(0.01, 1000.0)
        top = 0.98 * aux(tc + 273.15)[0] if tc + 273.15 < TC else 220.0
        return f"0 2 {tc!r} {loguniform(rnd, 1e-3, top)!r} 0"
    if kind == "supercritical":
        return f"0 2 {rnd.uniform(375.0, 2000.0)!r} {loguniform(rnd, 221.0, 10000.0)!r} 0"
    if kind == "nearcritical":  # about the critical point, with and without its own equation
        return f"0 2 {rnd.uniform(360.0, 400.0)!r} {rnd.uniform(180.0, 280.0)!r} 0 {rnd.choice((0, 1))}"
    if kind == "TD":  # densities from dilute gas to compressed liquid, across the domain
        tc = rnd.uniform(0.01, 1500.0)
        d = loguniform(rnd, 1e-6, 1.2) if rnd.random() < 0.5 else rnd.uniform(0.0, 1.2)
        return f"0 1 {tc!r} 0 {d!r}"
    if kind == "satT":
        return f"1 1 {rnd.uniform(0.01, 373.9)!r} 0 0 {rnd.choice((0, 1))}"
    return f"1 2 0 {loguniform(rnd, 0.00612, 220.5)!r} 0 {rnd.choice((0, 1))}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--n", type=int, default=100000, help="requests of each kind (default 100000)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--old-args", default="")
    ap.add_argument("--new-args", default="")
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--keep", help="folder to keep each kind's requests and outputs in")
    a = ap.parse_args()
    for kind in a.kinds.split(","):
        rnd = random.Random(f"{a.seed}/{kind}")
        reqs = [request(rnd, kind) for _ in range(a.n)]
        text = "".join(r + "\n" for r in reqs)
        old, new = run(a.old, a.old_args.split(), text), run(a.new, a.new_args.split(), text)
        if a.keep:
            k = Path(a.keep)
            k.mkdir(parents=True, exist_ok=True)
            for name, body in (("requests", reqs), ("old", old), ("new", new)):
                (k / f"{kind}.{name}.txt").write_text("\n".join(body) + "\n")
        computed = sum(1 for x in old if x.split()[0] == "0")
        flags, differ, _, worst = differences(reqs, old, new)
        print(f"{kind}: {a.n} requests, {computed} computed; {differ} differ in some value, {len(flags)} in their flags")
        for j in sorted(worst, key=lambda j: -worst[j][0])[:12]:
            print(f"  {COLUMNS[j]:12s} {worst[j][0]:.2g}  ({worst[j][1]})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
