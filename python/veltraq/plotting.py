"""Curves of reaction properties with matplotlib, marking the states whose values carry a caution
and shading those without a value."""

import textwrap

import numpy as np

from ._reaction import Reaction
from ._units import is_si, label as unit_label

__all__ = ["plot", "QUANTITIES", "CAUTION_MARKS", "BOUNDARY"]

# Axis titles of the properties a curve can show: (title, kind of unit).
QUANTITIES = {
    "logK": ("log K", None),
    "dG": ("ΔG", "energy"),
    "dH": ("ΔH", "energy"),
    "dS": ("ΔS", "entropy"),
    "dV": ("ΔV", "volume"),
    "dCp": ("ΔCp", "entropy"),
}

# How each caution is marked (an open marker on the curve), its legend text, and the quantities
# it bears on: log K and ΔG hold where only those are reliable, and ΔCp alone loses its meaning
# near a phase transition.
CAUTION_MARKS = {
    "delta_G_only": ("o", "caution: only log K and ΔG hold (charged species, > 350 °C, < 1000 bar)",
                     ("dH", "dS", "dV", "dCp")),
    "near_transition": ("D", "caution: within 25 K of a phase transition", ("dCp",)),
    "beyond_T_limit": ("^", "caution: above the Cp limit of a mineral or gas", tuple(QUANTITIES)),
    "beyond_P_limit": ("v", "caution: above 10 kbar", tuple(QUANTITIES)),
    "incomplete_data": ("s", "caution: species data incomplete (taken as 0)", tuple(QUANTITIES)),
}

# The properties whose standard deviation a band can show: the field of each.
_SIGMAS = {"logK": "sigma_logK", "dG": "sigma_dG", "dH": "sigma_dG"}
# Opacity of a band of one standard deviation about its curve.
_BAND_ALPHA = 0.25

PSAT_TEXT = "Psat: the liquid on the saturation curve, 1 bar below the boiling point at 1 bar"
NO_SIGMA_TEXT = "no σ band where a species has no covariance entry (sigma NaN)"
LEGEND_WIDTH = 34  # characters of a line of the explanations


# The quantity that draws a boundary: the pressure of a given log K against temperature.
BOUNDARY = "boundary"


def _band(ax, x, y, s, line):
    """Shade y ± s about a drawn line y(x) in its colour."""
    ax.fill_between(x, y - s, y + s, color=line.get_color(), alpha=_BAND_ALPHA, linewidth=0)


def _is_psat(P):
    return isinstance(P, str) and P.strip().lower() == "psat"


def _isobar_label(P, si):
    if _is_psat(P):
        return "Psat"
    return "%g %s" % (P, unit_label("P", si))


def _runs(mask):
    """(first, last) index of each run of True in a boolean array."""
    edges = np.flatnonzero(np.diff(np.concatenate(([0], mask.astype(np.int8), [0]))))
    return list(zip(edges[::2], edges[1::2] - 1))


def _span(T, i, j):
    """The temperature span of points i..j, reaching half way to their neighbours."""
    lo = T[i] - (T[i] - T[i - 1]) / 2 if i > 0 else T[i]
    hi = T[j] + (T[j + 1] - T[j]) / 2 if j + 1 < len(T) else T[j]
    if lo == hi:  # a lone point
        step = (T[-1] - T[0]) / max(len(T) - 1, 1) / 2 or 0.5
        lo, hi = lo - step, hi + step
    return lo, hi


