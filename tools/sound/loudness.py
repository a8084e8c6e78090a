"""What a listener hears of a sound, measured: loudness as a meter of EBU R128 reads it, the energy
too low to hear, the DC offset, and the loudness over time. Mono (n,) or stereo (n, 2) float arrays.

Shared by the mastering of every file and by check_sounds.py, so that what is made is held to the
same figures it was made to.
"""

import numpy as np

ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0


def _biquad(x, b, a):
    """Direct form II transposed, per channel, in plain numpy (no SciPy needed)."""
    b0, b1, b2 = (v / a[0] for v in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    # a second-order filter as two first-order recursions would lose precision; run it sample by
    # sample in blocks through a vectorised state update over the channels instead
    y = np.empty_like(x)
    z1 = np.zeros(x.shape[1])
    z2 = np.zeros(x.shape[1])
    for i in range(len(x)):
        xi = x[i]
        yi = b0 * xi + z1
        z1 = b1 * xi - a1 * yi + z2
        z2 = b2 * xi - a2 * yi
        y[i] = yi
    return y


def _lfilter(x, b, a):
    try:
        from scipy.signal import lfilter

        return lfilter(b, a, x, axis=0)
    except ImportError:
        return _biquad(x, b, a)


def k_weighting(rate):
    """The two stages of the K filter (a high shelf for the head, a high-pass for the low end)."""
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, high


def _channels(x):
    x = np.asarray(x, dtype=float)
    return x[:, None] if x.ndim == 1 else x


def block_powers(x, rate, block=0.4, overlap=0.75):
    """Mean K-weighted power of each block, summed over the channels."""
    x = _channels(x)
    shelf, high = k_weighting(rate)
    y = _lfilter(_lfilter(x, *shelf), *high)
    n = int(round(block * rate))
    hop = max(1, int(round(n * (1 - overlap))))
    if len(y) < n:
        y = np.concatenate([y, np.zeros((n - len(y), y.shape[1]))])
    squares = np.sum(y**2, axis=1)
    cumulative = np.concatenate([[0.0], np.cumsum(squares)])
    starts = np.arange(0, len(squares) - n + 1, hop)
    return (cumulative[starts + n] - cumulative[starts]) / n


def to_lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated(x, rate):
    """Integrated loudness in LUFS: 400 ms blocks, gated at -70 LUFS and at 10 LU under the mean."""
    powers = block_powers(x, rate)
    kept = powers[to_lufs(powers) > ABSOLUTE_GATE]
    if len(kept) == 0:
        return -70.0
    relative = to_lufs(np.mean(kept)) + RELATIVE_GATE
    kept = kept[to_lufs(kept) > relative]
    return float(to_lufs(np.mean(kept)))


def short_term(x, rate):
    """Loudness of each 3 s window, a second apart, in LUFS."""
    return to_lufs(block_powers(x, rate, 3.0, 2.0 / 3.0))


def below_hearing(x, rate, hz=20.0):
    """The share of the energy (without DC) that lies under `hz`."""
    x = _channels(x)
    x = x - np.mean(x, axis=0)
    spectrum = np.sum(np.abs(np.fft.rfft(x, axis=0)) ** 2, axis=1)
    freqs = np.fft.rfftfreq(len(x), 1 / rate)
    total = np.sum(spectrum[1:]) + 1e-20
    return float(np.sum(spectrum[1:][freqs[1:] < hz]) / total)


def dc_offset(x):
    return float(np.max(np.abs(np.mean(_channels(x), axis=0))))
