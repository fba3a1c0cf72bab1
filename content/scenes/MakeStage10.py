#!/usr/bin/env python3
"""Writes stage 10, the coast road, beside this script and where its parts belong:
Stage10.json, the stage controller's and the cars' trees (resources/BTAssets/Stage10.xml and
Convoy.xml) and the stage's four cutscenes (sequences/Open10.json, BossEscape.json,
BossCarDead.json, HelicopterDead.json).

- The coast: a cliff where the player lies, the coastal flat below with a loop of road (two
  lanes), a helipad, the beach and the sea.
- The convoy on the outer lane: the boss's black car (its driver the boss; any hit on its armour
  plays BossEscape) and the fuel tanker, which starts behind, drives faster and then keeps
  close behind the boss (the convoy tree holds a car while another is close ahead). A tanker
  burst within 10 units of the boss's car wrecks both; further off it burns and rolls to a stop.
  Two cars of traffic drive the inner lane the other way.
- The boss's helicopter flies its path offshore (Fly). BossEscape brings it to hover before the
  cliff with the boss aboard and switches its hit boxes on: the fuselage (hit points) and the
  cockpit frame below the pilot (a hit there makes him duck); the pilot himself dies to one shot.
- The escape gate on the boss's lane, hidden until the controller calls it when time runs out.
- "StageController" (BTAssets/Stage10): the opening, then the boss's car wrecked or the
  helicopter (or its pilot) down is SUCCESS; the boss through the gate, or still alive when the
  last time runs out, is FAIL_TARGET_ESCAPED.
The player looks straight down the near lane: the crosshair meets the convoy there, and the
helicopter hovers across it.
Run: python3 MakeStage10.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(CONTENT, "templates"))
sys.path.insert(0, os.path.join(CONTENT, "resources", "BTAssets"))
import MakeCharacterTrees as trees  # noqa: E402
import MakeVehicles as vehicles  # noqa: E402
import StageParts as shapes  # noqa: E402
import StageTrees as st  # noqa: E402
from MakeHumanoidRig import compact  # noqa: E402
from StageParts import look_at, point, vec, write  # noqa: E402

BT = trees.BT
task = trees.task
VEHICLES_LAYER = 14  # content/build.json
PLAYER_AT = (0.0, 14.0, -45.0)  # the scope's height; the feet are on the cliff top
PLAYER_PITCH = 23.0  # degrees down: the view meets the near lane's traffic at about 30 units
HOVER_AT = (-1.5, 6.5, -28.25)  # where the helicopter hovers after BossEscape (its drift adds up to 3 in x)
BOSS_SPEED, TANKER_SPEED, TRAFFIC_SPEED = 9.0, 12.0, 8.0
WATCH_TIME, LAST_TIME = 40.0, 30.0  # seconds before the gate is called; then before he is gone
PLAYER, HENRY = 1, 2  # RoleType

COLOURS = {"Rock": (0.46, 0.42, 0.36, 1.0), "Grass": (0.36, 0.45, 0.26, 1.0), "Sand": (0.80, 0.72, 0.52, 1.0),
           "Sea": (0.12, 0.30, 0.48, 1.0), "Road": (0.20, 0.20, 0.22, 1.0), "Line": (0.90, 0.88, 0.80, 1.0),
           "Pad": (0.32, 0.32, 0.34, 1.0), "Black": (0.06, 0.06, 0.07, 1.0), "Glass": (0.15, 0.2, 0.25, 1.0),
           "Tank": (0.78, 0.78, 0.74, 1.0), "Cab": (0.65, 0.42, 0.10, 1.0), "Char": (0.10, 0.08, 0.07, 1.0),
           "Fire": (1.0, 0.55, 0.10, 1.0), "Smoke": (0.18, 0.18, 0.18, 0.6), "Dust": (0.70, 0.62, 0.48, 0.4),
           "Red": (0.75, 0.10, 0.08, 1.0), "White": (0.92, 0.92, 0.92, 1.0), "Hut": (0.70, 0.66, 0.58, 1.0),
           "Canopy": (0.55, 0.75, 0.85, 0.35)}


def material(name, colour):
    """A material named after its shape, as the vehicles' are; see-through where `colour` is, fire
    lit by itself."""
    *rgb, alpha = COLOURS[colour]
    shader = "Transparent" if alpha < 1.0 else ("Unlit" if colour == "Fire" else None)
    return shapes.material(name, rgb, shader, alpha)


def look(name, mesh, at, size, colour, rotation=None, active=True):
    node = shapes.shape(name, mesh, at, size, material(name, colour), rotation, solid=False)
    if not active:
        node["active"] = False
    return node


def solid(name, at, size, colour, tag=None):
    """Scenery that stops bullets: a box with the plain hit reaction."""
    node = shapes.shape(name, "Cube", at, size, material(name, colour))
    if tag:
        node["tag"] = tag
    return node


def shot(name, at, target, fov):
    """A virtual camera at `at` looking at `target`."""
    return shapes.shot(name, at, look_at(at, target, 3), fov)


# ---- The coast -----------------------------------------------------------------------------------

# The lanes: the convoy drives the outer one clockwise seen from the sea (along +x on the near side),
# the traffic the inner one the other way.
OUTER = [(30.0, -15.0), (35.0, -10.0), (35.0, 10.0), (30.0, 15.0), (-30.0, 15.0), (-35.0, 10.0), (-35.0, -10.0),
         (-30.0, -15.0)]
INNER = [(-26.0, -11.0), (-31.0, -6.0), (-31.0, 6.0), (-26.0, 11.0), (26.0, 11.0), (31.0, 6.0), (31.0, -6.0),
         (26.0, -11.0)]
GATE_AT = (-35.0, 0.0)  # on the boss's lane, the far left side


def road():
    """The loop's asphalt (looks only: the ground below takes the hits) with its centre line."""
    parts = []
    for name, at, size in (("Near", (0.0, -13.0), (74.0, 9.0)), ("Far", (0.0, 13.0), (74.0, 9.0)),
                           ("Left", (-33.0, 0.0), (9.0, 17.0)), ("Right", (33.0, 0.0), (9.0, 17.0))):
        parts.append(look(name, "Cube", (at[0], 0.01, at[1]), (size[0], 0.02, size[1]), "Road"))
    for name, at, size in (("NearLine", (0.0, -13.0), (60.0, 0.2)), ("FarLine", (0.0, 13.0), (60.0, 0.2))):
        parts.append(look(name, "Cube", (at[0], 0.025, at[1]), (size[0], 0.01, size[1]), "Line"))
    return {"name": "Road", "children": parts}


