"""veltraq.plot: one labelled curve per isobar or per reaction, the values of properties()."""

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
import pytest  # noqa: E402

import veltraq  # noqa: E402

T = np.linspace(100.0, 500.0, 9)


def test_one_curve_per_isobar_with_the_values_of_properties():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    ax = veltraq.plot(rx, T, P=[500.0, 1000.0, 2000.0])
    lines = ax.get_lines()
    assert [l.get_label() for l in lines] == ["500 bar", "1000 bar", "2000 bar"]
    for l, p in zip(lines, [500.0, 1000.0, 2000.0]):
        assert np.array_equal(l.get_ydata(), rx.properties(T, p).logK, equal_nan=True)
    assert ax.get_xlabel() == "T (°C)" and ax.get_ylabel() == "log K"
    assert ax.get_title() == rx.equation
    plt.close(ax.figure)


def test_one_curve_per_reaction_on_given_axes():
    fig, ax = plt.subplots()
    eqs = ["QUARTZ = SiO2,aq", "CALCITE + H+ = Ca+2 + HCO3-"]
    out = veltraq.plot(eqs, T, P="Psat", quantity="dH", ax=ax)
    assert out is ax
    assert [l.get_label() for l in ax.get_lines()] == [veltraq.Reaction(e).equation for e in eqs]
    assert "cal/mol" in ax.get_ylabel()
    plt.close(fig)


def test_an_unknown_quantity_raises():
    with pytest.raises(ValueError, match="logK"):
        veltraq.plot("QUARTZ = SiO2,aq", T, quantity="K")
