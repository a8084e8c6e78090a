#!/usr/bin/env python3
"""Draw the dogs, the map tokens and the gang flags.

Run from the repository root:

    python3 tools/art/figures.py

Writes assets/art/portraits/40..42_<race>.svg (dog portraits, 256 x 256, same framing as the
survivors), assets/art/tokens/*.svg and assets/art/flags/*.svg with their index.txt files.

Tokens are drawn in world units on the viewBox -40 -60 80 84: the origin is the centre of the
cell (a cell is 80 wide), the base disc sits just below it as on the game screen.
"""

import os

INK = "#16150f"
TOKEN_BOX = "-40 -60 80 84"


def ink(body, width=1.1):
    return (f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round">'
            f"{body}</g>")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---------------------------------------------------------------- dogs, face on

DOGS = {
    40: dict(file="40_rottweiler", fur="#2a2522", fur_sh="#1b1816", mark="#a8652e", chest="#a8652e", ears="drop",
             muzzle_w=15, head_w=22, collar="spikes", eye="#5a3418"),
    41: dict(file="41_german_shepherd", fur="#b07a3e", fur_sh="#8a5a2a", mark="#231d19", chest="#c99a5a", ears="tall",
             muzzle_w=11, head_w=19, collar="leather", eye="#9a6a28"),
    42: dict(file="42_husky", fur="#7d838a", fur_sh="#5d636a", mark="#f0ede6", chest="#f0ede6", ears="pointy",
             muzzle_w=12, head_w=20, collar="red", eye="#6fb7e0"),
}


