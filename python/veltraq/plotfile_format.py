"""Reading the x-y plot files that the veltraq calculator writes.

Two layouts exist.  The generic one holds one property per file, as blocks of x-y pairs under a
heading per isopleth (or per log K value of a univariant run, or one block per reaction along
the saturation curve).  The KaleidaGraph one holds one reaction per file as a matrix: x in the
first column and one column per isopleth (or per log K value), or, along the saturation curve,
one column per property.  A matrix cell of exactly zero is a point without a value (the
calculator leaves such cells empty in its buffer).

`read(path)` gives a list of `Panel`s, each a set of labelled `Curve`s that share their axes.
"""

import re
from dataclasses import dataclass, field

import numpy as np

__all__ = ["Curve", "Panel", "read", "parse"]


@dataclass
class Curve:
    label: str
    x: np.ndarray
    y: np.ndarray


@dataclass
class Panel:
    title: str
    xlabel: str
    ylabel: str
    curves: list = field(default_factory=list)


_REACTION = re.compile(r"^ REACTION +(\d+)\s*$")
_TITLE = re.compile(r"^ TITLE: ?(.*)$")
# Generic block headings: an isopleth, a log K value of a univariant run, a saturation block.
_ISOPLETH = re.compile(r"^ (.{10}) = (.{10}) ; (.{10}), (.*)$")
_LOGK = re.compile(r"^ LOG K = (.{12}) ; (.{10}), (.{10}) = ?$")
_SATBLOCK = re.compile(r"^ ([^ ].{9}), (.*)$")
# KaleidaGraph matrix headings: the grid line and the column names.
_GRID = re.compile(r"^ (.)-(.|logK) grid: (.*)$")
_ISOCOLUMN = re.compile(r"  (.{7}) =(.{11})")
_LOGKCOLUMN = re.compile(r"  (.)\(logK =(.{11})\)")


def _number(text):
    """A number written by the calculator, shortened for a label (500.0000 -> 500)."""
    return "%g" % float(text)


def _numbers(line):
    """The values of a data line, or None when the line is not all numbers."""
    fields = line.split()
    if not fields:
        return None
    try:
        return [float(f) for f in fields]
    except ValueError:
        return None


def _axis(name):
    """An axis title from a column name: 'TEMP(degC)' -> 'TEMP (degC)'."""
    name = name.strip()
    return re.sub(r"(?<=\w)\(", " (", name, count=1)


class _Reaction:
    def __init__(self, number):
        self.number = number
        self.title = ""
        self.generic = []  # [label, xname, yname, xs, ys] per block
        self.matrix = None  # {"grid", "xname", "columns", "rows"}


def _sections(lines):
    """The reactions of a file, with their raw blocks or matrix."""
    reactions = []
    current = None
    block = None
    for raw in lines:
        line = raw.rstrip("\r\n")
        m = _REACTION.match(line)
        if m:
            current = _Reaction(int(m.group(1)))
            reactions.append(current)
            block = None
            continue
        if current is None or not line.strip():
            continue
        m = _TITLE.match(line)
        if m and not current.title:
            current.title = m.group(1).strip()
            continue
        values = _numbers(line)
        if values is not None:
            if current.matrix is not None and current.matrix["columns"] is not None:
                current.matrix["rows"].append(values)
            elif block is not None and len(values) == 2:
                block[3].append(values[0])
                block[4].append(values[1])
            else:
                raise ValueError("numbers outside a block: %r" % line.strip())
            continue
        m = _GRID.match(line)
        if m:
            current.matrix = {"grid": m.group(3).strip(), "xname": None, "columns": None, "rows": []}
            continue
        if current.matrix is not None and current.matrix["columns"] is None:
            _matrix_heading(current.matrix, line)
            continue
        m = _ISOPLETH.match(line)
        if m:
            block = ["%s = %s" % (m.group(1).strip(), _number(m.group(2))), m.group(3), m.group(4), [], []]
            current.generic.append(block)
            continue
        m = _LOGK.match(line)
        if m:
            block = ["log K = %s" % _number(m.group(1)), m.group(2), m.group(3), [], []]
            current.generic.append(block)
            continue
        m = _SATBLOCK.match(line)
        if m:
            block = [None, m.group(1), m.group(2), [], []]
            current.generic.append(block)
            continue
        # A saturation matrix has no grid line: its column heading comes first.
        if current.matrix is None and re.match(r"^\S.{6}  \S", line):
            current.matrix = {"grid": None, "xname": None, "columns": None, "rows": []}
            _matrix_heading(current.matrix, line)
            continue
        raise ValueError("unrecognised line: %r" % line.strip())
    return reactions


