"""Characters: a drawing and a rig description in assets/characters/ become a Spine skeleton (docs/assets.md)."""

import io
import json
import tomllib
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .. import atlas, motion, png, svg
from ..job import Job, SourceError, read_source

PIXELS_PER_UNIT = 1.25  # Enough for a rig shown at about its own size; a rig can ask for more.
MARGIN = 2  # Clear pixels around a piece, which keep its edges smooth when it turns.
ROOT_BONE = {"root": {"at": (0, 0)}}


@dataclass
class Piece:
    """One thing that a slot can show."""

    slot: str
    name: str
    skin: str
    at_rest: bool
    drawing: ET.Element

    @property
    def region(self) -> str:
        return f"{self.skin}/{self.slot}/{self.name}"


def pieces_of(group: ET.Element) -> list[Piece]:
    slot = group.get("data-slot")
    alternatives = group.findall("*[@data-attachment]")
    pieces = []
    for chosen in alternatives:
        shown = ET.Element(chosen.tag, {**chosen.attrib, "display": "inline"})
        shown.extend(chosen)
        drawing = ET.Element(group.tag, group.attrib)
        drawing.extend(shown if part is chosen else part for part in group if part is chosen or part not in alternatives)
        skin = chosen.get("data-skin", "default")
        pieces.append(Piece(slot, chosen.get("data-attachment"), skin, chosen.get("display") != "none", drawing))
    return pieces or [Piece(slot, slot, "default", True, group)]


def render(document: ET.Element, piece: Piece, density: float) -> tuple[Image.Image, float, float]:
    """The piece alone and trimmed, with its centre in rig coordinates."""
    left, top, width, height = map(float, document.get("viewBox").split())
    page = ET.Element(svg.tag("svg"), viewBox=document.get("viewBox"),
                      width=str(width * density), height=str(height * density))
    ET.SubElement(page, svg.tag("defs")).extend(document)
    page.append(piece.drawing)
    image = Image.open(io.BytesIO(svg.render(page))).convert("RGBA")
    box = image.getchannel("A").getbbox()
    if not box or 0 in box[:2] or box[2] == image.width or box[3] == image.height:
        raise SourceError(f'"{piece.region}" is empty or reaches out of the viewBox')
    x0, y0, x1, y1 = box
    trimmed = image.crop((x0 - MARGIN, y0 - MARGIN, x1 + MARGIN, y1 + MARGIN))
    return trimmed, left + (x0 + x1) / 2 / density, -top - (y0 + y1) / 2 / density


def bone_list(bones: dict) -> list[dict]:
    listed = {"root": {"name": "root"}}
    for name, bone in list(bones.items())[1:]:
        parent = bone.get("parent", "root")
        if parent not in listed:
            raise SourceError(f'bone "{name}" needs its parent "{parent}" above it')
        (x, y), (parent_x, parent_y) = bone["at"], bones[parent]["at"]
        listed[name] = {"name": name, "parent": parent, "x": x - parent_x, "y": y - parent_y}
    return list(listed.values())


def animations_of(rig: dict, motions: dict, bones: dict, slots: dict) -> dict:
    described = rig["animations"]
    if "Rest" not in described:
        raise SourceError('a rig needs the animation "Rest"')
    return {name: motion.mix(described[entry] if isinstance(entry, str) else entry, motions, bones, slots)
            for name, entry in described.items()}


def build(folder: Path, source: Path, shared_motions: Path, palette: Path):
    rig = tomllib.loads(source.with_suffix(".toml").read_text())
    document = svg.load(source, palette)
    density = rig.get("pixels_per_unit", PIXELS_PER_UNIT)
    bones = ROOT_BONE | rig["bones"]
    skins = {name: {} for name in ["default", *rig.get("skins", [])]}
    slots, choices, regions = [], {}, {}

    for group in document.findall("*[@data-slot]"):
        slot = group.get("data-slot")
        bone = group.get("data-bone", slot)
        if bone not in bones or slot in choices:
            raise SourceError(f'slot "{slot}" is drawn twice, or the rig lacks its bone "{bone}"')
        pieces = pieces_of(group)
        at_rest = next((piece.name for piece in pieces if piece.at_rest), None)
        choices[slot] = ({piece.name for piece in pieces}, at_rest)
        slots.append({"name": slot, "bone": bone} | ({"attachment": at_rest} if at_rest else {}))
        for piece in pieces:
            image, x, y = render(document, piece, density)
            regions[piece.region] = image
            skins.setdefault(piece.skin, {}).setdefault(slot, {})[piece.name] = {
                "path": piece.region, "x": x - bones[bone]["at"][0], "y": y - bones[bone]["at"][1],
                "width": image.width / density, "height": image.height / density}

    motions = tomllib.loads(shared_motions.read_text()) | rig.get("motions", {})
    skeleton = {"bones": bone_list(bones), "slots": slots, "skins": skins,
                "animations": animations_of(rig, motions, bones, choices)}
    (folder / f"{source.stem}.json").write_text(json.dumps(skeleton, separators=(",", ":")))
    atlas.write(folder, source.stem, regions)


def jobs(sources: Path):
    palette, shared_motions = sources / "palette.svg", sources / "characters" / "motions.toml"
    code = [Path(__file__), *(Path(module.__file__) for module in (atlas, motion, png, svg))]
    for source in sorted((sources / "characters").glob("*.svg")):
        rig = source.with_suffix(".toml")
        for table in (rig, shared_motions):
            read_source(table, tomllib.loads)
        outputs = [source.stem + ending for ending in (".json", ".atlas", ".png", "_small.png")]
        yield Job(source, outputs, build, (source, shared_motions, palette),
                  [source, rig, shared_motions, palette, *code])