def dog_portrait(d):
    fur, sh, mk, hw, mw = d["fur"], d["fur_sh"], d["mark"], d["head_w"], d["muzzle_w"]
    o = []
    # chest and shoulders
    o.append(ink(f'<path d="M-46 90V56C-44 34-30 22-14 14H14C30 22 44 34 46 56V90Z" fill="{fur}"/>', 2))
    o.append(ink(f'<path d="M-18 16C-14 40-8 60 0 70 8 60 14 40 18 16Z" fill="{d["chest"]}"/>', 2))
    o.append('<path d="M26 24C38 32 44 44 45 60V90H30Z" fill="#000" opacity=".22"/>')
    # collar
    if d["collar"] == "spikes":
        o.append(ink('<path d="M-19 12C-10 20 10 20 19 12L21 19C10 28-10 28-21 19Z" fill="#3a2a20"/>', 1.8))
        o.append(ink("".join(f'<path d="M{x} {y} {x+2} {y+6} {x+4} {y}Z" fill="#c8ccc8"/>'
                             for x, y in ((-16, 20), (-8, 23), (4, 23), (12, 20))), 1))
    elif d["collar"] == "leather":
        o.append(ink('<path d="M-19 12C-10 20 10 20 19 12L20 18C10 26-10 26-20 18Z" fill="#6b3a20"/>', 1.8))
        o.append(ink('<rect x="-4" y="21" width="8" height="6" rx="1" fill="#c9b56a"/>', 1.3))
    else:
        o.append(ink('<path d="M-19 12C-10 20 10 20 19 12L20 18C10 26-10 26-20 18Z" fill="#b9402a"/>', 1.8))
        o.append(ink('<circle cx="0" cy="28" r="4" fill="#e2c056"/>', 1.3))
    # ears behind or above the head
    if d["ears"] == "tall":
        o.append(ink(f'<path d="M-20-22-25-56-6-36ZM20-22 25-56 6-36Z" fill="{fur}"/>', 2))
        o.append(f'<path d="M-19-27-22-49-10-37ZM19-27 22-49 10-37Z" fill="#3a2a22"/>')
    elif d["ears"] == "pointy":
        o.append(ink(f'<path d="M-21-20-22-54-4-36ZM21-20 22-54 4-36Z" fill="{fur}"/>', 2))
        o.append(f'<path d="M-19-26-19-46-9-36ZM19-26 19-46 9-36Z" fill="#e8d8d0"/>')
    # skull
    o.append(ink(f'<path d="M{-hw}-14C{-hw-2}-42 {hw+2}-42 {hw}-14C{hw+1}-2 {hw-4} 8 {mw} 12H{-mw}C{-hw+4} 8 {-hw-1}-2 {-hw}-14Z" fill="{fur}"/>', 2))
    o.append(f'<path d="M{hw*0.4:.1f}-36C{hw}-32 {hw+1}-22 {hw}-14C{hw} -2 {hw-5} 8 {mw-2} 11L6-4Z" fill="{sh}"/>')
    if d["file"].endswith("husky"):
        # white mask with the grey cap coming down to a point between the eyes
        o.append(f'<path d="M{-hw+1}-8C{-hw+2}-18-10-22-5-20L0-30 5-20C10-22 {hw-2}-18 {hw-1}-8C{hw-2} 4 {mw+2} 12 0 14S{-hw+2} 4 {-hw+1}-8Z" fill="{mk}" stroke="{INK}" stroke-width="1.2"/>')
        o.append(f'<path d="M-12-24-8-20M12-24 8-20" stroke="{mk}" stroke-width="2.4" stroke-linecap="round"/>')
    elif d["file"].endswith("shepherd"):
        # black mask over the muzzle and round the eyes, tan cheeks
        o.append(f'<path d="M{-mw-2} 10-{mw}-6C-10-10-6-12-3-22L0-27 3-22C6-12 10-10 {mw}-6L{mw+2} 10Z" fill="{mk}" stroke="{INK}" stroke-width="1.2"/>'
                 f'<ellipse cx="-9" cy="-15" rx="5.5" ry="4.5" fill="{mk}"/><ellipse cx="9" cy="-15" rx="5.5" ry="4.5" fill="{mk}"/>')
    else:
        # rottweiler: tan dots above the eyes, tan cheeks and muzzle
        o.append(f'<ellipse cx="-9" cy="-23" rx="3.6" ry="2.6" fill="{mk}" stroke="{INK}" stroke-width="1"/>'
                 f'<ellipse cx="9" cy="-23" rx="3.6" ry="2.6" fill="{mk}" stroke="{INK}" stroke-width="1"/>')
        o.append(f'<path d="M{-mw-3}-2C{-mw-4} 8 {-mw+2} 14 0 14S{mw+4} 8 {mw+3}-2Z" fill="{mk}" stroke="{INK}" stroke-width="1.2"/>')
    # drop ears over the skull
    if d["ears"] == "drop":
        o.append(ink(f'<path d="M-14-34C-24-36-30-28-28-14-24-16-20-20-17-24ZM14-34C24-36 30-28 28-14 24-16 20-20 17-24Z" fill="{sh}"/>', 2))
    # muzzle
    o.append(ink(f'<path d="M{-mw}-6C{-mw-1} 8-6 16 0 16S{mw+1} 8 {mw}-6C6-9-6-9 {-mw}-6Z" fill="{d["chest"] if not d["file"].endswith("shepherd") else mk}"/>', 1.6))
    # eyes
    for x in (-9, 9):
        o.append(f'<ellipse cx="{x}" cy="-15" rx="3.4" ry="3" fill="{d["eye"]}" stroke="{INK}" stroke-width="1.2"/>'
                 f'<circle cx="{x}" cy="-15" r="1.5" fill="{INK}"/><circle cx="{x-1}" cy="-16.2" r=".8" fill="#fff"/>')
    # nose and mouth
    o.append(ink('<path d="M-6-4C-6-8 6-8 6-4 6 0 2 2 0 2S-6 0-6-4Z" fill="#141210"/>', 1.4))
    o.append('<path d="M-3-5.5Q0-7 3-5.5" stroke="#fff" stroke-width="1.1" opacity=".5" fill="none"/>')
    if d["file"].endswith("husky"):
        o.append(ink('<path d="M-4 8C-4 16 4 16 4 8Z" fill="#d9667a"/>', 1.3))
    o.append(f'<path d="M0 2V7M-7 8Q-3 10 0 7 3 10 7 8" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">'
            f'<g transform="translate(128 142) scale(2.4)">{"".join(o)}</g></svg>\n')


