#!/usr/bin/env python3
"""Draw the event, quest and ending pictures.

Each scene is composed by hand below from a few shared pieces (sky, hills, pines, ruins, figures,
mist and a vignette) on a 640 x 360 canvas. Run from the repository root:

    python3 tools/art/scenes.py

Writes assets/art/scenes/*.svg and assets/art/scenes/index.txt.
"""

import os

INK = "#16150f"
W, H = 640, 360
OUT = os.path.join("assets", "art", "scenes")


def ink(body, width=2.0):
    return (f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round">'
            f"{body}</g>")


def scene(defs, body):
    vignette = ('<radialGradient id="vig" cx=".5" cy=".48" r=".75"><stop offset=".55" stop-color="#000" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}"><defs>{vignette}{defs}</defs>'
            f'{body}<rect width="{W}" height="{H}" fill="url(#vig)"/></svg>\n')


def sky(top, bottom, gid="sky"):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>',
            f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>')


def glow(gid, colour, opacity=".8"):
    return (f'<radialGradient id="{gid}"><stop stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def hills(y, colour, amp=18, seed=0, outline=False):
    pts = []
    for i in range(0, 17):
        x = i * 40
        dy = ((i * 37 + seed * 11) % 7 - 3) * amp / 3
        pts.append(f"{x} {y + dy:.0f}")
    d = "M0 360V" + pts[0].split()[1] + "L" + " ".join(pts) + "V360Z"
    stroke = f' stroke="{INK}" stroke-width="2"' if outline else ""
    return f'<path d="{d}" fill="{colour}"{stroke} stroke-linejoin="round"/>'


def pine(x, y, k, colour="#3f5c37", shade="#2a4229", outline=True):
    body = (f'<path d="M0-38 7-26H4L10-15H6.5L13-4Q0 0-13-4L-6.5-15H-10L-4-26H-7Z" fill="{colour}"/>')
    sh = f'<path d="M0-37 6-26.5H3L9-15.5H5.5L12-4.4Q6-2.6 1-2.6Z" fill="{shade}"/>' if shade else ""
    trunk = '<path d="M-1.5 1V-5H1.5V1Z" fill="#4a3421"/>'
    if outline:
        return (f'<g transform="translate({x} {y}) scale({k})">'
                f'<g stroke="{INK}" stroke-width="1.1" stroke-linejoin="round">{trunk}{body}</g>{sh}</g>')
    return f'<g transform="translate({x} {y}) scale({k})">{body}</g>'


def treeline(y, colour, k=1.0, step=22, seed=1):
    return "".join(pine(x + (x * seed) % 9, y + (x * 7 + seed) % 6, k * (0.8 + ((x * 13 + seed) % 5) / 10), colour, None, False)
                   for x in range(-10, W + 20, step))


def zed_sil(x, y, k, colour="#1a1d1a", flip=False, pose=0):
    """A shambling silhouette, arms forward."""
    s = -k if flip else k
    arms = ("M-4-24-16-21-16-18-4-19ZM0-22-13-16-12-13 2-17Z", "M-5-22-11-11-8-10-3-18ZM1-22-6-10-3-9 3-17Z")[pose]
    return (f'<g transform="translate({x} {y}) scale({s} {k})" fill="{colour}">'
            f'<path d="M-4-12-6 0H-2L0-8 3 0H7L4-12Z"/><path d="M-6-25 4-26 6-11 2-9 0-12-5-10Z"/>'
            f'<path d="{arms}"/><circle cx="-3.5" cy="-29.5" r="5"/></g>')


def person_sil(x, y, k, colour="#1a1d1a", gun=False, flip=False):
    s = -k if flip else k
    g = '<path d="M3-22 16-24 16-21 3-19Z"/>' if gun else '<path d="M3-23 6-10 3-10 1-20Z"/>'
    return (f'<g transform="translate({x} {y}) scale({s} {k})" fill="{colour}">'
            f'<path d="M-4-12-5 0H-1L0-8 2 0H6L4-12Z"/><path d="M-5-25C-5-27 5-27 5-25L5-11H-5Z"/>'
            f'<path d="M-5-24-8-12-5-11-3-20Z"/>{g}<circle cx="0" cy="-30" r="4.5"/></g>')


def mist(y, opacity=".35", colour="#c9cfc4"):
    return (f'<path d="M0 {y}C80 {y-10} 160 {y+8} 240 {y}S400 {y-12} 480 {y}S600 {y+6} 640 {y-4}V{y+40}H0Z" '
            f'fill="{colour}" opacity="{opacity}"/>')


def smoke(x, y, k=1.0, colour="#3a3b38", opacity=".8"):
    puffs = "".join(f'<circle cx="{x + dx * k:.0f}" cy="{y - dy * k:.0f}" r="{r * k:.0f}"/>'
                    for dx, dy, r in ((0, 0, 14), (8, 24, 18), (20, 52, 22), (38, 84, 26), (62, 118, 30), (92, 150, 34)))
    return f'<g fill="{colour}" opacity="{opacity}">{puffs}</g>'


def fire(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})">'
            + ink('<path d="M-14 0C-18-10-10-16-8-26-4-18 0-20 0-32 6-22 12-18 10-8 14-12 16-6 14 0Z" fill="#e0702a"/>', 1.5)
            + '<path d="M-7 0C-9-6-4-10-3-16 0-10 3-12 3-18 7-10 8-4 6 0Z" fill="#f2b632"/></g>')


# ---------------------------------------------------------------- the scenes


def brute_roar():
    d1, s = sky("#3a2a2e", "#b8563a")
    defs = d1 + glow("sun", "#f2b632", ".7")
    b = [s, '<circle cx="330" cy="232" r="120" fill="url(#sun)"/>',
         '<circle cx="330" cy="236" r="34" fill="#e8a04a" opacity=".9"/>',
         hills(236, "#5a3a34", 10, 1), treeline(248, "#3a2a28", 1.2, 18, 2)]
    # the brute: a vast hunched silhouette above the treeline, arms hanging
    b.append('<g transform="translate(330 250) scale(3.2)" fill="#1f1518">'
             '<path d="M-10-6-13 4H-5L-2-2H2L5 4H13L10-6Z"/>'
             '<path d="M-17-31C-25-30-28-22-27-12L-25 4H-19L-19-10-15-20Z"/><circle cx="-22" cy="5" r="4.6"/>'
             '<path d="M-17-32C-10-37 10-37 17-32L12-6C6-3-6-3-12-6Z"/>'
             '<path d="M17-31C25-30 28-22 27-12L25 4H19L19-10 15-20Z"/><circle cx="22" cy="5" r="4.6"/>'
             '<path d="M-5-33C-6-41 6-41 5-33C4-30-4-30-5-33Z"/></g>')
    b.append('<circle cx="323" cy="143" r="1.6" fill="#f4e9a8"/><circle cx="337" cy="143" r="1.6" fill="#f4e9a8"/>')
    # the roar
    b.append('<g fill="none" stroke="#f2c27a" stroke-linecap="round" opacity=".55">'
             '<path d="M290 118Q330 96 370 118" stroke-width="3"/><path d="M270 104Q330 70 390 104" stroke-width="2.4" opacity=".7"/>'
             '<path d="M250 90Q330 44 410 90" stroke-width="2" opacity=".5"/></g>')
    # birds fleeing
    b.append('<g fill="none" stroke="#1f1518" stroke-width="2" stroke-linecap="round">'
             + "".join(f'<path d="M{x-5} {y}q5-4 5 0q0-4 5 0"/>' for x, y in ((430, 80), (452, 66), (470, 88), (500, 60), (520, 76), (188, 72)))
             + "</g>")
    b.append(treeline(300, "#241a1a", 1.6, 26, 5))
    b.append(hills(318, "#1e1715", 6, 3))
    # two survivors watching from the foreground
    b.append(person_sil(120, 330, 2.2, "#120e0d", gun=True))
    b.append(person_sil(160, 334, 2.0, "#120e0d", flip=True))
    return scene(defs, "".join(b))


