#!/usr/bin/env python3
"""Compose the survivor portraits from parts.

Each survivor is one hand-written row of the CAST table below: head shape, skin, age, build, hair,
beard, brows, mouth, clothes and extras. The parts are drawn in a small local frame (head centred
at 0,0, shoulders reaching y=52) and placed on a 256 x 256 canvas. Run from the repository root:

    python3 tools/art/portraits.py

It writes assets/art/portraits/<id>_<name>.svg for the 40 survivors, the gang members (gang_*.svg),
the special zombies and the three hordes, and assets/art/portraits/index.txt. The three dog
portraits named in the index (40..42) are drawn by tools/art/figures.py.
"""

import os

INK = "#16150f"
OUT = os.path.join("assets", "art", "portraits")

# skin: (light, shade)
SKIN = {
    "pale": ("#f0d2b4", "#cfa787"),
    "fair": ("#e8bf9a", "#c99972"),
    "light": ("#e3b48e", "#c08d68"),
    "ruddy": ("#e4a98a", "#c08366"),
    "asian": ("#ebc79f", "#c9a27b"),
    "olive": ("#d2a073", "#ad7d55"),
    "tan": ("#c98f63", "#a66f48"),
    "brown": ("#a8704a", "#86553a"),
    "dark": ("#8a5a3a", "#6c4229"),
    "deep": ("#6f4630", "#553322"),
    "ebony": ("#5a3626", "#43271a"),
    "zgreen": ("#9dac80", "#7b8a60"),
    "zgrey": ("#a9a993", "#878872"),
    "zdark": ("#7f8c68", "#616d4e"),
    "zbrute": ("#8e8a99", "#6c6878"),
    "zbile": ("#abb35f", "#868d42"),
}

HAIR = {
    "black": "#17130f",
    "darkbrown": "#3a2a1c",
    "brown": "#5e3d22",
    "chestnut": "#7a4a26",
    "auburn": "#8c3f1f",
    "ginger": "#c0602c",
    "blond": "#d6b25c",
    "platinum": "#eadcab",
    "grey": "#9e9a90",
    "salt": "#6f6c66",
    "white": "#e2ded2",
    "pink": "#e27aa8",
    "none": "#000",
}