# ---------------------------------------------------------------- dogs, standing (map)


def dog_token(d):
    fur, sh, mk = d["fur"], d["fur_sh"], d["mark"]
    kind = d["file"].split("_", 1)[1]
    o = ['<ellipse cx="2" cy="13" rx="16" ry="4" opacity=".3"/>']
    legs = ('<path d="M-11 0V12H-8L-7 2ZM9 0 10 12H13L13 0Z" fill="{sh}"/>'
            '<path d="M-7 0V13H-4L-3 2ZM5 0 6 13H9L9 0Z" fill="{fur}"/>').format(sh=sh, fur=fur)
    if kind == "husky":
        tail = f'<path d="M-13-8C-22-12-22-24-13-22-16-18-14-14-10-12Z" fill="{fur}"/>'
    elif kind == "german_shepherd":
        tail = f'<path d="M-13-6C-20-2-22 6-20 10-17 6-14 2-11-2Z" fill="{sh}"/>'
    else:
        tail = f'<path d="M-13-7-17-9-16-5Z" fill="{fur}"/>'
    body = f'<path d="M-14-5C-15-11-10-13 0-13 8-13 12-12 14-8L13 2C6 4-6 4-12 2Z" fill="{fur}"/>'
    if kind == "german_shepherd":
        body += f'<path d="M-12-11C-4-14 6-14 11-11L9-6C2-8-4-8-11-6Z" fill="{mk}"/>'
    if kind == "husky":
        body += f'<path d="M-10 0C-4-4 6-4 12 0L12 2C6 4-6 4-12 2Z" fill="{mk}"/>'
    if kind == "rottweiler":
        body += f'<path d="M10-6C12-4 13 0 12 2L8 2C9-1 9-4 10-6Z" fill="{mk}"/>'
    head = f'<path d="M10-12C10-20 18-23 22-20L28-16C30-14 29-11 26-11L20-10 16-6Z" fill="{fur}"/>'
    if kind == "german_shepherd":
        head += f'<path d="M12-19 12-29 18-21Z" fill="{fur}"/><path d="M22-19 28-16C29-14 28-12 26-12L21-12Z" fill="{mk}"/>'
    elif kind == "husky":
        head += f'<path d="M13-19 14-27 18-21Z" fill="{fur}"/><path d="M20-15 28-15C29-13 28-11 26-11L20-10 17-12Z" fill="{mk}"/>'
    else:
        head += f'<path d="M14-20C11-20 10-16 12-14L16-17Z" fill="{sh}"/><path d="M21-15 28-15C29-13 28-11 26-11L21-11Z" fill="{mk}"/>'
    o.append(ink(legs + tail + body + head))
    o.append(f'<circle cx="20" cy="-17" r="1" fill="{INK}"/><circle cx="28.5" cy="-15.5" r="1.2" fill="{INK}"/>')
    if d["collar"] == "red":
        o.append(ink('<path d="M14-12 17-8" fill="none" stroke="#b9402a" stroke-width="2.2"/>', 0))
    elif d["collar"] == "spikes":
        o.append(ink('<path d="M14-12 17-8" fill="none" stroke="#3a2a20" stroke-width="2.4"/>', 0))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{TOKEN_BOX}">{"".join(o)}</svg>\n'


# ---------------------------------------------------------------- zombies (map)

