"""Reads a score (docs/assets.md) and writes it as a MIDI file."""

import struct

from .job import SourceError, naming
from .notes import note_number

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91

Event = tuple[float, bytes]  # The beat on which a MIDI message is sent.


def bar_events(bar: str, start: float, beats: int, channel: int) -> list[Event]:
    events, beat = [], 0.0
    for word in bar.split():
        chord, _, length = word.partition(":")
        length = float(length or 0.5)
        force = 92 if beat == 0 else 82 if beat.is_integer() else 72
        for note in [] if chord == "-" else map(note_number, chord.split("+")):
            events.append((start + beat, bytes([NOTE_ON | channel, note, force])))
            events.append((start + beat + 0.92 * length, bytes([NOTE_OFF | channel, note, 0])))
        beat += length
    if beat != beats:
        raise SourceError(f'the bar "{bar.strip()}" has {beat:g} beats')
    return events


def perform(score: dict) -> tuple[list[Event], int]:
    """The messages of one pass through the score, and its length in beats."""
    events, channels = [], {}
    for index, (name, instrument) in enumerate(score["instruments"].items()):
        channel = channels[name] = DRUM_CHANNEL if instrument.get("drums") else index + (index >= DRUM_CHANNEL)
        controls = {VOLUME: instrument["volume"], PAN: round(64 + 63 * instrument["pan"]), REVERB: 60}
        events.append((0, bytes([PROGRAM | channel, instrument.get("program", 0)])))
        events += [(0, bytes([CONTROL | channel, *control])) for control in controls.items()]

    start, beats = 0, score["beats_per_bar"]
    for section in score["form"]:
        with naming(section):
            parts = {channels[name]: text.split("|") for name, text in score["sections"][section].items()}
            for bar in range(max(map(len, parts.values()))):
                for channel, bars in parts.items():
                    events += bar_events(bars[bar % len(bars)], start, beats, channel)
                start += beats
    return events, start


def variable_length(number: int) -> bytes:
    septets = [number & 0x7F]
    while number := number >> 7:
        septets.insert(0, number & 0x7F | 0x80)
    return bytes(septets)


def midi_file(events: list[Event], tempo: float, beats: float) -> bytes:
    set_tempo = (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))
    end_of_track = (beats, b"\xff\x2f\x00")
    track, now = b"", 0
    for beat, message in sorted([set_tempo, *events, end_of_track], key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track
