#!/usr/bin/env python3
"""Writes stage 6, flushing out, beside this script: Stage6.json and its cutscenes
../sequences/Open6.json (the opening), AlexCheck.json (Alex checks his car) and AlexDead.json.

- The villa: a house on a lawn under a navigation surface ("Villa"), a picture window in its front
  wall (the glass stops bullets: every hit on it spooks Alex), a doorway beside it, Alex's sports
  car in the drive, a garden wall with the gate at the end of the drive (a trigger: the only one
  on Alex's ways) and the hill behind.
- The player (Player.json) on the slope across the road, the stage's managers (StageRig.json) and
  the cutscene rig (CutsceneRig.json) with the stage's three players "CG/Open6", "CG/AlexCheck"
  and "CG/AlexDead".
- Alex (Pedestrian.json, unarmed, every predicted hit on him in bullet time) strolls in the room
  behind the window. His car's first hit sounds its alarm and 2 s later sends him out to check
  it (AlexCheck walks him out of the door to the car, where he looks it over and stands in the
  open); then he knows he is hunted and runs for the gate.
- "StageController", whose tree (BTAssets/Stage06, MakeStage6Trees.py) decides the result.
Run: python3 MakeStage6.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, keys, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
PLAYER_AT = (0.0, 1.5, -20.0)  # the scope at chest height of Alex, who stands on the same ground
DUSK = "#6E86A8FF"
COLOURS = {"Lawn": (0.26, 0.42, 0.20), "Drive": (0.55, 0.52, 0.46), "Road": (0.20, 0.20, 0.22),
           "Render": (0.88, 0.84, 0.74), "Tile": (0.62, 0.28, 0.18), "Stone": (0.58, 0.56, 0.52),
           "Frame": (0.30, 0.22, 0.16), "Glass": (0.60, 0.78, 0.90), "Red": (0.78, 0.08, 0.08),
           "Tyre": (0.08, 0.08, 0.09), "Chrome": (0.80, 0.82, 0.85), "Hill": (0.30, 0.38, 0.22),
           "Lamp": (1.0, 0.86, 0.52), "Hedge": (0.16, 0.30, 0.14)}
UNLIT = {"Lamp"}
TRANSPARENT = {"Glass"}

ALEX_ROOM = (-5.0, 13.0)       # where he strolls, seen only through the window
CAR_AT = (7.0, 3.0)            # the car in the drive, along z
CHECK_AT = (5.4, 3.0)          # where he stands looking the car over
GATE_AT = (12.0, -8.0)         # the gap in the garden wall at the end of the drive
FRONT_Z = 10.0                 # the house's front wall
WINDOW_X, WINDOW_Y = (-7.5, -2.5), (0.7, 3.0)
DOOR_X = (0.0, 1.4)


def material(colour):
    shader = "Unlit" if colour in UNLIT else "Transparent" if colour in TRANSPARENT else None
    return shapes.material(colour, COLOURS[colour], shader, 0.35 if colour in TRANSPARENT else 1)


def shape(name, mesh, center, size, colour, rotation=None, solid=True, hit=None, tag=None):
    o = shapes.shape(name, mesh, center, size, material(colour), rotation, solid, hit)
    if tag:
        o["tag"] = tag
    return o


def block(name, center, size, colour, **kw):
    return shape(name, "Cube", center, size, colour, **kw)


def span(name, x, y, z, colour, depth=0.3):
    """A box spanning the ranges x and y at depth z."""
    (x0, x1), (y0, y1) = x, y
    return block(name, ((x0 + x1) / 2, (y0 + y1) / 2, z), (x1 - x0, y1 - y0, depth), colour)


def house():
    """The front wall is pieced round the picture window and the doorway; the glass holds its own
    reaction, which names Alex."""
    z, h = FRONT_Z, 4.0
    (wx0, wx1), (wy0, wy1) = WINDOW_X, WINDOW_Y
    (dx0, dx1) = DOOR_X
    x0, x1, back = -10.0, 2.0, 18.0
    glass = {"type": "BulletHitAlexGlass", "fields": {"_dodgeDelayTime": 1.0, "_Alex": "Alex"}}
    parts = [
        span("WallLeft", (x0, wx0), (0.0, h), z, "Render"),
        span("Sill", (wx0, wx1), (0.0, wy0), z, "Render"),
        span("OverWindow", (wx0, wx1), (wy1, h), z, "Render"),
        span("WallMiddle", (wx1, dx0), (0.0, h), z, "Render"),
        span("Lintel", (dx0, dx1), (2.4, h), z, "Render"),
        span("WallRight", (dx1, x1), (0.0, h), z, "Render"),
        span("Window", (wx0, wx1), (wy0, wy1), z - 0.05, "Glass", depth=0.05),
        block("SideWest", (x0, h / 2, (z + back) / 2), (0.3, h, back - z), "Render"),
        block("SideEast", (x1, h / 2, (z + back) / 2), (0.3, h, back - z), "Render"),
        span("Back", (x0, x1), (0.0, h), back, "Render"),
        block("Roof", ((x0 + x1) / 2, h + 0.15, (z + back) / 2), (x1 - x0 + 0.8, 0.3, back - z + 0.8), "Tile"),
        span("FrameTop", (wx0 - 0.1, wx1 + 0.1), (wy1, wy1 + 0.1), z - 0.16, "Frame", depth=0.04),
        span("FrameBottom", (wx0 - 0.1, wx1 + 0.1), (wy0 - 0.1, wy0), z - 0.16, "Frame", depth=0.04),
    ]
    window = parts[6]
    window["tag"] = "Glass"
    window["components"][3] = glass
    sofa = block("Sofa", (-5.0, 0.4, 16.8), (3.0, 0.8, 0.9), "Frame")
    lamp = shape("RoomLamp", "Sphere", (-1.5, 2.6, 16.0), (0.4, 0.4, 0.4), "Lamp", solid=False)
    return {"name": "House", "children": parts + [sofa, lamp]}


def car():
    """The sports car: the body carries the reaction that sounds the alarm and sends Alex out; the
    cabin and wheels are looks."""
    x, z = CAR_AT
    alarm = {"type": "BulletHitAlexCar", "fields": {"_checkDelayTime": 2.0, "_alert": "Villa/Car", "_Alex": "Alex"}}
    wheels = [shape("Wheel%d" % i, "Cylinder", (sx * 0.9, 0.35, wz), (0.7, 0.12, 0.7), "Tyre",
                    rotation=(0.0, 0.0, 90.0), solid=False)
              for i, (sx, wz) in enumerate([(-1, 1.4), (1, 1.4), (-1, -1.4), (1, -1.4)])]
    return {"name": "Car", "transform": {"position": vec((x, 0.0, z))},
            "components": [{"type": "AudioSource", "fields": {
                "clip": {"path": "media/vehicles/sounds/CarHorn.wav"}, "loop": True, "playOnCreate": False,
                "spatialBlend": 1.0}}],
            "children": [block("Body", (0.0, 0.55, 0.0), (1.8, 0.6, 4.2), "Red", hit=alarm, tag="Metal"),
                         shape("Cabin", "Cube", (0.0, 1.05, -0.3), (1.5, 0.45, 1.9), "Glass", solid=False),
                         shape("Bumper", "Cube", (0.0, 0.35, 2.12), (1.7, 0.15, 0.06), "Chrome", solid=False)] + wheels}


def garden_wall():
    """A low wall along the road (below the line from the slope to the car), open at the gate; the gate is a trigger across the gap."""
    gx, gz = GATE_AT
    return [span("WallWest", (-18.0, gx - 2.0), (0.0, 0.6), gz, "Stone"),
            span("WallEast", (gx + 2.0, 20.0), (0.0, 0.6), gz, "Stone"),
            {"name": "Gate", "transform": {"position": vec((gx, 1.0, gz - 0.5)), "scale": vec((4.0, 2.0, 1.0))},
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": vec((1.0, 1.0, 1.0))}}]},
            block("GatePostW", (gx - 2.1, 0.8, gz), (0.3, 1.6, 0.3), "Stone"),
            block("GatePostE", (gx + 2.1, 0.8, gz), (0.3, 1.6, 0.3), "Stone")]


def villa():
    children = [block("Ground", (0.0, -0.5, 6.0), (40.0, 1.0, 30.0), "Lawn"),
                shape("Drive", "Cube", (9.0, 0.01, -1.0), (4.0, 0.02, 14.0), "Drive", solid=False),
                house(), car(),
                block("HedgeWest", (-16.0, 0.8, 8.0), (1.0, 1.6, 16.0), "Hedge"),
                block("HedgeEast", (18.0, 0.8, 8.0), (1.0, 1.6, 16.0), "Hedge")] + garden_wall()
    return {"name": "Villa", "components": [{"type": "NavigationSurface"}], "children": children}


def alex():
    ai = {"fixedWanderCenter": True, "readyToCovers": []}
    return {"template": "Pedestrian", "name": "Alex",
            "transform": {"position": vec((ALEX_ROOM[0], 0.0, ALEX_ROOM[1])), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": [{"path": ".", "component": "Pedestrian",
                           "fields": {"weaponType": 0, "rateOfShowBulletTimeOnHit": 100, "aiInfo": ai}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Stage06Alex"}}]}


# ---- The cutscenes ----------------------------------------------------------------------------------

OPEN_LENGTH = 7.0
CHECK_LENGTH = 8.0
DEAD_LENGTH = 3.0


def open6():
    camera = camera_track("Down the hill to the villa",
                          [(0.0, (-14.0, 12.0, -26.0)), (3.5, (-4.0, 5.0, -6.0)), (OPEN_LENGTH, (4.0, 2.5, -2.0))],
                          [(0.0, (22.0, 25.0, 0.0)), (3.5, (14.0, 5.0, 0.0)), (OPEN_LENGTH, (6.0, -20.0, 0.0))])
    lines = [(0.8, 2, "Alex is in the villa. That window is armoured: a shot through it only warns him."),
             (3.6, 1, "Then he must come out. That red car is his pride."),
             (5.4, 2, "Hit it and he will come to look. Don't let him reach the gate.")]
    cut = shapes.opening_cut("Open6", OPEN_LENGTH, lines)
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


CHECK_WALK = [(0.0, (ALEX_ROOM[0], 0.0, ALEX_ROOM[1])), (1.6, (0.7, 0.0, 11.2)), (2.4, (0.7, 0.0, 8.8)),
              (4.0, (CHECK_AT[0], 0.0, CHECK_AT[1] + 1.0)), (4.8, (CHECK_AT[0], 0.0, CHECK_AT[1]))]


def alex_check():
    """No camera: Alex walks out of the door to the car and looks it over while the player plays
    on; he stands still beside it from 4.8 s to the end."""
    yaws = [(0.0, (0.0, 90.0, 0.0)), (1.6, (0.0, 180.0, 0.0)), (2.4, (0.0, 160.0, 0.0)),
            (4.0, (0.0, 180.0, 0.0)), (4.8, (0.0, 90.0, 0.0)), (CHECK_LENGTH, (0.0, 90.0, 0.0))]
    walk = {"type": "TransformTrack", "name": "Out to the car", "target": "Alex", "interpolation": 1,
            "positionKeys": keys(CHECK_WALK + [(CHECK_LENGTH, CHECK_WALK[-1][1])]), "rotationKeys": keys(yaws)}
    cut = {"name": "Check", "clips": [{"type": "ClipAssetAlexCheck", "name": "AlexCheck", "start": 0.0,
                                       "duration": CHECK_LENGTH, "fields": {"Alex": "Alex"}}]}
    return {"duration": CHECK_LENGTH, "wrapMode": "NONE", "tracks": [cut, walk]}


def alex_dead():
    camera = camera_track("Over the drive", [(0.0, (14.0, 3.0, -6.0)), (DEAD_LENGTH, (12.0, 2.2, -3.0))],
                          [(0.0, (12.0, -40.0, 0.0)), (DEAD_LENGTH, (10.0, -45.0, 0.0))])
    cut = {"name": "Cut", "clips": [{"type": "ClipAssetAlexDead", "name": "AlexDead", "start": 0.0,
                                     "duration": DEAD_LENGTH,
                                     "fields": {"cgCam": "CG/CGCamera", "director": "CG/AlexDead"}}]}
    return {"duration": DEAD_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def scene():
    slope = block("Slope", (0.0, -0.5, -20.0), (40.0, 1.0, 10.0), "Hill")
    road = shape("Road", "Cube", (0.0, 0.01, -12.0), (60.0, 0.02, 5.0), "Road", solid=False)
    hill = block("Hill", (0.0, 6.0, 40.0), (80.0, 14.0, 14.0), "Hill", rotation=(-25.0, 0.0, 0.0))
    stage = shapes.rig(PLAYER_AT, DUSK, ["Open6", "AlexCheck", "AlexDead"], "Stage06")
    return {"objects": [villa(), slope, road, hill] + stage + [alex()]}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage6.json"), scene())
    write(os.path.join(SEQUENCES, "Open6.json"), open6())
    write(os.path.join(SEQUENCES, "AlexCheck.json"), alex_check())
    write(os.path.join(SEQUENCES, "AlexDead.json"), alex_dead())
