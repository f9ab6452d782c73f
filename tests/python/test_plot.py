"""veltraq.plot: one labelled curve per isobar or per reaction, the values of properties(); the
states without a value shaded and those with cautions marked, each with a legend entry; Psat
named; a curve without any value refused; every label inside the figure.  Each figure is also
written as a PNG (into the test's folder) so that it can be looked at."""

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


def legend_texts(ax):
    """The legend's entries, each on one line."""
    return [" ".join(t.get_text().split()) for t in ax.get_legend().get_texts()]


def inside(fig):
    """True when everything drawn for each axes (title, axis and tick labels, legend) lies
    within the figure."""
    fig.canvas.draw()
    renderer = fig.canvas.get_renderer()
    box = fig.bbox
    for ax in fig.axes:
        e = ax.get_tightbbox(renderer)
        if e.x0 < box.x0 - 0.5 or e.y0 < box.y0 - 0.5 or e.x1 > box.x1 + 0.5 or e.y1 > box.y1 + 0.5:
            return False
    return True


def test_cautions_are_marked_where_they_bear_on_the_quantity(tmp_path):
    # Calcite at 500 bar across 355 to 360 °C: only log K and dG hold there.
    rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    T = np.linspace(355.0, 360.0, 26)
    ax = veltraq.plot(rx, T, P=500.0, quantity="dH")
    marks = [l for l in ax.get_lines() if l.get_linestyle() == "None" and l.get_marker() == "o"]
    assert len(marks) == 1 and np.array_equal(marks[0].get_xdata(), T)
    assert np.array_equal(marks[0].get_ydata(), rx.properties(T, 500.0).dH)
    assert any(t.startswith("caution: only log K and ΔG") for t in legend_texts(ax))
    assert "at 500 bar" in ax.get_title() and inside(ax.figure)
    ax.figure.savefig(tmp_path / "calcite_dH_500bar.png")
    plt.close(ax.figure)
    # log K holds there: nothing is marked.
    ax = veltraq.plot(rx, T, P=500.0)
    assert [l for l in ax.get_lines() if l.get_linestyle() == "None"] == []
    assert not any(t.startswith("caution") for t in legend_texts(ax))
    plt.close(ax.figure)


def test_states_without_a_value_are_shaded_and_psat_is_named(tmp_path):
    rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    T = np.linspace(25.0, 400.0, 76)  # no value above 350 °C on the saturation curve
    ok = rx.properties(T, "Psat").status == "ok"
    ax = veltraq.plot(rx, T, P="Psat", quantity="dCp")
    spans = [p for p in ax.patches]
    assert len(spans) == 1
    x = spans[0].get_xy()[:, 0]
    assert x.min() <= T[~ok].min() and x.max() >= T[~ok].max() and x.min() > T[ok].max()
    texts = legend_texts(ax)
    assert "no value (see the status)" in texts and any(t.startswith("Psat: the liquid on the saturation curve")
                                                        for t in texts)
    assert "at Psat" in ax.get_title() and inside(ax.figure)
    ax.figure.savefig(tmp_path / "calcite_dCp_psat.png")
    plt.close(ax.figure)
    # Several reactions on the saturation curve: the title names the pressure.
    ax = veltraq.plot(["CALCITE + H+ = Ca+2 + HCO3-", "QUARTZ = SiO2,aq"], T, P="Psat")
    assert ax.get_title() == "at Psat" and inside(ax.figure)
    ax.figure.savefig(tmp_path / "two_reactions_psat.png")
    plt.close(ax.figure)


def test_a_curve_without_any_value_is_refused_with_the_reason():
    figures = plt.get_fignums()
    with pytest.raises(ValueError, match="300 bar has no value from 375 to 395 °C: .*350 to 400 °C below 500 bar"):
        veltraq.plot("CALCITE + H+ = Ca+2 + HCO3-", np.linspace(375.0, 395.0, 5), P=[1000.0, 300.0])
    assert plt.get_fignums() == figures  # nothing drawn


def test_si_units_and_a_layout_that_keeps_long_labels_inside(tmp_path):
    rx = veltraq.Reaction("CALCITE + QUARTZ = WOLLASTONITE + CO2,g")
    T = np.linspace(373.15, 1273.15, 91)
    ax = veltraq.plot(rx, T, P=[1e8, 5e8], quantity="dCp", units="SI")
    assert ax.get_xlabel() == "T (K)" and ax.get_ylabel() == "ΔCp (J/(mol K))"
    assert [l.get_label() for l in ax.get_lines() if not l.get_label().startswith("_")] == ["1e+08 Pa", "5e+08 Pa"]
    assert np.allclose(ax.get_lines()[0].get_ydata(), rx.properties(T - 273.15, 1000.0).dCp * 4.184, rtol=1e-14)
    # Quartz's transition: dCp is marked there.
    assert any(t.startswith("caution: within 25 K of a phase transition") for t in legend_texts(ax))
    assert inside(ax.figure)
    ax.figure.savefig(tmp_path / "wollastonite_dCp_si.png")
    plt.close(ax.figure)
    # On axes of one's own, a figure without a layout gets one that keeps the labels inside.
    fig, (a, b) = plt.subplots(1, 2, figsize=(8, 3))
    veltraq.plot("CALCITE + H+ = Ca+2 + HCO3-", np.linspace(25.0, 300.0, 12), P=[1000.0, 2000.0], quantity="dV",
                 ax=a)
    veltraq.plot(rx, np.linspace(100.0, 1000.0, 19), P=2000.0, quantity="dH", ax=b)
    fig.savefig(tmp_path / "two_axes.png")
    assert inside(fig)
    plt.close(fig)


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
