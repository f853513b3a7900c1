"""Juice, potions and eye drops."""

from tools.assets.synth import *


def pouring(seconds: float, empty: float, full: float):
    """The vessel's own note rises as it fills."""
    vessel = air(seconds, empty, (empty + full) / 2.3, full, octaves=0.15) * wobble(seconds, 11, 0.4)
    stream = together(water(seconds - 0.12, empty, 1300), 0.45 * vessel, 0.08 * noise(seconds, 1500, 6000))
    return shaped(stream, 0.2, 1, 1, 1, 1, 0.8, 0)


def milk_poured():
    glugs = in_a_row(0.17, (bubble(pitch) for pitch in (190, 210, 200, 235, 250, 270)))
    return together(pouring(1.12, 380, 800), 0.6 * glugs)


def potion_poured():
    return pouring(1.92, 520, 1700)


def mixer_switch():
    return mix((0, click(1400)), (0.05, wood(480, 0.09)), (0.05, 0.7 * thud(160, 0.1)))


def mixer_runs():
    speed = np.interp(clock(2.95), (0, 0.25, 1.2, 2.55, 2.95), (50, 170, 195, 215, 60)) * wobble(2.95, 5, 0.02)
    motor = band(buzz(speed), 200, 2800) + 0.15 * tone(speed * 8) + 0.5 * noise(2.95, 700, 4000) * wobble(2.95, 10, 0.5)
    chunks = shaped(scatter(1.5, 30, wood, 300, 900), 0.5, 1, 0.4, 0)
    return mix((0, faded(motor, 0.12, 0.4)), (0.1, 0.6 * chunks), (0.8, 0.35 * water(1.7, 300, 800)))


def stir():
    return mix((0, 0.7 * shaped(water(0.17, 400, 900), 0.3, 1, 0.4)), (0, 0.4 * swish(0.26, 500, 1100)), (0.1, 0.3 * glass(1850, 0.17)))


def ladle():
    scoop = shaped(water(0.5, 260, 700), 0.4, 1, 0.6, 0.2)
    return mix((0, 0.45 * metal(1150, 0.3)), (0.06, scoop), (0.05, 0.4 * swish(0.5, 400, 1000)), (0.7, 0.4 * bubble(950)))


def drop():
    return room(mix((0, 0.25 * click(2500, 0.01)), (0.012, bubble(760)), (0.085, 0.25 * bubble(1250))), 0.1)


def cork_out():
    squeak = shaped(tone(glide(0.12, 850, 1300) * wobble(0.12, 45, 0.05), (1, 0.5, 0.3)), 0, 1, 0.5)
    return mix((0, 0.2 * squeak), (0.14, struck(tone(glide(0.14, 330, 560, 600)))), (0.14, 0.5 * click(1100)), (0.15, 0.15 * struck(air(0.3, 3500))))


def cork_in():
    squeak = shaped(tone(glide(0.1, 1200, 800) * wobble(0.1, 45, 0.05), (1, 0.5, 0.3)), 0, 1, 0.5)
    return mix((0, 0.2 * squeak), (0.1, thud(260, 0.12)), (0.1, 0.35 * glass(1400)))


def potion_brews():
    """Bubbles, and a harp-like run as the vapour rises."""
    run = in_a_row(0.13, (bell(hertz(note)) for note in "F5 G5 A5 C6 D6 F6 G6 A6 C7".split()))
    boil = shaped(scatter(1.8, 36, bubble, 220, 750), 0.5, 1, 1, 0.5, 0)
    return room(mix((0, boil), (0.3, 0.3 * run), (0.2, 0.12 * swish(1.6, 2500, 6000))))
