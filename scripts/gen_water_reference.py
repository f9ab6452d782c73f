#!/usr/bin/python3
"""Writes tests/water/fixtures/iapws_reference.txt: water properties from the IAPWS
formulations (IAPWS-95 with its dielectric constant, viscosity, thermal conductivity and
surface tension as implemented by the python3-iapws package) at states given on the 1968
temperature scale, which the equation of state under test uses.  Each IAPWS evaluation is
made at the ITS-90 temperature of the same thermodynamic state.

Run with Debian's python3-iapws:  /usr/bin/python3 scripts/gen_water_reference.py
Columns (one state per line, '#' lines are comments):
  sat t68 psat rhol rhov sigma
  tp  t68 p rho cp alpha beta eps mu lambda
  crit (the same columns) for states inside the critical region
with t68 in degC, pressures in bar, densities in g/cm3, cp in J/(g K), alpha in 1/K, beta in
1/bar, mu in Pa s, lambda in W/(m K), sigma in mN/m; 'nan' where IAPWS gives no value.
"""
import math
import os

import iapws
from iapws import IAPWS95

# t90 - t68 (degC) as a function of t90, for -200 to 630 degC (Rusby 1991).
RUSBY = [-0.148759, -0.267408, 1.080760, 1.269056, -4.089591, -1.871251, 7.438081, -3.536296]


def t90_minus_t68(t90):
    x = t90 / 630.0
    return sum(a * x ** (i + 1) for i, a in enumerate(RUSBY))


def t90_from_t68(t68):
    """ITS-90 temperature (degC) of a state at t68 (degC); no correction above 630 degC,
    where the difference (about 0.1 K) is far below the density and heat-capacity tolerances."""
    if t68 > 630.0:
        return t68
    t90 = t68
    for _ in range(20):
        t90 = t68 + t90_minus_t68(t90)
    return t90


def fmt(x):
    return "nan" if x is None or (isinstance(x, float) and math.isnan(x)) else "%.10g" % x


def sat_row(t68):
    tk = t90_from_t68(t68) + 273.15
    liq = IAPWS95(T=tk, x=0.0)
    vap = IAPWS95(T=tk, x=1.0)
    sigma = liq.sigma * 1000.0 if liq.sigma is not None else None
    return ["sat", fmt(t68), fmt(liq.P * 10.0), fmt(liq.rho / 1000.0), fmt(vap.rho / 1000.0), fmt(sigma)]


def tp_row(t68, pbar, kind="tp"):
    tk = t90_from_t68(t68) + 273.15
    st = IAPWS95(T=tk, P=pbar / 10.0)
    return [kind, fmt(t68), fmt(pbar), fmt(st.rho / 1000.0), fmt(st.cp), fmt(st.alfav), fmt(st.kappa / 10.0),
            fmt(st.epsilon), fmt(st.mu), fmt(st.k)]


def main():
    rows = []
    for t in [1, 10, 25, 50, 75, 100, 150, 200, 250, 300, 325, 350, 360, 370]:
        rows.append(sat_row(t))
    temps = [1, 25, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000]
    pressures = [1, 10, 100, 250, 500, 1000, 2000, 3000, 4000, 5000]
    for t in temps:
        for p in pressures:
            if t < 20 and p > 2000:
                continue  # ice at these states
            rows.append(tp_row(t, p))
    # (K, bar) inside the critical region, where the critical-region equation replaces HGK
    for tk, p in [(650, 223), (650, 230), (660, 250), (670, 280), (680, 300), (690, 320), (694, 330)]:
        rows.append(tp_row(tk - 273.15, p, "crit"))
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "tests", "water", "fixtures", "iapws_reference.txt")
    with open(out, "w") as f:
        f.write("# Water properties from the IAPWS formulations (python3-iapws %s), states on the 1968 scale.\n"
                % iapws.__version__)
        f.write("# Written by scripts/gen_water_reference.py; columns are described there.\n")
        for r in rows:
            f.write(" ".join(r) + "\n")


if __name__ == "__main__":
    main()