def plot(reactions, T, P="Psat", quantity="logK", ax=None, sigma=False, *, units="classic", logK=0.0, **style):
    """Draw quantity of one reaction or a list of them against temperature T (°C, or K with
    units="SI"; an increasing array), one labelled curve per reaction and per isobar.  P is a
    pressure (bar, or Pa with units="SI"), "Psat" or a list of them.  Reactions may be
    Reaction objects or equations.  States without a value are shaded in the curve's colour,
    states whose value carries a caution bearing on the quantity are marked with open markers,
    each with a legend entry.  A curve without a value at any of its states raises ValueError
    with the reason.  sigma=True shades a band of one standard deviation about each curve of
    logK, dG or dH (from the covariance of the enthalpies of formation; none where a species
    has no entry, which a legend entry then says).  quantity="boundary" draws the boundary of each reaction instead: the lowest
    pressure at which log K = logK (0 by default) at each T, with P the bracket of the search
    (Pmin, Pmax) (default: the reaction's pressure_bracket()), NaN where there is none; sigma=True
    shades its band of one standard deviation in pressure.  Extra keywords go to ax.plot.
    Returns the axes (a new figure's, with a layout that keeps every label inside, when ax is
    None)."""
    if quantity == BOUNDARY:
        return _boundaries(reactions, T, None if isinstance(P, str) else P, logK, ax, sigma, units, style)
    if quantity not in QUANTITIES:
        raise ValueError("quantity must be one of %s, not %r" % (", ".join(list(QUANTITIES) + [BOUNDARY]), quantity))
    if sigma and quantity not in _SIGMAS:
        raise ValueError("sigma: a band is drawn for %s, not %s" % (", ".join(_SIGMAS), quantity))
    si = is_si(units)
    reactions = _reactions(reactions)
    isobars = [P] if isinstance(P, str) or np.ndim(P) == 0 else list(P)
    T = np.asarray(T, dtype=float).reshape(-1)
    if T.size == 0:
        raise ValueError("plot: no temperature given")
    if T.size > 1 and np.any(np.diff(T) <= 0):
        raise ValueError("plot: the temperatures must increase")

    # Compute every curve first, so that a curve without any value draws nothing.
    curves = []
    for r in reactions:
        for p in isobars:
            props = r.properties(T, p, units=units)
            status = np.asarray(props.status, dtype=object).reshape(-1)
            ok = status == "ok"
            if not ok.any():
                raise ValueError("plot: %s at %s has no value from %g to %g %s: %s" % (
                    r.equation, _isobar_label(p, si), T[0], T[-1], unit_label("T", si), status[0]))
            curves.append((r, p, props, ok))

    if ax is None:
        import matplotlib.pyplot as plt

        _, ax = plt.subplots(layout="constrained")
    elif ax.figure.get_layout_engine() is None:
        ax.figure.set_layout_engine("constrained")

    missing = no_sigma = False
    cautions = set()
    for r, p, props, ok in curves:
        if len(reactions) > 1 and len(isobars) > 1:
            label = "%s, %s" % (r.equation, _isobar_label(p, si))
        elif len(reactions) > 1:
            label = r.equation
        else:
            label = _isobar_label(p, si)
        y = np.asarray(getattr(props, quantity), dtype=float).reshape(-1)
        line = ax.plot(T, y, label=label, **style)[0]
        colour = line.get_color()
        if sigma:
            s = np.asarray(getattr(props, _SIGMAS[quantity]), dtype=float).reshape(-1)
            _band(ax, T, y, s, line)
            no_sigma = no_sigma or bool(np.isnan(s[ok]).any())
        for i, j in _runs(~ok):
            ax.axvspan(*_span(T, i, j), color=colour, alpha=0.12, linewidth=0)
            missing = True
        lone = [i for i, j in _runs(ok) if i == j]  # a value between states without one: a dot
        if lone:
            ax.plot(T[lone], y[lone], linestyle="none", marker=".", color=colour)
        for name, (marker, _, bears_on) in CAUTION_MARKS.items():
            if quantity not in bears_on:
                continue
            flagged = ok & np.asarray(getattr(props.cautions, name), dtype=bool).reshape(-1)
            if flagged.any():
                ax.plot(T[flagged], y[flagged], linestyle="none", marker=marker, markersize=5, color=colour,
                        markerfacecolor="none", markeredgecolor=colour)
                cautions.add(name)

    ax.set_xlabel("T (%s)" % unit_label("T", si))
    title, kind = QUANTITIES[quantity]
    ax.set_ylabel(title if kind is None else "%s (%s)" % (title, unit_label(kind, si)))
    heading = []
    if len(reactions) == 1:
        heading.append(reactions[0].equation)
    if len(isobars) == 1:
        heading.append("at " + _isobar_label(isobars[0], si))
    if heading:
        title_artist = ax.set_title(", ".join(heading), fontsize="medium")
        # Wrapped to the width of the axes (a character is about 0.6 of the font size wide).
        inches = ax.get_position().width * ax.figure.get_figwidth()
        width = max(20, int(inches * 72 / (0.6 * title_artist.get_fontsize())))
        title_artist.set_text("\n".join(textwrap.wrap(", ".join(heading), width)))

    # The entries of the marks, kept with the axes so that later curves on them keep them.
    from matplotlib.lines import Line2D
    from matplotlib.patches import Patch

    shown = getattr(ax, "_veltraq_marks", set())
    if missing:
        shown.add("missing")
    shown.update(cautions)
    if no_sigma:
        shown.add("no_sigma")
    if any(_is_psat(p) for p in isobars):
        shown.add("psat")
    ax._veltraq_marks = shown
    extra = []
    if "missing" in shown:
        extra.append(Patch(facecolor="0.5", alpha=0.3, label="no value (see the status)"))
    for name, (marker, text, _) in CAUTION_MARKS.items():
        if name in shown:
            extra.append(Line2D([], [], linestyle="none", marker=marker, markerfacecolor="none",
                                markeredgecolor="0.3", label=text))
    if "psat" in shown:
        extra.append(Line2D([], [], linestyle="none", label=PSAT_TEXT))
    if "no_sigma" in shown:
        extra.append(Line2D([], [], linestyle="none", label=NO_SIGMA_TEXT))
    handles, labels = ax.get_legend_handles_labels()
    if extra:
        # The explanations beside the axes, so that they hide no curve; the layout makes room.
        texts = labels + ["\n".join(textwrap.wrap(h.get_label(), LEGEND_WIDTH)) for h in extra]
        ax.legend(handles + extra, texts, fontsize="small", loc="upper left", bbox_to_anchor=(1.02, 1.0),
                  borderaxespad=0.0)
    else:
        ax.legend(handles, labels, fontsize="small")
    return ax


