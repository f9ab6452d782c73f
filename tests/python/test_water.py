"""Water from Python against h2oprops and the C++ library, bit for bit, and the points without
a value."""

import math

import numpy as np
import pytest

import veltraq
from conftest import library_values, run_lines, same_values

# h2oprops writes error, isat, icrit, T, P, D (liquid or one phase), D (vapour), then property
# i of the one phase (or the vapour) at 2i - 1 and of the liquid at 2i.  Properties by i:
H2OPROPS_FIELDS = {1: "A", 2: "G", 3: "S", 4: "U", 5: "H", 6: "Cv", 7: "Cp", 8: "speed_of_sound", 9: "alpha",
                   10: "beta", 11: "dielectric", 12: "viscosity", 13: "thermal_conductivity",
                   14: "surface_tension", 19: "Z", 20: "Y", 21: "Q", 22: "dalpha_dT", 23: "X"}

# One-phase states: the h2oprops request and the Python call it stands for.
ONE_PHASE = [
    ("0 2 25 1 0", dict(T=25.0, P=1.0)),            # liquid at the reference state
    ("0 2 300 1000 0", dict(T=300.0, P=1000.0)),    # compressed liquid
    ("0 2 150 1 0", dict(T=150.0, P=1.0)),          # vapour
    ("0 2 376.85 230 0", dict(T=376.85, P=230.0)),  # inside the critical region
    ("0 2 600 500 0", dict(T=600.0, P=500.0)),      # supercritical
    ("0 2 1000 5000 0", dict(T=1000.0, P=5000.0)),  # corner of the range
    ("0 1 25 0 1", dict(T=25.0, D=1.0)),            # (T, D): compressed liquid
    ("0 1 200 0 0.9", dict(T=200.0, D=0.9)),
    ("0 1 400 0 0.3", dict(T=400.0, D=0.3)),
]
SATURATION = [("1 1 100 0 0", dict(T=100.0)), ("1 1 300 0 0", dict(T=300.0)), ("1 2 0 200 0", dict(P=200.0)),
              ("1 1 0.01 0 0", dict(T=0.01))]


def h2oprops(requests):
    rows = []
    for line in run_lines("H2OPROPS_EXE", requests):
        f = line.split()
        rows.append({"error": int(f[0]), "states": [float(x) for x in f[3:7]],
                     "props": [float(x) for x in f[7:]]})
    return rows


def same(a, b):
    """Bit-for-bit equality of two doubles (NaN equals NaN)."""
    return a == b or (math.isnan(a) and math.isnan(b))


def differences(state, expected):
    """The members that differ from h2oprops; where h2oprops writes 0 for a property without a
    value, the package has NaN."""
    return {k: (getattr(state, k), v) for k, v in expected.items()
            if not same(getattr(state, k), v) and not (math.isnan(getattr(state, k)) and v == 0.0)}


def h2oprops_values(row, phase):
    """Expected WaterState members from an h2oprops row: phase 0 the one phase or the vapour,
    1 the liquid (states: T, P, density of the one phase or vapour, density of the liquid)."""
    d = {"T": row["states"][0], "P": row["states"][1], "density": row["states"][2 + phase]}
    for i, name in H2OPROPS_FIELDS.items():
        d[name] = row["props"][2 * i - 2 + phase]
    return d


def test_one_phase_states_equal_h2oprops():
    rows = h2oprops([r for r, _ in ONE_PHASE])
    for (request, call), row in zip(ONE_PHASE, rows):
        assert row["error"] == 0, request
        w = veltraq.water(**call)
        expected = h2oprops_values(row, 0)
        # The state comes back as given; h2oprops's went through kelvin and back.
        for k in ("T", "P", "D"):
            if k in call:
                name = "density" if k == "D" else k
                assert getattr(w, name) == call[k] and math.isclose(expected.pop(name), call[k], rel_tol=1e-12)
        assert differences(w, expected) == {}, request
        # Where h2oprops writes 0, status names the properties without a value (not the surface
        # tension, which a one-phase state has not by definition).
        zero = {k for k, v in expected.items() if v == 0.0 and k != "surface_tension"}
        assert (w.status == "ok") == (not zero), (request, w.status)
        if "viscosity" in zero:
            assert "viscosity beyond its range" in w.status


def test_saturation_equals_h2oprops_for_both_phases():
    rows = h2oprops([r for r, _ in SATURATION])
    for (request, call), row in zip(SATURATION, rows):
        assert row["error"] == 0, request
        s = veltraq.saturation(**call)
        assert s.status == "ok"
        given, found = ("T", "P") if "T" in call else ("P", "T")
        k = 0 if given == "T" else 1
        assert getattr(s, given) == call[given] and math.isclose(row["states"][k], call[given], rel_tol=1e-12)
        assert same(getattr(s, found), row["states"][1 - k]), request
        for phase, state in ((1, s.liquid), (0, s.vapour)):
            expected = h2oprops_values(row, phase)
            expected[given] = call[given]
            assert differences(state, expected) == {}, request


