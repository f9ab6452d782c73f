"""Curves of reaction properties with matplotlib."""

import numpy as np

__all__ = ["plot", "QUANTITIES"]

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


def _band(ax, x, y, s, line, horizontal=False):
    """Shade y ± s about a drawn line in its colour (a band along y(x); horizontal: x(y))."""
    lo, hi = y - s, y + s
    if horizontal:
        ax.fill_betweenx(x, lo, hi, color=line.get_color(), alpha=_BAND_ALPHA, linewidth=0)
    else:
        ax.fill_between(x, lo, hi, color=line.get_color(), alpha=_BAND_ALPHA, linewidth=0)


def plot(reactions, T, P="Psat", quantity="logK", ax=None, sigma=False, **style):
    """Draw quantity of one reaction or a list of them against temperature T (°C, an array),
    one labelled curve per reaction and per isobar.  P is a pressure (bar), "Psat" or a list of
    them.  Reactions may be Reaction objects or equations.  sigma=True shades a band of one
    standard deviation about each curve of logK, dG or dH (from the covariance of the enthalpies
    of formation; none where a species has no entry).  Extra keywords go to ax.plot.  Returns
    the axes (a new figure's when ax is None)."""
    from ._reaction import Reaction

    if quantity not in QUANTITIES:
        raise ValueError("quantity must be one of %s, not %r" % (", ".join(QUANTITIES), quantity))
    if sigma and quantity not in _SIGMAS:
        raise ValueError("sigma: a band is drawn for %s, not %s" % (", ".join(_SIGMAS), quantity))
    if isinstance(reactions, (Reaction, str)):
        reactions = [reactions]
    reactions = [r if isinstance(r, Reaction) else Reaction(r) for r in reactions]
    if not reactions:
        raise ValueError("plot: no reaction given")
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
