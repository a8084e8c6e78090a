"""Measures every Ogg file of a folder as a listener hears it, and holds each to its family's level.

Usage: check_sounds.py DIR

Each file is decoded to stereo at 44.1 kHz, as the game plays it. One line a file: length, peak,
integrated loudness (EBU R128) as heard at its channel's default volume against its family's target
(families.py), the share of its energy under 20 Hz and its DC offset. Faults, each upper case:
  CLIPS        a peak at or above -0.3 dBFS
  OFF TARGET   loudness further than the tolerance from its family's target
  INAUDIBLE    more than 2% of the energy under 20 Hz, where nothing is heard but headroom is spent
  DC           a constant offset over 0.002 of full scale, which thumps as the sound starts or stops
  SEAM         a loop whose join jumps (a step well above those around it) or changes level by over
               3 dB (over 50 ms either side, or a second for music)
  CLICK        a loop that does not start on silence, or a sound that does not start and end on it
  NO TAIL      a sound that ends while it still sounds: its last 50 ms not 40 dB under its loudest
  SHORT        the wind under 30 s, so that its repetition is heard
  UNEVEN       the wind's 3 s loudness wandering over more than 4 LU: a swell that comes back each loop
Then a table of the families: target, files, and the quietest, mean and loudest measured. Exits 1 on
any fault. Needs sox, numpy and scipy.
"""

import math
import subprocess
import sys
from pathlib import Path

import numpy as np

import loudness
from families import DEFAULT_VOLUME, FAMILIES, LOOPS, TOLERANCE, family_of, heard_target

RATE = 44100
CLIP_DB = -0.3
LOW_SHARE = 0.02
DC_LIMIT = 0.002
EDGE_LEVEL = 0.02  # of full scale, for the first and last sample
TAIL_DB = -40.0
SEAM_MS = 5  # the steps compared at the join of a loop
SEAM_LEVEL_MS = 50  # the levels compared on either side of it
MUSIC_LEVEL_MS = 1000  # for music, whose notes come and go, over a second
AMBIENCE = {"ambient_wind": (30.0, 4.0)}  # shortest length in seconds, widest 3 s loudness range


def decode(path):
    command = ["sox", "-D", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "2", "-r",
               str(RATE), "-"]
    raw = subprocess.run(command, check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, 2).astype(float)


def rms(x):
    return float(np.sqrt(np.mean(x**2) + 1e-20))


def seam(x, level_ms):
    """The step across the join against the steps near it, and the levels on either side."""
    mono = x.mean(axis=1)
    n = int(RATE * SEAM_MS / 1000)
    joined = np.concatenate([mono[-n:], mono[:n]])
    steps = np.abs(np.diff(joined))
    typical = float(np.percentile(np.delete(steps, n - 1), 99))
    jump = float(steps[n - 1])
    m = int(RATE * level_ms / 1000)
    return jump, typical, rms(mono[-m:]), rms(mono[:m])


def tail_db(x):
    level = np.max(np.abs(x), axis=1)
    w = int(0.05 * RATE)
    if len(level) < 2 * w:
        return -99.0
    windows = np.sqrt(np.mean(level[: len(level) // w * w].reshape(-1, w) ** 2, axis=1))
    return 20 * math.log10(rms(level[-w:]) / (windows.max() + 1e-20) + 1e-20)


def evenness(x):
    """Range of the 3 s loudness over one pass of the loop (wrapped, as it plays)."""
    wrapped = np.concatenate([x, x[: 3 * RATE]])
    values = loudness.short_term(wrapped, RATE)[: max(1, len(x) // RATE)]
    return float(values.max() - values.min())


def check(path):
    x = decode(path)
    stem = path.stem
    loops = stem in LOOPS
    family, channel, _ = family_of(stem)
    target = heard_target(stem)
    peak = 20 * math.log10(np.max(np.abs(x)) + 1e-20)
    heard = loudness.integrated(x, RATE) + 20 * math.log10(DEFAULT_VOLUME[channel])
    low = loudness.below_hearing(x, RATE)
    dc = loudness.dc_offset(x)
    notes = []
    if peak >= CLIP_DB:
        notes.append("CLIPS")
    if abs(heard - target) > TOLERANCE:
        notes.append(f"OFF TARGET ({target:+.1f})")
    if low > LOW_SHARE:
        notes.append(f"INAUDIBLE ({100 * low:.0f}% under 20 Hz)")
    if dc > DC_LIMIT:
        notes.append(f"DC ({dc:.3f})")
    if loops:
        jump, typical, end, start = seam(x, MUSIC_LEVEL_MS if channel == "music" else SEAM_LEVEL_MS)
        notes.append(f"join {jump:.4f}/{typical:.4f} levels {end:.3f}/{start:.3f}")
        if jump > typical * 1.5 + 1e-3 or abs(20 * math.log10((end + 1e-6) / (start + 1e-6))) > 3:
            notes.append("SEAM")
        if np.max(np.abs(x[0])) > EDGE_LEVEL:
            notes.append("CLICK")
    else:
        if max(np.max(np.abs(x[0])), np.max(np.abs(x[-1]))) > EDGE_LEVEL:
            notes.append("CLICK")
        tail = tail_db(x)
        if tail > TAIL_DB:
            notes.append(f"NO TAIL ({tail:.0f} dB)")
    if stem in AMBIENCE:
        shortest, widest = AMBIENCE[stem]
        wander = evenness(x)
        notes.append(f"wanders {wander:.1f} LU")
        if len(x) / RATE < shortest:
            notes.append("SHORT")
        if wander > widest:
            notes.append("UNEVEN")
    return stem, family, len(x) / RATE, peak, heard, low, dc, notes


def main():
    folder = Path(sys.argv[1])
    paths = sorted(folder.glob("*.ogg"))
    from multiprocessing import Pool

    with Pool(3) as pool:
        results = pool.map(check, paths)
    faults = 0
    measured = {}
    print(f"{'file':28s} {'length':>8s} {'peak':>6s} {'heard':>6s} {'<20Hz':>6s} {'dc':>6s}  notes")
    for stem, family, length, peak, heard, low, dc, notes in results:
        measured.setdefault(family, []).append(heard)
        bad = any(n.split(" ")[0].isupper() and n.split(" ")[0] not in ("join",) for n in notes)
        faults += bad
        print(f"{stem:28s} {length:7.2f}s {peak:6.1f} {heard:6.1f} {100 * low:5.1f}% {dc:6.3f}  {' '.join(notes)}")
    print()
    print(f"{'family':20s} {'target':>7s} {'files':>5s} {'quietest':>9s} {'mean':>6s} {'loudest':>8s}  (LUFS as heard)")
    for name, _, _, target in FAMILIES:
        values = measured.get(name)
        if values:
            print(f"{name:20s} {target:7.1f} {len(values):5d} {min(values):9.1f} {np.mean(values):6.1f} {max(values):8.1f}")
    print(f"{faults} file(s) with faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
