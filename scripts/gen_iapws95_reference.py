#!/usr/bin/python3
"""Writes tests/water/fixtures/iapws95_reference.txt: IAPWS-95 properties and the IAPWS
dielectric constant at random (T, P) states, from the independent python3-iapws package; and
tests/water/fixtures/iapws95_kw_reference.txt: the IAPWS ionization constant of water (the 2007
formulation of Bandura & Lvov) along the liquid side of the saturation curve and at densities
from 0.6 g/cm3 to 1000 degC, on IAPWS-95 densities.

Run with Debian's python3-iapws:  /usr/bin/python3 scripts/gen_iapws95_reference.py
The states are drawn with a fixed seed: T uniform over 0 to 1000 degC, P log-uniform over
0.001 to 1000 MPa (10 kbar).  States within 2 % of the saturation pressure (where the choice of
phase is delicate) and inside 640-660 K, 20-25 MPa (where the package's solver is least
sure) are drawn again.  The package solves for the density with a general-purpose solver;
each density is polished here by Newton steps on the package's own pressure function
P(rho) = rho R T (1 + delta phir_delta), so that the table holds the equation's root to
machine precision, and the properties are then the package's at (T, rho).

Columns (one state per line, '#' lines are comments):
  tp T P rho g s cp h cv w alpha kappa eps
with T in K, P in MPa, rho in kg/m3, g and h in kJ/kg, s, cp, cv in kJ/(kg K), w in m/s,
alpha in 1/K, kappa in 1/MPa, eps the dielectric constant ('nan' above 1200 K, where the
package does not evaluate it).  Energies are on IAPWS-95's own convention (u = s = 0 for the
liquid at the triple point).

The ionization table, one state per line:
  sat t rho pkw     t in degC from 0.01 to 350; rho (g/cm3) of the liquid at 1 bar up to the
                    boiling point at 1 bar (99.606 degC), of the saturated liquid above
  td  t rho pkw p   t from 350 to 1000 degC at rho 0.6 to 1.0 g/cm3, with the IAPWS-95 pressure
                    p (bar), kept from 500 to 5000 bar (the range of the aqueous species there)
pkw = -log10 Kw, Kw in mol2/kg2.  The package evaluates the ionization constant to 800 degC;
the formulation itself holds to 1000 degC, and above 800 degC the script evaluates the same
published equation (pkw_above below) with the constants of the release.
"""
import math
import os
import random

import iapws
from iapws import IAPWS95
from iapws._iapws import _Dielectric, _Kw
from iapws.iapws95 import _phird

NSTATES = 500
SEED = 1995


def fmt(x):
    return "nan" if x is None or (isinstance(x, float) and math.isnan(x)) else "%.17g" % x


def polish(T, P, rho):
    """Newton steps on the package's pressure function to the root at (T, P)."""
    w = IAPWS95()
    for _ in range(30):
        h = w._Helmholtz(rho, T)
        pk = h["P"]  # kPa
        delta = rho / w.rhoc
        dpdr = w.R * T * (1 + 2 * delta * h["fird"] + delta ** 2 * h["firdd"])
        step = (pk - P * 1000.0) / dpdr
        rho -= step
        if abs(step) < 1e-15 * rho:
            break
    return rho


def near_saturation(T, P):
    if T >= IAPWS95.Tc:
        return False
    ps = IAPWS95._Vapor_Pressure(T)
    return abs(P / ps - 1.0) < 0.02


def pkw_above(rho, tk):
    """-log10 Kw of the 2007 ionization formulation; rho kg/m3, tk K (used above 1073.15 K,
    where the package declines)."""
    n, mw = 6.0, 18.015268
    d = rho / 1000.0
    pkg = 0.61415 + 48251.33 / tk - 67707.93 / tk ** 2 + 10102100.0 / tk ** 3
    z = d * math.exp(-0.864671 + 8659.19 / tk - 22786.2 / tk ** 2 * d ** (2.0 / 3.0))
    return -2 * n * (math.log10(1 + z) - z / (z + 1) * d * (0.642044 - 56.8534 / tk - 0.375754 * d)) + pkg \
        + 2 * math.log10(mw / 1000.0)


def pkw(rho, tk):
    return _Kw(rho, tk) if tk <= 1073.15 else pkw_above(rho, tk)


def kw_rows():
    rows = []
    tboil = 99.6059288971  # degC, IAPWS-95 at 1 bar
    for t in [0.01, 10, 25, 50, 75, 99, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350]:
        tk = t + 273.15
        st = IAPWS95(T=tk, P=0.1) if t <= tboil else IAPWS95(T=tk, x=0.0)
        rho = polish(tk, st.P, st.rho) if t <= tboil else st.rho
        rows.append(["sat", fmt(t), fmt(rho / 1000.0), fmt(pkw(rho, tk))])
    for t in [350, 400, 450, 500, 600, 700, 800, 900, 1000]:
        for d in [0.6, 0.7, 0.8, 0.9, 1.0]:
            tk = t + 273.15
            p = IAPWS95(T=tk, rho=d * 1000.0).P * 10.0
            if 500.0 <= p <= 5000.0:
                rows.append(["td", fmt(t), fmt(d), fmt(pkw(d * 1000.0, tk)), fmt(p)])
    return rows


def main():
    rnd = random.Random(SEED)
    rows = []
    while len(rows) < NSTATES:
        T = 273.15 + 1000.0 * rnd.random()
        P = 10.0 ** (-3.0 + 6.0 * rnd.random())
        if near_saturation(T, P) or (640.0 < T < 660.0 and 20.0 < P < 25.0):
            continue
        try:
            st = IAPWS95(T=T, P=P)
        except Exception:
            continue
        if st.rho is None or not (st.rho > 0):
            continue
        rho = polish(T, P, st.rho)
        s = IAPWS95(T=T, rho=rho)
        eps = _Dielectric(rho, T) if T <= 1200.0 else None
        rows.append(["tp", fmt(T), fmt(P), fmt(rho), fmt(s.g), fmt(s.s), fmt(s.cp), fmt(s.h), fmt(s.cv), fmt(s.w),
                     fmt(s.alfav), fmt(s.kappa), fmt(eps)])
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "tests", "water", "fixtures", "iapws95_reference.txt")
    with open(out, "w") as f:
        f.write("# IAPWS-95 and the IAPWS dielectric constant at random states (python3-iapws %s, seed %d).\n"
                % (iapws.__version__, SEED))
        f.write("# Written by scripts/gen_iapws95_reference.py; columns are described there.\n")
        for r in rows:
            f.write(" ".join(r) + "\n")
    out = os.path.join(here, "..", "tests", "water", "fixtures", "iapws95_kw_reference.txt")
    with open(out, "w") as f:
        f.write("# IAPWS ionization constant of water on IAPWS-95 densities (python3-iapws %s).\n"
                % iapws.__version__)
        f.write("# Written by scripts/gen_iapws95_reference.py; columns are described there.\n")
        for r in kw_rows():
            f.write(" ".join(r) + "\n")


if __name__ == "__main__":
    main()