# The zombie figure of the game screen, parameterised by clothes colour and a few poses.
def zed(x, y, k, cloth, skin="#9dac80", pose="reach", flip=False, hair=None):
    arm_skin = {"#9dac80": "#8d9c72", "#a9a993": "#909079", "#7f8c68": "#6f7c58"}.get(skin, "#8d9c72")
    if pose == "reach":
        arms = (f'<path d="M-4-24-15-21-15-18-4-19Z" fill="{arm_skin}"/>', f'<path d="M0-22-12-16-11-13.500 2-17Z" fill="{skin}"/>')
    elif pose == "limp":  # one arm hanging
        arms = (f'<path d="M-4-24-14-20-14-17-4-19Z" fill="{arm_skin}"/>', f'<path d="M1-22 2-10 5-10 4-22Z" fill="{skin}"/>')
    else:  # shamble, arms low
        arms = (f'<path d="M-5-22-11-12-8-11-3-18Z" fill="{arm_skin}"/>', f'<path d="M1-22-6-11-3-10 3-17Z" fill="{skin}"/>')
    hair_svg = ""
    if hair:
        hair_svg = f'<path d="M-8.5-30C-9-36 2-37 1.500-31-1-33-5-33-8.5-30Z" fill="{hair}"/>'
    fig = (f'<path d="M-4-12-6 0H-2L0-8 3 0H7L4-12Z" fill="#34383d"/>{arms[0]}'
           f'<path d="M-6-25 4-26 6-11 2-9 0-12-5-10Z" fill="{cloth}"/>{arms[1]}'
           f'<circle cx="-3.500" cy="-29.500" r="5" fill="{skin}"/>{hair_svg}')
    face = ('<circle cx="-6" cy="-30" r="1" fill="#f4e9a8"/>'
            '<path d="M-7-26.500h3v3" fill="none" stroke="#7a1d14" stroke-width="1.300"/>')
    sx = -k if flip else k
    return (f'<g transform="translate({x} {y}) scale({sx} {k})">'
            f'<g stroke="{INK}" stroke-width="1.1" stroke-linejoin="round" stroke-linecap="round">{fig}</g>{face}</g>')


def zombie_base(rx=26, ry=11):
    return (f'<ellipse cx="4" cy="20" rx="{rx+4}" ry="{ry}" opacity=".35"/>'
            + ink(f'<path d="M{-rx} 13v4a{rx} {ry} 0 0 0 {2*rx} 0v-4Z" fill="#4f1a13"/>'
                  f'<ellipse cx="0" cy="13" rx="{rx}" ry="{ry}" fill="#7d2c20"/>')
            + f'<path d="M{-rx+6} 9C{-rx+14} 5 {-4} 4 4 4" fill="none" stroke="#a8463a" stroke-width="1.4" opacity=".8"/>')


def token_svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{TOKEN_BOX}">{body}</svg>\n'


def horde(i):
    if i == 0:  # the game screen's three
        figs = [zed(12, 11, 1.05, "#5a6670"), zed(-9, 12, 1.1, "#7a6a48"), zed(4, 20, 1.15, "#6b3a34")]
    elif i == 1:  # a wider shambling pack of four
        figs = [zed(-14, 8, 0.95, "#3f5c6a", skin="#a9a993", pose="shamble"),
                zed(14, 8, 0.95, "#8a7a50", pose="limp", flip=True),
                zed(-2, 12, 1.05, "#5a3a5a", skin="#7f8c68", hair="#3a2a1c"),
                zed(10, 21, 1.12, "#b9a78a", pose="shamble", flip=True, hair="#c0602c")]
    else:  # a dense crowd of five, dragging arms
        figs = [zed(-16, 6, 0.9, "#2f3a4a", pose="limp"), zed(0, 4, 0.88, "#6a7d5a", skin="#a9a993"),
                zed(16, 7, 0.9, "#a8322a", flip=True),
                zed(-8, 15, 1.05, "#4a4038", pose="shamble", hair="#17130f"),
                zed(9, 20, 1.12, "#5a7ca0", skin="#7f8c68", pose="reach", flip=True)]
    return token_svg(zombie_base() + "".join(figs))


