"""What the effect recipes in assets/sound/effects/ are made of. Times are seconds, pitches Hz, and each
building block peaks at about 1."""

import random

import numpy as np
from scipy import signal

from .audio import RATE, count, faded
from .notes import note_number


def hertz(note: str) -> float:
    return 440 * 2 ** ((note_number(note) - 69) / 12)


def clock(seconds: float) -> np.ndarray:
    return np.arange(count(seconds)) / RATE


def glide(seconds: float, *values: float) -> np.ndarray:
    """A curve through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def wobble(seconds: float, rate: float, depth: float) -> np.ndarray:
    """A curve that swings about 1."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def normal(samples: np.ndarray) -> np.ndarray:
    return samples / abs(samples).max()


def shaped(samples: np.ndarray, *levels: float) -> np.ndarray:
    """With its volume led through evenly spaced levels."""
    return faded(samples * glide(len(samples) / RATE, *levels))


def struck(samples: np.ndarray) -> np.ndarray:
    """Loud at once, and dying away over its length."""
    return faded(samples * np.exp(np.linspace(0, -6, len(samples))), 0.0015, 0.004)


def mix(*parts: tuple[float, np.ndarray]) -> np.ndarray:
    """Sounds laid over one another, each given with the time at which it starts."""
    total = np.zeros(max(count(start) + len(samples) for start, samples in parts))
    for start, samples in parts:
        total[count(start) :][: len(samples)] += samples
    return total


def together(*sounds: np.ndarray) -> np.ndarray:
    return mix(*((0, samples) for samples in sounds))


def in_a_row(step: float, sounds) -> np.ndarray:
    return mix(*((index * step, samples) for index, samples in enumerate(sounds)))


def scatter(seconds: float, number: int, make, low: float, high: float) -> np.ndarray:
    """`make(pitch)` a number of times, at random moments, volumes and pitches."""
    moments = ((index + random.random()) / number * seconds for index in range(number))
    return normal(mix(*((at, random.uniform(0.3, 1) * make(random.uniform(low, high))) for at in moments)))


def tone(pitch: np.ndarray, overtones=(1,)) -> np.ndarray:
    """Follows a curve of pitches. `overtones` are the strengths of the harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return normal(sum(strength * np.sin(n * phase) for n, strength in enumerate(overtones, 1)))


def buzz(pitch: np.ndarray) -> np.ndarray:
    return tone(pitch, [1 / n for n in range(1, int(7000 / pitch.max()))])


def band(samples: np.ndarray, low: float, high: float) -> np.ndarray:
    return normal(signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), samples))


def white(seconds: float) -> np.ndarray:
    return np.random.default_rng(random.getrandbits(32)).standard_normal(count(seconds))


def noise(seconds: float, low: float, high: float) -> np.ndarray:
    return band(white(seconds), low, high)


def grit(seconds: float, grains_a_second: float, low: float, high: float) -> np.ndarray:
    """Noise made of separate grains: bristles, paper, splinters."""
    grains = white(seconds)
    threshold = np.quantile(abs(grains), 1 - grains_a_second / RATE)
    return band(np.where(abs(grains) > threshold, white(seconds), 0), low, high)


def air(seconds: float, *pitches: float, octaves: float = 0.5) -> np.ndarray:
    """Noise whose colour glides through pitches: a swish when wide, a hollow vessel when narrow."""
    bins, times, spectrum = signal.stft(white(seconds), RATE, nperseg=512)
    centre = np.interp(times, np.linspace(0, seconds, len(pitches)), pitches)
    spectrum *= np.exp(-((np.log2((bins[:, None] + 1) / centre) / octaves) ** 2))
    return normal(signal.istft(spectrum, RATE)[1][: count(seconds)])


def swish(seconds: float, *pitches: float) -> np.ndarray:
    return shaped(air(seconds, *pitches, octaves=0.9), 0, 0.6, 1, 0.4, 0)


def ring(pitch: float, seconds: float, modes: dict[float, float]) -> np.ndarray:
    """A struck body. `modes` maps multiples of the pitch to strengths, and the higher die sooner."""
    heard = ((ratio, strength) for ratio, strength in modes.items() if pitch * ratio < 14000)
    return normal(together(*(s * struck(tone(glide(seconds / ratio**0.6, pitch * ratio))) for ratio, s in heard)))


def bell(pitch: float, seconds: float = 0.7) -> np.ndarray:
    return ring(pitch, seconds, {1: 1, 2: 0.25, 3: 0.08, 4.1: 0.1})


def glass(pitch: float, seconds: float = 0.25) -> np.ndarray:
    return ring(pitch, seconds, {1: 1, 1.006: 0.5, 2.32: 0.5, 4.25: 0.2})


def metal(pitch: float, seconds: float = 0.3) -> np.ndarray:
    return ring(pitch, seconds, {1: 1, 1.47: 0.8, 2.09: 0.7, 2.56: 0.6, 3.39: 0.5, 4.43: 0.4, 5.81: 0.3, 7.3: 0.2})


def click(pitch: float, seconds: float = 0.025) -> np.ndarray:
    return struck(noise(seconds, pitch / 1.6, pitch * 1.6))


def wood(pitch: float, seconds: float = 0.12) -> np.ndarray:
    return together(ring(pitch, seconds, {1: 1, 2.57: 0.5, 4.1: 0.2}), 0.4 * click(pitch * 3))


def thud(pitch: float, seconds: float = 0.2) -> np.ndarray:
    body = tone(glide(seconds, pitch * 1.5, pitch, pitch * 0.8, pitch * 0.7), (1, 0.5, 0.25))
    return struck(body + 0.5 * noise(seconds, pitch, pitch * 5))


def bubble(pitch: float) -> np.ndarray:
    """Air in water: it rings higher as it rises, and a large one rings longer."""
    return struck(tone(glide(0.02 + 45 / pitch, pitch, pitch * 2.1)))


def water(seconds: float, low: float, high: float) -> np.ndarray:
    splashes = scatter(seconds, round(seconds * 130), bubble, high, high * 2.5)
    return normal(together(scatter(seconds, round(seconds * 40), bubble, low, high), 0.35 * splashes))


def pluck(pitch: np.ndarray) -> np.ndarray:
    return together(struck(tone(pitch, (1, 0.6, 0.4))), 0.6 * struck(buzz(pitch[: len(pitch) // 3])))


def syllable(pitch: np.ndarray, formants: tuple[float, ...]) -> np.ndarray:
    """A breath that turns into a vowel, as in "ha"."""
    seconds = len(pitch) / RATE
    throat = shaped(buzz(pitch), 0, 0.1, 1, 0.9, 0.5, 0) + 0.3 * shaped(noise(seconds, 400, 5000), 0, 1, 0.4, 0.2, 0.2, 0)
    return normal(sum(band(throat, f * 0.87, f * 1.15) / n for n, f in enumerate(formants, 1)))


def room(samples: np.ndarray, seconds: float = 0.5) -> np.ndarray:
    echo = signal.fftconvolve(samples, struck(noise(seconds, 300, 7000)))
    return mix((0, normal(samples)), (0.02, 0.2 * normal(echo)))