def coast():
    x, y, z = PLAYER_AT
    feet = y - 1.6
    children = [
        solid("Flat", (0.0, -0.5, -12.0), (160.0, 1.0, 70.0), "Grass"),
        solid("Beach", (0.0, -0.55, 26.0), (160.0, 1.0, 6.0), "Sand"),
        solid("Sea", (0.0, -0.9, 90.0), (400.0, 1.0, 122.0), "Sea"),
        solid("Cliff", (0.0, feet / 2.0, -53.0), (90.0, feet, 16.0), "Rock"),
        solid("CliffLeft", (-50.0, 5.0, -40.0), (12.0, 10.0, 12.0), "Rock"),
        solid("CliffRight", (50.0, 6.0, -40.0), (12.0, 12.0, 12.0), "Rock"),
        solid("Hut", (24.0, 1.5, -36.0), (5.0, 3.0, 4.0), "Hut"),
        look("Helipad", "Cylinder", (20.0, 0.02, -29.0), (7.0, 0.02, 7.0), "Pad"),
        look("HelipadMark", "Cube", (20.0, 0.05, -29.0), (0.5, 0.02, 3.0), "White"),
        road(),
    ]
    return {"name": "Coast", "children": children}


def gate():
    """The escape gate: a raised barrier and the trigger across the boss's lane that lets him out."""
    gx, gz = GATE_AT
    return {"name": "EscapeGate", "transform": {"position": vec((gx, 0.0, gz))}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec((0.0, 1.0, 0.0)),
                                           "size": vec((5.0, 2.0, 1.0))}}],
        "children": [look("PostLeft", "Cube", (-3.0, 0.6, 0.0), (0.3, 1.2, 0.3), "White"),
                     look("PostRight", "Cube", (3.0, 0.6, 0.0), (0.3, 1.2, 0.3), "White"),
                     look("Barrier", "Cube", (-3.0, 3.2, 0.0), (0.15, 4.0, 0.15), "Red")]}