def screamer():
    # a thin figure, head thrown back, arms up, lank pale hair, sound rings
    s = "#a9a993"
    fig = ink('<path d="M-3-12-5 0H-1L0-8 2 0H6L3-12Z" fill="#34383d"/>'
              '<path d="M-4-24-11-34-9-36-2-27Z" fill="#909079"/>'
              '<path d="M-5-25 4-26 5-11 1-9 0-12-4-10Z" fill="#6b3a34"/>'
              '<path d="M2-24 9-35 11-33 4-22Z" fill="' + s + '"/>'
              '<ellipse cx="0" cy="-30.5" rx="4.2" ry="4.8" fill="' + s + '"/>'
              '<path d="M-4-33C-5-28-5-24-6-20L-3-24C-3-28-2-31 0-34ZM4-33C5-28 6-24 6-20L3-24 2-30Z" fill="#e6dcaa"/>')
    mouth = f'<ellipse cx="0" cy="-28.6" rx="1.6" ry="2.2" fill="#3a1410" stroke="{INK}" stroke-width=".7"/>'
    eyes = '<circle cx="-1.8" cy="-32" r=".8" fill="#f4e9a8"/><circle cx="1.8" cy="-32" r=".8" fill="#f4e9a8"/>'
    rings = ('<g fill="none" stroke="#f2b632" stroke-linecap="round" opacity=".9">'
             '<path d="M-10-42Q0-48 10-42" stroke-width="1.6"/><path d="M-15-47Q0-55 15-47" stroke-width="1.4" opacity=".7"/>'
             '<path d="M-20-52Q0-62 20-52" stroke-width="1.2" opacity=".45"/></g>')
    body = f'<g transform="translate(0 12) scale(1.25)">{fig}{mouth}{eyes}</g>'
    return token_svg(zombie_base(22, 10) + body + rings)


def brute():
    # hulking figure: huge shoulders, long arms with fists at the knees, a small head sunk between them
    sk, sk2 = "#8e8a99", "#747084"
    fig = ink(f'<path d="M-10-8-13 14H-5L-2 0H2L5 14H13L10-8Z" fill="#2e2a28"/>'
              f'<path d="M-17-31C-25-30-28-22-27-12L-25 4H-19L-19-10-15-20Z" fill="{sk2}"/>'
              f'<circle cx="-22" cy="6" r="4.6" fill="{sk2}"/>'
              f'<path d="M-17-32C-10-37 10-37 17-32L12-6C6-3-6-3-12-6Z" fill="{sk}"/>'
              f'<path d="M-13-22C-6-20 6-20 13-22L12-6C6-3-6-3-12-6Z" fill="#4a3f36"/>'
              f'<path d="M-13-22-10-18-7-21-3-17 1-21 5-17 9-21 13-22" fill="none"/>'
              f'<path d="M17-31C25-30 28-22 27-12L25 4H19L19-10 15-20Z" fill="{sk}"/>'
              f'<circle cx="22" cy="6" r="4.6" fill="{sk}"/>'
              f'<path d="M-5-33C-6-41 6-41 5-33C4-30-4-30-5-33Z" fill="{sk}"/>', 1.3)
    detail = ('<path d="M22-24C26-18 27-10 25 2H21Z" fill="#000" opacity=".18"/>'
              '<path d="M-10-31-4-26M6-30 11-26" stroke="#7a1d14" stroke-width="1.3"/>'
              '<path d="M-9-28C-4-30 4-30 9-28" fill="none" stroke="#6c6878" stroke-width="1.2"/>'
              '<path d="M-3.5-36.3h2.6M1-36.3h2.6" stroke="#16150f" stroke-width="1.3"/>'
              '<circle cx="-2.2" cy="-35.4" r=".7" fill="#f4e9a8"/><circle cx="2.3" cy="-35.4" r=".7" fill="#f4e9a8"/>'
              '<path d="M-2.5-32.5h5" stroke="#3a1410" stroke-width="1.4"/>')
    return token_svg(zombie_base(30, 12) + f'<g transform="translate(0 6) scale(1.15)">{fig}{detail}</g>')


