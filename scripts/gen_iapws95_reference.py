#!/usr/bin/python3
"""Writes tests/water/fixtures/iapws95_reference.txt: IAPWS-95 properties and the IAPWS
dielectric constant at random (T, P) states, from the independent python3-iapws package.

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
"""
import math
import os
import random

import iapws
from iapws import IAPWS95
from iapws._iapws import _Dielectric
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


if __name__ == "__main__":
    main()
