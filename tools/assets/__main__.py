"""Runs the jobs whose sources have changed, side by side, and removes what no source makes any more."""

import argparse
import importlib
import json
import pkgutil
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from . import kinds
from .job import BrokenSource, Job

ROOT = Path(__file__).resolve().parents[2]


def collect(sources: Path) -> list[Job]:
    """The jobs of every module in kinds/."""
    jobs = []
    for module in pkgutil.iter_modules(kinds.__path__):
        jobs += importlib.import_module(f"{kinds.__name__}.{module.name}").jobs(sources)
    makers = {}
    for job in jobs:
        for name in job.outputs:
            if name in makers:
                raise BrokenSource(job.source, f'"{name}" is also made by {makers[name]}')
            makers[name] = job.source
    return jobs


def load_stamps(path: Path) -> dict:
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def show_progress(done: int, total: int, name: str):
    if sys.stdout.isatty():
        print(f"\r\033[K[{done}/{total}] {name}", end="\n" if done == total else "", flush=True)
    elif done % 25 == 0 or done == total:
        print(f"[{done}/{total}] assets", flush=True)


def build(sources: Path, folder: Path):
    folder.mkdir(parents=True, exist_ok=True)
    stamp_file = folder.with_name(folder.name + ".stamps.json")
    stamps = load_stamps(stamp_file)
    jobs = collect(sources)

    wanted = {name for job in jobs for name in job.outputs}
    for name in set(stamps) - wanted:
        (folder / name).unlink(missing_ok=True)
        del stamps[name]

    stale = []
    for job in jobs:
        fingerprint = job.fingerprint()
        if any(stamps.get(name) != fingerprint or not (folder / name).exists() for name in job.outputs):
            stamps.update(dict.fromkeys(job.outputs))
            stale.append((job, fingerprint))

    pool = ProcessPoolExecutor()
    try:
        running = {pool.submit(job.run, folder, *job.args): (job, fingerprint) for job, fingerprint in stale}
        for done, future in enumerate(as_completed(running), 1):
            job, fingerprint = running[future]
            if error := future.exception():
                raise BrokenSource(job.source, error)
            stamps.update(dict.fromkeys(job.outputs, fingerprint))
            show_progress(done, len(stale), job.outputs[0])
    finally:
        pool.shutdown(cancel_futures=True)
        stamp_file.write_text(json.dumps(stamps))


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/assets", description=__doc__)
    parser.add_argument("--sources", type=Path, default=ROOT / "assets")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "assets")
    options = parser.parse_args()
    try:
        build(options.sources.resolve(), options.out.resolve())
    except BrokenSource as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