def _matrix_heading(matrix, line):
    """The x name and the column labels of a KaleidaGraph matrix."""
    matrix["xname"] = line[:7].strip()
    rest = line[7:]
    iso = _ISOCOLUMN.findall(rest)
    logk = _LOGKCOLUMN.findall(rest)
    if iso:
        matrix["columns"] = ["%s = %s" % (n.strip(), _number(v)) for n, v in iso]
        matrix["kind"] = "isopleth"
    elif logk:
        matrix["columns"] = ["log K = %s" % _number(v) for _, v in logk]
        matrix["kind"] = "logk"
    else:
        matrix["columns"] = [c for c in re.split(r"\s{2,}", rest.strip()) if c]
        matrix["kind"] = "properties"


def _matrix_panels(reaction):
    m = reaction.matrix
    rows = m["rows"]
    ncol = len(m["columns"])
    data = np.full((len(rows), ncol + 1), np.nan)
    for i, r in enumerate(rows):
        n = min(len(r), ncol + 1)
        data[i, :n] = r[:n]
    x = data[:, 0] if len(rows) else np.empty(0)
    title = reaction.title
    if m["kind"] == "properties":
        panels = []
        for j, name in enumerate(m["columns"]):
            y = data[:, j + 1] if len(rows) else np.empty(0)
            keep = y != 0.0
            panels.append(Panel(title, _axis(m["xname"]), _axis(name), [Curve(name, x[keep], y[keep])]))
        return panels
    panel = Panel(title, _axis(m["xname"]), _axis(m["grid"]))
    for j, name in enumerate(m["columns"]):
        y = data[:, j + 1] if len(rows) else np.empty(0)
        keep = y != 0.0
        panel.curves.append(Curve(name, x[keep], y[keep]))
    return [panel]


def _generic_panels(reactions):
    blocks = [(r, b) for r in reactions for b in r.generic]
    if not blocks:
        return []
    single = all(len(r.generic) <= 1 for r in reactions)
    if single:
        # One block per reaction (saturation curve): every reaction in one panel.
        _, first = blocks[0]
        panel = Panel("", _axis(first[1]), _axis(first[2]))
        for r, b in blocks:
            label = r.title if b[0] is None else "%s, %s" % (r.title, b[0])
            panel.curves.append(Curve(label, np.array(b[3]), np.array(b[4])))
        return [panel]
    panels = []
    for r in reactions:
        if not r.generic:
            continue
        first = r.generic[0]
        panel = Panel(r.title, _axis(first[1]), _axis(first[2]))
        for b in r.generic:
            panel.curves.append(Curve(b[0] or r.title, np.array(b[3]), np.array(b[4])))
        panels.append(panel)
    return panels


def parse(lines):
    """The panels of a plot file given as its lines."""
    reactions = _sections(lines)
    if not reactions:
        raise ValueError("no REACTION section: not an x-y plot file of veltraq")
    panels = _generic_panels(reactions)
    for r in reactions:
        if r.matrix is not None and r.matrix["columns"] is not None:
            panels.extend(_matrix_panels(r))
    return panels


def read(path):
    """The panels of the plot file at path; ValueError when it is not one."""
    with open(path, "r", encoding="latin-1", newline="") as f:
        text = f.read()
    try:
        return parse(text.splitlines())
    except ValueError as e:
        raise ValueError("%s: %s" % (path, e)) from None
