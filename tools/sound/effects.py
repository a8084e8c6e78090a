"""Recipes for every sound effect and ambient loop of the game.

Each recipe takes a random generator and returns a mono signal; `EFFECTS` maps the file name to
(recipe, seed). Which files loop, and how loud each is made, is in families.py.
"""

import numpy as np

import voices as v
from synth import (SR, adsr, bandpass, coloured, contour, delay, drive, edges, glide, highpass, lowpass, mix,
                   n_of, pad_to, peaks, perc, reverb, saw, sine, svf_lowpass, time_axis, trim_silence,
                   white)

# ---------------------------------------------------------------- building blocks


def thump(rng, f0=90, f1=45, length=0.25, decay=0.08):
    return sine(glide(f0, f1, length)) * perc(length, 0.001, decay)


def burst(rng, length, lo, hi, decay, attack=0.001):
    return bandpass(white(length, rng), lo, hi) * perc(length, attack, decay)


def whoosh(rng, length=0.3, lo=300, hi=3000, peak=0.6):
    x = bandpass(white(length, rng), lo, hi)
    cut = contour([(0, lo), (peak, hi), (1, lo)], length)
    x = svf_lowpass(x, cut, 1.5)
    return edges(x * contour([(0, 0), (peak, 1), (1, 0)], length) ** 1.5)


def metal(rng, length=0.8, base=None, partials=7, decay=0.25, hardness=1.0):
    """An inharmonic struck-metal ring."""
    base = base or rng.uniform(300, 900)
    t = time_axis(length)
    x = np.zeros(len(t))
    for k in range(partials):
        ratio = (k + 1) ** 1.4 * rng.uniform(0.96, 1.04)
        if base * ratio > 16000:
            break
        x += np.sin(2 * np.pi * base * ratio * t + rng.random() * 6) * np.exp(-t * (k + 1) ** 0.5 / decay) / (k + 1) ** 0.7
    hit = burst(rng, 0.03, 1500, 9000, 0.006) * hardness
    return edges(x * 0.5 + pad_to(hit, length))


def pluck(freq, length, rng, bright=0.5, decay=0.996):
    """Karplus-Strong string."""
    n = n_of(length)
    period = max(2, int(SR / freq))
    buf = rng.uniform(-1, 1, period)
    buf = lowpass(buf, 2000 + 8000 * bright, 1)[:period] if period > 64 else buf
    out = np.empty(n)
    for i in range(n):
        j = i % period
        out[i] = buf[j]
        buf[j] = decay * 0.5 * (buf[j] + buf[(j + 1) % period])
    return edges(out)


def chime(freqs, rng, length=1.2, spacing=0.09, decay=0.35):
    t = time_axis(length)
    out = np.zeros(len(t))
    for i, f in enumerate(freqs):
        tone = (np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2.01 * f * t) + 0.1 * np.sin(2 * np.pi * 3.99 * f * t))
        tone *= perc(length, 0.003, decay)
        k = n_of(i * spacing)
        out[k:] += tone[: len(out) - k]
    return edges(out)


def crackle(rng, length, rate=40, lo=1500):
    n = n_of(length)
    x = np.zeros(n)
    hits = rng.integers(0, n, int(rate * length))
    x[hits] = rng.uniform(-1, 1, len(hits)) * rng.uniform(0.2, 1, len(hits)) ** 2
    return highpass(lowpass(x, 9000), lo)


def fire(rng, length):
    body = lowpass(white(length, rng), 900) * 0.6
    body *= 0.7 + 0.3 * lowpass(rng.standard_normal(n_of(length)), 4, 1) / 0.02
    return body * 0.5 + crackle(rng, length, 60) * 2


def crack(rng, strength):
    """The bullet's supersonic crack: a sub-millisecond N-wave and a hiss of a few milliseconds."""
    width = n_of(rng.uniform(0.0003, 0.0006))
    wave = np.concatenate([np.linspace(0, 1, width), np.linspace(1, -1, 2 * width), np.linspace(-1, 0, width)])
    hiss = burst(rng, 0.02, 2500, 12000, 0.0025)
    return highpass(pad_to(wave, 0.02) * 1.6 + hiss, 1200) * strength


def room(x, rng, size, wet):
    """Early reflections off near walls, then a diffuse tail of `size` seconds."""
    early = np.zeros(len(x) + n_of(0.06))
    for _ in range(5):
        k = n_of(rng.uniform(0.006, 0.05))
        early[k: k + len(x)] += lowpass(x, rng.uniform(2500, 5000), 1) * rng.uniform(0.15, 0.35)
    y = reverb(pad_to(x, len(early) / SR) + early * wet, rng, wet=wet, decay=size, bright=3500)
    return y


def gunshot(rng, calibre=90, supersonic=1.0, body=1.0, blast=0.05, size=0.9, wet=0.3, brass=True):
    """A shot as it is heard from near: crack, muzzle blast, the gun's ring, casings, then the room.

    `calibre` sets the blast's pitch (a large bore is low), `supersonic` the crack, `blast` the
    blast's length, `size` and `wet` the tail."""
    length = 0.35 + blast * 3
    blast_noise = bandpass(white(length, rng), calibre * 1.5, 5000, 1) * perc(length, 0.0005, blast)
    boom = thump(rng, calibre * 2.2, calibre * 0.8, length, blast * 1.3) * 1.4
    mid = peaks(white(length, rng), [(calibre * 7, calibre * 5, 1.0), (calibre * 20, calibre * 12, 0.4)])
    mid = mid / (np.std(mid) + 1e-9) * perc(length, 0.0005, blast * 0.6) * 0.3
    x = drive((blast_noise * 0.8 + boom + mid) * body * 1.6, 2.5)
    x = mix((0, x), (0, crack(rng, supersonic)))
    ring = metal(rng, 0.25, rng.uniform(2200, 3400), 5, 0.03, 0.0) * 0.06  # the action cycling
    parts = [(0, x), (0.004, ring)]
    if brass and rng.random() < 0.85:  # a casing lands
        for k in range(2):
            parts.append((rng.uniform(0.35, 0.5) + 0.07 * k, metal(rng, 0.12, rng.uniform(4500, 6500), 4, 0.02, 0.2)
                          * 0.025 / (k + 1)))
    return room(mix(*parts), rng, size, wet)


