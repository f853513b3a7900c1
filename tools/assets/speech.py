"""Speaks a sentence: a synthesiser says the words, then Praat gives them a speaker's voice and a tune."""

import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from . import audio
from .job import SourceError, command

LOUDNESS = -18
LONGEST_PAUSE = 0.2
PADDING = 0.1  # Pitch can't be measured at the very ends of a sound.
MOST_HURRY = 1.25  # A small child no longer follows a line that is sped up by more.
MARGIN = 0.04  # The game stops a line on a frame's edge, which may come a little early.
SHORT_LINE, SHORT_LINE_PACE = 0.8, 0.85  # The synthesisers rattle off a word or two that a person would savour.

# Per voice: the command that reads its standard input into a file, and the range of its pitch in Hz.
VOICES = {
    "slt": (["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o"], (120, 330)),
    "rms": (["flite", "-voice", "rms", "-f", "-", "-o"], (60, 190)),
}

# Per closing mark, in semitones: the swell in the middle of the line, and the rise of its last syllable.
TUNES = {".": (1.0, 0.0), "!": (3.5, 0.0), "?": (1.0, 9.0)}


def brightened(samples: np.ndarray) -> np.ndarray:
    """Less rumble and more consonants, so that the words carry on a small loudspeaker."""
    samples = signal.sosfilt(signal.butter(2, 80, "highpass", fs=audio.RATE, output="sos"), samples)
    return samples + 0.4 * signal.sosfilt(signal.butter(1, 2000, "highpass", fs=audio.RATE, output="sos"), samples)


def plainly(text: str, voice: str, scratch: Path) -> np.ndarray:
    command(*VOICES[voice][0], scratch / "plain.wav", stdin=f"{text}\n".encode())
    return audio.without_silence(brightened(audio.read(scratch / "plain.wav")), LONGEST_PAUSE)


def acted(samples: np.ndarray, mark: str, speaker: dict, pace: float, scratch: Path) -> np.ndarray:
    padded = np.pad(audio.faded(samples), audio.count(PADDING))
    wavfile.write(scratch / "in.wav", audio.RATE, padded.astype(np.float32))
    manner = speaker["pitch"], speaker["timbre"], speaker["melody"], speaker.get("quaver", 0), pace
    script = Path(__file__).with_suffix(".praat")
    pitch_range = VOICES[speaker["voice"]][1]
    command("praat_nogui", "--no-pref-files", "--run", script, scratch, *pitch_range, *manner, *TUNES[mark])
    padding = audio.count(PADDING / pace)
    return audio.read(scratch / "out.wav")[padding:-padding]


def speak(text: str, speaker: dict, seconds: float) -> np.ndarray:
    """The line at the speaker's pace, or as much faster as it takes to end within `seconds`."""
    with tempfile.TemporaryDirectory() as folder:
        plain = plainly(text, speaker["voice"], Path(folder))
        length = len(plain) / audio.RATE
        hurry = length / (seconds - MARGIN)
        if hurry > MOST_HURRY:
            raise SourceError(f"takes {length:.2f} s to say, too long to fit into {seconds} s")
        pace = speaker["pace"] * (SHORT_LINE_PACE if length < SHORT_LINE else 1)
        line = acted(plain, text[-1], speaker, max(pace, hurry), Path(folder))
    return audio.at_loudness(audio.faded(line), LOUDNESS)
