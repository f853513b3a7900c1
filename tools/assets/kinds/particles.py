"""Particle files, written as XML property lists from assets/particles/particles.toml (docs/assets.md)."""

import plistlib
from pathlib import Path

from ..job import Job, SourceError, naming, read_table

# The settings that may vary from particle to particle, with their keys in the property list.
VARYING = {
    "life": ("particleLifespan", "particleLifespanVariance"),
    "x": ("sourcePositionx", "sourcePositionVariancex"),
    "y": ("sourcePositiony", "sourcePositionVariancey"),
    "angle": ("angle", "angleVariance"),
    "speed": ("speed", "speedVariance"),
    "outward": ("radialAcceleration", "radialAccelerationVariance"),
    "sideways": ("tangentialAcceleration", "tangentialAccelerationVariance"),
    "size": ("startParticleSize", "startParticleSizeVariance"),
    "end_size": ("finishParticleSize", "finishParticleSizeVariance"),
    "turn": ("rotationStart", "rotationStartVariance"),
    "end_turn": ("rotationEnd", "rotationEndVariance"),
}
COLOURS = {
    "colour": ("startColor", "#ffffffff"),
    "colour_spread": ("startColorVariance", "#00000000"),
    "end_colour": ("finishColor", "#ffffffff"),
    "end_colour_spread": ("finishColorVariance", "#00000000"),
}


def properties(settings: dict) -> dict:
    unread = dict(settings)
    plist = {
        "textureFileName": unread.pop("texture"),
        "maxParticles": unread.pop("count"),
        "duration": float(unread.pop("duration")),
        "gravityx": float(unread.pop("gravity_x", 0)),
        "gravityy": float(unread.pop("gravity_y", 0)),
        "additive": unread.pop("additive", False),
    }
    for setting, keys in VARYING.items():
        value = unread.pop(setting, 0)
        plist.update(zip(keys, map(float, value if isinstance(value, list) else (value, 0)), strict=True))
    for setting, (key, default) in COLOURS.items():
        channels = zip(("Red", "Green", "Blue", "Alpha"), bytes.fromhex(unread.pop(setting, default)[1:]), strict=True)
        plist.update({key + channel: round(value / 255, 3) for channel, value in channels})
    if unread:
        raise SourceError(f"unknown settings: {', '.join(unread)}")

    # A burst spends all its particles within its duration; an endless emitter replaces them as they die.
    if plist["duration"] > 0:
        plist["emissionRate"] = plist["maxParticles"] / plist["duration"]
    return plist


def write(folder: Path, name: str, table: dict):
    with naming(name):
        own = dict(table[name])
        inherited = table[own.pop("like")] if "like" in own else {}
        (folder / name).write_bytes(plistlib.dumps(properties(inherited | own)))


def jobs(sources: Path):
    source = sources / "particles" / "particles.toml"
    table = read_table(source)
    for name in table:
        yield Job(source, [name], write, (name, table), [Path(__file__)])