# ---- The vehicles ----------------------------------------------------------------------------------

def waypoints(name, lane, y=0.0):
    return {"name": name, "children": [point("P%d" % i, (px, y, pz)) for i, (px, pz) in enumerate(lane)]}


def lane_paths(name, count, start):
    """Scene paths of a lane's waypoints, the first one the car heads for at `start`."""
    return ["%s/P%d" % (name, (start + i) % count) for i in range(count)]


# The car template's own looks, hidden where a stage car has its own "Looks" (what its cutscene hides).
CAR_LOOKS = ["Body", "Cabin", "FrontLeftWheel", "RearLeftWheel", "FrontRightWheel", "RearRightWheel"]


def stage_car(name, at, yaw, path, speed, collider, looks, children=(), components=(), car_fields=None,
              overrides=()):
    """A Car on the Vehicles layer under the convoy tree, its root collider `collider` (center, size)
    reaching to the ground, where IsCarTooClose's ray runs."""
    center, size = collider
    fields = dict({"path": path, "speed": speed}, **(car_fields or {}))
    node = {"template": "Car", "name": name, "layer": "Vehicles",
            "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
            "components": list(components),
            "overrides": [{"path": "", "component": "Car", "fields": fields},
                          {"path": "", "component": "BoxCollider", "fields": {"center": vec(center), "size": vec(size)}},
                          {"path": "", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Convoy"}}] + list(overrides),
            "children": list(children)}
    if looks is not None:
        node["overrides"] += [{"path": part, "active": False} for part in CAR_LOOKS]
        node["children"].insert(0, {"name": "Looks", "children": looks})
    return node


def boss_car_looks():
    return [look("Body", "Cube", (0.0, 0.6, 0.0), (1.9, 0.7, 4.6), "Black"),
            look("Cabin", "Cube", (0.0, 1.25, -0.3), (1.7, 0.6, 2.4), "Glass")] + \
        [dict(w) for w in vehicles.wheels(0.95, 1.5, 0.38)]


def boss_car():
    # Starts on the far straight, so that it first passes the player's crosshair just after the
    # opening.
    wreck = look("Wreck", "Cube", (0.0, 0.5, 0.0), (2.0, 0.9, 4.4), "Char", active=False)
    boss = {"template": "Soldier", "name": "Boss", "transform": {"position": vec((-0.4, -0.45, 0.2))}}
    hit = {"type": "BulletHitPlayCG", "fields": {"rootObj": "BossCar", "stationaryObject": False,
                                                 "_cg": {"path": "CG/BossEscape", "type": "SequenceDirector"}}}
    return stage_car("BossCar", (1.3, 0.0, 15.0), -90.0, lane_paths("OuterLane", len(OUTER), 4), BOSS_SPEED,
                     ((0.0, 0.7, 0.0), (1.9, 1.6, 4.6)), boss_car_looks(), children=[wreck, boss],
                     components=[hit], car_fields={"isToEscape": True, "_driver": {"path": "BossCar/Boss", "type": "Npc"}})


def tanker():
    """The fuel tanker: the tank is its root's collider, with the tanker's reaction (the ray of its
    convoy tree starts inside it, so it never sees itself); the cab is a hit box of its own, off the
    Vehicles layer for the same reason. The dust it raises, the blast of a far burst, its fire and
    smoke ride with it."""
    looks = [look("Cab", "Cube", (0.0, 1.1, 2.6), (2.2, 1.8, 1.8), "Cab"),
             look("Chassis", "Cube", (0.0, 0.5, -0.6), (2.0, 0.4, 6.0), "Black"),
             look("Tank", "Cylinder", (0.0, 1.6, -1.0), (2.0, 2.5, 2.0), "Tank", rotation=(90.0, 0.0, 0.0))] + \
        [dict(w) for w in vehicles.wheels(1.05, 2.4, 0.45)]
    cab_hit = {"name": "CabHit", "tag": "Metal", "components": [
        {"type": "BoxCollider", "fields": {"center": vec((0.0, 1.0, 2.6)), "size": vec((2.2, 2.0, 1.8))}},
        {"type": "BulletHit", "fields": {"rootObj": "OilTanker"}}]}
    burst = {"type": "BulletHitOilTruck", "fields": {
        "rootObj": "OilTanker", "_oilTruck": {"path": "OilTanker", "type": "Car"},
        "_bossCar": {"path": "BossCar", "type": "Car"}, "_explosionRange": 10.0,
        "_dirt": "OilTanker/Dirt", "_explosion": "OilTanker/Explosion", "_fire": "OilTanker/Fire",
        "_smoke": "OilTanker/Smoke", "_speedDownVal": 10.0, "_fireAndSmokeDelay": 1.0}}
    children = [
        cab_hit,
        look("Dirt", "Sphere", (0.0, 0.5, -4.2), (2.6, 1.0, 1.6), "Dust"),
        look("Explosion", "Sphere", (0.0, 1.8, -1.0), (3.0, 3.0, 3.0), "Fire", active=False),
        look("Fire", "Sphere", (0.0, 3.2, -1.5), (1.6, 2.2, 1.6), "Fire", active=False),
        look("Smoke", "Sphere", (0.0, 6.0, -2.0), (3.0, 4.0, 3.0), "Smoke", active=False),
        look("Wreck", "Cube", (0.0, 0.8, -0.5), (2.2, 1.6, 6.8), "Char", active=False),
        {"name": "Blast", "active": False, "children": [
            look("Fireball", "Sphere", (0.0, 3.0, 3.0), (9.0, 7.0, 9.0), "Fire"),
            look("Column", "Sphere", (0.0, 10.0, 3.0), (7.0, 10.0, 7.0), "Smoke")]},
        shot("BlastCam", (14.0, 9.0, -10.0), (0.0, 2.0, 3.0), 50.0),
    ]
    # It starts 25 units behind the boss and has caught up with him by the end of the opening.
    return stage_car("OilTanker", (26.3, 0.0, 15.0), -90.0, lane_paths("OuterLane", len(OUTER), 4), TANKER_SPEED,
                     ((0.0, 1.25, -1.0), (2.2, 2.7, 5.0)), looks, children=children, components=[burst])


def traffic():
    half = len(INNER) // 2
    return [stage_car("Traffic1", (20.0, 0.0, -11.0), -90.0, lane_paths("InnerLane", len(INNER), 0), TRAFFIC_SPEED,
                      ((0.0, 0.7, 0.0), (1.8, 1.6, 4.2)), None),
            stage_car("Traffic2", (-20.0, 0.0, 11.0), 90.0, lane_paths("InnerLane", len(INNER), half), TRAFFIC_SPEED,
                      ((0.0, 0.7, 0.0), (1.8, 1.6, 4.2)), None)]


def helicopter():
    """The boss's helicopter on its path offshore. Its hit boxes wait for BossEscape: the fuselage
    (300 hit points: three rifle bullets) and the cockpit frame below the pilot, who stands in the
    glass nose."""
    riders = [{"path": "BossHelicopter/Pilot", "type": "Npc"}, {"path": "BossHelicopter/BossInHeli", "type": "Npc"}]
    frame = {"name": "CockpitFrame", "active": False, "tag": "Metal", "transform": {"position": vec((0.0, -0.55, 2.5))},
             "components": [{"type": "BoxCollider", "fields": {"size": vec((1.8, 0.9, 1.0))}},
                            {"type": "BulletHitBossHelicopter", "fields": {
                                "rootObj": "BossHelicopter", "_driver": {"path": "BossHelicopter/Pilot", "type": "Npc"},
                                "_driverDodgeDelay": 0.3}}],
             "children": [look("Frame", "Cube", (0.0, 0.0, 0.0), (1.8, 0.9, 1.0), "Black")]}
    canopy = look("Canopy", "Sphere", (0.0, 0.2, 2.4), (1.8, 1.8, 1.4), "Canopy")
    pilot = {"template": "Pilot", "name": "Pilot", "transform": {"position": vec((0.0, -1.0, 2.45))}}
    boss = {"template": "Soldier", "name": "BossInHeli", "active": False, "transform": {"position": vec((0.0, -1.0, -0.8))}}
    return {"template": "Helicopter", "name": "BossHelicopter",
            "transform": {"position": vec((-25.0, 25.0, 35.0))},
            "components": [{"type": "Fly", "fields": {"_timePerLoop": 60.0,
                                                      "_pathMgr": {"path": "FlightPath", "type": "Daruvex.Movement.PathMgr"}}}],
            "overrides": [{"path": "", "component": "Helicopter", "fields": {"hp": 300.0, "maxHP": 300.0}},
                          {"path": "Fuselage", "active": False, "tag": "Metal"},
                          {"path": "Fuselage", "component": "BulletHitVehicle", "fields": {"_riders": riders}}],
            "children": [frame, canopy, pilot, boss]}


def flight_path():
    return {"name": "FlightPath", "transform": {"position": vec((0.0, 25.0, 45.0))}, "components": [
        {"type": "Daruvex.Movement.PathMgr", "fields": {"loop": True, "points": [
            vec((-25.0, 0.0, -10.0)), vec((25.0, 3.0, -10.0)), vec((25.0, 0.0, 10.0)), vec((-25.0, -3.0, 10.0))]}}]}


def double(name, parts, at, rotation=(0.0, 0.0, 0.0), active=True):
    """A cutscene's stand-in: looks only."""
    node = point(name, at, rotation=rotation)
    node["children"] = parts
    if not active:
        node["active"] = False
    return node


def helicopter_looks():
    parts = [dict(c) for c in vehicles.helicopter()["root"]["children"] if c["name"] != "Fuselage"]
    return parts + [look("Canopy", "Sphere", (0.0, 0.2, 2.4), (1.8, 1.8, 1.4), "Canopy")]


# ---- The cutscenes ---------------------------------------------------------------------------------

OPEN10_SHOTS = [shot("Open10Sea", (-30.0, 12.0, 40.0), (0.0, 2.0, -10.0), 45.0),
                shot("Open10Road", (12.0, 2.5, -20.0), (-10.0, 1.0, -15.0), 45.0),
                shot("Open10Cliff", (6.0, 17.0, -55.0), (0.0, 3.0, -10.0), 40.0)]
ESCAPE_SHOTS = [shot("EscapePad", (4.0, 3.0, -18.0), (20.0, 2.0, -30.0), 45.0),
                shot("EscapeHover", (3.0, 15.0, -49.0), HOVER_AT, 35.0)]
HELI_DEAD_SHOTS = [shot("HeliFall", (-14.0, 4.0, -12.0), (4.0, 3.0, -25.0), 50.0)]
FINAL_AT = (-12.0, 8.0, -8.0)  # the final shot of the helicopter's fall: over the road, at the wreck
HELI_WRECK_AT = (6.0, 1.0, -24.0)
CUTSCENES = ["Open10", "BossEscape", "BossCarDead", "HelicopterDead"]  # the cutscene rig's players


def clip(kind, duration, fields, dialogs=None):
    f = dict({"cgCam": "CG/CGCamera", "director": "CG/" + kind}, **fields)
    if dialogs:
        f["sceneRefDialogs"] = [{"time": t, "role": r, "words": w} for t, r, w in dialogs]
    return {"name": kind, "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0, "duration": duration,
                                     "fields": f}]}


