#!/usr/bin/env python3
"""All of veltraq's benchmarks in one table: what a user waits for.

Run after a release build (cmake --preset release && cmake --build --preset release):

    python3 bench/run_all.py [--build build/release] [--before OLD_BUILD] [--repeat N] [--quick]
                             [--iapws-python PYTHON]

Rows:
  h2oprops/<state>        the h2oprops program per state, its output line included: the time of
                          a run of many states less that of a run of one, divided by the states;
                          beside it python3-iapws (IAPWS-95 and IAPWS-97) at the same states
  h2oprops/TD vs TP       a (T, density) state against the (T, P) state at the same conditions
  h2oprops --classic/<s>  the same with the console's classic density iteration
  library/water/<state>   the library's water per state on one thread (bench_api), beside
                          python3-iapws at the same states
  library/iapws95 TD vs TP  the library's IAPWS-95 water by (T, density) against its (T, P) state
                          at the same conditions
  python/scalar vs array  a scalar call of the Python package against the per-element cost of a
                          20,000-element array call on one thread
  [bench_*] <name>        the Google Benchmark programs of bench/, in process: water per state
                          (bench_water, bench_iapws95), the library's water and reactions per
                          state (bench_api), one reaction by species class and a mineral's
                          ordering solve, fresh and cached (bench_reaction),
                          whole runs on the default grids (bench_whole_runs)
  veltraq/<run>           whole runs of the veltraq program: the largest grid (11 x 21) with 3,000
                          reactions of every class, with and without plot files, and a univariant
                          run
Columns: time (per state, per evaluation or per run); before, the same with the older build
given by --before, and before/now; IAPWS-95 and IAPWS-97, python3-iapws at the same states, and
their time over ours ("n/a" when python3-iapws is not installed); ratio, of the row's time to
the one it is compared with; target and whether it is met.
Program runs are repeated (--repeat, default 5) interleaved with each other, and the shortest
time is kept, which is the figure least disturbed by other work on the machine.
"""
import argparse
import json
import math
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# States of the comparison: (name, isat, iopt, T degC, P bar, density g/cm3).
STATES = [
    ("liquid", 0, 2, 25.0, 1000.0, 0.0),
    ("steam", 0, 2, 300.0, 10.0, 0.0),
    ("supercritical", 0, 2, 500.0, 1000.0, 0.0),
    ("nearcritical", 0, 2, 376.85, 230.0, 0.0),
    ("TD_liquid", 0, 1, 200.0, 0.0, 0.9),
]
TSTEP = 1e-4  # degC between consecutive states of a timed run: every state is a new one
IAPWS_TARGETS = {"95": 1500.0, "97": 20.0}  # python3-iapws time over ours, h2oprops (T, P) states
# python3-iapws time over the library's water per state, by state: (IAPWS-95, IAPWS-97) targets.
LIBRARY_TARGETS = {"liquid": (2500.0, 40.0), "steam": (None, 35.0)}
TD_OVER_TP_95 = 1.5      # the library's IAPWS-95 (T, density) over its (T, P) at the same state
SCALAR_OVER_ARRAY = 8.0  # a Python scalar call over the per-element cost of an array call


def states_text(st, n):
    _, isat, iopt, t, p, d = st
    return "".join(f"{isat} {iopt} {t + TSTEP * k:.6f} {p} {d}\n" for k in range(n))


