"""One species alone: the numbers it has in a reaction, bit for bit, on every path of states;
its phase, its states without a value, and its properties consistent with its G."""

import numpy as np
import pytest

import veltraq

# A species, a reaction it takes part in.
SPECIES = [("QUARTZ", "QUARTZ = SiO2,aq"), ("SiO2,aq", "QUARTZ = SiO2,aq"),
           ("CO2,g", "CO2,g + H2O = H+ + HCO3-"), ("Ca+2", "CALCITE + H+ = Ca+2 + HCO3-")]
# The paths of states: the keywords of properties().
PATHS = [dict(T=[25.0, 300.0, 600.0], P=[1.0, 1000.0, 2000.0]), dict(T=[50.0, 250.0], P="Psat"),
         dict(T=[400.0, 500.0], D=[0.6, 0.8])]
FIELDS = ["G", "H", "S", "V", "Cp"]


@pytest.fixture(scope="module")
def db():
    return veltraq.Database()


@pytest.mark.parametrize("name,eq", SPECIES)
@pytest.mark.parametrize("kw", PATHS, ids=["TP", "Psat", "TD"])
def test_a_species_alone_has_its_numbers_in_a_reaction(db, name, eq, kw):
    alone = db[name].properties(**kw)
    within = veltraq.Reaction(eq).properties(**kw)
    assert list(alone.status) == list(within.status) == ["ok"] * len(kw["T"])
    for f in FIELDS:
        assert np.array_equal(getattr(alone, f), getattr(within.species[name], f)), f
    assert np.array_equal(alone.T, within.T) and np.array_equal(alone.P, within.P)
    if db[name].kind == "mineral":
        assert np.array_equal(alone.phase, within.species[name].phase)
    else:
        assert "phase" not in alone.as_dict()
    if "D" in kw:
        assert np.array_equal(alone.density, kw["D"])


def test_the_shortcuts_and_the_table(db):
    q = db["QUARTZ"]
    T = np.array([100.0, 300.0])
    assert np.array_equal(q.at_saturation(T).G, q.properties(T, "Psat").G)
    assert np.array_equal(q.at_density(T + 100.0, 0.9).H, q.properties(T + 100.0, D=0.9).H)
    pd = pytest.importorskip("pandas")
    df = q.properties(T[:, None], [1000.0, 2000.0]).to_dataframe()
    assert isinstance(df, pd.DataFrame) and len(df) == 4
    assert list(df.columns) == ["T", "P", "G", "H", "S", "V", "Cp", "phase", "status"] + [
        "beyond_T_limit", "beyond_P_limit", "near_transition", "delta_G_only", "incomplete_data", "no_covariance"]
    aq = db["SiO2,aq"].properties(300.0, 1000.0).to_dataframe()
    assert "density" in aq.columns and "phase" not in aq.columns


def test_quartz_changes_phase_at_its_transition(db):
    p = db["QUARTZ"].properties([500.0, 600.0], 1.0)
    assert list(p.phase) == [1, 2]
    assert type(db["QUARTZ"].properties(25.0, 1.0).phase) is int


def test_states_without_a_value_name_the_species(db):
    p = db["Ca+2"].properties([300.0, 375.0], 300.0)
    assert p.status[0] == "ok" and np.isnan(p.G[1])
    assert p.status[1].startswith("Ca+2 at 375 °C and 300 bar: beyond the range of the aqueous species equations")
    with pytest.raises(ValueError, match="P"):
        db["QUARTZ"].properties(25.0)


# Central differences in SI: S = -dG/dT, V = dG/dP, Cp = dH/dT = T dS/dT (K, Pa, J/mol).
@pytest.mark.parametrize("name,T,P", [("QUARTZ", 573.15, 1.0e8), ("CALCITE", 473.15, 2.0e8),
                                      ("SiO2,aq", 573.15, 1.0e8), ("Na+", 473.15, 5.0e7),
                                      ("CO2,g", 673.15, 1.0e8)])
def test_si_properties_are_the_derivatives_of_g(db, name, T, P):
    s = db[name]
    hT, hP = 0.01, 1.0e4
    at = s.properties(T, P, units="SI")
    G = lambda t, p: s.properties(t, p, units="SI").G  # noqa: E731
    S = lambda t, p: s.properties(t, p, units="SI").S  # noqa: E731
    H = lambda t, p: s.properties(t, p, units="SI").H  # noqa: E731
    assert at.S == pytest.approx(-(G(T + hT, P) - G(T - hT, P)) / (2 * hT), rel=1e-6, abs=1e-6)
    # (The minerals' V agrees with their G to 4e-5 so far.)
    assert at.V == pytest.approx((G(T, P + hP) - G(T, P - hP)) / (2 * hP), rel=1e-4, abs=1e-11)
    assert at.Cp == pytest.approx((H(T + hT, P) - H(T - hT, P)) / (2 * hT), rel=1e-4, abs=1e-4)
    assert at.Cp == pytest.approx(T * (S(T + hT, P) - S(T - hT, P)) / (2 * hT), rel=1e-4, abs=1e-4)
