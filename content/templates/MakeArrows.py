#!/usr/bin/env python3
"""Writes the overhead marker templates beside this script: ArrowEnemy.json, ArrowTimer.json,
ArrowAlert.json and ArrowConfuse.json, one per marker type the marker manager (ArrowMgr) lists.

Each is an `Arrow` with a square that turns to every camera, in the type's colour (enemy red, timer
orange, alert yellow, confusion blue), drawn unlit so that it reads the same in any light.
Run: python3 MakeArrows.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from MakeHumanoidRig import compact  # noqa: E402

SIZE = 0.5  # world units
TYPES = {
    "Enemy": (0.9, 0.1, 0.1),
    "Timer": (1.0, 0.55, 0.05),
    "Alert": (1.0, 0.9, 0.1),
    "Confuse": (0.2, 0.5, 1.0),
}


def marker(kind, rgb):
    r, g, b = rgb
    return {"root": {"name": "Arrow" + kind, "components": [
        {"type": "Arrow"},
        {"type": "FacingQuadRenderer", "fields": {
            "size": {"x": SIZE, "y": SIZE},
            "materials": [{"name": kind, "color": {"r": r, "g": g, "b": b, "a": 1.0}, "shader": "Unlit"}]}}]}}


if __name__ == "__main__":
    for kind, rgb in TYPES.items():
        with open(os.path.join(HERE, "Arrow" + kind + ".json"), "w") as f:
            f.write(compact(marker(kind, rgb)) + "\n")