def camera(shots):
    """The cutscene camera on the rig's shots: (start, duration, shot)."""
    return shapes.shots_track("Camera", [(s, d, "CG/Shots/" + c) for s, d, c in shots])


def moves(target, keys, interpolation=2):
    """A transform track: keys of (time, position, rotation)."""
    return shapes.transform_track(target, target, [(t, p) for t, p, _ in keys], [(t, r) for t, _, r in keys],
                                  interpolation)


def shown(target, spans, post):
    return shapes.activation_track(target, target, spans, post)


ACTIVE, INACTIVE = 1, 2  # PostPlayback


def open10():
    side = (0.0, 90.0, 0.0)
    dialogs = [(0.5, HENRY, "The boss rides the coast road in the black car. The fuel tanker behind him is his"),
               (3.5, PLAYER, "I have them both"),
               (5.5, HENRY, "Burst the tanker beside his car and they both go up. Touch his car and he runs for "
                            "the helicopter"),
               (7.5, PLAYER, "Then he never reaches it")]
    return {"duration": 9, "wrapMode": "NONE", "tracks": [
        clip("Open10", 9, {"roleHelicopter": "RoleHelicopter"}, dialogs),
        camera([(0, 3.5, "Open10Sea"), (3.0, 3.0, "Open10Road"), (5.5, 3.5, "Open10Cliff")]),
        shown("RoleHelicopter", [(0, 9)], INACTIVE),
        moves("RoleHelicopter", [(0, (-45.0, 14.0, 30.0), side), (4, (-5.0, 11.0, 22.0), side),
                                 (9, (40.0, 16.0, 28.0), side)], 1)]}


