"""Data work with tables: the K-feldspar species found by their formula, microcline alone in SI
units as a pandas table, the dissolution of microcline on a grid of states in long form, and a
plot of its dH that marks where only log K and dG hold.

    python3 species_tables.py [OUTPUT_FOLDER]   # writes microcline.csv and microcline_dH.png
"""

import os
import sys

import matplotlib

matplotlib.use("Agg")
import numpy as np  # noqa: E402

import veltraq  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else "."
db = veltraq.Database()

# The species of the formula KAlSi3O8, and what a name from elsewhere is taken for.
print("KAlSi3O8:", ", ".join(db.search("KAlSi3O8")))
print("K_FELDSPAR is not a name here; closest:", ", ".join(db.closest("K_FELDSPAR", 3)))

# Microcline alone, in SI: T in K, P in Pa, J/mol, J/(mol K), m3/mol.
mic = db["MICROCLINE"].properties(np.array([298.15, 573.15, 873.15]), 1.0e8, units="SI")
print(mic.to_dataframe()[["T", "P", "G", "H", "S", "V", "Cp", "status"]].to_string(index=False))

# Its dissolution on a grid of temperatures and pressures, one row per state.
rx = veltraq.Reaction("MICROCLINE + 4 H+ = K+ + Al+3 + 3 SiO2,aq + 2 H2O")
T = np.arange(100.0, 501.0, 50.0)
P = np.array([500.0, 1000.0, 2000.0])
table = rx.properties(T[:, None], P).to_dataframe()
table.to_csv(os.path.join(out, "microcline.csv"), index=False)
ok = table[table.status == "ok"]
print("%d states, %d with values; log K from %.2f to %.2f" % (len(table), len(ok), ok.logK.min(), ok.logK.max()))

ax = veltraq.plot(rx, np.linspace(100.0, 500.0, 81), P=[500.0, 2000.0], quantity="dH")
figure = os.path.join(out, "microcline_dH.png")
ax.figure.savefig(figure, dpi=120)
print("wrote", figure)