def test_every_member_equals_the_library_single_and_in_arrays():
    calls = [c for _, c in ONE_PHASE]
    lines = ["water %r %r" % (c["T"], c["P"]) if "P" in c else "density %r %r" % (c["T"], c["D"]) for c in calls]
    expected = library_values(lines)
    fields = veltraq._core.WATER_FIELDS
    # The same states many times over, so that the array call shares them among threads.
    reps = 300
    tp = [c for c in calls if "P" in c]
    wa = veltraq.water(np.tile([c["T"] for c in tp], reps), np.tile([c["P"] for c in tp], reps), threads=4)
    k = 0
    for call, values in zip(calls, expected):
        assert not isinstance(values, str), values
        w = veltraq.water(**call)
        assert same_values([getattr(w, f) for f in fields], values), call
        if "P" in call:
            for f, v in zip(fields, values):
                column = getattr(wa, f)[k::len(tp)]
                assert same_values(column, np.full(len(column), v)), (call, f)
            k += 1


def test_saturation_arrays_equal_the_library():
    temps = [0.01, 25.0, 100.0, 250.0, 373.9]
    expected = library_values(["sat_t %r" % t for t in temps])
    s = veltraq.saturation(T=temps)
    fields = veltraq._core.WATER_FIELDS
    for i, values in enumerate(expected):
        assert s.T[i] == values[0] and s.P[i] == values[1]
        assert same_values([getattr(s.liquid, f)[i] for f in fields], values[2:2 + len(fields)])
        assert same_values([getattr(s.vapour, f)[i] for f in fields], values[2 + len(fields):])
    pressures = [0.01, 1.01325, 100.0, 220.0]
    expected = library_values(["sat_p %r" % p for p in pressures])
    s = veltraq.saturation(P=pressures)
    for i, values in enumerate(expected):
        assert s.T[i] == values[0] and s.P[i] == values[1]
        assert same_values([getattr(s.liquid, f)[i] for f in fields], values[2:2 + len(fields)])


# Points without a value: the call, the index of the bad point, a word its status must hold.
NO_VALUE = [
    (lambda: veltraq.water([25.0, 2500.0, 300.0], 1000.0), 1, "°C"),
    (lambda: veltraq.water([25.0, 25.0], [1.0, 1.0e6]), 1, "bar"),
    (lambda: veltraq.water(300.0, [1.0, 1000.0, 85.8379]), None, None),
    (lambda: veltraq.water(200.0, D=[0.9, 0.1, 0.0001]), 1, None),
    (lambda: veltraq.saturation(T=[100.0, 400.0]), 1, None),
    (lambda: veltraq.saturation(P=[100.0, 300.0]), 1, None),
]


@pytest.mark.parametrize("call,bad,word", NO_VALUE)
def test_points_without_a_value_are_nan_with_their_status(call, bad, word):
    r = call()
    status = r.status
    assert all(isinstance(s, str) for s in status.flat)
    if bad is None:  # whichever points fail, they are NaN and say why
        bad_points = [i for i, s in enumerate(status) if s != "ok"]
    else:
        bad_points = [bad]
    for i, s in enumerate(status):
        state = r.liquid if hasattr(r, "liquid") else r
        if i in bad_points:
            assert s != "ok" and len(s) > 10, s
            assert math.isnan(state.density[i]) and math.isnan(state.G[i])
            if word:
                assert word in s, s
        else:
            assert s == "ok", s
            assert math.isfinite(state.density[i]) and math.isfinite(state.G[i])


def test_a_scalar_point_without_a_value_is_nan_with_a_status_string():
    w = veltraq.water(2500.0, 1.0)
    assert isinstance(w.status, str) and w.status != "ok"
    assert isinstance(w.density, float) and math.isnan(w.density)


# Bad calls and the words their ValueError must contain.
BAD_CALLS = [
    (lambda: veltraq.water(25.0), "P"),
    (lambda: veltraq.water(25.0, 1.0, D=1.0), "either"),
    (lambda: veltraq.water("warm", 1.0), "T"),
    (lambda: veltraq.water([25.0, 50.0], [1.0, 2.0, 3.0]), "broadcast"),
    (lambda: veltraq.water(25.0, 1.0, model="SOMETHING"), "HGK"),
    (lambda: veltraq.water(25.0, 1.0, dielectric="SOMETHING"), "JN91"),
    (lambda: veltraq.saturation(), "either"),
    (lambda: veltraq.saturation(T=100.0, P=1.0), "either"),
]


