"""The fonts that labels ask for, taken from Debian's fonts-liberation2."""

import shutil
from pathlib import Path

from ..job import BrokenSource, Job

INSTALLED = Path("/usr/share/fonts/truetype/liberation2")
FONTS = {"Arial.ttf": "LiberationSans-Regular.ttf", "Arial Bold.ttf": "LiberationSans-Bold.ttf"}


def copy_font(folder: Path, source: Path, name: str):
    shutil.copyfile(source, folder / name)


def jobs(_sources: Path):
    for name, file in FONTS.items():
        source = INSTALLED / file
        if not source.exists():
            raise BrokenSource(source, "not installed; run scripts/setup")
        yield Job(source, [name], copy_font, (source, name), [source])
