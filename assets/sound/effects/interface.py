"""Buttons, popups and rewards. What has a pitch is in F major, like the music."""

from tools.assets.synth import *


def chime(notes: str, step: float, seconds: float):
    return in_a_row(step, (bell(hertz(note), seconds) for note in notes.split()))


def tap():
    return together(struck(tone(glide(0.11, 480, 900, 1050), (1, 0.15))), 0.3 * wood(700, 0.05))


def button():
    return in_a_row(0.07, [wood(hertz("C5"), 0.16), wood(hertz("F5"), 0.24)])


def popup_opens():
    slide = shaped(tone(glide(0.18, 300, 430, 880), (1, 0.2)), 0, 0.6, 1, 0)
    return mix((0, swish(0.24, 500, 2600)), (0, 0.5 * slide), (0.16, 0.7 * bell(hertz("C6"), 0.2)))


def popup_closes():
    slide = shaped(tone(glide(0.22, 800, 450, 280), (1, 0.2)), 0, 1, 0.6, 0)
    return mix((0, swish(0.26, 2400, 450)), (0, 0.5 * slide), (0.21, 0.7 * wood(hertz("F4"), 0.14)))


def tool_pops_in():
    return together(struck(tone(glide(0.13, 620, 1400, 1400), (1, 0.3))), 0.5 * swish(0.06, 1500, 3500))


def put_down():
    return mix((0, thud(190, 0.16)), (0, 0.7 * wood(390)), (0.08, 0.25 * wood(440, 0.09)))


def sparkle():
    glitter = shaped(scatter(0.5, 14, glass, 3000, 5500), 0.5, 1, 0.4, 0)
    return room(together(chime("F6 A6 C7 F7", 0.06, 0.6), 0.25 * glitter), 0.4)


def fanfare():
    def trumpet(note, seconds):
        pitch = hertz(note) * wobble(seconds, 5.5, 0.004)
        return shaped(tone(pitch, (1, 0.8, 0.55, 0.3, 0.18, 0.1)), 0, 1, 0.85, 0.8, 0.7, 0.5, 0.25, 0)

    call = in_a_row(0.12, (trumpet(note, 0.15) for note in ("C4", "F4", "A4", "C5")))
    chord = together(*(0.45 * trumpet(note, 0.7) for note in ("F4", "A4", "C5", "F5")))
    glitter = shaped(scatter(1.2, 30, glass, 2500, 5500), 1, 0.5, 0.2, 0)
    return room(mix((0, call), (0.48, chord), (0.48, 0.3 * chime("F6 A6 C7 A6 C7 F7", 0.09, 0.8)), (0.5, 0.2 * glitter)))


def paint_splash():
    return mix((0, struck(air(0.2, 2200, 600, octaves=0.9))), (0.02, bubble(330)), (0.07, 0.4 * water(0.15, 500, 1100)))


def key_put_down():
    return mix((0, metal(1900, 0.08)), (0.035, 0.6 * metal(2350, 0.07)))


def line_joined():
    return mix((0, click(2200)), (0.03, wood(900, 0.06)), (0.05, 0.6 * chime("A5 C6", 0.07, 0.35)))


def line_tightened():
    return mix((0, 0.4 * shaped(grit(0.12, 140, 700, 2500), 0.4, 1)), (0.08, pluck(glide(0.55, 260, 349, 349, 349, 349))))


def found():
    return room(chime("C6 C6 F6 A6", 0.11, 0.6), 0.3)
