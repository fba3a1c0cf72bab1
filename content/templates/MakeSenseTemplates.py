#!/usr/bin/env python3
"""Writes SoundSphere.json beside this script: the sphere a sound event shows where it was made.

The sound maker grows it from its own scale to the event's range while its colour's alpha fades
from the material's to 0, then removes it. Its shape is a child of twice the unit sphere's size,
so that at the range's scale the sphere is as wide as the sound carries.
Run: python3 MakeSenseTemplates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeHumanoidRig as rig  # noqa: E402  (its compact JSON writer)


def sound_sphere():
    material = {"name": "SoundSphere", "color": {"r": 0.55, "g": 0.85, "b": 1.0, "a": 0.45},
                "shader": "Transparent", "twoSided": True}
    shape = {"name": "Shape", "transform": {"scale": {"x": 2.0, "y": 2.0, "z": 2.0}}, "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}}]}
    return {"root": {"name": "SoundSphere", "transform": {"scale": {"x": 0.1, "y": 0.1, "z": 0.1}},
                     "children": [shape]}}


def main():
    with open(os.path.join(HERE, "SoundSphere.json"), "w") as f:
        f.write(rig.compact(sound_sphere()) + "\n")


if __name__ == "__main__":
    main()
