"""Reactions from Python: the library's values bit for bit, the saturation curve, the points
without a value, the searches, the balance, and the errors."""

import math

import numpy as np
import pytest

import veltraq
from conftest import library_values, same_values

FIELDS = ["T", "P", "density", "logK", "dG", "dH", "dS", "dV", "dCp"]
# A mineral, a gas, aqueous species and H2O among them.
EQUATIONS = ["QUARTZ = SiO2,aq", "CALCITE + H+ = Ca+2 + HCO3-", "CO2,g + H2O = H+ + HCO3-",
             "CALCITE + QUARTZ = WOLLASTONITE + CO2,g"]
# The library's call, its two state values, the matching keywords of properties().
STATES = [("tp", 25.0, 1.0, dict(P=1.0)), ("tp", 300.0, 1000.0, dict(P=1000.0)),
          ("tp", 600.0, 2000.0, dict(P=2000.0)), ("td", 400.0, 0.6, dict(D=0.6)),
          ("sat", 50.0, None, dict(P="Psat")), ("sat", 250.0, None, dict(P="Psat"))]


def request(kind, a, b, eq):
    return "%s %r %s" % (kind, a, eq) if b is None else "%s %r %r %s" % (kind, a, b, eq)


def test_properties_equal_the_library_single_and_in_arrays():
    for eq in EQUATIONS:
        rx = veltraq.Reaction(eq)
        expected = library_values([request(k, a, b, eq) for k, a, b, _ in STATES])
        for (kind, a, _, kw), values in zip(STATES, expected):
            assert not isinstance(values, str), (eq, kind, a, values)
            p = rx.properties(a, **kw)
            assert p.status == "ok"
            assert same_values([getattr(p, f) for f in FIELDS], values), (eq, kind, a)
            # Many copies of the state: the array call shares them among threads.
            many = rx.properties(np.full(2000, a), threads=4, **kw)
            for f, v in zip(FIELDS, values):
                assert same_values(getattr(many, f), np.full(2000, v)), (eq, kind, a, f)


def test_saturation_curve_is_one_bar_up_to_100_degrees_then_the_saturation_pressure():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    T = np.array([0.01, 25.0, 99.0, 150.0, 300.0, 350.0])
    p = rx.properties(T, "Psat")
    sat = veltraq.saturation(T=T[3:])
    assert np.all(p.P[:3] == 1.0)
    assert np.all(p.P[3:] == sat.P)
    assert np.all(p.density[3:] == sat.liquid.density)
    assert np.all(p.water.density == p.density)
    assert list(p.status) == ["ok"] * len(T)


# Where "Psat" leaves 1 bar for the saturation pressure, with each water equation: at the
# temperature where the saturation pressure reaches 1 bar, not at 100 °C.
PSAT_EDGE = [("HGK", 99.632, 99.633), ("IAPWS95", 99.605, 99.606)]


@pytest.mark.parametrize("model,below,above", PSAT_EDGE)
def test_saturation_curve_leaves_one_bar_where_the_saturation_pressure_reaches_it(model, below, above):
    T = np.array([below, above, 99.9])
    p = veltraq.Reaction("QUARTZ = SiO2,aq").properties(T, "Psat", model=model)
    sat = veltraq.saturation(T=T[1:], model=model)
    assert p.P[0] == 1.0
    assert np.all(p.P[1:] == sat.P) and np.all(sat.P > 1.0)
    assert list(p.status) == ["ok"] * len(T)


def test_species_and_water_of_each_point():
    rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    p = rx.properties([25.0, 200.0], 1000.0)
    assert sorted(p.species) == sorted(["CALCITE", "H+", "Ca+2", "HCO3-"])
    # H+ is the zero of the aqueous scale.
    assert np.all(p.species["H+"].G == 0.0)
    dG = p.species["Ca+2"].G + p.species["HCO3-"].G - p.species["CALCITE"].G - p.species["H+"].G
    assert np.allclose(dG, p.dG, rtol=1e-12, atol=1e-6)
    assert np.all(p.species["CALCITE"].phase == 1)
    assert np.all(p.water.P == 1000.0)