def boss_escape():
    side = (0.0, 90.0, 0.0)
    pad = (20.0, 1.3, -29.0)
    dialogs = [(0.3, HENRY, "He is braking. He is running for the helicopter"),
               (3.0, PLAYER, "I see the pilot"),
               (5.0, HENRY, "Bring it down before it clears the coast")]
    heli = [(0, (0.0, 20.0, 5.0), side), (3.0, (pad[0], pad[1] + 2.0, pad[2]), side), (3.5, pad, side),
            (5.0, pad, side), (6.5, (10.0, 8.0, -29.0), side), (7.5, HOVER_AT, side), (8.0, HOVER_AT, side)]
    return {"duration": 8, "wrapMode": "NONE", "tracks": [
        clip("BossEscape", 8, {"helicopter": "BossHelicopter", "roleBossCar": "RoleBossCar"}, dialogs),
        camera([(0, 5.5, "EscapePad"), (5.0, 3.0, "EscapeHover")]),
        # The boss's car leaves the road for good; its double takes him to the pad.
        shown("BossCar", [], INACTIVE),
        moves("BossCar", [(0, (-80.0, 0.0, -70.0), (0.0, 0.0, 0.0))], 0),
        shown("RoleBossCar", [(0, 8)], INACTIVE),
        moves("RoleBossCar", [(0, (2.0, 0.0, -15.0), (0.0, 90.0, 0.0)), (1.5, (14.0, 0.0, -17.0), (0.0, 120.0, 0.0)),
                              (3.0, (16.5, 0.0, -27.0), (0.0, 170.0, 0.0)), (8, (16.5, 0.0, -27.0), (0.0, 170.0, 0.0))]),
        moves("BossHelicopter", heli),
        shown("BossHelicopter/BossInHeli", [(4.5, 3.5)], ACTIVE),
        shown("BossHelicopter/Fuselage", [(7.5, 0.5)], ACTIVE),
        shown("BossHelicopter/CockpitFrame", [(7.5, 0.5)], ACTIVE)]}