def shots(rng, count, rate, single, jitter=0.1):
    parts = []
    for i in range(count):
        off = i / rate * (1 + rng.uniform(-jitter, jitter))
        parts.append((off, single(rng) * rng.uniform(0.85, 1)))
    return mix(*parts)


def footfall(rng, grit, body_hz):
    """One foot set down: the heel's thud, the sole rolling onto the toe a moment later, and the
    ground's grit under both. Each call differs in timing, weight and pitch."""
    length = 0.3
    weight = rng.uniform(0.7, 1.0)
    heel = burst(rng, length, body_hz * 0.6, body_hz * 4, rng.uniform(0.012, 0.02)) * weight
    heel += thump(rng, body_hz * 1.2, body_hz * 0.7, length, 0.015) * 0.5 * weight
    toe_at = rng.uniform(0.05, 0.09)
    toe = burst(rng, length, body_hz, body_hz * 6, rng.uniform(0.008, 0.014)) * rng.uniform(0.35, 0.6)
    scuff = highpass(white(length, rng), 1500) * perc(length, rng.uniform(0.004, 0.01), 0.03) * grit * 0.4
    crunch = crackle(rng, length, 200 + 400 * grit, 1200) * perc(length, 0.002, 0.05) * grit * 1.4
    x = mix((0, heel + crunch), (toe_at, toe + scuff))
    return x


def step(rng):
    """A few steps on dirt and gravel, none quite like another."""
    parts, at = [], 0.0
    for _ in range(3):
        parts.append((at, footfall(rng, rng.uniform(0.5, 0.8), rng.uniform(90, 130))))
        at += rng.uniform(0.26, 0.34)
    return room(mix(*parts), rng, 0.3, 0.12)


def forest_step(rng):
    """Steps on the forest floor: leaves that rustle, soft earth, now and then a twig that snaps."""
    parts, at = [], 0.0
    for _ in range(2):
        foot = footfall(rng, 0.25, rng.uniform(70, 95))
        leaves = bandpass(white(0.4, rng), 1800, 9000) * contour([(0, 0), (0.05, 1), (0.35, 0.4), (1, 0)], 0.4)
        leaves *= 0.6 + 0.4 * np.abs(crackle(rng, 0.4, 300, 1500)) * 6
        foot = mix((0, foot), (0.01, leaves * rng.uniform(0.15, 0.3)))
        if rng.random() < 0.5:
            snap = burst(rng, 0.05, 1500, 7000, 0.004) * 1.2 + metal(rng, 0.05, rng.uniform(900, 1500), 3, 0.006, 0.0) * 0.2
            foot = mix((0, foot), (rng.uniform(0.02, 0.08), snap))
        parts.append((at, foot))
        at += rng.uniform(0.3, 0.4)
    return room(mix(*parts), rng, 0.5, 0.1)


def impact(rng, weight=1.0):
    return thump(rng, 120 / weight, 50 / weight, 0.3, 0.05 * weight) + burst(rng, 0.3, 150, 2500, 0.03 * weight) * 0.7


# ---------------------------------------------------------------- user interface


def ui_click(rng):
    t = time_axis(0.06)
    return edges(np.sin(2 * np.pi * 1800 * t) * np.exp(-t / 0.008) + burst(rng, 0.06, 2000, 8000, 0.003) * 0.3, 0.0005)


def ui_notification(rng):
    return chime([659.3, 987.8], rng, 1.3, 0.12, 0.35)


def ui_refuse(rng):
    t = time_axis(0.32)
    tone = saw(np.where(t < 0.14, 180, 150), partials=12) * (np.sin(2 * np.pi * 40 * t) > -0.2)
    env = np.where(t < 0.14, adsr(0.32, 0.005, 0.05, 0.9, 0)[: len(t)], 0) + np.where(
        t >= 0.17, 1, 0) * np.exp(-(t - 0.17) / 0.08)
    return edges(lowpass(tone * env, 2500))


def item_found(rng):
    notes = [523.3, 659.3, 784.0, 1046.5]
    return mix(*[(i * 0.07, pluck(f, 0.8, rng, 0.7, 0.997)) for i, f in enumerate(notes)])


def item_throw_away(rng):
    return mix((0, whoosh(rng, 0.25, 400, 2500, 0.5) * 0.6), (0.22, impact(rng, 0.8)))


def out_of_ammo(rng):
    click = lambda: burst(rng, 0.06, 1500, 8000, 0.004) + metal(rng, 0.06, 2400, 4, 0.01, 0.5) * 0.5
    return reverb(pad_to(mix((0, click()), (0.18, click())), 0.4), rng, 0.2, 0.3)


def building_complete(rng):
    hits = [(i * 0.22, mix((0, impact(rng, 0.6)), (0, metal(rng, 0.25, 1400, 5, 0.04) * 0.3))) for i in range(3)]
    return mix(*hits, (0.7, chime([523.3, 784.0, 1046.5], rng, 1.4, 0.08, 0.4) * 0.6))


def scrap(rng):
    return mix(*[(rng.uniform(0, 0.25), metal(rng, 0.6, rng.uniform(250, 1100), 6, rng.uniform(0.06, 0.2)))
                 for _ in range(3)], (0, burst(rng, 0.3, 300, 5000, 0.05)))


def mine_place(rng):
    dig = mix(*[(i * 0.12, burst(rng, 0.12, 200, 2500, 0.03)) for i in range(3)])
    beep = sine(2200, 0.08) * adsr(0.08, 0.002, 0.01, 1, 0.02) * 0.4
    return mix((0, dig), (0.45, metal(rng, 0.08, 2000, 3, 0.01, 0.7) * 0.5), (0.6, beep), (0.8, beep))


