"""The doctor's tools. A rubbing sound is one stroke or a few, about as long as the game waits before the next."""

from tools.assets.synth import *


def toothbrush():
    def stroke(pitch):
        bristles = grit(0.19, 2500, 2000, 7000) + 0.6 * air(0.19, pitch, pitch * 1.25)
        return shaped(bristles, 0, 1, 0.7, 0)

    return in_a_row(0.175, map(stroke, (2100, 1400) * 3))


def comb():
    teeth = band(tone(glide(0.42, 55, 95, 130), [1] * 50), 1500, 4500)
    return shaped(teeth + 0.7 * air(0.42, 2500, 4500, octaves=0.8), 0, 1, 0.9, 0.6, 0)


def switch(first: float, second: float):
    return mix((0, 0.6 * click(first)), (0, 0.3 * wood(first / 2, 0.04)), (0.07, click(second)), (0.07, wood(second / 2, 0.07)))


def torch_on():
    return switch(2200, 3200)


def torch_off():
    return switch(2800, 1700)


def blanket():
    cloth = air(0.95, 700, 1500, 1900, 900, octaves=1.3) * wobble(0.95, 7, 0.2) + 0.3 * grit(0.95, 500, 1500, 5000)
    return mix((0, shaped(cloth, 0, 0.7, 1, 0.8, 0.3, 0)), (0.75, 0.2 * thud(120)))


def towel():
    return shaped(air(0.36, 700, 1400, 800, octaves=1.1) + 0.25 * grit(0.36, 900, 1000, 3500), 0, 1, 0.4, 0.8, 0)


def tissue():
    return shaped(grit(0.28, 700, 2000, 7500) + 0.4 * air(0.28, 2200, 3400, octaves=1), 0, 1, 0.6, 0)


def tissue_put_back():
    return together(shaped(grit(0.35, 250, 1500, 6500), 0.5, 1, 0.3, 0.6, 0), 0.3 * swish(0.35, 2800, 900))


def ointment():
    squelch = scatter(0.2, 14, bubble, 700, 2000)
    return together(shaped(air(0.28, 500, 1300, 700) * wobble(0.28, 38, 0.6), 0, 1, 0.7, 0), 0.4 * squelch)


def pump():
    squeeze = shaped(air(0.22, 700, 1300, octaves=0.8), 0, 1, 0.8, 0)
    return mix((0, 0.4 * thud(170, 0.1)), (0, squeeze), (0.22, 0.3 * click(1800)), (0.23, 0.45 * swish(0.24, 3200, 4500)))


def heartbeat():
    """One beat, with the monitor's blip. The overtones let it through a loudspeaker that has no bass."""
    lub, dub = np.tanh(2.5 * thud(72, 0.24)), np.tanh(2 * thud(92, 0.18))
    blip = shaped(tone(glide(0.09, hertz("C6"))), 1, 1, 0.8, 0)
    return mix((0.03, lub), (0.05, 0.12 * blip), (0.31, 0.8 * dub), (0, np.zeros(count(0.83))))


def germ_popped():
    squeal = shaped(tone(glide(0.25, 1100, 1500, 800, 400) * wobble(0.25, 28, 0.07), (1, 0.3)), 0.6, 1, 0.6, 0)
    return mix((0, bubble(380)), (0, 0.8 * click(1500, 0.08)), (0.04, 0.4 * squeal), (0.05, 0.3 * water(0.2, 600, 1300)))


def laser():
    zaps = in_a_row(0.11, [struck(tone(glide(0.2, 2200, 900, 550, 400), (1, 0.3, 0.15)))] * 7)
    return together(zaps, 0.25 * shaped(buzz(glide(0.88, 220, 330) * wobble(0.88, 18, 0.03)), 0.5, 1, 1, 1, 0))


def hook_goes_in():
    return mix((0, 0.6 * swish(0.25, 1200, 3800)), (0.15, 0.5 * metal(1500, 0.35)), (0.2, 0.6 * bubble(420)))