def boss_car_dead():
    fields = {"finalVCam": "OilTanker/BlastCam", "bossCar": "BossCar/Looks", "oilTruck": "OilTanker/Looks"}
    return {"duration": 5, "wrapMode": "NONE", "tracks": [
        clip("BossCarDead", 5, fields),
        shapes.shots_track("Camera", [(0, 5, "OilTanker/BlastCam")]),
        shown("OilTanker/Blast", [(0, 5)], ACTIVE),
        shown("OilTanker/Wreck", [(0, 5)], ACTIVE),
        shown("BossCar/Wreck", [(0, 5)], ACTIVE),
        shown("OilTanker/Dirt", [], INACTIVE)]}


def helicopter_dead():
    fields = {"finalVCam": "CG/FinalVCam", "helicopter": "BossHelicopter", "roleHelicopter": "RoleHelicopter",
              "fire": "HeliFire", "smoke": "HeliSmoke"}
    hover = (HOVER_AT[0] + 1.5, HOVER_AT[1] + 0.25, HOVER_AT[2])
    fall = [(0, hover, (0.0, 90.0, 0.0)), (1.5, (3.0, 4.5, -26.0), (10.0, 200.0, 15.0)),
            (3.0, HELI_WRECK_AT, (20.0, 300.0, 35.0)), (6, HELI_WRECK_AT, (20.0, 300.0, 35.0))]
    return {"duration": 6, "wrapMode": "NONE", "tracks": [
        clip("HelicopterDead", 6, fields),
        camera([(0, 6, "HeliFall")]),
        # Lifted out of sight by the clip; hidden too, or a helicopter whose pilot was shot would
        # hover back down while its double falls.
        shown("BossHelicopter", [], INACTIVE),
        shown("RoleHelicopter", [(0, 6)], ACTIVE),
        moves("RoleHelicopter", fall),
        shown("HeliFire", [(0.3, 5.7)], ACTIVE),
        shown("HeliSmoke", [(1.0, 5.0)], ACTIVE)]}


