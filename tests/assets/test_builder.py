"""Runs scripts/assets on a few small sources."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

SHEET = """<svg xmlns="http://www.w3.org/2000/svg">
<svg data-picture="{name}.png" width="8" height="8"><circle r="6" fill="{fill}"/></svg>
</svg>"""

LONG_LINE = """[speakers]
brumo = { voice = "rms", pitch = 0, timbre = 1, melody = 1, pace = 1 }
[lines.brumo]
"TOO LONG .mp3" = { say = "Nobody can say all of this in a second.", seconds = 1.0 }"""


class Builder(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = folder / "sources", folder / "out"
        self.sources.mkdir()
        shutil.copy(ROOT / "assets" / "palette.svg", self.sources)

    def write(self, path: str, text: str):
        (self.sources / path).parent.mkdir(parents=True, exist_ok=True)
        (self.sources / path).write_text(text)

    def draw(self, name: str, fill: str = "red"):
        self.write(f"pictures/{name}.svg", SHEET.format(name=name, fill=fill))

    def run_builder(self) -> subprocess.CompletedProcess:
        words = [ROOT / "scripts" / "assets", "--sources", self.sources, "--out", self.out]
        return subprocess.run(words, capture_output=True, text=True, check=False)

    def build(self) -> dict[str, int]:
        """When each picture was written."""
        result = self.run_builder()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.name: path.stat().st_mtime_ns for path in self.out.glob("*.png")}

    def assert_stops_with(self, *words: str):
        result = self.run_builder()
        self.assertEqual(result.returncode, 1)
        self.assertNotIn("Traceback", result.stderr)
        for word in words:
            self.assertIn(word, result.stderr)

    def test_rebuilds_only_what_changed_or_is_missing_and_removes_what_has_no_source(self):
        for name in "kept", "changed", "lost", "dropped":
            self.draw(name)
        before = self.build()
        self.assertEqual(self.build(), before)

        self.draw("changed", "blue")
        (self.out / "lost.png").unlink()
        (self.sources / "pictures" / "dropped.svg").unlink()
        after = self.build()
        self.assertEqual(after.keys(), {"kept.png", "changed.png", "lost.png"})
        self.assertEqual(after["kept.png"], before["kept.png"])
        self.assertNotEqual(after["changed.png"], before["changed.png"])

    def test_a_broken_sheet_stops_every_build_until_it_is_mended(self):
        self.write("pictures/key.svg", "<svg><g></svg>")
        self.assert_stops_with("key.svg")
        self.draw("key", "url(#nowhere)")
        self.assert_stops_with("key.svg", "nowhere")
        self.assert_stops_with("key.svg", "nowhere")
        self.draw("key")
        self.assertIn("key.png", self.build())

    def test_a_line_that_cannot_fit_its_time_stops_the_build(self):
        self.write("sound/voices.toml", LONG_LINE)
        self.assert_stops_with("voices.toml", "TOO LONG .mp3", "too long")

    def test_a_misspelt_particle_setting_stops_the_build(self):
        self.write("particles/particles.toml", '["snow.plist"]\ntexture = "a.png"\ncount = 1\nduration = 1\nsped = 9')
        self.assert_stops_with("particles.toml", "snow.plist", "sped")
