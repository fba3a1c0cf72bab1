#!/usr/bin/env python3
"""Writes stage 3, the silent yard, beside this script: Stage3.json and its opening cutscene
../sequences/Open3.json.

- The yard: a fenced truck depot at night under a navigation surface ("Yard"): asphalt, a fence
  with a wide gate before the player, parked trucks, stacks of containers, the office and lamp
  posts; everything the characters walk on or around is under "Yard".
- The player (Player.json) outside the gate, his rifle silenced and his impacts heard; the stage's
  managers (StageRig.json) and the cutscene rig (CutsceneRig.json) with the opening's player
  "CG/Open3".
- Six guards (Soldier.json), each with the ENEMY marker and the debug switch of his sensor
  volumes: two posted at the gate facing each other (one's body is in the other's sight), two
  walking their rounds along the sides (five waypoints each, a pause at each), two strolling about
  a spot (the yard's middle, the loading dock); and the dog (Dog.json) strolling at the back.
  The posts, rounds and spots lie more than a sight's reach (10 units) apart, so a guard shot at
  his duty is found only by the gate partner, a guard drawn by a sound, or the dog.
- The opening (Open3): the cutscene camera sweeps in over the gate while doubles of a guard and
  the dog cross the yard; the handler and the marksman speak; the title shows.
- "StageController", whose tree (BTAssets/Stage03, MakeStage3Trees.py) decides the result.
Run: python3 MakeStage3.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import point, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
PLAYER_AT = (0.0, 1.5, -22.0)  # the scope at chest height of the guards, who stand on the same ground
NIGHT = "#0A1222FF"
COLOURS = {"Asphalt": (0.22, 0.23, 0.26), "Gravel": (0.30, 0.29, 0.27), "Concrete": (0.46, 0.46, 0.44),
           "Steel": (0.38, 0.40, 0.43), "Rust": (0.50, 0.22, 0.14), "Navy": (0.16, 0.26, 0.46),
           "Green": (0.18, 0.36, 0.24), "Cab": (0.70, 0.70, 0.66), "Tyre": (0.08, 0.08, 0.09),
           "Office": (0.52, 0.48, 0.40), "Lamp": (1.0, 0.86, 0.52), "Window": (0.95, 0.80, 0.45),
           "Olive": (0.33, 0.37, 0.22), "Fur": (0.45, 0.30, 0.16)}
UNLIT = {"Lamp", "Window"}
YARD_X, YARD_Z = (-34.0, 34.0), (-14.0, 56.0)
GATE_HALF_WIDTH = 8.0

# (name, tree, where, yaw, duty data): patrol waypoints or a strolling spot.
WEST_ROUND = [(-14.0, 4.0), (-24.0, 4.0), (-27.0, 17.0), (-23.0, 30.0), (-16.0, 28.0)]
EAST_ROUND = [(14.0, 6.0), (24.0, 6.0), (27.0, 18.0), (23.0, 30.0), (16.0, 28.0)]
GUARDS = [
    ("GateGuardL", "Stage03Post", (-3.0, -2.0), 90.0, None),
    ("GateGuardR", "Stage03Post", (3.0, -2.0), -90.0, None),
    ("PatrolWest", "Stage03Patrol", WEST_ROUND[0], -90.0, "West"),
    ("PatrolEast", "Stage03Patrol", EAST_ROUND[0], 90.0, "East"),
    ("LoiterYard", "Stage03Loiter", (0.0, 22.0), 180.0, None),
    ("LoiterTrucks", "Stage03Loiter", (6.0, 40.0), 200.0, None),
]
DOG_AT = (-4.0, 31.0)


def material(colour):
    return shapes.material(colour, COLOURS[colour], "Unlit" if colour in UNLIT else None)


def shape(name, mesh, center, size, colour, rotation=None, solid=True):
    return shapes.shape(name, mesh, center, size, material(colour), rotation, solid)


def block(name, center, size, colour):
    return shape(name, "Cube", center, size, colour)


def fence():
    """Concrete footing, posts and a top rail round the yard, open at the gate before the player."""
    (x0, x1), (z0, z1) = YARD_X, YARD_Z
    parts = []
    for side in (-1.0, 1.0):
        half = (x1 - GATE_HALF_WIDTH) / 2.0
        cx = side * (GATE_HALF_WIDTH + half)
        parts += [block("FrontFooting%+d" % side, (cx, 0.25, z0), (2.0 * half, 0.5, 0.3), "Concrete"),
                  block("FrontRail%+d" % side, (cx, 2.35, z0), (2.0 * half, 0.08, 0.08), "Steel"),
                  block("SideFooting%+d" % side, (side * x1, 0.25, (z0 + z1) / 2), (0.3, 0.5, z1 - z0), "Concrete"),
                  block("SideRail%+d" % side, (side * x1, 2.35, (z0 + z1) / 2), (0.08, 0.08, z1 - z0), "Steel")]
    parts += [block("BackFooting", (0.0, 0.25, z1), (x1 - x0, 0.5, 0.3), "Concrete"),
              block("BackRail", (0.0, 2.35, z1), (x1 - x0, 0.08, 0.08), "Steel")]
    posts = [(x, z0) for x in range(int(GATE_HALF_WIDTH), int(x1) + 1, 4)]
    posts = [(s * x, z) for x, z in posts for s in (-1, 1)]
    posts += [(s * x1, z) for z in range(int(z0) + 4, int(z1), 6) for s in (-1, 1)]
    posts += [(x, z1) for x in range(int(x0), int(x1) + 1, 6)]
    parts += [block("Post%d" % i, (x, 1.2, z), (0.12, 2.4, 0.12), "Steel") for i, (x, z) in enumerate(posts)]
    return {"name": "Fence", "children": parts}


def truck(name, at, yaw, colour):
    x, z = at
    return {"name": name, "transform": {"position": vec((x, 0.0, z)), "rotation": vec((0.0, yaw, 0.0))}, "children": [
        block("Trailer", (0.0, 2.0, -1.0), (2.5, 2.8, 7.0), colour),
        block("Cab", (0.0, 1.5, 3.5), (2.4, 2.2, 2.0), "Cab"),
        block("Windscreen", (0.0, 2.0, 4.51), (2.0, 0.7, 0.02), "Window"),
    ] + [shape("Wheel%d" % i, "Cylinder", (sx * 1.25, 0.5, wz), (1.0, 0.15, 1.0), "Tyre", rotation=(0.0, 0.0, 90.0))
         for i, (sx, wz) in enumerate([(-1, 3.4), (1, 3.4), (-1, -3.0), (1, -3.0)])]}


def container(name, at, yaw, colour, level=0):
    x, z = at
    c = block(name, (x, 1.3 + 2.6 * level, z), (2.4, 2.6, 6.0), colour)
    c["transform"]["rotation"] = vec((0.0, yaw, 0.0))
    return c


def lamp(name, at):
    x, z = at
    return {"name": name, "children": [block("Pole", (x, 3.0, z), (0.15, 6.0, 0.15), "Steel"),
                                       shape("Light", "Sphere", (x, 6.1, z), (0.5, 0.5, 0.5), "Lamp", solid=False)]}


def office():
    windows = [shape("Window%d" % i, "Cube", (-26.0 + 3.0 * i, 2.2, 46.99), (1.6, 1.0, 0.02), "Window", solid=False)
               for i in range(4)]
    return {"name": "Office", "children": [block("Walls", (-22.0, 2.0, 50.0), (12.0, 4.0, 6.0), "Office"),
                                           block("Roof", (-22.0, 4.1, 50.0), (12.6, 0.2, 6.6), "Concrete")] + windows}


def yard():
    (x0, x1), (z0, z1) = YARD_X, YARD_Z
    children = [
        block("Ground", ((x0 + x1) / 2, -0.5, (z0 + z1) / 2), (x1 - x0, 1.0, z1 - z0), "Asphalt"),
        truck("TruckA", (-9.0, 16.0), 0.0, "Rust"),
        truck("TruckB", (12.0, 17.0), 180.0, "Navy"),
        container("ContainerA", (18.0, 46.0), 90.0, "Green"),
        container("ContainerB", (18.0, 46.0), 90.0, "Rust", level=1),
        container("ContainerC", (-2.0, 50.0), 90.0, "Navy"),
        container("ContainerD", (-30.0, 36.0), 0.0, "Green"),
        container("ContainerE", (30.0, 40.0), 0.0, "Rust"),
        office(),
    ]
    return {"name": "Yard", "components": [{"type": "NavigationSurface"}], "children": children}


def waypoints():
    rounds = [("West", WEST_ROUND), ("East", EAST_ROUND)]
    return {"name": "Waypoints", "children": [
        {"name": name, "children": [point("W%d" % (i + 1), (x, 0.0, z)) for i, (x, z) in enumerate(round_)]}
        for name, round_ in rounds]}


def guard(name, tree, at, yaw, round_name):
    ai = {"fixedWanderCenter": True}
    if round_name:
        ai["patrolPath"] = ["Waypoints/%s/W%d" % (round_name, i + 1) for i in range(5)]
    return {"template": "Soldier", "name": name,
            "transform": {"position": vec((at[0], 0.0, at[1])), "rotation": vec((0.0, yaw, 0.0))},
            "components": [{"type": "SelectableObject", "fields": {"_npc": name}}],
            "overrides": [{"path": ".", "component": "Npc", "fields": {"arrowType": 1, "aiInfo": ai}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/" + tree}}]}


def dog():
    return {"template": "Dog", "name": "Dog",
            "transform": {"position": vec((DOG_AT[0], 0.0, DOG_AT[1])), "rotation": vec((0.0, 150.0, 0.0))},
            "overrides": [{"path": ".", "component": "Npc", "fields": {"aiInfo": {"fixedWanderCenter": True}}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Stage03Dog"}}]}


# ---- The opening ------------------------------------------------------------------------------------

OPEN_LENGTH = 7.0
DOUBLE_WALK = ((-12.0, 0.0, 30.0), (8.0, 0.0, 30.0))


def doubles():
    """Stand-ins that cross the yard in the opening: a guard and, a step ahead, the dog."""
    def double(name, colour, scale, at):
        recolour = [{"path": p + "/Shape", "component": "MeshRenderer", "fields": {"materials": [material(colour)]}}
                    for p in ("Hips", "Hips/Spine", "Hips/Spine/Chest")]
        return {"template": "HumanoidRig", "name": name, "active": False,
                "transform": {"position": vec(at), "rotation": vec((0.0, 90.0, 0.0)), "scale": vec((scale,) * 3)},
                "overrides": recolour}
    start = DOUBLE_WALK[0]
    return {"name": "Doubles", "children": [double("GuardDouble", "Olive", 1.0, start),
                                            double("DogDouble", "Fur", 0.55, (start[0] + 1.5, 0.0, start[2] - 0.8))]}


def open3():
    def walk(target, offset):
        (ax, ay, az), (bx, by, bz) = DOUBLE_WALK
        dx, dz = offset
        return shapes.transform_track(target.split("/")[-1] + " crosses the yard", target,
                                      [(0.0, (ax + dx, ay, az + dz)), (OPEN_LENGTH, (bx + dx, by, bz + dz))],
                                      [(0.0, (0.0, 90.0, 0.0)), (OPEN_LENGTH, (0.0, 90.0, 0.0))])

    def shown(target):
        return shapes.activation_track(target.split("/")[-1] + " shown", target, [(0.0, OPEN_LENGTH)], 2)

    camera = shapes.camera_track(
        "Over the gate into the yard",
        [(0.0, (0.0, 14.0, -36.0)), (3.5, (-4.0, 8.0, -12.0)), (OPEN_LENGTH, (-3.0, 4.0, 6.0))],
        [(0.0, (30.0, 0.0, 0.0)), (3.5, (20.0, 5.0, 0.0)), (OPEN_LENGTH, (8.0, 10.0, 0.0))])
    lines = [(0.8, 2, "Six guards and a dog at the depot tonight. Nobody may raise the alarm."),
             (3.4, 1, "Silencer on. A guard who finds a body calls it in two seconds later."),
             (5.4, 2, "And the dog finds what the guards miss. One at a time.")]
    cut = shapes.opening_cut("Open3", OPEN_LENGTH, lines)
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE",
            "tracks": [cut, camera, walk("Doubles/GuardDouble", (0.0, 0.0)), walk("Doubles/DogDouble", (1.5, -0.8)),
                       shown("Doubles/GuardDouble"), shown("Doubles/DogDouble")]}


def scene():
    bank = block("Bank", (0.0, -0.5, -24.0), (30.0, 1.0, 18.0), "Gravel")
    lamps = [lamp("Lamp%d" % i, at) for i, at in enumerate([(-20.0, 10.0), (20.0, 10.0), (-12.0, 38.0), (28.0, 52.0)])]
    player, managers, cg, controller = shapes.rig(PLAYER_AT, NIGHT, ["Open3"], "Stage03",
                                                  {"useSilencer": True, "makeSoundOnHit": True})
    objects = [yard(), fence(), bank, player, managers, cg, controller, waypoints(), doubles()] + lamps
    objects += [guard(*g) for g in GUARDS] + [dog()]
    return {"objects": objects}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage3.json"), scene())
    write(os.path.join(SEQUENCES, "Open3.json"), open3())