def hook_tugs():
    """One rubbery pull and slip, as long as two frames of the hook."""
    creak = band(tone(glide(0.36, 60, 110, 210) * wobble(0.36, 17, 0.08), [1] * 24), 500, 1600)
    return mix((0.02, shaped(creak, 0, 0.7, 1, 1, 0)), (0.38, 0.6 * bubble(300)), (0, np.zeros(count(0.6))))


def cotton_bud():
    rub = shaped(air(0.36, 500, 900, 2200, octaves=0.35) * wobble(0.36, 24, 0.6), 0, 0.7, 1, 1, 0.3)
    return mix((0, rub), (0.36, bubble(520)), (0.36, 0.4 * click(1300)))


def thorn_pulled():
    return mix((0, 0.5 * metal(2600, 0.04)), (0.03, pluck(glide(0.18, 520, 1100, 1250))))


def thorn_on_plate():
    return mix((0, glass(2100, 0.2)), (0, 0.4 * click(3000)), (0.08, 0.5 * glass(2130, 0.16)), (0.13, 0.3 * glass(2100, 0.13)))


def wall_breaks():
    rubble = shaped(scatter(0.55, 22, lambda pitch: wood(pitch, 0.06), 350, 1500), 1, 0.7, 0.3, 0)
    crack = struck(grit(0.5, 900, 400, 4000))
    return mix((0, thud(120, 0.3)), (0, 0.4 * metal(620, 0.12)), (0.01, crack), (0.1, 0.5 * rubble))


def hammer_on_ice():
    return together(0.6 * thud(230, 0.1), 0.7 * glass(1650, 0.3), struck(grit(0.3, 800, 2000, 8000)))


def ice_shatters():
    shards = shaped(scatter(0.8, 45, glass, 1700, 5200), 1, 0.7, 0.3, 0.1, 0)
    return mix((0, 0.7 * thud(150)), (0, struck(grit(0.5, 2000, 1000, 8000))), (0.04, 0.7 * shards))


def ice_bag():
    cubes = scatter(0.45, 12, lambda pitch: glass(pitch, 0.07), 1100, 2400)
    return mix((0, 0.5 * thud(150)), (0, 0.7 * cubes), (0.05, 0.3 * water(0.35, 300, 700)), (0.3, 0.3 * swish(0.7, 5000, 3500)))


def x_ray():
    """Every pitch and wobble fits a whole number of times into the loop."""
    hum = tone(glide(2, 175), (1, 0.7, 0.4, 0.3, 0.15)) * wobble(2, 4, 0.3)
    return hum + 0.3 * tone(700 * wobble(2, 1, 0.2)) * wobble(2, 12, 0.6)


def stitch():
    thread = shaped(air(0.27, 1500, 4200, octaves=0.4) * wobble(0.27, 70, 0.6), 0, 0.7, 1, 0)
    return mix((0, 0.7 * wood(1100, 0.04)), (0.05, thread), (0.29, 0.3 * pluck(glide(0.08, 700))))


def bin_opens():
    hinge = shaped(band(buzz(glide(0.25, 420, 640, 760) * wobble(0.25, 31, 0.03)), 800, 2600), 0, 1, 0.7, 0)
    return mix((0, 0.7 * metal(430, 0.18)), (0.06, 0.35 * hinge), (0.1, 0.3 * swish(0.35, 1500, 3000)))


def bin_closes():
    return mix((0, metal(310, 0.48)), (0, 0.7 * thud(140)), (0.1, 0.4 * metal(325, 0.3)), (0.17, 0.2 * metal(315, 0.25)))


def dropped_in_bin():
    paper = struck(grit(0.4, 400, 1200, 6000))
    return mix((0, 0.4 * swish(0.25, 2500, 700)), (0.22, thud(130, 0.25)), (0.22, 0.3 * metal(240, 0.45)), (0.23, 0.8 * paper))
