"""Curves of reaction properties with matplotlib."""

import numpy as np

__all__ = ["plot", "QUANTITIES", "BOUNDARY"]

# Axis titles of the properties a curve can show.
QUANTITIES = {
    "logK": "log K",
    "dG": "ΔG (cal/mol)",
    "dH": "ΔH (cal/mol)",
    "dS": "ΔS (cal/(mol K))",
    "dV": "ΔV (cm³/mol)",
    "dCp": "ΔCp (cal/(mol K))",
}


def _isobar_label(P):
    if isinstance(P, str):
        return "Psat"
    return "%g bar" % P


# The properties whose standard deviation a band can show: the field of each.
_SIGMAS = {"logK": "sigma_logK", "dG": "sigma_dG", "dH": "sigma_dG"}
# Opacity of a band of one standard deviation about its curve.
_BAND_ALPHA = 0.25


def _band(ax, x, y, s, line):
    """Shade y ± s about a drawn line y(x) in its colour."""
    ax.fill_between(x, y - s, y + s, color=line.get_color(), alpha=_BAND_ALPHA, linewidth=0)


# The quantity that draws a boundary: the pressure of a given log K against temperature.
BOUNDARY = "boundary"


def plot(reactions, T, P="Psat", quantity="logK", ax=None, sigma=False, logK=0.0, **style):
    """Draw quantity of one reaction or a list of them against temperature T (°C, an array),
    one labelled curve per reaction and per isobar.  P is a pressure (bar), "Psat" or a list of
    them.  Reactions may be Reaction objects or equations.  sigma=True shades a band of one
    standard deviation about each curve of logK, dG or dH (from the covariance of the enthalpies
    of formation; none where a species has no entry).  quantity="boundary" draws the boundary
    of each reaction instead, the lowest pressure (bar) at which log K = logK (0 by default) at
    each T, with P the bracket of the search (Pmin, Pmax) (default: the reaction's
    pressure_bracket()); sigma=True shades its band of one standard deviation in pressure.
    Extra keywords go to ax.plot.  Returns the axes (a new figure's when ax is None)."""
    if quantity == BOUNDARY:
        return _boundaries(reactions, T, None if isinstance(P, str) else P, logK, ax, sigma, style)
    if quantity not in QUANTITIES:
        raise ValueError("quantity must be one of %s, not %r" % (", ".join(list(QUANTITIES) + [BOUNDARY]), quantity))
    if sigma and quantity not in _SIGMAS:
        raise ValueError("sigma: a band is drawn for %s, not %s" % (", ".join(_SIGMAS), quantity))
    reactions = _reactions(reactions)
    isobars = [P] if isinstance(P, str) or np.ndim(P) == 0 else list(P)
    T = np.asarray(T, dtype=float)
    if ax is None:
        import matplotlib.pyplot as plt

        _, ax = plt.subplots()
    for r in reactions:
        for p in isobars:
            props = r.properties(T, p)
            if len(reactions) > 1 and len(isobars) > 1:
                label = "%s, %s" % (r.equation, _isobar_label(p))
            elif len(reactions) > 1:
                label = r.equation
            else:
                label = _isobar_label(p)
            (line,) = ax.plot(T, getattr(props, quantity), label=label, **style)
            if sigma:
                _band(ax, T, np.asarray(getattr(props, quantity)), np.asarray(getattr(props, _SIGMAS[quantity])), line)
    ax.set_xlabel("T (°C)")
    ax.set_ylabel(QUANTITIES[quantity])
    if len(reactions) == 1:
        ax.set_title(reactions[0].equation)
    ax.legend()
    return ax


def _reactions(reactions):
    from ._reaction import Reaction

    if isinstance(reactions, (Reaction, str)):
        reactions = [reactions]
    reactions = [r if isinstance(r, Reaction) else Reaction(r) for r in reactions]
    if not reactions:
        raise ValueError("plot: no reaction given")
    return reactions


def _boundaries(reactions, T, bracket, logK, ax, sigma, style):
    """The boundary log K = logK of each reaction in the P-T plane, with its band if asked."""
    reactions = _reactions(reactions)
    T = np.asarray(T, dtype=float)
    if ax is None:
        import matplotlib.pyplot as plt

        _, ax = plt.subplots()
    for r in reactions:
        P, s = r.pressure_at(logK, T, P=bracket, return_sigma=True)
        label = r.equation if len(reactions) > 1 else "log K = %g" % logK
        (line,) = ax.plot(T, P, label=label, **style)
        if sigma:
            _band(ax, T, np.asarray(P), np.asarray(s), line)
    ax.set_xlabel("T (°C)")
    ax.set_ylabel("P (bar)")
    if len(reactions) == 1:
        ax.set_title(reactions[0].equation)
    ax.legend()
    return ax
