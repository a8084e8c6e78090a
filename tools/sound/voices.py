"""Voice-like sounds made from a pulse source and formant resonances: people, zombies and dogs."""

import os
import subprocess
import tempfile
import wave

import numpy as np

from synth import (SR, adsr, bandpass, contour, drive, edges, highpass, lowpass, n_of, peaks,
                   time_axis, white)

# Formants (centre Hz, bandwidth Hz, gain) of a few open vowels.
VOWELS = {
    "male_ah": [(730, 90, 1.0), (1090, 110, 0.5), (2440, 160, 0.25), (3400, 250, 0.1)],
    "male_eh": [(530, 80, 1.0), (1840, 120, 0.45), (2480, 160, 0.25), (3500, 250, 0.1)],
    "male_oh": [(570, 80, 1.0), (840, 100, 0.6), (2410, 160, 0.2), (3300, 250, 0.08)],
    "female_ah": [(850, 100, 1.0), (1220, 120, 0.55), (2810, 180, 0.3), (3800, 260, 0.12)],
    "female_ee": [(310, 60, 1.0), (2790, 160, 0.45), (3310, 200, 0.3), (4200, 260, 0.1)],
    "female_eh": [(610, 90, 1.0), (2330, 140, 0.4), (2990, 180, 0.25), (4000, 260, 0.1)],
    "zombie_uh": [(480, 120, 1.0), (900, 140, 0.6), (2300, 200, 0.25), (3000, 300, 0.1)],
    "zombie_oh": [(380, 110, 1.0), (720, 130, 0.7), (2200, 220, 0.2), (2900, 300, 0.1)],
    "dog": [(900, 250, 1.0), (1800, 300, 0.6), (3200, 400, 0.3)],
}


def source(f0, rng, jitter=0.01, shimmer=0.05, sub=0.0):
    """Glottal pulses following the per-sample pitch curve f0: the folds close sharply once a cycle,
    so the partials fall by about 12 dB an octave, and breath rides on each pulse."""
    n = len(f0)
    wobble = lowpass(rng.standard_normal(n), 30, 1)
    wobble /= np.std(wobble) + 1e-9
    f = f0 * (1 + jitter * wobble)
    phase = np.cumsum(f) / SR
    x = np.zeros(n)
    fmax = float(np.max(f))
    for k in range(1, 80):
        if k * fmax > SR * 0.45:
            break
        x += np.sin(2 * np.pi * k * phase) / k**1.9
    if sub:  # a creak: every other pulse weaker, heard as a rough voice an octave down
        x += sub * 0.5 * np.sin(np.pi * phase) * x
    open_ = 0.5 + 0.5 * np.cos(2 * np.pi * phase)  # the folds apart: breath passes
    aspiration = highpass(rng.standard_normal(n), 1000) * open_ * 0.08
    amp = 1 + shimmer * lowpass(rng.standard_normal(n), 40, 1) / 0.1
    return (x + aspiration) * np.clip(amp, 0.2, 2)


def shaped(x, vowels, bright=False):
    """Through the formants of one vowel, or gliding from each vowel of a list to the next over the sound."""
    if isinstance(vowels, str):
        vowels = [vowels]
    outs = []
    for vowel in vowels:
        formants = VOWELS[vowel]
        if bright:  # a strained, shouted voice carries its upper formants much more strongly
            formants = [(f, bw * 1.3, g ** 0.4) for f, bw, g in formants]
        outs.append(peaks(x, formants))
    if len(outs) == 1:
        return outs[0]
    where = np.linspace(0, len(outs) - 1, len(x))
    y = np.zeros(len(x))
    for i, out in enumerate(outs):
        y += out * np.clip(1 - np.abs(where - i), 0, 1)
    return y


def voice(f0, rng, vowel, breath=0.1, rough=1.0, jitter=0.01, sub=0.0, growl=0.0, bright=False):
    """A voiced sound through the formants of `vowel` (or of a list of vowels it glides through); f0 is a
    per-sample pitch curve."""
    x = source(f0, rng, jitter=jitter, sub=sub)
    x = x + breath * highpass(rng.standard_normal(len(x)), 800) * 0.6
    if growl:
        t = np.arange(len(x)) / SR
        rate = 28 + 10 * rng.random()
        x *= 1 - growl * 0.5 * (1 + np.sign(np.sin(2 * np.pi * rate * t)) * rng.uniform(0.6, 1, len(t)))
    y = shaped(x, vowel, bright)
    if rough > 1:
        y = drive(y / (np.std(y) + 1e-9) * 0.3, rough)
    return y


