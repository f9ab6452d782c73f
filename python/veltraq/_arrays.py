"""Broadcasting of the numeric arguments and the shaping of results, as numpy does it."""

import numpy as np


class Broadcast:
    """Arguments broadcast against each other, flattened for one call into the library."""

    def __init__(self, **named):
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
        flat = np.asarray(flat)
        if self.scalar:
            return flat.reshape(-1)[0].item()
        return flat.reshape(self.shape)

    def columns(self, matrix, names):
        """The columns of a (points, len(names)) matrix by name, each shaped as out() shapes."""
        if self.scalar:
            return dict(zip(names, matrix[0].tolist()))
        cols = np.ascontiguousarray(np.asarray(matrix).T)
        return {name: cols[j].reshape(self.shape) for j, name in enumerate(names)}

    def status(self, messages):
        """The status of each point: "ok" or why it has no value.  An array of Python strings
        (dtype object), so that one long message does not widen every element."""
        words = ["ok" if not m else m for m in messages]
        if self.scalar:
            return words[0]
        status = np.empty(len(words), dtype=object)
        status[:] = words
        return status.reshape(self.shape)


class Record:
    """A read-only set of named results."""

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

    def __dir__(self):
        return list(self._values) + ["as_dict"]

    def as_dict(self):
        """The values by name."""
        return dict(self._values)

    def __repr__(self):
        shown = ", ".join("%s=%s" % (k, _short(v)) for k, v in list(self._values.items())[:6])
        return "%s(%s, ...)" % (self._kind, shown)


def _short(v):
    if isinstance(v, np.ndarray):
        return "array%s" % (v.shape,)
    if isinstance(v, float):
        return "%.6g" % v
    return repr(v)
