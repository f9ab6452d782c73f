"""Broadcasting of the numeric arguments: floats for scalars, arrays of the broadcast shape,
each element what the scalar call gives."""

import numpy as np
import pytest

import veltraq

RX = "CALCITE + H+ = Ca+2 + HCO3-"


def water_density(T, P):
    return veltraq.water(T, P).density


def reaction_logk(T, P):
    return veltraq.Reaction(RX).properties(T, P).logK


def saturation_pressure(T, _):
    return veltraq.saturation(T=T).P


CALLS = [water_density, reaction_logk]


@pytest.mark.parametrize("f", CALLS)
def test_scalars_give_floats(f):
    assert type(f(100.0, 500.0)) is float
    assert type(f(np.float64(100.0), np.array(500.0))) is float


def test_every_attribute_of_a_scalar_call_is_a_python_value():
    w = veltraq.water(25.0, 1.0)
    for name, v in w.as_dict().items():
        assert type(v) in (float, bool, str), name
    p = veltraq.Reaction(RX).properties(25.0, 1.0)
    assert type(p.logK) is float and type(p.status) is str and type(p.cautions.beyond_T_limit) is bool


# Argument shapes and the shape of the result.
SHAPES = [((4,), (), (4,)), ((), (4,), (4,)), ((3, 1), (4,), (3, 4)), ((2, 1, 3), (1, 2, 1), (2, 2, 3)),
          ((0,), (), (0,))]


@pytest.mark.parametrize("f", CALLS)
@pytest.mark.parametrize("tshape,pshape,shape", SHAPES)
def test_shapes_broadcast_and_each_element_is_the_scalar_value(f, tshape, pshape, shape):
    T = 100.0 + 50.0 * np.arange(int(np.prod(tshape))).reshape(tshape)
    P = 500.0 + 250.0 * np.arange(int(np.prod(pshape))).reshape(pshape)
    r = f(T, P)
    assert isinstance(r, np.ndarray) and r.shape == shape
    Tb, Pb = np.broadcast_arrays(T, P)
    for idx in np.ndindex(shape):
        assert r[idx] == f(float(Tb[idx]), float(Pb[idx]))


def test_status_has_the_broadcast_shape():
    p = veltraq.Reaction(RX).properties(np.array([[300.0], [1500.0], [400.0]]), [500.0, 1000.0, 2000.0, 3000.0])
    assert p.status.shape == (3, 4)
    assert np.all(p.status[1] != "ok") and np.all(np.isnan(p.logK[1]))
    assert p.cautions.beyond_T_limit.shape == (3, 4) and p.species["H+"].G.shape == (3, 4)


def test_lists_and_arrays_give_the_same():
    a = veltraq.water([25.0, 50.0, 75.0], 1.0).G
    b = veltraq.water(np.array([25.0, 50.0, 75.0]), np.array([1.0])).G
    assert np.all(a == b)


def test_saturation_arrays_take_the_shape_of_their_argument():
    s = veltraq.saturation(T=np.array([[50.0, 100.0], [200.0, 300.0]]))
    assert s.P.shape == (2, 2) and s.liquid.density.shape == (2, 2) and s.status.shape == (2, 2)
    assert s.P[1, 0] == veltraq.saturation(T=200.0).P


def test_shapes_that_do_not_broadcast_raise():
    with pytest.raises(ValueError, match="broadcast"):
        veltraq.water(np.zeros(3) + 25.0, np.ones(4))
    with pytest.raises(ValueError, match="broadcast"):
        veltraq.Reaction(RX).properties(np.zeros((2, 3)) + 25.0, np.ones(2))


# One state takes the scalar path (no broadcasting, the library's single call): it gives what a
# one-element array gives, every value, flag and status, under each option and system of units,
# for states with every value, with some missing and with none.
SCALAR_CALLS = [
    lambda x: veltraq.water(x(25.0), x(1000.0)),
    lambda x: veltraq.water(x(300.0), x(10.0), model="IAPWS95", dielectric="IAPWS"),
    lambda x: veltraq.water(x(376.85), x(230.0)),
    lambda x: veltraq.water(x(376.85), x(230.0), critical_region=False),
    lambda x: veltraq.water(x(2500.0), x(1.0)),
    lambda x: veltraq.water(x(1000.0), x(6000.0)),
    lambda x: veltraq.water(x(200.0), D=x(0.9)),
    lambda x: veltraq.water(x(200.0), D=x(0.1)),
    lambda x: veltraq.water(x(473.15), D=x(900.0), units="SI"),
    lambda x: veltraq.water(x(298.15), x(1.0e5), units="SI"),
    lambda x: veltraq.saturation(T=x(100.0)),
    lambda x: veltraq.saturation(T=x(400.0)),
    lambda x: veltraq.saturation(P=x(50.0), model="IAPWS95"),
    lambda x: veltraq.saturation(T=x(373.15), units="SI"),
    lambda x: veltraq.saturation(P=x(1.0e7), units="SI"),
]


