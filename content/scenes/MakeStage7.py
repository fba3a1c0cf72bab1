#!/usr/bin/env python3
"""Writes stage 7, line 7, beside this script: Stage7.json and its cutscenes ../sequences/Open7.json
(the opening), BadGuiesDead.json (both bombers down) and BusBomb.json (the bus blows up).

- The avenue: a straight road along +z between pavements and blocks of buildings, crossed by the
  footbridge the player lies on; nobody walks here, so there is no navigation surface (the
  characters ride the bus, and an agent standing on a mesh would hold them where they stood).
- The bus ("Bus", a `Car` without a driver) crawls away from the bridge at 4 a second. Its lower
  panels and roof carry the bus's reaction (a hit makes the second bomber duck), the fuel tank
  under the rear the explosive one (0.5 s later the bus is HIT); its windows lie on the layer
  bullets fly through. In the aisle stand the two bombers (BadGuy.json), the bag with the bomb at
  the first one's feet (its first hit blows the bus), and five passengers (Civilian.json) in the
  front seats. Shoot one bomber and the other sets the bomb off 0.3 s later unless he is down too.
- The player (Player.json) on the bridge, the stage's managers (StageRig.json), the cutscene rig
  (CutsceneRig.json) with the stage's three players "CG/Open7", "CG/BadGuiesDead" and
  "CG/BusBomb", the bombers' doubles (hidden until BadGuiesDead) and "StageController", whose tree
  (BTAssets/Stage07, MakeStage7Trees.py) decides the result.
Run: python3 MakeStage7.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
PLAYER_AT = (0.0, 5.5, -8.0)  # on the footbridge, looking down the avenue after the bus
DAY = "#9CB8D8FF"
COLOURS = {"Road": (0.22, 0.22, 0.24), "Kerb": (0.62, 0.60, 0.56), "Brick": (0.55, 0.30, 0.22),
           "Concrete": (0.70, 0.70, 0.68), "Sand": (0.80, 0.72, 0.55), "Bridge": (0.45, 0.47, 0.50),
           "Paint": (0.85, 0.55, 0.10), "Roof": (0.90, 0.90, 0.88), "Glass": (0.55, 0.72, 0.85),
           "Tyre": (0.08, 0.08, 0.09), "Tank": (0.30, 0.30, 0.32), "Bag": (0.18, 0.14, 0.10),
           "Seat": (0.20, 0.28, 0.50), "Line": (0.95, 0.95, 0.90)}
TRANSPARENT = {"Glass"}

BUS_AT = -16.0          # the bus's centre at the start, behind the bridge, along z
BUS_SPEED = 4.0
BUS_HALF = (1.25, 5.0)  # half its width and length
FLOOR = 0.5             # its floor, above the road
WINDOWS = (1.3, 2.6)    # the band of windows, above the road
ROOF = 3.0
BOMBERS = [("Bomber1", -0.45), ("Bomber2", 0.45)]
BOMBER_Z = -2.0         # in the aisle, in the rear half, along the bus


def material(colour):
    shader = "Transparent" if colour in TRANSPARENT else None
    return shapes.material(colour, COLOURS[colour], shader, 0.35 if colour in TRANSPARENT else 1)


def shape(name, mesh, center, size, colour, rotation=None, solid=True, hit=None, tag=None, layer=None):
    o = shapes.shape(name, mesh, center, size, material(colour), rotation, solid, hit)
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    return o


def block(name, center, size, colour, **kw):
    return shape(name, "Cube", center, size, colour, **kw)


# ---- The bus ------------------------------------------------------------------------------------

def panel_hit(explosion=False):
    fields = {"rootObj": "Bus", "_badGuy1": "Bus/Bomber1", "_badGuy2": "Bus/Bomber2"}
    if explosion:
        fields.update({"_explosion": True, "_explosionDelay": 0.5})
    return {"type": "BulletHitBus", "fields": fields}


def bodywork():
    """Panels below and above the windows, the ends, the roof: every hit on them is a hit on the
    bus. The windows let bullets through (their own plain reaction shows the glass's effect)."""
    w, l = BUS_HALF
    (y0, y1) = WINDOWS
    low, high = (FLOOR + y0) / 2, (y1 + ROOF) / 2
    metal = dict(hit=panel_hit(), tag="Metal")
    parts = [block("Floor", (0.0, FLOOR - 0.1, 0.0), (2 * w, 0.2, 2 * l), "Paint", **metal),
             block("Roof", (0.0, ROOF, 0.0), (2 * w, 0.1, 2 * l), "Roof", **metal)]
    for side, x in (("Left", -w), ("Right", w)):
        parts += [block(side + "Skirt", (x, low, 0.0), (0.08, y0 - FLOOR, 2 * l), "Paint", **metal),
                  block(side + "Header", (x, high, 0.0), (0.08, ROOF - y1, 2 * l), "Paint", **metal),
                  block(side + "Windows", (x, (y0 + y1) / 2, 0.0), (0.04, y1 - y0, 2 * l), "Glass",
                        tag="Glass", layer="BulletThrough")]
    for end, z in (("Rear", -l), ("Front", l)):
        parts += [block(end + "Skirt", (0.0, low, z), (2 * w, y0 - FLOOR, 0.08), "Paint", **metal),
                  block(end + "Header", (0.0, high, z), (2 * w, ROOF - y1, 0.08), "Paint", **metal),
                  block(end + "Window", (0.0, (y0 + y1) / 2, z), (2 * w, y1 - y0, 0.04), "Glass",
                        tag="Glass", layer="BulletThrough")]
    parts.append(block("Tank", (0.7, 0.35, -l - 0.15), (0.9, 0.35, 0.3), "Tank",
                       hit=panel_hit(explosion=True), tag="Metal"))
    parts += [shape("Wheel%d" % i, "Cylinder", (sx * (w - 0.1), 0.45, wz), (0.9, 0.15, 0.9), "Tyre",
                    rotation=(0.0, 0.0, 90.0), solid=False)
              for i, (sx, wz) in enumerate([(-1, 3.4), (1, 3.4), (-1, -3.4), (1, -3.4)])]
    parts += [block("Seat%d" % i, (sx * 0.85, FLOOR + 0.3, z), (0.7, 0.6, 0.5), "Seat", solid=False)
              for i, (sx, z) in enumerate([(-1, 1.0), (1, 1.0), (-1, 2.2), (1, 2.2), (-1, 3.4), (1, 3.4)])]
    return parts


def bomber(name, x, mate):
    fields = {"mate": "Bus/" + mate, "bus": "Bus", "rateOfShowBulletTimeOnHit": 0}
    return {"template": "BadGuy", "name": name,
            "transform": {"position": vec((x, FLOOR, BOMBER_Z)), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": [{"path": ".", "component": "BadGuy", "fields": fields}]}


def passengers():
    seats = [(-0.85, 1.0), (0.85, 1.0), (-0.85, 2.2), (0.85, 3.4), (-0.85, 3.4)]
    return [{"template": "Civilian", "name": "Passenger%d" % i,
             "transform": {"position": vec((x, FLOOR, z)), "rotation": vec((0.0, 180.0, 0.0))},
             "overrides": [{"path": ".", "component": "Civilian", "fields": {"rateOfShowBulletTimeOnHit": 0}}]}
            for i, (x, z) in enumerate(seats)]


def bus():
    bag = block("Bomb", (-0.75, FLOOR + 0.2, BOMBER_Z + 0.2), (0.45, 0.35, 0.3), "Bag",
                hit={"type": "BulletHitBomb", "fields": {"_bus": "Bus"}})
    car = {"type": "Car", "fields": {"path": ["Avenue/Route/Far", "Avenue/Route/Near"], "speed": BUS_SPEED,
                                     "rotSpeed": 2.0, "brakeSounds": [{"path": "media/vehicles/sounds/CarBrake.wav"}],
                                     "hornSounds": [{"path": "media/vehicles/sounds/CarHorn.wav"}]}}
    return {"name": "Bus", "transform": {"position": vec((0.0, 0.0, BUS_AT))},
            "components": [{"type": "AudioSource", "fields": {"playOnCreate": False, "spatialBlend": 1.0}},
                           {"type": "RigidBody", "fields": {"isKinematic": True}},
                           {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Stage07Bus"}},
                           car],
            "children": bodywork() + [bag] + [bomber(n, x, m) for (n, x), (m, _) in zip(BOMBERS, BOMBERS[::-1])]
            + passengers()}


# ---- The avenue ---------------------------------------------------------------------------------

def avenue():
    children = [block("Road", (0.0, -0.5, 140.0), (14.0, 1.0, 340.0), "Road"),
                shape("Centre", "Cube", (0.0, 0.01, 140.0), (0.2, 0.02, 340.0), "Line", solid=False),
                {"name": "Route", "children": [{"name": "Far", "transform": {"position": vec((0.0, 0.0, 300.0))}},
                                               {"name": "Near", "transform": {"position": vec((0.0, 0.0, BUS_AT))}}]}]
    for side, x in (("West", -1), ("East", 1)):
        children.append(block("Pavement" + side, (x * 10.0, -0.35, 140.0), (6.0, 1.0, 340.0), "Kerb"))
        for i in range(12):
            height = 8.0 + (i * 7 + (3 if x > 0 else 0)) % 10
            colour = ("Brick", "Concrete", "Sand")[(i + (1 if x > 0 else 0)) % 3]
            children.append(block("%s%d" % (side, i), (x * 18.0, height / 2, -10.0 + i * 26.0),
                                  (10.0, height, 22.0), colour))
    bridge = [block("Deck", (0.0, 3.8, PLAYER_AT[2]), (26.0, 0.4, 2.5), "Bridge"),
              block("ParapetFar", (0.0, 4.4, PLAYER_AT[2] + 1.2), (26.0, 0.8, 0.15), "Bridge")]
    return {"name": "Avenue", "children": children + bridge}


def doubles():
    """The bombers' doubles: where the bombers stood, hidden until BadGuiesDead shows them in their
    place; the bus has gone on by then, so they stand where the cutscene looks."""
    return [{"template": "BadGuy", "name": "Role" + name, "active": False,
             "transform": {"position": vec((x, 0.0, 3.0)), "rotation": vec((0.0, 180.0, 0.0))},
             "overrides": [{"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Idle"}}]}
            for name, x in BOMBERS]


# ---- The cutscenes ------------------------------------------------------------------------------

OPEN_LENGTH = 7.0
END_LENGTH = 3.0


def open7():
    camera = camera_track("Along the bus",
                          [(0.0, (6.0, 2.5, 30.0)), (3.5, (3.0, 2.2, 20.0)), (OPEN_LENGTH, (0.0, 5.5, -8.0))],
                          [(0.0, (5.0, -150.0, 0.0)), (3.5, (5.0, -170.0, 0.0)), (OPEN_LENGTH, (10.0, 0.0, 0.0))])
    lines = [(0.6, 6, "Line 7. Nobody gets off before the square."),
             (2.6, 7, "The bag stays with me. If they touch you, I press."),
             (4.8, 1, "Two of them in the aisle. Both at once, or the bus goes up.")]
    cut = shapes.opening_cut("Open7", OPEN_LENGTH, lines)
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def ending(kind, fields, camera):
    cut = {"name": "Cut", "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0.0, "duration": END_LENGTH,
                                     "fields": dict({"cgCam": "CG/CGCamera", "director": "CG/" + kind}, **fields)}]}
    return {"duration": END_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def bad_guies_dead():
    camera = camera_track("The doubles", [(0.0, (4.0, 2.0, -3.0)), (END_LENGTH, (3.0, 1.8, -1.0))],
                          [(0.0, (12.0, -35.0, 0.0)), (END_LENGTH, (14.0, -40.0, 0.0))])
    return ending("BadGuiesDead", {"badGuy1": "Bus/Bomber1", "badGuy2": "Bus/Bomber2",
                                   "roleBadGuy1": "RoleBomber1", "roleBadGuy2": "RoleBomber2"}, camera)


def bus_bomb():
    camera = camera_track("From the bridge", [(0.0, (0.0, 5.5, -8.0)), (END_LENGTH, (0.0, 6.5, -10.0))],
                          [(0.0, (8.0, 0.0, 0.0)), (END_LENGTH, (10.0, 0.0, 0.0))])
    return ending("BusBomb", {"badGuy1": "Bus/Bomber1", "badGuy2": "Bus/Bomber2"}, camera)


def scene():
    stage = shapes.rig(PLAYER_AT, DAY, ["Open7", "BadGuiesDead", "BusBomb"], "Stage07")
    return {"objects": [avenue(), bus()] + doubles() + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage7.json"), scene())
    write(os.path.join(SEQUENCES, "Open7.json"), open7())
    write(os.path.join(SEQUENCES, "BadGuiesDead.json"), bad_guies_dead())
    write(os.path.join(SEQUENCES, "BusBomb.json"), bus_bomb())