def radio_room(military=False):
    wall = "#2f3a33" if military else "#3a3228"
    defs = (glow("lamp", "#f2b632", ".55") + glow("dial", "#9fe08a", ".9")
            + '<linearGradient id="night" x2="0" y2="1"><stop stop-color="#10161c"/><stop offset="1" stop-color="#24323a"/></linearGradient>')
    b = [f'<rect width="{W}" height="{H}" fill="{wall}"/>',
         f'<path d="M0 0H640V20H0Z" fill="#000" opacity=".25"/>']
    # window at the back with a moonlit forest
    b.append(ink('<path d="M400 40H580V190H400Z" fill="url(#night)"/>', 3))
    b.append('<circle cx="540" cy="78" r="14" fill="#e9e2cf" opacity=".85"/>')
    b.append('<g clip-path="url(#win)">' + "".join(pine(x, 190, 1.5, "#141c1a", None, False) for x in range(404, 590, 22)) + "</g>")
    defs += '<clipPath id="win"><path d="M400 40H580V190H400Z"/></clipPath>'
    b.append(ink('<path d="M490 40V190M400 115H580" fill="none" stroke="#5a4a36" stroke-width="6"/>', 0))
    b.append(ink('<path d="M400 40H580V190H400Z" fill="none" stroke="#5a4a36" stroke-width="8"/>', 0))
    if military:
        b.append(ink('<path d="M60 50H330V180H60Z" fill="#c9b98a"/>', 2.4))
        b.append('<path d="M70 70C120 60 150 110 200 96S280 140 320 120M90 160C130 130 190 150 230 120" fill="none" stroke="#7a8a5a" stroke-width="3"/>'
                 '<path d="M150 90l10 10M160 90l-10 10M250 130l10 10M260 130l-10 10" stroke="#c4432b" stroke-width="3"/>'
                 '<circle cx="210" cy="108" r="14" fill="none" stroke="#c4432b" stroke-width="2.5" stroke-dasharray="5 4"/>')
        b.append(ink('<path d="M60 50H330V180H60Z" fill="none"/><circle cx="64" cy="54" r="3" fill="#b9bdbd"/><circle cx="326" cy="54" r="3" fill="#b9bdbd"/>', 2))
    # desk
    b.append(ink('<path d="M0 250H640V360H0Z" fill="#5a3d26"/><path d="M0 250H640V262H0Z" fill="#74502e"/>', 2.4))
    b.append('<ellipse cx="250" cy="170" rx="260" ry="140" fill="url(#lamp)"/>')
    if military:
        # field radio: olive case, dials, handset with a coiled cord, headset
        b.append(ink('<path d="M150 150H390V252H150Z" fill="#4f5a36"/><path d="M150 150H390V164H150Z" fill="#63703f"/>'
                     '<path d="M168 176H268V236H168Z" fill="#20261c"/>'
                     '<circle cx="300" cy="196" r="14" fill="#2a2e2b"/><circle cx="350" cy="196" r="14" fill="#2a2e2b"/>'
                     '<circle cx="300" cy="234" r="7" fill="#2a2e2b"/><circle cx="330" cy="234" r="7" fill="#2a2e2b"/><circle cx="360" cy="234" r="7" fill="#2a2e2b"/>'
                     '<path d="M380 150 392 70" fill="none" stroke-width="4"/>', 2.4))
        b.append('<path d="M300 196 308 188M350 196 344 186" stroke="#e9e2cf" stroke-width="2.5"/>'
                 '<rect x="176" y="188" width="84" height="20" fill="#9fe08a" opacity=".85"/>'
                 '<path d="M180 198h10l4-6 4 12 4-10 4 8 4-4h46" fill="none" stroke="#20261c" stroke-width="2"/>'
                 '<circle cx="372" cy="168" r="4" fill="#c4432b"/>')
        b.append(ink('<path d="M430 240C420 200 470 196 480 230" fill="none" stroke-width="7"/>'
                     '<rect x="414" y="226" width="20" height="30" rx="6" fill="#2a2e2b"/><rect x="470" y="226" width="20" height="30" rx="6" fill="#2a2e2b"/>'
                     '<path d="M90 236C84 210 100 196 112 204L122 236Z" fill="#2a2e2b"/>', 2.4))
        b.append('<path d="M118 230C128 250 140 240 150 246" fill="none" stroke="#16150f" stroke-width="2.5" stroke-dasharray="3 2"/>')
    else:
        # ham radio on the desk, a standing microphone, a mug and a candle
        b.append(ink('<path d="M160 170H380V252H160Z" fill="#4a4d50"/><path d="M160 170H380V182H160Z" fill="#5d6165"/>'
                     '<path d="M176 194H276V236H176Z" fill="#2a2418"/>'
                     '<circle cx="310" cy="214" r="16" fill="#2a2e2b"/><circle cx="356" cy="214" r="10" fill="#2a2e2b"/>'
                     '<path d="M370 170 396 60" fill="none" stroke-width="3"/>', 2.4))
        b.append('<rect x="182" y="200" width="88" height="30" fill="#f2b632" opacity=".85"/>'
                 '<path d="M190 230V212M202 230V206M214 230V216M226 230V204M238 230V214M250 230V208M262 230V218" stroke="#2a2418" stroke-width="2"/>'
                 '<path d="M226 200V232" stroke="#c4432b" stroke-width="2.5"/>'
                 '<path d="M310 214 318 204" stroke="#e9e2cf" stroke-width="2.5"/>')
        b.append(ink('<path d="M84 252 94 214H110L120 252Z" fill="#3a3d40"/><rect x="92" y="186" width="20" height="32" rx="9" fill="#5d6165"/>'
                     '<path d="M458 252V214H486V252Z" fill="#e9e2cf"/><path d="M486 222C498 222 498 244 486 244" fill="none" stroke-width="3"/>'
                     '<path d="M540 252V200H556V252Z" fill="#e6dcc0"/>', 2.4))
        b.append('<path d="M548 200C542 190 548 182 548 176 554 184 556 192 548 200Z" fill="#f2b632" stroke="#16150f" stroke-width="1.2"/>'
                 '<circle cx="548" cy="190" r="30" fill="url(#lamp)"/>')
    # radio waves crackling out of the aerial
    top = (392, 70) if military else (396, 60)
    b.append('<g fill="none" stroke="#f2b632" stroke-width="3" stroke-linecap="round" opacity=".85">'
             f'<path d="M{top[0]-14} {top[1]-10}q14-14 28 0"/><path d="M{top[0]-26} {top[1]-20}q26-26 52 0" opacity=".6"/>'
             f'<path d="M{top[0]-38} {top[1]-30}q38-38 76 0" opacity=".35"/></g>')
    b.append('<path d="M0 300H640V360H0Z" fill="#000" opacity=".3"/>')
    return scene(defs, "".join(b))


