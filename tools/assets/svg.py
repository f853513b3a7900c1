"""SVG documents: the shared palette, sampling of animations, and rendering."""

import copy
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from .job import SourceError, command

NAMESPACE = "http://www.w3.org/2000/svg"
ET.register_namespace("", NAMESPACE)
NUMBER = re.compile(r"-?\d*\.?\d+")
REFERENCE = re.compile(r'url\(#([\w-]+)\)|href="#([\w-]+)"')


def tag(name: str) -> str:
    return f"{{{NAMESPACE}}}{name}"


def references(text: str) -> set[str]:
    """The ids that a piece of SVG text points at."""
    return {in_url or in_href for in_url, in_href in REFERENCE.findall(text)}


def load(path: Path, palette: Path) -> ET.Element:
    """The document with the current palette in place of its own copy."""
    root = ET.parse(path).getroot()
    for stale in root.findall("*[@id='palette']"):
        root.remove(stale)
    root.insert(0, ET.parse(palette).getroot().find("*[@id='palette']"))

    ids = [element.get("id") for element in root.iter() if element.get("id")]
    if twice := {name for name in ids if ids.count(name) > 1}:
        raise SourceError(f"ids used twice, here or in the palette: {', '.join(sorted(twice))}")
    if unknown := references(ET.tostring(root, encoding="unicode")) - set(ids):
        raise SourceError(f"unknown ids: {', '.join(sorted(unknown))}")
    return root


def _value_at(animation: ET.Element, time: float) -> str:
    values = [value.strip() for value in animation.get("values").split(";")]
    times = [float(t) for t in animation.get("keyTimes", "").split(";") if t]
    times = times or [index / (len(values) - 1) for index in range(len(values))]
    index = max(i for i in range(len(values) - 1) if times[i] <= time)
    share = min(1.0, (time - times[index]) / (times[index + 1] - times[index]))
    targets = iter(NUMBER.findall(values[index + 1]))
    return NUMBER.sub(lambda n: f"{float(n[0]) + (float(next(targets)) - float(n[0])) * share:.3f}", values[index])


def at_time(root: ET.Element, time: float) -> ET.Element:
    """A still of the document, `time` (0 to 1) of the way through its animate and animateTransform elements."""
    still = copy.deepcopy(root)
    for element in still.iter():
        for animation in element.findall(tag("animate")):
            element.set(animation.get("attributeName"), _value_at(animation, time))
        for animation in element.findall(tag("animateTransform")):
            step = f"{animation.get('type')}({_value_at(animation, time)})"
            element.set("transform", f"{element.get('transform', '')} {step}")
    return still


def render(root: ET.Element) -> bytes:
    """The document as a PNG file."""
    return command("rsvg-convert", stdin=ET.tostring(root))
