"""Makes SVG sources look right in an editor: lays a sheet's pictures out in rows, and refreshes each
source's copy of the palette entries that it uses. The build needs neither.

    /usr/bin/python3 -m tools.assets.tidy [FILE ...]
"""

import re
import sys
from pathlib import Path

from . import svg

SOURCES = Path(__file__).resolve().parents[2] / "assets"
PALETTE_BLOCK = re.compile(r'<defs id="palette">.*?</defs>\n', re.S)
ROOT_TAG = re.compile(r"<svg\b[^>]*>\n?")
PICTURE_TAG = re.compile(r"<svg\b[^>]*\bdata-picture=[^>]*>")
ROW_WIDTH, GAP = 1600, 20


def with_attributes(opening_tag: str, **values) -> str:
    for name, value in values.items():
        opening_tag = re.sub(rf'\s{name}="[^"]*"', "", opening_tag)
        opening_tag = re.sub(r"(/?>\n?)$", rf' {name}="{value}"\1', opening_tag, count=1)
    return opening_tag


def lay_out(text: str) -> str:
    x = y = right = bottom = 0

    def place(match):
        nonlocal x, y, right, bottom
        width, height = (round(float(re.search(rf'\s{side}="([\d.]+)"', match[0])[1])) for side in ("width", "height"))
        if x and x + width > ROW_WIDTH:
            x, y = 0, bottom + GAP
        placed = with_attributes(match[0], x=x, y=y)
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + GAP
        return placed

    text, count = PICTURE_TAG.subn(place, text)
    if count:
        text = ROOT_TAG.sub(lambda root: with_attributes(root[0], width=right, height=bottom), text, count=1)
    return text


def with_palette(text: str, palette: str) -> str:
    text = PALETTE_BLOCK.sub("", text)
    entries = {m[1]: m[0] for m in re.finditer(r'^<(?!defs)\w+ id="([\w-]+)".*$', palette, re.M)}
    used = svg.references(text) & entries.keys()
    for name in list(used):
        used |= svg.references(entries[name])
    style = re.search(r"<style>.*?</style>", palette, re.S)[0].replace("\n", "")
    block = "\n".join(['<defs id="palette">', style, *(entry for name, entry in entries.items() if name in used)])
    return ROOT_TAG.sub(lambda root: f"{root[0].rstrip()}\n{block}\n</defs>\n", text, count=1)


def main():
    palette = SOURCES / "palette.svg"
    for path in map(Path, sys.argv[1:] or SOURCES.rglob("*.svg")):
        if path.resolve() != palette:
            path.write_text(with_palette(lay_out(path.read_text()), palette.read_text()))


if __name__ == "__main__":
    main()