def _reactions(reactions):
    """The reactions to draw as a list of Reaction: one or several, each a Reaction or an
    equation.  Errors: none given."""
    if isinstance(reactions, (Reaction, str)):
        reactions = [reactions]
    reactions = [r if isinstance(r, Reaction) else Reaction(r) for r in reactions]
    if not reactions:
        raise ValueError("plot: no reaction given")
    return reactions


def _boundaries(reactions, T, bracket, logK, ax, sigma, units, style):
    """The boundary log K = logK of each reaction in the P-T plane, with its band if asked."""
    si = is_si(units)
    reactions = _reactions(reactions)
    T = np.asarray(T, dtype=float).reshape(-1)
    if ax is None:
        import matplotlib.pyplot as plt

        _, ax = plt.subplots(layout="constrained")
    no_sigma = False
    for r in reactions:
        P, s = r.pressure_at(logK, T, P=bracket, return_sigma=True, units=units)
        label = r.equation if len(reactions) > 1 else "log K = %g" % logK
        line = ax.plot(T, P, label=label, **style)[0]
        if sigma:
            P, s = np.asarray(P, dtype=float).reshape(-1), np.asarray(s, dtype=float).reshape(-1)
            _band(ax, T, P, s, line)
            no_sigma = no_sigma or bool(np.isnan(s[np.isfinite(P)]).any())
    ax.set_xlabel("T (%s)" % unit_label("T", si))
    ax.set_ylabel("P (%s)" % unit_label("P", si))
    if len(reactions) == 1:
        ax.set_title(reactions[0].equation, fontsize="medium")
    handles, labels = ax.get_legend_handles_labels()
    if no_sigma:
        from matplotlib.lines import Line2D

        handles.append(Line2D([], [], linestyle="none", label=NO_SIGMA_TEXT))
        labels.append("\n".join(textwrap.wrap(NO_SIGMA_TEXT, LEGEND_WIDTH)))
    ax.legend(handles, labels, fontsize="small")
    return ax
