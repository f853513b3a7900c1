"""The looping music, played by FluidSynth from the score assets/sound/music.toml (docs/assets.md)."""

import tempfile
from pathlib import Path

from ..job import Job, command, read_table, tool_files
from ..score import midi_file, perform

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
LOUDNESS = -30
RING_OUT_BEATS = 8


def play(folder: Path, score: dict):
    from .. import audio  # SciPy loads slowly, and a build with nothing to do doesn't need it.

    events, beats = perform(score)
    with tempfile.TemporaryDirectory() as scratch:
        midi, wave = Path(scratch, "music.mid"), Path(scratch, "music.wav")
        midi.write_bytes(midi_file(events, score["tempo"], beats + RING_OUT_BEATS))
        settings = "-o", "synth.dynamic-sample-loading=1", "--chorus=0", "-O", "float", "-r", audio.RATE
        command("fluidsynth", "-niq", *settings, "-F", wave, SOUND_FONT, midi)
        samples = audio.read(wave, channels=2)

    # What still rings at the end goes on under the first bar, so that the loop has no seam.
    length = audio.count(beats * 60 / score["tempo"])
    loop, tail = samples[:length], samples[length:][:length]
    loop[: len(tail)] += tail
    audio.write_mp3(folder / score["file"], audio.at_loudness(loop, LOUDNESS))


def jobs(sources: Path):
    source = sources / "sound" / "music.toml"
    if score := read_table(source):
        yield Job(source, [score["file"]], play, (score,), tool_files("kinds/music.py", "score.py", "notes.py", "audio.py"))
