#!/usr/bin/env python3
"""Writes stage 12, the glass elevator, beside this script: Stage12.json and its cutscenes
../sequences/Open12.json (the opening, which goes on while the player plays) and BossDead.json.

- Night, a glass tower: the façade with the elevator's shaft, the panoramic elevator (Elevator.json)
  with the boss inside, standing behind the hole an earlier shot left in its armoured glass, and
  Henry's double beside him; Henry's floor, a terrace in front of the façade at the height of the
  elevator's stop, where Henry steps out.
- The player (Player.json) on the roof of the block across the street, level with the hole and
  straight in front of it, the stage's managers (StageRig.json) and the cutscene rig
  (CutsceneRig.json) with the players "CG/Open12" and "CG/BossDead".
- Open12 rides the elevator up to Henry's floor, hands the stage to the player there, sends Henry
  out, holds the elevator while he walks off and then rides it up to the roof: when it arrives the
  boss has got away.
- "StageController", whose tree (BTAssets/Stage12, MakeStage12Trees.py) decides the result.
Run: python3 MakeStage12.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, keys, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
NIGHT = "#141A2CFF"
COLOURS = {"Street": (0.16, 0.16, 0.18), "Concrete": (0.42, 0.42, 0.45), "Tower": (0.20, 0.26, 0.34),
           "Window": (0.95, 0.85, 0.50), "Steel": (0.55, 0.57, 0.60), "Terrace": (0.36, 0.34, 0.32),
           "Rail": (0.70, 0.72, 0.75), "Roof": (0.30, 0.30, 0.32), "Lamp": (1.0, 0.90, 0.60)}
UNLIT = {"Window", "Lamp"}

# The elevator stands at x 0, its glass front (local +z, turned 180°) faces the player at z 24.
LIFT_X, LIFT_Z = 0.0, 25.0
FLOOR_Y = 12.0    # Henry's floor: where the elevator stops
ROOF_Y = 28.0     # where the boss gets away
HOLE = (-0.35, FLOOR_Y + 1.55)   # the hole's x and height while the elevator waits at the floor
PLAYER_AT = (HOLE[0], HOLE[1], -8.0)  # straight in front of the hole, level with it
HENRY_AT = (2.2, FLOOR_Y, 23.0)  # on the terrace beside the elevator's door
HENRY_AWAY = (7.0, FLOOR_Y, 22.5)


def material(colour):
    return shapes.material(colour, COLOURS[colour], "Unlit" if colour in UNLIT else None)


def block(name, center, size, colour, solid=True):
    return shapes.shape(name, "Cube", center, size, material(colour), solid=solid)


def tower():
    """The façade behind the elevator, its shaft, lit windows, and Henry's terrace."""
    parts = [block("Facade", (0.0, 16.0, 30.0), (30.0, 32.0, 6.0), "Tower"),
             block("Shaft", (LIFT_X, ROOF_Y / 2 + 1.5, 26.5), (2.6, ROOF_Y + 3.0, 1.0), "Steel"),
             block("Terrace", (0.0, FLOOR_Y - 0.15, 24.5), (20.0, 0.3, 5.0), "Terrace"),
             block("Rail", (4.0, FLOOR_Y + 0.5, 22.1), (12.0, 1.0, 0.05), "Rail", solid=False),
             block("RailWest", (-6.0, FLOOR_Y + 0.5, 22.1), (8.0, 1.0, 0.05), "Rail", solid=False)]
    for row in range(7):
        for col in (-12, -8, -5, 5, 8, 12):
            y = 2.0 + row * 4.0
            if abs(y - FLOOR_Y) < 1.5:
                continue
            parts.append(block("Window%d_%d" % (row, col), (col, y, 26.95), (2.0, 1.6, 0.05), "Window", solid=False))
    return {"name": "Tower", "children": parts}


def lift():
    """The elevator on its way: the boss behind the hole, Henry's double beside him."""
    boss = {"template": "Soldier", "name": "Boss",
            "transform": {"position": vec((LIFT_X - HOLE[0], 0.1, 0.3))},
            "overrides": [{"path": ".", "component": "Npc", "fields": {"rateOfShowBulletTimeOnHit": 100}}]}
    double = {"template": "HumanoidRig", "name": "RoleHenry", "transform": {"position": vec((-0.5, 0.1, 0.2))}}
    return {"template": "Elevator", "transform": {"position": vec((LIFT_X, 0.0, LIFT_Z)), "rotation": vec((0.0, 180.0, 0.0))},
            "children": [boss, double]}


def henry():
    return {"template": "Civilian", "name": "Henry",
            "transform": {"position": vec(HENRY_AT), "rotation": vec((0.0, 90.0, 0.0))}}


