#!/usr/bin/env python3
"""Writes stage 11, "Rush Hour", beside this script: Stage11.json, its three cutscenes
(content/sequences/Open11.json, Success11.json, Fail11.json) and its controller's tree
(content/resources/BTAssets/Stage11.xml).

- The plaza at dusk: the station across it with its two exits, a street leaving it on either side
  between two blocks, a fountain (its basin not walkable) and planters, benches and lamps. All the
  pavement is under "Plaza", the navigation surface. The player lies on the roof of the office block
  on the near side, more than 70 units from everyone in the plaza (so a shot at the courier is shown
  in bullet time); his block and its forecourt are off the navigation surface.
- The stream: "Crowd" (ArrangePeople) lets sixteen commuters (Pedestrian.json, each with the hidden
  tattoo) out of the two exits, each to the street on his side; one of them, the courier, shows his.
  Each street has an exit trigger behind the corner of its first block, where the player cannot see:
  the only triggers on the way, so a commuter who touches one has got away.
- The cutscene rig with a sequence player for each cutscene: the opening (two commuters' doubles
  leave the station while the camera comes down from the sky to the exits; Henry names the mark),
  the success and the failure (each a last look across the plaza).
- "StageController" (BTAssets/Stage11): after the opening it calls the crowd in, then watches the
  stream: an innocent shot fails the stage (FAIL_MISTAKE_TARGET), the courier shot passes it, the
  courier in a street fails it (FAIL_TARGET_ESCAPED).
Run: python3 MakeStage11.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(CONTENT, "resources", "BTAssets"))
import MakeCharacterTrees as bt  # noqa: E402
import StageTrees as st  # noqa: E402

sys.path.insert(0, HERE)
import StageParts as parts  # noqa: E402
from StageParts import point, vec, write  # noqa: E402

NOT_WALKABLE = 1  # navigation area
PLAYER_AT = (0.0, 19.6, -74.0)  # the scope's height above the office roof (18)
COLOURS = {"Pavement": (0.46, 0.45, 0.47), "Station": (0.58, 0.47, 0.38), "Roof": (0.30, 0.26, 0.24),
           "Office": (0.40, 0.43, 0.48), "Block": (0.52, 0.50, 0.44), "BlockDark": (0.36, 0.33, 0.31),
           "Door": (0.10, 0.09, 0.10), "Window": (0.93, 0.80, 0.45), "Stone": (0.66, 0.64, 0.60),
           "Water": (0.22, 0.36, 0.50), "Leaf": (0.22, 0.36, 0.20), "Iron": (0.16, 0.16, 0.18),
           "Lamp": (1.0, 0.88, 0.55), "Clock": (0.92, 0.92, 0.86), "Wood": (0.42, 0.28, 0.16)}
EXITS = {"1": (-24.0, 0.0, 38.5), "2": (24.0, 0.0, 38.5)}  # where the commuters come out of the station
STREET_Z, STREET_WIDTH = 10.5, 11.0  # the two streets leave the plaza at x = -50 and x = 50
TRIGGER_X, FINISH_X = 62.0, 70.0     # each street's exit trigger and where its walkers head, by |x|
PEOPLE = 16
# Brisk, each at his own pace (units a second).
SPEEDS = [1.9, 2.1, 2.0, 2.2, 1.8, 2.0, 2.1, 1.9, 2.2, 2.0, 1.8, 2.1, 1.9, 2.0, 2.2, 1.8]


def shape(name, mesh, center, size, colour, solid=True, rotation=None, shader=None, area=None):
    """A piece of scenery in one of COLOURS; a solid one stops bullets (dust) and the walkers, and
    `area` sets the navigation area of what it covers."""
    o = parts.shape(name, mesh, center, size, parts.material(colour, COLOURS[colour], shader), rotation, solid)
    if area is not None:
        o["components"].append({"type": "NavigationModifier", "fields": {"area": area}})
    return o


def windows(prefix, x0, x1, y0, y1, face_z, columns, rows):
    """Lit windows on a face looking toward the player (-z)."""
    out = []
    for c in range(columns):
        for r in range(rows):
            x = x0 + (x1 - x0) * (c + 0.5) / columns
            y = y0 + (y1 - y0) * (r + 0.5) / rows
            out.append(shape("%sWindow%d_%d" % (prefix, c, r), "Cube", (x, y, face_z), (1.4, 1.6, 0.1), "Window",
                             solid=False, shader="Unlit"))
    return out


def station():
    parts = [shape("Station", "Cube", (0.0, 7.0, 48.0), (60.0, 14.0, 16.0), "Station"),
             shape("StationRoof", "Cube", (0.0, 14.5, 48.0), (62.0, 1.0, 17.0), "Roof"),
             shape("ClockTower", "Cube", (0.0, 19.0, 46.0), (6.0, 10.0, 6.0), "Station"),
             shape("ClockFace", "Cylinder", (0.0, 21.0, 42.9), (3.6, 0.05, 3.6), "Clock", solid=False,
                   rotation=(90.0, 0.0, 0.0), shader="Unlit"),
             shape("ClockHand", "Cube", (0.0, 21.6, 42.8), (0.2, 1.4, 0.05), "Iron", solid=False)]
    for n, (x, _, _) in EXITS.items():
        parts.append(shape("Exit%sDoor" % n, "Cube", (x, 2.2, 39.95), (5.0, 4.4, 0.1), "Door", solid=False))
        parts.append(shape("Exit%sCanopy" % n, "Cube", (x, 4.8, 38.5), (7.0, 0.3, 3.0), "Roof", solid=False))
    parts += windows("Station", -28.0, -6.0, 6.0, 12.0, 39.95, 6, 2) + windows("Station", 6.0, 28.0, 6.0, 12.0, 39.95, 6, 2)
    return parts


def blocks():
    """Two blocks on each side of the plaza with a street between them, and the office block the
    player lies on."""
    parts = []
    for side, sx in (("Left", -1.0), ("Right", 1.0)):
        front_z1 = STREET_Z - STREET_WIDTH / 2  # the front block ends at the street
        back_z0 = STREET_Z + STREET_WIDTH / 2
        parts.append(shape(side + "FrontBlock", "Cube", (sx * 62.0, 8.0, (front_z1 - 45.0) / 2), (24.0, 16.0, front_z1 + 45.0),
                           "Block"))
        parts.append(shape(side + "BackBlock", "Cube", (sx * 62.0, 10.0, (back_z0 + 58.0) / 2), (24.0, 20.0, 58.0 - back_z0),
                           "BlockDark"))
        face = sx * 49.95
        for i, z in enumerate((-35.0, -25.0, -15.0, -5.0)):
            for j, y in enumerate((4.0, 8.0, 12.0)):
                parts.append(shape("%sWindow%d_%d" % (side, i, j), "Cube", (face, y, z), (0.1, 1.6, 1.4), "Window",
                                   solid=False, shader="Unlit"))
    return parts


def office():
    """The block the player lies on and the forecourt before it, off the walkers' surface."""
    return {"name": "Office", "children": [
        shape("Forecourt", "Cube", (0.0, -0.5, -72.5), (150.0, 1.0, 45.0), "Pavement"),
        shape("OfficeBlock", "Cube", (0.0, 9.0, -80.0), (34.0, 18.0, 14.0), "Office"),
        shape("OfficeParapet", "Cube", (0.0, 18.35, -73.2), (34.0, 0.7, 0.4), "Office")]}


