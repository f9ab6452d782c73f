#!/usr/bin/python3
"""Writes tests/api/fixtures/hp11_reactions.txt: properties of reactions among minerals of the
shipped database at high pressure, from the equations of Holland & Powell (2011) evaluated here
independently of the program: the modified Tait volume with its Einstein thermal pressure,

    V(P, T) = V0 (1 - a (1 - (1 + b (P - Pth))^-c)),   P in kbar,
    a = (1 + K')/(1 + K' + K0 K''),  b = K'/K0 - K''/(1 + K'),  c = (1 + K' + K0 K'')/(K'^2 + K' - K0 K''),
    Pth = alpha0 K0 (theta/xi0) (1/(exp(theta/T) - 1) - 1/(exp(theta/T0) - 1)),
    theta = 10636/(S0/n + 6.44) (S0 in J/(mol K)),  xi0 = u0^2 e^u0/(e^u0 - 1)^2,  u0 = theta/T0,

and the heat capacity Cp = a + b T + c/T^2 + d/sqrt(T) at 1 bar.  Nothing here uses a closed
form of an integral or a derivative of the program:

    G(T, P)  = Gf + int Cp dT - T (S0 + int Cp/T dT) + Tref S0 + int_{1 bar}^{P} V dP
    S(T, P)  = S0 + int Cp/T dT - int_{1 bar}^{P} (dV/dT)_P dP
    Cp(T, P) = Cp(T) - T int_{1 bar}^{P} (d2V/dT2)_P dP
    H = Hf + (G - Gf) + (T S - Tref S0),  V = V(P, T)

with the integrals by Gauss-Legendre quadrature, dV/dT by the complex step and d2V/dT2 by
central differences of it.  A mineral whose entry ends with a Bragg-Williams record (model bw:
dH, dV, W, Wv, n, factor) adds that term (Holland & Powell 1996) at the order parameter Q of
least G, found by a scan of G(Q) over 20000 points and bisection of dG/dQ around the least:

    G(Q) = (1 - Q) dH* + Q (1 - Q) W* - T Sconf(Q),  dH* = dH + P dV,  W* = W + P Wv,
    S = Sconf(Q), H = (1 - Q) dH* + Q (1 - Q) W*, V = (1 - Q) dV + Q (1 - Q) Wv,
    Cp = T (dSconf/dQ)^2 / (d2G/dQ2).  The data are the entries of the shipped text database
data/kelvahp.txt as stored (the scales of its fields undone); energies in cal (1 cal = 4.184 J), and the volume integral converted with
23.901487 cal per cm3 kbar, the factor of the database format (the exact 100/4.184 = 23.900574
would move the pressure terms by 3.7e-5 of themselves).

Run with Debian's python3-numpy: /usr/bin/python3 scripts/gen_hp11_reference.py (writes the fixture).
Columns: reaction, T (degC), P (bar), dG, dH (cal/mol), dS (cal/(mol K)), dV (cm3/mol),
dCp (cal/(mol K)).
"""
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "tests", "api", "fixtures", "hp11_reactions.txt")
CAL = 4.184          # J per cal
CCKBAR = 23.901487   # cal per cm3 kbar, the database format's factor
TR, PR = 298.15, 0.001  # K, kbar
REACTIONS = [
    ("FORSTERITE = MG_WADSLEYITE", [(-1, "FORSTERITE"), (1, "MG_WADSLEYITE")], 1000.0, 135000.0),
    ("KYANITE = SILLIMANITE", [(-1, "KYANITE"), (1, "SILLIMANITE")], 800.0, 9700.0),
]


def minerals(names):
    """The entries of minerals without transitions in the shipped text database, with their
    physical values (the stored scales undone): the four lines of numbers after the name,
    abbreviation and reference lines."""
    with open(os.path.join(ROOT, "data", "kelvahp.txt")) as f:
        lines = f.read().splitlines()
    rows = {}
    for i, l in enumerate(lines):
        name = l[1:21].strip()
        if name not in names or name in rows:
            continue
        num = lambda k: [float(x) for x in lines[i + k].split()]
        try:
            G, H, S, V = num(3)
        except ValueError:  # the name in the notes of the header, not an entry
            continue
        a, b, c, d = num(4)
        alpha, K0, K1, K2, n = num(5)
        rows[name] = dict(G=G, H=H, S=S, V=V, a=a, b=b * 1e-3, c=c * 1e5, d=d, alpha=alpha * 1e-5,
                          K0=K0, K1=K1, K2=K2, n=n)
        if i + 7 < len(lines) and lines[i + 7].split()[:1] == ["bw"]:
            rows[name]["bw"] = [float(x) for x in lines[i + 7].split()[1:]]
    return rows


R = 1.9872  # cal/(mol K), the gas constant of the database's equations
CCBAR = 0.023901488  # cal per cm3 bar


