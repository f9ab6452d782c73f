"""Broadcasting of the numeric arguments and the shaping of results, as numpy does it."""

import numpy as np


# Numbers taken as they are by a call whose every argument is one of them: the scalar path,
# which builds the one-element arrays for the library without numpy's broadcasting.
_NUMBERS = (float, int, np.floating, np.integer)

# The largest thread count handed to the library; it takes any count beyond four per core as
# four per core, so a larger request loses nothing by being cut to this first.
_THREADS_MAX = 2**31 - 1


def thread_count(threads):
    """The threads= keyword checked: a whole number, 0 (all cores) or more; bool refused."""
    if isinstance(threads, (bool, np.bool_)) or not isinstance(threads, (int, np.integer)) or threads < 0:
        raise ValueError("threads: a whole number, 0 (all cores) or more, is expected, not %r" % (threads,))
    return int(min(threads, _THREADS_MAX))


class Broadcast:
    """Arguments broadcast against each other, flattened for one call into the library."""

    def __init__(self, **named):
        if all(isinstance(v, _NUMBERS) for v in named.values()):
            self.shape = ()
            self.scalar = True
            self.flat = {n: np.array((float(v),)) for n, v in named.items()}
            return
        arrays = {}
        for name, value in named.items():
            try:
                arrays[name] = np.asarray(value, dtype=float)
            except (TypeError, ValueError):
                raise ValueError("%s: a number or an array of numbers is expected, not %r" % (name, value)) from None
        try:
            shaped = np.broadcast_arrays(*arrays.values())
        except ValueError:
            shapes = ", ".join("%s %s" % (n, a.shape) for n, a in arrays.items())
            raise ValueError("the arguments cannot be broadcast together: %s" % shapes) from None
        self.shape = shaped[0].shape
        self.scalar = all(a.ndim == 0 for a in arrays.values())
        self.flat = {n: np.ascontiguousarray(a, dtype=float).reshape(-1) for n, a in zip(arrays, shaped)}

    def __getitem__(self, name):
        return self.flat[name]

    def out(self, flat):
        """A result in the broadcast shape: a float (or bool) for scalar input."""
        if self.scalar:
            x = flat[0] if isinstance(flat, np.ndarray) and flat.ndim == 1 else np.asarray(flat).reshape(-1)[0]
            return x.item()
        return np.asarray(flat).reshape(self.shape)

    def columns(self, matrix, names):
        """The columns of a (points, len(names)) matrix by name, each shaped as out() shapes."""
        if self.scalar:
            return dict(zip(names, matrix[0].tolist()))
        cols = np.ascontiguousarray(np.asarray(matrix).T)
        return {name: cols[j].reshape(self.shape) for j, name in enumerate(names)}

    def term(self, a, k):
        """The k-th term's part of a per-term result: a[:, k] (its points)."""
        return a[:, k]

    def status(self, messages):
        """The status of each point: "ok" or why it has no value.  An array of Python strings
        (dtype object), so that one long message does not widen every element."""
        words = ["ok" if not m else m for m in messages]
        if self.scalar:
            return words[0]
        status = np.empty(len(words), dtype=object)
        status[:] = words
        return status.reshape(self.shape)


class One:
    """The shaping of the results of one state given by plain numbers (the scalar path), as
    Broadcast shapes them for scalar input: the library's binding gives the one state's values
    as Python floats, bools and strings already."""

    shape = ()
    scalar = True

    @staticmethod
    def out(value):
        return value

    @staticmethod
    def columns(row, names):
        return dict(zip(names, row))

    @staticmethod
    def term(a, k):
        return a[k]

    @staticmethod
    def status(message):
        return message or "ok"


class Record:
    """A read-only set of named results (names beginning with "_" are kept for the package)."""

    __slots__ = ("_values",)
    _kind = "Record"

    def __init__(self, values):
        object.__setattr__(self, "_values", dict(values))

    def __getattr__(self, name):
        try:
            return self._values[name]
        except KeyError:
            raise AttributeError("%s has no attribute %r" % (self._kind, name)) from None

    def __setattr__(self, name, value):
        raise AttributeError("%s is read-only" % self._kind)

    def _public(self):
        return {k: v for k, v in self._values.items() if not k.startswith("_")}

    def __dir__(self):
        return list(self._public()) + ["as_dict"]

    def as_dict(self):
        """The values by name."""
        return self._public()

    def __repr__(self):
        shown = ", ".join("%s=%s" % (k, _short(v)) for k, v in list(self._public().items())[:6])
        return "%s(%s, ...)" % (self._kind, shown)


class Table(Record):
    """Results at states that read as a table: one row per state, the states of a grid in C
    order (numpy's reshape(-1)).  as_dict(flat=True) gives the columns as one-dimensional
    arrays; to_dataframe() the same as a pandas DataFrame (pandas is imported then).  T, P and
    the density of a state without a value are those asked for, where it was asked for them."""

    __slots__ = ()
    _kind = "Table"

    def _columns(self):
        """The table's columns by name (floats or arrays of the broadcast shape)."""
        raise NotImplementedError

    def _filled(self, name, value):
        given = self._values.get("_given", {}).get(name)
        if given is None:
            return value
        value = np.asarray(value, dtype=float)
        return np.where(np.isnan(value), given, value)

    @property
    def units(self):
        """The units of the values: "classic" or "SI"."""
        return self._values.get("_units", "classic")

    def __dir__(self):
        return super().__dir__() + ["to_dataframe", "units"]

    def as_dict(self, flat=False):
        """The values by name; flat=True: the table's columns, each a one-dimensional array with
        one element per state (a scalar call gives one element)."""
        if not flat:
            return super().as_dict()
        return {name: flatten(self._filled(name, v)) for name, v in self._columns().items()}

    def to_dataframe(self):
        """The table as a pandas DataFrame: one row per state, one column per value."""
        import pandas as pd

        return pd.DataFrame(self.as_dict(flat=True))


def flatten(value):
    """A value of a result as a one-dimensional array (strings as dtype object)."""
    if isinstance(value, str):
        out = np.empty(1, dtype=object)
        out[0] = value
        return out
    return np.asarray(value).reshape(-1)


def merged(result, given):
    """The library's values of a quantity the caller gave (T, P, density), with the caller's own
    numbers where they agree to rounding, so that converted units return the numbers given."""
    if isinstance(result, float) and isinstance(given, float):  # a scalar call
        return given if abs(result - given) <= 1e-9 * max(1.0, abs(given)) else result
    result = np.asarray(result, dtype=float)
    given = np.broadcast_to(np.asarray(given, dtype=float), result.shape)
    close = np.abs(result - given) <= 1e-9 * np.maximum(1.0, np.abs(given))
    out = np.where(close, given, result)
    return out.item() if out.ndim == 0 else out


def _short(v):
    if isinstance(v, np.ndarray):
        return "array%s" % (v.shape,)
    if isinstance(v, float):
        return "%.6g" % v
    return repr(v)
