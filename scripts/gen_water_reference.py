#!/usr/bin/python3
"""Writes tests/water/fixtures/iapws_reference.txt: water properties from the IAPWS
formulations (IAPWS-95 with its dielectric constant, viscosity, thermal conductivity and
surface tension as implemented by the python3-iapws package) at states given on the 1968
temperature scale, which the equation of state under test uses.  Each IAPWS evaluation is
made at the ITS-90 temperature of the same thermodynamic state.

It also writes tests/water/fixtures/transport_reference.txt: the viscosity and thermal
conductivity of the program's own 1985 transport formulation, evaluated here independently of
the program from the formulation's coefficients, at the state (density, alpha, beta) the
program's equation of state gives (read from h2oprops, full precision), with the IAPWS 2008
viscosity and 2011 thermal conductivity of python3-iapws at the same temperature and density
for comparison.

Run with Debian's python3-iapws, after building h2oprops:
  /usr/bin/python3 scripts/gen_water_reference.py [path/to/h2oprops]
(default build/release/h2oprops).
Columns (one state per line, '#' lines are comments):
  sat t68 psat rhol rhov sigma
  tp  t68 p rho cp alpha beta eps mu lambda
  crit (the same columns) for states inside the critical region
with t68 in degC, pressures in bar, densities in g/cm3, cp in J/(g K), alpha in 1/K, beta in
1/bar, mu in Pa s, lambda in W/(m K), sigma in mN/m; 'nan' where IAPWS gives no value.
"""
import math
import os
import subprocess
import sys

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


