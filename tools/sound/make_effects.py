"""Renders every effect and ambient loop of the catalogue to Ogg files: make_effects.py OUT_DIR [NAME...]."""

import multiprocessing
import os
import sys

import numpy as np

import effects
from families import LOOPS, file_target
from master import master
from synth import lowpass, rng_of, trim_silence, write_ogg


def render(job):
    name, out_dir = job
    recipe, seed = effects.EFFECTS[name]
    x = np.asarray(recipe(rng_of(seed)), dtype=float)
    loops = name in LOOPS
    if not loops:
        x = trim_silence(lowpass(x, 15000, 4))
    write_ogg(os.path.join(out_dir, name + ".ogg"), master(x, file_target(name), loops))
    return name


def main():
    out_dir = sys.argv[1]
    names = sys.argv[2:] or list(effects.EFFECTS)
    with multiprocessing.Pool(min(3, os.cpu_count() or 1)) as pool:
        for name in pool.imap_unordered(render, [(n, out_dir) for n in names]):
            print("made", name)


if __name__ == "__main__":
    main()