def puker():
    # a bloated figure bent forward over its belly, retching a green stream into a puddle
    fig = ink('<path d="M-8-6-9 8H-4L-2 0H3L4 8H9L8-6Z" fill="#3a3530"/>'
              '<path d="M-14-18C-18-8-14 0-6 0H8C16 0 18-10 14-20 10-28-10-28-14-18Z" fill="#8a7a50"/>'
              '<path d="M-10-8C-10-16 10-18 12-8 10-2-8-2-10-8Z" fill="#abb35f"/>'
              '<path d="M-13-18-16-8-12-6-9-14Z" fill="#868d42"/>'
              '<circle cx="10" cy="-24" r="6.2" fill="#abb35f"/>'
              '<path d="M12-18 18-12 15-10 9-15Z" fill="#abb35f"/>', 1.2)
    vomit = ink('<path d="M13-21C16-18 16-12 15-6 14 0 14 4 15 7H19C18 3 19-2 19-8 19-14 18-19 15-23Z" fill="#b8c24a"/>'
                '<path d="M7 8C10 4 22 4 24 8 22 12 10 12 7 8Z" fill="#9aa83a"/>', 1)
    face = ('<circle cx="11.5" cy="-26" r="1" fill="#f4e9a8"/><circle cx="8" cy="-25.5" r=".9" fill="#f4e9a8"/>'
            '<path d="M-8-12C-4-14 2-14 6-12" fill="none" stroke="#868d42" stroke-width="1.2"/>')
    return token_svg(zombie_base(24, 10) + f'<g transform="translate(-4 12) scale(1.2)">{fig}{face}{vomit}</g>')


def player_base():
    return token_svg('<ellipse cx="4" cy="20" rx="30" ry="11" opacity=".35"/>'
                     + ink('<path d="M-26 13v4a26 11 0 0 0 52 0v-4Z" fill="#3a586f"/>'
                           '<ellipse cx="0" cy="13" rx="26" ry="11" fill="#5d87a8"/>')
                     + '<path d="M-20 9C-12 5-4 4 4 4" fill="none" stroke="#8fb3cf" stroke-width="1.4" opacity=".8"/>')


def gang_base():
    # the base of a gang token: a dark rim, a pole socket at the back for its flag
    return token_svg('<ellipse cx="4" cy="20" rx="30" ry="11" opacity=".35"/>'
                     + ink('<path d="M-26 13v4a26 11 0 0 0 52 0v-4Z" fill="#4a3f2a"/>'
                           '<ellipse cx="0" cy="13" rx="26" ry="11" fill="#7a6a44"/>'
                           '<ellipse cx="18" cy="7" rx="3" ry="1.5" fill="#2a2418"/>')
                     + '<path d="M-20 9C-12 5-4 4 4 4" fill="none" stroke="#a89868" stroke-width="1.4" opacity=".8"/>')


# ---------------------------------------------------------------- gang flags

FLAG_CLOTH = "M30 18C48 12 62 24 80 18S108 14 116 16V72C104 70 96 76 80 76S48 66 30 74Z"
FLAG_SWALLOW = "M30 18C48 12 62 24 80 18S108 14 116 16L100 44 116 72C104 70 96 76 80 76S48 66 30 74Z"


def flag(field, emblem, cloth=FLAG_CLOTH, stripe=None):
    pole = ink('<path d="M22 8h6v112h-6Z" fill="#7a5a34"/><circle cx="25" cy="8" r="5" fill="#c9b56a"/>', 2)
    body = ink(f'<path d="{cloth}" fill="{field}"/>', 2)
    fold = (f'<path d="M80 18C72 22 76 70 80 76S96 72 100 72V20C94 18 86 16 80 18Z" fill="#000" opacity=".16"/>')
    clip = f'<clipPath id="c"><path d="{cloth}"/></clipPath>'
    band = f'<path d="M20 60H120V80H20Z" fill="{stripe}" clip-path="url(#c)"/>' if stripe else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>' + clip + '</defs>'
            '<ellipse cx="28" cy="121" rx="14" ry="4" opacity=".3"/>'
            f'{pole}{body}<g clip-path="url(#c)">{band}{fold}</g>{emblem}</svg>\n')


