"""Builds a tiny character and reads its skeleton back."""

import json
import re
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from tools.assets.job import SourceError
from tools.assets.kinds import rigs

DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 110">
<g data-slot="head"><rect x="10" y="-80" width="20" height="10" fill="#f00"/></g>
<g data-slot="mouth" data-bone="head">
  <rect data-attachment="sad" display="none" y="-60" width="8" height="4" fill="#00f"/>
  <rect data-attachment="smile" y="-60" width="4" height="4" fill="#0f0"/>
</g>
</svg>"""

RIG = """pixels_per_unit = 2
[bones]
body = { at = [5, 20] }
head = { parent = "body", at = [0, 50], gain = 2 }
[animations]
Rest = { seconds = 2, play = ["nod", { motion = "frown", during = [25, 75], gain = 0.5 }] }"""

MOTIONS = """[nod]
every = 1
head.y = [0, 3, 0]
tail.turn = [0, 9, 0]
[frown]
head.y = [0, -8, 0]
mouth.show = { 0 = "sad", 50 = "tongue", 80 = "" }"""


class Rigs(unittest.TestCase):
    def build(self, drawing=DRAWING, rig=RIG, motions=MOTIONS) -> dict:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in {"imp.svg": drawing, "imp.toml": rig, "motions.toml": motions}.items():
            (self.folder / name).write_text(text)
        rigs.build(self.folder, self.folder / "imp.svg", self.folder / "motions.toml", ROOT / "assets" / "palette.svg")
        return json.loads((self.folder / "imp.json").read_text())

    def region(self, path: str) -> Image.Image:
        entry = re.search(rf"{path}\n +xy: (\d+), (\d+)\n +size: (\d+), (\d+)", (self.folder / "imp.atlas").read_text())
        x, y, width, height = map(int, entry.groups())
        with Image.open(self.folder / "imp.png") as page:
            return page.crop((x, y, x + width, y + height))

    def test_pieces_come_out_alone_and_where_they_were_drawn(self):
        skeleton = self.build()
        self.assertEqual(skeleton["bones"][2], {"name": "head", "parent": "body", "x": -5, "y": 30})
        self.assertEqual(skeleton["slots"][1]["attachment"], "smile")
        skin = skeleton["skins"]["default"]
        self.assertEqual((skin["head"]["head"]["x"], skin["head"]["head"]["y"]), (20, 25))

        sad = self.region(skin["mouth"]["sad"]["path"])
        self.assertEqual(sad.width, 2 * skin["mouth"]["sad"]["width"])
        # The clear margin carries the piece's colour too, or its edges would darken on screen.
        self.assertEqual(set(sad.getdata()), {(0, 0, 255, 255), (0, 0, 0, 0)})

    def test_motions_add_up_and_skip_what_the_rig_lacks(self):
        rest = self.build()["animations"]["Rest"]
        self.assertEqual(list(rest["bones"]), ["head"])
        heights = {key["time"]: key["y"] for key in rest["bones"]["head"]["translate"]}
        self.assertEqual([heights[time] for time in (0, 0.5, 1, 1.5, 2)], [0, 6, -8, 6, 0])
        shown = [(key["time"], key["name"]) for key in rest["slots"]["mouth"]["attachment"]]
        self.assertEqual(shown, [(0, "smile"), (0.5, "sad"), (1, "smile"), (1.3, None), (1.5, "smile"), (2, "smile")])

    def test_mistakes_are_named(self):
        for named, sources in {
            "viewBox": {"drawing": DRAWING.replace('x="10"', 'x="40"')},
            '"neck"': {"drawing": DRAWING.replace('data-bone="head"', 'data-bone="neck"')},
            '"hips"': {"rig": RIG.replace('parent = "body"', 'parent = "hips"')},
            '"Rest"': {"rig": RIG.replace("Rest", "Idle")},
            '"wink"': {"rig": RIG.replace('"nod"', '"wink"')},
            '"tail.spin"': {"motions": MOTIONS.replace("turn", "spin")},
        }.items():
            with self.subTest(named), self.assertRaisesRegex(SourceError, named):
                self.build(**sources)
