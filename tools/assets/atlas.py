"""Packs pictures into one page and describes it in the Spine atlas format."""

import math
from pathlib import Path

from PIL import Image

PADDING = 12  # Enough that mipmaps keep neighbours apart at a fifth of the rig size.
NEIGHBOURS = [(dx, dy) for reach in (2, 1) for dx in (-reach, 0, reach) for dy in (-reach, 0, reach)]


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
    return corners, (width, bottom)


def bleed(page: Image.Image) -> Image.Image:
    """Spreads colours into the clear pixels beside them, or filtering would blend every edge with black."""
    alpha = page.getchannel("A")
    painted = alpha.point(lambda value: 255 if value else 0)
    spread = Image.new("RGBA", page.size)
    for offset in [*NEIGHBOURS, (0, 0)]:
        spread.paste(page, offset, painted)
    spread.putalpha(alpha)
    return spread


def write(folder: Path, name: str, regions: dict[str, Image.Image]):
    """Writes `name`.png and `name`.atlas."""
    corners, size = shelve(regions)
    page = Image.new("RGBA", size)
    lines = [f"{name}.png", f"size: {page.width},{page.height}"]
    for region, (x, y) in corners.items():
        image = regions[region]
        page.paste(image, (x, y))
        lines += [region, f"  xy: {x}, {y}", f"  size: {image.width}, {image.height}"]
    bleed(page).save(folder / f"{name}.png")
    (folder / f"{name}.atlas").write_text("\n".join(lines) + "\n")
