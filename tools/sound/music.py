"""The game's music: the menu's track, four game tracks, the brute's track and three stings.

Each piece is composed here from a key, a chord progression, a form and its instruments; the melody
grows from a two-bar motif that is repeated, answered and brought to a cadence. Seeds fix every
choice, so the pieces come out the same each time.
"""

import numpy as np

from score import Score

MODES = {
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}

# General MIDI programs used below
PIANO, CELESTA, NYLON, CLEAN_GUITAR, FINGER_BASS, CONTRABASS, CELLO, VIOLIN = 0, 8, 24, 27, 33, 43, 42, 40
STRINGS, SLOW_STRINGS, TREMOLO, PIZZICATO, HARP, TIMPANI, CHOIR = 48, 49, 44, 45, 46, 47, 52
HORN, BRASS, OBOE, ENGLISH_HORN, CLARINET, FLUTE, WHISTLE, WARM_PAD, HALO_PAD, TAIKO = (
    60, 61, 68, 69, 71, 73, 78, 89, 94, 116)

MEL, COUNTER, PAD, ARP, BASS, EXTRA, DRUMS = 0, 1, 2, 3, 4, 5, 9


class Key:
    def __init__(self, root, mode):
        self.root, self.scale = root, MODES[mode]

    def pitch(self, degree, octave_shift=0):
        octave, step = divmod(degree, 7)
        return self.root + 12 * (octave + octave_shift) + self.scale[step]

    def chord(self, degree, seventh=False):
        tones = [degree, degree + 2, degree + 4] + ([degree + 6] if seventh else [])
        return tones


# ---------------------------------------------------------------- melody

RHYTHMS_4 = [
    [1, 1, 2], [1.5, 0.5, 2], [2, 1, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 1, 2], [3, 1], [1, 1, 1, 1],
    [2, 2], [1.5, 0.5, 1, 1], [-1, 1, 1, 1],
]
RHYTHMS_3 = [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [3], [1, 2], [-1, 1, 1]]


def nearest_chord_tone(current, chord):
    candidates = [c + 7 * o for c in chord for o in range(-2, 3)]
    return min(candidates, key=lambda c: (abs(c - current), c))


def next_chord_tone(rng, current, chord, pull):
    """A nearby chord tone, rarely the same note again, leaning towards the middle of the range."""
    tones = [c + 7 * o for c in chord for o in range(-3, 4)]
    near = [c for c in tones if abs(c - current) <= 4]
    weights = np.array([(0.25 if c == current else 1.0 / abs(c - current)) * (1.6 if np.sign(c - current) == pull else 1)
                        for c in near])
    return int(rng.choice(near, p=weights / weights.sum()))


def motif(rng, bars, bpb, chords, start, low, high):
    """A short melody as (beat offset, beats, degree or None for a rest)."""
    rhythms = RHYTHMS_4 if bpb == 4 else RHYTHMS_3
    notes, cur = [], start
    for bar in range(bars):
        pattern = rhythms[rng.integers(len(rhythms))]
        beat = 0.0
        for i, dur in enumerate(pattern):
            if dur < 0:
                notes.append((bar * bpb + beat, -dur, None))
                beat += -dur
                continue
            strong = beat == 0 or (bpb == 4 and beat == 2)
            pull = 1 if cur < (low + high) / 2 - 2 else -1 if cur > (low + high) / 2 + 2 else 0
            if strong:
                cur = next_chord_tone(rng, cur, chords[bar], pull)
            else:
                cur += pull + (rng.choice([-2, -1, -1, 1, 1, 2]) if rng.random() < 0.85 else rng.choice([-4, -3, 3, 4]))
            if cur < low or cur > high:  # turn back at the edges of the range
                cur = 2 * low - cur if cur < low else 2 * high - cur
            notes.append((bar * bpb + beat, dur, cur))
            beat += dur
    return notes