def electric_fence(rng):
    t = time_axis(1.4)
    hum = sum(np.sin(2 * np.pi * 50 * k * t) / k for k in range(1, 12)) * 0.3
    zap = crackle(rng, 1.4, 200, 2500) * 3
    return edges((hum + zap) * contour([(0, 0), (0.05, 1), (0.8, 0.8), (1, 0)], 1.4))


def addiction(rng):
    t = time_axis(2.0)
    x = sum(np.sin(2 * np.pi * f * t * (1 + 0.01 * np.sin(2 * np.pi * 0.7 * t))) for f in (110, 116.5, 164.8, 174.6))
    return edges(reverb(x * contour([(0, 0), (0.4, 1), (1, 0)], 2.0), rng, 0.4, 2.0))


# ---------------------------------------------------------------- consumption


def eat(rng):
    bites = rng.integers(2, 5)
    return mix(*[(i * rng.uniform(0.22, 0.3), crackle(rng, 0.2, 500, 800) * perc(0.2, 0.005, 0.05) * 2
                  + burst(rng, 0.2, 150, 1500, 0.04) * 0.5) for i in range(bites)])


def drink(rng):
    gulps = []
    for i in range(3):
        length = 0.16
        tone = sine(glide(rng.uniform(250, 350), rng.uniform(600, 900), length)) * adsr(length, 0.01, 0.05, 0.6, 0.06)
        gulps.append((i * 0.38, tone * 0.6 + burst(rng, length, 100, 800, 0.03)))
    return mix(*gulps)


def pills(rng):
    rattle = mix(*[(i * 0.05 + rng.uniform(0, 0.02), metal(rng, 0.05, rng.uniform(2500, 4000), 3, 0.008, 0.3))
                   for i in range(10)])
    return mix((0, rattle), (0.8, drink(rng)[: n_of(0.3)]))


def medkit(rng):
    zip_ = crackle(rng, 0.5, 500, 2500) * contour([(0, 0), (0.2, 1), (1, 0.6)], 0.5) * 2
    tape = highpass(white(0.35, rng), 1500) * (0.6 + 0.4 * np.sign(np.sin(2 * np.pi * 60 * time_axis(0.35))))
    return mix((0, zip_), (0.75, edges(tape * adsr(0.35, 0.01, 0.1, 0.8, 0.05)) * 0.7))


def adrenaline(rng):
    click = metal(rng, 0.08, 1800, 4, 0.02, 1.0)
    hiss = highpass(white(0.6, rng), 3000) * contour([(0, 0), (0.1, 1), (1, 0)], 0.6) * 0.4
    heart = mix(*[(i * 0.5, thump(rng, 60, 40, 0.25, 0.05)) for i in range(3)] +
                [(i * 0.5 + 0.14, thump(rng, 55, 38, 0.25, 0.05) * 0.7) for i in range(3)])
    return mix((0, click), (0.05, hiss), (0.6, heart * 0.9))


def dog_eat(rng):
    return mix((0, eat(rng)), (0.1, v.dog_growl(rng, 0.6) * 0.15))


# ---------------------------------------------------------------- people, dogs, zombies


def death(female, intensity):
    def recipe(rng):
        return reverb(v.scream(rng, female, rng.uniform(1.0, 1.8), intensity), rng, 0.2, 0.9)

    return recipe


def dog_attack(rng):
    parts = [(0, v.dog_growl(rng, 0.5) * 0.5)]
    t = 0.45
    for _ in range(rng.integers(2, 4)):
        parts.append((t, v.bark(rng)))
        t += rng.uniform(0.18, 0.3)
    return mix(*parts)


def dog_death(rng):
    return mix((0, v.bark(rng, 0.9)), (0.25, v.whimper(rng, rng.uniform(0.9, 1.4))))


def horde_attack(rng):
    parts = [(rng.uniform(0, 0.2), v.snarl(rng, rng.uniform(0.5, 0.9)) * rng.uniform(0.5, 1)) for _ in range(3)]
    parts.append((rng.uniform(0.3, 0.5), crackle(rng, 0.3, 300, 600) * perc(0.3, 0.002, 0.08) * 3))
    return reverb(mix(*parts), rng, 0.2, 0.7)


def horde_burn(rng):
    flames = fire(rng, 2.0) * contour([(0, 0), (0.1, 1), (0.7, 0.8), (1, 0)], 2.0)
    cries = mix(*[(rng.uniform(0, 0.7), v.groan(rng, rng.uniform(0.8, 1.2), 140, 220, 4, 0.2)) for _ in range(3)])
    return mix((0, flames * 1.5), (0.1, cries * 0.6))


def brute_roar(rng, length):
    f0 = contour([(0, 55), (0.3, 80), (0.7, 70), (1, 45)], length)
    x = v.voice(f0, rng, ["zombie_oh", "male_ah", "zombie_uh"], breath=0.8, rough=6, jitter=0.07, sub=0.9, growl=0.6)
    x = peaks(x, [(150, 200, 1.0), (500, 300, 0.7), (1500, 500, 0.3)])
    return edges(x * contour([(0, 0), (0.2, 1), (0.75, 0.9), (1, 0)], length))


def brute_attack(rng):
    return mix((0, brute_roar(rng, 0.8) * 0.7), (0.45, impact(rng, 1.6) * 1.2))


def brute_appear(rng):
    return reverb(mix((0, impact(rng, 2.0)), (0.6, impact(rng, 2.0)), (1.0, brute_roar(rng, 2.4))), rng, 0.35, 2.0)


def brute_death(rng):
    length = 2.2
    f0 = contour([(0, 80), (0.3, 95), (1, 35)], length)
    x = v.voice(f0, rng, ["male_ah", "zombie_oh", "zombie_uh"], breath=0.8, rough=5, jitter=0.08, sub=0.9, growl=0.5)
    x *= contour([(0, 0), (0.1, 1), (1, 0)], length)
    return reverb(mix((0, edges(x)), (2.0, impact(rng, 2.5) * 1.3)), rng, 0.3, 1.6)


