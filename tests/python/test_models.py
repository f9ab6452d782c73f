"""The water model and dielectric keywords: IAPWS-95 and the IAPWS dielectric constant beside
the default HGK and JN91, the library's values for each, and the comparison of log K."""

import math

import numpy as np
import pytest

import veltraq
from conftest import library_values, same_values

FIELDS = ["T", "P", "density", "logK", "dG", "dH", "dS", "dV", "dCp"]
WATER = veltraq._core.WATER_FIELDS
COMBINATIONS = [("HGK", "JN91"), ("HGK", "IAPWS"), ("IAPWS95", "JN91"), ("IAPWS95", "IAPWS")]


def test_the_keywords_name_every_model_and_dielectric():
    assert veltraq.WATER_MODELS == ("HGK", "IAPWS95")
    assert veltraq.DIELECTRICS == ("JN91", "IAPWS")
    # compare=True takes the library's combinations in its order, and its spread.
    assert [tuple(c) for c in veltraq._core.COMBINATIONS] == COMBINATIONS
    nan = float("nan")
    s = veltraq._core.logK_spread(np.array([[1.0, 2.0, 0.5], [1.5, nan, 0.5], [0.5, 2.0, 0.5]]))
    assert s[0] == 1.0 and np.isnan(s[1]) and s[2] == 0.0


@pytest.mark.parametrize("model,dielectric", COMBINATIONS)
def test_water_under_each_combination_equals_the_library(model, dielectric):
    states = [(25.0, 1.0), (300.0, 1000.0), (700.0, 3000.0)]
    expected = library_values(["%s/%s water %r %r" % (model, dielectric, t, p) for t, p in states])
    w = veltraq.water([t for t, _ in states], [p for _, p in states], model=model, dielectric=dielectric)
    for i, values in enumerate(expected):
        assert not isinstance(values, str), values
        assert same_values([getattr(w, f)[i] for f in WATER], values), (model, dielectric, states[i])


@pytest.mark.parametrize("model,dielectric", COMBINATIONS)
def test_reactions_under_each_combination_equal_the_library(model, dielectric):
    eq = "CALCITE + H+ = Ca+2 + HCO3-"
    requests = ["tp 300.0 1000.0 " + eq, "sat 200.0 " + eq]
    expected = library_values(["%s/%s %s" % (model, dielectric, r) for r in requests])
    rx = veltraq.Reaction(eq)
    got = [rx.properties(300.0, 1000.0, model=model, dielectric=dielectric),
           rx.properties(200.0, "Psat", model=model, dielectric=dielectric)]
    for p, values in zip(got, expected):
        assert same_values([getattr(p, f) for f in FIELDS], values), (model, dielectric)


def test_iapws95_water_at_the_reference_state_and_on_the_saturation_curve():
    hgk = veltraq.water(25.0, 1.0)
    w = veltraq.water(25.0, 1.0, model="IAPWS95")
    assert w.density == pytest.approx(0.997047, abs=2e-6)
    # The same reference convention as the HGK path: equal G at 25 °C and 1 bar.
    assert w.G == pytest.approx(hgk.G, abs=0.01)
    s = veltraq.saturation(T=100.0, model="IAPWS95")
    assert s.P == pytest.approx(1.01418, abs=1e-4)
    # The dielectric formulation changes the dielectric constant, not the density.
    d = veltraq.water(300.0, 1000.0, dielectric="IAPWS")
    j = veltraq.water(300.0, 1000.0)
    assert d.density == j.density and d.dielectric != j.dielectric
    assert d.dielectric == pytest.approx(j.dielectric, rel=0.02)


def test_compare_gives_each_combination_and_the_spread_as_the_library():
    eq = "CALCITE + H+ = Ca+2 + HCO3-"
    rx = veltraq.Reaction(eq)
    T = np.array([100.0, 400.0, 800.0])
    c = rx.properties(T, 2000.0, compare=True)
    assert list(c.logK) == COMBINATIONS
    for k in COMBINATIONS:
        assert np.all(c.logK[k] == rx.properties(T, 2000.0, model=k[0], dielectric=k[1]).logK)
        assert np.all(c.results[k].status == "ok")
    expected = library_values(["compare %r 2000.0 %s" % (t, eq) for t in T])
    for i, values in enumerate(expected):
        assert [c.logK[k][i] for k in COMBINATIONS] + [c.spread[i]] == values
    # The choice matters more where water is hot and thin.
    assert c.spread[0] < c.spread[2] and c.spread[2] > 0.0


def test_compare_on_the_saturation_curve_and_for_a_point_without_a_value():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    c = rx.properties([25.0, 300.0, 1200.0], "Psat", compare=True)
    assert math.isfinite(c.spread[1]) and math.isnan(c.spread[2])
    assert all(c.results[k].status[2] != "ok" for k in COMBINATIONS)