def alarm_trap():
    defs = (glow("red", "#ff3a2a", ".75") + '<linearGradient id="beam" x1="0" x2="1"><stop stop-color="#ff4a30" stop-opacity=".55"/>'
            '<stop offset="1" stop-color="#ff4a30" stop-opacity="0"/></linearGradient>')
    b = [f'<rect width="{W}" height="{H}" fill="#1a1c20"/>']
    # a ruined street beyond the door
    b.append('<path d="M0 0H640V360H0Z" fill="#23282c"/>')
    b.append(ink('<path d="M360 40H640V300H360Z" fill="#2e353a"/>', 0))
    for x, h in ((380, 150), (440, 210), (520, 170), (590, 230)):
        b.append(ink(f'<path d="M{x} 300V{300-h}H{x+56}V300Z" fill="#1e2326"/>', 1.6))
        b.append("".join(f'<rect x="{x+8+c*16}" y="{300-h+14+r*24}" width="8" height="12" fill="#3a4246"/>'
                         for r in range(h // 24 - 1) for c in range(3)))
    b.append('<path d="M360 300H640V360H360Z" fill="#2a2e2b"/>')
    for x, y, k, f in ((420, 312, 2.0, False), (470, 306, 1.6, True), (520, 318, 2.3, False), (580, 308, 1.7, True), (610, 322, 2.4, True)):
        b.append(zed_sil(x, y, k, "#0f1110", f))
    # the door frame and the open door
    b.append(ink('<path d="M0 0H360V360H0Z" fill="#4a4540"/><path d="M0 0H60V360H0ZM300 0H360V360H300Z" fill="#3a3632"/>', 0))
    b.append(ink('<path d="M120 40H330V360H120Z" fill="#14171a"/>', 3))
    b.append('<path d="M330 40H640V360H330Z" fill="none"/>')
    b.append(ink('<path d="M120 40 70 20V360L120 360Z" fill="#6a4a30"/><circle cx="84" cy="200" r="5" fill="#c9b56a"/>', 2.4))
    # the alarm light with its beams
    b.append(f'<path d="M230 60 640 0V150Z" fill="url(#beam)"/><path d="M230 60 0 140V260Z" fill="url(#beam)" opacity=".7"/>')
    b.append('<circle cx="230" cy="60" r="90" fill="url(#red)"/>')
    b.append(ink('<path d="M214 66C214 40 246 40 246 66Z" fill="#e0402a"/><path d="M208 66H252V74H208Z" fill="#3a3d40"/>', 2.2))
    b.append('<path d="M222 60C222 50 228 46 232 46" fill="none" stroke="#ffd0c0" stroke-width="3" stroke-linecap="round"/>')
    b.append('<g stroke="#ff8a6a" stroke-width="3" stroke-linecap="round" opacity=".9"><path d="M196 44 184 36M264 44 276 36M230 30V18M190 64H176M270 64H284"/></g>')
    b.append(f'<rect width="{W}" height="{H}" fill="#c4432b" opacity=".12"/>')
    return scene(defs, "".join(b))


def broadcast_room():
    defs = ('<linearGradient id="shaft" x1="0" x2="1" y1="0" y2="1"><stop stop-color="#e9dcb0" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#e9dcb0" stop-opacity="0"/></linearGradient>')
    b = [f'<rect width="{W}" height="{H}" fill="#24221e"/>',
         '<path d="M0 250H640V360H0Z" fill="#3a342c"/>',
         '<path d="M0 250H640" stroke="#16150f" stroke-width="3"/>']
    # floor boards
    b.append('<g stroke="#2a2620" stroke-width="2">' + "".join(f'<path d="M{x} 250 {x*1.6-190:.0f} 360"/>' for x in range(40, 640, 70)) + "</g>")
    # light falls in through the open door on the left
    b.append('<path d="M40 60H140L620 360H120Z" fill="url(#shaft)"/>')
    b.append(ink('<path d="M40 60H140V250H40Z" fill="#8a8a78"/>', 3))
    b.append(ink('<path d="M140 60 176 50V262L140 250Z" fill="#5a3d26"/>', 2.4))
    # the desk with the silent transmitter, a tipped chair
    b.append(ink('<path d="M380 170H600V184H380ZM392 184H404V254H392ZM576 184H588V254H576Z" fill="#5a3d26"/>', 2.2))
    b.append(ink('<path d="M420 128H540V170H420Z" fill="#4a4d50"/><path d="M432 140H490V160H432Z" fill="#1e2022"/>'
                 '<circle cx="516" cy="150" r="9" fill="#2a2e2b"/><path d="M530 128 546 60" fill="none" stroke-width="3"/>', 2.2))
    # a boarded-up window, papers strewn about
    b.append(ink('<path d="M222 80H332V176H222Z" fill="#12141a"/>', 2.4))
    b.append(ink('<path d="M214 96 340 108 339 122 213 110ZM214 138 340 128 341 142 215 152ZM220 166 336 160V172L220 176Z" fill="#74502e"/>', 2))
    b.append('<path d="M226 100h3M330 112h3M226 144h3M330 134h3" stroke="#b9bdbd" stroke-width="2"/>')
    b.append(ink('<path d="M260 322 282 316 286 328 264 334ZM470 262 490 258 492 268 472 272ZM560 300 582 304 578 316 556 312Z" fill="#e6dcc0"/>', 1.2))
    b.append('<g transform="translate(330 300) scale(1.6) rotate(-96)">' + ink(
        '<path d="M0-44H6V30H0ZM24 0H30V30H24Z" fill="#5a3d26"/><path d="M-2 0H32V6H-2Z" fill="#6a4a30"/>'
        '<path d="M2-40H6V-4H2Z" fill="#6a4a30"/><path d="M0-28H6M0-14H6" fill="none"/>', 1.6) + "</g>")
    # blood on the floor and a smear on the wall
    b.append('<g fill="#6e1a14"><ellipse cx="420" cy="300" rx="70" ry="16"/><ellipse cx="360" cy="320" rx="30" ry="8"/>'
             '<circle cx="500" cy="290" r="6"/><circle cx="300" cy="300" r="4"/><circle cx="520" cy="316" r="5"/></g>'
             '<path d="M600 110C592 140 604 160 596 200" stroke="#6e1a14" stroke-width="8" fill="none" stroke-linecap="round" opacity=".85"/>'
             '<path d="M588 100l10 6-6 10" fill="#6e1a14" opacity=".85"/>')
    # what was left: a backpack and a crate
    b.append(ink('<path d="M220 300C216 272 260 270 258 300V320H220Z" fill="#6b5a3a"/><path d="M226 292H252V304H226Z" fill="#5a4a2e"/>'
                 '<path d="M150 290H200V330H150Z" fill="#86603a"/><path d="M150 302H200M166 290V330" fill="none" stroke-width="1.6"/>', 2.2))
    b.append('<path d="M0 330H640V360H0Z" fill="#000" opacity=".35"/>')
    return scene(defs, "".join(b))


def plane_wreck(b, x, y, k, colour="#c9c6b8", shade="#8f8c80", burning=True):
    b.append(f'<g transform="translate({x} {y}) scale({k})">'
             + ink(f'<path d="M-150 0C-150-26-130-34-100-34H40L60 4Z" fill="{colour}"/>'
                   f'<path d="M-100-8H40L60 4H-140C-146 2-150 0-150 0Z" fill="{shade}"/>'
                   f'<path d="M-40-34-10-70H6L-8-34Z" fill="{shade}"/>'
                   f'<path d="M40-34 48-30 62-8 60 4Z" fill="#3a3632"/>'
                   '<path d="M90 4 100-24 130-60 140-58 126-18 150-14 152 4Z" fill="#c9c6b8"/>'
                   '<path d="M100-24 130-60 140-58 122-20Z" fill="#c4432b"/>'
                   '<path d="M-60 6-10 22 40 18 0 4Z" fill="#8f8c80"/>', 2.4)
             + "".join(f'<rect x="{-120 + i * 18}" y="-26" width="8" height="9" rx="2" fill="#2b373b"/>' for i in range(8))
             + '<path d="M-140-10H30" stroke="#5d87a8" stroke-width="4"/></g>')
    if burning:
        b.append(fire(x + 40 * k, y - 2 * k, 1.2 * k))
        b.append(fire(x - 120 * k, y, 0.8 * k))


def plane_crash():
    d1, s = sky("#4a4a48", "#c98a5a")
    defs = d1
    b = [s, hills(230, "#6a6a4a", 12, 2), treeline(236, "#3a4a32", 1.0, 16, 3), hills(262, "#6f7a43", 8, 5, True)]
    b.append(smoke(360, 250, 1.4, "#2a2b28", ".85"))
    b.append(smoke(200, 262, 0.9, "#3a3b38", ".7"))
    plane_wreck(b, 320, 290, 1.3)
    # the furrow it ploughed and scattered debris
    b.append('<path d="M0 330C120 310 200 300 260 300L240 320C170 324 90 340 0 350Z" fill="#4a3a26" opacity=".85"/>')
    b.append(ink('<path d="M520 320 548 312 552 326 526 332ZM110 318l18-4 2 10-18 4ZM580 290l10-14 6 4-8 14Z" fill="#8f8c80"/>', 1.6))
    b.append(ink('<path d="M470 330h26v18h-26Z" fill="#86603a"/>', 1.6))
    return scene(defs, "".join(b))


def satellite_tower():
    d1, s = sky("#323a46", "#c0946a")
    defs = d1 + glow("warn", "#ff4a30", ".8") + glow("dusk", "#f0b070", ".6")
    b = [s, '<ellipse cx="150" cy="240" rx="260" ry="110" fill="url(#dusk)"/>']
    # heavy clouds with an inked edge
    b.append(ink('<path d="M-20 90C20 60 70 70 90 80 120 50 190 56 210 84 250 70 290 86 290 104H-20Z" fill="#4a505a"/>'
                 '<path d="M360 70C390 44 450 46 470 66 500 40 580 44 600 72 640 66 670 84 660 104H360C340 94 344 78 360 70Z" fill="#4a505a"/>', 1.6))
    b.append('<path d="M-20 104H290M360 104H660" stroke="#3e444c" stroke-width="6"/>')
    b += [hills(246, "#7a8060", 10, 4), treeline(250, "#4a5a42", 0.9, 14, 1)]
    # the hill with a gravel track to the top
    b.append('<path d="M0 360V300C120 270 200 230 330 226S540 270 640 290V360Z" fill="#5e683a" stroke="#16150f" stroke-width="2"/>')
    b.append('<path d="M400 360C380 320 330 300 320 262 318 250 330 240 340 236L350 238C342 246 336 254 338 264 348 296 420 322 450 360Z" fill="#9a8f6a"/>')
    # guy wires, the lattice tower, the warning light
    b.append('<path d="M336 70 236 262M336 70 444 266M336 130 270 258M336 130 412 262" stroke="#2a2e2b" stroke-width="1.2" opacity=".8"/>')
    t = []
    for i in range(9):
        y0 = 240 - i * 20
        y1 = y0 - 20
        x0 = 20 * (y0 - 40) / 200
        x1 = 20 * (y1 - 40) / 200
        t.append(f'<path d="M{336 - x0:.1f} {y0}L{336 + x1:.1f} {y1}M{336 + x0:.1f} {y0}L{336 - x1:.1f} {y1}M{336 - x1:.1f} {y1}H{336 + x1:.1f}"/>')
    b.append(f'<g stroke="#3a3d40" stroke-width="2">{"".join(t)}</g>')
    b.append(ink('<path d="M316 240 336 40 356 240" fill="none" stroke-width="6"/>', 0))
    b.append('<path d="M316 240 336 40 356 240" fill="none" stroke="#4a4d50" stroke-width="3.4"/>')
    b.append('<path d="M336 40V14" stroke="#3a3d40" stroke-width="3"/><circle cx="336" cy="12" r="26" fill="url(#warn)"/>'
             '<circle cx="336" cy="12" r="4.5" fill="#ff6a4a" stroke="#16150f" stroke-width="1.5"/>')
    # the dish, bolted to the tower and turned to the sky
    b.append(ink('<path d="M340 92H360" fill="none" stroke-width="6"/>', 0))
    b.append(ink('<path d="M356 74C390 40 446 58 446 106 408 126 360 116 356 74Z" fill="#dcdcd2"/>'
                 '<path d="M366 80C392 58 432 72 436 100" fill="none" stroke="#a8a89c" stroke-width="4"/>'
                 '<path d="M398 94 424 64M406 100 424 64" fill="none" stroke-width="2.2"/><circle cx="425" cy="62" r="5" fill="#4a4d50"/>', 2.2))
    # an equipment hut, a fence with its gate ajar
    b.append(ink('<path d="M250 262V228H298V262Z" fill="#8a8676"/><path d="M244 230 274 216 304 230Z" fill="#5a5a52"/>'
                 '<path d="M264 262V242H280V262Z" fill="#3a3d40"/><path d="M286 238h8v6h-8Z" fill="#f2b632"/>', 1.8))
    b.append('<g stroke="#3a3d40" stroke-width="3"><path d="M180 300V256M236 290V252M440 292V254M500 302V262M560 312V270"/>'
             '<path d="M180 258 236 254M440 256 500 264 560 272" stroke-width="2"/></g>')
    b.append('<path d="M180 258 236 290M180 290 236 254M440 256 500 302M440 292 500 264M500 264 560 312M500 302 560 272" stroke="#3a3d40" stroke-width="1" opacity=".7"/>')
    b.append(ink('<path d="M236 254 276 268V300L236 290Z" fill="none" stroke="#3a3d40" stroke-width="3"/>', 0))
    b.append('<g fill="none" stroke="#1e2220" stroke-width="2" stroke-linecap="round">'
             + "".join(f'<path d="M{x-5} {y}q5-4 5 0q0-4 5 0"/>' for x, y in ((470, 140), (490, 130), (500, 150))) + "</g>")
    # the dead drifting up the track towards the light
    b.append(zed_sil(560, 318, 1.5, "#17191a", True) + zed_sil(600, 330, 1.8, "#17191a", True, 1)
             + zed_sil(120, 312, 1.4, "#17191a"))
    b.append(mist(318, ".25"))
    return scene(defs, "".join(b))


def military_safe():
    defs = (glow("lamp", "#e9dcb0", ".5")
            + '<linearGradient id="cone" x2="0" y2="1"><stop stop-color="#f4e6b8" stop-opacity=".35"/>'
            '<stop offset="1" stop-color="#f4e6b8" stop-opacity=".04"/></linearGradient>')
    b = [f'<rect width="{W}" height="{H}" fill="#33362f"/>',
         '<g stroke="#262923" stroke-width="2">' + "".join(f'<path d="M0 {y}H640"/>' for y in range(30, 260, 38))
         + "".join(f'<path d="M{x + (y // 38 % 2) * 40} {y}v38"/>' for y in range(30, 230, 38) for x in range(0, 640, 80)) + "</g>",
         # the bunker floor running back to the wall
         '<path d="M0 260H640V360H0Z" fill="#25271f"/>',
         '<g stroke="#1b1c17" stroke-width="2">' + "".join(f'<path d="M{320 + (x - 320) * 0.5:.0f} 260 {x} 360"/>' for x in range(-320, 980, 80))
         + '<path d="M0 300H640"/></g>',
         '<ellipse cx="320" cy="150" rx="300" ry="170" fill="url(#lamp)"/>',
         # a caged lamp on its cable, throwing a cone over the safe
         '<path d="M350 0V22" stroke="#16150f" stroke-width="2.5"/>',
         '<path d="M338 30 362 30 470 330H200Z" fill="url(#cone)"/>']
    # hazard stripes along the wall
    b.append('<path d="M0 236H640V256H0Z" fill="#f2b632"/>'
             + "".join(f'<path d="M{x} 236h16l-20 20h-16Z" fill="#16150f"/>' for x in range(0, 660, 40)))
    # ammunition crates to the side
    for x, y in ((40, 210), (90, 210), (60, 170)):
        b.append(ink(f'<path d="M{x} {y}H{x+60}V{y+50}H{x}Z" fill="#55633a"/><path d="M{x} {y+12}H{x+60}" fill="none"/>'
                     f'<path d="M{x+14} {y+24}h32v12h-32Z" fill="#c9b56a" stroke-width="1.4"/>', 2))
    # the safe: heavy door, dial and spoked wheel
    b.append(ink('<path d="M230 60H470V300H230Z" fill="#4f5a4a"/><path d="M250 80H450V280H250Z" fill="#5f6a58"/>'
                 '<path d="M450 80 470 60V300L450 280Z" fill="#3a4236"/>'
                 '<rect x="436" y="110" width="18" height="40" rx="4" fill="#2a2e2b"/><rect x="436" y="210" width="18" height="40" rx="4" fill="#2a2e2b"/>', 3))
    b.append(ink('<circle cx="330" cy="180" r="46" fill="#3a4236"/><circle cx="330" cy="180" r="12" fill="#c9c6b8"/>'
                 '<path d="M330 134V226M284 180H376M297 147 363 213M363 147 297 213" fill="none" stroke="#c9c6b8" stroke-width="5"/>', 2.4))
    b.append(ink('<circle cx="410" cy="120" r="16" fill="#c9c6b8"/><path d="M410 106V112" fill="none"/>', 2))
    b.append('<g stroke="#16150f" stroke-width="1.2">' + "".join(
        f'<path d="M{410 + 12 * __import__("math").cos(a / 6):.1f} {120 + 12 * __import__("math").sin(a / 6):.1f}L{410 + 15 * __import__("math").cos(a / 6):.1f} {120 + 15 * __import__("math").sin(a / 6):.1f}"/>'
        for a in range(0, 38, 3)) + "</g>")
    # stencilled star
    b.append('<path d="M300 244l6 12 13 2-9 9 2 13-12-6-12 6 2-13-9-9 13-2Z" fill="#e9e2cf" opacity=".8" transform="translate(40 -10) scale(.9)"/>')
    b.append('<path d="M236 64H464" stroke="#8a9580" stroke-width="3" opacity=".6"/>')
    b.append(ink('<path d="M340 22H360L364 32H336Z" fill="#4f5a4a"/><path d="M340 32 344 40H356L360 32" fill="#f4e6b8"/>', 1.8))
    b.append('<ellipse cx="352" cy="306" rx="150" ry="12" fill="#000" opacity=".4"/>')
    # the last man who tried: a helmet and a crowbar by the door, scratches on the paint
    b.append(ink('<path d="M520 300C520 280 556 280 556 300Z" fill="#4a5632"/><path d="M514 300H562" fill="none" stroke-width="3"/>'
                 '<path d="M470 330 600 318" fill="none" stroke="#16150f" stroke-width="7"/>', 2))
    b.append('<path d="M470 330 600 318" stroke="#7a3a2a" stroke-width="3.5"/><path d="M600 318 608 310" stroke="#7a3a2a" stroke-width="3.5" stroke-linecap="round"/>')
    b.append('<path d="M436 170 444 190M440 168 452 186M252 230 262 250" stroke="#c9c6b8" stroke-width="1.5" opacity=".7"/>')
    return scene(defs, "".join(b))


def evac_contact():
    d1, s = sky("#24344a", "#e0a060")
    defs = d1 + glow("sun", "#f2b632", ".8")
    b = [s, '<circle cx="470" cy="250" r="140" fill="url(#sun)"/>',
         hills(250, "#4a4a46", 8, 1), treeline(256, "#2e3630", 0.9, 14, 2)]
    # the runway with its lights running into the distance
    b.append('<path d="M250 262H390L640 360H0Z" fill="#4e4f4b"/>'
             '<path d="M318 262H322L340 360H300Z" fill="#e9e2cf" opacity=".6"/>'
             '<path d="M0 262H640V268H0Z" fill="#2a2e2b" opacity=".5"/>')
    for i in range(7):
        t = i / 6
        xl, xr, y = 250 - 250 * t * t, 390 + 250 * t * t, 264 + 96 * t * t
        r = 2 + 4 * t
        b.append(f'<circle cx="{xl:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#f2b632"/><circle cx="{xr:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#f2b632"/>')
    # a military transport coming in to land, and a chopper further off
    b.append('<g transform="translate(300 130) rotate(-6)">' + ink(
        '<path d="M-90 0C-90-10-80-14-60-14H60C80-14 96-8 100 0 96 6 80 8 60 8H-60C-80 8-90 4-90 0Z" fill="#5a6652"/>'
        '<path d="M-30-10 20-10 60-40H74L50-10ZM-30 2H40L56 26H44Z" fill="#4a5444"/>'
        '<path d="M-90-2-110-34H-96L-70-12Z" fill="#4a5444"/>'
        '<path d="M0-12V-18M20-12V-18" fill="none"/>', 2) + '<circle cx="92" cy="-2" r="3" fill="#c4432b"/></g>')
    b.append('<g transform="translate(520 80) scale(.8)" fill="#1e2624">'
             '<path d="M-30 0C-30-12 10-14 20-4L46-6V0L20 4C10 10-30 10-30 0Z"/><path d="M-50-16H40" stroke="#1e2624" stroke-width="3"/>'
             '<path d="M-6-14V-4" stroke="#1e2624" stroke-width="3"/><path d="M-20 10-26 16H14L8 10" fill="none" stroke="#1e2624" stroke-width="2.4"/></g>')
    # a survivor by the runway waving a flare
    b.append(person_sil(140, 340, 2.6, "#121614", flip=False))
    b.append('<path d="M158 262 150 278" stroke="#16150f" stroke-width="5" stroke-linecap="round"/>'
             '<circle cx="159" cy="260" r="6" fill="#ff6a3a"/><circle cx="159" cy="260" r="22" fill="#ff6a3a" opacity=".25"/>'
             '<path d="M159 254C154 236 170 226 164 204" fill="none" stroke="#c4432b" stroke-width="4" opacity=".5"/>')
    return scene(defs, "".join(b))


def military_vehicle():
    d1, s = sky("#3c4452", "#d49a62")
    d1 += glow("low", "#ffd08a", ".6")
    b = [s, hills(210, "#7a7c64", 12, 3), treeline(214, "#4a5a42", 0.9, 14, 4),
         '<path d="M0 230H640V360H0Z" fill="#6f7a43"/>',
         '<path d="M0 270C200 262 440 262 640 270V330C440 320 200 320 0 330Z" fill="#4e4f4b" stroke="#16150f" stroke-width="2"/>',
         '<path d="M0 298H640" stroke="#c9b56a" stroke-width="3" stroke-dasharray="24 22" opacity=".7"/>']
    b.append('<circle cx="90" cy="214" r="150" fill="url(#low)"/><circle cx="90" cy="212" r="22" fill="#ffe0a0"/>')
    b.append(mist(222, ".25", "#e0c8a0"))
    b.append(zed_sil(520, 232, 0.8, "#22261f", True) + zed_sil(548, 236, 0.9, "#22261f", True, 1)
             + zed_sil(130, 236, 0.8, "#22261f"))
    b.append('<path d="M160 300 620 296 640 330 150 330Z" fill="#000" opacity=".3"/>')
    # the trashed truck, nose in the ditch, tilted
    b.append('<g transform="translate(330 250) rotate(4)">' + ink(
        '<path d="M-180 40V-60H40V40Z" fill="#55633a"/><path d="M-180-60H40V-48H-180Z" fill="#63703f"/>'
        '<path d="M40 40V-30L70-50H120L140-10V40Z" fill="#4a5632"/><path d="M76-42H114L126-14H76Z" fill="#2b373b"/>'
        '<path d="M-176-56H36" fill="none" stroke="#3a4424" stroke-width="3"/>'
        '<circle cx="-130" cy="44" r="24" fill="#242320"/><circle cx="-70" cy="44" r="24" fill="#242320"/><circle cx="90" cy="44" r="24" fill="#242320"/>'
        '<circle cx="-130" cy="44" r="9" fill="#5a5a52"/><circle cx="-70" cy="44" r="9" fill="#5a5a52"/><path d="M70 50 80 34 100 40 108 58Z" fill="#3a3a34"/>'
        '<path d="M-80-20H-40V20H-80Z" fill="#3a4424"/><rect x="-68" y="-6" width="16" height="12" rx="2" fill="#b9bdbd"/>', 2.4)
        + '<path d="M-170-40C-150-30-120-44-100-34S-60-46-40-30M-160 10C-130 0-110 20-80 8M0-40C10-30 20-36 30-26" fill="none" stroke="#3a4424" stroke-width="8" stroke-linecap="round" opacity=".8"/>'
        + '<path d="M-20-30l8 14h-16Z" fill="#e9e2cf" opacity=".75" transform="translate(-100 10)"/>'
        + '<path d="M84-40 100-20M96-42 88-28" stroke="#e9e2cf" stroke-width="1.6" opacity=".8"/></g>')
    b.append(smoke(460, 190, 0.7, "#4a4b48", ".5"))
    b.append(ink('<path d="M560 320 590 310 596 326 566 334Z" fill="#55633a"/>', 1.6))
    # the cargo tipped out of the back: ammunition boxes and a helmet on the road
    b.append(ink('<path d="M110 300H150V322H110ZM132 284H168V304H132ZM86 318 116 312 120 330 90 336Z" fill="#5e6a3c"/>'
                 '<path d="M110 308H150M132 292H168" fill="none" stroke="#3a4424" stroke-width="2"/>'
                 '<path d="M190 330C190 316 214 316 214 330Z" fill="#4a5632"/>', 1.8))
    b.append('<path d="M116 304h8v4h-8ZM140 288h8v4h-8Z" fill="#f2b632"/>')
    b.append(pine(60, 250, 2.6))
    b.append(pine(600, 240, 2.2))
    return scene(d1, "".join(b))


def chopper_wreck(b, x, y, k):
    b.append(f'<g transform="translate({x} {y}) scale({k}) rotate(-12)">' + ink(
        '<path d="M-70 0C-76-30-50-46-10-46H20C40-46 50-30 50-10L40 10H-60Z" fill="#5a6652"/>'
        '<path d="M-56-24C-54-38-36-42-24-40V-16H-56Z" fill="#2b373b"/>'
        '<path d="M50-20 150-30 154-20 50-4Z" fill="#4a5444"/><path d="M146-48 160-50 158 0 148 0Z" fill="#4a5444"/>'
        '<path d="M-10-46V-58" fill="none" stroke-width="5"/>'
        '<path d="M-10-58-130-90M-10-58 60-40 110-10" fill="none" stroke-width="6"/>'
        '<path d="M-10-58-130-90M-10-58 60-40 110-10" fill="none" stroke="#3a3d40" stroke-width="3"/>'
        '<path d="M-60 16H40M-50 10V16M30 10V16" fill="none" stroke-width="4"/>', 2.4)
        + '<path d="M-50-8H30" stroke="#e9e2cf" stroke-width="3" opacity=".6"/></g>')


def chopper_crash():
    d1, s = sky("#2a2a3a", "#b0704a")
    d1 += glow("blaze", "#f08a30", ".55")
    b = [s]
    # broken city behind
    for x, h in ((0, 120), (70, 170), (150, 110), (420, 150), (500, 200), (580, 130)):
        b.append(ink(f'<path d="M{x} 260V{260-h}H{x+66}V{260-h+20}L{x+56} {260-h+8}V260Z" fill="#3a3f44"/>', 1.6))
        b.append("".join(f'<rect x="{x+8+c*18}" y="{260-h+18+r*26}" width="9" height="13" fill="#262b2e"/>'
                         for r in range(h // 26 - 1) for c in range(3)))
    b.append('<path d="M0 260H640V360H0Z" fill="#4e4f4b"/><path d="M0 260H640" stroke="#16150f" stroke-width="2"/>')
    b.append('<path d="M0 300H640" stroke="#c9b56a" stroke-width="3" stroke-dasharray="26 22" opacity=".6"/>')
    b.append('<ellipse cx="310" cy="300" rx="240" ry="120" fill="url(#blaze)"/>')
    b.append(smoke(330, 250, 1.3, "#26282a", ".85"))
    b.append('<ellipse cx="330" cy="326" rx="150" ry="14" fill="#000" opacity=".35"/>')
    chopper_wreck(b, 320, 290, 1.3)
    b.append(fire(300, 300, 1.3))
    b.append(fire(200, 318, 0.7))
    # the dead drawn by the noise, coming out of the side streets
    for x, y, k, flip, pose in ((560, 300, 1.6, True, 0), (600, 306, 1.9, True, 1), (520, 290, 1.2, True, 1),
                                (30, 320, 2.0, False, 0)):
        b.append(zed_sil(x, y, k, "#17191a", flip, pose))
    b.append(ink('<path d="M120 330 150 320 156 336 126 344ZM500 320l20-8 4 10-20 8Z" fill="#5a6652"/>', 1.6))
    b.append(ink('<path d="M60 300h50v30H60Z" fill="#8f4630"/><circle cx="70" cy="332" r="7" fill="#242320"/><circle cx="100" cy="332" r="7" fill="#242320"/>', 1.6))
    return scene(d1, "".join(b))


def gun(kind, x, y, k=1.0):
    """A long arm lying on its rack pegs, muzzle to the right."""
    metal, wood = "#2a2e2b", "#6d4a2b"
    if kind == "shotgun":
        body = (f'<path d="M0 0 34-6H44L50 4 42 10 34 6H4Z" fill="{wood}"/><path d="M44-6H150V0H50Z" fill="{metal}"/>'
                f'<path d="M56 0H140V5H56Z" fill="{metal}"/><path d="M80-1H112V7H80Z" fill="{wood}"/>'
                f'<path d="M48 4 52 12 58 4" fill="none"/>')
    elif kind == "rifle":
        body = (f'<path d="M0 2 30-6H60L66 6H40L30 10 4 12Z" fill="{wood}"/><path d="M60-6H160V-1H66Z" fill="{metal}"/>'
                f'<path d="M62-16H104V-10H62Z" fill="{metal}"/><circle cx="62" cy="-13" r="4" fill="#3a4a52"/>'
                f'<path d="M74-10V-6M94-10V-6" fill="none"/><path d="M76-1 80 12H86L84-1Z" fill="{metal}"/>')
    else:  # submachine gun
        body = (f'<path d="M0-4H20V4H0Z" fill="{metal}"/><path d="M20-8H76V2H20Z" fill="{metal}"/><path d="M76-4H100V0H76Z" fill="{metal}"/>'
                f'<path d="M34 2 38 26H46L42 2Z" fill="{metal}"/><path d="M54 2 52 14H60L62 2Z" fill="{wood}"/>')
    return f'<g transform="translate({x} {y}) scale({k})">' + ink(body, 1.6) + "</g>"


def pistol(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})">'
            + ink('<path d="M-19-5H-5L-9 19H-22Z" fill="#5d4129"/><path d="M-22-14H24V-3H-20Z" fill="#79818a"/>'
                  '<path d="M-6-3H5V3Q5 7-7 7" fill="none"/>', 2) + "</g>")


def police_armory():
    defs = glow("lamp", "#dfe8f0", ".5")
    b = [f'<rect width="{W}" height="{H}" fill="#2c3238"/>',
         '<path d="M0 150H640V168H0Z" fill="#3d5568"/>',
         '<path d="M0 290H640V360H0Z" fill="#23272a"/><path d="M0 290H640" stroke="#16150f" stroke-width="2"/>',
         '<ellipse cx="320" cy="110" rx="320" ry="180" fill="url(#lamp)"/>']
    # the lamp hanging over the cage
    b.append(ink('<path d="M320 0V24" fill="none"/><path d="M300 38C300 22 340 22 340 38Z" fill="#5a6066"/>', 2)
             + '<ellipse cx="320" cy="40" rx="14" ry="4" fill="#f4f0dc"/>')
    # behind the mesh: a rack of long arms, handguns on a pegboard, a vest and ammunition
    b.append(ink('<path d="M100 60H540V288H100Z" fill="#3a4046"/>', 2.4))
    b.append(ink('<path d="M116 76H356V240H116Z" fill="#4a5056"/>', 1.6))
    for y in (98, 150, 204):
        b.append('<g fill="#8a9096">' + "".join(f'<rect x="{x}" y="{y+6}" width="6" height="10" rx="2"/>' for x in (140, 320)) + "</g>")
    b.append(gun("shotgun", 130, 100, 1.45))
    b.append(gun("rifle", 128, 160, 1.35))
    b.append(gun("smg", 150, 214, 1.3))
    b.append(ink('<path d="M376 76H526V168H376Z" fill="#5a5040"/>', 1.6))
    b.append('<g fill="#3a3228">' + "".join(f'<circle cx="{x}" cy="{y}" r="1.6"/>' for x in range(386, 522, 12) for y in range(86, 164, 12)) + "</g>")
    b.append(pistol(416, 108, 1.1) + pistol(486, 108, 1.1) + pistol(416, 148, 1.1))
    b.append(ink('<path d="M462 140H510V164H462Z" fill="#2a2e2b"/><path d="M466 136H506V142H466Z" fill="#c9b56a"/>', 1.6))
    b.append(ink('<path d="M392 184C392 176 420 172 430 180 440 172 468 176 468 184V268H392Z" fill="#2a3440"/>'
                 '<path d="M412 196H448V220H412Z" fill="#3d5568"/>', 2)
             + ink('<path d="M430 198l3 6 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1Z" fill="#c9a23a"/>', 1))
    for x in (480, 504):
        b.append(ink(f'<path d="M{x} 246h22v42h-22Z" fill="#55633a"/><path d="M{x+4} 256h14v8h-14Z" fill="#c9b56a"/>', 1.6))
    b.append(ink('<path d="M120 260H340V288H120Z" fill="#5a5040"/>', 1.6))
    b.append("".join(ink(f'<path d="M{x} 246h20v14h-20Z" fill="#c9b56a"/><path d="M{x} 250h20" fill="none"/>', 1.2) for x in (140, 166, 192)))
    # the cage: chain-link mesh over everything, a frame, the gate with chain and padlock
    mesh = "".join(f'<path d="M{x} 60 {x+228} 288"/>' for x in range(-120, 560, 20)) + \
        "".join(f'<path d="M{x} 60 {x-228} 288"/>' for x in range(100, 780, 20))
    defs += '<clipPath id="cage"><path d="M100 60H540V288H100Z"/></clipPath>'
    b.append(f'<g clip-path="url(#cage)" stroke="#9aa0a6" stroke-width="1.5" opacity=".85">{mesh}</g>')
    b.append(ink('<path d="M100 60H540V288H100ZM360 60V288" fill="none" stroke="#6a7076" stroke-width="8"/>', 0))
    b.append(ink('<path d="M100 60H540V288H100Z" fill="none"/>', 2.4))
    b.append('<path d="M340 150C350 160 370 160 380 150M340 166C350 176 370 176 380 166" fill="none" stroke="#b9bdbd" stroke-width="4" stroke-dasharray="6 3"/>')
    b.append(ink('<path d="M348 176C348 160 372 160 372 176" fill="none" stroke="#b9bdbd" stroke-width="5"/>', 0))
    b.append(ink('<path d="M342 176H378V206H342Z" fill="#c9a23a"/><circle cx="360" cy="188" r="3.6" fill="#16150f"/><path d="M360 188V198" fill="none"/>', 2))
    b.append('<path d="M346 180H356" stroke="#f0d58a" stroke-width="2"/>')
    return scene(defs, "".join(b))


def lab_vault():
    defs = glow("green", "#8fe07a", ".45")
    b = [f'<rect width="{W}" height="{H}" fill="#c8ccc4"/>',
         '<g stroke="#a8aca4" stroke-width="2">' + "".join(f'<path d="M0 {y}H640"/>' for y in range(20, 280, 30))
         + "".join(f'<path d="M{x} 0V280"/>' for x in range(20, 640, 30)) + "</g>",
         '<path d="M0 280H640V360H0Z" fill="#6a706a"/>', '<path d="M0 280H640" stroke="#16150f" stroke-width="2"/>',
         f'<rect width="{W}" height="{H}" fill="#1a2a22" opacity=".45"/>',
         '<ellipse cx="330" cy="170" rx="240" ry="160" fill="url(#green)"/>']
    # the round vault door in its frame
    b.append(ink('<circle cx="330" cy="160" r="118" fill="#5a605c"/><circle cx="330" cy="160" r="96" fill="#8a908a"/>'
                 '<circle cx="330" cy="160" r="80" fill="#9aa09a"/>', 3))
    import math
    bolts = "".join(f'<circle cx="{330 + 107 * math.cos(a * math.pi / 6):.1f}" cy="{160 + 107 * math.sin(a * math.pi / 6):.1f}" r="5" fill="#3a3d40"/>'
                    for a in range(12))
    b.append(ink(bolts, 1.4))
    b.append(ink('<circle cx="330" cy="160" r="18" fill="#5a605c"/>'
                 '<path d="M330 110V210M280 160H380" fill="none" stroke="#5a605c" stroke-width="8"/>', 2))
    b.append(ink('<path d="M430 160H470" fill="none" stroke-width="10"/>', 0))
    # biohazard mark
    bio = ('<g transform="translate(330 160)" fill="#f2b632" stroke="#16150f" stroke-width="1.4">'
           + "".join(f'<circle cx="{22 * math.cos(a):.1f}" cy="{22 * math.sin(a):.1f}" r="13" transform="rotate(0)"/>' for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6))
           + "".join(f'<circle cx="{26 * math.cos(a):.1f}" cy="{26 * math.sin(a):.1f}" r="9" fill="#9aa09a"/>' for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6))
           + '<circle r="7" fill="#9aa09a"/><circle r="34" fill="none" stroke="#f2b632" stroke-width="4"/></g>')
    b.append(bio)
    # a lab bench with broken glassware, a fallen keycard reader
    b.append(ink('<path d="M20 230H190V244H20ZM30 244H40V300H30ZM170 244H180V300H170Z" fill="#e6e4dc"/>'
                 '<path d="M50 230V200H58V230ZM46 200h16M90 230C80 230 80 214 92 210V196H100V210C112 214 112 230 102 230Z" fill="#cfe8d8"/>'
                 '<path d="M130 230 150 222 160 230Z" fill="#cfe8d8"/>', 2))
    b.append('<path d="M96 214h8M94 222h12" stroke="#7fd06a" stroke-width="4" opacity=".9"/>')
    b.append(ink('<path d="M520 180h40v60h-40Z" fill="#3a3d40"/><rect x="530" y="192" width="20" height="10" fill="#c4432b"/>', 2))
    b.append('<g fill="#e6f2ec" stroke="#16150f" stroke-width="1"><path d="M420 320 432 312 436 324ZM448 330 462 326 456 338ZM200 330l10-6 2 10Z"/></g>')
    return scene(defs, "".join(b))


def plane(x, y, k, colour="#e6e2d6", military=False, angle=0):
    body = "#5a6652" if military else colour
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({k})">' + ink(
        f'<path d="M-110 0C-110-10-100-14-80-14H70C90-14 104-8 110 0 104 6 90 8 70 8H-80C-100 8-110 4-110 0Z" fill="{body}"/>'
        f'<path d="M-20-10 20-10 60-44H74L40-10ZM-20 2H30L50 30H36Z" fill="{"#4a5444" if military else "#c9c6b8"}"/>'
        f'<path d="M-110-2-126-38H-112L-86-12Z" fill="{"#4a5444" if military else "#c4432b"}"/>', 2)
        + ("" if military else "".join(f'<rect x="{-70 + i * 14}" y="-8" width="6" height="6" rx="2" fill="#2b373b"/>' for i in range(10)))
        + "</g>")


