"""What the patients do that is not words."""

from tools.assets.synth import *


def laughter(pitches: tuple[float, ...], step: float, formants: tuple[float, ...]):
    """A syllable on each pitch, the last one drawn out, as the breath runs down."""
    lengths = [step * 0.9] * (len(pitches) - 1) + [step * 1.7]
    syllables = (syllable(glide(s, p * 0.95, p * 1.1, p, p * 0.82), formants) for s, p in zip(lengths, pitches))
    return room(shaped(in_a_row(step, syllables), 0.9, 1, 0.8, 0.55), 0.15)


def child_laughs():
    return laughter((430, 500, 470, 430, 395, 360), 0.16, (950, 1750, 3300))


def animal_giggles():
    return laughter((300, 350, 380, 340, 320, 290, 270, 310), 0.125, (560, 2150, 2900))


def swallow():
    sip = shaped(air(0.4, 900, 1500, 2600, octaves=0.3) * wobble(0.4, 32, 0.8), 0, 1, 0.8, 0)
    gulp = mix((0, 0.3 * click(900)), (0.01, struck(tone(glide(0.12, 330, 170), (1, 0.5, 0.2)))), (0.09, bubble(240)))
    return mix((0, 0.6 * sip), (0.05, 0.2 * water(0.3, 700, 1400)), (0.52, gulp), (0.92, 0.9 * gulp), (1.32, 0.8 * gulp))
