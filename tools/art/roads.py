#!/usr/bin/env python3
"""Composes the 51 road pieces, the paved pad under places and the three crack overlays.

Every piece is drawn on one map cell: a pointy-top hexagon 80 units wide, centred on the origin,
with y pointing down the screen. An arm leaves the cell square through the middle of an edge, with
the same width, outline and centre dash everywhere, so pieces join without a seam. Run it from the
repository root: python3 tools/art/roads.py
"""

import math
import os
import random

OUT = os.path.join("assets", "art", "roads")

INK = "#16150f"
ASPHALT = "#4e4f4b"
ASPHALT_DARK = "#434440"
ASPHALT_LIGHT = "#5d5e59"
DASH = "#c9b56a"
ROAD_WIDTH = 20.0
OUTLINE = 1.6
APOTHEM = 40.0  # centre to the middle of an edge
BLEED = 2.0  # arms run on past the edge so neighbours overlap
INK_BLEED = 0.8  # the outline stops short of that, so no soft edge of it shows across the next piece
DASH_PERIOD = 16.0  # half a period of gap sits on the edge, so dashes continue across it
VIEWBOX = "-42 -48 84 96"

# Screen angle of each direction's edge, y down: east is right, north-east is up and to the right.
ANGLE = {"E": 0, "NE": -60, "NW": -120, "W": 180, "SW": 120, "SE": 60}
ORDER = ["E", "NE", "NW", "W", "SW", "SE"]

# Arms of every piece, by piece number (piece 23 is the pad under a place).
PIECES = {
    0: "NW SE", 1: "NE SW", 2: "W E", 3: "W SE", 4: "W NE", 5: "SW E", 6: "NW E", 7: "NE SE", 8: "NW SW",
    9: "NE W SE", 10: "E NW SW", 11: "E NW W", 12: "E NE W", 13: "E W SW", 14: "E W SE",
    15: "NE W SW", 16: "NE NW SW", 17: "E NE SW", 18: "NE SW SE", 19: "NE NW SE", 20: "NW W SE",
    21: "E NW SE", 22: "NW SW SE", 37: "NW W SW", 38: "E NE SE", 46: "NE NW W", 47: "E NE NW",
    48: "W SW SE", 49: "E SW SE",
    24: "NE NW SW SE", 25: "NE NW W SE", 26: "E NW W SE", 27: "NW W SW SE", 28: "E NW SW SE",
    29: "E NE NW W", 30: "E W SW SE", 31: "E NE W SE", 32: "E NW W SW", 33: "E NE NW SW",
    34: "NE W SW SE", 35: "E NE W SW", 36: "NE NW W SW", 50: "E NE SW SE",
    39: "E NE W SW SE", 40: "E NW W SW SE", 41: "NE NW W SW SE", 42: "E NE NW W SW",
    43: "E NE NW W SE", 44: "E NE NW SW SE", 45: "E NE NW W SW SE",
}


def unit(direction):
    a = math.radians(ANGLE[direction])
    return math.cos(a), math.sin(a)


def edge_point(direction, reach=APOTHEM):
    ux, uy = unit(direction)
    return ux * reach, uy * reach


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def pt(p):
    return f"{fmt(p[0])} {fmt(p[1])}"


def arm_line(direction, bleed):
    """A straight arm from past the edge to the centre."""
    return f"M{pt(edge_point(direction, APOTHEM + bleed))}L{pt(edge_point(direction))}L0 0"


def curve(a, b, bleed):
    """A smooth run from edge a to edge b, square to both edges, passing close to the centre."""
    pa, pb = edge_point(a), edge_point(b)
    return (f"M{pt(edge_point(a, APOTHEM + bleed))}L{pt(pa)}C{pt((pa[0] * 0.12, pa[1] * 0.12))} "
            f"{pt((pb[0] * 0.12, pb[1] * 0.12))} {pt(pb)}L{pt(edge_point(b, APOTHEM + bleed))}")