def scream(rng, female, length, intensity):
    """A human death scream: a rising cry that breaks and falls away."""
    base = rng.uniform(300, 380) if female else rng.uniform(150, 200)
    top = base * rng.uniform(2.0, 2.6) * (1 + 0.25 * intensity)
    peak_at = rng.uniform(0.15, 0.35)
    f0 = contour([(0, base * 1.2), (peak_at, top), (0.7, top * rng.uniform(0.75, 0.95)), (1, base * 0.8)], length)
    t = time_axis(length)
    f0 *= 1 + 0.025 * np.sin(2 * np.pi * rng.uniform(5, 7) * t)
    vowels = ["female_ah", "female_eh", "female_ee"] if female else ["male_ah", "male_eh", "male_oh"]
    vowel = [str(v) for v in rng.permutation(vowels)[:2]] + ["male_oh" if not female else "female_ah"]
    x = voice(f0, rng, vowel, breath=0.25, rough=1.5 + 2.5 * intensity, jitter=0.02 + 0.02 * intensity,
              bright=True)
    env = contour([(0, 0), (0.05, 0.8), (peak_at, 1.0), (0.75, 0.6), (1, 0)], length) ** 1.2
    y = x * env
    if rng.random() < 0.5:  # a gasp after the cry
        gasp = highpass(white(0.35, rng), 1200) * adsr(0.35, 0.05, 0.1, 0.5, 0.2) * 0.25
        y = np.concatenate([y, np.zeros(n_of(0.1)), gasp])
    return edges(y)


def groan(rng, length, low=70, high=110, rough=3.0, growl=0.5):
    f0 = contour([(0, rng.uniform(low, high)), (0.3, rng.uniform(low, high) * 1.2),
                  (0.7, rng.uniform(low, high)), (1, low * 0.8)], length)
    vowel = [str(v) for v in rng.permutation(["zombie_uh", "zombie_oh", "male_ah"])]
    x = voice(f0, rng, vowel, breath=0.5, rough=rough, jitter=0.06, sub=0.5, growl=growl)
    env = contour([(0, 0), (0.15, 1), (0.6, 0.8), (1, 0)], length)
    return edges(x * env)


def snarl(rng, length):
    """A short, harsh zombie snarl with a bite at the end."""
    f0 = contour([(0, rng.uniform(150, 220)), (0.4, rng.uniform(230, 320)), (1, rng.uniform(90, 130))], length)
    x = voice(f0, rng, ["zombie_uh", "male_ah", "zombie_oh"], breath=0.8, rough=5, jitter=0.08, sub=0.6, growl=0.7)
    x *= contour([(0, 0), (0.1, 1), (0.8, 0.7), (1, 0)], length)
    return edges(x)


def bark(rng, size=1.0):
    length = rng.uniform(0.14, 0.22) * size
    f0 = contour([(0, 380 / size), (0.25, 520 / size), (1, 260 / size)], length)
    x = voice(f0, rng, "dog", breath=0.6, rough=4, jitter=0.04)
    x *= contour([(0, 0), (0.08, 1), (0.5, 0.7), (1, 0)], length)
    return edges(bandpass(x, 250, 6000))


def dog_growl(rng, length):
    f0 = contour([(0, 95), (0.5, 110), (1, 90)], length)
    x = voice(f0, rng, "dog", breath=0.7, rough=4, jitter=0.08, growl=0.8)
    return edges(x * contour([(0, 0), (0.2, 1), (0.8, 0.9), (1, 0)], length))


def whimper(rng, length):
    f0 = contour([(0, 900), (0.3, 1200), (0.6, 750), (1, 500)], length)
    f0 *= 1 + 0.04 * np.sin(2 * np.pi * 9 * time_axis(length))
    x = voice(f0, rng, "female_ee", breath=0.4, rough=1.5, jitter=0.03)
    return edges(x * contour([(0, 0), (0.1, 1), (0.7, 0.6), (1, 0)], length))


def speak(text, voice, speed=160, pitch=50):
    """Words from Debian's espeak-ng speech synthesiser, at the kit's sample rate."""
    fd, path = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(int(speed)), "-p", str(int(pitch)), "-w", path, text],
                       check=True, capture_output=True)
        with wave.open(path) as w:
            rate = w.getframerate()
            x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
    finally:
        os.unlink(path)
    t = np.arange(int(len(x) * SR / rate)) / SR
    return np.interp(t, np.arange(len(x)) / rate, x)