# Points without a value: the state keywords, the index of the bad point, a word of its status.
NO_VALUE = [
    (dict(T=[300.0, 1200.0], P=1000.0), 1, "1000"),
    (dict(T=[300.0, 300.0], P=[1000.0, 6000.0]), 1, "5000"),
    (dict(T=[100.0, 450.0], P="Psat"), 1, None),
    (dict(T=[300.0, 300.0], D=[0.8, 0.2]), 1, None),
]


@pytest.mark.parametrize("kw,bad,word", NO_VALUE)
def test_points_out_of_range_are_nan_with_their_status(kw, bad, word):
    p = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-").properties(**kw)
    for i, s in enumerate(p.status):
        values = [getattr(p, f)[i] for f in ["logK", "dG", "dH", "dS", "dV", "dCp"]]
        if i == bad:
            assert s != "ok" and all(math.isnan(v) for v in values), s
            if word:
                assert word in s, s
        else:
            assert s == "ok" and all(math.isfinite(v) for v in values), s


# The numbers that may be NaN at a point whose status is "ok", exactly as the docstring and the
# README name them: the density of a reaction without water, the sigmas where a species has no
# covariance entry; every other number is finite.
NAN_AT_OK = [
    ("KYANITE = SILLIMANITE", {"density"}),
    ("BRUCITE = PERICLASE + H2O", set()),
    ("QUARTZ = COESITE", {"density", "sigma_logK", "sigma_dG"}),
    ("QUARTZ = SiO2,aq", {"sigma_logK", "sigma_dG"}),
    ("CO2,g + H2O = H+ + HCO3-", {"sigma_logK", "sigma_dG"}),
]


@pytest.mark.parametrize("equation,nan_fields", NAN_AT_OK)
def test_an_ok_point_is_finite_but_for_the_documented_numbers(equation, nan_fields):
    p = veltraq.Reaction(equation).properties(np.array([[100.0], [400.0], [700.0]]), [500.0, 2000.0])
    ok = p.status == "ok"
    assert ok.any()
    for f in veltraq._core.REACTION_FIELDS:
        values = getattr(p, f)[ok]
        if f in nan_fields:
            assert np.isnan(values).all(), f
        else:
            assert np.isfinite(values).all(), f


def test_terms_as_pairs_equal_the_equation():
    a = veltraq.Reaction("CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O")
    b = veltraq.Reaction([(-1, "CALCITE"), (-2, "H+"), (1, "Ca+2"), (1, "CO2,aq"), (1, "H2O")])
    T = [25.0, 150.0, 300.0]
    assert np.all(a.properties(T, 500.0).logK == b.properties(T, 500.0).logK)
    assert a.equation == b.equation
    assert ("H2O" in [n for _, n in a.terms]) and (-2.0, "H+") in a.terms


def test_balance_by_element_and_charge():
    assert veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-").balance() == {}
    off = veltraq.Reaction("CALCITE = Ca+2 + HCO3-").balance()
    assert off["H"] == pytest.approx(1.0) and off["charge"] == pytest.approx(1.0)


def test_temperature_and_pressure_searches_invert_log_k():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    T0 = np.array([200.0, 300.0, 400.0])
    P = np.array([1000.0, 2000.0])
    logK = rx.properties(T0[:, None], P).logK  # (3, 2)
    found = rx.temperature_at(logK, P, T=(100.0, 600.0))
    assert found.shape == (3, 2)
    assert np.allclose(found, T0[:, None], atol=0.01)
    P0 = rx.pressure_at(logK[:, 0], T0, P=(500.0, 3000.0))
    assert np.allclose(P0, 1000.0, atol=1.0)
    # log K out of reach within the bracket: NaN.
    assert math.isnan(rx.temperature_at(5.0, 1000.0, T=(100.0, 600.0)))


