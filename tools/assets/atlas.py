"""Packs pictures into one page and describes it in the Spine atlas format."""

import math
from pathlib import Path

from PIL import Image

from . import png

SMALL = 4  # The small page is this many times smaller.
PADDING = 3 * SMALL  # Keeps neighbours apart on the small page too.


def shelve(regions: dict[str, Image.Image]) -> tuple[dict[str, tuple[int, int]], tuple[int, int]]:
    """Each region's top left corner, in rows from the tallest down, and the size of the page."""
    area = sum((image.width + PADDING) * (image.height + PADDING) for image in regions.values())
    width = max(round(1.2 * math.sqrt(area)), *(image.width + 2 * PADDING for image in regions.values()))
    corners, x, y, bottom = {}, PADDING, PADDING, 0
    for name, image in sorted(regions.items(), key=lambda region: -region[1].height):
        if x + image.width + PADDING > width:
            x, y = PADDING, bottom
        corners[name] = (x, y)
        x, bottom = x + image.width + PADDING, max(bottom, y + image.height + PADDING)
    return corners, tuple(math.ceil(side / SMALL) * SMALL for side in (width, bottom))


def write(folder: Path, name: str, regions: dict[str, Image.Image]):
    """Writes `name`.png, `name`_small.png and `name`.atlas."""
    corners, size = shelve(regions)
    page = Image.new("RGBA", size)
    lines = [f"{name}.png", f"size: {page.width},{page.height}", f"small: {name}_small.png"]
    for region, (x, y) in corners.items():
        image = regions[region]
        page.paste(image, (x, y))
        lines += [region, f"  xy: {x}, {y}", f"  size: {image.width}, {image.height}"]
    (folder / f"{name}.png").write_bytes(png.encode(page))
    (folder / f"{name}_small.png").write_bytes(png.encode(page.reduce(SMALL)))
    (folder / f"{name}.atlas").write_text("\n".join(lines) + "\n")
