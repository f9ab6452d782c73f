"""Uncertainties from the covariance of the enthalpies: sigma_logK and sigma_dG arrays beside
logK, the species without an entry, the covariance of two reactions, a user's own covariance
file, the standard deviation of the roots of the log K searches, and the band of one standard
deviation that plot() draws about a curve and a boundary."""

import math
import os

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
import pytest  # noqa: E402

import veltraq  # noqa: E402

R, LN10 = 1.9872, 2.302585
T = np.array([25.0, 300.0, 800.0])


def test_sigma_arrays_beside_logK():
    p = veltraq.Reaction("KYANITE = SILLIMANITE").properties(T, 9000.0)
    assert p.sigma_dG.shape == T.shape
    assert np.all(np.abs(p.sigma_dG - 17.2) < 0.05)
    assert np.allclose(p.sigma_logK, p.sigma_dG / (R * (T + 273.15) * LN10), rtol=1e-12)
    assert not p.cautions.no_covariance.any() and p.species_without_covariance == ()
    # A scalar state gives floats.
    q = veltraq.Reaction("KYANITE = SILLIMANITE").properties(800.0, 9000.0)
    assert type(q.sigma_logK) is float and q.sigma_logK == p.sigma_logK[2]


def test_species_without_an_entry_give_nan_and_are_named():
    p = veltraq.Reaction("FORSTERITE + 4 H+ = 2 Mg+2 + SiO2,aq + 2 H2O").properties(T, 2000.0)
    assert list(p.status) == ["ok"] * 3
    assert np.all(np.isnan(p.sigma_logK)) and np.all(np.isnan(p.sigma_dG))
    assert p.cautions.no_covariance.all()
    assert p.species_without_covariance == ("H+", "Mg+2", "SiO2,aq")
    # A point without a value has no uncertainty and no caution.
    bad = veltraq.Reaction("KYANITE = SILLIMANITE + H2O").properties([300.0, 3000.0], 1000.0)
    assert bad.status[1] != "ok" and math.isnan(bad.sigma_dG[1]) and not bad.cautions.no_covariance[1]


def test_covariance_of_two_reactions():
    ks, sa = veltraq.Reaction("KYANITE = SILLIMANITE"), veltraq.Reaction("SILLIMANITE = ANDALUSITE")
    ka = veltraq.Reaction("KYANITE = ANDALUSITE")
    s = lambda r: r.properties(500.0, 4000.0).sigma_dG  # noqa: E731
    assert ks.covariance(sa) == sa.covariance(ks)
    assert ks.covariance(ks) == pytest.approx(s(ks) ** 2, rel=1e-12)
    assert s(ka) ** 2 == pytest.approx(s(ks) ** 2 + s(sa) ** 2 + 2 * ks.covariance(sa), rel=1e-9)
    with pytest.raises(ValueError, match="QUARTZ"):
        ks.covariance(veltraq.Reaction("QUARTZ = COESITE"))


def test_a_users_own_covariance_file(tmp_path):
    db_path = os.environ["DEFAULT_DB"]
    own = tmp_path / "own.csv"
    own.write_text('name_i,name_j,cov\nQUARTZ,QUARTZ,100\n"SiO2,aq","SiO2,aq",400\nQUARTZ,"SiO2,aq",150\n')
    db = veltraq.Database(db_path, covariance=own)
    assert db.covariance_path == str(own) and db.covariance("QUARTZ", "SiO2,aq") == 150.0
    p = veltraq.Reaction("QUARTZ = SiO2,aq", db=db).properties(300.0, 1000.0)
    assert p.sigma_dG == pytest.approx(math.sqrt(100 + 400 - 300))
    assert veltraq.Database(db_path).covariance_path is None
    assert sorted(veltraq.Database().covariance_ignored()) == ["LOW_TROILITE", "TROILITE"]
    own.write_text("QUARTZ,QUARTZ,-1\n")
    with pytest.raises(ValueError, match="variance of QUARTZ is negative"):
        veltraq.Database(db_path, covariance=own)
    with pytest.raises(ValueError, match="give its path"):
        veltraq.Database(covariance=own)


# (a, b, covariance): species of the database with and without an entry give a number or NaN;
# a name the database does not hold is bad input, not a species without an entry.
COVARIANCE_NAMES = [
    ("KYANITE", "SILLIMANITE", 22929.5),
    ("KYANITE", "QUARTZ", math.nan),
    ("Ca+2", "Ca+2", math.nan),
    ("KYANITE", "KYANIT", "KYANITE"),
    ("SILLIMANTE", "KYANITE", "SILLIMANITE"),
    ("NOPE", "NOPE", "closest"),
]


