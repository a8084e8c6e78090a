#!/usr/bin/env python3
"""Makes the improved and advanced item pictures from the base ones.

Each variant is its base picture, drawn a little smaller, with a rank badge in the
upper left: one chevron on steel for an improved item, two on gold for an advanced one.
Run from the repository root: python3 tools/art/item_variants.py
"""
import os
import re

ITEMS = os.path.join("assets", "art", "items")

# base picture -> (improved id or None, advanced id or None)
BASES = {
    "knife": (2100, 2200),
    "baseball_bat": (2101, 2201),
    "crowbar": (2102, 2202),
    "axe": (2103, 2203),
    "spiked_bat": (2104, 2204),
    "katana": (2105, 2205),
    "handgun": (3100, 3200),
    "submachine_gun": (3101, 3201),
    "shotgun": (3102, 3202),
    "assault_rifle": (3103, 3203),
    "leather_jacket": (4100, 4200),
    "mechanic_jumpsuit": (4101, 4201),
    "sports_outfit": (4102, 4202),
    "police_vest": (4103, 4203),
    "fireman_coat": (4104, 4204),
    "full_leather_coat": (4105, 4205),
    "martial_arts_uniform": (4106, 4206),
    "lab_coat": (4107, 4207),
    "bullet_proof_vest": (4108, 4208),
    "cosplayer_jumpsuit": (4109, 4209),
}

INK = "#16150f"
BADGES = {
    "improved": (
        '<circle cx="12" cy="12" r="10" fill="#aab0b0" stroke="%s" stroke-width="2"/>'
        '<path d="M6 15 12 9 18 15" fill="none" stroke="%s" stroke-width="3" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M5 9A8 8 0 0 1 10 4" fill="none" stroke="#e7ecec" stroke-width="1.6" '
        'stroke-linecap="round"/>' % (INK, INK)
    ),
    "advanced": (
        '<circle cx="12" cy="12" r="10" fill="#f2b632" stroke="%s" stroke-width="2"/>'
        '<path d="M6 12 12 6 18 12M6 18 12 12 18 18" fill="none" stroke="%s" stroke-width="2.6" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M5 9A8 8 0 0 1 10 4" fill="none" stroke="#ffe08a" stroke-width="1.6" '
        'stroke-linecap="round"/>' % (INK, INK)
    ),
}


def inner(svg_text):
    """Returns what lies between the outer svg tags."""
    start = svg_text.index(">", svg_text.index("<svg")) + 1
    end = svg_text.rindex("</svg>")
    return svg_text[start:end].strip()


def compose(base, rank):
    with open(os.path.join(ITEMS, base + ".svg")) as f:
        body = inner(f.read())
    # keep ids unique should the base use any
    body = re.sub(r'id="([^"]+)"', r'id="%s_\1"' % rank, body)
    body = re.sub(r'href="#([^"]+)"', r'href="#%s_\1"' % rank, body)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'viewBox="0 0 64 64">\n'
        '<g transform="translate(35 35) scale(0.9) translate(-32 -32)">\n%s\n</g>\n%s\n</svg>\n'
        % (body, BADGES[rank])
    )


def main():
    made = []
    for base, ids in BASES.items():
        for rank, item_id in zip(("improved", "advanced"), ids):
            if item_id is None:
                continue
            name = "%s_%s" % (rank, base)
            with open(os.path.join(ITEMS, name + ".svg"), "w") as f:
                f.write(compose(base, rank))
            made.append((item_id, name + ".svg"))
    for item_id, name in sorted(made):
        print(item_id, name)


if __name__ == "__main__":
    main()
