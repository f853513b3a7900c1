"""Sound effects, synthesised by the recipes that assets/sound/effects.toml names (docs/assets.md)."""

import random
import runpy
from pathlib import Path

from ..job import BrokenSource, Job, SourceError, naming, read_table, tool_files

LOUDNESS = -21


def synthesise(folder: Path, name: str, effect: dict, recipes: Path):
    from .. import audio  # SciPy loads slowly, and a build with nothing to do doesn't need it.

    with naming(name):
        random.seed(name)
        samples = runpy.run_path(str(recipes))[effect["recipe"]]()
        if not effect.get("loop"):
            samples = audio.faded(audio.without_silence(samples, longest_pause=1))
        length = len(samples) / audio.RATE
        if length > effect.get("seconds", length):
            raise SourceError(f"lasts {length:.2f} s, but is cut off after {effect['seconds']} s")
        samples = audio.at_loudness(samples, LOUDNESS + effect.get("gain", 0))
        audio.write_mp3(folder / name, samples)


def jobs(sources: Path):
    table = sources / "sound" / "effects.toml"
    code = tool_files("kinds/effects.py", "synth.py", "notes.py", "audio.py")
    for section, effects in read_table(table).items():
        recipes = table.with_suffix("") / f"{section}.py"
        if not recipes.exists():
            raise BrokenSource(table, f"there is no {recipes}")
        for name, effect in effects.items():
            yield Job(recipes, [name], synthesise, (name, effect, recipes), [recipes, *code])