def shift_to_chords(notes, bpb, old_chords, new_chords):
    """The same motif moved so that it sits on other chords (a sequence)."""
    out = []
    for beat, dur, deg in notes:
        bar = int(beat // bpb)
        if deg is None:
            out.append((beat, dur, None))
            continue
        out.append((beat, dur, deg + (new_chords[bar][0] - old_chords[bar][0] + 3) % 7 - 3))
    return out


def cadence(rng, bars, bpb, chords, start, low, high):
    notes = motif(rng, bars, bpb, chords, start, low, high)
    last_bar = (bars - 1) * bpb
    notes = [n for n in notes if n[0] < last_bar]
    prev = next((d for _, _, d in reversed(notes) if d is not None), start)
    notes.append((last_bar, bpb, nearest_chord_tone(prev, [chords[-1][0], chords[-1][1]])))
    return notes


def phrase(rng, prog, bpb, low, high, start):
    """Eight bars: motif, its sequence, a new pair of bars and a cadence."""
    chords = [[c[0], c[0] + 2, c[0] + 4] for c in prog]
    a = motif(rng, 2, bpb, chords[0:2], start, low, high)
    b = shift_to_chords(a, bpb, chords[0:2], chords[2:4])
    b = [(t + 2 * bpb, d, None if g is None else int(np.clip(g, low, high))) for t, d, g in b]
    c = motif(rng, 2, bpb, chords[4:6], b[-1][2] or start, low, high)
    c = [(t + 4 * bpb, d, g) for t, d, g in c]
    last = next((g for _, _, g in reversed(c) if g is not None), start)
    e = cadence(rng, 2, bpb, chords[6:8], last, low, high)
    e = [(t + 6 * bpb, d, g) for t, d, g in e]
    return a + b + c + e


# ---------------------------------------------------------------- accompaniment


def put_melody(score, key, notes, at, channel, octave, vel, legato=0.95, swell=True):
    span = max(t for t, _, _ in notes) + 1
    for t, d, g in notes:
        if g is None:
            continue
        shape = 0.85 + 0.25 * np.sin(np.pi * t / span) if swell else 1.0
        score.note(at + t, d * legato, channel, key.pitch(g, octave), vel * shape)


def put_pad(score, key, chords, at, bpb, channel, octave, vel, seventh=False):
    """Held chords, voiced with the root on top so that they stay clear of the bass."""
    for bar, ch in enumerate(chords):
        d = ch[0]
        for g in [d + 2, d + 4, d + 7] + ([d + 6] if seventh else []):
            score.note(at + bar * bpb, bpb * 1.02, channel, key.pitch(g, octave), vel)


def put_bass(score, key, chords, at, bpb, channel, octave, vel, pattern="long"):
    for bar, ch in enumerate(chords):
        root = key.pitch(ch[0], octave)
        b = at + bar * bpb
        if pattern == "long":
            score.note(b, bpb, channel, root, vel)
        elif pattern == "pulse":
            for k in range(bpb):
                score.note(b + k, 0.9, channel, root, vel * (1 if k == 0 else 0.75))
        elif pattern == "root_fifth":
            score.note(b, bpb / 2, channel, root, vel)
            score.note(b + bpb / 2, bpb / 2, channel, key.pitch(ch[0] + 4, octave), vel * 0.8)
        elif pattern == "ostinato":
            for k in range(bpb * 2):
                score.note(b + k / 2, 0.4, channel, root + (12 if k % 4 == 3 else 0), vel * (1 if k % 2 == 0 else 0.7))


def put_arp(score, key, chords, at, bpb, channel, octave, vel, shape=(0, 1, 2, 3, 2, 1), step=0.5):
    for bar, ch in enumerate(chords):
        tones = key.chord(ch[0]) + [ch[0] + 7, ch[0] + 9]
        k, t = 0, 0.0
        while t < bpb - 1e-6:
            g = tones[shape[k % len(shape)]]
            score.note(at + bar * bpb + t, step * 2.5, channel, key.pitch(g, octave), vel * (1 if t == 0 else 0.8))
            t += step
            k += 1


def put_drums(score, at, bars, bpb, style, vel):
    for bar in range(bars):
        b = at + bar * bpb
        if style == "heartbeat":
            score.note(b, 0.3, DRUMS, 36, vel)
            score.note(b + 0.35, 0.3, DRUMS, 36, vel * 0.7)
        elif style == "soft":
            score.note(b, 0.5, DRUMS, 36, vel)
            score.note(b + bpb / 2, 0.5, DRUMS, 37 if bpb == 4 else 36, vel * 0.6)
            for k in range(bpb * 2):
                score.note(b + k / 2, 0.2, DRUMS, 42, vel * (0.45 if k % 2 else 0.6))
        elif style == "toms":
            score.note(b, 0.5, DRUMS, 41, vel)
            if bar % 2 == 1:
                score.note(b + bpb - 1, 0.5, DRUMS, 43, vel * 0.8)
                score.note(b + bpb - 0.5, 0.5, DRUMS, 45, vel * 0.8)
        elif style == "war":
            for k, (t, n, g) in enumerate([(0, 41, 1), (0.75, 41, 0.6), (1, 38, 0.8), (2, 41, 1), (2.5, 43, 0.8),
                                            (3, 38, 0.9), (3.5, 38, 0.6)]):
                score.note(b + t, 0.3, DRUMS, n, vel * g)
            if bar % 4 == 0:
                score.note(b, 2, DRUMS, 49, vel * 0.7)


# ---------------------------------------------------------------- pieces


def compose(seed, key, tempo, bpb, progs, form, instruments, mel_range=(5, 14), drums=None, bass_pattern="long",
            arp_shape=(0, 1, 2, 3, 2, 1), arp_step=0.5, volumes=None, extra=None, bass_octave=-1, loops=False):
    """Builds a piece from sections; each section is (progression index, roles, velocity).

    A piece that loops has no ending: its last bar runs on into its first, and `loop_beats` says where."""
    rng = np.random.default_rng(seed)
    s = Score(tempo=tempo, programs=instruments, volumes=volumes or {})
    s.pans = {MEL: 58, COUNTER: 74, PAD: 64, ARP: 44, BASS: 64, EXTRA: 84}
    s.reverb = {MEL: 60, COUNTER: 70, PAD: 90, ARP: 70, BASS: 40, EXTRA: 90, DRUMS: 50}
    at = 0.0
    melodies = {}
    for prog_index, roles, vel in form:
        prog = [(d,) for d in progs[prog_index]]
        bars = len(prog)
        if "pad" in roles:
            put_pad(s, key, prog, at, bpb, PAD, 0, vel * 0.55, seventh="pad7" in roles)
        if "bass" in roles:
            put_bass(s, key, prog, at, bpb, BASS, bass_octave, vel * 0.8, bass_pattern)
        if "arp" in roles:
            put_arp(s, key, prog, at, bpb, ARP, 1, vel * 0.75, arp_shape, arp_step)
        for role, channel, octave in (("mel", MEL, 1), ("counter", COUNTER, 0)):
            if role in roles:
                k = (prog_index, role)
                if k not in melodies or rng.random() < 0.35:
                    melodies[k] = phrase(rng, prog, bpb, *mel_range, start=mel_range[0] + 4)
                put_melody(s, key, melodies[k], at, channel, octave if role == "mel" else 0, vel)
        if "drums" in roles and drums:
            put_drums(s, at, bars, bpb, drums, vel * 0.7)
        if "extra" in roles and extra:
            extra(s, key, prog, at, bpb, vel)
        at += bars * bpb
    if loops:
        s.loop_beats = at
        return s
    # ending: a slowing cadence to the tonic held under a fading chord
    s.tempo_curve = [(at - 2 * bpb, 1.15), (at - bpb, 1.35)]
    final = [(0,)]
    put_pad(s, key, final * 2, at, bpb, PAD, 0, 50)
    put_bass(s, key, final, at, 2 * bpb, BASS, -1, 60, "long")
    s.note(at, 2 * bpb, MEL, key.pitch(7, 1), 55)
    for i, g in enumerate(key.chord(0) + [7]):
        s.note(at + i * 0.25, 2 * bpb, ARP, key.pitch(g, 1), 45)
    return s


def timpani_rolls(s, key, prog, at, bpb, vel):
    for bar in range(0, len(prog), 2):
        for k in range(8):
            s.note(at + bar * bpb + bpb - 1 + k / 8, 0.2, EXTRA, key.pitch(0, -1), vel * (0.3 + k * 0.06))


def brass_stabs(s, key, prog, at, bpb, vel):
    for bar, ch in enumerate(prog):
        for g in key.chord(ch[0]):
            s.note(at + bar * bpb, 0.6, EXTRA, key.pitch(g, 0), vel * 0.9)
            if bar % 2 == 1:
                s.note(at + bar * bpb + 2.5, 0.4, EXTRA, key.pitch(g, 0), vel * 0.7)


def music_menu():
    key = Key(50, "aeolian")  # D minor
    progs = [[0, 5, 2, 6, 0, 5, 3, 4], [3, 0, 5, 6, 3, 0, 4, 4]]
    form = [(0, {"pad", "arp"}, 60), (0, {"pad", "arp", "bass", "mel"}, 70), (1, {"pad", "bass", "counter", "arp"}, 72),
            (0, {"pad", "arp", "bass", "mel", "counter"}, 80), (1, {"pad", "bass", "mel"}, 66)]
    return compose(11, key, 66, 4, progs, form,
                   {MEL: PIANO, COUNTER: CELLO, PAD: SLOW_STRINGS, ARP: HARP, BASS: CONTRABASS}, loops=True)


def music_game_1():
    key = Key(45, "aeolian")  # A minor
    progs = [[0, 0, 5, 5, 3, 3, 4, 4], [5, 6, 0, 0, 3, 5, 4, 4]]
    form = [(0, {"pad", "arp"}, 55), (0, {"pad", "arp", "bass", "mel"}, 68), (1, {"pad", "arp", "bass", "mel"}, 74),
            (1, {"pad", "bass", "counter"}, 66), (0, {"pad", "arp", "bass", "mel", "counter"}, 76)]
    return compose(21, key, 72, 4, progs, form,
                   {MEL: OBOE, COUNTER: CLARINET, PAD: STRINGS, ARP: NYLON, BASS: CONTRABASS},
                   arp_shape=(0, 2, 1, 3, 1, 2, 0, 2))


def music_game_2():
    key = Key(40, "phrygian")  # E phrygian, in three
    progs = [[0, 1, 0, 6, 5, 1, 0, 0], [3, 2, 1, 0, 5, 6, 1, 0]]
    form = [(0, {"pad", "bass"}, 55), (0, {"pad", "bass", "mel", "extra"}, 66), (1, {"pad", "bass", "mel", "arp"}, 72),
            (0, {"pad", "bass", "counter", "arp"}, 70), (1, {"pad", "bass", "mel", "counter", "extra"}, 78),
            (0, {"pad", "mel"}, 60)]
    return compose(31, key, 60, 3, progs, form,
                   {MEL: HORN, COUNTER: ENGLISH_HORN, PAD: WARM_PAD, ARP: PIANO, BASS: CELLO, EXTRA: TIMPANI},
                   mel_range=(3, 12), arp_shape=(0, 1, 2), arp_step=1.0, extra=timpani_rolls)


def music_game_3():
    key = Key(48, "dorian")  # C dorian
    progs = [[0, 3, 0, 3, 6, 3, 4, 0], [2, 3, 6, 0, 2, 3, 4, 4]]
    form = [(0, {"pad", "arp", "drums"}, 55), (0, {"pad", "arp", "bass", "mel", "drums"}, 70),
            (1, {"pad", "arp", "bass", "mel", "drums"}, 74), (0, {"pad", "bass", "counter", "arp"}, 64),
            (1, {"pad", "arp", "bass", "mel", "counter", "drums"}, 78), (0, {"pad", "arp", "mel"}, 60)]
    return compose(41, key, 80, 4, progs, form,
                   {MEL: FLUTE, COUNTER: VIOLIN, PAD: HALO_PAD, ARP: CLEAN_GUITAR, BASS: FINGER_BASS},
                   drums="soft", bass_pattern="root_fifth", arp_shape=(0, 1, 2, 1, 3, 1, 2, 1),
                   volumes={DRUMS: 70})


def music_game_4():
    key = Key(43, "harmonic")  # G harmonic minor
    progs = [[0, 3, 5, 4, 0, 3, 1, 4], [5, 3, 0, 4, 5, 2, 3, 4]]
    form = [(0, {"pad", "arp"}, 55), (0, {"pad", "arp", "bass", "mel", "drums"}, 66),
            (1, {"pad", "arp", "bass", "mel", "drums"}, 72), (1, {"pad", "bass", "counter"}, 62),
            (0, {"pad", "arp", "bass", "mel", "counter", "drums"}, 76)]
    return compose(51, key, 64, 4, progs, form,
                   {MEL: CELLO, COUNTER: VIOLIN, PAD: CHOIR, ARP: HARP, BASS: CONTRABASS},
                   mel_range=(0, 9), drums="toms", arp_shape=(0, 1, 2, 3, 4, 3, 2, 1), volumes={DRUMS: 80})


def music_brute():
    key = Key(42, "phrygian")  # F# phrygian, driving
    progs = [[0, 0, 1, 0, 0, 0, 6, 1], [5, 5, 1, 1, 3, 3, 1, 4]]
    # it loops while the brute closes in: it ends as it begins, so the repeat is one more bar of the chase
    form = [(0, {"bass", "drums", "pad", "extra"}, 85), (1, {"bass", "drums", "mel", "pad"}, 88),
            (0, {"bass", "drums", "mel", "extra", "pad"}, 95), (1, {"bass", "drums", "counter", "extra", "pad"}, 92),
            (0, {"bass", "drums", "mel", "counter", "extra", "pad"}, 100), (1, {"bass", "drums", "pad", "extra"}, 88)]
    return compose(61, key, 112, 4, progs, form,
                   {MEL: STRINGS, COUNTER: HORN, PAD: CHOIR, BASS: CELLO, EXTRA: BRASS},
                   mel_range=(2, 11), drums="war", bass_pattern="ostinato", extra=brass_stabs,
                   volumes={DRUMS: 120, BASS: 110, EXTRA: 85}, bass_octave=0, loops=True)


# ---------------------------------------------------------------- stings


def sting_bitten():
    """About 4 seconds: a shock chord, tremolo strings and a timpani hit."""
    s = Score(tempo=60, programs={0: TREMOLO, 1: BRASS, 2: TIMPANI, 3: STRINGS})
    for k in (38, 39, 44, 50, 51):
        s.note(0, 3.0, 0, k + 12, 100)
    for k in (26, 32, 38):
        s.note(0, 1.2, 1, k + 12, 110)
    s.note(0, 1.5, 2, 33, 127)
    s.note(0.02, 1.5, 9, 49, 90)
    for k in (62, 63):
        s.note(1.0, 2.0, 3, k, 70)
    s.reverb = {i: 90 for i in range(10)}
    return s


def sting_survivor_leaving():
    """About 7 seconds: a lonely piano phrase over strings, turning away."""
    key = Key(57, "aeolian")
    s = Score(tempo=72, programs={0: PIANO, 2: SLOW_STRINGS, 4: CELLO})
    line = [(0, 1, 4), (1, 1, 3), (2, 1, 2), (3, 0.5, 1), (3.5, 0.5, 2), (4, 2, 0), (4.5, 1.5, -1)]
    for t, d, g in line:
        s.note(t, d, 0, key.pitch(g + 7), 78)
    put_pad(s, key, [(5,), (3,)], 0, 2, 2, 0, 55)
    put_pad(s, key, [(0,)], 4, 3, 2, 0, 48)
    s.note(0, 4, 4, key.pitch(5, -1), 60)
    s.note(4, 3, 4, key.pitch(0, -1), 55)
    s.reverb = {0: 80, 2: 95, 4: 70}
    return s


def sting_survivor_dead():
    """About 12.5 seconds: a lament for strings, choir and cello."""
    key = Key(50, "aeolian")
    s = Score(tempo=60, programs={0: CELLO, 2: SLOW_STRINGS, 3: CHOIR, 4: CONTRABASS})
    prog = [(0,), (5,), (3,), (4,)]
    put_pad(s, key, prog, 0, 2.5, 2, 0, 60)
    put_pad(s, key, [(0,)], 10, 2.5, 2, 0, 50)
    put_pad(s, key, prog, 0, 2.5, 3, 0, 45)
    for i, ch in enumerate(prog + [(0,)]):
        s.note(i * 2.5, 2.5, 4, key.pitch(ch[0], -1), 60)
    line = [(0, 1.5, 4), (1.5, 1, 3), (2.5, 2, 2), (4.5, 0.5, 3), (5, 2.5, 5), (7.5, 1, 4), (8.5, 1.5, 6),
            (10, 2.4, 7)]
    for t, d, g in line:
        s.note(t, d, 0, key.pitch(g), 80)
    s.reverb = {0: 70, 2: 95, 3: 100, 4: 60}
    return s


# name: (builder, length in seconds for a sting, None for a track)
PIECES = {
    "music_menu": (music_menu, None),
    "music_game_1": (music_game_1, None),
    "music_game_2": (music_game_2, None),
    "music_game_3": (music_game_3, None),
    "music_game_4": (music_game_4, None),
    "music_brute": (music_brute, None),
    "sting_bitten": (sting_bitten, 4.0),
    "sting_survivor_leaving": (sting_survivor_leaving, 7.0),
    "sting_survivor_dead": (sting_survivor_dead, 12.5),
}
