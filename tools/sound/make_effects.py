"""Renders every effect and ambient loop of the catalogue to Ogg files: make_effects.py OUT_DIR [NAME...]."""

import multiprocessing
import os
import sys

import numpy as np

import effects
from synth import edges, loudness_db, lowpass, normalise_rms, rng_of, trim_silence, write_ogg


def render(job):
    name, out_dir = job
    recipe, seed, level, loops = effects.EFFECTS[name]
    x = np.asarray(recipe(rng_of(seed)), dtype=float)
    if not loops:
        x = edges(trim_silence(lowpass(x, 15000, 4)), 0.004, 0.03)
    x -= np.mean(x) if loops else 0
    if loops:
        x = normalise_rms(x, level)
    else:
        # even loudness as heard, not as measured power: the target counts 4 dB above the plain RMS level
        x = x * 10 ** ((level + 4 - loudness_db(x)) / 20)
        x = x * min(1.0, 1.45 / np.max(np.abs(x)))
        x = 0.75 * np.tanh(x / 0.75)  # a soft limiter lets sharp sounds reach the same loudness
    write_ogg(os.path.join(out_dir, name + ".ogg"), x)
    return name


def main():
    out_dir = sys.argv[1]
    names = sys.argv[2:] or list(effects.EFFECTS)
    with multiprocessing.Pool(min(12, os.cpu_count() or 1)) as pool:
        for name in pool.imap_unordered(render, [(n, out_dir) for n in names]):
            print("made", name)


if __name__ == "__main__":
    main()
