"""Measures the built sound and particle files, in the folder CLINIC_ASSETS (default build/assets)."""

import itertools
import os
import plistlib
import subprocess
import tomllib
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
BUILT = Path(os.environ.get("CLINIC_ASSETS", ROOT / "build" / "assets"))
RATE = 44100


def table(path: str) -> dict:
    return tomllib.loads((ROOT / "assets" / path).read_text())


def rows(sections: dict) -> dict:
    return {name: row for section in sections.values() for name, row in section.items()}


VOICES = rows(table("sound/voices.toml")["lines"])
EFFECTS = rows(table("sound/effects.toml"))
SCORE = table("sound/music.toml")
MUSIC = SCORE["file"]


def decode(name: str) -> np.ndarray:
    """The samples of the first channel."""
    words = ["lame", "--quiet", "--mp3input", "--decode", "-t", BUILT / name, "-"]
    samples = np.frombuffer(subprocess.run(words, capture_output=True, check=True).stdout, "<i2") / 32768
    return samples[::2] if name == MUSIC else samples


def levels(samples: np.ndarray) -> np.ndarray:
    """In dB, for every 20 ms."""
    frames = samples[: len(samples) // 882 * 882].reshape(-1, 882)
    return 10 * np.log10((frames**2).mean(axis=1) + 1e-12)


def loudness(samples: np.ndarray) -> float:
    level = levels(samples)
    return 10 * np.log10(np.mean(10 ** (level[level > level.max() - 20] / 10)))


class Sound(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        names = [*VOICES, *EFFECTS, MUSIC]
        with ThreadPoolExecutor() as pool:
            cls.sounds = dict(zip(names, pool.map(decode, names)))

    def test_nothing_is_cut_off_by_the_game(self):
        for name, row in (VOICES | EFFECTS).items():
            with self.subTest(name):
                self.assertLessEqual(len(self.sounds[name]) / RATE, row.get("seconds", 6))

    def test_voices_are_even_and_stand_above_effects_and_music(self):
        for names, softest, loudest in (VOICES, -20, -15), (EFFECTS, -28, -17), ([MUSIC], -33, -26):
            for name in names:
                with self.subTest(name):
                    self.assertTrue(softest < (measured := loudness(self.sounds[name])) < loudest, measured)

    def test_nothing_clips(self):
        self.assertEqual([name for name, samples in self.sounds.items() if abs(samples).max() > 0.95], [])

    def test_sounds_start_at_once_and_have_no_long_silence(self):
        for name, samples in self.sounds.items():
            with self.subTest(name):
                silent = levels(samples) < -60
                self.assertFalse(silent[:4].all())
                longest = max((len(list(run)) for is_silent, run in itertools.groupby(silent) if is_silent), default=0)
                self.assertLess(longest * 0.02, 0.5)

    def test_no_click_at_the_ends_or_at_the_seam_of_a_loop(self):
        for name, samples in self.sounds.items():
            with self.subTest(name):
                if name == MUSIC or EFFECTS.get(name, {}).get("loop"):
                    self.assertLess(abs(samples[0] - samples[-1]), 0.02)
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.03)

    def test_the_music_is_long_and_loops_on_the_beat(self):
        seconds = len(self.sounds[MUSIC]) / RATE
        bars = seconds * SCORE["tempo"] / 60 / SCORE["beats_per_bar"]
        self.assertGreaterEqual(seconds, 45)
        self.assertAlmostEqual(bars, round(bars), places=3)

    def test_no_two_files_are_alike(self):
        openings = np.array([np.resize(samples, RATE) for samples in self.sounds.values()])
        likeness = np.triu(abs(np.corrcoef(openings)), 1)
        names = list(self.sounds)
        self.assertEqual([(names[a], names[b]) for a, b in np.argwhere(likeness > 0.9)], [])


class Particles(unittest.TestCase):
    def test_each_file_has_a_built_texture_of_its_own(self):
        files = [plistlib.loads((BUILT / name).read_bytes()) for name in table("particles/particles.toml")]
        textures = [file["textureFileName"] for file in files]
        self.assertEqual([texture for texture in textures if not (BUILT / texture).exists()], [])
        self.assertEqual(len(set(textures)), len(textures))
