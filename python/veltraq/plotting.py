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


def plot(reactions, T, P="Psat", quantity="logK", ax=None, **style):
    """Draw quantity of one reaction or a list of them against temperature T (°C, an array),
    one labelled curve per reaction and per isobar.  P is a pressure (bar), "Psat" or a list of
    them.  Reactions may be Reaction objects or equations.  Extra keywords go to ax.plot.
    Returns the axes (a new figure's when ax is None)."""
    from ._reaction import Reaction

    if quantity not in QUANTITIES:
        raise ValueError("quantity must be one of %s, not %r" % (", ".join(QUANTITIES), quantity))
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
            ax.plot(T, getattr(props, quantity), label=label, **style)
    ax.set_xlabel("T (°C)")
    ax.set_ylabel(QUANTITIES[quantity])
    if len(reactions) == 1:
        ax.set_title(reactions[0].equation)
    ax.legend()
    return ax
