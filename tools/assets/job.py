"""What every kind of asset hands to the builder."""

import hashlib
import subprocess
import tomllib
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A source that can't be built. The builder puts the file's name in front of the message."""


@dataclass
class Job:
    """One step of the build: `run(folder, *args)` writes the files `outputs` into `folder`.

    It runs again when `args` or the content of one of `inputs` has changed. A job that is one row of a
    table passes the row in `args` and leaves the table out of `inputs`, so that other rows don't disturb it.
    """

    source: Path
    outputs: list[str]
    run: Callable
    args: tuple = ()
    inputs: list[Path] = field(default_factory=list)

    def fingerprint(self) -> str:
        digest = hashlib.sha256(repr([a.name if isinstance(a, Path) else a for a in self.args]).encode())
        for path in self.inputs:
            digest.update(Path(path).read_bytes())
        return digest.hexdigest()


class BrokenSource(Exception):
    """Ends the build and names the file."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


def read_source(path: Path, parse: Callable):
    """`parse` of the file's text, with any failure turned into one that names the file."""
    try:
        return parse(path.read_text(encoding="utf-8"))
    except Exception as error:
        raise BrokenSource(path, error) from error


def read_table(path: Path) -> dict:
    """A TOML file's content, or nothing if there is no such file."""
    return read_source(path, tomllib.loads) if path.exists() else {}


@contextmanager
def naming(row: str):
    """Puts the name of a table's row in front of whatever goes wrong with it."""
    try:
        yield
    except KeyError as error:
        raise SourceError(f'"{row}": {error} is missing or unknown') from error
    except Exception as error:
        raise SourceError(f'"{row}": {error}') from error


def tool_files(*names: str) -> list[Path]:
    """Files of the builder itself, as inputs of the jobs that must run again when they change."""
    return [Path(__file__).parent / name for name in names]


def command(*words, stdin: bytes | None = None) -> bytes:
    """Runs a program and returns its output."""
    result = subprocess.run([str(word) for word in words], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{words[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