def same_record(one, arr):
    d1, d2 = one.as_dict(), arr.as_dict()
    assert list(d1) == list(d2)
    for name, v in d1.items():
        w = d2[name]
        if hasattr(v, "as_dict"):
            same_record(v, w)
            continue
        assert type(v) in (float, bool, str), name
        w = w[0]
        assert v == w or (isinstance(v, float) and np.isnan(v) and np.isnan(w)), (name, v, w)
    for name, v in one.as_dict(flat=True).items():
        np.testing.assert_array_equal(v, arr.as_dict(flat=True)[name], err_msg=name)


@pytest.mark.parametrize("call", SCALAR_CALLS)
def test_the_scalar_path_equals_a_one_element_array(call):
    arr = call(lambda v: np.array([v]))
    for kind in (float, np.float64):
        same_record(call(kind), arr)


def test_integers_take_the_scalar_path_as_floats():
    same_record(veltraq.water(25, 1000), veltraq.water(np.array([25.0]), np.array([1000.0])))
    same_record(veltraq.saturation(T=100), veltraq.saturation(T=np.array([100.0])))


# Reactions (and a species alone, the same path) at one state: every kind of state, with a value,
# with cautions and with none, under each option and system of units.
CALCITE = "CALCITE + H+ = Ca+2 + HCO3-"
WOLLASTONITE = "CALCITE + QUARTZ = WOLLASTONITE + CO2,g"
REACTION_CALLS = [
    lambda x: veltraq.Reaction(CALCITE).properties(x(25.0), x(1.0)),
    lambda x: veltraq.Reaction(CALCITE).properties(x(450.0), x(900.0)),  # delta_G_only
    lambda x: veltraq.Reaction(CALCITE).properties(x(1500.0), x(1000.0)),  # no value
    lambda x: veltraq.Reaction(CALCITE).properties(x(300.0), x(2000.0), model="IAPWS95", dielectric="IAPWS"),
    lambda x: veltraq.Reaction(CALCITE).properties(x(376.85), x(230.0), critical_region=False),
    lambda x: veltraq.Reaction(CALCITE).properties(x(200.0), "Psat"),
    lambda x: veltraq.Reaction(CALCITE).properties(x(50.0), " psat ", model="IAPWS95"),
    lambda x: veltraq.Reaction(CALCITE).properties(x(400.0), "Psat"),  # beyond the critical point
    lambda x: veltraq.Reaction(CALCITE).properties(x(400.0), D=x(0.6)),
    lambda x: veltraq.Reaction(CALCITE).properties(x(200.0), D=x(0.1)),  # in the dome
    lambda x: veltraq.Reaction(CALCITE).properties(x(573.15), x(1.0e8), units="SI"),
    lambda x: veltraq.Reaction(CALCITE).properties(x(473.15), "Psat", units="SI"),
    lambda x: veltraq.Reaction(CALCITE).properties(x(673.15), D=x(600.0), units="SI"),
    lambda x: veltraq.Reaction(WOLLASTONITE).properties(x(575.0), x(1.0)),  # near_transition, no water
    lambda x: veltraq.Reaction(WOLLASTONITE).properties(x(300.0), x(12000.0)),  # beyond_P_limit
    lambda x: veltraq.Reaction(WOLLASTONITE).properties(x(1000.0), x(1000.0), units="SI"),  # beyond_T_limit
    lambda x: veltraq.Reaction("FORSTERITE + 4 H+ = 2 Mg+2 + SiO2,aq + 2 H2O").properties(x(300.0), x(2000.0)),
    lambda x: veltraq.Reaction("BRUCITE = PERICLASE + H2O,g").properties(x(1800.0), x(1000.0)),
    lambda x: veltraq.Database()["QUARTZ"].properties(x(600.0), x(2000.0)),
    lambda x: veltraq.Database()["QUARTZ"].properties(x(300.0), "Psat", units="SI"),
    lambda x: veltraq.Database()["SiO2,aq"].properties(x(400.0), D=x(0.6)),
    lambda x: veltraq.Database()["CO2,g"].properties(x(1500.0), x(1.0)),
]