def test_steam_follows_the_water_model_and_compare_tells_the_models_apart():
    # H2O,g from 99.6324 °C takes G of H2O at 1 bar from the water equation asked for.
    rx = veltraq.Reaction("BRUCITE = PERICLASE + H2O,g")
    T = np.array([50.0, 300.0, 600.0])
    hgk = rx.properties(T, 2000.0)
    i95 = rx.properties(T, 2000.0, model="IAPWS95")
    assert hgk.logK[0] == i95.logK[0]  # below the switch both take the species' data
    assert np.all(np.abs(hgk.logK[1:] - i95.logK[1:]) > 1e-6)
    c = rx.properties(T, 2000.0, compare=True)
    assert np.all(c.logK[("IAPWS95", "JN91")] == i95.logK)
    assert c.spread[0] == 0.0 and np.all(c.spread[1:] > 1e-6)


def both_nan_or_equal(a, b):
    a, b = np.asarray(a, dtype=float), np.asarray(b, dtype=float)
    return bool(np.all((a == b) | (np.isnan(a) & np.isnan(b))))


# Every call that takes the dielectric keyword, by name: "IAPWS97" is another name of "IAPWS".
DIELECTRIC_CALLS = [
    lambda d: veltraq.water([25.0, 300.0, 700.0], [1.0, 1000.0, 8000.0], dielectric=d).Z,
    lambda d: veltraq.water(400.0, D=[0.3, 0.9], dielectric=d).X,
    lambda d: veltraq.saturation(T=[50.0, 300.0], dielectric=d).liquid.Y,
    lambda d: veltraq.saturation(P=[10.0, 200.0], model="IAPWS95", dielectric=d).vapour.Q,
    lambda d: veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-").properties([100.0, 500.0], 2000.0, dielectric=d).logK,
    lambda d: veltraq.Reaction("QUARTZ = SiO2,aq").properties([100.0, 300.0], "Psat", dielectric=d).dH,
    lambda d: veltraq.Reaction("QUARTZ = SiO2,aq").properties(400.0, D=0.7, dielectric=d).dCp,
    lambda d: veltraq.Reaction("QUARTZ = SiO2,aq").temperature_at(-1.417, 2000.0, T=(100.0, 600.0), dielectric=d),
    lambda d: veltraq.Reaction("QUARTZ = SiO2,aq").pressure_at(-1.417, 400.0, P=(500.0, 5000.0), dielectric=d),
]


@pytest.mark.parametrize("call", DIELECTRIC_CALLS)
def test_iapws97_is_the_same_dielectric_as_iapws(call):
    same, other = call("IAPWS97"), call("IAPWS")
    assert both_nan_or_equal(same, other)
    assert not both_nan_or_equal(same, call("JN91"))


# compare=True with each keyword: every case equals the direct call with the same keywords.
COMPARE_CALLS = [
    ("QUARTZ = SiO2,aq", ([380.0, 390.0], [240.0, 250.0]), dict(critical_region=False)),
    ("QUARTZ = SiO2,aq", ([380.0, 390.0], [240.0, 250.0]), dict(critical_region=True, threads=2)),
    ("QUARTZ = SiO2,aq", ([380.0, 400.0],), dict(D=0.45, critical_region=False)),
    ("QUARTZ = SiO2,aq", ([100.0, 370.0], "Psat"), dict(critical_region=False, threads=1)),
]


@pytest.mark.parametrize("eq,args,kw", COMPARE_CALLS)
def test_compare_keeps_every_keyword(eq, args, kw):
    rx = veltraq.Reaction(eq)
    c = rx.properties(*args, compare=True, **kw)
    for model, dielectric in COMBINATIONS:
        direct = rx.properties(*args, model=model, dielectric=dielectric, **kw)
        case = c.results[(model, dielectric)]
        for f in FIELDS:
            assert both_nan_or_equal(getattr(case, f), getattr(direct, f)), (model, dielectric, f)
        assert list(case.status) == list(direct.status)
        assert both_nan_or_equal(c.logK[(model, dielectric)], direct.logK)
    # The critical-region switch matters at these states: the comparison took it.
    if "critical_region" in kw and "D" not in kw and args[1] != "Psat":
        flipped = rx.properties(*args, compare=True, **dict(kw, critical_region=not kw["critical_region"]))
        assert not both_nan_or_equal(flipped.logK[("HGK", "JN91")], c.logK[("HGK", "JN91")])


def test_spread_is_nan_where_one_case_has_no_value():
    # On the IAPWS-95 saturation curve at 300 °C: no one-phase IAPWS-95 state there, an HGK one.
    psat = veltraq.saturation(T=300.0, model="IAPWS95").P
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    c = rx.properties([300.0, 300.0], [psat, 1000.0], compare=True)
    assert c.results[("IAPWS95", "JN91")].status[0] != "ok"
    assert c.results[("HGK", "JN91")].status[0] == "ok"
    assert math.isnan(c.spread[0]) and math.isfinite(c.spread[1])
    scalar = rx.properties(300.0, psat, compare=True)
    assert isinstance(scalar.spread, float) and math.isnan(scalar.spread)