def street_furniture():
    parts = [shape("FountainBasin", "Cylinder", (0.0, 0.4, 12.0), (10.0, 0.4, 10.0), "Stone", area=NOT_WALKABLE),
             shape("FountainWater", "Cylinder", (0.0, 0.82, 12.0), (9.0, 0.02, 9.0), "Water", solid=False),
             shape("FountainColumn", "Cylinder", (0.0, 1.8, 12.0), (1.0, 1.4, 1.0), "Stone")]
    for i, (x, z) in enumerate(((-12.0, -8.0), (12.0, -8.0), (-30.0, -20.0), (30.0, -20.0))):
        parts.append(shape("Planter%d" % i, "Cube", (x, 0.45, z), (4.0, 0.9, 4.0), "Stone", area=NOT_WALKABLE))
        parts.append(shape("Tree%d" % i, "Sphere", (x, 3.2, z), (3.2, 3.0, 3.2), "Leaf", solid=False))
        parts.append(shape("Trunk%d" % i, "Cylinder", (x, 1.6, z), (0.3, 0.8, 0.3), "Wood", solid=False))
    for i, (x, z) in enumerate(((-40.0, 30.0), (40.0, 30.0), (-20.0, 20.0), (20.0, 20.0), (-40.0, -5.0), (40.0, -5.0))):
        parts.append(shape("LampPost%d" % i, "Cylinder", (x, 2.0, z), (0.15, 2.0, 0.15), "Iron", solid=False))
        parts.append(shape("Lamp%d" % i, "Sphere", (x, 4.2, z), (0.5, 0.5, 0.5), "Lamp", solid=False, shader="Unlit"))
    for i, x in enumerate((-8.0, 8.0)):
        parts.append(shape("Bench%d" % i, "Cube", (x, 0.25, 20.0), (3.0, 0.5, 0.8), "Wood", solid=False))
    return parts


