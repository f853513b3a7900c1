"""Pictures, cut from the SVG sheets in assets/pictures/ (docs/assets.md)."""

import xml.etree.ElementTree as ET
from pathlib import Path

from .. import png, svg
from ..job import BrokenSource, Job, read_source


def pictures_of(sheet: ET.Element) -> list[ET.Element]:
    return sheet.findall("*[@data-picture]")


def frames_of(picture: ET.Element) -> list[tuple[str, float]]:
    """The file names that a picture makes, each with its moment (0 to 1) in the picture's animation."""
    name, count = picture.get("data-picture"), int(picture.get("data-frames", 1))
    return [(name.replace("{n}", str(n + 1)), n / max(1, count - 1)) for n in range(count)]


def alone(sheet: ET.Element, picture: ET.Element) -> ET.Element:
    """A document that shows one picture. The rest of the sheet stays in reach of its use elements."""
    page = ET.Element(svg.tag("svg"), width=picture.get("width"), height=picture.get("height"))
    ET.SubElement(page, svg.tag("defs")).extend(child for child in sheet if child is not picture)
    placed = ET.SubElement(page, picture.tag, {**picture.attrib, "x": "0", "y": "0"})
    placed.extend(picture)
    return page


def cut(folder: Path, source: Path, palette: Path):
    sheet = svg.load(source, palette)
    for picture in pictures_of(sheet):
        for name, time in frames_of(picture):
            (folder / name).write_bytes(png.unfiltered(svg.render(svg.at_time(alone(sheet, picture), time))))


def jobs(sources: Path):
    palette = sources / "palette.svg"
    for source in sorted((sources / "pictures").rglob("*.svg")):
        sheet = read_source(source, ET.fromstring)
        names = [name for picture in pictures_of(sheet) for name, _ in frames_of(picture)]
        if not names:
            raise BrokenSource(source, "no element has a data-picture attribute")
        yield Job(source, names, cut, (source, palette), [source, palette, Path(__file__), Path(svg.__file__), Path(png.__file__)])