def bragg_williams(term, T, Pbar):
    """Excess G, H (cal/mol), S, Cp (cal/(mol K)), V (cm3/mol) of a Bragg-Williams term."""
    dH, dV, W, Wv, n, f = term
    dHs, Ws = dH + CCBAR * dV * Pbar, W + CCBAR * Wv * Pbar
    xlnx = lambda x: x * np.log(x) if x > 0 else 0.0
    sconf = lambda Q: -R * f * (xlnx((1 + n * Q) / (n + 1)) + xlnx(n * (1 - Q) / (n + 1)) +
                                n * (xlnx((1 - Q) / (n + 1)) + xlnx((n + Q) / (n + 1))))
    gibbs = lambda Q: (1 - Q) * dHs + Q * (1 - Q) * Ws - T * sconf(Q)
    k = R * T * f * n / (n + 1)
    lnr = lambda Q: np.log((1 + n * Q) * (n + Q) / (n * (1 - Q) ** 2))
    F = lambda Q: -dHs + (1 - 2 * Q) * Ws + k * lnr(Q)
    grid = np.linspace(0.0, 1.0, 20001)[:-1]
    q = grid[int(np.argmin([gibbs(x) for x in grid]))]
    lo, hi = max(q - 1e-4, 0.0), min(q + 1e-4, 1 - 1e-15)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        lo, hi = (mid, hi) if F(mid) < 0 else (lo, mid)
    Q = 0.5 * (lo + hi)
    gqq = -2 * Ws + k * (n / (1 + n * Q) + 1 / (n + Q) + 2 / (1 - Q))
    dsdq = -(k / T) * lnr(Q)
    return dict(G=gibbs(Q), H=(1 - Q) * dHs + Q * (1 - Q) * Ws, S=sconf(Q),
                Cp=T * dsdq ** 2 / gqq, V=(1 - Q) * dV + Q * (1 - Q) * Wv)


def gauss(f, lo, hi, n=200):
    """Integral of f from lo to hi by n-point Gauss-Legendre quadrature."""
    x, w = np.polynomial.legendre.leggauss(n)
    h = 0.5 * (hi - lo)
    return h * np.sum(w * f(lo + h * (x + 1.0)))


def volume(m, P, T):
    """V (cm3/mol) at P (kbar, array) and T (K, real or complex)."""
    K0, K1, K2 = m["K0"], m["K1"], m["K2"]
    a = (1 + K1) / (1 + K1 + K0 * K2)
    b = K1 / K0 - K2 / (1 + K1)
    c = (1 + K1 + K0 * K2) / (K1 * K1 + K1 - K0 * K2)
    theta = 10636.0 / (m["S"] * CAL / m["n"] + 6.44)
    u0 = theta / TR
    xi0 = u0 ** 2 * np.exp(u0) / (np.exp(u0) - 1) ** 2
    pth = m["alpha"] * K0 * theta / xi0 * (1 / (np.exp(theta / T) - 1) - 1 / (np.exp(u0) - 1))
    return m["V"] * (1 - a * (1 - (1 + b * (P - pth)) ** (-c)))


def dvdt(m, P, T, h=1e-20):
    """(dV/dT)_P by the complex step."""
    return np.imag(volume(m, P, complex(T, h))) / h


def properties(m, T, Pbar):
    """G, H (cal/mol), S, Cp (cal/(mol K)), V (cm3/mol) at T (K), P (bar)."""
    cp = lambda t: m["a"] + m["b"] * t + m["c"] / t ** 2 + m["d"] / np.sqrt(t)
    P = Pbar * 1e-3
    H1 = m["H"] + gauss(cp, TR, T)
    S1 = m["S"] + gauss(lambda t: cp(t) / t, TR, T)
    vdp = CCKBAR * gauss(lambda p: volume(m, p, T), PR, P)
    sdp = -CCKBAR * gauss(lambda p: dvdt(m, p, T), PR, P)
    h = 0.05
    d2 = lambda p: (dvdt(m, p, T + h) - dvdt(m, p, T - h)) / (2 * h)
    cpdp = -T * CCKBAR * gauss(d2, PR, P)
    # Apparent energies of formation: G - Gf = (H - Hf) - (T S - Tref S0).
    G = m["G"] + (H1 - m["H"]) - (T * S1 - TR * m["S"]) + vdp
    S = S1 + sdp
    H = m["H"] + (G - m["G"]) + (T * S - TR * m["S"])
    out = dict(G=G, H=H, S=S, Cp=cp(T) + cpdp, V=volume(m, np.array([P]), T)[0])
    if "bw" in m:
        for k, v in bragg_williams(m["bw"], T, Pbar).items():
            out[k] += v
    return out


def main():
    rows = minerals({name for _, terms, _, _ in REACTIONS for _, name in terms})
    lines = ["# Reactions of Holland & Powell (2011) minerals evaluated independently by",
             "# scripts/gen_hp11_reference.py from the entries of data/kelvahp.txt.",
             "# reaction; T (degC); P (bar); dG, dH (cal/mol); dS (cal/(mol K)); dV (cm3/mol); dCp (cal/(mol K))"]
    for title, terms, TC, P in REACTIONS:
        T = TC + 273.15
        d = {k: 0.0 for k in ("G", "H", "S", "V", "Cp")}
        for nu, name in terms:
            p = properties(rows[name], T, P)
            for k in d:
                d[k] += nu * p[k]
        lines.append("%s; %.2f; %.1f; %.6f; %.6f; %.9f; %.9f; %.9f"
                     % (title, TC, P, d["G"], d["H"], d["S"], d["V"], d["Cp"]))
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
