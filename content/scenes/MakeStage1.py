#!/usr/bin/env python3
"""Writes stage 1, the harbour meeting, beside this script: Stage1.json and its cutscenes
../sequences/Open1.json (the opening), FrankDead.json, BossKillHenry.json and PlayerDead.json.

- Night on a quay: the water, a warehouse, stacks of containers, bollards and lamps, the crane
  whose cabin holds the player, under a navigation surface ("Quay").
- Henry (Civilian.json) meets Frank (Soldier.json, every predicted hit on him in bullet time) in
  front of the warehouse; Henry's pistol is a prop beside him that the success cutscene puts away.
- Three bodyguards (Soldier.json, the guard's tree) at their posts round the meeting. The rifle
  has no silencer: a shot wakes them, and a moment later they fire on the crane.
- "StageController", whose tree (BTAssets/Stage01, MakeStage1Trees.py) decides the result.
Run: python3 MakeStage1.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
NIGHT = "#10182AFF"
COLOURS = {"Quay": (0.36, 0.35, 0.33), "Water": (0.06, 0.14, 0.22), "Shed": (0.42, 0.30, 0.22),
           "Roof": (0.24, 0.24, 0.26), "Red": (0.62, 0.14, 0.10), "Blue": (0.12, 0.26, 0.50),
           "Green": (0.18, 0.40, 0.22), "Crane": (0.86, 0.66, 0.10), "Steel": (0.30, 0.31, 0.33),
           "Lamp": (1.0, 0.88, 0.56), "Door": (0.20, 0.16, 0.12)}
UNLIT = {"Lamp"}

PLAYER_AT = (0.0, 6.0, -16.0)   # the crane's cabin, looking along +z over the quay
HENRY_AT = (-1.0, 0.0, 12.0)
FRANK_AT = (1.0, 0.0, 12.0)
GUARDS = [("Guard1", (-6.0, 0.0, 15.0), 150.0), ("Guard2", (6.0, 0.0, 15.0), 210.0),
          ("Guard3", (3.0, 0.0, 18.0), 180.0)]


def material(colour):
    return shapes.material(colour, COLOURS[colour], "Unlit" if colour in UNLIT else None)


def block(name, center, size, colour, solid=True, rotation=None):
    return shapes.shape(name, "Cube", center, size, material(colour), rotation, solid)


def quay():
    parts = [block("Ground", (0.0, -0.5, 8.0), (50.0, 1.0, 40.0), "Quay"),
             block("Water", (-30.0, -1.2, 8.0), (10.0, 0.2, 60.0), "Water", solid=False),
             block("Shed", (0.0, 3.0, 25.0), (24.0, 6.0, 8.0), "Shed"),
             block("ShedRoof", (0.0, 6.2, 25.0), (25.0, 0.4, 9.0), "Roof"),
             block("ShedDoor", (0.0, 1.8, 20.95), (5.0, 3.6, 0.1), "Door", solid=False)]
    for i, (x, z, colour) in enumerate([(-12.0, 10.0, "Red"), (-12.0, 16.0, "Blue"), (12.0, 9.0, "Green"),
                                        (12.0, 15.0, "Red")]):
        parts.append(block("Container%d" % i, (x, 1.3, z), (2.5, 2.6, 6.0), colour))
    parts.append(block("ContainerTop", (-12.0, 3.9, 13.0), (2.5, 2.6, 6.0), "Green"))
    for i, x in enumerate((-8.0, 8.0)):
        parts.append(block("LampPost%d" % i, (x, 2.0, 8.0), (0.15, 4.0, 0.15), "Steel"))
        parts.append(shapes.shape("Lamp%d" % i, "Sphere", (x, 4.1, 8.0), (0.5, 0.5, 0.5), material("Lamp"), solid=False))
    for i, z in enumerate((0.0, 8.0, 16.0)):
        parts.append(shapes.shape("Bollard%d" % i, "Cylinder", (-24.0, 0.3, z), (0.5, 0.3, 0.5), material("Steel")))
    return {"name": "Quay", "components": [{"type": "NavigationSurface"}], "children": parts}


def crane():
    """The crane's legs and boom, and the open cabin round the scope (a frame only: nothing in it
    stops a shot either way)."""
    x, y, z = PLAYER_AT
    return {"name": "Crane", "children": [
        block("LegWest", (x - 3.0, (y - 1.0) / 2, z), (0.4, y - 1.0, 0.4), "Crane"),
        block("LegEast", (x + 3.0, (y - 1.0) / 2, z), (0.4, y - 1.0, 0.4), "Crane"),
        block("Floor", (x, y - 1.2, z - 0.5), (6.4, 0.3, 2.4), "Crane"),
        block("Boom", (x, y + 1.6, z + 6.0), (0.6, 0.6, 16.0), "Crane", solid=False),
        block("CabinRoof", (x, y + 0.9, z - 0.5), (2.0, 0.1, 2.0), "Steel", solid=False)]}


def henry():
    pistol = block("HenryPistol", (HENRY_AT[0] + 0.3, 1.0, HENRY_AT[2] + 0.2), (0.05, 0.12, 0.22), "Steel", solid=False)
    man = {"template": "Civilian", "name": "Henry",
           "transform": {"position": vec(HENRY_AT), "rotation": vec((0.0, 90.0, 0.0))}}
    return [man, pistol]


def frank():
    return {"template": "Soldier", "name": "Frank",
            "transform": {"position": vec(FRANK_AT), "rotation": vec((0.0, 270.0, 0.0))},
            "overrides": [{"path": ".", "component": "Npc", "fields": {"rateOfShowBulletTimeOnHit": 100}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Idle"}}]}


def guard(name, at, yaw):
    return {"template": "Soldier", "name": name, "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
            "overrides": [{"path": ".", "component": "Npc", "fields": {
                              "rateOfShowBulletTimeOnHit": 0, "shootAccuracyOffset": 1.5, "aiInfo": {"shootTime": 4.0}}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Guard"}}]}


# ---- The cutscenes ----------------------------------------------------------------------------------

OPEN_LENGTH = 7.0
END_LENGTH = 3.0


def open1():
    camera = camera_track("Along the quay to the meeting",
                          [(0.0, (-18.0, 8.0, -6.0)), (3.5, (-6.0, 3.0, 4.0)), (OPEN_LENGTH, (0.0, 2.0, 6.0))],
                          [(0.0, (18.0, 40.0, 0.0)), (3.5, (8.0, 30.0, 0.0)), (OPEN_LENGTH, (4.0, 0.0, 0.0))])
    lines = [(0.8, 2, "Frank is here, with three of his men. I go in alone."),
             (3.4, 1, "I have you from the crane. No silencer on this rifle."),
             (5.2, 2, "Then shoot only if he turns on me. Frank first.")]
    cut = shapes.opening_cut("Open1", OPEN_LENGTH, lines)
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def ending(kind, fields, camera, dialogs=None):
    f = {"cgCam": "CG/CGCamera", "director": "CG/" + kind, "finalVCam": "CG/FinalVCam"}
    f.update(fields)
    if dialogs:
        f["sceneRefDialogs"] = [{"time": t, "role": r, "words": w} for t, r, w in dialogs]
    cut = {"name": "Cut", "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0.0, "duration": END_LENGTH,
                                     "fields": f}]}
    return {"duration": END_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def meeting_camera(name):
    return camera_track(name, [(0.0, (-5.0, 2.5, 6.0)), (END_LENGTH, (-4.0, 2.0, 8.0))],
                        [(0.0, (10.0, 35.0, 0.0)), (END_LENGTH, (8.0, 30.0, 0.0))])


def frank_dead():
    return ending("FrankDead", {"frank": "Frank", "henryPistol": "HenryPistol", "henryPistolHideTime": 1.5},
                  meeting_camera("Over the meeting"), [(0.5, 2, "Clean shot. I'm walking out.")])


def boss_kill_henry():
    return ending("BossKillHenry", {"frank": "Frank"}, meeting_camera("Henry falls"))


def player_dead():
    x, y, z = PLAYER_AT
    camera = camera_track("Up at the cabin", [(0.0, (x + 6.0, 2.0, z + 8.0)), (END_LENGTH, (x + 4.0, 2.5, z + 6.0))],
                          [(0.0, (-20.0, 215.0, 0.0)), (END_LENGTH, (-25.0, 210.0, 0.0))])
    return ending("PlayerDead", {}, camera)


def scene():
    player_fields = {"useSilencer": False, "shotEffect": {"affectedNpc": [g[0] for g in GUARDS],
                                                          "resultTarget": "Player", "minDelay": 1.0, "maxDelay": 2.0}}
    stage = shapes.rig(PLAYER_AT, NIGHT, ["Open1", "FrankDead", "BossKillHenry", "PlayerDead"], "Stage01",
                       player_fields)
    stage[2]["overrides"].append({"path": "FinalVCam", "transform": {
        "position": vec((-6.0, 3.0, 4.0)), "rotation": vec((12.0, 35.0, 0.0))}})
    return {"objects": [quay(), crane()] + henry() + [frank()] + [guard(*g) for g in GUARDS] + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage1.json"), scene())
    write(os.path.join(SEQUENCES, "Open1.json"), open1())
    write(os.path.join(SEQUENCES, "FrankDead.json"), frank_dead())
    write(os.path.join(SEQUENCES, "BossKillHenry.json"), boss_kill_henry())
    write(os.path.join(SEQUENCES, "PlayerDead.json"), player_dead())