def screamer_call(rng):
    length = 2.2
    f0 = contour([(0, 500), (0.2, 1100), (0.6, 1250), (1, 700)], length)
    f0 *= 1 + 0.05 * np.sin(2 * np.pi * 11 * time_axis(length))
    x = v.voice(f0, rng, "female_ee", breath=0.6, rough=4, jitter=0.05)
    x *= contour([(0, 0), (0.1, 1), (0.8, 0.9), (1, 0)], length)
    return reverb(edges(x), rng, 0.4, 2.2)


def puker_vomit(rng):
    retch = v.groan(rng, 0.6, 90, 140, 5, 0.7)
    splash = lowpass(white(0.9, rng), 2500) * perc(0.9, 0.01, 0.2) + crackle(rng, 0.9, 400, 500) * perc(0.9, 0.01, 0.3)
    return mix((0, retch * 0.7), (0.5, splash))


def zombies_appear(rng):
    hit = thump(rng, 60, 30, 1.5, 0.4) * 1.5 + burst(rng, 1.5, 40, 400, 0.3)
    t = time_axis(2.5)
    strings = sum(saw(f * (1 + 0.004 * np.sin(2 * np.pi * 5 * t + k)), partials=20) for k, f in
                  enumerate((196, 207.7, 293.7)))
    strings = lowpass(strings, 1800) * contour([(0, 0), (0.1, 1), (1, 0)], 2.5) * 0.3
    groans = mix(*[(rng.uniform(0.2, 1.0), v.groan(rng, rng.uniform(1.0, 1.5))) for _ in range(3)])
    return reverb(mix((0, hit), (0, strings), (0.1, groans * 0.35)), rng, 0.35, 2.0)


def horde_huge(rng):
    parts = [(rng.uniform(0, 2.5), v.groan(rng, rng.uniform(1.0, 2.0), 60, 140) * rng.uniform(0.3, 1)) for _ in range(16)]
    body = mix(*parts)
    body *= contour([(0, 0.3), (0.3, 1), (0.8, 1), (1, 0.4)], len(body) / SR)
    return reverb(edges(body), rng, 0.45, 2.5)


# ---------------------------------------------------------------- weapons


def melee_swing(rng, hit):
    return mix((0, whoosh(rng, 0.28, 300, 2500, 0.7)), (0.22, hit))


def melee_unarmed(rng):
    return melee_swing(rng, impact(rng, 0.9))


def melee_knife(rng):
    slash = highpass(white(0.15, rng), 3000) * perc(0.15, 0.003, 0.03)
    return mix((0, whoosh(rng, 0.18, 1000, 6000, 0.7) * 0.8), (0.14, slash), (0.14, impact(rng, 0.6) * 0.5))


def melee_axe(rng):
    chop = impact(rng, 1.3) + peaks(burst(rng, 0.3, 200, 3000, 0.04), [(420, 80, 1), (900, 120, 0.4)]) * 0.6
    return melee_swing(rng, chop)


def melee_katana(rng):
    ring = metal(rng, 0.9, rng.uniform(1800, 2600), 6, 0.2, 0.3) * 0.35
    slash = highpass(white(0.2, rng), 2500) * perc(0.2, 0.006, 0.05)
    return mix((0, whoosh(rng, 0.22, 1200, 7000, 0.75)), (0.17, slash), (0.18, ring), (0.175, impact(rng, 0.7) * 0.4))


def melee_guitar(rng):
    strings = mix(*[(i * 0.004, pluck(f, 1.4, rng, 1.0, 0.995)) for i, f in enumerate((82.4, 110, 146.8, 196, 246.9))])
    return melee_swing(rng, mix((0, impact(rng, 1.1)), (0, drive(strings * 3, 3) * 0.5)))


def wood_chop(rng):
    thock = peaks(burst(rng, 0.3, 150, 4000, 0.03), [(rng.uniform(350, 500), 70, 1.0), (1100, 150, 0.3)])
    return thock * 2 + thump(rng, 140, 70, 0.3, 0.03) * 0.5


def gun_pistol(rng):
    return gunshot(rng, calibre=120, supersonic=0.6, body=0.9, blast=0.03, size=0.8, wet=0.28)


def silenced(rng, calibre):
    """A suppressed shot: no crack and little blast, the slide's clack carries it."""
    puff = bandpass(white(0.3, rng), calibre * 2, 3500, 1) * perc(0.3, 0.001, 0.02)
    thud = thump(rng, calibre * 1.6, calibre * 0.8, 0.3, 0.025) * 0.6
    clack = metal(rng, 0.09, rng.uniform(1800, 2600), 5, 0.012, 0.9) * 0.5
    back = metal(rng, 0.07, rng.uniform(2200, 3000), 4, 0.01, 0.7) * 0.35
    return room(mix((0, puff + thud), (0.012, clack), (0.05, back)), rng, 0.5, 0.15)


def gun_pistol_silenced(rng):
    return silenced(rng, 130)


def gun_shotgun(rng):
    # subsonic and wide: a long, low blast with no crack and a heavier tail, then the pump
    blast = gunshot(rng, calibre=55, supersonic=0.1, body=1.4, blast=0.1, size=1.5, wet=0.4, brass=False)
    pump = mix((0, burst(rng, 0.08, 600, 5000, 0.01) + metal(rng, 0.08, 700, 5, 0.02, 1.0) * 0.5),
               (0.16, metal(rng, 0.12, 950, 5, 0.02, 1.0) * 0.6 + burst(rng, 0.12, 800, 6000, 0.008)))
    return mix((0, blast), (0.6, pump * 0.35))


def gun_smg(rng):
    return shots(rng, 6, 14, lambda r: gunshot(r, calibre=130, supersonic=0.5, body=0.7, blast=0.022, size=0.6,
                                               wet=0.22), 0.03)


def gun_assault_rifle(rng):
    return shots(rng, 4, 10, lambda r: gunshot(r, calibre=95, supersonic=1.2, body=0.9, blast=0.035, size=1.0,
                                               wet=0.3), 0.03)


def gun_assault_rifle_silenced(rng):
    return shots(rng, 4, 10, lambda r: silenced(r, 110), 0.03)


def gun_ak47(rng):
    single = lambda r: gunshot(r, calibre=75, supersonic=1.0, body=1.1, blast=0.045, size=1.0, wet=0.3)
    return shots(rng, 4, 9, single, 0.04)


