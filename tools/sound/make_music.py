"""Renders the music and the stings to stereo Ogg files: make_music.py OUT_DIR [NAME...]."""

import multiprocessing
import os
import sys

import numpy as np

import music
from families import LOOPS, file_target
from master import master
from score import SR, render
from synth import trim_silence, write_ogg


def wrap(x, length):
    """A loop of `length` samples whose ringing past the end sounds over its start, as on a repeat."""
    out = x[:length].copy()
    for start in range(length, len(x), length):
        part = x[start : start + length]
        out[: len(part)] += part
    return out


def make(job):
    name, out_dir = job
    builder, cap = music.PIECES[name]
    score = builder()
    x = render(score, np.random.default_rng(7))
    loops = name in LOOPS
    if loops:
        x = wrap(x, int(round(score.seconds_at(score.loop_beats) * SR)))
    else:
        x = trim_silence(x, 3e-4)
    if cap is not None:
        x = x[: int(cap * SR)]
        fade = int(min(1.5, cap / 4) * SR)
        x[-fade:] *= np.linspace(1, 0, fade)[:, None] ** 2
    x = master(x, file_target(name), loops, music=True)
    write_ogg(os.path.join(out_dir, name + ".ogg"), x)
    return name, len(x) / SR


def main():
    out_dir = sys.argv[1]
    names = sys.argv[2:] or list(music.PIECES)
    with multiprocessing.Pool(min(3, os.cpu_count() or 1)) as pool:
        for name, seconds in pool.imap_unordered(make, [(n, out_dir) for n in names]):
            print(f"made {name} ({seconds:.1f} s)")


if __name__ == "__main__":
    main()
