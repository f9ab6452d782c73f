#!/usr/bin/env python3
# Review aid for regenerated golden files: compares every golden file of the working tree with
# its version at a git revision, column by column, and prints for each file that differs which
# columns moved and by how much at most.  Text that is not a number must not differ at all, nor
# the length of a line, the number of lines or of fields: such a difference is reported as STRUCTURE and the exit
# status is 1.
# Usage: python3 scripts/golden_columns.py REV [DIR ...]   (default DIR: tests/e2e/fixtures)
# Columns are named from the table headings of tabulation files (12-character fields), from the
# file suffix of x-y plot files (.kxy log K, .gxy dG, .hxy dH, .sxy dS, .vxy dV, .cxy dCp,
# .uxy the univariant T or P) and as "x" for their first column.
import os, re, subprocess, sys

NUM = re.compile(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[EeDd][-+]?\d+)?")
SUFFIX = {".kxy": "logK", ".gxy": "dG", ".hxy": "dH", ".sxy": "dS", ".vxy": "dV",
          ".cxy": "dCp", ".uxy": "T or P found", ".axy": "axis", ".dxy": "density"}


def git_show(rev, path):
    r = subprocess.run(["git", "show", f"{rev}:{path}"], capture_output=True)
    return r.stdout.decode("latin-1") if r.returncode == 0 else None


def shape(line):
    """The line with its numbers taken out and its blanks collapsed."""
    return re.sub(r"\s+", " ", NUM.sub("#", line))


def tab_columns(header1, header2):
    """Names of the 12-character fields from the two heading lines of a property table."""
    n = max(len(header1), len(header2)) // 12 + 1
    names = []
    for k in range(n):
        a = header1[12 * k:12 * k + 12].strip() if k * 12 < len(header1) else ""
        b = header2[12 * k:12 * k + 12].strip() if k * 12 < len(header2) else ""
        names.append((a + " " + b).strip() or f"field {k + 1}")
    return names


def compare(path, old, new, moved):
    """Adds to moved[(path, column)] the largest change; returns structural differences."""
    problems = []
    ol, nl = old.splitlines(), new.splitlines()
    if len(ol) != len(nl):
        return [f"{path}: {len(ol)} lines, now {len(nl)}"]
    ext = os.path.splitext(path)[1]
    h1 = h2 = ""
    for i, (a, b) in enumerate(zip(ol, nl)):
        if "LOG K" in a and "DELTA" not in a and "(cal)" in a:
            h2, h1 = a, ol[i - 1]
        if a == b:
            continue
        if len(a) != len(b) or shape(a) != shape(b):
            problems.append(f"{path}:{i + 1}: text differs:\n  - {a}\n  + {b}")
            continue
        na = [(m.end() - 1, m.group()) for m in NUM.finditer(a)]  # fields are right-aligned
        nb = [m.group() for m in NUM.finditer(b)]
        for (pos, x), y in zip(na, nb):
            if x == y:
                continue
            if ext == ".tab":
                names = tab_columns(h1, h2)
                col = names[min(pos // 12, len(names) - 1)]
            else:
                col = "x" if pos == min(p for p, _ in na) else SUFFIX.get(ext, ext)
            fx, fy = (float(v.replace("D", "E").replace("d", "e")) for v in (x, y))
            key = (path, col)
            moved[key] = max(moved.get(key, 0.0), abs(fy - fx))
    return problems


def main():
    rev = sys.argv[1]
    dirs = sys.argv[2:] or ["tests/e2e/fixtures"]
    moved, problems, files = {}, [], 0
    for d in dirs:
        for root, _, names in os.walk(d):
            for n in sorted(names):
                p = os.path.join(root, n)
                old = git_show(rev, p)
                new = open(p, encoding="latin-1", newline="").read()
                if old is None:
                    problems.append(f"{p}: new file")
                    continue
                files += 1
                if old != new:
                    problems += compare(p, old, new, moved)
    for (p, col), v in sorted(moved.items()):
        print(f"{p}: {col}: largest change {v:.6g}")
    for s in problems:
        print("STRUCTURE", s)
    print(f"{files} files compared, {len({p for p, _ in moved})} with changed numbers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