def gun_sniper(rng):
    shot = gunshot(rng, calibre=65, supersonic=1.8, body=1.2, blast=0.05, size=1.8, wet=0.35)
    bolt = mix((0, metal(rng, 0.08, 1500, 5, 0.015, 0.8)), (0.25, metal(rng, 0.08, 1800, 5, 0.015, 0.8)))
    return mix((0, delay(shot, 0.45, 0.25, 3, 1500)), (1.2, bolt * 0.2))


def gun_minigun(rng):
    spin = saw(glide(40, 120, 2.2, 0.5), 2.2, 10) * 0.25 * contour([(0, 0), (0.2, 1), (0.9, 1), (1, 0)], 2.2)
    fire_ = shots(rng, 36, 22, lambda r: gunshot(r, calibre=110, supersonic=0.9, body=0.5, blast=0.015, size=0.5,
                                                 wet=0.15, brass=False), 0.02)
    return mix((0, lowpass(spin, 1500)), (0.35, fire_))


def grenade_throw(rng):
    pin = metal(rng, 0.15, 3000, 4, 0.03, 0.8) * 0.5
    return mix((0, pin), (0.3, whoosh(rng, 0.4, 250, 2000, 0.5)))


def molotov_throw(rng):
    light = highpass(white(0.3, rng), 1500) * contour([(0, 0), (0.2, 1), (1, 0.2)], 0.3) * 0.5
    return mix((0, light + crackle(rng, 0.3, 80)), (0.3, whoosh(rng, 0.45, 200, 1800, 0.5)), (0.35, fire(rng, 0.5) * 0.3))


def explosion(rng, length=3.0, weight=1.0):
    boom = thump(rng, 70, 25, length, 0.35 * weight) * 1.6
    rumble = lowpass(coloured(length, rng, -6), 500) * perc(length, 0.005, 0.6 * weight)
    blast = burst(rng, length, 100, 6000, 0.08)
    debris = crackle(rng, length, 90, 800) * perc(length, 0.1, 0.6) * 2
    return reverb(drive((boom + rumble + blast * 0.8 + debris), 1.5), rng, 0.35, 2.0 * weight, 3000)


def grenade_explosion(rng):
    return explosion(rng, 3.0, 1.0)


def molotov_explosion(rng):
    glass = mix(*[(rng.uniform(0, 0.05), metal(rng, 0.5, rng.uniform(3000, 5000), 5, 0.06, 1.5)) for _ in range(6)])
    flame = fire(rng, 2.5) * contour([(0, 0), (0.05, 1), (0.6, 0.7), (1, 0)], 2.5)
    whump = lowpass(white(0.8, rng), 600) * contour([(0, 0), (0.15, 1), (1, 0)], 0.8) * 1.5
    return mix((0, glass * 0.3), (0.03, whump * 1.6), (0.05, flame * 1.4))


def camp_raze(rng):
    crash = mix(*[(rng.uniform(0, 0.8), impact(rng, rng.uniform(0.8, 1.6)) + wood_chop(rng) * 0.4) for _ in range(7)])
    return mix((0, crash), (0.3, fire(rng, 2.5) * contour([(0, 0), (0.2, 1), (1, 0)], 2.5) * 0.8))


# ---------------------------------------------------------------- radio and alarms


def radio_band(x):
    return drive(bandpass(x, 350, 3200, 3) * 3, 3)


def babble(rng, length, female=False, excited=0.0):
    """Speech-like mumbling: syllables with moving pitch and vowels, as heard through a radio."""
    out = np.zeros(n_of(length))
    t = 0.0
    while t < length - 0.3:
        syl = rng.uniform(0.09, 0.22)
        base = (190 if female else 115) * (1 + excited * 0.6)
        f0 = contour([(0, base * rng.uniform(0.9, 1.2)), (1, base * rng.uniform(0.8, 1.1))], syl)
        vowel = rng.choice(["male_ah", "male_eh", "male_oh"] if not female else ["female_ah", "female_eh", "female_ee"])
        s = v.voice(f0, rng, vowel, breath=0.3, rough=1 + excited * 3, jitter=0.02)
        s *= adsr(syl, 0.015, 0.03, 0.8, 0.04)
        i = n_of(t)
        out[i: i + len(s)] += s[: len(out) - i]
        t += syl + (rng.uniform(0.15, 0.4) if rng.random() < 0.18 else rng.uniform(0.0, 0.04))
    return out / (np.max(np.abs(out)) + 1e-9)


def static(rng, length, level=0.3):
    hiss = bandpass(white(length, rng), 400, 5000) * level
    return hiss + crackle(rng, length, 30, 1000) * 2 * level


def squelch(rng):
    return edges(static(rng, 0.12, 1.0)) + pad_to(sine(1000, 0.08) * 0.3, 0.12)


def radio_static(rng):
    length = 3.0
    sweep = sine(glide(400, 1400, length) * (1 + 0.2 * np.sin(2 * np.pi * 3 * time_axis(length)))) * 0.15
    voices = babble(rng, length) * 0.3 * (np.sin(2 * np.pi * 0.8 * time_axis(length)) > 0.3)
    return edges(radio_band(static(rng, length, 0.5) + sweep + voices), 0.05, 0.2)


# What the radio says, in the game's three languages: English, Spanish, Portuguese.
RADIO_LINES = {
    "emergency": ("Mayday, mayday, this is an emergency. We're going down!",
                  "Mayday, mayday, esto es una emergencia. ¡Nos estrellamos!",
                  "Mayday, mayday, isto é uma emergência. Estamos caindo!"),
    "emergency_zombie": ("Mayday! Mayday! I've been bitten... I can't hold her! No... no!",
                         "¡Mayday! ¡Mayday! Me han mordido... ¡no puedo controlarlo! ¡No... no!",
                         "Mayday! Mayday! Fui mordido... não consigo controlar! Não... não!"),
    "military": ("This is military command. Go ahead, over.",
                 "Aquí el mando militar. Adelante, cambio.",
                 "Aqui é o comando militar. Prossiga, câmbio."),
}
SPEECH_VOICES = ("en-us", "es", "pt-br")


