"""Recipes for every sound effect and ambient loop of the game.

Each recipe takes a random generator and returns a mono signal; `EFFECTS` maps the file name to
(recipe, seed, loudness in dB RMS, whether it loops).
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


def gunshot(rng, body=1.0, crack=1.0, length=0.7, low=70, tail=0.9, decay=0.06):
    x = burst(rng, length, 200, 9000, decay) * crack
    x += burst(rng, length, 80, 1200, decay * 2) * body
    x += thump(rng, low * 1.8, low, length, decay * 1.5) * body * 1.2
    x = drive(x / np.max(np.abs(x)) * 1.5, 2)
    return reverb(x, rng, wet=0.25 * tail, decay=0.8 * tail, bright=4000)


def shots(rng, count, rate, single, jitter=0.1):
    parts = []
    for i in range(count):
        off = i / rate * (1 + rng.uniform(-jitter, jitter))
        parts.append((off, single(rng) * rng.uniform(0.85, 1)))
    return mix(*parts)


def step(rng, soft=1.0):
    x = burst(rng, 0.18, 80, 900, 0.03) + 0.4 * burst(rng, 0.18, 1000, 5000, 0.015)
    x += 0.6 * crackle(rng, 0.18, 150, 2000) * perc(0.18, 0.001, 0.05)
    return x * soft


def forest_step(rng):
    x = burst(rng, 0.25, 100, 700, 0.03) * 0.8
    leaves = highpass(white(0.25, rng), 2000) * perc(0.25, 0.005, 0.06) * 0.5
    x += leaves + crackle(rng, 0.25, 260, 1500) * perc(0.25, 0.002, 0.08) * 1.5
    if rng.random() < 0.6:  # a twig
        snap = burst(rng, 0.05, 1500, 7000, 0.004) * 1.5
        k = n_of(rng.uniform(0.02, 0.07))
        x[k: k + len(snap)] += snap[: len(x) - k]
    return x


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
    return mix((0, click()), (0.18, click()))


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
    x = v.voice(f0, rng, "zombie_oh", breath=0.8, rough=6, jitter=0.07, sub=0.9, growl=0.6)
    x = peaks(x, [(150, 200, 1.0), (500, 300, 0.7), (1500, 500, 0.3)])
    return edges(x * contour([(0, 0), (0.2, 1), (0.75, 0.9), (1, 0)], length))


def brute_attack(rng):
    return mix((0, brute_roar(rng, 0.8) * 0.7), (0.45, impact(rng, 1.6) * 1.2))


def brute_appear(rng):
    return reverb(mix((0, impact(rng, 2.0)), (0.6, impact(rng, 2.0)), (1.0, brute_roar(rng, 2.4))), rng, 0.35, 2.0)


def brute_death(rng):
    length = 2.2
    f0 = contour([(0, 80), (0.3, 95), (1, 35)], length)
    x = v.voice(f0, rng, "zombie_oh", breath=0.8, rough=5, jitter=0.08, sub=0.9, growl=0.5)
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
    return gunshot(rng, 0.8, 1.0, 0.9, 90, 1.0, 0.04)


def gun_pistol_silenced(rng):
    puff = burst(rng, 0.35, 300, 3500, 0.03) + thump(rng, 160, 80, 0.35, 0.03) * 0.5
    action = metal(rng, 0.1, 2600, 4, 0.015, 0.6) * 0.3
    return mix((0, puff), (0.07, action))


def gun_shotgun(rng):
    blast = gunshot(rng, 1.6, 1.0, 1.4, 55, 1.4, 0.09)
    pump = mix((0, burst(rng, 0.08, 600, 5000, 0.01)), (0.12, metal(rng, 0.12, 900, 5, 0.02, 1.0) * 0.5))
    return mix((0, blast), (0.65, pump * 0.5))


def gun_smg(rng):
    return shots(rng, 6, 14, lambda r: gunshot(r, 0.6, 0.9, 0.5, 100, 0.7, 0.03), 0.03)


def gun_assault_rifle(rng):
    return shots(rng, 4, 10, lambda r: gunshot(r, 1.0, 1.0, 0.7, 75, 1.0, 0.045), 0.03)


def gun_assault_rifle_silenced(rng):
    return shots(rng, 4, 10, gun_pistol_silenced, 0.03)


def gun_ak47(rng):
    single = lambda r: peaks(gunshot(r, 1.2, 0.8, 0.7, 65, 1.0, 0.05), [(600, 600, 1.0), (150, 200, 0.8), (3000, 3000, 0.5)])
    return shots(rng, 4, 9, single, 0.04)


def gun_sniper(rng):
    crack = gunshot(rng, 1.3, 1.4, 1.2, 60, 1.2, 0.05)
    return delay(crack, 0.45, 0.3, 3, 1500)


def gun_minigun(rng):
    spin = saw(glide(40, 120, 2.2, 0.5), 2.2, 10) * 0.25 * contour([(0, 0), (0.2, 1), (0.9, 1), (1, 0)], 2.2)
    fire_ = shots(rng, 36, 22, lambda r: gunshot(r, 0.5, 0.8, 0.3, 110, 0.4, 0.02), 0.02)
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


def radio_emergency(rng):
    body = radio_band(babble(rng, 5.0, excited=0.6) + static(rng, 5.0, 0.25))
    alarm = saw(np.where(np.sin(2 * np.pi * 1.5 * time_axis(5.0)) > 0, 880, 660), 5.0, 8) * 0.12
    return mix((0, squelch(rng)), (0.12, body + radio_band(alarm) * 0.5), (5.15, squelch(rng)))


def radio_emergency_zombie(rng):
    talk = radio_band(babble(rng, 2.5, excited=0.9) + static(rng, 2.5, 0.3))
    scream = v.scream(rng, False, 1.3, 1.0)
    cry = radio_band(scream * 0.9 + static(rng, len(scream) / SR, 0.3)[: len(scream)])
    snarls = radio_band(mix(*[(i * 0.3, v.snarl(rng, 0.6)) for i in range(3)], (0, static(rng, 1.5, 0.3))))
    return mix((0, squelch(rng)), (0.12, talk), (2.6, cry), (3.8, snarls), (5.4, edges(static(rng, 1.2, 0.8))))


def radio_military(rng):
    body = radio_band(babble(rng, 4.0) + static(rng, 4.0, 0.15))
    return mix((0, squelch(rng)), (0.15, body), (4.2, squelch(rng)))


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
    return edges((thwop + turbine + lowpass(coloured(length, rng, -6), 150) * 0.4) * env)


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

LOOP = 12.0  # seconds of each ambient loop


def periodic_lfo(length, cycles, rng, phase=None):
    return np.sin(2 * np.pi * cycles * np.arange(n_of(length)) / n_of(length) + (rng.random() * 6.28 if phase is None else phase))


def wrap_add(out, sig, start):
    """Adds sig into the periodic buffer out from `start`, wrapping past the end."""
    idx = (np.arange(len(sig)) + start) % len(out)
    np.add.at(out, idx, sig)


def ambient_wind(rng):
    n = n_of(LOOP)
    base = coloured(LOOP, rng, -4, periodic=True)
    gust = 0.55 + 0.25 * periodic_lfo(LOOP, 1, rng) + 0.15 * periodic_lfo(LOOP, 3, rng) + 0.05 * periodic_lfo(LOOP, 7, rng)
    howl_f = 380 + 120 * periodic_lfo(LOOP, 2, rng)
    howl = np.zeros(n)
    for k, gain in ((1, 1.0), (2.02, 0.3)):
        howl += np.sin(2 * np.pi * np.cumsum(howl_f * k) / SR) * gain
    # the howl's phase must also close the loop: scale its frequency so the cycles are whole
    cycles = np.sum(howl_f) / SR
    howl = np.sin(2 * np.pi * np.cumsum(howl_f * (round(cycles) / cycles)) / SR)
    air = bandpass(base, 120, 1800, 1, circular=True)
    whistle = bandpass(coloured(LOOP, rng, 0, periodic=True), 500, 900, 3, circular=True)
    return air * gust + whistle * gust**2 * 0.4 + howl * 0.02 * gust**3


def rain(rng, drops_per_second, heavy):
    n = n_of(LOOP)
    bed = bandpass(coloured(LOOP, rng, -1, periodic=True), 400, 9000, 1, circular=True) * (0.2 + 0.8 * heavy)
    out = bed * (1 + 0.1 * periodic_lfo(LOOP, 2, rng))
    drop_len = n_of(0.04)
    td = np.arange(drop_len) / SR
    for _ in range(int(drops_per_second * LOOP)):
        f = rng.uniform(1500, 6000)
        d = np.sin(2 * np.pi * f * td) * np.exp(-td / rng.uniform(0.003, 0.01)) * rng.uniform(0.2, 1) ** 2
        wrap_add(out, d * 1.5, rng.integers(0, n))
    if heavy > 0.7:
        out += lowpass(coloured(LOOP, rng, -6, periodic=True), 200, 1, circular=True) * 0.5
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
        out += lowpass(coloured(length, rng, -6, periodic=True), 400, 1, circular=True) * 0.8
    return out


def car_engine(rng):
    return engine(rng, 4.0, 38, False)


def car_engine_electric(rng):
    return engine(rng, 4.0, 0, True)


def car_inside(rng):
    rumble = lowpass(coloured(LOOP, rng, -6, periodic=True), 250, 2, circular=True)
    road = bandpass(coloured(LOOP, rng, -3, periodic=True), 300, 2000, 1, circular=True) * 0.25
    rattle = np.zeros(n_of(LOOP))
    for _ in range(int(LOOP * 3)):
        wrap_add(rattle, burst(rng, 0.05, 800, 4000, 0.008) * rng.uniform(0.05, 0.2), rng.integers(0, len(rattle)))
    return (rumble + road) * (1 + 0.1 * periodic_lfo(LOOP, 2, rng)) + rattle


# ---------------------------------------------------------------- the catalogue

# name: (recipe, seed, dB RMS, loops)
EFFECTS = {}


def add(name, recipe, seed=1, level=-18, loops=False):
    EFFECTS[name] = (recipe, seed, level, loops)


add("ui_click", ui_click, level=-20)
add("ui_notification", ui_notification, level=-22)
add("ui_refuse", ui_refuse, level=-22)
add("item_found", item_found, level=-22)
add("item_throw_away", item_throw_away, level=-22)
add("out_of_ammo", out_of_ammo, level=-21)
add("building_complete", building_complete, level=-20)
for i in range(1, 5):
    add(f"scrap_{i}", scrap, seed=10 + i, level=-21)
add("mine_place", mine_place, level=-22)
add("electric_fence", electric_fence, level=-22)
add("addiction", addiction, level=-24)
for i in range(1, 5):
    add(f"eat_{i}", eat, seed=20 + i, level=-22)
add("drink", drink, level=-24)
add("pills", pills, level=-24)
add("medkit", medkit, level=-19)
add("adrenaline", adrenaline, level=-23)
add("dog_eat", dog_eat, level=-22)
for i in range(1, 9):
    add(f"death_female_{i}", death(True, (i - 1) / 7), seed=100 + i, level=-19)
for i in range(1, 14):
    add(f"death_male_{i}", death(False, (i - 1) / 12), seed=200 + i, level=-19)
for i in range(1, 4):
    add(f"dog_attack_{i}", dog_attack, seed=300 + i, level=-19)
for i in range(1, 3):
    add(f"dog_death_{i}", dog_death, seed=310 + i, level=-20)
for i in range(1, 7):
    add(f"horde_attack_{i}", horde_attack, seed=400 + i, level=-19)
for i in range(1, 3):
    add(f"horde_burn_{i}", horde_burn, seed=410 + i, level=-19)
for i in range(1, 4):
    add(f"brute_attack_{i}", brute_attack, seed=420 + i, level=-17)
for i in range(1, 3):
    add(f"brute_appear_{i}", brute_appear, seed=430 + i, level=-17)
add("brute_death", brute_death, seed=440, level=-17)
add("screamer_call", screamer_call, seed=450, level=-15)
add("puker_vomit", puker_vomit, seed=460, level=-19)
add("zombies_appear", zombies_appear, seed=470, level=-19)
add("horde_huge", horde_huge, seed=480, level=-18)
add("step", step, seed=500, level=-27)
for i in range(1, 5):
    add(f"step_forest_{i}", forest_step, seed=500 + i, level=-24.5)
add("melee_unarmed", melee_unarmed, seed=510, level=-20)
add("melee_knife", melee_knife, seed=511, level=-20)
add("melee_axe", melee_axe, seed=512, level=-19)
for i in range(1, 4):
    add(f"melee_katana_{i}", melee_katana, seed=513 + i, level=-20)
add("melee_guitar", melee_guitar, seed=517, level=-19)
add("wood_chop", wood_chop, seed=518, level=-24)
add("gun_pistol", gun_pistol, seed=600, level=-17)
add("gun_pistol_silenced", gun_pistol_silenced, seed=601, level=-21)
add("gun_shotgun", gun_shotgun, seed=602, level=-16)
add("gun_smg", gun_smg, seed=603, level=-17)
add("gun_assault_rifle", gun_assault_rifle, seed=604, level=-17)
add("gun_assault_rifle_silenced", gun_assault_rifle_silenced, seed=605, level=-21)
add("gun_ak47", gun_ak47, seed=606, level=-17)
add("gun_sniper", gun_sniper, seed=607, level=-17)
add("gun_minigun", gun_minigun, seed=608, level=-16)
add("grenade_throw", grenade_throw, seed=610, level=-22)
add("grenade_explosion", grenade_explosion, seed=611, level=-17)
add("molotov_throw", molotov_throw, seed=612, level=-20)
add("molotov_explosion", molotov_explosion, seed=613, level=-13)
add("camp_raze", camp_raze, seed=620, level=-18)
add("radio_static", radio_static, seed=700, level=-22)
add("radio_emergency", radio_emergency, seed=701, level=-20)
add("radio_emergency_zombie", radio_emergency_zombie, seed=702, level=-20)
add("radio_military", radio_military, seed=703, level=-20)
add("radio_military_no_chat", radio_military_no_chat, seed=704, level=-22)
add("alarm_car", alarm_car, seed=710, level=-20)
add("alarm_vault", alarm_vault, seed=711, level=-20)
add("car_engine_start", car_engine_start, seed=800, level=-20)
add("car_hit", car_hit, seed=801, level=-17)
add("car_fill_gas", car_fill_gas, seed=802, level=-19)
add("plane_arrive", plane_arrive, seed=810, level=-20)
add("plane_depart", plane_depart, seed=811, level=-20)
add("plane_crash", plane_crash, seed=812, level=-17)
add("chopper", chopper, seed=813, level=-20)
add("chopper_crash", chopper_crash, seed=814, level=-17)
add("intro_logo", intro_logo, seed=900, level=-20)
add("ambient_wind", ambient_wind, seed=1000, level=-26, loops=True)
add("ambient_rain_light", ambient_rain_light, seed=1001, level=-28, loops=True)
add("ambient_rain_medium", ambient_rain_medium, seed=1002, level=-25, loops=True)
add("ambient_rain_heavy", ambient_rain_heavy, seed=1003, level=-22, loops=True)
add("car_engine", car_engine, seed=1010, level=-22, loops=True)
add("car_engine_electric", car_engine_electric, seed=1011, level=-24, loops=True)
add("car_inside", car_inside, seed=1012, level=-26, loops=True)