def chopper(x, y, k, colour="#5a6652", angle=0):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({k})">' + ink(
        f'<path d="M-34 0C-38-18-20-28 0-28H12C26-28 34-18 34-6L28 6H-28Z" fill="{colour}"/>'
        '<path d="M-26-12C-24-22-14-24-8-22V-8H-26Z" fill="#2b373b"/>'
        f'<path d="M34-12 96-18 98-10 34-2Z" fill="{colour}"/><path d="M92-32 100-33 99 0 93 0Z" fill="{colour}"/>'
        '<path d="M0-28V-36" fill="none" stroke-width="4"/><path d="M-80-38H80" fill="none" stroke-width="4"/>'
        '<path d="M-30 14H26M-24 6V14M20 6V14" fill="none" stroke-width="3"/>', 1.8) + "</g>")


def quest_military():
    d1, s = sky("#2e3a4e", "#d89a60")
    d1 += glow("sun", "#ffd890", ".7") + glow("lamp", "#f2b632", ".9")
    b = [s, '<circle cx="150" cy="236" r="150" fill="url(#sun)"/>', '<circle cx="150" cy="238" r="24" fill="#ffe0a0"/>',
         hills(240, "#5a5a48", 8, 2), treeline(246, "#3a4a36", 0.9, 14, 3),
         '<path d="M0 250H640V360H0Z" fill="#5a6438"/>',
         '<path d="M0 300 640 270V330L0 360Z" fill="#4e4f4b" stroke="#16150f" stroke-width="2"/>',
         '<path d="M20 326 620 298" stroke="#e9e2cf" stroke-width="4" stroke-dasharray="30 24" opacity=".7"/>']
    # the runway's edge lamps, lit for the landing
    for i in range(9):
        for x0, y0, x1, y1 in ((0, 300, 640, 270), (0, 360, 640, 330)):
            x = 20 + i * 76
            y = y0 + (y1 - y0) * x / 640
            b.append(f'<circle cx="{x}" cy="{y:.0f}" r="10" fill="url(#lamp)" opacity=".6"/>'
                     f'<circle cx="{x}" cy="{y:.0f}" r="3" fill="#f2b632" stroke="#16150f" stroke-width="1"/>')
    # the control tower and a hangar
    b.append(ink('<path d="M470 260V150H500V260Z" fill="#a39a86"/><path d="M456 150 466 120H504L514 150Z" fill="#3a4a52"/>'
                 '<path d="M462 116H508V120H462Z" fill="#6f695c"/><path d="M485 116V96" fill="none"/>', 2))
    b.append('<path d="M470 136H500" stroke="#9fd0e0" stroke-width="5" opacity=".7"/>')
    b.append(ink('<path d="M520 262V210C540 180 620 180 640 210V262Z" fill="#7c7a6c"/><path d="M546 262V226H614V262Z" fill="#2a2e2b"/>', 2))
    b.append('<path d="M485 94 478 100M485 94 492 100" stroke="#c4432b" stroke-width="2"/>')
    # a military transport on the runway, the survivors beside it
    b.append(plane(250, 282, 1.3, military=True))
    b.append(person_sil(420, 318, 1.8, "#1a1d1a", gun=True))
    b.append(person_sil(444, 314, 1.6, "#1a1d1a", flip=True))
    b.append(person_sil(400, 320, 1.7, "#1a1d1a"))
    # a windsock
    b.append(ink('<path d="M90 300V210" fill="none" stroke-width="3"/><path d="M90 210 130 216 128 226 90 228Z" fill="#e0702a"/>'
                 '<path d="M104 212V227M118 214V226" fill="none" stroke="#e9e2cf" stroke-width="3"/>', 1.6))
    return scene(d1, "".join(b))