def radio_voice(rng, line, language, excited):
    """The line spoken by the speech synthesiser, then squeezed through a handheld radio: the band of a
    small speaker, a driven amplifier, hiss and crackle, and the signal fading now and then."""
    words = v.speak(RADIO_LINES[line][language], SPEECH_VOICES[language], speed=150 + 40 * excited,
                    pitch=40 + 30 * excited)
    words = words / (np.max(np.abs(words)) + 1e-9)
    length = len(words) / SR
    fading = 1 - 0.35 * np.clip(lowpass(rng.standard_normal(len(words)), 3, 1) * 40, 0, 1)
    return radio_band(words * fading * 0.8 + static(rng, length, 0.12))


def radio_emergency(language=0):
    def recipe(rng):
        body = radio_voice(rng, "emergency", language, 0.7)
        length = len(body) / SR
        alarm = saw(np.where(np.sin(2 * np.pi * 1.5 * time_axis(length)) > 0, 880, 660), length, 8) * 0.08
        return mix((0, squelch(rng)), (0.12, body + radio_band(alarm) * 0.4), (0.15 + length, squelch(rng)))

    return recipe


def radio_emergency_zombie(language=0):
    def recipe(rng):
        talk = radio_voice(rng, "emergency_zombie", language, 1.0)
        at = 0.12 + len(talk) / SR
        scream = v.scream(rng, False, 1.3, 1.0)
        cry = radio_band(scream * 0.9 + static(rng, len(scream) / SR, 0.3)[: len(scream)])
        snarls = radio_band(mix(*[(i * 0.3, v.snarl(rng, 0.6)) for i in range(3)], (0, static(rng, 1.5, 0.3))))
        return mix((0, squelch(rng)), (0.12, talk), (at, cry), (at + 1.2, snarls),
                   (at + 2.8, edges(static(rng, 1.2, 0.8))))

    return recipe


def radio_military(language=0):
    def recipe(rng):
        body = radio_voice(rng, "military", language, 0.0)
        return mix((0, squelch(rng)), (0.15, body), (0.25 + len(body) / SR, squelch(rng)))

    return recipe


def radio_military_no_chat(rng):
    beep = sine(1000, 0.6) * adsr(0.6, 0.01, 0.01, 1, 0.05) * 0.4
    return mix((0, squelch(rng)), (0.15, radio_band(static(rng, 1.5, 0.5))), (1.7, beep), (2.4, squelch(rng)))


def alarm_car(rng):
    length = 3.0
    t = time_axis(length)
    f = 1000 + 400 * np.sign(np.sin(2 * np.pi * 2.5 * t))
    tone = saw(f, partials=10) * (0.6 + 0.4 * (np.sin(2 * np.pi * 10 * t) > 0))
    return edges(bandpass(tone, 500, 4000), 0.01, 0.1)


def alarm_vault(rng):
    length = 3.5
    t = time_axis(length)
    striker = (np.sin(2 * np.pi * 18 * t) > 0.6).astype(float)
    bell = sum(np.sin(2 * np.pi * 1100 * r * t) / (i + 1) for i, r in enumerate((1, 2.76, 5.4)))
    ring = bell * lowpass(striker, 60, 1) * 2
    klaxon = saw(440, length, 20) * (np.sin(2 * np.pi * 1 * t) > 0) * 0.4
    return edges(bandpass(ring + lowpass(klaxon, 2000), 200, 6000), 0.01, 0.15)


# ---------------------------------------------------------------- vehicles and aircraft


def car_engine_start(rng):
    crank = mix(*[(i * 0.2, thump(rng, 180, 120, 0.18, 0.06) + burst(rng, 0.18, 200, 2000, 0.05) * 0.4) for i in range(4)])
    t = time_axis(1.8)
    rpm = contour([(0, 12), (0.15, 40), (0.4, 22), (1, 18)], 1.8)
    fire_ = sum(np.sin(2 * np.pi * k * np.cumsum(rpm) / SR) / k for k in range(1, 10)) * contour([(0, 0), (0.05, 1), (0.7, 0.8), (1, 0)], 1.8)
    fire_ = lowpass(fire_ * (1 + 0.5 * lowpass(rng.standard_normal(len(t)), 60, 1) / 0.05), 900)
    return mix((0, crank), (0.8, fire_ * 0.6))


def car_hit(rng):
    crunch = mix(*[(rng.uniform(0, 0.1), metal(rng, 0.7, rng.uniform(200, 700), 6, 0.1)) for _ in range(4)])
    return mix((0, impact(rng, 1.8) * 1.4), (0, crunch * 0.6), (0.05, crackle(rng, 0.6, 120, 1500) * 1.5))


def car_fill_gas(rng):
    length = 2.5
    t = time_axis(length)
    pour = lowpass(white(length, rng), 1200) * (0.6 + 0.4 * np.sin(2 * np.pi * 6 * t))
    bubbles = mix(*[(rng.uniform(0, length - 0.15), sine(glide(rng.uniform(300, 500), rng.uniform(700, 1000), 0.06))
                    * perc(0.06, 0.005, 0.02)) for _ in range(18)])
    return edges(pad_to(pour * 0.5 + pad_to(bubbles, length) * 0.8, length) * contour([(0, 0), (0.1, 1), (0.85, 1), (1, 0)], length))


def plane_pass(rng, arriving):
    length = 6.0
    t = time_axis(length)
    shift = contour([(0, 1.08), (0.5, 1.0), (1, 0.92)], length)
    prop = sum(np.sin(2 * np.pi * 85 * k * np.cumsum(shift) / SR) / k ** 0.8 for k in range(1, 14))
    prop *= 1 + 0.3 * np.sin(2 * np.pi * 13 * t)
    roar = lowpass(coloured(length, rng, -3), 2500)
    body = lowpass(prop * 0.4 + roar * 0.6, 3000)
    env = contour([(0, 0), (0.6, 1), (1, 0.05)] if arriving else [(0, 0.05), (0.4, 1), (1, 0)], length)
    return edges(body * env)


