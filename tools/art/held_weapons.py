#!/usr/bin/env python3
"""The weapons a token holds during a blow, made from the weapons' item pictures: each is turned
so that a firearm points level to the right and a hand weapon rises up and to the right, scaled
to the map (a token is about 56 units wide), and placed so that the hand holding it lies on the
picture's origin, about which a swing turns. Bare hands have a fist of their own (fist.svg).
Writes assets/art/held/<weapon>.svg and the index that binds item numbers to them."""
import math
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")
ITEMS = os.path.join(ROOT, "items")
OUT = os.path.join(ROOT, "held")

# name: (item numbers, turn in degrees clockwise, hand on the item picture (64 x 64), scale)
WEAPONS = {
    "knife": ([2000, 2100, 2200], 0, (18, 46), 0.5),
    "baseball_bat": ([2001, 2101, 2201], 0, (16, 48), 0.62),
    "crowbar": ([2002, 2102, 2202], 0, (18, 48), 0.6),
    "axe": ([2003, 2103, 2203], 0, (16, 50), 0.6),
    "spiked_bat": ([2004, 2104, 2204], 0, (16, 48), 0.62),
    "katana": ([2005, 2105, 2205], 0, (16, 50), 0.62),
    "rock_guitar": ([2006], 0, (44, 22), 0.62),
    "handgun": ([3000, 3100, 3200], 0, (22, 40), 0.42),
    "submachine_gun": ([3001, 3101, 3201], 30, (30, 38), 0.5),
    "shotgun": ([3002, 3102, 3202], 30, (28, 38), 0.62),
    "assault_rifle": ([3003, 3103, 3203], 30, (28, 38), 0.62),
    "ak47": ([3004], 30, (28, 38), 0.62),
    "sniper_rifle": ([3005], 30, (28, 38), 0.66),
    "minigun": ([3006], 30, (30, 36), 0.6),
    "rocket_launcher": ([3007], 30, (30, 36), 0.62),
}


def inner(svg):
    body = svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]
    return body.strip()


def box(turn, hand, scale):
    """The view box around the turned, scaled picture, with the hand at the origin."""
    a = math.radians(turn)
    xs, ys = [], []
    for x, y in ((0, 0), (64, 0), (0, 64), (64, 64)):
        dx, dy = (x - hand[0]) * scale, (y - hand[1]) * scale
        xs.append(dx * math.cos(a) - dy * math.sin(a))
        ys.append(dx * math.sin(a) + dy * math.cos(a))
    x0, y0 = math.floor(min(xs)), math.floor(min(ys))
    return x0, y0, math.ceil(max(xs)) - x0, math.ceil(max(ys)) - y0


def main():
    os.makedirs(OUT, exist_ok=True)
    index = ["fist fist.svg"]
    for name, (items, turn, hand, scale) in WEAPONS.items():
        with open(os.path.join(ITEMS, name + ".svg")) as f:
            body = inner(f.read())
        x, y, w, h = box(turn, hand, scale)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'viewBox="{x} {y} {w} {h}">\n'
               f'<g transform="rotate({turn}) scale({scale}) translate({-hand[0]} {-hand[1]})">\n'
               f'{body}\n</g>\n</svg>\n')
        # Ids of the item picture's own definitions stay unique within the file they move to.
        svg = re.sub(r'id="([^"]+)"', r'id="held-\1"', svg)
        svg = re.sub(r'url\(#([^)]+)\)', r'url(#held-\1)', svg)
        svg = re.sub(r'href="#([^"]+)"', r'href="#held-\1"', svg)
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg)
        index += [f"{item} {name}.svg" for item in items]
    with open(os.path.join(OUT, "index.txt"), "w") as f:
        f.write("\n".join(index) + "\n")


if __name__ == "__main__":
    main()
