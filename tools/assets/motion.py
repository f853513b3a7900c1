"""Mixes motions into the timelines of one skeleton animation (docs/assets.md, "Characters")."""

import math
from dataclasses import dataclass

from .job import SourceError

SAMPLES_PER_SECOND = 30
REST = "rest"

# A timeline's fields, each with the channel that feeds it and its value in the rest pose.
TIMELINES = {
    "rotate": {"angle": ("turn", 0)},
    "translate": {"x": ("x", 0), "y": ("y", 0)},
    "scale": {"x": ("wide", 1), "y": ("tall", 1)},
}
CHANNELS = {"show"} | {channel for fields in TIMELINES.values() for channel, _ in fields.values()}


@dataclass
class Track:
    """One channel of one motion, its keys placed in the animation's time."""

    keys: list[tuple[float, float | str]]
    gain: float

    def offset(self, time: float, rest: float) -> float:
        """How far from `rest` the track is, easing from key to key."""
        for (start, before), (end, after) in zip(self.keys, self.keys[1:]):
            if start <= time <= end and start < end:
                share = (1 - math.cos(math.pi * (time - start) / (end - start))) / 2
                return (before + (after - before) * share - rest) * self.gain
        return 0

    def shown(self, time: float) -> str:
        return next((name for start, name in reversed(self.keys) if start <= time), REST)


def shares_of(keys: list | dict) -> list[tuple[float, float | str]]:
    """Keys by their share of the motion, from an evenly spaced list or from a table by percent."""
    if isinstance(keys, list):
        return [(index / max(1, len(keys) - 1), value) for index, value in enumerate(keys)]
    shares = sorted((int(percent) / 100, value) for percent, value in keys.items())
    return shares if shares[-1][0] == 1 else [*shares, (1, shares[-1][1])]


def tracks_of(animation: dict, motions: dict) -> dict[str, dict[str, list[Track]]]:
    """The animation's tracks by bone or slot, and by channel."""
    tracks, seconds = {}, animation["seconds"]
    for step in animation["play"]:
        step = {"motion": step} if isinstance(step, str) else step
        if step["motion"] not in motions:
            raise SourceError(f'unknown motion "{step["motion"]}"')
        motion = dict(motions[step["motion"]])
        start, end = (seconds * percent / 100 for percent in step.get("during", (0, 100)))
        rounds = max(1, round((end - start) / motion.pop("every", math.inf)))
        for target, channels in motion.items():
            for channel, keys in channels.items():
                if channel not in CHANNELS:
                    raise SourceError(f'unknown channel "{target}.{channel}" in motion "{step["motion"]}"')
                timed = [(round(start + (end - start) * (n + share) / rounds, 3), value)
                         for n in range(rounds) for share, value in shares_of(keys)]
                if channel == "show" and end < seconds:
                    timed.append((round(end, 3), REST))
                tracks.setdefault(target, {}).setdefault(channel, []).append(Track(timed, step.get("gain", 1)))
    return tracks


def bone_timelines(channels: dict[str, list[Track]], gain: float, seconds: float) -> dict:
    """Motions add up, and a sum of eased curves is no Bezier curve, so the sum is sampled."""
    count = math.ceil(seconds * SAMPLES_PER_SECOND)
    times = [round(seconds * index / count, 3) for index in range(count + 1)]

    def value(time, channel, rest):
        return round(rest + gain * sum(track.offset(time, rest) for track in channels.get(channel, [])), 3)

    timelines = {}
    for timeline, fields in TIMELINES.items():
        if any(channel in channels for channel, _ in fields.values()):
            poses = [{field: value(time, *feed) for field, feed in fields.items()} for time in times]
            timelines[timeline] = [{"time": times[n], **pose} for n, pose in enumerate(poses)
                                   if n in (0, count) or not poses[n - 1] == pose == poses[n + 1]]
    return timelines


def attachment_timeline(tracks: list[Track], attachments: set[str], at_rest: str | None, seconds: float) -> list:
    """At each moment the last motion that asks for something the slot has wins."""
    keys = []
    for time in sorted({0, *(time for track in tracks for time, _ in track.keys if time < seconds)}):
        wishes = (track.shown(time) for track in reversed(tracks))
        name = next((wish for wish in wishes if wish in attachments or not wish), at_rest) or None
        if not keys or keys[-1]["name"] != name:
            keys.append({"time": time, "name": name})
    return [*keys, {**keys[-1], "time": seconds}]


def mix(animation: dict, motions: dict, bones: dict, slots: dict) -> dict:
    """The Spine animation. `slots` gives each slot's attachments and the one that it shows at rest."""
    mixed, seconds = {"bones": {}, "slots": {}}, animation["seconds"]
    for target, channels in tracks_of(animation, motions).items():
        if target in bones and (timelines := bone_timelines(channels, bones[target].get("gain", 1), seconds)):
            mixed["bones"][target] = timelines
        if target in slots and "show" in channels:
            mixed["slots"][target] = {"attachment": attachment_timeline(channels["show"], *slots[target], seconds)}
    return mixed