def plane_arrive(rng):
    return plane_pass(rng, True)


def plane_depart(rng):
    return plane_pass(rng, False)


def chopper(rng):
    length = 5.0
    t = time_axis(length)
    blades = (np.sin(2 * np.pi * 5.5 * t) > 0.85).astype(float)
    thwop = lowpass(blades, 80, 1) * lowpass(coloured(length, rng, -3), 700) * 3
    turbine = sine(glide(2800, 3000, length)) * 0.05 + bandpass(white(length, rng), 2000, 4000) * 0.1
    env = contour([(0, 0), (0.4, 1), (0.8, 1), (1, 0)], length)
    return edges((thwop + turbine + bandpass(coloured(length, rng, -6), 40, 150) * 0.4) * env)


def chopper_crash(rng):
    length = 2.5
    t = time_axis(length)
    rate = glide(6, 3, length)
    blades = (np.sin(2 * np.pi * np.cumsum(rate) / SR) > 0.85).astype(float)
    falling = lowpass(blades, 80, 1) * lowpass(white(length, rng), 800) * 3 + sine(glide(3000, 1500, length)) * 0.08
    return mix((0, falling * contour([(0, 0.3), (1, 1)], length)), (2.4, explosion(rng, 3.5, 1.2)))


def plane_crash(rng):
    length = 3.0
    dive = sine(glide(900, 300, length, 0.7)) * contour([(0, 0), (1, 1)], length) * 0.3
    roar = bandpass(white(length, rng), 200, 3000) * contour([(0, 0.1), (1, 1)], length)
    return mix((0, dive + roar * 0.4), (2.9, explosion(rng, 4.0, 1.4)))


def intro_logo(rng):
    length = 6.0
    t = time_axis(length)
    rise = svf_lowpass(white(length, rng) * 0.3, contour([(0, 150), (0.45, 3000), (1, 200)], length), 2)
    rise *= contour([(0, 0), (0.45, 1), (0.6, 0.3), (1, 0)], length)
    chord = sum(saw(f * (1 + 0.003 * np.sin(2 * np.pi * 0.3 * t + i)), length, 20) for i, f in enumerate((55, 82.4, 110, 130.8, 164.8)))
    chord = lowpass(chord, 1200) * contour([(0, 0), (0.42, 0), (0.47, 1), (1, 0)], length) ** 1.5 * 0.5
    return reverb(mix((0, rise), (0, chord), (2.7, thump(rng, 70, 30, 2.5, 0.5) * 1.5)), rng, 0.4, 3.0)


# ---------------------------------------------------------------- seamless loops

LOOP = 12.0  # seconds of the car's inside loop
WIND = 32.0  # the wind and the rain are heard all game long: long and even enough not to be heard repeating


def periodic_lfo(length, cycles, rng, phase=None):
    return np.sin(2 * np.pi * cycles * np.arange(n_of(length)) / n_of(length) + (rng.random() * 6.28 if phase is None else phase))


def wrap_add(out, sig, start):
    """Adds sig into the periodic buffer out from `start`, wrapping past the end."""
    idx = (np.arange(len(sig)) + start) % len(out)
    np.add.at(out, idx, sig)


def ambient_wind(rng):
    n = n_of(WIND)
    base = coloured(WIND, rng, -4, periodic=True)
    # many slow gusts of small depth rather than one deep swell: the level wanders by a few dB only
    gust = 0.75 + sum(depth * periodic_lfo(WIND, cycles, rng)
                      for cycles, depth in ((3, 0.08), (5, 0.06), (8, 0.05), (13, 0.04), (21, 0.03)))
    howl_f = 380 + 120 * periodic_lfo(WIND, 4, rng)
    # the howl's phase must also close the loop: scale its frequency so the cycles are whole
    cycles = np.sum(howl_f) / SR
    howl = np.sin(2 * np.pi * np.cumsum(howl_f * (round(cycles) / cycles)) / SR)
    air = bandpass(base, 120, 1800, 1, circular=True)
    whistle = bandpass(coloured(WIND, rng, 0, periodic=True), 500, 900, 3, circular=True)
    assert len(air) == n
    return air * gust + whistle * gust**2 * 0.4 + howl * 0.02 * gust**3


def rain(rng, drops_per_second, heavy):
    n = n_of(WIND)
    bed = bandpass(coloured(WIND, rng, -1, periodic=True), 400, 9000, 1, circular=True) * (0.2 + 0.8 * heavy)
    out = bed * (1 + 0.1 * periodic_lfo(WIND, 2, rng))
    drop_len = n_of(0.04)
    td = np.arange(drop_len) / SR
    for _ in range(int(drops_per_second * WIND)):
        f = rng.uniform(1500, 6000)
        d = np.sin(2 * np.pi * f * td) * np.exp(-td / rng.uniform(0.003, 0.01)) * rng.uniform(0.2, 1) ** 2
        wrap_add(out, d * 1.5, rng.integers(0, n))
    if heavy > 0.7:
        out += lowpass(coloured(WIND, rng, -6, periodic=True), 200, 1, circular=True) * 0.5
    return out


def ambient_rain_light(rng):
    return rain(rng, 40, 0.15)


def ambient_rain_medium(rng):
    return rain(rng, 150, 0.5)


def ambient_rain_heavy(rng):
    return rain(rng, 500, 1.0)


def engine(rng, length, idle_hz, electric):
    """An engine hum whose every partial makes whole cycles over the loop."""
    n = n_of(length)
    t = np.arange(n) / SR
    snap = lambda f: round(f * length) / length
    out = np.zeros(n)
    if electric:
        for f, g in ((snap(620), 0.5), (snap(1240), 0.2), (snap(310), 0.3), (snap(50), 0.3), (snap(100), 0.2)):
            out += g * np.sin(2 * np.pi * f * t)
        out += bandpass(coloured(length, rng, -3, periodic=True), 100, 3000, 1, circular=True) * 0.3
    else:
        f0 = snap(idle_hz)
        for k in range(1, 16):
            out += np.sin(2 * np.pi * f0 * k * t + rng.random() * 6) / k ** 0.9 * (1.4 if k % 2 == 0 else 1)
        out *= 1 + 0.15 * np.sin(2 * np.pi * snap(3) * t)
        out = lowpass(out, 1200, 2, circular=True)
        out += bandpass(coloured(length, rng, -6, periodic=True), 40, 400, 2, circular=True) * 0.8
    return out


