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


def assert_si_of(si, classic):
    """Every column of the SI table is the classic one converted (T by its offset)."""
    a, b = si.as_dict(flat=True), classic.as_dict(flat=True)
    assert list(a) == list(b)
    for name, x in a.items():
        y = b[name]
        if x.dtype.kind != "f":
            assert np.array_equal(x, y), name
            continue
        field = name.split("_", 1)[1] if name.startswith(("liquid_", "vapour_")) else name
        want = y + 273.15 if field == "T" else y * FACTOR.get(field, 1.0)
        assert np.allclose(x, want, rtol=1e-14, atol=0.0, equal_nan=True), name
    assert si.units == "SI" and classic.units == "classic"


T_C = np.array([25.0, 300.0, 600.0])
P_BAR = np.array([1.0, 1000.0, 2000.0])
T_K, P_PA = T_C + 273.15, P_BAR * 1e5


def test_water_and_saturation_in_si():
    assert_si_of(veltraq.water(T_K, P_PA, units="SI"), veltraq.water(T_C, P_BAR))
    assert_si_of(veltraq.water(T_K, D=[997.0, 800.0, 500.0], units="SI"), veltraq.water(T_C, D=[0.997, 0.8, 0.5]))
    sat = veltraq.saturation(T=[373.15, 573.15], units="SI")
    classic = veltraq.saturation(T=[100.0, 300.0])
    assert_si_of(sat, classic)
    assert_si_of(sat.liquid, classic.liquid)
    assert_si_of(veltraq.saturation(P=[1e6, 1e7], units="SI"), veltraq.saturation(P=[10.0, 100.0]))


@pytest.mark.parametrize("si_kw,kw", [(dict(P=P_PA), dict(P=P_BAR)), (dict(P="Psat"), dict(P="Psat")),
                                      (dict(D=[1000.0, 800.0, 600.0]), dict(D=[1.0, 0.8, 0.6]))],
                         ids=["TP", "Psat", "TD"])
def test_reactions_and_species_in_si(si_kw, kw):
    rx = veltraq.Reaction(RX)
    T_c = T_C if "D" in kw else np.array([25.0, 200.0, 300.0])
    si, classic = rx.properties(T_c + 273.15, units="SI", **si_kw), rx.properties(T_c, **kw)
    assert_si_of(si, classic)
    assert_si_of(si.water, classic.water)
    for name in si.species:
        for f in ["G", "H", "S", "V", "Cp"]:
            assert np.allclose(getattr(si.species[name], f), getattr(classic.species[name], f) * FACTOR[f],
                               rtol=1e-14, equal_nan=True), (name, f)
    s = veltraq.Database()["CALCITE"]
    assert_si_of(s.properties(T_c + 273.15, units="SI", **si_kw), s.properties(T_c, **kw))
    # The temperatures come back as given.
    assert np.array_equal(si.T, T_c + 273.15)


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
