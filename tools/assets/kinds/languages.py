"""The language chooser's list and flags, made from assets/languages.toml and Debian's iso-flags-svg."""

import plistlib
import tomllib
from pathlib import Path

from .. import png
from ..job import BrokenSource, Job, command, read_source

FLAGS = Path("/usr/share/iso-flags-svg/country-4x3")
FLAG_WIDTH, FLAG_HEIGHT = 96, 72
LIST = "LanguageName.plist"


def parse(text: str) -> list[tuple[str, str, str]]:
    return [(code, row["name"], row["flag"]) for code, row in tomllib.loads(text).items()]


def write_list(folder: Path, languages: list[tuple[str, str, str]]):
    columns = {"LanguageCode": [code for code, _, _ in languages], "Name": [name for _, name, _ in languages]}
    (folder / LIST).write_bytes(plistlib.dumps(columns))


def draw_flag(folder: Path, flag: Path, name: str):
    (folder / name).write_bytes(png.unfiltered(command("rsvg-convert", "--width", FLAG_WIDTH, "--height", FLAG_HEIGHT, flag)))


def jobs(sources: Path):
    source = sources / "languages.toml"
    if not source.exists():
        return
    languages = read_source(source, parse)
    yield Job(source, [LIST], write_list, (languages,), [Path(__file__)])
    for number, (code, _, country) in enumerate(languages, start=1):
        flag, name = FLAGS / f"{country}.svg", f"FlagNo_{number}.png"
        if not flag.exists():
            raise BrokenSource(source, f"{code}: there is no flag {flag}")
        yield Job(source, [name], draw_flag, (flag, name), [flag, Path(__file__), Path(png.__file__)])
