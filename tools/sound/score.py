"""Scores as note lists, rendered through FluidSynth with a General MIDI sound font.

A score is a tempo and a list of notes (start beat, length in beats, channel, key, velocity) with one
instrument a channel; channel 9 is the drum kit.
"""

import ctypes
import ctypes.util
import os
from dataclasses import dataclass, field

import numpy as np

SR = 44100
SOUND_FONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"]


@dataclass
class Score:
    tempo: float  # beats a minute
    programs: dict = field(default_factory=dict)  # channel -> General MIDI program
    volumes: dict = field(default_factory=dict)  # channel -> controller 7 value
    reverb: dict = field(default_factory=dict)  # channel -> controller 91 value
    pans: dict = field(default_factory=dict)  # channel -> controller 10 value
    notes: list = field(default_factory=list)  # (beat, beats, channel, key, velocity)
    tempo_curve: list = field(default_factory=list)  # (from beat, factor) slowing towards the end
    loop_beats: float = 0  # for a piece that loops, the beat at which it starts again

    def note(self, beat, beats, channel, key, velocity):
        if 0 <= key < 128 and velocity > 0:
            self.notes.append((beat, beats, channel, int(key), int(max(1, min(127, velocity)))))

    def seconds_at(self, beat):
        """Time of a beat; after each (from, factor) mark the beats last `factor` times longer."""
        spb = 60.0 / self.tempo
        marks = sorted(self.tempo_curve)
        t, last, factor = 0.0, 0.0, 1.0
        for start, f in marks:
            if beat <= start:
                break
            t += (start - last) * spb * factor
            last, factor = start, f
        return t + (beat - last) * spb * factor


def _library():
    lib = ctypes.CDLL(ctypes.util.find_library("fluidsynth") or "libfluidsynth.so.3")
    p, i, d, s = ctypes.c_void_p, ctypes.c_int, ctypes.c_double, ctypes.c_char_p
    sig = {
        "new_fluid_settings": (p, []),
        "new_fluid_synth": (p, [p]),
        "delete_fluid_synth": (None, [p]),
        "delete_fluid_settings": (None, [p]),
        "fluid_settings_setnum": (i, [p, s, d]),
        "fluid_settings_setint": (i, [p, s, i]),
        "fluid_synth_sfload": (i, [p, s, i]),
        "fluid_synth_program_change": (i, [p, i, i]),
        "fluid_synth_cc": (i, [p, i, i, i]),
        "fluid_synth_noteon": (i, [p, i, i, i]),
        "fluid_synth_noteoff": (i, [p, i, i]),
        "fluid_synth_write_float": (i, [p, i, p, i, i, p, i, i]),
    }
    for name, (res, args) in sig.items():
        fn = getattr(lib, name)
        fn.restype, fn.argtypes = res, args
    return lib


def render(score, rng, tail_seconds=5.0):
    """Plays the score and returns a stereo float array (n, 2)."""
    fs = _library()
    settings = fs.new_fluid_settings()
    fs.fluid_settings_setnum(settings, b"synth.sample-rate", float(SR))
    fs.fluid_settings_setnum(settings, b"synth.gain", 0.5)
    fs.fluid_settings_setint(settings, b"synth.polyphony", 256)
    fs.fluid_settings_setnum(settings, b"synth.reverb.room-size", 0.85)
    fs.fluid_settings_setnum(settings, b"synth.reverb.damp", 0.4)
    fs.fluid_settings_setnum(settings, b"synth.reverb.width", 1.0)
    fs.fluid_settings_setnum(settings, b"synth.reverb.level", 0.8)
    synth = fs.new_fluid_synth(settings)
    font = next(f for f in SOUND_FONTS if os.path.exists(f))
    if fs.fluid_synth_sfload(synth, font.encode(), 1) < 0:
        raise RuntimeError("cannot load the sound font " + font)
    for ch, prog in score.programs.items():
        fs.fluid_synth_program_change(synth, ch, prog)
    for ch in range(16):
        fs.fluid_synth_cc(synth, ch, 7, score.volumes.get(ch, 100))
        fs.fluid_synth_cc(synth, ch, 91, score.reverb.get(ch, 70))
        fs.fluid_synth_cc(synth, ch, 10, score.pans.get(ch, 64))

    events = []
    for beat, beats, ch, key, vel in score.notes:
        jitter = rng.normal(0, 0.006) if ch != 9 else rng.normal(0, 0.003)
        on = max(0.0, score.seconds_at(beat) + jitter)
        off = score.seconds_at(beat + beats)
        events.append((int(on * SR), 1, ch, key, vel))
        events.append((max(int(off * SR), int(on * SR) + 1), 0, ch, key, 0))
    events.sort(key=lambda e: (e[0], e[1]))
    total = (events[-1][0] if events else 0) + int(tail_seconds * SR)
    left = np.zeros(total, dtype=np.float32)
    right = np.zeros(total, dtype=np.float32)

    pos = 0

    def write_until(target):
        nonlocal pos
        while pos < target:
            k = min(4096, target - pos)
            fs.fluid_synth_write_float(synth, k, left.ctypes.data + pos * 4, 0, 1, right.ctypes.data + pos * 4, 0, 1)
            pos += k

    sounding = {}  # a key struck again before its release keeps sounding until its last release
    for at, kind, ch, key, vel in events:
        write_until(at)
        if kind:
            fs.fluid_synth_noteon(synth, ch, key, vel)
            sounding[(ch, key)] = sounding.get((ch, key), 0) + 1
        else:
            sounding[(ch, key)] -= 1
            if sounding[(ch, key)] == 0:
                fs.fluid_synth_noteoff(synth, ch, key)
    write_until(total)
    fs.delete_fluid_synth(synth)
    fs.delete_fluid_settings(settings)
    return np.stack([left, right], axis=1).astype(float)