def plaza():
    ground = shape("Pavement", "Cube", (0.0, -0.5, 5.0), (150.0, 1.0, 110.0), "Pavement")
    surface = {"type": "NavigationSurface", "fields": {"settings": {
        "agentRadius": 0.3, "agentHeight": 1.8, "cellSize": 0.35, "cellHeight": 0.1}}}
    return {"name": "Plaza", "components": [surface],
            "children": [ground] + station() + blocks() + street_furniture()}


def exits():
    """The streets' exit triggers, each across its street behind the corner of the front block."""
    out = []
    for side, sx in (("Left", -1.0), ("Right", 1.0)):
        out.append({"name": "Exit" + side, "transform": {"position": vec((sx * TRIGGER_X, 1.5, STREET_Z))},
                    "components": [{"type": "BoxCollider", "fields": {
                        "isTrigger": True, "size": vec((1.0, 3.0, STREET_WIDTH))}}]})
    return out


def commuters():
    # Waiting inside the station until the stream lets each out.
    return [{"template": "Pedestrian", "name": "Commuter%02d" % (i + 1), "active": False,
             "transform": {"position": vec((-20.0 + 2.5 * i, 0.0, 48.0))},
             "overrides": [{"path": ".", "component": "NavigationAgent", "fields": {"speed": SPEEDS[i]}}]}
            for i in range(PEOPLE)]


def crowd():
    ends = [point("Start1", EXITS["1"], 180.0), point("Finish1", (-FINISH_X, 0.0, STREET_Z)),
            point("Start2", EXITS["2"], 180.0), point("Finish2", (FINISH_X, 0.0, STREET_Z))]
    people = [{"path": "Commuter%02d" % (i + 1), "type": "Pedestrian"} for i in range(PEOPLE)]
    return {"name": "Crowd", "components": [{"type": "ArrangePeople", "fields": {
        "start1": "Crowd/Start1", "finish1": "Crowd/Finish1", "start2": "Crowd/Start2", "finish2": "Crowd/Finish2",
        "_people": people}}], "children": ends}


# ---- Cutscenes -------------------------------------------------------------------------------------

HENRY, PLAYER = 2, 1  # speakers, by RoleType
CUTSCENES = {  # name: (kind, length in seconds)
    "Open11": ("ClipAssetOpen11", 11.0),
    "Success11": ("ClipAssetSuccess11", 5.0),
    "Fail11": ("ClipAssetFail11", 5.0),
}
# The virtual cameras of the cutscenes' shots, under "CG": name, position, Euler rotation, field of view.
SHOTS = [("Open11Sky", (0.0, 40.0, -40.0), (30.0, 0.0, 0.0), 60.0),
         ("Open11Exits", (0.0, 4.0, -2.0), (4.0, 0.0, 0.0), 60.0),
         ("Success11Plaza", (-10.0, 3.0, -20.0), (2.0, 15.0, 0.0), 50.0),
         ("Success11Final", (0.0, 12.0, -40.0), (12.0, 0.0, 0.0), 45.0),
         ("Fail11Street", (-36.0, 2.5, -6.0), (0.0, -60.0, 0.0), 50.0),
         ("Fail11Final", (0.0, 25.0, -60.0), (16.0, 0.0, 0.0), 40.0)]


def shot_cameras():
    return [parts.shot(name, at, rot, fov) for name, at, rot, fov in SHOTS]


def doubles():
    """Two commuters seen only in the opening: rigs without a character, walked by its tracks."""
    return [{"template": "HumanoidRig", "name": "Double%d" % n, "active": False,
             "transform": {"position": vec(EXITS[str(n)]), "rotation": vec((0.0, 180.0, 0.0))}} for n in (1, 2)]


