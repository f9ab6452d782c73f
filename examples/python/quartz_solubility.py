"""Quartz solubility: log K of QUARTZ = SiO2,aq (log of the molality of dissolved silica in
equilibrium with quartz, activity coefficient 1) against temperature on three isobars and along
the saturation curve, and the temperature where a given solubility is reached.

    python3 quartz_solubility.py [OUTPUT_FOLDER]      # writes quartz_solubility.png
"""

import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import veltraq  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else "."
quartz = veltraq.Reaction("QUARTZ = SiO2,aq")

fig, ax = plt.subplots(figsize=(8, 5), layout="constrained")
veltraq.plot(quartz, np.linspace(25.0, 350.0, 66), P="Psat", ax=ax, color="k", linestyle="--")
veltraq.plot(quartz, np.linspace(25.0, 700.0, 136), P=[500.0, 1000.0, 2000.0], ax=ax)
ax.set_ylabel("log K = log m(SiO2,aq)")
figure = os.path.join(out, "quartz_solubility.png")
fig.savefig(figure, dpi=120)

# Where does dissolved silica reach 0.01 mol/kg on each isobar?  log K can rise and fall
# again with T (retrograde solubility at low pressure), so there may be several temperatures.
for p in (500.0, 1000.0, 2000.0):
    roots = quartz.temperatures_at(-2.0, p)  # over the whole range of the equations
    where = ", ".join("%.1f °C" % t for t in roots) if len(roots) else "none"
    print("log m(SiO2) = -2 at %7.1f bar: %d temperature%s: %s" % (p, len(roots), "" if len(roots) == 1 else "s",
                                                                  where))
print("wrote", figure)
