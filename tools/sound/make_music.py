"""Renders the music and the stings to stereo Ogg files: make_music.py OUT_DIR [NAME...]."""

import multiprocessing
import os
import sys

import numpy as np

import music
from score import SR, render
from synth import edges, normalise_rms, trim_silence, write_ogg


def make(job):
    name, out_dir = job
    builder, cap = music.PIECES[name]
    x = render(builder(), np.random.default_rng(7))
    x = trim_silence(x, 3e-4)
    if cap is not None:
        x = x[: int(cap * SR)]
        fade = int(min(1.5, cap / 4) * SR)
        x[-fade:] *= np.linspace(1, 0, fade)[:, None] ** 2
    x = edges(x, 0.005, 0.5)
    x = normalise_rms(x, -21 if name.startswith("music") else -20)
    write_ogg(os.path.join(out_dir, name + ".ogg"), x)
    return name, len(x) / SR


def main():
    out_dir = sys.argv[1]
    names = sys.argv[2:] or list(music.PIECES)
    with multiprocessing.Pool(min(9, os.cpu_count() or 1)) as pool:
        for name, seconds in pool.imap_unordered(make, [(n, out_dir) for n in names]):
            print(f"made {name} ({seconds:.1f} s)")


if __name__ == "__main__":
    main()