# The 1985 transport formulation as the program uses it: reducing values, the dilute-gas sums
# (coefficients already divided by the reducing viscosity and conductivity), the residual
# sums b[i][j] (1/T~ - 1)**i (rho~ - 1)**j and the critical enhancements.
TSTAR, DSTAR, PSTAR = 647.27, 317.763, 22.115e6  # K, kg/m3, Pa
VIS_A = [0.0181583, 0.0177624, 0.0105287, -0.0036744]
VIS_B = [[0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0],
         [0.3205656, 0.7317883, -1.070786, 0.460504, 0.0, -0.01578386, 0.0],
         [0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0],
         [0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481],
         [-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
         [0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]]
# The viscosity's critical factor 0.922 is held at single precision, as distributed.
VIS_C = 0.921999990940094
CON_A = [2.02223, 14.11166, 5.25597, -2.0187]
CON_L = [[1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953],
         [1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316],
         [5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849],
         [8.7127675, -9.5000611, 4.3786606, -0.91783782, 0.0, 0.0],
         [-1.8525999, 0.9340469, 0.0, 0.0, 0.0, 0.0]]
# Residual viscosity sums that enter the conductivity's critical term.
CON_B = [[0.501938, 0.235622, -0.274637, 0.145831, -0.0270448],
         [0.162888, 0.789393, -0.743539, 0.263129, -0.0253093],
         [-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758],
         [0.907919, 1.207552, -0.687343, 0.213486, -0.0822904],
         [-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253],
         [0.146543, -0.084337, 0.195286, -0.032932, -0.0202595]]
CON_C = 3.7711e-8  # W/(m K) Pa s


def dilute(a, tr):
    return math.sqrt(tr) / math.fsum(c * tr ** -k for k, c in enumerate(a))


def residual(b, tr, dr):
    return math.exp(dr * math.fsum(c * (1.0 / tr - 1.0) ** i * (dr - 1.0) ** j
                                   for i, row in enumerate(b) for j, c in enumerate(row)))


def chi_t(dr, beta):
    """Reduced symmetrised compressibility rho~**2 beta P*; beta in 1/Pa."""
    return dr * dr * beta * PSTAR


def viscosity_1985(tk, rho, beta):
    """Pa s at tk (K), rho (kg/m3), beta (1/Pa)."""
    tr, dr = tk / TSTAR, rho / DSTAR
    mu = 1.0e-6 * dilute(VIS_A, tr) * residual(VIS_B, tr, dr)
    xt = chi_t(dr, beta)
    if 0.997 <= tr <= 1.0082 and 0.755 <= dr <= 1.29 and xt >= 22.0:
        mu *= VIS_C * xt ** 0.0263
    return mu


def conductivity_1985(tk, rho, alpha, beta):
    """W/(m K) at tk (K), rho (kg/m3), alpha (1/K), beta (1/Pa): the background and the
    critical enhancement."""
    tr, dr = tk / TSTAR, rho / DSTAR
    background = dilute(CON_A, tr) * residual(CON_L, tr, dr)
    mu = 1.0e-6 * dilute(VIS_A, tr) * residual(CON_B, tr, dr)
    dpdt = TSTAR / PSTAR * alpha / beta  # (dP~/dT~) at constant density
    enh = (CON_C / mu * (tr / dr) ** 2 * dpdt ** 2 * chi_t(dr, beta) ** 0.4678 * math.sqrt(dr)
           * math.exp(-18.66 * (tr - 1.0) ** 2 - (dr - 1.0) ** 4))
    return background, enh


# States of the transport table: (iopt, degC, bar or g/cm3) with iopt 2 = (T, P), 1 = (T, rho).
TRANSPORT_STATES = [
    (2, 25.0, 1.0), (2, 25.0, 1000.0), (2, 100.0, 1.0), (2, 200.0, 100.0), (2, 300.0, 250.0),
    (2, 350.0, 500.0), (2, 380.0, 250.0), (2, 376.85, 230.0), (2, 374.0, 221.0), (2, 400.0, 300.0),
    (2, 450.0, 400.0), (2, 500.0, 100.0), (2, 600.0, 1000.0), (2, 700.0, 10.0), (2, 120.0, 3000.0),
    (1, 375.0, 0.32), (1, 376.0, 0.26), (1, 378.0, 0.38), (1, 420.0, 0.2),
]


def h2oprops_states(exe):
    """(T degC, P bar, rho g/cm3, alpha 1/K, beta 1/bar, icrit) of each transport state."""
    lines = "".join("0 %d %r %r %r\n" % (iopt, t, x if iopt == 2 else 0.0, x if iopt == 1 else 0.0)
                    for iopt, t, x in TRANSPORT_STATES)
    out = subprocess.run([exe], input=lines, capture_output=True, text=True, check=True).stdout.split("\n")
    rows = []
    for line in out[:len(TRANSPORT_STATES)]:
        f = line.split()
        assert f[0] == "0", line
        props = [float(x) for x in f[7:]]
        rows.append((float(f[3]), float(f[4]), float(f[5]), props[16], props[18], int(f[2])))
    return rows


def transport_rows(exe):
    rows = []
    for (iopt, _, _), (t, p, d, alpha, beta, icrit) in zip(TRANSPORT_STATES, h2oprops_states(exe)):
        tk, rho, betapa = t + 273.15, d * 1000.0, beta * 1.0e-5
        mu = viscosity_1985(tk, rho, betapa)
        back, enh = conductivity_1985(tk, rho, alpha, betapa)
        ref = IAPWS95(T=t90_from_t68(t) + 273.15, rho=rho)
        rows.append(["%d" % iopt, "%d" % icrit] + ["%.17g" % x for x in (t, p, d, alpha, beta, mu, back, enh)]
                    + [fmt(ref.mu), fmt(ref.k)])
    return rows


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
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "release", "h2oprops")
    out = os.path.join(here, "..", "tests", "water", "fixtures", "transport_reference.txt")
    with open(out, "w") as f:
        f.write("# Viscosity and thermal conductivity of the 1985 formulation, evaluated independently, at the\n"
                "# states of the program's equation of state; IAPWS 2008/2011 (python3-iapws %s) at the same\n"
                "# temperature and density.  Written by scripts/gen_water_reference.py.\n" % iapws.__version__)
        f.write("# iopt icrit t68(degC) p(bar) rho(g/cm3) alpha(1/K) beta(1/bar) mu(Pa s) lambda0*lambda1 "
                "lambda2 (W/(m K)) mu2008 lambda2011\n")
        for r in transport_rows(exe):
            f.write(" ".join(r) + "\n")


if __name__ == "__main__":
    main()