def test_searches_give_every_root_and_the_lowest_with_its_status():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    # log K of quartz solubility at 500 bar rises, falls and rises again: -2 three times.
    roots = rx.temperatures_at(-2.0, 500.0)
    assert isinstance(roots, np.ndarray) and roots.shape == (3,)
    assert np.all(np.diff(roots) > 0)
    assert np.allclose(rx.properties(roots, 500.0).logK, -2.0, atol=3e-6)
    assert roots[0] == pytest.approx(285.0, abs=0.5)
    assert rx.temperatures_at(0.0, 500.0).shape == (0,)
    assert rx.temperatures_at(-2.0, 500.0, T=(300.0, 450.0)).shape == (0,)
    # The lowest root by default over the whole range, its status naming the others.
    T, status = rx.temperature_at([-3.0, -2.0, 0.0], 500.0, return_status=True)
    assert T[0] == pytest.approx(101.14, abs=0.01) and T[1] == roots[0] and math.isnan(T[2])
    assert status[0] == "ok"
    assert status[1].startswith("3 roots of log K = -2 at 500 bar") and "lowest" in status[1]
    assert "not found" in status[2]
    assert rx.temperature_bracket() == (0.01, 1000.0)
    assert rx.pressure_bracket() == (1.0, 5000.0)
    # Minerals alone reach 10 kbar by default: kyanite = sillimanite at 800 °C near 9.8 kbar.
    ks = veltraq.Reaction("KYANITE = SILLIMANITE")
    assert ks.pressure_at(0.0, 800.0) == pytest.approx(9829.3, abs=1.0)
    assert ks.pressures_at(0.0, 800.0).shape == (1,)
    with pytest.raises(ValueError, match="number"):
        rx.temperatures_at([-2.0, -3.0], 500.0)
    with pytest.raises(ValueError, match="below"):
        rx.pressures_at(-2.0, 400.0, P=(3000.0, 1000.0))


def test_compare_gives_log_k_under_every_water_model_and_their_spread():
    rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    c = rx.properties([100.0, 300.0], 1000.0, compare=True)
    keys = [(m, d) for m in veltraq.WATER_MODELS for d in veltraq.DIELECTRICS]
    assert sorted(c.logK) == sorted(keys)
    base = rx.properties([100.0, 300.0], 1000.0).logK
    assert np.all(c.logK[("HGK", "JN91")] == base)
    stack = np.array([c.logK[k] for k in keys])
    assert np.all(c.spread == stack.max(axis=0) - stack.min(axis=0))


# Bad reactions and calls, with words their ValueError must contain.
BAD = [
    (lambda: veltraq.Reaction("QUARTS = SiO2,aq"), "QUARTZ"),
    (lambda: veltraq.Reaction("QUARTZ = "), ""),
    (lambda: veltraq.Reaction("QUARTZ SiO2,aq"), ""),
    (lambda: veltraq.Reaction([(1, "QUARTZ"), ("x", "SiO2,aq")]), "pairs"),
    (lambda: veltraq.Reaction([(-1, 5), (1, "COESITE")]), "string, not 5"),
    (lambda: veltraq.Reaction([(-1, "QUARTZ"), (1, None)]), "string, not None"),
    (lambda: veltraq.Reaction([(-1, b"QUARTZ"), (1, "COESITE")]), "string, not b'QUARTZ'"),
    (lambda: veltraq.Reaction([(-1, "H2O"), (1, "H2O")]), "twice"),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq").properties(25.0), "P"),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq").properties(25.0, "sat"), ""),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq").temperature_at(-3.0, 1000.0, T=(500.0, 100.0)), "below"),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq", db="dkelvahp.dat"), "Database"),
]


@pytest.mark.parametrize("call,word", BAD)
def test_bad_reactions_raise_value_error_with_the_library_message(call, word):
    with pytest.raises(ValueError, match=word):
        call()