def quest_civilian():
    d1, s = sky("#2e3a4a", "#d08a5a")
    b = [s]
    for x, h in ((0, 170), (60, 230), (130, 150), (470, 190), (540, 250), (600, 160)):
        b.append(ink(f'<path d="M{x} 360V{360-h}H{x+62}V360Z" fill="#34393e"/>', 1.6))
        b.append("".join(f'<rect x="{x+8+c*17}" y="{360-h+16+r*26}" width="8" height="12" fill="{"#e0a050" if (r * 3 + c + x) % 11 == 0 else "#23282b"}"/>'
                         for r in range(h // 26 - 1) for c in range(3)))
    # the hospital: a tall block with a red cross, a helipad and a dish on the roof
    b.append(ink('<path d="M220 360V170H430V360Z" fill="#cfcab8"/><path d="M430 360V170L450 156V346Z" fill="#a39e8c"/>'
                 '<path d="M220 170 240 156H450L430 170Z" fill="#8a8676"/>', 2.4))
    b.append("".join(f'<rect x="{236 + c * 32}" y="{196 + r * 32}" width="18" height="18" fill="#3a4a52" stroke="#16150f" stroke-width="1.2"/>'
                     for r in range(5) for c in range(6)))
    b.append(ink('<path d="M300 96h50v46h-50Z" fill="#e9e2cf"/>'
                 '<path d="M319 102h12v12h12v12h-12v12h-12v-12h-12v-12h12Z" fill="#c4432b"/>', 1.6))
    b.append('<path d="M324 142V156" stroke="#16150f" stroke-width="3"/>')
    b.append('<ellipse cx="280" cy="162" rx="36" ry="6" fill="none" stroke="#f2b632" stroke-width="3"/><path d="M272 160V156M288 160V156M272 158H288" stroke="#f2b632" stroke-width="2.5"/>')
    b.append(ink('<path d="M400 160 408 120M392 130C398 110 424 112 426 130Z" fill="#dcdcd2"/>', 1.8))
    b.append('<g fill="none" stroke="#f2b632" stroke-width="2.4" opacity=".7"><path d="M420 104q10-10 20 0"/><path d="M414 96q16-16 32 0"/></g>')
    # the chopper coming in
    b.append(chopper(170, 80, 1.0, "#3d5568", -8))
    b.append(zed_sil(120, 352, 2.2, "#15181a"))
    b.append(zed_sil(520, 356, 2.4, "#15181a", True))
    b.append(zed_sil(560, 350, 2.0, "#15181a", True, 1))
    return scene(d1, "".join(b))


def ending_plane():
    """The plane climbs away over the dead city towards the sea; the horde floods the runway below."""
    d1, s = sky("#24344a", "#f0b070")
    defs = d1 + glow("sun", "#ffe0a0", ".9") + glow("lamp", "#f2b632", ".9")
    b = [s, '<circle cx="540" cy="214" r="190" fill="url(#sun)"/>', '<circle cx="540" cy="214" r="30" fill="#ffe6a8"/>']
    # the sea on the far right, the sun on it
    b.append('<path d="M360 214H640V236H360Z" fill="#6a7a88"/>'
             '<path d="M470 220H610M500 228H590" stroke="#ffe6a8" stroke-width="2.5" opacity=".8"/>')
    # the dead city on the left, still smoking
    b.append(smoke(90, 150, 1.1, "#3a2e34", ".55") + smoke(250, 170, 0.8, "#3a2e34", ".45"))
    for x, h, broken in ((0, 120, 1), (40, 160, 0), (92, 104, 1), (140, 190, 1), (196, 130, 0), (240, 96, 1),
                         (286, 140, 0), (330, 80, 1)):
        y = 230 - h
        top = (f"V{y+16}L{x+10} {y+4}L{x+20} {y+14}L{x+30} {y}L{x+44} {y+10}" if broken else f"V{y}H{x+44}")
        b.append(ink(f'<path d="M{x} 236{top}V236Z" fill="#3a3440"/>', 1.4))
        b.append("".join(f'<rect x="{x+7+c*13}" y="{230-h+22+r*22}" width="6" height="9" fill="#2a2430"/>'
                         for r in range(h // 22 - 1) for c in range(3)))
    # the airfield: grass, the runway running away to the left, its lamps still lit
    b.append(ink('<path d="M0 236H640V360H0Z" fill="#55603a"/>', 2))
    b.append(hills(236, "#4a5434", 4, 5))
    b.append(ink('<path d="M640 360H300L150 248H250Z" fill="#4e4f4b"/>', 2))
    b.append('<path d="M470 360 200 248" stroke="#e9e2cf" stroke-width="4" stroke-dasharray="26 22" opacity=".75"/>')
    for t in (0.15, 0.3, 0.45, 0.6, 0.75, 0.9):
        for (x0, y0), (x1, y1) in (((150, 248), (300, 360)), ((250, 248), (640, 360))):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            r = 2 + 5 * t
            b.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r * 3:.0f}" fill="url(#lamp)" opacity=".6"/>'
                     f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#f2b632" stroke="#16150f" stroke-width="1"/>')
    # the horde pouring onto the tarmac from the city
    for x, y, k, flip, pose in ((40, 300, 1.5, False, 0), (80, 290, 1.3, False, 1), (120, 306, 1.7, False, 0),
                                (170, 282, 1.1, False, 1), (200, 296, 1.4, False, 0), (250, 320, 2.0, False, 1),
                                (300, 300, 1.5, False, 0), (20, 340, 2.4, False, 1), (360, 330, 2.2, False, 0),
                                (150, 344, 2.6, False, 0), (230, 268, 0.9, False, 0), (270, 274, 1.0, False, 1)):
        b.append(zed_sil(x, y, k, "#17191a", flip, pose))
    # the plane, small now, climbing into the light with its trail behind it
    b.append('<path d="M250 230C330 190 400 150 452 120" stroke="#fff6e0" stroke-width="5" opacity=".35" fill="none"/>')
    b.append(plane(490, 104, 0.55, angle=-22))
    b.append('<g fill="none" stroke="#2a2e3a" stroke-width="2" stroke-linecap="round">'
             + "".join(f'<path d="M{x-5} {y}q5-4 5 0q0-4 5 0"/>' for x, y in ((380, 60), (398, 52), (410, 66))) + "</g>")
    return scene(defs, "".join(b))


def ending_chopper():
    """The chopper lifts off the hospital roof while the dead pour into the street far below."""
    d1, s = sky("#2a2a44", "#e07848")
    defs = d1 + glow("sun", "#f2b632", ".8")
    b = [s, '<circle cx="520" cy="230" r="170" fill="url(#sun)"/>', '<circle cx="520" cy="232" r="38" fill="#f0a050"/>']
    # the far city, smoking, already a grey stain
    b.append(smoke(90, 200, 1.0, "#2a2228", ".55") + smoke(430, 210, 0.8, "#2a2228", ".45"))
    for x, h in ((0, 60), (40, 96), (86, 70), (130, 120), (180, 84), (380, 100), (430, 66), (480, 110), (540, 80), (590, 104)):
        b.append(f'<path d="M{x} 250V{250-h}H{x+44}V250Z" fill="#3a2e3c"/>')
    # the street canyon between two blocks, seen from the roof, the dead flooding it
    b.append(ink('<path d="M150 250H330L420 360H60Z" fill="#2a2630"/>', 1.6))
    b.append('<path d="M240 250 240 360" stroke="#6a5a40" stroke-width="3" stroke-dasharray="14 12" opacity=".6"/>')
    import random
    rnd = random.Random(7)
    crowd = []
    for i in range(48):
        t = rnd.random()
        y = 256 + t * 100
        half = 90 + (y - 250) * 1.2
        x = 240 + (rnd.random() * 2 - 1) * half * 0.8
        k = 0.35 + t * 0.7
        crowd.append(zed_sil(round(x), round(y), round(k, 2), "#141216", rnd.random() < 0.5, rnd.randrange(2)))
    b.append("".join(crowd))
    # the left block's wall and the hospital on the right, whose roof is the landing pad
    b.append(ink('<path d="M0 250H150L60 360H0Z" fill="#3e3644"/>', 1.6))
    b.append("".join(f'<rect x="{8 + c * 30 - r * 10}" y="{262 + r * 30}" width="12" height="16" fill="#2a2430"/>'
                     for r in range(3) for c in range(2)))
    b.append(ink('<path d="M330 250H640V360H420Z" fill="#5c5660"/>', 1.6))
    b.append(ink('<path d="M400 300H640V360H420Z" fill="#77717a"/>', 1.6))
    b.append('<ellipse cx="520" cy="330" rx="70" ry="18" fill="none" stroke="#f2b632" stroke-width="5"/>')
    b.append(ink('<path d="M596 300V270H636V300Z" fill="#8a8490"/><path d="M608 300V280H624V300Z" fill="#2a2430"/>', 1.6))
    b.append('<path d="M400 300H640" stroke="#16150f" stroke-width="2"/>'
             '<path d="M404 296H636M404 288H636" stroke="#2a2430" stroke-width="2"/>'
             + "".join(f'<path d="M{x} 288V300" stroke="#2a2430" stroke-width="2"/>' for x in range(410, 640, 24)))
    # the downdraft raising grit off the roof
    b.append('<g stroke="#cfc6ae" stroke-width="2" stroke-linecap="round" opacity=".55">'
             '<path d="M450 340 420 350M590 340 620 352M470 350 446 358M570 350 598 358"/></g>')
    b.append('<ellipse cx="520" cy="334" rx="60" ry="10" fill="#000" opacity=".3"/>')
    b.append(chopper(520, 200, 1.5, "#3d5568", -8))
    # survivors waving from the open door
    b.append('<g transform="translate(520 200) rotate(-8) scale(1.5)"><path d="M-4-20h14v18H-4Z" fill="#1a1f1d"/>'
             '<circle cx="3" cy="-14" r="3.2" fill="#c98f63" stroke="#16150f"/><path d="M6-10 12-22" stroke="#c98f63" stroke-width="2.4" stroke-linecap="round"/></g>')
    b.append('<g fill="none" stroke="#2a1e22" stroke-width="2" stroke-linecap="round">'
             + "".join(f'<path d="M{x-5} {y}q5-4 5 0q0-4 5 0"/>' for x, y in ((120, 80), (140, 70), (160, 86))) + "</g>")
    return scene(defs, "".join(b))


def distress_call():
    """A walkie-talkie crackling on the floor of a looted house, found by torchlight."""
    defs = (glow("led", "#ff5a3c", ".9") + glow("pool", "#f2d27a", ".55")
            + '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#2a1c26"/><stop offset=".7" stop-color="#a8452a"/>'
            '<stop offset="1" stop-color="#e0702a"/></linearGradient>'
            '<linearGradient id="beam" x1="1" y1="1" x2="0" y2="0"><stop stop-color="#f6e3a0" stop-opacity=".55"/>'
            '<stop offset="1" stop-color="#f6e3a0" stop-opacity=".08"/></linearGradient>'
            '<clipPath id="pane"><path d="M60 60H230V200H60Z"/></clipPath>')
    b = ['<rect width="640" height="360" fill="#26262a"/>',
         # wallpaper stripes and a water stain on the back wall
         '<g fill="#2e2e33">' + "".join(f'<rect x="{x}" y="0" width="14" height="236"/>' for x in range(0, 640, 36)) + "</g>",
         '<path d="M300 0C310 40 290 70 320 110 340 80 330 40 350 0Z" fill="#1e1e22" opacity=".7"/>',
         '<path d="M0 224H640V240H0Z" fill="#1b1b1e"/>']
    # the broken window: a town burning at dusk
    b.append('<g clip-path="url(#pane)"><rect x="60" y="60" width="170" height="140" fill="url(#dusk)"/>'
             '<path d="M60 200V150H80V126H100V160H116V110H138V150H150V134H172V170H190V118H204V150H230V200Z" fill="#1a1416"/>'
             + smoke(120, 120, 0.6, "#2a2024", ".8") + fire(176, 172, 0.8) + fire(96, 164, 0.6) + "</g>")
    b.append(ink('<path d="M60 60H230V200H60Z" fill="none" stroke="#4a3a2c" stroke-width="10"/>'
                 '<path d="M145 60V200M60 130H230" fill="none" stroke="#4a3a2c" stroke-width="6"/>', 0))
    b.append(ink('<path d="M150 64 176 64 158 96ZM64 136 92 136 70 170ZM200 134 226 134 226 160Z" fill="#c9cfc4" opacity=".55"/>', 1.4))
    # floorboards running towards the wall
    b.append(ink('<path d="M0 236H640V360H0Z" fill="#3a2a1e"/>', 2.4))
    b.append('<g stroke="#2a1e15" stroke-width="2.5">' + "".join(
        f'<path d="M{320 + (x - 320) * 0.35:.0f} 236 {x} 360"/>' for x in range(-280, 960, 80)) + "</g>")
    # an overturned chair and scattered papers
    b.append(ink('<path d="M420 250H500V262H420Z" fill="#5a3d26"/><path d="M430 262 424 300M490 262 496 300M500 250 530 206 540 212 510 256Z" fill="none" stroke="#5a3d26" stroke-width="6"/>', 2))
    b.append(ink('<path d="M90 300 122 292 128 310 96 318ZM150 326 178 322 180 338 152 342Z" fill="#cfc6ae"/>', 1.4))
    # the torch beam from the lower right, and the pool of light it throws
    b.append('<path d="M640 360 610 300 230 250 250 350Z" fill="url(#beam)"/>')
    b.append('<ellipse cx="310" cy="300" rx="110" ry="40" fill="url(#pool)"/>')
    # the walkie-talkie lying on its side, antenna up, light blinking
    b.append(ink('<path d="M258 268 350 262 356 320 264 326Z" fill="#3c4043"/><path d="M258 268 350 262 351 274 259 280Z" fill="#505559"/>'
                 '<path d="M276 290H316V314H276Z" fill="#1f2224"/>'
                 '<path d="M326 286H344V300H326Z" fill="#7fae3f"/>'
                 '<path d="M340 262 352 196" fill="none" stroke-width="5"/><circle cx="352" cy="194" r="4" fill="#16150f"/>', 2.4))
    b.append('<g stroke="#16150f" stroke-width="2">' + "".join(f'<path d="M280 {y}H312"/>' for y in (295, 301, 307)) + "</g>")
    b.append('<circle cx="300" cy="276" r="26" fill="url(#led)"/><circle cx="300" cy="276" r="4.5" fill="#ff6b4a" stroke="#16150f" stroke-width="1.4"/>')
    b.append('<g fill="none" stroke="#ff6b4a" stroke-width="3" stroke-linecap="round">'
             '<path d="M340 180q12-14 24 0" opacity=".9"/><path d="M330 168q22-24 44 0" opacity=".6"/><path d="M320 156q32-34 64 0" opacity=".35"/></g>')
    # the hand that holds the torch
    b.append(ink('<path d="M640 300 600 290 586 306 596 326 640 340Z" fill="#1c1a18"/>'
                 '<path d="M604 286 628 294 622 316 598 308Z" fill="#4e4f4b"/><path d="M598 292 606 294 600 312 592 310Z" fill="#f6e3a0"/>', 2))
    b.append('<path d="M0 330H640V360H0Z" fill="#000" opacity=".3"/>')
    return scene(defs, "".join(b))


SCENES = [
    # event pictures, by their index
    ("event_0", "brute_roar", brute_roar),
    ("event_1", "radio_distress", distress_call),
    ("event_2", "alarm_trap", alarm_trap),
    ("event_3", "broadcast_room", broadcast_room),
    ("event_4", "plane_crash", plane_crash),
    ("event_5", "satellite_tower", satellite_tower),
    ("event_6", "military_safe", military_safe),
    ("event_7", "military_radio", lambda: radio_room(True)),
    ("event_8", "evacuation_contact", evac_contact),
    ("event_9", "military_vehicle", military_vehicle),
    ("event_10", "chopper_crash", chopper_crash),
    ("event_11", "police_armory", police_armory),
    ("event_12", "lab_vault", lab_vault),
    ("quest_military", "quest_military_rescue", quest_military),
    ("quest_civilian", "quest_civilian_rescue", quest_civilian),
    ("ending_1", "ending_plane", ending_plane),
    ("ending_2", "ending_chopper", ending_chopper),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = []
    for key, name, fn in SCENES:
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(fn())
        lines.append(f"{key} {name}.svg")
    # The menu's backdrop is drawn by hand, outside this script.
    lines.append("menu_backdrop scenes/menu_backdrop.svg")
    with open(os.path.join(OUT, "index.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
