"""Measures every Ogg file of a folder: length, peak and RMS; flags clipping, silence and loop seams.

Usage: check_sounds.py DIR [LOOP_NAME...]   (prints one line a file, exits 1 on a fault)
"""

import subprocess
import sys
from pathlib import Path

import numpy as np


def decode(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "float", "-b", "32", "-c", "1", "-r", "44100", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4")


def main():
    folder = Path(sys.argv[1])
    loops = set(sys.argv[2:])
    faults = 0
    for path in sorted(folder.glob("*.ogg")):
        x = decode(path)
        peak = float(np.max(np.abs(x)))
        rms = float(np.sqrt(np.mean(x**2)))
        db = 20 * np.log10(max(rms, 1e-9))
        notes = []
        if peak >= 0.99:
            notes.append("CLIPS")
        if db < -45:
            notes.append("SILENT")
        if path.stem in loops:
            # the step from the last sample to the first must look like any other step
            seam = abs(float(x[0]) - float(x[-1]))
            typical = float(np.percentile(np.abs(np.diff(x)), 99))
            notes.append(f"seam {seam:.4f} (p99 step {typical:.4f})")
            if seam > typical * 1.5 + 1e-3:
                notes.append("SEAM")
        else:
            if abs(x[0]) > 0.02 or abs(x[-1]) > 0.02:
                notes.append("CLICK AT AN END")
        bad = any(n.isupper() for n in notes)
        faults += bad
        print(f"{path.stem:32s} {len(x) / 44100:7.2f} s  peak {peak:5.3f}  rms {db:6.1f} dB  {' '.join(notes)}")
    print(f"{faults} fault(s)")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
