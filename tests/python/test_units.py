"""units="SI" on every call: K, Pa and kg/m3 in, SI out, the same states as the classic call;
the classic units stay the default and no call changes another's units."""

import inspect

import numpy as np
import pytest

import veltraq

CAL = 4.184
RX = "CALCITE + H+ = Ca+2 + HCO3-"
# SI per classic unit, by field.
FACTOR = {"P": 1e5, "density": 1e3, "G": CAL, "H": CAL, "U": CAL, "A": CAL, "S": CAL, "Cv": CAL, "Cp": CAL,
          "V": 1e-6, "dG": CAL, "dH": CAL, "dS": CAL, "dV": 1e-6, "dCp": CAL, "beta": 1e-5, "Q": 1e-5,
          "speed_of_sound": 1e-2, "viscosity": 0.1, "thermal_conductivity": 418.4, "surface_tension": 1e-3}
# H2O alone: its energies in the J of its equations (their J/g times 4.305816 cal/mol per J/g
# made its cal/mol), so that V is dG/dP.
WATER_CAL = 18.0152 / 4.305816
WATER = {**FACTOR, **dict.fromkeys(["G", "H", "U", "A", "S", "Cv", "Cp"], WATER_CAL)}
# A species' volume in SI is dG/dP with G at 4.184 J per cal: its cm3/mol times 4.184e-5 times
# the cal per cm3·bar its equations integrate it with (minerals 0.023901488, aqueous species
# 1/41.84004; a gas has none).
VOLUME = {"mineral": CAL * 1e-5 * 0.023901488, "aqueous": CAL * 1e-5 / 41.84004, "gas": 1e-6}


def assert_si_of(si, classic, factors=FACTOR):
    """Every column of the SI table is the classic one converted (T by its offset); a field
    whose factor is None is left to other tests."""
    a, b = si.as_dict(flat=True), classic.as_dict(flat=True)
    assert list(a) == list(b)
    for name, x in a.items():
        y = b[name]
        if x.dtype.kind != "f":
            assert np.array_equal(x, y), name
            continue
        field = name.split("_", 1)[1] if name.startswith(("liquid_", "vapour_")) else name
        if field in factors and factors[field] is None:
            continue
        want = y + 273.15 if field == "T" else y * factors.get(field, 1.0)
        assert np.allclose(x, want, rtol=1e-14, atol=0.0, equal_nan=True), name
    assert si.units == "SI" and classic.units == "classic"


T_C = np.array([25.0, 300.0, 600.0])
P_BAR = np.array([1.0, 1000.0, 2000.0])
T_K, P_PA = T_C + 273.15, P_BAR * 1e5


def test_water_and_saturation_in_si():
    assert_si_of(veltraq.water(T_K, P_PA, units="SI"), veltraq.water(T_C, P_BAR), WATER)
    assert_si_of(veltraq.water(T_K, D=[997.0, 800.0, 500.0], units="SI"), veltraq.water(T_C, D=[0.997, 0.8, 0.5]),
                 WATER)
    sat = veltraq.saturation(T=[373.15, 573.15], units="SI")
    classic = veltraq.saturation(T=[100.0, 300.0])
    assert_si_of(sat, classic, WATER)
    assert_si_of(sat.liquid, classic.liquid, WATER)
    assert_si_of(veltraq.saturation(P=[1e6, 1e7], units="SI"), veltraq.saturation(P=[10.0, 100.0]), WATER)


@pytest.mark.parametrize("si_kw,kw", [(dict(P=P_PA), dict(P=P_BAR)), (dict(P="Psat"), dict(P="Psat")),
                                      (dict(D=[1000.0, 800.0, 600.0]), dict(D=[1.0, 0.8, 0.6]))],
                         ids=["TP", "Psat", "TD"])
