"""Results as tables: one row per state in C order, the columns named in the docstrings, states
without a value kept as rows (their T and P those asked for), pandas only when a DataFrame is
asked for, and the database's species data as a table."""

import os
import subprocess
import sys

import numpy as np
import pytest

import veltraq

RX = "CALCITE + H+ = Ca+2 + HCO3-"
CAUTIONS = ["beyond_T_limit", "beyond_P_limit", "near_transition", "delta_G_only", "incomplete_data",
            "no_covariance"]
REACTION_COLUMNS = ["T", "P", "density", "logK", "dG", "dH", "dS", "dV", "dCp", "sigma_logK", "sigma_dG",
                    "status"] + CAUTIONS


@pytest.fixture(scope="module")
def grid():
    # 3 temperatures by 2 pressures; 375 °C at 300 bar has no value.
    T = np.array([[25.0], [300.0], [375.0]])
    P = np.array([300.0, 1000.0])
    return T, P, veltraq.Reaction(RX).properties(T, P)


def test_flat_reaction_columns_are_the_grid_in_c_order(grid):
    T, P, p = grid
    flat = p.as_dict(flat=True)
    assert list(flat) == REACTION_COLUMNS
    assert all(v.shape == (6,) for v in flat.values())
    TT, PP = np.broadcast_arrays(T, P)
    assert np.array_equal(flat["T"], TT.reshape(-1)) and np.array_equal(flat["P"], PP.reshape(-1))
    for name in ["logK", "dG", "dH", "dS", "dV", "dCp", "sigma_logK", "sigma_dG", "density"]:
        assert np.array_equal(flat[name], getattr(p, name).reshape(-1), equal_nan=True), name
    for name in CAUTIONS:
        assert flat[name].dtype == bool
        assert np.array_equal(flat[name], getattr(p.cautions, name).reshape(-1))
    # The state without a value is a row with the T and P asked for, NaN values and its reason.
    assert list(flat["status"] != "ok") == [False, False, False, False, True, False]
    assert flat["T"][4] == 375.0 and flat["P"][4] == 300.0 and np.isnan(flat["logK"][4])
    assert "350 to 400 °C below 500 bar" in flat["status"][4]
    # The attributes keep NaN there, and as_dict() without flat stays as it was.
    assert np.isnan(p.T[2, 0])
    assert set(p.as_dict()) == set(REACTION_COLUMNS[:12]) | {"cautions", "species", "water",
                                                             "species_without_covariance"}


def test_dataframe_of_a_reaction_equals_the_flat_columns(grid):
    pd = pytest.importorskip("pandas")
    _, _, p = grid
    df = p.to_dataframe()
    assert isinstance(df, pd.DataFrame) and list(df.columns) == REACTION_COLUMNS and len(df) == 6
    flat = p.as_dict(flat=True)
    for name in REACTION_COLUMNS:
        assert np.array_equal(df[name].to_numpy(), flat[name], equal_nan=name != "status"), name
    assert df[df.status == "ok"].logK.notna().all()
    # A scalar call is one row.
    one = veltraq.Reaction(RX).properties(25.0, 1.0).to_dataframe()
    assert len(one) == 1 and one.logK[0] == veltraq.Reaction(RX).properties(25.0, 1.0).logK


def test_water_tables_fill_the_state_asked_for():
    pd = pytest.importorskip("pandas")
    # (T, D) inside the dome has no value: its row keeps T and the density asked for.
    w = veltraq.water([300.0, 300.0], D=[0.8, 0.2])
    df = w.to_dataframe()
    assert list(df.columns) == list(veltraq._core.WATER_FIELDS) + ["critical_region", "status"]
    assert list(df.density) == [0.8, 0.2] and list(df["T"]) == [300.0, 300.0]
    assert df.status[0] == "ok" and df.status[1] != "ok" and np.isnan(df.G[1])
    assert np.isnan(w.density[1])
    s = veltraq.saturation(T=[100.0, 200.0, 380.0])
    sd = s.to_dataframe()
    assert len(sd) == 3 and {"T", "P", "status", "liquid_density", "vapour_density"} <= set(sd.columns)
    assert np.array_equal(sd.liquid_density.to_numpy(), s.liquid.density, equal_nan=True)
    assert sd["T"][2] == 380.0 and sd.status[2] != "ok"
    assert isinstance(pd.DataFrame(w.as_dict(flat=True)), pd.DataFrame)


def test_pandas_is_imported_only_for_a_dataframe():
    pytest.importorskip("pandas")
    code = (
        "import sys, veltraq\n"
        "p = veltraq.Reaction('QUARTZ = SiO2,aq').properties([25.0, 300.0], 1000.0)\n"
        "p.as_dict(flat=True); veltraq.water(25.0, 1.0).as_dict(flat=True); veltraq.Database().names()\n"
        "assert 'pandas' not in sys.modules, 'imported early'\n"
        "p.to_dataframe()\n"
        "assert 'pandas' in sys.modules\n"
    )
    r = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, env=dict(os.environ))
    assert r.returncode == 0, r.stderr


def test_database_table_of_species_data():
    pd = pytest.importorskip("pandas")
    db = veltraq.Database()
    df = db.to_dataframe()
    assert list(df.columns) == ["name", "class", "formula", "element_formula", "G", "H", "S", "V", "reference"]
    assert list(df.name) == db.names()
    assert set(df["class"]) == {"mineral", "gas", "aqueous"}
    row = df.set_index("name")
    for name in ["QUARTZ", "CO2,g", "Ca+2"]:
        s = db[name]
        assert (row.loc[name, "G"], row.loc[name, "H"], row.loc[name, "S"]) == (s.G, s.H, s.S)
        assert row.loc[name, "formula"] == s.formula and row.loc[name, "reference"] == s.reference
    assert row.loc["QUARTZ", "V"] == db["QUARTZ"].V
    # The aqueous species' volume is the one of their equations at 25 °C and 1 bar.
    aq = row[row["class"] == "aqueous"]
    assert (aq.drop("H+").V != 0.0).all() and aq.V["H+"] == 0.0  # H+ is the zero of the scale
    assert row.loc["Ca+2", "V"] == pytest.approx(db["Ca+2"].properties(25.0, 1.0).V, rel=1e-12)
    si = db.to_dataframe(units="SI").set_index("name")
    assert np.allclose(si.G, row.G * 4.184, rtol=1e-15) and np.allclose(si.V, row.V * 1e-6, rtol=4e-5)
    # In SI a volume is the one of the species' properties there, dG/dP of its equations.
    for name in ["QUARTZ", "Ca+2"]:
        assert si.loc[name, "V"] == pytest.approx(db[name].properties(298.15, 1e5, units="SI").V, rel=1e-12)
    assert isinstance(df, pd.DataFrame)