def bezier_length(a, b, steps=200):
    pa, pb = edge_point(a), edge_point(b)
    c1, c2 = (pa[0] * 0.12, pa[1] * 0.12), (pb[0] * 0.12, pb[1] * 0.12)
    length, last = 0.0, pa
    for i in range(1, steps + 1):
        t = i / steps
        s = 1 - t
        p = tuple(s**3 * pa[k] + 3 * s * s * t * c1[k] + 3 * s * t * t * c2[k] + t**3 * pb[k] for k in range(2))
        length += math.dist(p, last)
        last = p
    return length


def gap_between(a, b):
    d = abs(ANGLE[a] - ANGLE[b]) % 360
    return min(d, 360 - d)


def dash_attrs(period):
    return (f'stroke="{DASH}" stroke-width="1.6" stroke-dasharray="{fmt(period / 2)} {fmt(period / 2)}" '
            f'stroke-dashoffset="{fmt(period * 0.75)}" fill="none"')


def texture(seed):
    """Patches and grit, drawn through the road's own shape."""
    rng = random.Random(seed)
    parts = []
    for _ in range(5):
        x, y = rng.uniform(-34, 34), rng.uniform(-34, 34)
        parts.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rng.uniform(3, 7))}" '
                     f'ry="{fmt(rng.uniform(2, 4))}" fill="{rng.choice([ASPHALT_DARK, ASPHALT_LIGHT])}"/>')
    grit = "".join(f'<circle cx="{fmt(rng.uniform(-40, 40))}" cy="{fmt(rng.uniform(-46, 46))}" r=".6"/>'
                   for _ in range(40))
    parts.append(f'<g fill="#2f302c" opacity=".7">{grit}</g>')
    return "".join(parts)


def road_shapes(arms, bleed):
    """The centre lines that the road is stroked along."""
    if len(arms) == 2 and gap_between(*arms) == 180:
        return [f"M{pt(edge_point(arms[0], APOTHEM + bleed))}L{pt(edge_point(arms[1], APOTHEM + bleed))}"]
    if len(arms) == 2:
        return [curve(*arms, bleed)]
    # Straight arms into a junction, with the corners between neighbouring arms filled smoothly.
    shapes = [arm_line(arm, bleed) for arm in arms]
    by_angle = sorted(arms, key=lambda d: ANGLE[d] % 360)
    for a, b in zip(by_angle, by_angle[1:] + by_angle[:1]):
        if (ANGLE[b] - ANGLE[a]) % 360 <= 120:
            shapes.append(curve(a, b, bleed))
    return shapes


def centre_dashes(arms):
    """Dash runs with their periods; each starts half a gap inside an edge."""
    if len(arms) == 2 and gap_between(*arms) == 180:
        return [(f"M{pt(edge_point(arms[0]))}L{pt(edge_point(arms[1]))}", DASH_PERIOD)]
    if len(arms) == 2:
        pa, pb = edge_point(arms[0]), edge_point(arms[1])
        core = f"M{pt(pa)}C{pt((pa[0] * 0.12, pa[1] * 0.12))} {pt((pb[0] * 0.12, pb[1] * 0.12))} {pt(pb)}"
        length = bezier_length(*arms)
        return [(core, length / round(length / DASH_PERIOD))]
    stop = APOTHEM - DASH_PERIOD * 1.75
    return [(f"M{pt(edge_point(arm))}L{pt(edge_point(arm, stop))}", DASH_PERIOD) for arm in arms]


def road_piece(number, arms):
    arms = sorted(arms, key=ORDER.index)
    junction = len(arms) > 2
    ink = "".join(f'<path d="{d}"/>' for d in road_shapes(arms, INK_BLEED))
    road = "".join(f'<path d="{d}"/>' for d in road_shapes(arms, BLEED))
    hub_ink = f'<circle r="{fmt(ROAD_WIDTH / 2 + OUTLINE)}" fill="{INK}"/>' if junction else ""
    hub = f'<circle r="{fmt(ROAD_WIDTH / 2)}" fill="#fff"/>' if junction else ""
    body = [
        f'<g fill="none" stroke="{INK}" stroke-width="{fmt(ROAD_WIDTH + 2 * OUTLINE)}">{ink}</g>{hub_ink}',
        f'<mask id="m"><g fill="none" stroke="#fff" stroke-width="{fmt(ROAD_WIDTH)}">{road}</g>{hub}</mask>',
        f'<g mask="url(#m)"><rect x="-50" y="-50" width="100" height="100" fill="{ASPHALT}"/>{texture(number)}</g>',
    ]
    body += [f'<path d="{d}" {dash_attrs(p)}/>' for d, p in centre_dashes(arms)]
    return svg("".join(body))


