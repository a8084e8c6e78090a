#!/usr/bin/env python3
"""Composes the four clouds that cover the unseen map.

A cloud is a heap of soft puffs, each a radial gradient whose opacity falls off like a bell over
many stops, so that it stays smooth however large it is drawn and however many overlap. Light
comes from the upper left: a paler puff or two there, a darker belly below. Every cloud fades to
nothing well inside its view box. Run it from the repository root: python3 tools/art/clouds.py
"""

import math
import os
import random

OUT = os.path.join("assets", "art", "ground")
BODY = "#171c20"
LIGHT = "#262d33"
DARK = "#0e1215"
HALF = 96  # the view box is 192 units a side, centred on the cell
STOPS = 16


def smoother(x):
    x = min(1.0, max(0.0, x))
    return x * x * x * (x * (6 * x - 15) + 10)


def bell(name, colour, peak, core):
    """A radial gradient: `peak` opacity out to `core` of the radius, then a fall to none at the
    rim that starts and ends with no slope, so no ring shows where it begins or ends."""
    stops = []
    for k in range(STOPS + 1):
        t = k / STOPS
        o = peak * smoother((1 - t) / (1 - core))
        stops.append(f'<stop offset="{t:.3f}" stop-color="{colour}" stop-opacity="{o:.3f}"/>')
    return f'<radialGradient id="{name}">{"".join(stops)}</radialGradient>'


def cloud(seed):
    rng = random.Random(seed)
    shapes = []
    # The body: one broad puff and a ring of smaller ones round it, none reaching the box's edge.
    shapes.append(("c", 0, 0, 92, 92))
    for k in range(6):
        a = 2 * math.pi * k / 6 + rng.uniform(-0.4, 0.4)
        d = rng.uniform(20, 30)
        r = rng.uniform(36, 50)
        r = min(r, HALF - 4 - d)
        shapes.append(("b", d * math.cos(a), d * math.sin(a) * 0.85, r, r * rng.uniform(0.8, 0.95)))
    # The lit top to the upper left and the shaded belly to the lower right.
    for _ in range(2):
        shapes.append(("l", rng.uniform(-30, 0), rng.uniform(-30, -10), rng.uniform(34, 46), rng.uniform(22, 30)))
    for _ in range(2):
        shapes.append(("d", rng.uniform(0, 26), rng.uniform(14, 30), rng.uniform(26, 36), rng.uniform(12, 18)))
    body = []
    for kind, x, y, rx, ry in shapes:
        body.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#{kind})"/>')
    defs = bell("c", BODY, 1, 0.3) + bell("b", BODY, 0.6, 0.2) + bell("l", LIGHT, 0.4, 0.1) + bell("d", DARK, 0.45, 0.1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-{HALF} -{HALF} {2 * HALF} {2 * HALF}">'
            f"<defs>{defs}</defs>\n" + "\n".join(body) + "\n</svg>\n")


def main():
    for n in range(4):
        with open(os.path.join(OUT, f"cloud_{n}.svg"), "w") as f:
            f.write(cloud(1000 + 17 * n))


if __name__ == "__main__":
    main()