FLAGS = [
    # 0 The Watchers Gang: a wide open eye
    ("watchers_eye", flag("#24344a", ink('<path d="M44 46C56 30 86 30 100 46 86 62 56 62 44 46Z" fill="#e9e2cf"/>'
                                         '<circle cx="72" cy="46" r="10" fill="#f2b632"/><circle cx="72" cy="46" r="4.5" fill="#16150f"/>', 2)
                          + '<path d="M50 34 46 28M72 30V23M94 34 98 28" stroke="#e9e2cf" stroke-width="3" stroke-linecap="round"/>')),
    # 1 Wheely Bills: a spoked wagon wheel
    ("wheely_wheel", flag("#b8652a", ink('<circle cx="72" cy="46" r="20" fill="none" stroke="#2a2418" stroke-width="7"/>'
                                         '<circle cx="72" cy="46" r="5" fill="#e9e2cf"/>'
                                         '<path d="M72 28V64M54 46H90M59 33 85 59M85 33 59 59" stroke="#e9e2cf" stroke-width="2.6"/>', 1.6)
                          + '<circle cx="72" cy="46" r="20" fill="none" stroke="#e9e2cf" stroke-width="3"/>')),
    # 2 Blackbeard's Clan: a skull with a black beard
    ("blackbeard_skull", flag("#1d1b19", ink('<path d="M44 68 100 24M44 24 100 68" stroke="#e9e2cf" stroke-width="4"/>'
                                             '<path d="M58 42C58 24 86 24 86 42 86 50 82 52 82 56H62C62 52 58 50 58 42Z" fill="#e9e2cf"/>'
                                             '<ellipse cx="66" cy="42" rx="4" ry="4.5" fill="#16150f"/><ellipse cx="78" cy="42" rx="4" ry="4.5" fill="#16150f"/>'
                                             '<path d="M58 50C56 58 60 68 72 70 84 68 88 58 86 50 80 56 64 56 58 50Z" fill="#3a2a1c" stroke="#e9e2cf"/>'
                                             '', 1.6))),
    # 3 Black Hand of the Apocalypse: a black hand print
    ("black_hand", flag("#ddd3b8", ink('<path d="M60 66C54 58 52 50 54 44 56 42 60 44 61 48L62 30C62 26 67 26 67 30V44L68 24C68 20 73 20 73 24V44L75 27C75 23 80 23 80 27V46L83 33C83 29 88 30 88 34 87 46 86 56 82 64 78 70 66 72 60 66Z" fill="#1d1b19"/>', 1.6)
                        + '<path d="M60 68 58 74M70 71 70 78M80 68 82 73" stroke="#1d1b19" stroke-width="2.4" stroke-linecap="round"/>')),
    # 4 Crimson Sabre: a curved sabre on crimson, swallow-tailed
    ("crimson_sabre", flag("#8e1f22", ink('<path d="M46 62C62 56 84 42 96 26 94 38 80 54 50 66Z" fill="#d9dcd6"/>'
                                          '<path d="M42 60 54 68M44 66 40 70" stroke="#c9b56a" stroke-width="4"/>', 1.6), FLAG_SWALLOW)),
    # 5 Pixel Cats: a cat face of square pixels
    ("pixel_cat", flag("#2f7f7a", '<g fill="#e9e2cf" stroke="#16150f" stroke-width="1.2">'
                       + "".join(f'<rect x="{52 + 6 * c}" y="{26 + 6 * r}" width="6" height="6"/>'
                                 for r, row in enumerate(["X.....X", "XX...XX", "XXXXXXX", "X.XXX.X", "XXXXXXX", "XX.X.XX", ".XXXXX."])
                                 for c, ch in enumerate(row) if ch == "X")
                       + '</g><rect x="58" y="44" width="6" height="6" fill="#f2b632"/><rect x="82" y="44" width="6" height="6" fill="#f2b632"/>')),
    # 6 Triarch Gang: a crown of three points
    ("triarch_crown", flag("#4a2f5e", ink('<path d="M50 62 46 32 60 46 72 26 84 46 98 32 94 62Z" fill="#f2b632"/>'
                                          '<circle cx="46" cy="30" r="3.5" fill="#e9e2cf"/><circle cx="72" cy="24" r="3.5" fill="#e9e2cf"/><circle cx="98" cy="30" r="3.5" fill="#e9e2cf"/>'
                                          '<path d="M50 56H94" fill="none" stroke-width="1.6"/>', 1.6))),
    # 7 Unlucky Red Fangs: two red fangs under a broken horseshoe
    ("red_fangs", flag("#c9a23a", ink('<path d="M56 34C56 22 88 22 88 34" fill="none" stroke="#1d1b19" stroke-width="5"/>'
                                      '<path d="M54 42C62 38 82 38 90 42 86 46 58 46 54 42Z" fill="#1d1b19"/>'
                                      '<path d="M59 43 64 68 69 44ZM75 44 80 68 85 43Z" fill="#b9402a"/>', 1.6)
                        + '<path d="M70 22 74 28 70 30" stroke="#c9a23a" stroke-width="2.6" fill="none"/>')),
    # 8 Nerds of the Apocalypse: thick glasses over an atom
    ("nerd_glasses", flag("#3f6a3a", '<g fill="none" stroke="#e9e2cf" stroke-width="2"><ellipse cx="72" cy="40" rx="26" ry="9"/>'
                          '<ellipse cx="72" cy="40" rx="26" ry="9" transform="rotate(60 72 40)"/>'
                          '<ellipse cx="72" cy="40" rx="26" ry="9" transform="rotate(-60 72 40)"/></g>'
                          + ink('<rect x="48" y="48" width="20" height="14" rx="3" fill="#bfe0e8"/><rect x="76" y="48" width="20" height="14" rx="3" fill="#bfe0e8"/>'
                                '<path d="M68 54H76" fill="none" stroke-width="3"/>', 3))),
    # 9 Furious Angels: white wings round a burning halo, swallow-tailed
    ("angel_wings", flag("#4f7fa8", ink('<path d="M70 50C60 36 48 30 38 30 42 36 40 40 46 42 40 44 44 48 50 48 46 52 52 54 58 53Z" fill="#e9e2cf"/>'
                                        '<path d="M74 50C84 36 92 30 100 30 97 36 98 40 94 42 98 44 94 48 90 48 93 52 88 54 82 53Z" fill="#e9e2cf"/>'
                                        '<ellipse cx="72" cy="34" rx="9" ry="4" fill="none" stroke="#c4432b" stroke-width="3"/>'
                                        '<path d="M72 66C66 60 68 54 72 50 76 54 78 60 72 66Z" fill="#f2b632"/>', 1.6), FLAG_SWALLOW)),
]


