"""Voice lines, spoken from the table assets/sound/voices.toml (docs/assets.md)."""

from pathlib import Path

from ..job import Job, SourceError, naming, read_table, tool_files

LONGEST_LINE = 6.0
MOST_SEMITONES = 3


def record(folder: Path, name: str, line: dict, respellings: dict):
    from .. import audio, speech  # SciPy loads slowly, and a build with nothing to do doesn't need it.

    with naming(name):
        if abs(line["pitch"]) > MOST_SEMITONES:
            raise SourceError(f"a voice shifted by more than {MOST_SEMITONES} semitones is hard to understand")
        text = line["say"]
        for word, respelt in respellings.items():
            text = text.replace(word, respelt)
        audio.write_mp3(folder / name, speech.speak(text, line, line.get("seconds", LONGEST_LINE)))


def jobs(sources: Path):
    source = sources / "sound" / "voices.toml"
    table = read_table(source)
    code = tool_files("kinds/voices.py", "speech.py", "speech.praat", "audio.py")
    for speaker, lines in table.get("lines", {}).items():
        for name, line in lines.items():
            manner = table.get("speakers", {}).get(speaker, {})
            yield Job(source, [name], record, (name, manner | line, table.get("respell", {})), code)