def test_reactions_and_species_in_si(si_kw, kw):
    rx = veltraq.Reaction(RX)
    T_c = T_C if "D" in kw else np.array([25.0, 200.0, 300.0])
    si, classic = rx.properties(T_c + 273.15, units="SI", **si_kw), rx.properties(T_c, **kw)
    assert_si_of(si, classic, {**FACTOR, "dV": None})  # dV: test_volumes_are_dG_dP_in_si
    assert_si_of(si.water, classic.water, WATER)
    db = veltraq.Database()
    for name in si.species:
        factors = {**FACTOR, "V": VOLUME[db[name].kind]}
        for f in ["G", "H", "S", "V", "Cp"]:
            assert np.allclose(getattr(si.species[name], f), getattr(classic.species[name], f) * factors[f],
                               rtol=1e-14, equal_nan=True), (name, f)
    s = db["CALCITE"]
    assert_si_of(s.properties(T_c + 273.15, units="SI", **si_kw), s.properties(T_c, **kw),
                 {**FACTOR, "V": VOLUME["mineral"]})
    # The temperatures come back as given.
    assert np.array_equal(si.T, T_c + 273.15)


# V = dG/dP in SI by central differences (1 and 2 bar apart, extrapolated), for water under both models, a
# species of each kind alone and reactions with minerals, aqueous species and H2O: (what, the
# call at (T K, P Pa) giving an object with G and V, or dG and dV).
_DB = veltraq.Database()
_SPECIES = lambda name: lambda T, P: _DB[name].properties(T, P, units="SI")  # noqa: E731
_REACTION = lambda eq: lambda T, P: veltraq.Reaction(eq).properties(T, P, units="SI")  # noqa: E731
VOLUME_CASES = [
    ("water HGK", lambda T, P: veltraq.water(T, P, units="SI")),
    ("water IAPWS95", lambda T, P: veltraq.water(T, P, model="IAPWS95", units="SI")),
    ("QUARTZ (constant volume, alpha-beta)", _SPECIES("QUARTZ")),
    ("FORSTERITE (Tait)", _SPECIES("FORSTERITE")),
    ("SiO2,aq", _SPECIES("SiO2,aq")),
    ("HCO3-", _SPECIES("HCO3-")),
    ("KYANITE = SILLIMANITE", _REACTION("KYANITE = SILLIMANITE")),
    ("BRUCITE = PERICLASE + H2O", _REACTION("BRUCITE = PERICLASE + H2O")),
    ("CALCITE + H+ = Ca+2 + HCO3-", _REACTION("CALCITE + H+ = Ca+2 + HCO3-")),
]


@pytest.mark.parametrize("call", [c[1] for c in VOLUME_CASES], ids=[c[0] for c in VOLUME_CASES])
@pytest.mark.parametrize("T,P", [(298.15, 1e8), (473.15, 2e8), (573.15, 1.5e8)])
def test_volumes_are_dG_dP_in_si(call, T, P):
    mid = call(T, P)
    g, v = ("dG", "dV") if hasattr(mid, "dG") else ("G", "V")
    diff = lambda h: (getattr(call(T, P + h), g) - getattr(call(T, P - h), g)) / (2 * h)  # noqa: E731
    slope = (4 * diff(1e5) - diff(2e5)) / 3  # Richardson's step: the h**2 term of the difference gone
    assert slope == pytest.approx(getattr(mid, v), rel=1e-7)


def test_searches_and_comparison_in_si():
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    T = rx.temperature_at(-2.0, [5e7, 1e8], T=(373.15, 973.15), units="SI")
    assert np.allclose(T, rx.temperature_at(-2.0, [500.0, 1000.0], T=(100.0, 700.0)) + 273.15, rtol=1e-12)
    P = rx.pressure_at(-2.0, 673.15, units="SI")
    assert P == pytest.approx(rx.pressure_at(-2.0, 400.0) * 1e5, rel=1e-12)
    # Every root and the default brackets.
    roots = rx.temperatures_at(-2.0, 5e7, units="SI")
    assert len(roots) >= 1 and np.allclose(roots, np.asarray(rx.temperatures_at(-2.0, 500.0)) + 273.15, rtol=1e-12)
    assert np.allclose(rx.pressures_at(-2.0, 673.15, units="SI"), np.asarray(rx.pressures_at(-2.0, 400.0)) * 1e5,
                       rtol=1e-12)
    assert rx.temperature_bracket(units="SI") == tuple(t + 273.15 for t in rx.temperature_bracket())
    assert rx.pressure_bracket(units="SI") == tuple(p * 1e5 for p in rx.pressure_bracket())
    c = veltraq.Reaction(RX).properties([373.15, 673.15], 2e8, compare=True, units="SI")
    assert np.allclose(c.spread, veltraq.Reaction(RX).properties([100.0, 400.0], 2000.0, compare=True).spread,
                       rtol=1e-12)
    assert c.results[("HGK", "JN91")].units == "SI"