def street():
    return [block("Street", (0.0, -0.5, 8.0), (80.0, 1.0, 60.0), "Street"),
            block("Block", (0.0, (PLAYER_AT[1] - 1.5) / 2, -10.0), (16.0, PLAYER_AT[1] - 1.5, 6.0), "Concrete"),
            block("BlockRoof", (0.0, PLAYER_AT[1] - 1.45, -10.0), (16.4, 0.1, 6.4), "Roof"),
            shapes.shape("StreetLamp", "Sphere", (6.0, 5.0, 8.0), (0.6, 0.6, 0.6), material("Lamp"), solid=False)]


# ---- The cutscenes ----------------------------------------------------------------------------------

ARRIVE = 5.0         # the elevator stops at Henry's floor
PLAYER_TIME = 5.5    # the player takes over
LEAVE_TIME = 6.0     # Henry walks out
WAIT_END = 14.0      # the elevator goes on up
OPEN_LENGTH = 24.0   # at the roof: the boss is away
DEAD_LENGTH = 3.0


def open12():
    ride = [(0.0, (LIFT_X, 0.0, LIFT_Z)), (ARRIVE, (LIFT_X, FLOOR_Y, LIFT_Z)), (WAIT_END, (LIFT_X, FLOOR_Y, LIFT_Z)),
            (OPEN_LENGTH, (LIFT_X, ROOF_Y, LIFT_Z))]
    lift_track = {"type": "TransformTrack", "name": "The elevator rides up", "target": "Elevator", "interpolation": 1,
                  "positionKeys": keys(ride),
                  "rotationKeys": keys([(0.0, (0.0, 180.0, 0.0)), (OPEN_LENGTH, (0.0, 180.0, 0.0))])}
    walk = {"type": "TransformTrack", "name": "Henry walks off", "target": "Henry", "interpolation": 1,
            "positionKeys": keys([(0.0, HENRY_AT), (LEAVE_TIME, HENRY_AT), (LEAVE_TIME + 3.0, HENRY_AWAY),
                                  (OPEN_LENGTH, HENRY_AWAY)]),
            "rotationKeys": keys([(0.0, (0.0, 90.0, 0.0)), (OPEN_LENGTH, (0.0, 90.0, 0.0))])}
    camera = camera_track("Up the façade with the elevator",
                          [(0.0, (-6.0, 2.0, 14.0)), (ARRIVE, (-4.0, FLOOR_Y + 2.0, 16.0)),
                           (PLAYER_TIME, (-3.5, FLOOR_Y + 2.0, 17.0))],
                          [(0.0, (-10.0, 30.0, 0.0)), (ARRIVE, (10.0, 25.0, 0.0)), (PLAYER_TIME, (10.0, 22.0, 0.0))])
    lines = [(0.8, 2, "I ride up with him to my floor. He stays in the glass all the way to the roof."),
             (2.6, 1, "That glass stops rifle rounds."),
             (4.0, 2, "Not where it is already holed. Put one through the hole before he reaches the roof.")]
    cut = shapes.opening_cut("Open12", OPEN_LENGTH, lines)
    cut["clips"][0]["fields"].update({"henry": "Henry", "roleHenry": "Elevator/RoleHenry", "elevator": "Elevator",
                                      "playerTime": PLAYER_TIME, "henryLeaveElevatorTime": LEAVE_TIME,
                                      "directorSkipDstTime": PLAYER_TIME})
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, lift_track, walk, camera]}


def boss_dead():
    camera = camera_track("Along the façade", [(0.0, (-8.0, FLOOR_Y + 4.0, 12.0)), (DEAD_LENGTH, (-6.0, FLOOR_Y + 3.0, 16.0))],
                          [(0.0, (15.0, 30.0, 0.0)), (DEAD_LENGTH, (12.0, 25.0, 0.0))])
    cut = {"name": "Cut", "clips": [{"type": "ClipAssetBossDead", "name": "BossDead", "start": 0.0,
                                     "duration": DEAD_LENGTH,
                                     "fields": {"cgCam": "CG/CGCamera", "director": "CG/BossDead", "elevator": "Elevator",
                                                "finalVCam": "CG/FinalVCam"}}]}
    return {"duration": DEAD_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def scene():
    stage = shapes.rig(PLAYER_AT, NIGHT, ["Open12", "BossDead"], "Stage12")
    # The final shot looks along the terrace at the empty shaft.
    stage[2]["overrides"].append({"path": "FinalVCam", "transform": {
        "position": vec((-7.0, FLOOR_Y + 2.5, 15.0)), "rotation": vec((10.0, 35.0, 0.0))}})
    return {"objects": street() + [tower(), lift(), henry()] + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage12.json"), scene())
    write(os.path.join(SEQUENCES, "Open12.json"), open12())
    write(os.path.join(SEQUENCES, "BossDead.json"), boss_dead())