def place_pad():
    """Cracked paving under a place: reaches the middle of every edge, so any road meets it."""
    r = APOTHEM / math.cos(math.radians(30)) + 1.5
    corners = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    d = []
    for i, c in enumerate(corners):
        prev, nxt = corners[i - 1], corners[(i + 1) % 6]
        t = 0.32
        a = (c[0] + (prev[0] - c[0]) * t, c[1] + (prev[1] - c[1]) * t)
        b = (c[0] + (nxt[0] - c[0]) * t, c[1] + (nxt[1] - c[1]) * t)
        d.append(f"{'M' if i == 0 else 'L'}{pt(a)}Q{pt(c)} {pt(b)}")
    outline = "".join(d) + "Z"
    body = [
        f'<path d="{outline}" fill="#6e6c63" stroke="{INK}" stroke-width="{fmt(OUTLINE)}"/>',
        f'<mask id="m"><path d="{outline}" fill="#fff"/></mask>',
        f'<g mask="url(#m)">{texture(23)}',
        '<path d="M-30-8H30M-30 8H30M-18-8V-24M-6-8V-24M6-8V-24M18-8V-24M-18 8V24M-6 8V24M6 8V24M18 8V24" '
        'stroke="#b9b3a0" stroke-width="1.2" opacity=".55" fill="none"/>',
        f'<path d="M-26 20l8-6 4 3 7-9M20-26l-5 9 4 6M30 4l-8 3" stroke="{INK}" stroke-width=".8" fill="none" '
        'opacity=".7" stroke-linejoin="round"/>',
        '<ellipse cx="12" cy="-14" rx="6" ry="3" fill="#2a2b28" opacity=".6"/></g>',
    ]
    return svg("".join(body))


CRACKS = [
    "M-8-3l4 1 2 4 4-1 3 3M-2 2l-1 4M2-1l2-4",
    "M-7 4l3-3 3 1 2-4 5-1M1-1l1 5 3 1M-4 1l-3-3",
    "M-6-5l3 3-1 4 4 2 5-1M1 4l1 3",
]


def crack(i):
    rng = random.Random(100 + i)
    hole = ""
    if i == 1:
        hole = (f'<path d="M2-6q3-1 4 1t-1 3q-3 1-4-1t1-3Z" fill="#2a2b28" stroke="{INK}" stroke-width=".7"/>'
                '<path d="M3-5.5q2 0 2.5 1" stroke="#6a6b66" stroke-width=".6" fill="none"/>')
    chips = "".join(f'<circle cx="{fmt(rng.uniform(-6, 6))}" cy="{fmt(rng.uniform(-5, 5))}" r=".5"/>' for _ in range(6))
    body = (f'<path d="{CRACKS[i]}" stroke="{INK}" stroke-width="1.1" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{CRACKS[i]}" stroke="#6a6b66" stroke-width=".5" fill="none" '
            f'transform="translate(.6 .6)" opacity=".7"/>{hole}<g fill="{INK}" opacity=".6">{chips}</g>')
    return svg(body)


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{VIEWBOX}">{body}</svg>\n'


def main():
    os.makedirs(OUT, exist_ok=True)
    index = []
    for number in range(51):
        if number == 23:
            name = "road_23_place_pad.svg"
            text = place_pad()
        else:
            arms = PIECES[number].split()
            name = f"road_{number:02d}_{'_'.join(a.lower() for a in sorted(arms, key=ORDER.index))}.svg"
            text = road_piece(number, arms)
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
        index.append(f"{number} roads/{name}")
    for i in range(3):
        name = f"crack_{i}.svg"
        with open(os.path.join(OUT, name), "w") as f:
            f.write(crack(i))
        index.append(f"crack{i} roads/{name}")
    with open(os.path.join(OUT, "index.txt"), "w") as f:
        f.write("\n".join(index) + "\n")


if __name__ == "__main__":
    main()