def clip(name, kind, length, fields):
    return {"name": "Cut", "clips": [{"type": kind, "name": name, "start": 0, "duration": length, "fields": dict(
        {"cgCam": "CG/CGCamera", "director": "CG/" + name}, **fields)}]}


def camera(shots):
    return parts.shots_track("Shots", [(s, d, "CG/" + c) for s, d, c in shots])


def opening():
    kind, length = CUTSCENES["Open11"]
    lines = [(0.5, HENRY, "Rush hour at the central station. Our courier is on the 6:40."),
             (3.5, PLAYER, "Half the city is coming out of those doors."),
             (6.0, HENRY, "He has a tattoo on his right forearm. Nobody else does."),
             (8.5, HENRY, "Take him before he reaches a street. Hit anyone else and we are blown.")]
    tracks = [parts.opening_cut("Open11", length, lines)]
    tracks.append(camera([(0.0, 5.0, "Open11Sky"), (3.5, length - 3.5, "Open11Exits")]))
    for n, (x, _, z) in EXITS.items():
        target = "Double" + n
        sx = -1.0 if n == "1" else 1.0
        tracks.append(parts.activation_track(target + " shown", target, [(0, length)], 2))
        heading = (0.0, 180.0 + sx * 30.0, 0.0)
        tracks.append(parts.transform_track(target + " walks", target,
                                            [(0, (x, 0.0, z)), (length, (x + sx * 8.0, 0.0, z - 14.0))],
                                            [(0, heading), (length, heading)]))
        tracks.append({"type": "AnimatorTrack", "name": target + " walking", "target": target,
                       "events": [{"time": 0, "action": 0, "name": "Walk", "layer": 0}]})
    return {"duration": length, "wrapMode": "NONE", "tracks": tracks}


def ending(name, shots):
    kind, length = CUTSCENES[name]
    tracks = [clip(name, kind, length, {"finalVCam": "CG/%sFinal" % name}), camera(shots)]
    return {"duration": length, "wrapMode": "NONE", "tracks": tracks}


def endings():
    success = ending("Success11", [(0.0, 3.0, "Success11Plaza"), (2.0, 3.0, "Success11Final")])
    fail = ending("Fail11", [(0.0, 3.0, "Fail11Street"), (2.0, 3.0, "Fail11Final")])
    return {"Success11": success, "Fail11": fail}


# ---- The controller ---------------------------------------------------------------------------------

def controller_tree():
    BT = bt.BT
    crowd_ref = {"people": {"_dynamic": False, "name": "0:Crowd"}}
    mistake, killed, escaped = (bt.task(BT + c, crowd_ref) for c in ("IsPedestrianKilled", "IsAndrewKilled", "IsAndrewEscaped"))
    # The courier's hit is shown in bullet time; its last view (time scale 0.01 for 3 s of real
    # time) is a few hundredths of a second of game time, so the tree waits that long for it.
    dispatch = st.selector(st.sequence(bt.task(BT + "IsPedestrianKilled", crowd_ref), st.cut("Fail11"), st.end(8)),
                           st.sequence(bt.task(BT + "IsAndrewKilled", crowd_ref), st.finish(2), st.idle_for(0.05),
                                       st.cut("Success11"), st.end(1)),
                           st.sequence(bt.task(BT + "IsAndrewEscaped", crowd_ref), st.cut("Fail11"), st.end(6)))
    root = st.sequence(st.cut("Open11"), bt.task("CallNpc", {"npcList": st.objects(["Crowd"])}),
                       st.watch(mistake, killed, escaped), dispatch)
    bt.write("Stage11", root, False)


def scene():
    sky = {"r": 0.42, "g": 0.33, "b": 0.42, "a": 1}  # dusk
    player, managers, cg, controller = parts.rig(PLAYER_AT, sky, CUTSCENES, "Stage11")
    cg["children"] += shot_cameras()
    # The controller comes last, after the crowd its tree names.
    objects = [plaza(), office(), player, managers, cg] + doubles() + exits() + commuters() + [crowd(), controller]
    return {"objects": objects}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage11.json"), scene())
    sequences = os.path.join(CONTENT, "sequences")
    write(os.path.join(sequences, "Open11.json"), opening())
    for name, doc in endings().items():
        write(os.path.join(sequences, name + ".json"), doc)
    controller_tree()
