"""Draw an x-y plot file of the veltraq calculator as a figure.

    python3 -m veltraq.plotfile FILE [-o OUT.png|OUT.svg]

Every block of a generic file and every column of a KaleidaGraph file becomes a labelled curve;
curves that share their axes share a panel.  Without -o the figure is written beside the plot
file as FILE.png.
"""

import argparse
import math
import os
import sys

from . import plotfile_format

__all__ = ["figure", "render", "main"]


def figure(panels, name=""):
    """A matplotlib figure with one axes per panel, laid out in a grid.  It belongs to no
    pyplot window, so drawing it changes nothing of the caller's matplotlib state."""
    from matplotlib.figure import Figure

    n = max(1, len(panels))
    cols = 1 if n == 1 else (2 if n <= 6 else 3)
    rows = math.ceil(n / cols)
    fig = Figure(figsize=(6.4 * cols, 4.2 * rows))
    axes = fig.subplots(rows, cols, squeeze=False)
    flat = [a for row in axes for a in row]
    for ax, panel in zip(flat, panels):
        for c in panel.curves:
            ax.plot(c.x, c.y, marker="o", markersize=3, label=c.label)
        ax.set_xlabel(panel.xlabel)
        ax.set_ylabel(panel.ylabel)
        if panel.title:
            ax.set_title(panel.title, fontsize="medium")
        if panel.curves:
            ax.legend(fontsize="small")
        ax.grid(True, alpha=0.3)
    for ax in flat[len(panels):]:
        ax.set_visible(False)
    if name:
        fig.suptitle(name)
    fig.tight_layout()
    return fig


def render(path, out=None):
    """Write the figure of plot file path to out (default path + '.png'); returns out."""
    panels = plotfile_format.read(path)
    out = out or path + ".png"
    figure(panels, os.path.basename(path)).savefig(out, dpi=100)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="python3 -m veltraq.plotfile",
        description="Draw an x-y plot file written by veltraq (generic or KaleidaGraph layout).")
    parser.add_argument("file", help="plot file (*.kxy, *.gxy, ...)")
    parser.add_argument("-o", "--output", help="figure to write, .png or .svg (default FILE.png)")
    args = parser.parse_args(argv)
    if args.output and not args.output.lower().endswith((".png", ".svg")):
        parser.error("the output name must end in .png or .svg")
    try:
        out = render(args.file, args.output)
    except (OSError, ValueError) as e:
        print("plotfile: %s" % e, file=sys.stderr)
        return 1
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
