"""Small sound synthesis kit: oscillators, noise, envelopes, filters, reverb and file output.

Everything works on mono numpy float arrays at 44.1 kHz; stereo is an (n, 2) array.
"""

import os
import subprocess
import tempfile
import wave
import zlib

import numpy as np

SR = 44100


def n_of(seconds):
    return int(round(seconds * SR))


def time_axis(seconds):
    return np.arange(n_of(seconds)) / SR


def rng_of(seed):
    return np.random.default_rng(seed)


# ---------------------------------------------------------------- noise


def white(seconds, rng):
    return rng.standard_normal(n_of(seconds))


def coloured(seconds, rng, slope_db_per_octave, periodic=False):
    """Noise with a spectral slope (-3 pink, -6 brown). Periodic noise loops without a seam."""
    n = n_of(seconds)
    spectrum = rng.standard_normal(n // 2 + 1) + 1j * rng.standard_normal(n // 2 + 1)
    f = np.fft.rfftfreq(n, 1 / SR)
    f[0] = f[1]
    spectrum *= (f / 1000.0) ** (slope_db_per_octave / 6.02)
    spectrum[0] = 0
    out = np.fft.irfft(spectrum, n)
    return out / (np.std(out) + 1e-12)


# ---------------------------------------------------------------- oscillators


def phase_of(freq, n=None):
    """Phase in cycles for a constant or per-sample frequency."""
    if np.isscalar(freq):
        return freq * np.arange(n) / SR
    return np.cumsum(freq) / SR


def sine(freq, seconds=None, phase0=0.0):
    n = None if seconds is None else n_of(seconds)
    return np.sin(2 * np.pi * (phase_of(freq, n) + phase0))


def saw(freq, seconds=None, partials=40):
    """Band-limited sawtooth made of partials that stay below the Nyquist limit."""
    n = None if seconds is None else n_of(seconds)
    ph = phase_of(freq, n)
    fmax = np.max(freq) if not np.isscalar(freq) else freq
    out = np.zeros_like(ph)
    for k in range(1, partials + 1):
        if k * fmax > SR * 0.45:
            break
        out += np.sin(2 * np.pi * k * ph) / k
    return out * 0.6


def glide(f0, f1, seconds, curve=1.0):
    x = np.linspace(0, 1, n_of(seconds)) ** curve
    return f0 * (f1 / f0) ** x


def contour(points, seconds):
    """Piecewise-linear curve through (fraction, value) points, sampled over `seconds`."""
    xs = np.linspace(0, 1, n_of(seconds))
    px, py = zip(*points)
    return np.interp(xs, px, py)


# ---------------------------------------------------------------- envelopes


def adsr(seconds, a=0.005, d=0.05, s=0.7, r=0.1):
    n = n_of(seconds)
    env = np.full(n, s, dtype=float)
    na, nd, nr = n_of(a), n_of(d), n_of(r)
    na = max(1, min(na, n))
    env[:na] = np.linspace(0, 1, na)
    end_d = min(n, na + nd)
    if end_d > na:
        env[na:end_d] = np.linspace(1, s, end_d - na)
    if nr > 0:
        nr = min(nr, n)
        env[n - nr:] *= np.linspace(1, 0, nr)
    return env


def perc(seconds, attack=0.002, decay=0.1):
    """Fast attack, exponential decay with time constant `decay`, silent at the end."""
    t = time_axis(seconds)
    env = np.exp(-t / decay)
    na = max(1, n_of(attack))
    env[:na] *= np.linspace(0, 1, na)
    return env * fade_tail(len(env), 0.01)


def fade_tail(n, seconds):
    out = np.ones(n)
    k = min(n, n_of(seconds))
    if k:
        out[n - k:] = np.linspace(1, 0, k)
    return out


def edges(x, fade_in=0.003, fade_out=0.02):
    """Short fades at both ends so that no clip starts or stops with a click."""
    x = x.copy()
    a, b = min(len(x), n_of(fade_in)), min(len(x), n_of(fade_out))
    if a:
        ramp = np.linspace(0, 1, a)
        x[:a] *= ramp if x.ndim == 1 else ramp[:, None]
    if b:
        ramp = np.linspace(1, 0, b)
        x[len(x) - b:] *= ramp if x.ndim == 1 else ramp[:, None]
    return x


# ---------------------------------------------------------------- filters


def spectral(x, response, circular=False):
    """Filters x by a zero-phase magnitude response(freqs) through the FFT.

    Circular filtering keeps a periodic signal periodic; otherwise the signal is padded."""
    n = len(x)
    pad = 0 if circular else n_of(0.25)
    spectrum = np.fft.rfft(x, n + pad)
    f = np.fft.rfftfreq(n + pad, 1 / SR)
    return np.fft.irfft(spectrum * response(f), n + pad)[:n]


def lowpass(x, fc, order=2, circular=False):
    return spectral(x, lambda f: 1 / np.sqrt(1 + (f / fc) ** (2 * order)), circular)


def highpass(x, fc, order=2, circular=False):
    return spectral(x, lambda f: 1 / np.sqrt(1 + (fc / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(x, lo, hi, order=2, circular=False):
    return highpass(lowpass(x, hi, order, circular), lo, order, circular)


def peaks(x, formants, circular=False):
    """Sum of resonances: formants is a list of (centre Hz, bandwidth Hz, gain)."""

    def resp(f):
        r = np.zeros_like(f)
        for fc, bw, g in formants:
            r += g / np.sqrt(1 + ((f - fc) / (bw / 2)) ** 2)
        return r

    return spectral(x, resp, circular)


def svf_lowpass(x, cutoff, q=0.7):
    """Time-varying state-variable low-pass; cutoff may be an array."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    g = 2 * np.sin(np.pi * np.minimum(cutoff, SR * 0.2) / SR)
    damp = 1 / q
    low = band = 0.0
    out = np.empty_like(x)
    for i in range(len(x)):
        low += g[i] * band
        high = x[i] - low - damp * band
        band += g[i] * high
        out[i] = low
    return out


def shelf_tilt(x, db_per_octave):
    return spectral(x, lambda f: (np.maximum(f, 20) / 1000.0) ** (db_per_octave / 6.02))


# ---------------------------------------------------------------- effects


def drive(x, amount):
    return np.tanh(x * amount) / np.tanh(amount)


def reverb_ir(seconds, rng, decay, bright=6000, stereo=False):
    t = time_axis(seconds)
    chans = []
    for _ in range(2 if stereo else 1):
        ir = rng.standard_normal(len(t)) * np.exp(-t * 6.9 / decay)
        ir = lowpass(ir, bright, 1)
        ir[: n_of(0.01)] *= np.linspace(0, 1, n_of(0.01))
        chans.append(ir / np.sqrt(np.sum(ir**2)))
    return chans


def convolve(x, ir):
    n = len(x) + len(ir) - 1
    m = 1 << (n - 1).bit_length()
    return np.fft.irfft(np.fft.rfft(x, m) * np.fft.rfft(ir, m), m)[:n]


def reverb(x, rng, wet=0.25, decay=1.2, bright=6000, keep_length=False):
    ir = reverb_ir(decay * 1.2, rng, decay, bright)[0]
    y = convolve(x, ir) * wet
    y[: len(x)] += x * (1 - wet * 0.5)
    if keep_length:
        y = y[: len(x)]
    return y


def reverb_stereo(x, rng, wet=0.3, decay=2.0, bright=5000):
    """Mono or stereo in, stereo out with a decorrelated tail."""
    if x.ndim == 1:
        x = np.stack([x, x], axis=1)
    irs = reverb_ir(decay * 1.2, rng, decay, bright, stereo=True)
    n = len(x) + len(irs[0]) - 1
    out = np.zeros((n, 2))
    for c in range(2):
        out[:, c] = convolve(x[:, c], irs[c]) * wet
        out[: len(x), c] += x[:, c] * (1 - wet * 0.5)
    return out


def delay(x, seconds, feedback=0.35, repeats=4, damp=3000):
    d = n_of(seconds)
    out = np.zeros(len(x) + d * repeats)
    out[: len(x)] += x
    echo = x.copy()
    for k in range(1, repeats + 1):
        echo = lowpass(echo, damp, 1) * feedback
        out[k * d: k * d + len(x)] += echo
    return out


def mix(*parts):
    """Adds (offset seconds, signal) pairs into one signal."""
    n = max(n_of(off) + len(sig) for off, sig in parts)
    out = np.zeros(n)
    for off, sig in parts:
        i = n_of(off)
        out[i: i + len(sig)] += sig
    return out


def pad_to(x, seconds):
    n = n_of(seconds)
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def trim_silence(x, threshold=1e-4):
    """Cuts the quiet tail after the last sample above threshold (relative to the peak)."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    loud = np.nonzero(level > threshold * level.max())[0]
    if len(loud) == 0:
        return x
    return x[: loud[-1] + n_of(0.02)]


# ---------------------------------------------------------------- output


def normalise_rms(x, rms_db, peak_limit=0.89):
    """Scales to a target RMS level, then lowers it if the peak would pass the limit."""
    rms = np.sqrt(np.mean(x**2)) + 1e-12
    y = x * (10 ** (rms_db / 20) / rms)
    peak = np.max(np.abs(y))
    if peak > peak_limit:
        y *= peak_limit / peak
    return y


def normalise_peak(x, peak=0.89):
    return x * (peak / (np.max(np.abs(x)) + 1e-12))


def write_wav(path, x):
    data = np.clip(x, -1, 1)
    pcm = (data * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1 if data.ndim == 1 else 2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def write_ogg(path, x, quality=3):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        write_wav(tmp, x)
        # a serial number taken from the name makes the same sound give the same file every time
        serial = str(zlib.crc32(os.path.basename(path).encode()) & 0x7FFFFFFF)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", serial, "-o", path, tmp], check=True)
    finally:
        os.unlink(tmp)


def loudness_db(x):
    """Rough perceived loudness: a hearing-like weighting, then the mean power of the loud 50 ms windows."""
    if x.ndim == 2:
        x = x.mean(axis=1)

    def weight(f):
        f = np.maximum(f, 1.0)
        low = 1 / np.sqrt(1 + (100 / f) ** 2)  # little weight for rumble
        high = 1 + 0.6 / np.sqrt(1 + (1500 / f) ** 4)  # a lift for the presence range
        return low * high

    y = spectral(x, weight)[: len(x)]
    w = n_of(0.05)
    frames = len(y) // w
    if frames == 0:
        return 10 * np.log10(np.mean(y**2) + 1e-12)
    power = np.mean(y[: frames * w].reshape(frames, w) ** 2, axis=1)
    gate = power.max() * 10 ** (-20 / 10)
    return 10 * np.log10(np.mean(power[power >= gate]) + 1e-12)
