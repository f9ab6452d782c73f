#!/usr/bin/env python3
"""Check a --csv file against the tabulation file it was made from.

Usage: check_csv.py FILE.tab FILE.csv

Every row of the reaction tables at elevated temperatures and pressures must have its line in
the CSV file: a row of numbers its values (in the columns its table heading names), a marker row
its state values and its marker text as status.  A row with values beyond a range limit names
the caution in its status after its marker, separated by "; ": beyond the pressure limit where
its pressure exceeds 10000 bar in a reaction whose table has that caution, beyond the
temperature limit of the Cp coefficients from the lowest temperature at which the table
prints that caution on.  The last column, sigma_logK, is a positive number or empty, and empty where the row
has no log K.  Prints what differs and exits 1, else prints the number of rows and exits 0.
"""
import csv
import re
import sys

HEADINGS = {"TEMP(degC)": "T_C", "PRES(bars)": "P_bar", "DH2O(g/cc)": "density"}
PROPS = ["logK", "dG", "dH", "dS", "dV", "dCp"]
NUMBER = re.compile(r"^-?\d+\.\d*$")
TCAUTION = "CAUTION: BEYOND T LIMIT OF CP COEFFS FOR A MINERAL OR GAS"
PCAUTION = "CAUTION: BEYOND P LIMIT OF APPROXIMATIONS IN MINERAL/GAS EQNS"


def table_rows(tab):
    """(reaction, state columns by name, values, marker words) of every table row."""
    rows, reaction, heading, intable = [], 0, None, False
    for line in tab.split("\r\n"):
        m = re.match(r"^\*+ REACTION +(\d+) +\*+$", line)
        if m:
            reaction, intable, heading = int(m.group(1)), False, None
            continue
        if "AT ELEVATED TEMPERATURES AND PRESSURES" in line:
            intable = True
            continue
        if not intable or not line.strip() or set(line.strip()) <= set("- "):
            continue
        if "LOG K" in line:
            heading = [HEADINGS[w] for w in line.split()[:3]]
            continue
        if heading is None:
            continue
        words = line.split()
        numbers = []
        while words and NUMBER.match(words[0]):
            numbers.append(words.pop(0))
        rows.append((reaction, heading, numbers, " ".join(words).strip("* ")))
    return rows


def main():
    tab = open(sys.argv[1], newline="", encoding="latin-1").read()
    raw = open(sys.argv[2], "rb").read()
    if b"\r" in raw:
        print("CR in the CSV file")
        return 1
    with open(sys.argv[2], newline="", encoding="latin-1") as f:
        records = list(csv.DictReader(f))
    want = ["reaction", "title", "T_C", "P_bar", "density"] + PROPS + ["status", "sigma_logK"]
    if not records or list(records[0].keys()) != want:
        print("header", list(records[0].keys()) if records else None)
        return 1
    rows, problems = table_rows(tab), []
    # Per reaction: the lowest temperature of a T-limit caution line, whether a P-limit one is.
    tlimit, plimit = {}, set()
    for reaction, heading, numbers, marker in rows:
        if marker.startswith("CAUTION") and len(numbers) == 3:
            if marker == TCAUTION:
                t = float(numbers[heading.index("T_C")])
                tlimit[reaction] = min(t, tlimit.get(reaction, t))
            elif marker == PCAUTION:
                plimit.add(reaction)
    lines = iter(records)
    for reaction, heading, numbers, marker in rows:
        if marker.startswith("CAUTION") and len(numbers) == 3:
            continue
        rec = next(lines, None)
        if rec is None:
            problems.append("CSV ends before the row %s" % numbers)
            break
        if int(rec["reaction"]) != reaction:
            problems.append("reaction %s for a row of reaction %d" % (rec["reaction"], reaction))
        cells = [rec[name] for name in heading] + [rec[p] for p in PROPS]
        given = [c for c in cells if c != ""]
        # A marker row leaves out state values it has no value for (a blank pressure column).
        if numbers != given[: len(numbers)] or len(given) != len(numbers):
            problems.append("values %s in the CSV, %s in the table" % (given, numbers))
        parts = [marker] if marker else []
        if len(numbers) > 3:  # a row with values
            if reaction in tlimit and float(rec["T_C"]) >= tlimit[reaction]:
                parts.append(TCAUTION)
            if reaction in plimit and float(rec["P_bar"]) > 10000.0:
                parts.append(PCAUTION)
        status = "; ".join(" ".join(p.split()) for p in parts) or "ok"
        if rec["status"] != status:
            problems.append("status %r in the CSV, %r in the table" % (rec["status"], status))
        sigma = rec["sigma_logK"]
        if sigma and (rec["logK"] == "" or not float(sigma) > 0.0):
            problems.append("sigma_logK %r with log K %r" % (sigma, rec["logK"]))
    if next(lines, None) is not None:
        problems.append("CSV rows beyond the table rows")
    for p in problems[:10]:
        print(p)
    print(len(records), "rows")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