def same_as_0d(one, zero):
    """Every value of a scalar call and of a call with 0-d arrays the same, of the same type."""
    d1, d0 = one.as_dict(), zero.as_dict()
    assert list(d1) == list(d0)
    for name, v in d1.items():
        w = d0[name]
        if hasattr(v, "as_dict"):
            same_as_0d(v, w)
        elif isinstance(v, dict):
            assert list(v) == list(w)
            for k in v:
                same_as_0d(v[k], w[k])
        else:
            assert type(v) is type(w), (name, type(v), type(w))
            assert v == w or (isinstance(v, float) and np.isnan(v) and np.isnan(w)), (name, v, w)
    assert one._values.get("_units") == zero._values.get("_units")


@pytest.mark.parametrize("call", REACTION_CALLS)
def test_the_scalar_path_of_a_reaction_equals_its_array_path(call):
    # Each kind of number against 0-d and one-element arrays of the same doubles.
    for kind in (float, np.float64, np.float32, lambda v: int(v) if v == int(v) else v):
        one = call(kind)
        same_as_0d(one, call(lambda v: np.array(kind(v), dtype=float)))
        arr = call(lambda v: np.array([kind(v)], dtype=float)).as_dict(flat=True)
        for name, v in one.as_dict(flat=True).items():
            assert len(v) == 1, name
            np.testing.assert_array_equal(v, arr[name], err_msg=name)


def test_a_scalar_reaction_call_refuses_what_the_array_call_refuses():
    rx = veltraq.Reaction(CALCITE)
    for kw in (dict(P="sat"), dict(), dict(P=1.0, D=1.0), dict(P=1.0, model="HKG"), dict(P=1.0, threads=-1)):
        for T in (25.0, np.array(25.0)):
            with pytest.raises(ValueError) as scalar:
                rx.properties(25.0, **kw)
            with pytest.raises(ValueError) as array:
                rx.properties(T, **kw)
            assert str(scalar.value) == str(array.value)


@pytest.mark.parametrize("threads", [100000, 10**12])
def test_far_more_threads_than_cores_give_every_element(threads):
    # The thread count is capped at a few per core (beyond a C int too); the searches run on
    # the same pool.
    T = np.linspace(100.0, 600.0, 3000)
    w = veltraq.water(T, 1000.0, threads=threads)
    assert np.array_equal(w.density, veltraq.water(T, 1000.0, threads=1).density)
    rx = veltraq.Reaction(RX)
    k = rx.properties(T[:600], 1000.0).logK
    found = rx.temperature_at(k, 1000.0, threads=threads)
    assert np.allclose(found, T[:600], atol=0.01)


# Every call taking threads=, scalar and array paths, each given a bad count.
THREAD_CALLS = [
    lambda n: veltraq.water([25.0] * 3, 1.0, threads=n),
    lambda n: veltraq.water(25.0, 1.0, threads=n),
    lambda n: veltraq.saturation(T=[100.0, 200.0], threads=n),
    lambda n: veltraq.saturation(P=10.0, threads=n),
    lambda n: veltraq.Reaction(RX).properties([25.0, 50.0], 1.0, threads=n),
    lambda n: veltraq.Reaction(RX).properties(25.0, 1.0, threads=n),
    lambda n: veltraq.Reaction(RX).temperature_at(-8.0, [1000.0, 2000.0], threads=n),
    lambda n: veltraq.Reaction(RX).pressure_at(-8.0, 300.0, threads=n),
]


@pytest.mark.parametrize("threads", [-5, -1, 1.5, 4.0, "4", True, False, None, np.bool_(True)])
@pytest.mark.parametrize("call", THREAD_CALLS)
def test_a_thread_count_that_is_no_whole_number_of_zero_or_more_is_refused(call, threads):
    with pytest.raises(ValueError, match="threads"):
        call(threads)


@pytest.mark.parametrize("threads", [0, 1, 3, np.int64(2)])
def test_whole_thread_counts_are_taken(threads):
    T = np.linspace(100.0, 600.0, 50)
    assert np.array_equal(veltraq.water(T, 1000.0, threads=threads).density, veltraq.water(T, 1000.0).density)