def car_engine(rng):
    return engine(rng, 4.0, 46, False)  # the firing rate in the audible low end


def car_engine_electric(rng):
    return engine(rng, 4.0, 0, True)


def car_inside(rng):
    # the body's drone sits where a speaker can give it, 40 to 120 Hz, with some road roar above it
    rumble = bandpass(coloured(LOOP, rng, -3, periodic=True), 40, 120, 2, circular=True) * 1.5
    road = bandpass(coloured(LOOP, rng, -3, periodic=True), 300, 2000, 1, circular=True) * 0.25
    rattle = np.zeros(n_of(LOOP))
    for _ in range(int(LOOP * 3)):
        wrap_add(rattle, burst(rng, 0.05, 800, 4000, 0.008) * rng.uniform(0.05, 0.2), rng.integers(0, len(rattle)))
    return (rumble + road) * (1 + 0.1 * periodic_lfo(LOOP, 2, rng)) + rattle


# ---------------------------------------------------------------- the catalogue

# name: (recipe, seed); the loudness of each comes from its family (families.py)
EFFECTS = {}


def add(name, recipe, seed=1):
    EFFECTS[name] = (recipe, seed)


add("ui_click", ui_click)
add("ui_notification", ui_notification)
add("ui_refuse", ui_refuse)
add("item_found", item_found)
add("item_throw_away", item_throw_away)
add("out_of_ammo", out_of_ammo)
add("building_complete", building_complete)
for i in range(1, 5):
    add(f"scrap_{i}", scrap, seed=10 + i)
add("mine_place", mine_place)
add("electric_fence", electric_fence)
add("addiction", addiction)
for i in range(1, 5):
    add(f"eat_{i}", eat, seed=20 + i)
add("drink", drink)
add("pills", pills)
add("medkit", medkit)
add("adrenaline", adrenaline)
add("dog_eat", dog_eat)
for i in range(1, 9):
    add(f"death_female_{i}", death(True, (i - 1) / 7), seed=100 + i)
for i in range(1, 14):
    add(f"death_male_{i}", death(False, (i - 1) / 12), seed=200 + i)
for i in range(1, 4):
    add(f"dog_attack_{i}", dog_attack, seed=300 + i)
for i in range(1, 3):
    add(f"dog_death_{i}", dog_death, seed=310 + i)
for i in range(1, 7):
    add(f"horde_attack_{i}", horde_attack, seed=400 + i)
for i in range(1, 3):
    add(f"horde_burn_{i}", horde_burn, seed=410 + i)
for i in range(1, 4):
    add(f"brute_attack_{i}", brute_attack, seed=420 + i)
for i in range(1, 3):
    add(f"brute_appear_{i}", brute_appear, seed=430 + i)
add("brute_death", brute_death, seed=440)
add("screamer_call", screamer_call, seed=450)
add("puker_vomit", puker_vomit, seed=460)
add("zombies_appear", zombies_appear, seed=470)
add("horde_huge", horde_huge, seed=480)
add("step", step, seed=500)
for i in range(1, 5):
    add(f"step_forest_{i}", forest_step, seed=500 + i)
add("melee_unarmed", melee_unarmed, seed=510)
add("melee_knife", melee_knife, seed=511)
add("melee_axe", melee_axe, seed=512)
for i in range(1, 4):
    add(f"melee_katana_{i}", melee_katana, seed=513 + i)
add("melee_guitar", melee_guitar, seed=517)
add("wood_chop", wood_chop, seed=518)
add("gun_pistol", gun_pistol, seed=600)
add("gun_pistol_silenced", gun_pistol_silenced, seed=601)
add("gun_shotgun", gun_shotgun, seed=602)
add("gun_smg", gun_smg, seed=603)
add("gun_assault_rifle", gun_assault_rifle, seed=604)
add("gun_assault_rifle_silenced", gun_assault_rifle_silenced, seed=605)
add("gun_ak47", gun_ak47, seed=606)
add("gun_sniper", gun_sniper, seed=607)
add("gun_minigun", gun_minigun, seed=608)
add("grenade_throw", grenade_throw, seed=610)
add("grenade_explosion", grenade_explosion, seed=611)
add("molotov_throw", molotov_throw, seed=612)
add("molotov_explosion", molotov_explosion, seed=613)
add("camp_raze", camp_raze, seed=620)
add("radio_static", radio_static, seed=700)
for language, suffix in enumerate(("", "_es", "_pt")):
    add("radio_emergency" + suffix, radio_emergency(language), seed=701)
    add("radio_emergency_zombie" + suffix, radio_emergency_zombie(language), seed=702)
    add("radio_military" + suffix, radio_military(language), seed=703)
add("radio_military_no_chat", radio_military_no_chat, seed=704)
add("alarm_car", alarm_car, seed=710)
add("alarm_vault", alarm_vault, seed=711)
add("car_engine_start", car_engine_start, seed=800)
add("car_hit", car_hit, seed=801)
add("car_fill_gas", car_fill_gas, seed=802)
add("plane_arrive", plane_arrive, seed=810)
add("plane_depart", plane_depart, seed=811)
add("plane_crash", plane_crash, seed=812)
add("chopper", chopper, seed=813)
add("chopper_crash", chopper_crash, seed=814)
add("intro_logo", intro_logo, seed=900)
add("ambient_wind", ambient_wind, seed=1000)
add("ambient_rain_light", ambient_rain_light, seed=1001)
add("ambient_rain_medium", ambient_rain_medium, seed=1002)
add("ambient_rain_heavy", ambient_rain_heavy, seed=1003)
add("car_engine", car_engine, seed=1010)
add("car_engine_electric", car_engine_electric, seed=1011)
add("car_inside", car_inside, seed=1012)
