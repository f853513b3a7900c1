"""Note names, as the score and the effect recipes write them: C4 is middle C, then C#4 or Db4."""

import re

from .job import SourceError


def note_number(name: str) -> int:
    """The note's number in MIDI."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise SourceError(f'"{name}" is not a note')
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