def shade_of(hex_colour, f=0.72):
    r, g, b = (int(hex_colour[i : i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def light_of(hex_colour, f=0.35):
    r, g, b = (int(hex_colour[i : i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f))


def ink(body, width=2.0, extra=""):
    return (
        f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"{extra}>'
        f"{body}</g>"
    )


# ---------------------------------------------------------------- head


def head_path(w, jaw):
    """Outline of face and skull, width 2w, crown at -42, chin near 15."""
    if jaw == "square":
        return (f"M{-w}-20C{-w}-42 {w}-42 {w}-20V-4C{w} 8 {w*0.55:.1f} 14 0 14"
                f"S{-w} 8 {-w}-4Z")
    if jaw == "round":
        return (f"M{-w}-20C{-w}-42 {w}-42 {w}-20V-8C{w+2} 9 {w*0.5:.1f} 16 0 16"
                f"S{-w-2} 9 {-w}-8Z")
    if jaw == "long":
        return (f"M{-w}-22C{-w}-44 {w}-44 {w}-22V-4C{w} 10 {w*0.45:.1f} 18 0 18"
                f"S{-w} 10 {-w}-4Z")
    if jaw == "heart":
        return (f"M{-w}-20C{-w}-42 {w}-42 {w}-20V-9C{w} 4 6 14 0 15S{-w} 4 {-w}-9Z")
    # oval
    return f"M{-w}-20C{-w}-42 {w}-42 {w}-20V-6C{w} 7 8 15 0 15S{-w} 7 {-w}-6Z"


def head_shade(w, jaw):
    chin = {"long": 17, "round": 15, "square": 13}.get(jaw, 14)
    return (f"M{w*0.5:.1f}-33C{w-2}-30 {w-1}-26 {w-1}-20V-6C{w-1} 6 8 {chin-1} 1 {chin-1}"
            f" {w*0.5:.1f} 6 {w*0.66:.1f}-12 {w*0.5:.1f}-33Z")


# ---------------------------------------------------------------- body and clothes


def body(p):
    s = {"slim": 38, "normal": 43, "broad": 48, "heavy": 50, "brute": 62, "bloated": 56}[p["build"]]
    n = {"slim": 7, "normal": 9, "broad": 11, "heavy": 12, "brute": 13, "bloated": 13}[p["build"]]
    top = {"heavy": 18, "brute": 14, "bloated": 17}.get(p["build"], 20)
    cloth = p["cloth"]
    cs = shade_of(cloth)
    skin, sk_sh = SKIN[p["skin"]]
    out = []
    shoulders = (f"M{-s} 90V52C{-s+1} 30 {-s+14} 25 {-n-2} {top}H{n+2}C{s-14} 25 {s-1} 30 {s} 52V90Z")
    neck = f"M{-n} 6V{top+2}L0 33 {n} {top+2}V6Z"
    out.append(ink(f'<path d="{shoulders}" fill="{cloth}"/>'))
    out.append(ink(f'<path d="{neck}" fill="{sk_sh}"/>'))
    out.append(f'<path d="M{n-2} 8V{top+1}L2 30Z" fill="#000" opacity=".15"/>')
    out.append(clothes(p, s, n, top, cloth, cs, skin))
    # light from the upper left catches the near shoulder
    out.append(f'<path d="M{-s+3} 46C{-s+5} 34 {-s+14} 28 {-n-6} {top+4}" fill="none" stroke="{light_of(cloth, .3)}" '
               f'stroke-width="2.4" stroke-linecap="round" opacity=".7"/>')
    # right side shade of the torso
    out.append(f'<path d="M{s-24} 25C{s-10} 28 {s-1} 33 {s-1} 52H{s-20}Z" fill="#000" opacity=".22"/>')
    return "".join(out)


def clothes(p, s, n, top, c, cs, skin):
    kind = p["dress"]
    c2 = p.get("cloth2", shade_of(c, 0.55))
    if kind == "collar":  # buttoned shirt with a pointed collar
        return ink(f'<path d="M{-n-2} {top-1}-{n+11} {top+5}-{n+1} 40 0 33ZM{n+2} {top-1} {n+11} {top+5} {n+1} 40 0 33Z" fill="{c}"/>'
                   f'<path d="M0 33V52" fill="none" stroke-width="1.4"/>') + \
            f'<circle cx="0" cy="41" r="1.2" fill="{INK}"/><circle cx="0" cy="48" r="1.2" fill="{INK}"/>'
    if kind == "tie":  # suit, shirt and tie
        return ink(f'<path d="M{-n-1} {top}-{n-5} 52H{n-5}L{n+1} {top}Z" fill="#e6e2d6"/>'
                   f'<path d="M-3 27 0 24 3 27 4 52H-4Z" fill="{c2}"/>'
                   f'<path d="M{-n-2} {top}-{n+8} {top+6}-{n-4} 52H{-n-12}L{-s+6} 52ZM{n+2} {top} {n+8} {top+6} {n-4} 52H{n+12}L{s-6} 52Z" fill="{c}" stroke-width="1.6"/>')
    if kind == "tee":
        return ink(f'<path d="M{-n-2} {top}Q0 {top+14} {n+2} {top}" fill="none" stroke-width="2.2"/>') + \
            f'<path d="M{-n} {top+2}Q0 {top+13} {n} {top+2}" fill="none" stroke="{cs}" stroke-width="2.2"/>'
    if kind == "vneck":  # scrubs
        return ink(f'<path d="M{-n-2} {top}L0 38 {n+2} {top}" fill="none" stroke-width="2.2"/>'
                   f'<path d="M{-s+12} 40h12v8h-12Z" fill="{cs}" stroke-width="1.4"/>')
    if kind == "hoodie":
        return ink(f'<path d="M{-n-9} {top-4}C{-n-16} {top+12}-8 {top+18} 0 {top+14}C8 {top+18} {n+16} {top+12} {n+9} {top-4}'
                   f'C{n+4} {top+6} {-n-4} {top+6} {-n-9} {top-4}Z" fill="{cs}"/>'
                   f'<path d="M-5 {top+14}V{top+24}M5 {top+14}V{top+26}" fill="none" stroke="{light_of(c, .6)}" stroke-width="1.6"/>')
    if kind == "zip":  # jacket with zip and stand collar
        return ink(f'<path d="M{-n-3} {top-3}L{-n-2} {top+6}Q0 {top+10} {n+2} {top+6}L{n+3} {top-3}" fill="{cs}"/>'
                   f'<path d="M0 {top+8}V52" fill="none" stroke-width="1.6"/>'
                   f'<path d="M{-s+10} 44l9-2M{s-10} 44l-9-2" fill="none" stroke-width="1.4"/>')
    if kind == "leather":  # wide lapels over a tee
        return ink(f'<path d="M{-n-1} {top}Q0 {top+10} {n+1} {top}L{n-2} 52H{-n+2}Z" fill="{c2}"/>'
                   f'<path d="M{-n-3} {top-2}-{n+12} {top+8}-{n+2} {top+14}-{n+3} 52H{-n-9}L{-s+8} 52C{-s+9} 34 {-n-12} 28 {-n-3} {top-2}Z'
                   f'M{n+3} {top-2} {n+12} {top+8} {n+2} {top+14} {n+3} 52H{n+9}L{s-8} 52C{s-9} 34 {n+12} 28 {n+3} {top-2}Z" fill="{c}" stroke-width="1.6"/>')
    if kind == "flannel":  # checked shirt
        return ink(f'<path d="M{-n-2} {top-1}-{n+10} {top+5}-{n} 38 0 33ZM{n+2} {top-1} {n+10} {top+5} {n} 38 0 33Z" fill="{c}"/>') + \
            f'<path d="M{-s+6} 38H{s-6}M{-s+3} 46H{s-3}M{-n-14} 28V52M{n+14} 28V52M{-n-26} 34V52M{n+26} 34V52" stroke="{c2}" stroke-width="2.6" opacity=".7"/>' + \
            ink(f'<path d="M0 33V52" fill="none" stroke-width="1.3"/>')
    if kind == "tank":
        return ink(f'<path d="M{-n-4} {top}C{-n-6} {top+8}-{n-2} {top+14} 0 {top+14}S{n+6} {top+8} {n+4} {top}'
                   f'L{n+12} {top+3}C{n+9} {top+20} {n+6} 40 {n+10} 52H{-n-10}C{-n-6} 40 {-n-9} {top+20} {-n-12} {top+3}Z" fill="{skin}"/>'
                   f'<path d="M{-n-4} {top+14}C{-n-2} 40 {n+2} 40 {n+4} {top+14}L{n+10} 52H{-n-10}Z" fill="{c}" stroke-width="1.6"/>')
    if kind == "sweater":  # knitted, ribbed round neck
        return ink(f'<path d="M{-n-3} {top-1}Q0 {top+12} {n+3} {top-1}L{n+1} {top-4}Q0 {top+7} {-n-1} {top-4}Z" fill="{cs}" stroke-width="1.6"/>') + \
            f'<path d="M{-s+8} 40l4 4 4-4 4 4 4-4M{s-8} 40l-4 4-4-4-4 4-4-4" fill="none" stroke="{c2}" stroke-width="1.6"/>'
    if kind == "turtle":
        return ink(f'<path d="M{-n-2} 10C{-n-3} 20 {-n-4} {top+6} 0 {top+8}S{n+3} 20 {n+2} 10C{n} 15 {-n} 15 {-n-2} 10Z" fill="{c}"/>'
                   f'<path d="M{-n-2} {top}Q0 {top+6} {n+2} {top}" fill="none" stroke="{cs}" stroke-width="1.4"/>')
    if kind == "overalls":
        return ink(f'<path d="M{-n-2} {top}Q0 {top+12} {n+2} {top}" fill="none" stroke-width="2"/>'
                   f'<path d="M{-n-10} 52V36H{n+10}V52Z" fill="{c2}" stroke-width="1.6"/>'
                   f'<path d="M{-n-10} 36 {-n-13} {top+3}H{-n-8}L{-n-5} 36ZM{n+10} 36 {n+13} {top+3}H{n+8}L{n+5} 36Z" fill="{c2}" stroke-width="1.4"/>') + \
            f'<circle cx="{-n-8}" cy="39" r="1.6" fill="#c9b56a" stroke="{INK}"/><circle cx="{n+8}" cy="39" r="1.6" fill="#c9b56a" stroke="{INK}"/>'
    if kind == "military":  # field jacket with pockets and patch
        return ink(f'<path d="M{-n-2} {top-1}-{n+11} {top+5}-{n+1} 38 0 33ZM{n+2} {top-1} {n+11} {top+5} {n+1} 38 0 33Z" fill="{cs}"/>'
                   f'<path d="M{-n-16} 40h11v10h-11ZM{n+5} 40h11v10h-11Z" fill="{cs}" stroke-width="1.4"/>'
                   f'<path d="M{-n-16} 40h11l-1 4h-9ZM{n+5} 40h11l-1 4h-9Z" fill="{c}" stroke-width="1.2"/>'
                   f'<path d="M{-s+5} 34l7-4 2 5-7 4Z" fill="#c9b56a" stroke-width="1.2"/>')
    if kind == "police":  # shirt with badge and epaulettes
        return clothes(dict(p, dress="collar"), s, n, top, c, cs, skin) + ink(
            f'<path d="M{n+7} 38l4-2 4 2-1 6-3 2-3-2Z" fill="#e2c056" stroke-width="1.3"/>'
            f'<path d="M{-s+4} 31l12-5 1 3-12 5ZM{s-4} 31l-12-5-1 3 12 5Z" fill="{cs}" stroke-width="1.3"/>')
    if kind == "labcoat":
        return ink(f'<path d="M{-n-1} {top}Q0 {top+9} {n+1} {top}L{n-3} 52H{-n+3}Z" fill="{c2}"/>'
                   f'<path d="M{-n-3} {top-2}-{n+11} {top+9}-{n-1} {top+16}-3 52H{-s+6}C{-s+7} 34 {-n-12} 27 {-n-3} {top-2}Z'
                   f'M{n+3} {top-2} {n+11} {top+9} {n-1} {top+16} 3 52H{s-6}C{s-7} 34 {n+12} 27 {n+3} {top-2}Z" fill="{c}" stroke-width="1.6"/>'
                   f'<path d="M{n+10} 42h8" fill="none" stroke="#3a6fa0" stroke-width="2"/>')
    if kind == "blouse":  # soft round collar
        return ink(f'<path d="M{-n-2} {top-1}C{-n-8} {top+2}-{n-6} {top+12}-1 {top+11}C{-n+2} {top+7}-{n+1} {top+3}-{n-1} {top+1}Z'
                   f'M{n+2} {top-1}C{n+8} {top+2} {n-6} {top+12} 1 {top+11}C{n-2} {top+7} {n+1} {top+3} {n-1} {top+1}Z" fill="{c2}" stroke-width="1.5"/>')
    if kind == "shawl":
        return ink(f'<path d="M{-s+2} 40C{-s+6} 26 {-n-8} 20 {-n-1} {top-1}Q0 {top+16} {n+1} {top-1}C{n+8} 20 {s-6} 26 {s-2} 40'
                   f'L{s-12} 44C{n+6} 32 {n+2} 30 0 36S{-n-6} 32 {-s+12} 44Z" fill="{c2}"/>') + \
            f'<path d="M{-s+8} 44l2 5M{-s+13} 45l1 5M{s-8} 44l-2 5M{s-13} 45l-1 5" stroke="{c2}" stroke-width="1.6"/>'
    if kind == "apron":
        return ink(f'<path d="M{-n-2} {top}Q0 {top+12} {n+2} {top}" fill="none" stroke-width="2"/>'
                   f'<path d="M{-n-6} 52V38C{-n-6} 35 {n+6} 35 {n+6} 38V52Z" fill="{c2}" stroke-width="1.6"/>'
                   f'<path d="M{-n-6} 38 {-n-10} {top+4}M{n+6} 38 {n+10} {top+4}" fill="none" stroke="{c2}" stroke-width="3"/>')
    if kind == "denim":  # denim jacket with contrast stitching
        return ink(f'<path d="M{-n-2} {top-1}-{n+11} {top+6}-{n+1} 37 0 33ZM{n+2} {top-1} {n+11} {top+6} {n+1} 37 0 33Z" fill="{cs}"/>'
                   f'<path d="M{-n-16} 38h12v6h-12ZM{n+4} 38h12v6h-12Z" fill="{c}" stroke-width="1.3"/>'
                   f'<path d="M0 33V52" fill="none" stroke-width="1.4"/>') + \
            f'<path d="M{-s+6} 46H{-3}M3 46H{s-6}" stroke="#d9a441" stroke-width="1" stroke-dasharray="2 2"/>'
    if kind == "camo":
        return clothes(dict(p, dress="zip"), s, n, top, c, cs, skin) + \
            f'<path d="M{-s+8} 40q5-4 9 0t8 2M{n+6} 30q5-3 9 1t7 6M{-n-18} 30q4-3 8 0M{n+12} 46q4-3 9 0M{-s+14} 48q3-2 6 0" fill="none" stroke="{c2}" stroke-width="3" stroke-linecap="round"/>'
    if kind == "sport":  # track jacket with stripes
        return clothes(dict(p, dress="zip"), s, n, top, c, cs, skin) + \
            f'<path d="M{-s+4} 50 {-n-8} 26M{s-4} 50 {n+8} 26" stroke="{c2}" stroke-width="3"/>'
    if kind == "coat":  # heavy coat, fur-edged collar
        return ink(f'<path d="M{-n-4} 12C{-n-14} {top+2}-{n-6} {top+12} 0 {top+10}S{n+14} {top+2} {n+4} 12L{n+1} {top+2}Q0 {top+7} {-n-1} {top+2}Z" fill="{c2}"/>'
                   f'<path d="M0 {top+10}V52" fill="none" stroke-width="1.6"/>') + \
            f'<circle cx="-4" cy="40" r="1.6" fill="{INK}"/><circle cx="-4" cy="48" r="1.6" fill="{INK}"/>'
    if kind == "dirndl":  # laced bodice over a white blouse
        return ink(f'<path d="M{-n-10} {top+2}C{-n-6} {top+8}-{n} {top+16} 0 {top+16}S{n+6} {top+8} {n+10} {top+2}L{n+8} 52H{-n-8}Z" fill="#ece7d8"/>'
                   f'<path d="M{-n-4} 52V{top+14}Q0 {top+20} {n+4} {top+14}V52Z" fill="{c}" stroke-width="1.6"/>'
                   f'<path d="M-3 40 3 43M3 40-3 43M-3 46 3 49M3 46-3 49" fill="none" stroke="#e9e2cf" stroke-width="1.2"/>')
    return ""


# ---------------------------------------------------------------- hair


def hair_back(p):
    st, c = p["hair"], HAIR[p["hcol"]]
    w = p["w"]
    if st in ("long", "longwavy"):
        d = (f"M{-w-6}-14C{-w-10}-48 {w+10}-48 {w+6}-14L{w+11} 26H{-w-11}Z" if st == "long" else
             f"M{-w-6}-14C{-w-12}-48 {w+12}-48 {w+6}-14C{w+14} 0 {w+8} 10 {w+13} 26C{w} 30 {-w} 30 {-w-13} 26C{-w-8} 10 {-w-14} 0 {-w-6}-14Z")
        return ink(f'<path d="{d}" fill="{c}"/>') + f'<path d="M{w+2}-20C{w+8}0 {w+6} 14 {w+10} 25H{w+2}Z" fill="#000" opacity=".2"/>'
    if st == "shoulder":
        return ink(f'<path d="M{-w-5}-14C{-w-9}-48 {w+9}-48 {w+5}-14L{w+7} 12H{-w-7}Z" fill="{c}"/>')
    if st == "afro":
        return ink(f'<path d="M{-w-10}-6C{-w-22}-30 {-w-6}-60 0-58S{w+22}-30 {w+10}-6C{w+4} 0 {-w-4} 0 {-w-10}-6Z" fill="{c}"/>')
    if st == "afropuff":
        return ink(f'<circle cx="0" cy="-45" r="12" fill="{c}"/>')
    if st == "braids":
        out = ""
        for x in (-w - 5, -w - 1, w + 1, w + 5):
            out += f'<path d="M{x}-18V28" stroke="{c}" stroke-width="5.5" stroke-linecap="round"/>'
            out += f'<path d="M{x-2}-14l4 3M{x-2}-6l4 3M{x-2} 2l4 3M{x-2} 10l4 3M{x-2} 18l4 3" stroke="{light_of(c, .3)}" stroke-width="1.2"/>'
        return ink(f'<path d="M{-w-7}-18V28M{-w+3}-18V28M{w-3}-18V28M{w+7}-18V28" stroke="{INK}" stroke-width="8"/>') + out
    if st == "ponytail":
        return ink(f'<path d="M{w-2}-30C{w+14}-32 {w+16}-10 {w+10} 14C{w+6} 4 {w+4}-12 {w}-20Z" fill="{c}"/>')
    if st == "hightail":
        return ink(f'<path d="M4-44C16-56 30-46 {w+12}-24C{w+16}-10 {w+12} 2 {w+8} 8C{w+6}-6 {w+4}-24 4-36Z" fill="{c}"/>')
    if st == "pigtails":
        return ink(f'<path d="M{-w-2}-24C{-w-14}-26 {-w-18}-8 {-w-12} 10C{-w-8} 2 {-w-4}-8 {-w}-16Z'
                   f'M{w+2}-24C{w+14}-26 {w+18}-8 {w+12} 10C{w+8} 2 {w+4}-8 {w}-16Z" fill="{c}"/>')
    if st == "sidebraid":
        return ink(f'<path d="M{w-4}-14C{w+8}-4 {w+6} 14 {w+2} 30" fill="none" stroke="{c}" stroke-width="7"/>') + \
            f'<path d="M{w+1}-2l6 3M{w+3} 8l6 2M{w+1} 18l6 2" stroke="{INK}" stroke-width="1.1"/>'
    if st == "mullet":
        return ink(f'<path d="M{-w-3}-16C{-w-6}-46 {w+6}-46 {w+3}-16L{w+6} 12H{-w-6}Z" fill="{c}"/>')
    if st == "dreads":
        out = ""
        for x in range(-w - 6, w + 8, 4):
            out += f'<path d="M{x}-20V{18 + (x * 7) % 6}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            out += f'<path d="M{x}-20V{18 + (x * 7) % 6}" stroke="{c}" stroke-width="3.8" stroke-linecap="round"/>'
        return out
    if st == "curlylong":
        bumps = "".join(f'<circle cx="{x}" cy="{y}" r="8"/>' for x, y in
                        ((-w - 6, -20), (-w - 8, -6), (-w - 7, 8), (-w - 4, 20), (w + 6, -20), (w + 8, -6), (w + 7, 8), (w + 4, 20)))
        return ink(f'<g fill="{c}">{bumps}</g>')
    return ""


def hair_front(p):
    st, c = p["hair"], HAIR[p["hcol"]]
    w = p["w"]
    hl = light_of(c, 0.25)
    if st in ("bald", "shaved"):
        extra = "" if st == "bald" else f'<path d="M{-w+1}-22C{-w}-41 {w}-41 {w-1}-22C{w-4}-28 {-w+4}-28 {-w+1}-22Z" fill="{c}" opacity=".35"/>'
        return extra + f'<path d="M-9-34C-6-38 0-39 3-38" fill="none" stroke="#fff" stroke-width="2.2" opacity=".45" stroke-linecap="round"/>'
    if st == "fringe":  # bald crown, hair round the sides
        return ink(f'<path d="M{-w-1}-6C{-w-2}-18 {-w}-24 {-w+4}-28L{-w+6}-20 {-w+2}-6ZM{w+1}-6C{w+2}-18 {w}-24 {w-4}-28L{w-6}-20 {w-2}-6Z" fill="{c}"/>') + \
            f'<path d="M-9-34C-6-38 0-39 3-38" fill="none" stroke="#fff" stroke-width="2.2" opacity=".45" stroke-linecap="round"/>'
    if st == "mohawk":
        return ink(f'<path d="M-4-30-9-50-3-44 0-56 3-44 9-50 4-30Z" fill="{c}"/>') + \
            f'<path d="M{-w+1}-22C{-w}-38-4-40-4-36M{w-1}-22C{w}-38 4-40 4-36" fill="none" stroke="{c}" stroke-width="2" opacity=".5"/>'
    if st == "stringy":  # thin, lank, half gone
        return ink(f'<path d="M{-w-2} 4C{-w-6}-30-10-44 2-40C{w+4}-44 {w+6}-30 {w+3} 0L{w-1}-18 8-28 0-26-8-30 {-w+1}-20Z" fill="{c}"/>') + \
            f'<path d="M{-w+3}-14V8M{w-3}-12V10" stroke="{c}" stroke-width="1.6"/>'
    if st == "receding":
        return ink(f'<path d="M{-w-1}-12C{-w-3}-40 {w+3}-40 {w+1}-12L{w-2}-22C{w-4}-30 6-30 3-34-3-30-{w-4}-30-{w+2}-22Z" fill="{c}"/>')
    if st == "buzz":
        return ink(f'<path d="M{-w-0.5}-16C{-w-2}-44 {w+2}-44 {w+0.5}-16L{w-2}-25C{w-6}-29 {-w+6}-29 {-w+2}-25Z" fill="{c}"/>', 1.6)
    if st == "fade":  # high top
        return ink(f'<path d="M{-w}-18C{-w}-30 {-w+2}-48 0-48S{w}-30 {w}-18L{w-2}-26C{w-6}-30 {-w+6}-30 {-w+2}-26Z" fill="{c}"/>')
    if st == "sidepart":
        return ink(f'<path d="M{-w-1}-12C{-w-4}-46 {w+4}-46 {w+1}-12L{w-1}-24C{w-6}-30-2-30-6-28C-9-25 {-w+2}-22 {-w+1}-12Z" fill="{c}"/>') + \
            f'<path d="M-6-37C-2-38 6-37 10-33" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="2"/>'
    if st == "quiff":
        return ink(f'<path d="M{-w-1}-14C{-w-3}-40-8-50 4-50C14-50 {w+4}-42 {w+1}-14L{w-1}-24C{w-6}-32 {-w+6}-32 {-w+1}-20Z" fill="{c}"/>') + \
            f'<path d="M-6-44C0-48 8-47 12-42" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="2.2"/>'
    if st == "messy":
        return ink(f'<path d="M{-w-2}-10C{-w-6}-30 {-w-4}-44-4-46L0-50 4-46 10-48 10-44C{w+4}-42 {w+4}-24 {w+2}-10L{w-1}-22 {w-5}-26 6-24 0-30-6-24-10-28 {-w+3}-22Z" fill="{c}"/>')
    if st == "slick":
        return ink(f'<path d="M{-w-1}-14C{-w-3}-46 {w+3}-46 {w+1}-14L{w-1}-26C{w-6}-34 {-w+6}-34 {-w+1}-26Z" fill="{c}"/>') + \
            f'<path d="M-10-34C-4-40 6-40 12-34M-8-38C-2-42 6-42 10-38" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="1.4"/>'
    if st == "undercut":
        return ink(f'<path d="M{-w}-20C{-w}-28 {-w+2}-30 {-w+4}-31C-2-48 {w+8}-44 {w+3}-22 {w-4}-30-2-30-8-27Z" fill="{c}"/>') + \
            f'<path d="M{-w+1}-20V-30M{w-1}-20V-28" stroke="{c}" stroke-width="2" opacity=".5"/>'
    if st == "curly":
        bumps = "".join(f'<circle cx="{x}" cy="{y}" r="6.5"/>' for x, y in
                        ((-w + 1, -22), (-w + 5, -32), (-6, -38), (3, -39), (w - 5, -33), (w - 1, -23)))
        return ink(f'<g fill="{c}">{bumps}</g><path d="M{-w+1}-24C-6-30 6-30 {w-1}-24" fill="none" stroke="none"/>')
    if st == "long":
        return ink(f'<path d="M{-w-2}-8C{-w-8}-48 {w+8}-48 {w+2}-8 {w-1}-20 {w-8}-24 3-30-3-22 {-w+4}-22 {-w-2}-8Z" fill="{c}"/>') + \
            f'<path d="M-8-38C-2-42 6-42 12-36" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="2"/>'
    if st == "longwavy":
        return ink(f'<path d="M{-w-2}-6C{-w-8}-48 {w+8}-48 {w+2}-6 {w}-18 {w-6}-26-2-31-4-24-10-25 {-w+2}-24 {-w-2}-6Z" fill="{c}"/>') + \
            f'<path d="M-8-38C-2-42 6-42 12-36" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="2"/>'
    if st == "shoulder":  # straight with a middle part
        return ink(f'<path d="M{-w-3}-4C{-w-6}-46 {w+6}-46 {w+3}-4 {w}-18 {w-2}-28 0-34 {-w+2}-28 {-w}-18 {-w-3}-4Z" fill="{c}"/>')
    if st == "bob":
        return ink(f'<path d="M{-w-4} 4C{-w-8}-48 {w+8}-48 {w+4} 4H{w-2}C{w}-6 {w}-18 {w-2}-22H{-w+2}C{-w}-18 {-w}-6 {-w+2} 4Z" fill="{c}"/>') + \
            f'<path d="M-8-38C-2-42 6-42 12-36" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="2"/>'
    if st == "pixie":
        return ink(f'<path d="M{-w-2}-10C{-w-5}-46 {w+5}-46 {w+2}-14C{w-2}-22 2-24-6-20C-8-26 {-w+2}-22 {-w-2}-10Z" fill="{c}"/>') + \
            (f'<path d="M-4-38C2-40 8-36 10-28" fill="none" stroke="{HAIR["pink"] if p.get("streak") else hl}" stroke-width="3.5"/>')
    if st in ("bun", "topknot"):
        knot = ink(f'<circle cx="0" cy="-43" r="8" fill="{c}"/>') if st == "topknot" else \
            ink(f'<ellipse cx="0" cy="-42" rx="9" ry="7" fill="{c}"/>')
        return knot + ink(f'<path d="M{-w-1}-12C{-w-4}-46 {w+4}-46 {w+1}-12 {w-2}-24 6-28 0-29-6-28 {-w+2}-24 {-w-1}-12Z" fill="{c}"/>') + \
            f'<path d="M-8-37C-2-40 6-40 10-35" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="1.8"/>'
    if st == "perm":
        bumps = "".join(f'<circle cx="{x}" cy="{y}" r="6"/>' for x, y in
                        ((-w - 2, -10), (-w, -20), (-w + 4, -30), (-5, -37), (4, -37), (w - 4, -30), (w, -20), (w + 2, -10)))
        return ink(f'<g fill="{c}">{bumps}</g>')
    if st == "crown":  # braids wrapped over the head
        return ink(f'<path d="M{-w-1}-12C{-w-4}-46 {w+4}-46 {w+1}-12 {w-2}-24 6-28 0-29-6-28 {-w+2}-24 {-w-1}-12Z" fill="{c}"/>'
                   f'<path d="M{-w-2}-24C{-w}-44 {w}-44 {w+2}-24" fill="none" stroke="{shade_of(c)}" stroke-width="6"/>') + \
            f'<path d="M{-w+1}-31l4-3M{-w+6}-36l4-2M-3-39l4-1M5-39l4 1M{w-9}-36l4 2M{w-5}-31l4 3" stroke="{INK}" stroke-width="1.1"/>'
    if st == "afro" or st == "afropuff":
        return ink(f'<path d="M{-w-1}-14C{-w-4}-44 {w+4}-44 {w+1}-14C{w-4}-26 {-w+4}-26 {-w-1}-14Z" fill="{c}"/>')
    if st == "short":  # short natural crop
        tc = shade_of(c, .78) if int(c[1:3], 16) > 120 else hl
        tex = "".join(f'<path d="M{x}-{y}l1.2-2.5" stroke="{tc}" stroke-width="1.3" stroke-linecap="round"/>'
                      for x, y in ((-12, 27), (-7, 29.5), (-2, 30.5), (3, 30.5), (8, 29.5), (13, 27), (-9, 32.5), (-3, 33.5), (4, 33.5), (10, 32)))
        return ink(f'<path d="M{-w-1}-14C{-w-4}-46 {w+4}-46 {w+1}-14C{w-2}-28 {-w+2}-28 {-w-1}-14Z" fill="{c}"/>', 1.6) + tex
    if st in ("braids", "dreads", "cornrows"):
        rows = "".join(f'<path d="M{x}-27C{x*0.8:.1f}-34 {x*0.5:.1f}-38 {x*0.3:.1f}-40" fill="none" stroke="{hl}" stroke-width="1.4" stroke-dasharray="2 1.5"/>' for x in (-14, -9, -4, 4, 9, 14))
        return ink(f'<path d="M{-w-1}-14C{-w-4}-46 {w+4}-46 {w+1}-14C{w-2}-26 {-w+2}-26 {-w-1}-14Z" fill="{c}"/>') + rows
    if st in ("ponytail", "hightail", "pigtails", "sidebraid"):
        return ink(f'<path d="M{-w-1}-12C{-w-4}-46 {w+4}-46 {w+1}-12C{w}-22 {w-4}-28 2-30C-6-28 {-w+2}-24 {-w-1}-12Z" fill="{c}"/>') + \
            f'<path d="M-8-37C-2-40 6-40 10-35" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="1.8"/>'
    if st == "mullet":
        return ink(f'<path d="M{-w-2}-10C{-w-6}-48 {w+6}-48 {w+2}-10L{w-1}-22C{w-4}-28 8-26 4-30 0-26-6-30-9-26 {-w+2}-24Z" fill="{c}"/>')
    if st == "curlylong":
        return ink(f'<path d="M{-w-3}-8C{-w-8}-48 {w+8}-48 {w+3}-8 {w}-20 {w-6}-26 0-30-6-26 {-w}-20 {-w-3}-8Z" fill="{c}"/>') + \
            f'<path d="M-10-34q3-4 6 0t6 0 6 0" fill="none" transform="translate(0 3.5)" stroke="{hl}" stroke-width="1.8"/>'
    return ""


# ---------------------------------------------------------------- hats


def hat(p):
    kind = p.get("hat")
    if not kind:
        return ""
    c = p.get("hatcol", "#7b3b2c")
    cs = shade_of(c)
    w = p["w"]
    if kind == "cap":
        return ink(f'<path d="M{-w-2}-21C{-w-3}-48 {w+3}-48 {w+2}-21Z" fill="{c}"/>'
                   f'<path d="M{-w-6}-19C{-w+6}-28 {w-6}-28 {w+6}-19 {w-6}-22 {-w+6}-22 {-w-6}-19Z" fill="{cs}"/>'
                   f'<path d="M0-44V-22" fill="none" stroke-width="1.2"/>')
    if kind == "trucker":  # cap with mesh back and a patch
        return ink(f'<path d="M{-w-2}-21C{-w-3}-48 {w+3}-48 {w+2}-21Z" fill="#e6e0cc"/>'
                   f'<path d="M{-w-2}-21C{-w-3}-40-8-48-2-47C-8-40-8-30-6-23Z" fill="{c}"/>'
                   f'<path d="M{-w-6}-19C{-w+6}-28 {w-6}-28 {w+6}-19 {w-6}-22 {-w+6}-22 {-w-6}-19Z" fill="{c}"/>'
                   f'<path d="M2-36h10v7h-10Z" fill="#c4432b" stroke-width="1.2"/>')
    if kind == "backcap":  # worn backwards
        return ink(f'<path d="M{-w-2}-21C{-w-3}-48 {w+3}-48 {w+2}-21Z" fill="{c}"/>'
                   f'<path d="M{w}-28C{w+8}-28 {w+12}-24 {w+12}-20L{w+1}-22Z" fill="{cs}"/>'
                   f'<path d="M-6-24h10" fill="none" stroke-width="1.4"/>')
    if kind == "cowboy":
        return ink(f'<path d="M{-w+1}-24C{-w}-50 {w}-50 {w-1}-24Z" fill="{c}"/>'
                   f'<path d="M{-w-14}-22C{-w-8}-14 {w+8}-14 {w+14}-22 {w}-30 {-w}-30 {-w-14}-22Z" fill="{cs}"/>'
                   f'<path d="M{-w+1}-28H{w-1}" fill="none" stroke="#6d4a2b" stroke-width="3"/>'
                   f'<path d="M-3-48 0-44 3-48" fill="none" stroke-width="1.4"/>')
    if kind == "beanie":
        return ink(f'<path d="M{-w-2}-18C{-w-4}-52 {w+4}-52 {w+2}-18Z" fill="{c}"/>'
                   f'<path d="M{-w-3}-25H{w+3}V-17H{-w-3}Z" fill="{cs}"/>') + \
            f'<path d="M-10-26v8M-5-26v8M0-26v8M5-26v8M10-26v8" stroke="{shade_of(c, .5)}" stroke-width="1.2"/>'
    if kind == "ushanka":
        return ink(f'<path d="M{-w-6}-18C{-w-8}-50 {w+8}-50 {w+6}-18Z" fill="{c}"/>'
                   f'<path d="M{-w-6}-26C{-w-12}-12 {-w-10} 2 {-w-4} 6L{-w} 4 {-w-1}-20ZM{w+6}-26C{w+12}-12 {w+10} 2 {w+4} 6L{w} 4 {w+1}-20Z" fill="#b7a78a"/>'
                   f'<path d="M{-w-7}-30C{-w}-36 {w}-36 {w+7}-30L{w+6}-20C{w}-25 {-w}-25 {-w-6}-20Z" fill="#b7a78a"/>'
                   f'<path d="M-4-40h8v-5h-8Z" fill="#c4432b" stroke-width="1.2"/>')
    if kind == "bandana":
        return ink(f'<path d="M{-w-1}-18C{-w-3}-48 {w+3}-48 {w+1}-18C{w-4}-24 {-w+4}-24 {-w-1}-18Z" fill="{c}"/>'
                   f'<path d="M{w}-22l8 4-2 8-4-2ZM{w}-22l9-2 1 6Z" fill="{cs}" stroke-width="1.4"/>') + \
            f'<circle cx="-6" cy="-34" r="1.4" fill="#e9e2cf"/><circle cx="4" cy="-36" r="1.4" fill="#e9e2cf"/><circle cx="10" cy="-30" r="1.4" fill="#e9e2cf"/>'
    if kind == "headband":
        return ink(f'<path d="M{-w-1}-24C{-w+4}-31 {w-4}-31 {w+1}-24L{w+1}-19C{w-4}-26 {-w+4}-26 {-w-1}-19Z" fill="{c}" stroke-width="1.5"/>')
    return ""


# ---------------------------------------------------------------- face


def face(p):
    w = p["w"]
    age = p["age"]
    fem = p.get("fem", p["id"] >= 16 and not (30 <= p["id"] <= 34))
    skin, sh = SKIN[p["skin"]]
    brow = p.get("browcol", HAIR[p["hcol"]] if p["hcol"] not in ("none", "pink", "platinum") else "#5e3d22")
    if age >= 60:
        brow = "#b9b3a5"
    out = []
    ey = -11
    ex = 7.5 if w < 19 else 8
    # eyes
    eye = p.get("eyes", "normal")
    if eye == "dead":
        out.append(f'<g fill="#3a3a2a" opacity=".55"><ellipse cx="{-ex}" cy="{ey}" rx="4.5" ry="3.8"/><ellipse cx="{ex}" cy="{ey}" rx="4.5" ry="3.8"/></g>'
                   f'<g fill="#f1e9a6" stroke="{INK}" stroke-width="1"><ellipse cx="{-ex}" cy="{ey}" rx="2.8" ry="2.4"/><ellipse cx="{ex+0.5}" cy="{ey+0.5}" rx="2.4" ry="2.1"/></g>'
                   f'<g fill="{INK}"><circle cx="{-ex-0.6}" cy="{ey}" r=".8"/><circle cx="{ex+1.2}" cy="{ey+0.8}" r=".7"/></g>')
    elif eye == "narrow":
        out.append(f'<path d="M{-ex-3} {ey}h6M{ex-3} {ey}h6" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>')
    else:
        ry = 2.1 if eye == "normal" else 2.6
        out.append(f'<g fill="{INK}"><ellipse cx="{-ex}" cy="{ey}" rx="1.9" ry="{ry}"/><ellipse cx="{ex}" cy="{ey}" rx="1.9" ry="{ry}"/></g>')
        if eye == "wide":
            out.append(f'<g fill="#fff"><circle cx="{-ex+0.6}" cy="{ey-0.8}" r=".6"/><circle cx="{ex+0.6}" cy="{ey-0.8}" r=".6"/></g>')
    if fem:
        out.append(f'<path d="M{-ex-2} {ey-1.5}-{ex+4} {ey-3.5}M{ex+2} {ey-1.5} {ex+4} {ey-3.5}" stroke="{INK}" stroke-width="1.3" stroke-linecap="round"/>')
    # brows
    bk = p.get("brow", "flat")
    bw = 1.6 if fem else 2.4
    if p.get("bushy"):
        bw = 3.4
    bd = {
        "flat": f"M{-ex-5}-17-{ex-4}-16M{ex+5}-17 {ex-4}-16",
        "angry": f"M{-ex-5}-18.5-{ex-4}-15M{ex+5}-18.5 {ex-4}-15",
        "arch": f"M{-ex-5}-16Q{-ex}-20-{ex-4}-17M{ex+5}-16Q{ex}-20 {ex-4}-17",
        "worried": f"M{-ex-5}-16-{ex-4}-18.5M{ex+5}-16 {ex-4}-18.5",
        "raised": f"M{-ex-5}-18Q{-ex}-21-{ex-4}-18M{ex+5}-17 {ex-4}-17",
    }[bk]
    out.append(f'<path d="{bd}" fill="none" stroke="{brow}" stroke-width="{bw}" stroke-linecap="round"/>')
    if brow != INK:
        out.append(f'<path d="{bd}" fill="none" stroke="{INK}" stroke-width="{bw}" stroke-linecap="round" opacity=".35"/>')
    # nose
    nose = p.get("nose", "plain")
    nd = {
        "plain": "M1-9 3-2H-1",
        "small": "M1-6 2-2H-1",
        "long": "M1-11 4-1H-1",
        "broad": "M-3-1C-5-2-4-5-2-5M3-1C5-2 4-5 2-5M-2-1H2",
        "hook": "M0-11C4-8 5-3 2-1H-1",
    }[nose]
    out.append(f'<path d="{nd}" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>')
    # mouth
    m = p.get("mouth", "flat")
    my = 6
    md = {
        "flat": f"M-5 {my}Q0 {my-1.5} 5 {my}",
        "smile": f"M-6 {my-1}Q0 {my+4} 6 {my-1}",
        "grin": f"M-6 {my-1}Q0 {my+5} 6 {my-1}Z",
        "frown": f"M-5 {my+1}Q0 {my-3} 5 {my+1}",
        "smirk": f"M-5 {my}Q1 {my+1} 6 {my-2}",
        "tight": f"M-4 {my}H4",
    }.get(m, "")
    if m in ("gape", "scream"):
        h = 5 if m == "gape" else 11
        out.append(f'<path d="M-6 {my-2}Q0 {my-4} 6 {my-1}Q5 {my+h} 0 {my+h}Q-6 {my+h}-6 {my-2}Z" fill="#3a1410" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
                   f'<path d="M-4 {my-2.5}v2l1.5-1.8 1 2 1-2.2 1.2 2 1-1.8 1 1.6v-2" fill="#e8e0c0" stroke="{INK}" stroke-width=".6"/>')
    elif m == "grin":
        out.append(f'<path d="{md}" fill="#f4efe4" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    elif fem and p.get("lips"):
        lc = p["lips"]
        out.append(f'<path d="M-6 {my}Q-3 {my-3} 0 {my-1.5}Q3 {my-3} 6 {my}Q0 {my+5}-6 {my}Z" fill="{lc}" stroke="{INK}" stroke-width="1.1"/>')
    else:
        out.append(f'<path d="{md}" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>')
    # age lines
    if age >= 45:
        out.append(f'<path d="M-{ex+5}-6Q-{ex+2}-3-{ex}-5M{ex+5}-6Q{ex+2}-3 {ex}-5" fill="none" stroke="{sh}" stroke-width="1.4"/>')
        out.append(f'<path d="M-7 1Q-9 5-7 9M7 1Q9 5 7 9" fill="none" stroke="{INK}" stroke-width="1" opacity=".45"/>')
    if age >= 60:
        out.append(f'<path d="M-8-24Q0-26 8-24M-6-28Q0-29.5 6-28" fill="none" stroke="{INK}" stroke-width="1" opacity=".45"/>')
        out.append(f'<path d="M-{ex+6}-12l-3-1M-{ex+6}-10l-3 1M{ex+6}-12l3-1M{ex+6}-10l3 1" stroke="{INK}" stroke-width=".9" opacity=".5"/>')
    if age <= 22:
        out.append(f'<ellipse cx="-{ex+2}" cy="-2" rx="3" ry="1.6" fill="#e58a7a" opacity=".35"/><ellipse cx="{ex+2}" cy="-2" rx="3" ry="1.6" fill="#e58a7a" opacity=".35"/>')
    if p.get("blush"):
        out.append(f'<ellipse cx="-{ex+2}" cy="-1" rx="3.4" ry="1.8" fill="#e0707a" opacity=".45"/><ellipse cx="{ex+2}" cy="-1" rx="3.4" ry="1.8" fill="#e0707a" opacity=".45"/>')
    if p.get("freckles"):
        out.append('<g fill="#9a5a36" opacity=".7">' + "".join(
            f'<circle cx="{x}" cy="{y}" r=".7"/>' for x, y in ((-11, -4), (-8, -3), (-12, -1), (-5, -4), (11, -4), (8, -3), (12, -1), (5, -4))) + "</g>")
    if p.get("jowls"):
        out.append(f'<path d="M-{w-4} 8Q-6 16 0 16Q6 16 {w-4} 8" fill="none" stroke="{INK}" stroke-width="1.2" opacity=".5"/>')
    return "".join(out)


def beard(p):
    kind = p.get("beard")
    if not kind:
        return ""
    c = HAIR[p.get("bcol", p["hcol"])]
    w = p["w"]
    if kind == "full":
        return ink(f'<path d="M{-w}-7-{w-6} 0C-6-4 6-4 {w-6} 0L{w}-7C{w+1} 12 8 21 0 21S{-w-1} 12 {-w}-7Z" fill="{c}"/>') + \
            f'<path d="M-5 6Q0 4.5 5 6" fill="none" stroke="{light_of(c, .3)}" stroke-width="1.4"/>'
    if kind == "long":
        return ink(f'<path d="M{-w}-7-{w-6} 0C-6-4 6-4 {w-6} 0L{w}-7C{w+1} 18 6 34 0 36S{-w-1} 18 {-w}-7Z" fill="{c}"/>') + \
            f'<path d="M-5 6Q0 4.5 5 6M-4 14-2 28M3 14 2 30" fill="none" stroke="{shade_of(c)}" stroke-width="1.3"/>'
    if kind == "scruff":  # wild long beard
        return ink(f'<path d="M{-w}-7-{w-6} 0C-6-4 6-4 {w-6} 0L{w}-7C{w+3} 10 {w} 20 8 28L4 24 0 32-4 24-8 28C{-w} 20 {-w-3} 10 {-w}-7Z" fill="{c}"/>')
    if kind == "trim":
        return ink(f'<path d="M{-w}-6-{w-3} 2C-6-3 6-3 {w-3} 2L{w}-6C{w} 10 8 17 0 17S{-w} 10 {-w}-6Z" fill="{c}"/>', 1.6) + \
            f'<path d="M-5 6Q0 4.5 5 6" fill="none" stroke="{light_of(c, .3)}" stroke-width="1.4"/>'
    if kind == "stubble":
        return f'<path d="M{-w+1}-4C{-w+1} 8 {-7} 15 0 15S{w-1} 8 {w-1}-4L{w-5} 1C4-2-4-2-{w-5} 1Z" fill="{c}" opacity=".35"/>'
    if kind == "goatee":
        return ink(f'<path d="M-6 2C-3 0 3 0 6 2 7 5 6 9 5 9H-5C-6 9-7 5-6 2ZM-4 9h8L2 16H-2Z" fill="{c}"/>', 1.4) + \
            f'<path d="M-4 6h8" stroke="{INK}" stroke-width="1.3"/>'
    if kind == "moustache":
        return ink(f'<path d="M0 1C-4 0-8 2-9 6-5 5-3 4 0 4 3 4 5 5 9 6 8 2 4 0 0 1Z" fill="{c}"/>', 1.4)
    if kind == "walrus":
        return ink(f'<path d="M0 0C-5-1-10 2-11 9-6 6-3 5 0 5 3 5 6 6 11 9 10 2 5-1 0 0Z" fill="{c}"/>', 1.4)
    if kind == "chops":
        return ink(f'<path d="M{-w}-10-{w-5}-10-{w-6} 6-4 2C-2 4 2 4 4 2L{w-6} 6 {w-5}-10H{w}C{w} 6 {w-4} 10 {w-8} 10L4 5C2 6-2 6-4 5L-{w-8} 10C-{w-4} 10-{w} 6-{w}-10Z" fill="{c}"/>', 1.4)
    return ""


def extras(p):
    out = []
    w = p["w"]
    for e in p.get("extras", []):
        if e == "glasses":
            out.append(ink('<circle cx="-8" cy="-11" r="5" fill="#cfe3e8" fill-opacity=".25"/><circle cx="8" cy="-11" r="5" fill="#cfe3e8" fill-opacity=".25"/>'
                           f'<path d="M-3-11H3M-13-12-{w}-14M13-12 {w}-14" fill="none"/>', 1.5))
        elif e == "squares":  # heavy square frames
            out.append(ink('<path d="M-14-15h11v8h-11ZM3-15h11v8H3Z" fill="#cfe3e8" fill-opacity=".2"/>'
                           f'<path d="M-3-12H3M-14-13-{w}-14M14-13 {w}-14" fill="none"/>', 2.2))
        elif e == "shades":
            out.append(ink('<path d="M-15-15H-2L-3-8C-4-5-13-5-14-8ZM2-15H15L14-8C13-5 4-5 3-8Z" fill="#232a2e"/>'
                           f'<path d="M-2-14H2M-15-14-{w}-15M15-14 {w}-15" fill="none"/>', 1.5) +
                       '<path d="M-12-13-9-10M5-13 8-10" stroke="#fff" stroke-width="1.2" opacity=".5"/>')
        elif e == "shadesup":  # sunglasses pushed up into the hair
            out.append(ink('<path d="M-14-32H-2L-3-27C-4-25-12-25-13-27ZM2-32H14L13-27C12-25 4-25 3-27Z" fill="#232a2e"/>', 1.4))
        elif e == "patch":
            out.append(ink(f'<path d="M-{w}-20 {w}-4" fill="none" stroke-width="1.4"/><ellipse cx="-8" cy="-11" rx="5" ry="4.5" fill="#1d1a16"/>', 1.4))
        elif e == "scar":
            out.append(f'<path d="M9-20 13-4M9-15l3-1M10-11l3-1M11-7l3-1" stroke="#8c3a2a" stroke-width="1.5" stroke-linecap="round"/>')
        elif e == "cheekscar":
            out.append(f'<path d="M-14-6-8 2M-13-3l2-1.5M-11 0l2-1.5" stroke="#8c3a2a" stroke-width="1.5" stroke-linecap="round"/>')
        elif e == "plaster":
            out.append(ink('<path d="M8-25 15-20 13-17 6-22Z" fill="#e3d3b0"/>', 1.2))
        elif e == "bandage":
            out.append(ink(f'<path d="M{-w-1}-28C-6-34 6-34 {w+1}-28L{w+1}-22C6-28-6-28 {-w-1}-22Z" fill="#ece6d6"/>', 1.5) +
                       '<circle cx="-8" cy="-28" r="2.2" fill="#a8322a"/>')
        elif e == "hoops":
            out.append(ink(f'<circle cx="{-w-1}" cy="0" r="4" fill="none" stroke="#e2c056" stroke-width="1.6"/><circle cx="{w+1}" cy="0" r="4" fill="none" stroke="#e2c056" stroke-width="1.6"/>', 0))
        elif e == "studs":
            out.append(f'<circle cx="{-w}" cy="-3" r="1.6" fill="#e2c056" stroke="{INK}" stroke-width=".8"/><circle cx="{w}" cy="-3" r="1.6" fill="#e2c056" stroke="{INK}" stroke-width=".8"/>')
        elif e == "star":
            out.append(ink(f'<path d="M{w+1}-4l1.5 3 3 .5-2 2 .5 3-3-1.5-3 1.5.5-3-2-2 3-.5Z" fill="#f2b632"/>', 0.8))
        elif e == "pearls":
            out.append("".join(f'<circle cx="{x}" cy="{24 + abs(x) * -0.25 + 8:.1f}" r="1.8" fill="#f1ece0" stroke="{INK}" stroke-width=".7"/>' for x in range(-10, 11, 4)))
        elif e == "chain":
            out.append(f'<path d="M-9 22Q0 34 9 22" fill="none" stroke="#e2c056" stroke-width="1.6"/><circle cx="0" cy="31" r="2.4" fill="#e2c056" stroke="{INK}"/>')
        elif e == "cross":
            out.append(f'<path d="M-8 22Q0 32 8 22" fill="none" stroke="#cfd3d3" stroke-width="1"/>' + ink('<path d="M-1.2 29h2.4v3h2v2.4h-2v5h-2.4v-5h-2v-2.4h2Z" fill="#cfd3d3"/>', 0.8))
        elif e == "choker":
            out.append(ink('<path d="M-9 14Q0 18 9 14V17Q0 21-9 17Z" fill="#1d1a16"/>', 1) + '<circle cx="0" cy="19" r="1.6" fill="#cfd3d3"/>')
        elif e == "dogtags":
            out.append(f'<path d="M-8 21Q0 33 8 21" fill="none" stroke="#b9bdbd" stroke-width="1"/>' + ink('<rect x="-2" y="29" width="5" height="7" rx="1.5" fill="#b9bdbd"/>', 1))
        elif e == "piercing":
            out.append(f'<circle cx="-5" cy="-17" r="1.3" fill="#cfd3d3" stroke="{INK}" stroke-width=".7"/><circle cx="3" cy="-2" r="1.2" fill="#cfd3d3" stroke="{INK}" stroke-width=".7"/>')
        elif e == "cigarette":
            out.append(ink('<path d="M4 7 13 9" fill="none" stroke="#f1ece0" stroke-width="2"/>', 0) +
                       f'<path d="M13 9l2 .4" stroke="#e0603a" stroke-width="2"/><path d="M16 6q2-4 0-7" fill="none" stroke="#cfcfcf" stroke-width="1" opacity=".6"/>')
        elif e == "straps":  # backpack straps
            out.append(ink('<path d="M-22 24-18 52H-12L-16 23ZM22 24 18 52H12L16 23Z" fill="#6b5a3a"/>', 1.4))
        elif e == "stethoscope":
            out.append(f'<path d="M-10 22C-14 36-4 42 2 40S10 30 10 22" fill="none" stroke="#2b2f33" stroke-width="2"/>'
                       + ink('<circle cx="3" cy="41" r="3" fill="#b9bdbd"/>', 1))
        elif e == "headset":
            out.append(ink(f'<path d="M{-w-2}-14C{-w-4}-48 {w+4}-48 {w+2}-14" fill="none" stroke-width="4.5"/>'
                           f'<path d="M{-w-2}-14C{-w-4}-48 {w+4}-48 {w+2}-14" fill="none" stroke="#3a3f44" stroke-width="2.5"/>'
                           f'<rect x="{-w-5}" y="-16" width="6" height="11" rx="2" fill="#3a3f44"/><rect x="{w-1}" y="-16" width="6" height="11" rx="2" fill="#3a3f44"/>', 1.4))
        elif e == "torn":
            out.append(f'<path d="M-30 52-26 40-22 46-18 36-14 52ZM18 52l4-14 3 8 5-10 3 16Z" fill="{INK}" opacity=".75"/>'
                       f'<path d="M-34 38l5-4 2 4 4-5 1 5" fill="none" stroke="{INK}" stroke-width="1.2"/>')
        elif e == "bite":
            out.append(ink('<path d="M9 14C14 12 19 15 18 20 14 23 9 21 9 14Z" fill="#7a1d14"/>', 1.2) +
                       '<path d="M-30 42q4-3 8 0t6 2" fill="none" stroke="#7a1d14" stroke-width="3" opacity=".8"/>')
        elif e == "gash":
            out.append('<path d="M-14-26-6-20M-12-22l-2 2M-9-24l-1 2.5" stroke="#7a1d14" stroke-width="2.2" stroke-linecap="round"/>'
                       '<path d="M10-4q3 1 4 5" stroke="#5a140e" stroke-width="2" fill="none" opacity=".7"/>')
        elif e == "drool":
            out.append(ink('<path d="M-3 12C-4 18-1 24-3 30-1 32 2 31 2 28 1 24 4 18 3 12Z" fill="#b8c24a"/>', 1.1) +
                       ink('<path d="M-20 40C-8 34 8 36 18 42 12 48-10 48-20 40Z" fill="#9aa83a"/>', 1.1))
        elif e == "veins":
            out.append('<path d="M-14-18-10-14-12-8M12-20 9-15 11-10M-22 30l6 4-2 6M24 30l-5 5 2 6" fill="none" stroke="#4f3a5a" stroke-width="1.2" opacity=".8"/>')
        elif e == "stitches":
            out.append('<path d="M-4-38C0-30 4-26 12-24" fill="none" stroke="#2a1a1a" stroke-width="1.4"/>'
                       '<path d="M-3-35l3-1M0-31l3-1.5M4-27l2-2M8-25l1-2.5" stroke="#2a1a1a" stroke-width="1.1"/>')
        elif e == "ridge":  # heavy brow and a jutting lower jaw
            out.append(f'<path d="M{-w+2}-17C-8-21 8-21 {w-2}-17" fill="none" stroke="{INK}" stroke-width="3"/>' +
                       ink('<path d="M-7 13-6 8-4 12M7 13 6 8 4 12" fill="#e8e0c0"/>', 1))
        elif e == "muscles":  # bulging neck and shoulder muscles
            out.append(ink('<path d="M-13 8C-24 10-34 16-40 26M13 8C24 10 34 16 40 26" fill="none" stroke-width="1.6"/>', 1.6) +
                       f'<path d="M-12 12C-20 14-28 18-34 24M12 12C20 14 28 18 34 24" fill="none" stroke="{SKIN[p["skin"]][1]}" stroke-width="3"/>')
        elif e == "warpaint":
            out.append(f'<path d="M-14-8H-3M3-8H14M-13-5H-4M4-5H13" stroke="{INK}" stroke-width="1.8" opacity=".85"/>')
        elif e == "facemask":  # bandana pulled over nose and mouth
            c = p.get("maskcol", "#2a2a2a")
            out.append(ink(f'<path d="M{-w-1}-6C-8-5 8-5 {w+1}-6C{w} 8 8 16 0 22C-8 16 {-w} 8 {-w-1}-6Z" fill="{c}"/>', 1.6) +
                       '<path d="M-8 2l2 2M0 6l2 2M6 0l2 2M-4 12l2 2M4 12l2 2" stroke="#e9e2cf" stroke-width="1.2" opacity=".7"/>')
        elif e == "balaclava":
            c = p.get("maskcol", "#2a2a2a")
            out.append(ink(f'<path d="M{-w-2}-14C{-w-4}-46 {w+4}-46 {w+2}-14V-4C{w+2} 10 8 17 0 17S{-w-2} 10 {-w-2}-4ZM-14-16H14V-6H-14Z" fill="{c}" fill-rule="evenodd"/>', 1.8) +
                       f'<path d="M-6 3h12v4h-12Z" fill="#3a1410" stroke="{INK}" stroke-width="1"/>')
        elif e == "gasmask":
            out.append(ink('<path d="M-15-18C-16-4-10 8 0 10 10 8 16-4 15-18C8-22-8-22-15-18Z" fill="#3a3f38"/>'
                           '<circle cx="-7" cy="-11" r="4.5" fill="#b8c8a0"/><circle cx="7" cy="-11" r="4.5" fill="#b8c8a0"/>'
                           '<path d="M-6 2C-6 14 6 14 6 2Z" fill="#5a5f58"/><circle cx="0" cy="14" r="5.5" fill="#6a6f68"/>', 1.6) +
                       f'<path d="M-3 12h6M-3 15h6" stroke="{INK}" stroke-width="1"/><path d="M-8-13-6-11M6-13 8-11" stroke="#fff" stroke-width="1.2" opacity=".6"/>')
        elif e == "goggles":
            out.append(ink(f'<path d="M{-w-1}-28C-6-33 6-33 {w+1}-28" fill="none" stroke-width="4"/>'
                           '<circle cx="-7" cy="-29" r="5" fill="#8a6a3a"/><circle cx="7" cy="-29" r="5" fill="#8a6a3a"/>'
                           '<circle cx="-7" cy="-29" r="3" fill="#6fa0a8"/><circle cx="7" cy="-29" r="3" fill="#6fa0a8"/>', 1.4))
        elif e == "spikes":  # tyre shoulder pad with spikes
            out.append(ink('<path d="M-44 38C-42 28-34 24-24 24L-20 36C-30 36-38 38-44 46Z" fill="#2a2a28"/>'
                           '<path d="M-40 31-46 22-35 27ZM-33 26-36 16-28 24ZM-25 24-25 14-21 24Z" fill="#b9bdbd"/>', 1.4))
        elif e == "hood":
            c = p.get("hoodcol", "#3a3d3a")
            out.append(ink(f'<path d="M{-w-8}-8C{-w-12}-52 {w+12}-52 {w+8}-8L{w+10} 20H{w+3}C{w+4} 4 {w+2}-30 0-32S{-w-4} 4 {-w-3} 20H{-w-10}Z" fill="{c}"/>', 2))
        elif e == "shirtbadge":
            out.append(ink('<path d="M-24 38h8v6h-8Z" fill="#e9e2cf"/>', 1.2))
    return "".join(out)


def ears(p):
    w = p["w"]
    skin, sh = SKIN[p["skin"]]
    return ink(f'<ellipse cx="{-w-1}" cy="-9" rx="4" ry="6" fill="{skin}"/><ellipse cx="{w+1}" cy="-9" rx="4" ry="6" fill="{sh}"/>')


def inner(p):
    w = p["w"]
    skin, sh = SKIN[p["skin"]]
    parts = [hair_back(p), body(p), ears(p),
             ink(f'<path d="{head_path(w, p["jaw"])}" fill="{skin}"/>'),
             f'<path d="{head_shade(w, p["jaw"])}" fill="{sh}"/>',
             face(p), beard(p), hair_front(p), hat(p), extras(p)]
    if p.get("beard") in ("full", "long", "trim", "scruff"):
        # the mouth shows through the beard
        parts.append(f'<path d="M-5 6Q0 4.500 5 6" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>')
    return "".join(parts)


def svg(inner):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">{inner}</svg>\n'


def compose(p):
    return svg(f'<g transform="translate(128 142) scale(2.4)">{inner(p)}</g>')


def compose_crowd(people):
    """Several figures, the back ones smaller and in shadow: (x, y, scale, dim, record)."""
    out = []
    for x, y, k, dim, p in people:
        out.append(f'<g transform="translate({x} {y}) scale({k})">{inner(p)}'
                   + "</g>")
        if dim:
            out[-1] = f'<g filter="url(#dim)">{out[-1]}</g>'
    defs = ('<defs><filter id="dim"><feColorMatrix type="matrix" values=".62 0 0 0 0 0 .64 0 0 0 0 0 .62 0 0 0 0 0 1 0"/>'
            '</filter></defs>')
    return svg(defs + "".join(out))


# ---------------------------------------------------------------- the cast
# id, name, age, skin, head width, jaw, build, hair, hair colour, clothes colour, dress, and extras.

CAST = [
    dict(id=0, name="Stewart", age=48, skin="fair", w=18, jaw="square", build="normal", hair="sidepart", hcol="brown",
         cloth="#2f3a4a", cloth2="#8c2f2a", dress="tie", beard="moustache", brow="flat", mouth="tight", nose="long"),
    dict(id=1, name="John", age=34, skin="light", w=18, jaw="oval", build="normal", hair="short", hcol="darkbrown",
         cloth="#a3432e", cloth2="#5a1f17", dress="flannel", beard="stubble", brow="flat", mouth="flat"),
    dict(id=2, name="Steven", age=26, skin="pale", w=17, jaw="long", build="slim", hair="quiff", hcol="blond",
         cloth="#7c8288", dress="hoodie", brow="raised", mouth="smirk", nose="small"),
    dict(id=3, name="Kurt", age=30, skin="pale", w=17, jaw="long", build="slim", hair="shoulder", hcol="blond",
         cloth="#5b6b3e", cloth2="#2e3a20", dress="sweater", beard="stubble", bcol="chestnut", brow="worried", mouth="flat", eyes="narrow"),
    dict(id=4, name="Russel", age=57, skin="ruddy", w=20, jaw="round", build="heavy", hair="fringe", hcol="grey",
         cloth="#4f6a86", cloth2="#2a3d52", dress="overalls", beard="full", bcol="grey", brow="flat", mouth="flat", nose="broad", jowls=True),
    dict(id=5, name="Marco", age=32, skin="olive", w=18, jaw="square", build="normal", hair="curly", hcol="black",
         cloth="#3a2b22", cloth2="#c7c1b0", dress="leather", beard="stubble", brow="flat", mouth="smirk", extras=["chain"]),
    dict(id=6, name="Jason", age=25, skin="tan", w=19, jaw="square", build="broad", hair="buzz", hcol="darkbrown",
         cloth="#4a4d50", dress="tank", brow="angry", mouth="tight", extras=["scar", "dogtags"]),
    dict(id=7, name="Ernesto", age=62, skin="brown", w=18, jaw="long", build="normal", hair="slick", hcol="white",
         cloth="#5a7ca0", dress="denim", beard="walrus", bcol="white", brow="flat", mouth="flat", hat="cowboy", hatcol="#c8aa6e", nose="hook"),
    dict(id=8, name="Keylon", age=21, skin="deep", w=17, jaw="oval", build="slim", hair="fade", hcol="black",
         cloth="#a8322a", dress="hoodie", brow="raised", mouth="smile", extras=["studs"]),
    dict(id=9, name="George", age=74, skin="pale", w=18, jaw="long", build="slim", hair="fringe", hcol="white",
         cloth="#7b6a4c", cloth2="#4a3d2a", dress="sweater", brow="worried", mouth="frown", nose="long", extras=["glasses"], bushy=True),
    dict(id=10, name="Lee", age=29, skin="asian", w=17, jaw="oval", build="normal", hair="undercut", hcol="black",
         cloth="#4e5a3a", dress="zip", brow="flat", mouth="flat", eyes="narrow", nose="small"),
    dict(id=11, name="Mo", age=38, skin="dark", w=19, jaw="round", build="heavy", hair="short", hcol="black",
         cloth="#55633a", dress="collar", beard="full", brow="angry", mouth="flat", nose="broad"),
    dict(id=12, name="Anthony", age=44, skin="olive", w=19, jaw="square", build="broad", hair="buzz", hcol="salt",
         cloth="#34506e", dress="police", beard="moustache", bcol="darkbrown", brow="angry", mouth="tight"),
    dict(id=13, name="Andrew", age=18, skin="pale", w=16, jaw="heart", build="slim", hair="messy", hcol="ginger",
         cloth="#3f7f8c", dress="tee", brow="raised", mouth="smile", nose="small", freckles=True, extras=["straps"]),
    dict(id=14, name="Boris", age=52, skin="fair", w=21, jaw="square", build="heavy", hair="shaved", hcol="salt",
         cloth="#3a3d42", dress="turtle", beard="stubble", bcol="salt", brow="angry", mouth="frown", nose="broad", hat="ushanka", hatcol="#5b4a36"),
    dict(id=15, name="Xavier", age=36, skin="ebony", w=18, jaw="oval", build="broad", hair="bald", hcol="black",
         cloth="#5b6a3a", dress="military", beard="trim", brow="flat", mouth="flat", nose="broad"),
    dict(id=16, name="Nancy", age=63, skin="pale", w=17, jaw="heart", build="normal", hair="perm", hcol="grey",
         cloth="#7a4a6a", cloth2="#e9e2cf", dress="blouse", brow="arch", mouth="smile", lips="#b45a66", extras=["pearls"]),
    dict(id=17, name="Sue", age=33, skin="asian", w=16, jaw="heart", build="slim", hair="bob", hcol="black",
         cloth="#4c8c8a", dress="vneck", brow="arch", mouth="flat", eyes="narrow", nose="small", extras=["stethoscope"]),
    dict(id=18, name="Bertha", age=66, skin="ruddy", w=20, jaw="round", build="heavy", hair="bun", hcol="grey",
         cloth="#6a7d5a", cloth2="#e6dfcc", dress="apron", brow="flat", mouth="smile", nose="broad", jowls=True, blush=True),
    dict(id=19, name="Kathleen", age=41, skin="fair", w=17, jaw="oval", build="normal", hair="longwavy", hcol="auburn",
         cloth="#3d5568", dress="collar", brow="arch", mouth="flat", freckles=True),
    dict(id=20, name="Cora", age=28, skin="dark", w=17, jaw="oval", build="normal", hair="braids", hcol="darkbrown",
         cloth="#c98b2b", dress="tank", brow="angry", mouth="tight", lips="#6a3328", nose="broad"),
    dict(id=21, name="Krystal", age=24, skin="tan", w=16, jaw="heart", build="slim", hair="long", hcol="platinum",
         cloth="#c05a8a", dress="tee", brow="arch", mouth="smirk", lips="#c2405a", extras=["hoops"], browcol="#5e3d22"),
    dict(id=22, name="Edna", age=82, skin="pale", w=16, jaw="long", build="slim", hair="bun", hcol="white",
         cloth="#6a5a7a", cloth2="#a38fb0", dress="shawl", brow="worried", mouth="frown", nose="long", extras=["glasses"]),
    dict(id=23, name="Kara", age=22, skin="ebony", w=17, jaw="oval", build="slim", hair="afropuff", hcol="black",
         cloth="#5a7ca0", dress="denim", brow="raised", mouth="grin", lips="#5a2a20", eyes="wide", nose="broad"),
    dict(id=24, name="Beverly", age=52, skin="light", w=18, jaw="square", build="normal", hair="bob", hcol="blond",
         cloth="#b98a5a", cloth2="#efe8d6", dress="blouse", brow="arch", mouth="tight", lips="#a0404a", extras=["squares"]),
    dict(id=25, name="Katherine", age=35, skin="fair", w=16, jaw="oval", build="slim", hair="ponytail", hcol="darkbrown",
         cloth="#e8e4da", cloth2="#6d8aa0", dress="labcoat", brow="flat", mouth="flat", lips="#b0606a"),
    dict(id=26, name="Victoria", age=46, skin="olive", w=16, jaw="long", build="slim", hair="topknot", hcol="black",
         cloth="#5a2230", cloth2="#2a1218", dress="coat", brow="arch", mouth="tight", lips="#a3202e", nose="long", extras=["studs"]),
    dict(id=27, name="Brooke", age=19, skin="pale", w=16, jaw="heart", build="slim", hair="hightail", hcol="chestnut",
         cloth="#2f6a9a", cloth2="#e9e2cf", dress="sport", brow="raised", mouth="smile", nose="small", hat="headband", hatcol="#e9e2cf"),
    dict(id=28, name="Angela", age=39, skin="deep", w=17, jaw="square", build="broad", hair="short", hcol="black",
         cloth="#5b6a3a", dress="military", brow="angry", mouth="tight", lips="#5a2a20", nose="broad", extras=["dogtags"]),
    dict(id=29, name="Kristy", age=27, skin="pale", w=16, jaw="heart", build="slim", hair="pixie", hcol="black", streak=True,
         cloth="#2a2624", cloth2="#7a2a4a", dress="leather", brow="angry", mouth="smirk", lips="#5a2a4a", extras=["piercing", "choker"]),
    dict(id=30, name="Roy", age=58, skin="tan", w=19, jaw="long", build="normal", hair="short", hcol="grey",
         cloth="#4a6a86", dress="denim", beard="stubble", bcol="grey", brow="flat", mouth="flat", hat="trucker", hatcol="#2f5a3a", extras=["cheekscar"]),
    dict(id=31, name="Bob", age=47, skin="ruddy", w=21, jaw="round", build="heavy", hair="fringe", hcol="brown",
         cloth="#c9b56a", dress="tee", beard="chops", brow="raised", mouth="smile", nose="broad", jowls=True, blush=True),
    dict(id=32, name="Jeb", age=36, skin="fair", w=18, jaw="long", build="normal", hair="short", hcol="chestnut",
         cloth="#6a6a3a", cloth2="#3a3a20", dress="camo", beard="scruff", brow="flat", mouth="flat", hat="beanie", hatcol="#c4622a"),
    dict(id=33, name="Billy", age=16, skin="light", w=16, jaw="heart", build="slim", hair="mullet", hcol="blond",
         cloth="#9a4a8a", dress="tee", brow="raised", mouth="grin", nose="small", hat="backcap", hatcol="#2a4a7a", extras=["plaster"]),
    dict(id=34, name="Lonnie", age=64, skin="dark", w=19, jaw="square", build="broad", hair="short", hcol="white",
         cloth="#8a6a4a", cloth2="#3d5568", dress="overalls", beard="trim", bcol="white", brow="flat", mouth="smile", nose="broad"),
    dict(id=35, name="Lilah", age=24, skin="brown", w=16, jaw="oval", build="slim", hair="sidebraid", hcol="black",
         cloth="#2f6a5a", cloth2="#d9a441", dress="shawl", brow="arch", mouth="smile", lips="#8a3a3a", eyes="wide", extras=["studs"]),
    dict(id=36, name="Tiffany", age=30, skin="fair", w=17, jaw="heart", build="normal", hair="curlylong", hcol="ginger",
         cloth="#d98aa0", dress="tee", brow="arch", mouth="grin", lips="#d0506a", extras=["shadesup", "hoops"]),
    dict(id=37, name="Candy", age=23, skin="light", w=16, jaw="round", build="normal", hair="pigtails", hcol="pink",
         cloth="#7ab0c8", cloth2="#3a6a8a", dress="denim", brow="raised", mouth="smile", lips="#d0406a", eyes="wide", browcol="#6a4a3a", blush=True, extras=["star"]),
    dict(id=38, name="Angel", age=31, skin="tan", w=17, jaw="oval", build="normal", hair="longwavy", hcol="darkbrown",
         cloth="#e6dfcc", dress="tank", brow="angry", mouth="flat", lips="#9a3a3a", hat="bandana", hatcol="#a8322a", extras=["cross"]),
    dict(id=39, name="Gretchen", age=47, skin="pale", w=17, jaw="square", build="normal", hair="crown", hcol="blond",
         cloth="#2f4a3a", dress="dirndl", brow="flat", mouth="tight", lips="#a04a4a", nose="long"),
]


# Members of the gangs: raiders, masked and armoured, none of them one of the named survivors.
GANG = [
    dict(id=0, fem=False, name="gang_hood", age=30, skin="light", w=18, jaw="square", build="broad", hair="buzz", hcol="darkbrown",
         cloth="#2e302c", dress="leather", cloth2="#4a4d48", brow="angry", mouth="tight", extras=["hood", "facemask"], hoodcol="#3d3a33", maskcol="#8c2f2a"),
    dict(id=0, fem=False, name="gang_mohawk", age=27, skin="tan", w=18, jaw="square", build="broad", hair="mohawk", hcol="ginger",
         cloth="#4a3a2a", dress="tank", brow="angry", mouth="grin", extras=["warpaint", "spikes", "chain"]),
    dict(id=0, fem=False, name="gang_balaclava", age=35, skin="fair", w=18, jaw="oval", build="heavy", hair="bald", hcol="black",
         cloth="#3f4a36", dress="military", brow="angry", mouth="tight", extras=["balaclava"], maskcol="#242522"),
    dict(id=0, fem=True, name="gang_goggles", age=29, skin="brown", w=16, jaw="heart", build="slim", hair="undercut", hcol="black",
         cloth="#5a3a2a", cloth2="#2a1a14", dress="leather", brow="angry", mouth="smirk", lips="#5a2a20", extras=["goggles", "cheekscar", "studs"]),
    dict(id=0, fem=False, name="gang_gasmask", age=40, skin="pale", w=18, jaw="oval", build="normal", hair="short", hcol="black",
         cloth="#4a4a3a", dress="camo", cloth2="#2a2a20", brow="flat", mouth="flat", extras=["gasmask", "hood"], hoodcol="#5a5640"),
    dict(id=0, fem=False, name="gang_shades", age=45, skin="olive", w=19, jaw="square", build="heavy", hair="shaved", hcol="black",
         cloth="#2a2622", dress="leather", cloth2="#4a3a2c", beard="full", bcol="black", brow="angry", mouth="tight", extras=["shades", "chain"]),
    dict(id=0, fem=True, name="gang_bandana", age=26, skin="dark", w=16, jaw="oval", build="slim", hair="braids", hcol="black",
         cloth="#6a2a2a", dress="hoodie", brow="angry", mouth="flat", hat="backcap", hatcol="#1f1f1f", extras=["facemask"], maskcol="#2f5a8a"),
    dict(id=0, fem=False, name="gang_patch", age=52, skin="ruddy", w=18, jaw="long", build="normal", hair="receding", hcol="grey",
         cloth="#5a4a2a", dress="coat", beard="chops", bcol="grey", brow="angry", mouth="grin", extras=["patch", "scar", "studs"]),
    dict(id=0, fem=False, name="gang_beanie", age=22, skin="asian", w=17, jaw="heart", build="slim", hair="short", hcol="black",
         cloth="#3a4a3a", dress="military", brow="angry", mouth="smirk", hat="beanie", hatcol="#1f2320", extras=["cigarette", "cheekscar", "dogtags"]),
    dict(id=0, fem=True, name="gang_warpaint", age=34, skin="fair", w=16, jaw="heart", build="normal", hair="mullet", hcol="platinum",
         cloth="#3a3a44", dress="tank", brow="angry", mouth="grin", lips="#6a2a3a", extras=["warpaint", "piercing", "choker"]),
]

ZED = dict(id=0, fem=False, age=40, skin="zgreen", w=18, jaw="long", build="normal", hair="stringy", hcol="brown",
           cloth="#5a6670", dress="collar", eyes="dead", brow="angry", mouth="gape", extras=["torn", "gash"])

SPECIALS = {
    "screamer": dict(ZED, fem=True, skin="zgrey", w=15, jaw="long", build="slim", hair="stringy", hcol="platinum",
                     cloth="#6b3a34", dress="tee", mouth="scream", brow="worried", extras=["torn", "bite"]),
    "brute": dict(ZED, skin="zbrute", w=14, jaw="square", build="brute", hair="bald", hcol="black", cloth="#3a3530",
                  dress="tank", mouth="gape", brow="angry", nose="broad", extras=["veins", "muscles", "ridge", "torn", "gash"]),
    "puker": dict(ZED, skin="zbile", w=22, jaw="round", build="bloated", hair="fringe", hcol="salt", cloth="#8a7a50",
                  dress="tee", mouth="gape", nose="broad", jowls=True, extras=["drool", "torn"]),
}

# The three hordes: a front zombie with others crowding behind, each crowd its own mix.
HORDES = [
    [(70, 120, 1.7, True, dict(ZED, skin="zdark", hair="short", hcol="black", cloth="#4a4038")),
     (190, 118, 1.75, True, dict(ZED, skin="zgrey", hair="bald", cloth="#6b3a34", extras=["torn"])),
     (128, 150, 2.2, False, dict(ZED, cloth="#5a6670"))],
    [(66, 116, 1.6, True, dict(ZED, fem=True, skin="zgrey", hair="longwavy", hcol="chestnut", cloth="#7a6a48")),
     (196, 122, 1.7, True, dict(ZED, skin="zgreen", hair="buzz", hcol="salt", cloth="#34383d", dress="police")),
     (128, 150, 2.2, False, dict(ZED, fem=True, skin="zgreen", hair="bob", hcol="blond", cloth="#7a6a48", dress="blouse",
                                  extras=["torn", "bite"]))],
    [(60, 124, 1.55, True, dict(ZED, skin="zdark", hair="messy", hcol="ginger", cloth="#3f7f8c", dress="tee")),
     (128, 110, 1.5, True, dict(ZED, skin="zgrey", hair="fringe", hcol="white", cloth="#4a3d2a", dress="sweater")),
     (196, 126, 1.6, True, dict(ZED, skin="zgreen", hair="curly", hcol="black", cloth="#a8322a", dress="hoodie")),
     (128, 152, 2.2, False, dict(ZED, skin="zgrey", hair="receding", hcol="grey", cloth="#2f3a4a", dress="tie",
                                  extras=["torn", "gash"]))],
]


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = []
    for p in CAST:
        name = f"{p['id']}_{p['name'].lower()}.svg"
        with open(os.path.join(OUT, name), "w") as f:
            f.write(compose(p))
        lines.append(f"{p['id']} {name}")
    for p in GANG:
        name = f"{p['name']}.svg"
        with open(os.path.join(OUT, name), "w") as f:
            f.write(compose(p))
        lines.append(f"{p['name']} {name}")
    for key, p in SPECIALS.items():
        with open(os.path.join(OUT, f"{key}.svg"), "w") as f:
            f.write(compose_crowd([(128, 168, 2.6, False, p)]) if key == "brute" else compose(p))
        lines.append(f"{key} {key}.svg")
    for i, crowd in enumerate(HORDES):
        with open(os.path.join(OUT, f"horde_{i}.svg"), "w") as f:
            f.write(compose_crowd(crowd))
        lines.append(f"horde_{i} horde_{i}.svg")
    lines[40:40] = ["40 40_rottweiler.svg", "41 41_german_shepherd.svg", "42 42_husky.svg"]
    with open(os.path.join(OUT, "index.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
