#!/usr/bin/env python3
"""Writes the hit-effect templates beside this script, on the pictures of
content/media/hitfx/MakeHitPictures.py:
- HitFXBlood.json, HitFXDust.json: impact sprites for hits on characters and on anything else;
- BloodFloor.json, BloodWall.json: blood decals for the floor under a hit character and a wall;
- HitFXMgr.json: the scene's hit-effect manager, naming the sprite of each hit-box tag ("Head",
  "Body", "Limb": blood; "Glass", "Metal" and "Untagged": dust) and the two decals.
Each effect is a root turned by its maker to look along the surface normal, with a SpriteFX that
picks one of its pictures, sizes and rolls it, over a two-sided unlit quad lifted a little off the
surface and turned to face out of it.
Run: python3 MakeHitEffects.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeHumanoidRig as rig  # noqa: E402

vec = rig.vec


def sprite(name, pictures, size, lift, vary):
    quad = {"name": "Quad", "transform": {"position": vec((0.0, 0.0, lift)), "rotation": vec((0.0, 180.0, 0.0))},
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
                {"type": "MeshRenderer", "fields": {"materials": [
                    {"name": name, "shader": "Unlit", "twoSided": True, "color": {"r": 1, "g": 1, "b": 1, "a": 1}}]}}]}
    fx = {"type": "SpriteFX", "fields": {
        "hitSprites": [{"path": "media/hitfx/" + p + ".png"} for p in pictures],
        "minScale": {"x": vary[0], "y": vary[0]}, "maxScale": {"x": vary[1], "y": vary[1]},
        "meshRenderer": {"path": "Quad", "type": "MeshRenderer"}}}
    root = {"name": name, "transform": {"scale": vec((size, size, 1.0))}, "components": [fx], "children": [quad]}
    write(name, {"root": root})


def manager():
    tags = [("Head", "HitFXBlood"), ("Body", "HitFXBlood"), ("Limb", "HitFXBlood"), ("Glass", "HitFXDust"),
            ("Metal", "HitFXDust"), ("Untagged", "HitFXDust")]
    fields = {"hitFXList": [{"tag": t, "hitFXTemplate": {"template": n}} for t, n in tags],
              "bloodFloorTemplate": {"template": "BloodFloor"}, "bloodWallTemplate": {"template": "BloodWall"},
              "maxHitFX": 64, "maxBloodDecals": 32}
    write("HitFXMgr", {"root": {"name": "HitFXMgr", "components": [{"type": "HitFXMgr", "fields": fields}]}})


def write(name, template):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        f.write(rig.compact(template) + "\n")


if __name__ == "__main__":
    sprite("HitFXBlood", ["BloodSplash1", "BloodSplash2"], 0.25, 0.0, (0.8, 1.3))
    sprite("HitFXDust", ["Dust1", "Dust2"], 0.2, 0.01, (0.8, 1.3))
    sprite("BloodFloor", ["BloodPool"], 1.2, 0.01, (0.8, 1.2))
    sprite("BloodWall", ["BloodSmear"], 0.8, 0.01, (0.8, 1.2))
    manager()