@pytest.mark.parametrize("a,b,expected", COVARIANCE_NAMES)
def test_covariance_of_two_species_by_name(a, b, expected):
    db = veltraq.Database()
    if isinstance(expected, str):
        with pytest.raises(veltraq.UnknownSpeciesError, match=expected):
            db.covariance(a, b)
    elif math.isnan(expected):
        assert math.isnan(db.covariance(a, b))
    else:
        assert db.covariance(a, b) == pytest.approx(expected, rel=1e-9) and db.covariance(b, a) == db.covariance(a, b)


def test_plot_draws_a_band_of_one_standard_deviation():
    rx = veltraq.Reaction("KYANITE = SILLIMANITE")
    ax = veltraq.plot(rx, T, P=9000.0, sigma=True)
    (band,) = ax.collections
    p = rx.properties(T, 9000.0)
    ys = band.get_paths()[0].vertices[:, 1]
    assert ys.min() == pytest.approx((p.logK - p.sigma_logK).min())
    assert ys.max() == pytest.approx((p.logK + p.sigma_logK).max())
    assert np.allclose(band.get_facecolor()[0][:3], matplotlib.colors.to_rgb(ax.get_lines()[0].get_color()))
    plt.close(ax.figure)
    with pytest.raises(ValueError, match="band"):
        veltraq.plot(rx, T, quantity="dS", sigma=True)


# (reaction, plot keywords, sigma asked, whether the legend must say a band is missing): a
# species without a covariance entry leaves no band, and the legend says so.
NO_BAND = [
    ("QUARTZ = SiO2,aq", dict(P=1000.0), True, True),
    ("QUARTZ = COESITE", dict(P=(1.0, 40000.0), quantity="boundary"), True, True),
    ("KYANITE = SILLIMANITE", dict(P=9000.0), True, False),
    ("KYANITE = SILLIMANITE", dict(P=(1.0, 20000.0), quantity="boundary"), True, False),
    ("QUARTZ = SiO2,aq", dict(P=1000.0), False, False),
]


@pytest.mark.parametrize("equation,keywords,sigma,said", NO_BAND)
def test_plot_says_where_a_band_is_missing_for_lack_of_covariance(equation, keywords, sigma, said):
    ax = veltraq.plot(veltraq.Reaction(equation), np.array([600.0, 700.0, 800.0]), sigma=sigma, **keywords)
    texts = [" ".join(t.get_text().split()) for t in ax.get_legend().get_texts()]
    assert (veltraq.plotting.NO_SIGMA_TEXT in texts) == said, texts
    plt.close(ax.figure)


def test_the_roots_carry_their_standard_deviation():
    ks = veltraq.Reaction("KYANITE = SILLIMANITE")
    P, s, status = ks.pressure_at(0.0, [700.0, 800.0], P=(1.0, 20000.0), return_sigma=True, return_status=True)
    assert list(status) == ["ok", "ok"]
    p = ks.properties([700.0, 800.0], P)
    assert np.allclose(s, p.sigma_dG * 41.84004 / np.abs(p.dV), rtol=1e-12)
    assert P[1] == pytest.approx(9829.3, abs=1.0) and s[1] == pytest.approx(134.3, abs=0.1)
    T, sT = ks.temperature_at(0.0, 9000.0, return_sigma=True)
    assert sT == pytest.approx(ks.properties(T, 9000.0).sigma_dG / abs(ks.properties(T, 9000.0).dS), rel=1e-4)
    roots, sigmas = ks.pressures_at(0.0, 800.0, P=(1.0, 20000.0), return_sigma=True)
    assert roots.tolist() == [P[1]] and sigmas.tolist() == [s[1]]
    assert ks.temperatures_at(0.0, 9000.0, return_sigma=True)[1].tolist() == [sT]
    # Without a covariance entry the root has a value and no sigma.
    T, sT = veltraq.Reaction("QUARTZ = SiO2,aq").temperature_at(-2.5, 1000.0, T=(100.0, 600.0), return_sigma=True)
    assert math.isfinite(T) and math.isnan(sT)


def test_plot_of_a_boundary_draws_its_band_in_pressure():
    ks = veltraq.Reaction("KYANITE = SILLIMANITE")
    T = np.array([600.0, 700.0, 800.0])
    ax = veltraq.plot(ks, T, P=(1.0, 20000.0), quantity="boundary", sigma=True)
    (line,) = ax.get_lines()
    P, s = ks.pressure_at(0.0, T, P=(1.0, 20000.0), return_sigma=True)
    assert np.array_equal(line.get_ydata(), P) and ax.get_ylabel() == "P (bar)"
    ys = ax.collections[0].get_paths()[0].vertices[:, 1]
    assert ys.min() == pytest.approx((P - s).min()) and ys.max() == pytest.approx((P + s).max())
    plt.close(ax.figure)
