#!/usr/bin/env python3
"""Writes Jack.json beside this script: the hit-man of stage 4, a soldier (MakeCharacters.py) with a
pistol whose hit boxes carry `BulletHitJack`, which also bares his blood on the car he drives
("CarBlood", a hidden splash on the windscreen before him; the stage seats him in the car).
Run: python3 MakeJack.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeCharacters as characters  # noqa: E402

PISTOL = 3
BLOOD = (0.45, 0.02, 0.02, 1.0)


def car_blood():
    r, g, b, a = BLOOD
    return {"name": "CarBlood", "active": False,
            "transform": {"position": {"x": 0.0, "y": 1.65, "z": 1.12}, "scale": {"x": 0.5, "y": 0.35, "z": 1.0}},
            "components": [{"type": "MeshFilter", "fields": {"mesh": "Quad"}},
                           {"type": "MeshRenderer", "fields": {"materials": [
                               {"name": "Blood", "shader": "Unlit", "color": {"r": r, "g": g, "b": b, "a": a}}]}}]}


def jack_bone(make_bone):
    def bone(name):
        o = make_bone(name)
        for c in o["components"]:
            if c["type"] == "BulletHitAgent":
                c["type"] = "BulletHitJack"
                c["fields"]["_carBlood"] = "CarBlood"
        return o
    return bone


def as_jack(make_character):
    def character(name, tag, role, fields, looks, appearance, **kw):
        kw["children"] = list(kw.get("children", ())) + [car_blood()]
        make_character("Jack", tag, role, dict(fields, weaponType=PISTOL), looks, appearance, **kw)
    return character


if __name__ == "__main__":
    characters.bone_override = jack_bone(characters.bone_override)
    characters.character = as_jack(characters.character)
    characters.soldier()