def run_time(cmd, stdin_text, cwd=None):
    t0 = time.perf_counter()
    r = subprocess.run(cmd, input=stdin_text.encode(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, cwd=cwd)
    dt = time.perf_counter() - t0
    if r.returncode != 0:
        raise RuntimeError(f"{cmd} ended with status {r.returncode}")
    return dt


def h2oprops_per_state(exes, st, n, repeat, args=()):
    """Seconds per state of each h2oprops in exes (tag -> path), runs interleaved."""
    one, many = states_text(st, 1), states_text(st, n)
    best = {tag: math.inf for tag in exes}
    for _ in range(repeat):
        for tag, exe in exes.items():
            cmd = [str(exe), *args]
            best[tag] = min(best[tag], run_time(cmd, many) - run_time(cmd, one))
    return {tag: b / (n - 1) for tag, b in best.items()}


def tp_of_td(exe, st):
    """The pressure (bar) of a (T, density) state, for the (T, P) state at the same conditions."""
    out = subprocess.run([str(exe)], input=states_text(st, 1).encode(), capture_output=True).stdout
    return float(out.split()[4])


# python3-iapws is timed by a worker process of this script under an interpreter that has it
# (the Debian package installs it for /usr/bin/python3, which need not be the python3 first on
# PATH).  The worker reads the states as JSON and prints seconds per state for each model.
def iapws_worker():
    import warnings
    import iapws
    warnings.simplefilter("ignore")
    job = json.load(sys.stdin)
    out = {}
    for name, iopt, t, p, d in job["states"]:
        for model, n in (("95", job["n95"]), ("97", job["n97"])):
            cls = iapws.IAPWS95 if model == "95" else iapws.IAPWS97
            if iopt != 2 and model == "97":
                continue  # IAPWS-97 takes no (T, density) state
            best = math.inf
            for _ in range(3):
                t0 = time.perf_counter()
                for k in range(n):
                    tk = t + TSTEP * k + 273.15
                    if iopt == 2:
                        cls(T=tk, P=p / 10.0)
                    else:
                        cls(T=tk, rho=d * 1000.0)
                best = min(best, (time.perf_counter() - t0) / n)
            out[f"{model}/{name}"] = best
    json.dump(out, sys.stdout)


def iapws_times(states, quick, python=None):
    """Seconds per state of python3-iapws by "model/state", or None when it is not installed
    (for the interpreter python, or else any of the usual ones)."""
    job = json.dumps({"states": [(s[0], s[2], s[3], s[4], s[5]) for s in states],
                      "n95": 20 if quick else 100, "n97": 200 if quick else 2000})
    for py in [python] if python else dict.fromkeys([sys.executable, "/usr/bin/python3", "python3"]):
        try:
            probe = subprocess.run([py, "-c", "import iapws"], capture_output=True)
        except OSError:
            continue
        if probe.returncode != 0:
            continue
        r = subprocess.run([py, __file__, "--iapws-worker"], input=job, capture_output=True, text=True)
        if r.returncode == 0:
            return json.loads(r.stdout)
    return None


def gbench(exe, filt=None):
    """(name, seconds) of each benchmark of a Google Benchmark program; [] when it is absent.
    The time is the CPU time of the benchmark's thread (the in-process benchmarks run on one),
    which other work on a shared machine disturbs least."""
    if not exe.exists():
        return []
    cmd = [str(exe), "--benchmark_format=json"]
    if filt:
        cmd.append(f"--benchmark_filter={filt}")
    r = subprocess.run(cmd, capture_output=True, text=True, check=True)
    rows = []
    for b in json.loads(r.stdout)["benchmarks"]:
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
        rows.append((b["name"], b["cpu_time"] * scale))
    return rows


# The Google Benchmark programs run, with a filter (None: all of its benchmarks).  The array
# calls of bench_api are left out: they use every core, which a shared machine does not give.
GBENCH = [
    ("bench_water", None),
    ("bench_iapws95", None),
    ("bench_api", "library/|BM_Reaction|BM_WaterState"),
    ("bench_reaction", None),
    ("bench_whole_runs", None),
]

# Reactions of every class among the shipped database's species: (coefficient, name, class).
REACTIONS = [
    [(-1, "CALCITE", "m"), (-1, "QUARTZ", "m"), (1, "WOLLASTONITE", "m"), (1, "CO2,g", "g")],
    [(-1, "KYANITE", "m"), (1, "SILLIMANITE", "m")],
    [(-1, "QUARTZ", "m"), (1, "COESITE", "m")],
    [(-1, "MAGNESITE", "m"), (1, "PERICLASE", "m"), (1, "CO2,g", "g")],
    [(-1, "BRUCITE", "m"), (1, "PERICLASE", "m"), (1, "H2O,g", "g")],
    [(-1, "QUARTZ", "m"), (1, "SiO2,aq", "a")],
    [(-1, "CALCITE", "m"), (1, "Ca+2", "a"), (1, "CO3-2", "a")],
    [(1, "H+", "a"), (1, "OH-", "a"), (-1, "H2O", "w")],
    [(-1, "CO2,aq", "a"), (1, "H+", "a"), (1, "HCO3-", "a"), (-1, "H2O", "w")],
    [(1, "CO2,aq", "a"), (-1, "CO2,g", "g")],
    [(-1, "HALITE", "m"), (1, "Na+", "a"), (1, "Cl-", "a")],
    [(-1, "BRUCITE", "m"), (-2, "H+", "a"), (1, "Mg+2", "a"), (2, "H2O", "w")],
]


def reaction_file(n):
    lines = [" header line"] * 13 + [f" {n} 1"]
    for r in range(n):
        x = REACTIONS[r % len(REACTIONS)]
        cnt = [sum(1 for t in x if t[2] == c) for c in "magw"]
        lines += ["", f" reaction {r + 1}", " ".join(map(str, cnt))]
        for c in "magw":
            lines += [f" {t[0]:9.3f}  {t[1]:<20s}  {t[1]:<30s}" for t in x if t[2] == c]
    return "\r\n".join(lines) + "\r\n"


def conditions_file(univariant):
    head = [" Line 1 (free format): isat, iopt, iplot, univar, noninc",
            " Line 2 (free format): isomin, isomax, isoinc"]
    if univariant:
        head += [" Line 3 (free format): Kmin, Kmax, Kinc", " Line 4 (free format): v2min, v2max",
                 "   0   2   1   1   0", "   1000.0   3000.0   1000.0",
                 "  -3.5  -1.5   0.5", "   25.0   700.0"]
    else:  # 11 isobars of 21 temperatures: the largest grid
        head += [" Line 3 (free format): v2min, v2max, v2inc", "*" * 66, "   0   2   1   0   0",
                 "   500.0   5500.0   500.0", "   0.0   1000.0   50.0"]
    return "\r\n".join(head) + "\r\n"


RUNS = [  # name, univariant, reactions, plot-file answers
    ("largest_3000rxn", False, 3000, "1\n"),
    ("largest_3000rxn_plots", False, 3000, "2\nbig\n"),
    ("univariant_24rxn", True, 24, "1\n"),
]


def veltraq_runs(builds, repeat):
    """Interleaved runs of each build's veltraq; the shortest time of each (build, run)."""
    work = Path(tempfile.mkdtemp(prefix="veltraq_bench_"))
    best = {}
    try:
        for tag, b in builds.items():
            for name, uni, n, _ in RUNS:
                d = work / tag / name
                d.mkdir(parents=True)
                shutil.copy(b / "data" / "dkelvahp.dat", d / "dkelvahp.dat")
                (d / "run.con").write_bytes(conditions_file(uni).encode())
                (d / "run.rxn").write_bytes(reaction_file(n).encode())
        for _ in range(repeat):
            for name, _, _, plots in RUNS:
                for tag, b in builds.items():
                    d = work / tag / name
                    for f in d.iterdir():
                        if f.name not in ("dkelvahp.dat", "run.con", "run.rxn"):
                            f.unlink()
                    ans = "y\n2\nrun.con\n1\nrun.rxn\nrun.tab\n" + plots
                    dt = run_time([str(b / "veltraq")], ans, cwd=d)
                    best[(tag, name)] = min(best.get((tag, name), math.inf), dt)
    finally:
        shutil.rmtree(work)
    return best


# The Python package timed by a worker process under an interpreter with numpy, the package of
# the build on its path: seconds of a scalar water call (a new temperature each call) and per
# element of a 20,000-element array call on one thread.
PY_WORKER = r"""
import json, sys, time
import numpy as np
import veltraq
n = int(sys.argv[1])
T = 25.0 + 1e-4 * np.arange(n)
best = {"scalar": float("inf"), "array": float("inf")}
for _ in range(5):
    t0 = time.perf_counter()
    for t in T[:2000].tolist():
        veltraq.water(t, 1000.0)
    best["scalar"] = min(best["scalar"], (time.perf_counter() - t0) / 2000)
    t0 = time.perf_counter()
    veltraq.water(T, 1000.0, threads=1)
    best["array"] = min(best["array"], (time.perf_counter() - t0) / n)
json.dump(best, sys.stdout)
"""


def python_times(build, n):
    """{"scalar": s, "array": s per element} of the build's Python package, or None."""
    pkg = build / "python"
    if not (pkg / "veltraq").is_dir():
        return None
    for py in dict.fromkeys([sys.executable, "/usr/bin/python3", "python3"]):
        try:
            r = subprocess.run([py, "-c", PY_WORKER, str(n)], capture_output=True, text=True,
                               env={**__import__("os").environ, "PYTHONPATH": str(pkg)})
        except OSError:
            continue
        if r.returncode == 0:
            return json.loads(r.stdout)
    return None


def fmt_time(s):
    if s is None:
        return ""
    if not math.isfinite(s):
        return "n/a"
    for unit, f in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if s >= f:
            return f"{s / f:.3g} {unit}"
    return f"{s / 1e-9:.3g} ns"


def fmt_ratio(r):
    if r is None:
        return ""
    return f"{r:.3g}" if math.isfinite(r) else "n/a"


class Row(dict):
    """One line of the table: item and time, and any of before, iapws95, iapws97, ratio,
    target (text) and ok (bool)."""


def check(value, op, limit):
    if value is None or not math.isfinite(value):
        return None
    return value >= limit if op == ">=" else value <= limit


def main():
    if sys.argv[1:] == ["--iapws-worker"]:
        return iapws_worker()
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=str(ROOT / "build" / "release"), help="release build folder")
    ap.add_argument("--before", help="build folder of an older version, timed beside this one")
    ap.add_argument("--repeat", type=int, default=5, help="interleaved repetitions of program runs")
    ap.add_argument("--quick", action="store_true", help="fewer states per timed run")
    ap.add_argument("--iapws-python", help="interpreter with python3-iapws (default: the first that has it)")
    a = ap.parse_args()
    build = Path(a.build).resolve()
    builds = {"now": build}
    if a.before:
        builds["before"] = Path(a.before).resolve()
    n_h2o = 2000 if a.quick else 20000
    rows = []

    # h2oprops per state, and the (T, P) state at the conditions of the (T, density) state.
    td = next(s for s in STATES if s[2] == 1)
    tp = (td[0].replace("TD", "TP"), 0, 2, td[3], tp_of_td(build / "h2oprops", td), 0.0)
    h2o = {tag: b / "h2oprops" for tag, b in builds.items()}
    per = {st[0]: h2oprops_per_state(h2o, st, n_h2o, a.repeat) for st in STATES + [tp]}
    classic = {st[0]: h2oprops_per_state({"now": build / "h2oprops"}, st, n_h2o, a.repeat, ["--classic"])["now"]
               for st in STATES}
    py = iapws_times(STATES + [tp], a.quick, a.iapws_python)
    for st in STATES + [tp]:
        name, now = st[0], per[st[0]]["now"]
        r = Row(item=f"h2oprops/{name}", time=now, before=per[name].get("before"))
        targets = []
        for model in ("95", "97"):
            t = math.inf if py is None else py.get(f"{model}/{name}")
            r[f"iapws{model}"] = t
            if st[2] == 2:
                targets.append((f"IAPWS-{model} >= {IAPWS_TARGETS[model]:g}x",
                                check(t / now if t else None, ">=", IAPWS_TARGETS[model])))
        if targets:
            r["target"] = ", ".join(t for t, _ in targets)
            r["ok"] = ", ".join({True: "yes", False: "no", None: "n/a"}[ok] for _, ok in targets)
        rows.append(r)
    for name, t in classic.items():
        rows.append(Row(item=f"h2oprops --classic/{name}", time=t))
    ratio = per[td[0]]["now"] / per[tp[0]]["now"]
    rows.append(Row(item=f"h2oprops/TD vs TP (÷ h2oprops/{tp[0]})", time=per[td[0]]["now"], ratio=ratio,
                    target="<= 1.2", ok=check(ratio, "<=", 1.2)))

    g = {}
    for exe, filt in GBENCH:
        for name, t in gbench(build / "bench" / exe, filt):
            g[name] = t
            rows.append(Row(item=f"[{exe}] {name}", time=t))
    # The library's water per state against python3-iapws at the same states.
    for name, (t95, t97) in LIBRARY_TARGETS.items():
        now = g.get(f"library/water/{name}")
        if now is None:
            continue
        r = Row(item=f"library/water/{name} (one thread)", time=now)
        targets = []
        for model, target in (("95", t95), ("97", t97)):
            t = math.inf if py is None else py.get(f"{model}/{name}")
            r[f"iapws{model}"] = t
            if target is not None:
                targets.append((f"IAPWS-{model} >= {target:g}x", check(t / now if t else None, ">=", target)))
        r["target"] = ", ".join(t for t, _ in targets)
        r["ok"] = ", ".join({True: "yes", False: "no", None: "n/a"}[ok] for _, ok in targets)
        rows.append(r)
    td95, tp95 = g.get("library/iapws95/TD_liquid"), g.get("library/iapws95/TP_liquid")
    if td95 and tp95:
        rows.append(Row(item="library/iapws95 TD vs TP (÷ library/iapws95/TP_liquid)", time=td95, ratio=td95 / tp95,
                        target=f"<= {TD_OVER_TP_95:g}", ok=check(td95 / tp95, "<=", TD_OVER_TP_95)))
    pyt = python_times(build, 2000 if a.quick else 20000)
    if pyt:
        rows.append(Row(item="python/water array call, per element (one thread)", time=pyt["array"]))
        ratio = pyt["scalar"] / pyt["array"]
        rows.append(Row(item="python/water scalar call (÷ the array's per element)", time=pyt["scalar"], ratio=ratio,
                        target=f"<= {SCALAR_OVER_ARRAY:g}", ok=check(ratio, "<=", SCALAR_OVER_ARRAY)))

    steam, co2 = g.get("wholerun/steam/300"), g.get("wholerun/co2/300")
    if steam and co2:
        rows.append(Row(item="300 rxn H2O,g vs CO2,g (÷ wholerun/co2/300)", time=steam, ratio=steam / co2,
                        target="<= 1.5", ok=check(steam / co2, "<=", 1.5)))

    best = veltraq_runs(builds, a.repeat)
    for name, _, _, _ in RUNS:
        r = Row(item=f"veltraq/{name}", time=best[("now", name)], before=best.get(("before", name)))
        if name == "largest_3000rxn" and a.before:
            r["target"] = "before/now >= 2"
            r["ok"] = check(r["before"] / r["time"], ">=", 2.0)
        rows.append(r)
    p, q = best[("now", "largest_3000rxn_plots")], best[("now", "largest_3000rxn")]
    # No target: what the plot files add is the editing and writing of values that must be written.
    rows.append(Row(item="plot files vs none (÷ veltraq/largest_3000rxn)", time=p, ratio=p / q))

    cols = ["item", "time", "before", "before/now", "IAPWS-95", "IAPWS-95/time", "IAPWS-97",
            "IAPWS-97/time", "ratio", "target", "met"]
    table = []
    for r in rows:
        t, b = r["time"], r.get("before")
        cells = [r["item"], fmt_time(t), fmt_time(b), fmt_ratio(b / t) if b else ""]
        for model in ("95", "97"):
            x = r.get(f"iapws{model}", None)
            if f"iapws{model}" not in r:
                cells += ["", ""]
            elif x is None:
                cells += ["-", "-"]  # no such state for this model
            else:
                cells += [fmt_time(x), fmt_ratio(x / t)]
        ok = r.get("ok", "")
        if not isinstance(ok, str):
            ok = {True: "yes", False: "no", None: "n/a"}[ok]
        cells += [fmt_ratio(r.get("ratio")), r.get("target", ""), ok]
        table.append(cells)
    widths = [max(len(c[i]) for c in table + [cols]) for i in range(len(cols))]
    for cells in [cols] + table:
        line = "  ".join(c.ljust(w) if i in (0, 9, 10) else c.rjust(w) for i, (c, w) in enumerate(zip(cells, widths)))
        print(line.rstrip())


if __name__ == "__main__":
    sys.exit(main())
