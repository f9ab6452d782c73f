"""Calcite along the liquid-vapour saturation curve: log K of its dissolution with H+ and as
the ions, and the water properties that drive them (density, dielectric constant).

    python3 calcite_saturation_curve.py [OUTPUT_FOLDER]   # writes calcite_saturation_curve.png
"""

import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import veltraq  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else "."
T = np.linspace(0.01, 370.0, 75)
reactions = ["CALCITE + H+ = Ca+2 + HCO3-", "CALCITE = Ca+2 + CO3-2"]

fig, (left, right) = plt.subplots(1, 2, figsize=(12, 4.5), layout="constrained")
veltraq.plot(reactions, T, P="Psat", ax=left)
left.set_title("calcite on the saturation curve")

sat = veltraq.saturation(T=T)
right.plot(T, sat.liquid.density, label="density (g/cm³)")
right.set_xlabel("T (°C)")
right.set_ylabel("density of the liquid (g/cm³)")
twin = right.twinx()
twin.plot(T, sat.liquid.dielectric, color="tab:red", label="dielectric constant")
twin.set_ylabel("dielectric constant", color="tab:red")
right.set_title("saturated liquid water")
figure = os.path.join(out, "calcite_saturation_curve.png")
fig.savefig(figure, dpi=120)

p = veltraq.Reaction(reactions[0]).properties([25.0, 100.0, 200.0, 300.0], "Psat")
for t, pr, k, s in zip(p.T, p.P, p.logK, p.status):
    print("%6.1f °C %8.3f bar  log K %8.4f  %s" % (t, pr, k, s))
print("wrote", figure)