# (search, arguments, keywords, message): a bracket that is no range is named with the
# reaction, in the numbers and units the caller gave.
BAD_BRACKETS = [
    ("temperatures_at", (-2.0, 5e7), dict(T=(600.0, 300.0), units="SI"), r"the bracket T = \(600 K, 300 K\) is not"),
    ("temperature_at", (-2.0, 500.0), dict(T=(600.0, 300.0)), r"the bracket T = \(600 °C, 300 °C\) is not a range"),
    ("pressure_at", (-2.0, 573.15), dict(P=(5e8, 1e7), units="SI"), r"the bracket P = \(5e\+08 Pa, 1e\+07 Pa\)"),
    ("pressures_at", (-2.0, 300.0), dict(P=(1000.0, 1000.0)), r"the bracket P = \(1000 bar, 1000 bar\) is not"),
    ("temperature_at", (-2.0, 500.0), dict(T=(float("nan"), 300.0)), r"the bracket T = \(nan °C, 300 °C\) is not"),
    ("temperatures_at", (-2.0, 500.0), dict(T=("a", 300.0)), "the bracket T must be a pair"),
    ("pressure_at", (-2.0, 300.0), dict(P=(1.0, 2.0, 3.0)), "the bracket P must be a pair"),
]


@pytest.mark.parametrize("search,args,kw,message", BAD_BRACKETS)
def test_a_bracket_that_is_no_range_is_named_in_the_callers_units(search, args, kw, message):
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    with pytest.raises(ValueError, match="^QUARTZ = SiO2,aq: " + message):
        getattr(rx, search)(*args, **kw)


def test_classic_is_the_default_and_units_are_per_call():
    si = veltraq.water(298.15, 1e5, units="SI")
    assert veltraq.water(25.0, 1.0).density == pytest.approx(0.99706, abs=1e-5)
    assert si.density == pytest.approx(997.06, abs=1e-2)
    assert veltraq.water(25.0, 1.0, units="classic").density == veltraq.water(25.0, 1.0).density
    assert not hasattr(veltraq, "set_units")
    with pytest.raises(ValueError, match="SI"):
        veltraq.water(25.0, 1.0, units="imperial")
    # Every call that takes states takes units.
    db = veltraq.Database()
    for f in [veltraq.water, veltraq.saturation, veltraq.plot, veltraq.Reaction.properties,
              veltraq.Reaction.temperature_at, veltraq.Reaction.pressure_at, veltraq.Reaction.temperatures_at,
              veltraq.Reaction.pressures_at, veltraq.Species.properties, db.to_dataframe]:
        assert "units" in inspect.signature(f).parameters, f


@pytest.mark.parametrize("kind", [veltraq.WaterState, veltraq.ReactionProperties, veltraq.SpeciesProperties])
def test_docstrings_give_each_field_its_units_under_both(kind):
    doc = " ".join(inspect.getdoc(kind).split())
    names = {veltraq.WaterState: veltraq._core.WATER_FIELDS,
             veltraq.ReactionProperties: veltraq._core.REACTION_FIELDS,
             veltraq.SpeciesProperties: ["T", "P", "density"] + list(veltraq._core.SPECIES_FIELDS)}[kind]
    for name in names:
        assert name in doc, name
    for unit in ["°C / K", "bar / Pa", "g/cm3 / kg/m3"]:
        assert unit in doc, unit
    assert ("cal/mol / J/mol" in doc) and ("cm3/mol / m3/mol" in doc)
