"""Mastering of every made file: the DC and the inaudible lows taken out, a tail that decays, a loop
that starts on a quiet sample, the loudness of its family, and peaks held under -1 dBFS."""

import numpy as np
from scipy.ndimage import minimum_filter1d, uniform_filter1d

import loudness
from synth import SR, edges, highpass

CEILING = 0.89  # -1 dBFS
LOW_CUT = 30.0  # Hz: under it nothing is heard on speakers or headphones


def limit(x, loops, window=0.01):
    """Lowers the gain around each peak over the ceiling, smoothly and never above what it needs."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    wanted = np.minimum(1.0, CEILING / np.maximum(level, 1e-9))
    if wanted.min() >= 1:
        return x
    reach = max(1, int(window * SR))
    mode = "wrap" if loops else "nearest"
    gain = uniform_filter1d(minimum_filter1d(wanted, 2 * reach + 1, mode=mode), reach, mode=mode)
    gain = np.minimum(gain, wanted)  # rounding at the edges of a dip
    return x * (gain if x.ndim == 1 else gain[:, None])


def as_heard(x):
    """A mono file plays on both sides of the stereo mix."""
    return np.stack([x, x], axis=1) if x.ndim == 1 else x


def decay_tail(x, quiet_db=-45.0, seconds=0.3):
    """A sound that ends while it still sounds gets a fade that lets it die away."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    w = int(0.05 * SR)
    if len(x) < 4 * w:
        return x
    windows = np.sqrt(np.mean(level[: len(level) // w * w].reshape(-1, w) ** 2, axis=1))
    end = np.sqrt(np.mean(level[-w:] ** 2))
    if 20 * np.log10(end / windows.max() + 1e-12) < quiet_db:
        return x
    k = min(len(x) // 3, int(seconds * SR))
    ramp = np.linspace(1, 0, k) ** 3
    x = x.copy()
    x[-k:] *= ramp if x.ndim == 1 else ramp[:, None]
    return x


def quiet_start(x, within=None):
    """Turns a loop round so that it starts at a low moment on a sample near zero. A piece of music keeps
    its beat: it only moves to the quietest sample of its first `within` seconds."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    if within:
        level = np.abs(x[: int(within * SR)]) if x.ndim == 1 else np.max(np.abs(x[: int(within * SR)]), axis=1)
        return np.roll(x, -int(np.argmin(level)), axis=0)
    w = int(0.05 * SR)
    envelope = uniform_filter1d(mono**2, w, mode="wrap")
    candidates = np.argsort(envelope)[: max(1, len(mono) // 200)]
    step = np.abs(np.roll(mono, -1) - mono)
    best = candidates[np.argmin(np.abs(mono[candidates]) + step[candidates])]
    return np.roll(x, -int(best), axis=0)


def master(x, target_lufs, loops, music=False):
    x = np.asarray(x, dtype=float)
    x = highpass(x, LOW_CUT, 4, circular=loops) if x.ndim == 1 else np.stack(
        [highpass(x[:, c], LOW_CUT, 4, circular=loops) for c in range(x.shape[1])], axis=1)
    x = x - np.mean(x, axis=0)
    if loops:
        x = quiet_start(x, 0.03 if music else None)
    else:
        x = edges(decay_tail(x), 0.004, 0.03)
    gain = 10 ** ((target_lufs - loudness.integrated(as_heard(x), SR)) / 20)
    for _ in range(6):
        y = limit(x * gain, loops)
        error = target_lufs - loudness.integrated(as_heard(y), SR)
        if abs(error) < 0.05:
            break
        gain *= 10 ** (error / 20)
    if not loops:
        y = edges(y, 0.004, 0.03)
    return y - np.mean(y, axis=0)