# ---- The trees -------------------------------------------------------------------------------------

SUCCESS, FAIL_TARGET_ESCAPED = 1, 6  # CombatResultType
BEAT_TARGET = 2  # TaskType


def successes():
    # A moment for the kill's view to settle before the cutscene stops bullet time.
    car = st.sequence(st.killed(["BossCar"]), st.finish(BEAT_TARGET), st.idle_for(0.05), st.cut("BossCarDead"),
                      st.end(SUCCESS))
    heli = st.sequence(heli_down(), st.finish(BEAT_TARGET), st.cut("HelicopterDead"), st.end(SUCCESS))
    return [car, heli]


def heli_down():
    return st.selector(st.killed(["BossHelicopter"]), st.killed(["BossHelicopter/Pilot"]))


def stage10():
    escaped = task(BT + "IsEscaped", {"npc": st.objects(["BossCar"])[0]})
    last = st.sequence(task("CallNpc", {"npcList": st.objects(["EscapeGate"])}),
                       st.watch(st.killed(["BossCar"]), heli_down(), escaped, seconds=LAST_TIME),
                       st.selector(*(successes() + [st.end(FAIL_TARGET_ESCAPED)])))
    root = st.sequence(st.cut("Open10"), st.watch(st.killed(["BossCar"]), heli_down(), seconds=WATCH_TIME),
                       st.selector(*(successes() + [last])))
    trees.write("Stage10", root, False)


def convoy():
    """A car keeps its distance: held while another vehicle is close ahead, driving on otherwise."""
    close = {"minDistanceFromPreCar": 3.0, "maxDistanceFromPreCar": 6.0, "layerMask": 1 << VEHICLES_LAYER}
    root = task(BT + "Selector", None,
                task(BT + "While", None, task(BT + "IsCarTooClose", close), task("CarWait")),
                task(BT + "While", None, task(BT + "Inverter", None, task(BT + "IsCarTooClose", close)),
                     task("CarTravel")))
    trees.write("Convoy", root, True)


# ---- The scene -------------------------------------------------------------------------------------

def scene():
    # The cameras keep their templates' clear colours.
    shots = {"name": "Shots", "children": OPEN10_SHOTS + ESCAPE_SHOTS + HELI_DEAD_SHOTS}
    player, rig, cg, controller = shapes.rig(PLAYER_AT, None, CUTSCENES, "Stage10",
                                             player_rotation=(PLAYER_PITCH, 0.0, 0.0), scope_height=1.6,
                                             cutscene_children=[shots])
    cg["overrides"].append({"path": "FinalVCam", "transform": {"position": vec(FINAL_AT),
                                                               "rotation": vec(look_at(FINAL_AT, HELI_WRECK_AT, 3))}})
    doubles = [
        double("RoleHelicopter", helicopter_looks(), (-45.0, 14.0, 30.0), (0.0, 90.0, 0.0), active=False),
        double("RoleBossCar", boss_car_looks(), (2.0, 0.0, -15.0), (0.0, 90.0, 0.0), active=False),
        double("HeliFire", [look("Flames", "Sphere", (0.0, 0.0, 0.0), (2.5, 2.5, 2.5), "Fire")], HELI_WRECK_AT,
               active=False),
        double("HeliSmoke", [look("Cloud", "Sphere", (0.0, 2.5, 0.0), (4.0, 6.0, 4.0), "Smoke")], HELI_WRECK_AT,
               active=False)]
    objects = [coast(), player, rig, cg, controller,
               waypoints("OuterLane", OUTER), waypoints("InnerLane", INNER), gate(),
               boss_car(), tanker()] + traffic() + [flight_path(), helicopter()] + doubles
    return {"objects": objects}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage10.json"), scene(), compact)
    sequences = os.path.join(CONTENT, "sequences")
    for name, make in (("Open10", open10), ("BossEscape", boss_escape), ("BossCarDead", boss_car_dead),
                       ("HelicopterDead", helicopter_dead)):
        write(os.path.join(sequences, name + ".json"), make(), compact)
    stage10()
    convoy()