# States where the tables would warn: the reaction, the state, the one caution raised there.
CAUTIONS = [
    ("CALCITE + QUARTZ = WOLLASTONITE + CO2,g", (575.0, 1.0), "near_transition"),
    ("CALCITE + QUARTZ = WOLLASTONITE + CO2,g", (300.0, 12000.0), "beyond_P_limit"),
    ("CALCITE + QUARTZ = WOLLASTONITE + CO2,g", (1000.0, 1000.0), "beyond_T_limit"),
    ("CALCITE + H+ = Ca+2 + HCO3-", (450.0, 900.0), "delta_G_only"),
]


@pytest.mark.parametrize("eq,state,caution", CAUTIONS)
def test_each_caution_is_raised_where_the_tables_warn_and_nowhere_else(eq, state, caution):
    # The state beside one where nothing is cautioned, as one array.
    p = veltraq.Reaction(eq).properties([state[0], 300.0], [state[1], 2000.0])
    assert list(p.status) == ["ok", "ok"]
    for name, flags in p.cautions.as_dict().items():
        if name != "no_covariance":  # of the species, the same at every state
            assert list(flags) == [name == caution, False], name


# States the equations of a reaction cannot take: NaN with a status, never a number with "ok".
REFUSED = [
    ("BRUCITE = PERICLASE + H2O,g", 1800.0, 1000.0, "beyond range of applicability of mineral/gas equations"),
    ("BRUCITE = PERICLASE + H2O,g", 2300.0, 1.0, "beyond range of applicability of H2O equation of state"),
    ("QUARTZ = COESITE", float("nan"), 1000.0, "finite"),
    ("QUARTZ = COESITE", 25.0, float("inf"), "finite"),
    ("QUARTZ = COESITE", -300.0, 1000.0, "below -20 °C"),
    ("QUARTZ = COESITE", 25.0, 0.0, "above 0 bar"),
    ("QUARTZ = COESITE", 25.0, -1.0, "above 0 bar"),
]


@pytest.mark.parametrize("eq,T,P,words", REFUSED)
def test_states_beyond_the_equations_are_nan_with_their_status(eq, T, P, words):
    p = veltraq.Reaction(eq).properties(T, P)
    assert words in p.status, p.status
    assert all(math.isnan(getattr(p, f)) for f in ("logK", "dG", "dH", "dS", "dV", "dCp"))
    many = veltraq.Reaction(eq).properties([25.0, T], [1000.0, P])
    assert many.status[0] == "ok" and many.status[1] == p.status


def test_a_reaction_without_water_has_no_water_values():
    p = veltraq.Reaction("QUARTZ = COESITE").properties(500.0, 20000.0)
    assert p.status == "ok" and math.isfinite(p.logK)
    assert math.isnan(p.density) and math.isnan(p.water.G) and p.water.status != "ok"


@pytest.mark.parametrize("equation", ["0 QUARTZ = COESITE", "0x10 QUARTZ = COESITE", "1e308 QUARTZ = 1e308 COESITE",
                                      [(0.0, "QUARTZ"), (1.0, "COESITE")], [(-1e308, "QUARTZ"), (1e308, "COESITE")]])
def test_bad_coefficients_raise_value_error(equation):
    with pytest.raises(ValueError, match="coefficient"):
        veltraq.Reaction(equation)


def test_the_state_given_is_the_state_returned():
    rx = veltraq.Reaction("CALCITE + H+ = Ca+2 + HCO3-")
    p = rx.properties([1000.0, 0.01, 123.456789], [5000.0, 1.0, 987.654321])
    assert list(p.T) == [1000.0, 0.01, 123.456789] and list(p.P) == [5000.0, 1.0, 987.654321]
    assert veltraq.water(1000.0, 5000.0).T == 1000.0
    assert veltraq.saturation(T=0.01, model="IAPWS95").T == 0.01
