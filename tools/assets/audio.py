"""The last steps of every sound: trimming, even loudness and encoding. Samples are floats from -1 to 1."""

from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from .job import SourceError, command

RATE = 44100
CEILING = 0.79  # Encoding overshoots a little, and must still not clip.


def count(seconds: float) -> int:
    return round(seconds * RATE)


def read(path: Path, channels: int = 1) -> np.ndarray:
    raw = command("sox", "-D", "-v", 0.5, path, "-t", "f32", "-r", RATE, "-c", channels, "-")
    samples = np.frombuffer(raw, np.float32).astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def power(samples: np.ndarray) -> np.ndarray:
    """The mean square over 20 ms around each sample."""
    return ndimage.uniform_filter1d(samples**2, count(0.02))


def without_silence(samples: np.ndarray, longest_pause: float) -> np.ndarray:
    """Cuts the silence off both ends, and the middle out of every longer pause."""
    level = power(samples)
    sounding = level > level.max() * 10**-4.2
    keep = ndimage.maximum_filter1d(sounding, count(longest_pause))
    first, last = np.flatnonzero(sounding)[[0, -1]]
    keep[:first] = keep[last:] = False
    return samples[keep]


def faded(samples: np.ndarray, start: float = 0.002, end: float = 0.012) -> np.ndarray:
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / start) * np.minimum(1, time[::-1] / end)


def loudness(samples: np.ndarray) -> float:
    """In dB below full scale, over the stretches that sound. Bass counts less, as on a tablet's loudspeaker."""
    mono = samples if samples.ndim == 1 else samples.mean(axis=1)
    level = power(signal.sosfilt(signal.butter(1, 130, "highpass", fs=RATE, output="sos"), mono))
    if not level.max() > 0:
        raise SourceError("it is silent")
    return 10 * np.log10(level[level > level.max() / 100].mean())


def at_loudness(samples: np.ndarray, decibels: float) -> np.ndarray:
    """Scaled to a loudness, with the volume eased down around any peak that would pass the ceiling."""
    samples = samples * 10 ** ((decibels - loudness(samples)) / 20)
    excess = ndimage.maximum_filter1d(np.maximum(1, abs(samples) / CEILING), count(0.01), axis=0)
    return samples * ndimage.uniform_filter1d(1 / excess, count(0.008), axis=0)


def write_mp3(path: Path, samples: np.ndarray):
    """LAME notes its padding in the header, so the game gets back exactly these samples and loops have no gap."""
    mode = "m" if samples.ndim == 1 else "j"
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    rates = "-s", RATE / 1000, "--resample", RATE / 1000
    command("lame", "--quiet", "-r", *rates, "-m", mode, "-V", 5, "-", path, stdin=pcm)