# Messages that reach Python name the Python calls, never the C++ ones, on every path.
CPP_WORDS = ["saturation_T", "saturation_P", "(water() gives"]
PYTHON_MESSAGES = [
    (lambda: veltraq.water(100.0, 1.01417978, model="IAPWS95").status, "veltraq.saturation(T=...)"),
    (lambda: veltraq.water([100.0, 25.0], 1.01417978, model="IAPWS95").status[0], "veltraq.saturation(P=...)"),
    (lambda: veltraq.water(100.0, veltraq.saturation(T=100.0).P).status, "veltraq.saturation(T=...)"),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq").properties(100.0, 1.01417978, model="IAPWS95").status,
     "veltraq.saturation(T=...)"),
    (lambda: veltraq.Reaction("QUARTZ = SiO2,aq").properties([100.0], 1.01417978, model="IAPWS95").water.status[0],
     "veltraq.saturation(T=...)"),
]


@pytest.mark.parametrize("call,words", PYTHON_MESSAGES)
def test_messages_name_the_python_calls(call, words):
    try:
        message = call()
    except ValueError as e:
        message = str(e)
    assert words in message, message
    assert not any(w in message for w in CPP_WORDS), message


@pytest.mark.parametrize("call,word", BAD_CALLS)
def test_bad_calls_raise_value_error(call, word):
    with pytest.raises(ValueError, match=word):
        call()


def test_results_are_read_only():
    w = veltraq.water(25.0, 1.0)
    with pytest.raises(AttributeError):
        w.density = 1.0
    with pytest.raises(AttributeError):
        w.no_such_property


def test_nan_and_infinite_inputs_are_points_without_a_value():
    w = veltraq.water([25.0, np.nan, np.inf, 25.0], [1.0, 1.0, 1.0, np.nan])
    assert list(w.status == "ok") == [True, False, False, False]
    assert np.isnan(w.density[1:]).all()
    s = veltraq.saturation(P=[np.nan, 100.0])
    assert list(s.status == "ok") == [False, True]
    rx = veltraq.Reaction("QUARTZ = SiO2,aq")
    assert rx.properties(np.nan, "Psat").status != "ok"
    assert math.isnan(rx.temperature_at(np.nan, 1000.0, T=(100.0, 600.0)))


# Properties without a value at a state that has the others: NaN, and status names each with
# its range (the call, the NaN members, the words of status).
PARTIAL = [
    (lambda: veltraq.water(300.0, 6000.0), ("dielectric", "Z", "Y", "Q", "X", "viscosity", "thermal_conductivity"),
     "dielectric constant and Born functions beyond their range (above 5000 bar with JN91)"),
    (lambda: veltraq.water(1200.0, 5000.0), ("dielectric", "Z", "viscosity"), "above 1000 °C with JN91"),
    (lambda: veltraq.water(900.0, 5000.0), ("viscosity", "thermal_conductivity"), "viscosity beyond its range"),
    (lambda: veltraq.water(300.0, 6000.0, dielectric="IAPWS"), ("viscosity",), "viscosity beyond its range"),
    (lambda: veltraq.water(300.0, 12000.0, dielectric="IAPWS"), ("dielectric", "X"), "above 10000 bar with IAPWS97"),
    (lambda: veltraq.water(300.0, 6000.0, model="IAPWS95"), ("dielectric", "Q"), "above 5000 bar with JN91"),
]


@pytest.mark.parametrize("call,missing,words", PARTIAL)
def test_properties_without_a_value_are_nan_and_named(call, missing, words):
    w = call()
    assert words in w.status
    for f in veltraq._core.WATER_FIELDS:
        value = getattr(w, f)
        if f in missing or f == "surface_tension":
            assert math.isnan(value), f
        elif f not in ("dielectric", "Z", "Y", "Q", "X", "viscosity", "thermal_conductivity"):
            assert math.isfinite(value) and value != 0.0, f


def test_arrays_give_each_point_its_own_missing_properties():
    w = veltraq.water([600.0, 900.0, 1200.0], 5000.0)
    assert np.isfinite(w.dielectric[:2]).all() and math.isnan(w.dielectric[2])
    assert np.isnan(w.viscosity).all() and np.isnan(w.thermal_conductivity).all()
    assert "viscosity" in w.status[0] and "dielectric" not in w.status[0] and "dielectric" in w.status[2]
    assert not (w.dielectric == 0.0).any() and not (w.viscosity == 0.0).any()
    s = veltraq.saturation(T=[25.0, 300.0])
    assert np.isfinite(s.liquid.surface_tension).all() and np.isnan(s.vapour.surface_tension).all()
    assert (s.liquid.status == "ok").all() and (s.vapour.status == "ok").all()