def main():
    tokens = os.path.join("assets", "art", "tokens")
    index = []
    for i, d in DOGS.items():
        write(os.path.join("assets", "art", "portraits", d["file"] + ".svg"), dog_portrait(d))
        name = "dog_" + d["file"].split("_", 1)[1] + ".svg"
        write(os.path.join(tokens, name), dog_token(d))
        index.append(f"dog_{i} {name}")
    for i in range(3):
        write(os.path.join(tokens, f"horde_{i}.svg"), horde(i))
        index.append(f"zombie_piece_{i} horde_{i}.svg")
    for key, fn, slot in (("screamer", screamer, 3), ("brute", brute, 4), ("puker", puker, 5)):
        write(os.path.join(tokens, f"{key}.svg"), fn())
        index.append(f"zombie_piece_{slot} {key}.svg")
    write(os.path.join(tokens, "player_base.svg"), player_base())
    write(os.path.join(tokens, "gang_base.svg"), gang_base())
    index += ["player_base player_base.svg", "gang_base gang_base.svg"]
    write(os.path.join(tokens, "index.txt"), "\n".join(index) + "\n")
    flags = []
    for i, (name, text) in enumerate(FLAGS):
        write(os.path.join("assets", "art", "flags", f"{i}_{name}.svg"), text)
        flags.append(f"{i} {i}_{name}.svg")
    write(os.path.join("assets", "art", "flags", "index.txt"), "\n".join(flags) + "\n")


if __name__ == "__main__":
    main()
