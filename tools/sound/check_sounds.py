"""Measures every Ogg file of a folder and holds the set to its levels.

Usage: check_sounds.py DIR [LOOP_NAME...]

One line a file: length, peak and RMS as sox's stats gives them, and the loudness of its loud part
(the mean power of the 50 ms windows within 20 dB of the loudest one). Faults, each upper case:
CLIPS (peak at or above -0.3 dBFS), SILENT, CLICK AT AN END (a file that does not loop starts or ends
away from silence), SEAM (a loop whose last milliseconds do not run on into its first) and, per
family, UNEVEN (loudness further apart than the family allows). Exits 1 on any fault.
Needs sox and the Python standard library only.
"""

import array
import math
import re
import subprocess
import sys
import warnings
from pathlib import Path

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

CLIP_DB = -0.3
SILENT_DB = -45
END_LEVEL = 0.02  # of full scale, for the first and last sample of a sound that does not loop
SEAM_MS = 5  # the steps compared at the join of a loop
SEAM_LEVEL_MS = 50  # the levels compared on either side of it
LOUDNESS_RATE = 22050

# Families whose members must sound alike in loudness, and the spread in dB that each allows.
# Variants of one sound (stem_1, stem_2 ...) form a family of their own with VARIANT_SPREAD.
VARIANT_SPREAD = 3.0
FAMILIES = [
    ("music", re.compile(r"music_"), 3.0),
    ("stings", re.compile(r"sting_"), 3.0),
    ("rain and wind", re.compile(r"ambient_"), 9.0),  # light to heavy rain grows on purpose
    ("death screams", re.compile(r"death_"), 3.0),
    ("silenced firearms", re.compile(r"gun_.*_silenced"), 3.0),
    ("firearms", re.compile(r"gun_"), 6.0),
    ("melee", re.compile(r"melee_|wood_chop"), 6.0),
    ("zombies", re.compile(r"horde_|brute_|screamer_|puker_|zombies_"), 6.0),
    ("dogs", re.compile(r"dog_"), 6.0),
    ("interface", re.compile(r"ui_|item_|building_|out_of_ammo"), 6.0),
    ("eating and healing", re.compile(r"eat_|drink|pills|medkit|adrenaline|addiction"), 6.0),
    ("radio and alarms", re.compile(r"radio_|alarm_"), 6.0),
    ("car loops", re.compile(r"car_engine$|car_engine_electric|car_inside"), 3.0),
    ("vehicles", re.compile(r"car_|plane_|chopper"), 6.0),
    ("explosions", re.compile(r".*_explosion"), 6.0),
    ("throws and mines", re.compile(r"grenade_|molotov_|mine_"), 3.0),
    ("steps", re.compile(r"step"), 3.0),
]


def stats(path):
    out = subprocess.run(["sox", str(path), "-n", "stats"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        match = re.match(r"(\S.*?)\s{2,}(-?[\d.]+|-inf)", line)
        if match:
            values[match.group(1)] = float(match.group(2).replace("-inf", "-999"))
    return values


def rate_of(path):
    return int(subprocess.run(["soxi", "-r", str(path)], check=True, capture_output=True, text=True).stdout)


def decode(path, rate=None):
    """Mono signed 16-bit samples, at the file's own rate unless one is given."""
    command = ["sox", "-D", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1"]
    if rate:
        command += ["-r", str(rate)]
    raw = subprocess.run(command + ["-"], check=True, capture_output=True).stdout
    samples = array.array("h")
    samples.frombytes(raw[: len(raw) // 2 * 2])
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def loudness_db(samples, rate):
    window = int(rate * 0.05)
    raw = samples.tobytes()
    powers = [audioop.rms(raw[i : i + 2 * window], 2) ** 2 for i in range(0, len(raw) - 2 * window + 1, 2 * window)]
    if not powers:
        powers = [audioop.rms(raw, 2) ** 2]
    gate = max(powers) * 10 ** (-20 / 10)
    loud = [p for p in powers if p >= gate] or [0]
    return 10 * math.log10(sum(loud) / len(loud) / 32768**2 + 1e-12)


def seam(samples, rate):
    """How far the join of a loop stands out: the step across it against the steps near it.

    The last and first SEAM_MS milliseconds are laid end to first and the jump at the join is set
    against the 99th percentile of the steps within them; the levels of the last and first
    SEAM_LEVEL_MS milliseconds are set against each other."""
    n = max(2, int(rate * SEAM_MS / 1000))
    tail, head = samples[-n:], samples[:n]
    m = max(n, int(rate * SEAM_LEVEL_MS / 1000))
    joined = list(tail) + list(head)
    steps = sorted(abs(b - a) for a, b in zip(joined, joined[1:]))
    typical = steps[int(0.99 * (len(steps) - 1))] / 32768
    jump = abs(head[0] - tail[-1]) / 32768
    level = lambda part: math.sqrt(sum(s * s for s in part) / len(part)) / 32768
    return jump, typical, level(samples[-m:]), level(samples[:m])


def family_of(stem):
    variant = re.fullmatch(r"(.+)_(\d+)", stem)
    groups = []
    if variant:
        groups.append((f"{variant.group(1)}_N", VARIANT_SPREAD))
    for name, pattern, spread in FAMILIES:
        if pattern.match(stem):
            groups.append((name, spread))
            break
    return groups


def main():
    folder = Path(sys.argv[1])
    loops = set(sys.argv[2:])
    faults = 0
    loudness = {}
    print(f"{'file':28s} {'length':>8s} {'peak':>7s} {'rms':>7s} {'loud':>7s}  notes")
    for path in sorted(folder.glob("*.ogg")):
        s = stats(path)
        peak, rms = s.get("Pk lev dB", 0.0), s.get("RMS lev dB", -999.0)
        length = s.get("Length s", 0.0)
        loud = loudness_db(decode(path, LOUDNESS_RATE), LOUDNESS_RATE)
        loudness[path.stem] = loud
        notes = []
        if peak >= CLIP_DB:
            notes.append("CLIPS")
        if rms < SILENT_DB:
            notes.append("SILENT")
        if path.stem in loops:
            jump, typical, end_level, start_level = seam(decode(path), rate_of(path))
            notes.append(f"seam {jump:.4f} (steps {typical:.4f}, levels {end_level:.3f}/{start_level:.3f})")
            if jump > typical * 1.5 + 1e-3 or abs(20 * math.log10((end_level + 1e-6) / (start_level + 1e-6))) > 3:
                notes.append("SEAM")
        else:
            full = decode(path)
            if abs(full[0]) / 32768 > END_LEVEL or abs(full[-1]) / 32768 > END_LEVEL:
                notes.append("CLICK AT AN END")
        faults += any(n.isupper() for n in notes)
        print(f"{path.stem:28s} {length:7.2f}s {peak:6.1f}  {rms:6.1f}  {loud:6.1f}  {' '.join(notes)}")

    print()
    print(f"{'family':28s} {'files':>5s} {'quietest':>9s} {'loudest':>8s} {'spread':>7s}")
    families = {}
    for stem, loud in loudness.items():
        for name, spread in family_of(stem):
            families.setdefault((name, spread), []).append(loud)
    for (name, allowed), values in sorted(families.items()):
        if len(values) < 2:
            continue
        spread = max(values) - min(values)
        bad = spread > allowed
        faults += bad
        print(f"{name:28s} {len(values):5d} {min(values):9.1f} {max(values):8.1f} {spread:7.1f}"
              f"{'  UNEVEN (allows %.0f)' % allowed if bad else ''}")
    print(f"{faults} fault(s)")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
