"""A session with the installed package: it must be the installed copy, with its own database,
compute, and draw a plot file through its command.  Arguments: the install prefix, a plot file."""

import math
import os
import subprocess
import sys

prefix = os.path.realpath(sys.argv[1])
import veltraq  # noqa: E402

where = os.path.realpath(veltraq.__file__)
assert where.startswith(prefix + os.sep), "imported %s, not the package under %s" % (where, prefix)
db = veltraq.Database()
assert os.path.realpath(db.path).startswith(prefix + os.sep), "default database %s" % db.path
w = veltraq.water(25.0, 1.0)
assert abs(w.density - 0.997) < 1e-3, w.density
k = veltraq.Reaction("QUARTZ = SiO2,aq").properties([25.0, 300.0], "Psat").logK
assert all(math.isfinite(x) for x in k), k
r = subprocess.run([sys.executable, "-m", "veltraq.plotfile", sys.argv[2], "-o", "plot.png"], capture_output=True,
                   text=True)
assert r.returncode == 0 and os.path.getsize("plot.png") > 5000, r.stderr
print("installed veltraq %s at %s: water density %.6f, log K quartz %s" % (veltraq.__version__, where, w.density, k))
