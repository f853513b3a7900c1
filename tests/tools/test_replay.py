"""The replay tool, through its command line. REPLAY names the built program, and CLINIC_ASSETS its assets."""

import os
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

from PIL import Image

# Level 1: take the juice tool, whose recipe is drawn at random.
JUICE = "wait 4.5\ntap 97 407\nwait 3\n"


def replay(script, *options):
    command = [os.environ["REPLAY"], *options]
    # The log keeps a name as it was read, whatever bytes it holds.
    return subprocess.run(command, input=script, capture_output=True, text=True, errors="backslashreplace", timeout=120)


class ReplayTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def scratch_assets(self):
        """A folder of the built assets, any of which `spoil(name, content)` replaces without touching the build's."""
        assets = self.folder / "assets"
        assets.mkdir()
        for file in Path(os.environ["CLINIC_ASSETS"]).iterdir():
            (assets / file.name).symlink_to(file)

        def spoil(name, content):
            (assets / name).unlink()
            (assets / name).write_bytes(content)

        return assets, spoil

    def test_prints_what_the_game_does_after_its_time(self):
        script = "# To the map.\n\nwait 6\nbackground\nwait 1\nforeground\nback  # now\nwait 2\n"
        run = replay(script, "--start", "1", "-")
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = run.stdout.splitlines()
        for line in lines:
            self.assertRegex(line, r"^\d+\.\d+ (scene|sound|music|java) \S")
        self.assertEqual([line for line in lines if " scene " in line], ["0.00 scene level 1", "7.02 scene map"])

    def test_a_finger_stays_down_until_its_own_up(self):
        script = self.folder / "script"
        script.write_text("down 705 975 3\nmove 712 980 0.5 3\nup\nwait 1\nup 3\n")
        run = replay("", "--start", "1", "--data", self.folder / "data", script)
        self.assertIn("1.55 scene map", run.stdout.splitlines())
        self.assertTrue((self.folder / "data/settings.json").exists())

    def test_the_same_seed_gives_the_same_run(self):
        def run(seed):
            shot = self.folder / "shot.png"
            output = replay(f"{JUICE}shot {shot}\n", "--seed", seed, "--start", "1", "-").stdout
            with Image.open(shot) as picture:
                self.assertEqual(picture.size, (768, 1024))
                return output, picture.tobytes()

        first = run("5")
        self.assertTrue(first == run("5"))
        self.assertFalse(first == run("6"))

    def test_a_damaged_file_is_reported_when_it_is_loaded_and_a_name_of_any_bytes_is_escaped(self):
        assets, spoil = self.scratch_assets()
        # Whole for their first third: the music for 20 seconds, and the picture for its header and its top rows.
        for name in ["MAIN  SCREEN MUSIC.mp3", "Main_Screen_Bg.png"]:
            whole = (assets / name).read_bytes()
            spoil(name, whole[: len(whole) // 3] + bytes(len(whole) // 3) + whole[len(whole) * 2 // 3 :])
        spoil("snowman.atlas", b"\xfe\x1b[2J\x07a\\b\x7f.png\nregion\n")

        # Nothing is drawn, and the title starts its music at 1 s.
        run = replay("wait 1.5\n", "--start", "title", "--assets", assets, "-")
        self.assertEqual(run.returncode, 0, run.stderr)
        missing = [line for line in run.stdout.splitlines() if " missing " in line]
        self.assertEqual(
            missing,
            [
                "0.00 missing Main_Screen_Bg.png",
                "0.00 missing \\xfe\\x1b[2J\\x07a\\\\b\\x7f.png",
                "0.00 missing snowman.atlas",
                "1.00 missing MAIN  SCREEN MUSIC.mp3",
            ],
        )

    def test_a_picture_that_fails_to_decode_ahead_is_reported_while_its_screen_is_open(self):
        assets, spoil = self.scratch_assets()

        # The potion kitchen, which level 2 decodes ahead, keeps its header, but its pixels are one empty row under
        # checksums that hold.
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        name = "Level_2_background_Mixing_Game.png"
        header = (assets / name).read_bytes()[8:33]
        spoil(name, b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", zlib.compress(b"\0")) + chunk(b"IEND", b""))

        run = replay("wait 2\n", "--start", "2", "--assets", assets, "-")
        self.assertEqual(run.returncode, 0, run.stderr)
        missing = [line.split() for line in run.stdout.splitlines() if " missing " in line]
        self.assertEqual([words[2] for words in missing], [name])
        self.assertLess(float(missing[0][0]), 0.1)

    def test_a_bad_line_gives_its_number_and_status_2(self):
        for line in ["jump", "tap 1", "tap 1 2 3", "tap 1 x", "wait -1", "wait nan", "down 1 2 0.5", "move 1 2 1", "shot"]:
            with self.subTest(line):
                run = replay(f"# comment\n\n{line}\nwait 9\n", "-")
                self.assertEqual(run.returncode, 2)
                self.assertIn("line 3:", run.stderr)
                self.assertNotIn("scene title", run.stdout)

    def test_a_bad_command_line_gives_status_2(self):
        for options in [[], ["--start", "10", "-"], ["--seed", "x", "-"], [self.folder / "nothing"], [self.folder]]:
            with self.subTest(options):
                self.assertEqual(replay("", *options).returncode, 2)
