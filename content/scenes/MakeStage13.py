#!/usr/bin/env python3
"""Writes stage 13, the bank job, beside this script: Stage13.json and its cutscenes
../sequences/Open13.json (the opening), RandomVehicles.json (the side street's traffic, with one
drive per car: Traffic1.json ...), Escape.json and Arrest.json.

- Midday downtown: a square in front of the bank, the robbers' getaway car at its far end, a side
  street with traffic beside it, cash spilled on the square ("FloorMoneys").
- Three robbers (Soldier.json, with pistols and money bags that burst into notes when shot) run
  from the bank's side door to the car's three doors ("Street/RobberCar/Door1" ...). Each door lies
  on a line from the player, so that a robber runs straight away from the scope.
- Five bystanders at the square's edges, sent down by the player's shots.
- Their doubles play the opening; the robbers stay hidden until it ends.
- "StageController", whose tree (BTAssets/Stage13, MakeStage13Trees.py) decides the result.
Run: python3 MakeStage13.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, keys, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
MIDDAY = "#8CB8E0FF"
COLOURS = {"Square": (0.55, 0.53, 0.50), "Road": (0.18, 0.18, 0.20), "Bank": (0.78, 0.74, 0.64),
           "Column": (0.88, 0.86, 0.80), "Door": (0.30, 0.20, 0.12), "Van": (0.20, 0.22, 0.26),
           "Glass": (0.15, 0.20, 0.25), "Money": (0.35, 0.65, 0.35), "Bag": (0.45, 0.38, 0.25),
           "Tower": (0.50, 0.55, 0.62)}
UNLIT = {"Money"}

PLAYER_AT = (0.0, 1.5, -20.0)   # the scope looks along +z over the square
DOOR_Z = 38.4                   # the car's near side, where the robbers board
START_Z = 10.0                  # where the robbers set off once the opening is over
DOORS_X = (-3.0, 0.0, 3.0)
CAR_AT = (0.0, 40.0)


def material(colour):
    return shapes.material(colour, COLOURS[colour], "Unlit" if colour in UNLIT else None)


def block(name, center, size, colour, solid=True, hit=None):
    return shapes.shape(name, "Cube", center, size, material(colour), solid=solid, hit=hit)


def on_ray(x_door, z):
    """The x at depth `z` on the line from the player through the door at `x_door`."""
    return x_door * (z - PLAYER_AT[2]) / (DOOR_Z - PLAYER_AT[2])


def robber_car():
    doors = [{"name": "Door%d" % (i + 1), "transform": {"position": vec((x - CAR_AT[0], 0.0, DOOR_Z - CAR_AT[1]))}}
             for i, x in enumerate(DOORS_X)]
    # Only a character's hit box boards: the trigger reaches out past the doors the robbers run to.
    return {"name": "RobberCar", "transform": {"position": vec((CAR_AT[0], 0.0, CAR_AT[1]))}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec((0.0, 1.0, -0.6)),
                                           "size": vec((8.0, 2.0, 3.6))}},
        {"type": "RigidBody", "fields": {"isKinematic": True}},
        {"type": "RobberCar"}],
        "children": doors + [block("Body", (0.0, 0.9, 0.0), (7.0, 1.4, 2.0), "Van"),
                             block("Cabin", (2.6, 1.9, 0.0), (1.6, 0.7, 1.9), "Glass", solid=False)]}


def money_air():
    return {"name": "MoneyAir", "active": False, "children": [
        shapes.shape("Note%d" % i, "Cube", (0.15 * (i - 2), 0.1 * (i % 3), 0.0), (0.15, 0.01, 0.07),
                     material("Money"), solid=False) for i in range(5)]}


def robber(i, x_door):
    bag = {"name": "MoneyBag", "transform": {"position": vec((0.25, 0.7, -0.15))}, "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
        {"type": "MeshRenderer", "fields": {"materials": [material("Bag")]}},
        {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "BulletHitMoneyBag", "fields": {"_moneyAirTemplate": "Street/MoneyAir"}}]}
    bag["transform"]["scale"] = vec((0.3, 0.3, 0.3))
    ai = {"readyToCovers": []}
    return {"template": "Soldier", "name": "Robber%d" % i,
            "transform": {"position": vec((on_ray(x_door, START_Z), 0.0, START_Z))},
            "overrides": [{"path": ".", "component": "Npc",
                           "fields": {"weaponType": 3, "rateOfShowBulletTimeOnHit": 0, "aiInfo": ai}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Stage13Robber%d" % i}}],
            "children": [bag]}


def double(i):
    return {"template": "HumanoidRig", "name": "RoleRobber%d" % i,
            "transform": {"position": vec((-8.0 + i, 0.0, 20.0)), "rotation": vec((0.0, 90.0, 0.0))}}


# The bystanders on the square's edges, away from the robbers' lines: (name, place, yaw, on duty
# CALL_PHONE 4 or TALK 1, at a shot COWER 1 or LAY_DOWN 3). A shot sends them down.
BYSTANDERS = [("Clerk", (-7.0, 0.0, 12.0), 120.0, 4, 3), ("Passer", (7.0, 0.0, 8.0), 200.0, 1, 1),
              ("Tourist", (7.5, 0.0, 9.0), 20.0, 1, 1), ("Courier", (-7.5, 0.0, 30.0), 90.0, 4, 3),
              ("Guard", (-8.5, 0.0, 15.0), 80.0, 1, 1)]


def civilian(name, at, yaw, duty, combat):
    return {"template": "Civilian", "name": name,
            "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
            "overrides": [{"path": ".", "component": "Civilian",
                           "fields": {"_dutyIdleType": duty, "_combatIdleType": combat}}]}


def bank():
    parts = [block("Bank", (-16.0, 6.0, 22.0), (12.0, 12.0, 20.0), "Bank"),
             block("BankDoor", (-9.95, 1.5, 20.0), (0.1, 3.0, 2.4), "Door", solid=False)]
    for k, z in enumerate((14.0, 17.0, 23.0, 26.0)):
        parts.append(block("Column%d" % k, (-9.2, 4.0, z), (0.8, 8.0, 0.8), "Column"))
    parts += [block("TowerEast", (20.0, 10.0, 30.0), (10.0, 20.0, 30.0), "Tower"),
              block("TowerFar", (0.0, 12.0, 56.0), (40.0, 24.0, 8.0), "Tower")]
    return parts


def floor_moneys():
    notes = [shapes.shape("Note%d" % i, "Cube", (-8.0 + 0.6 * (i % 4), 0.02, 18.0 + 0.7 * (i // 4)),
                          (0.15, 0.01, 0.07), material("Money"), solid=False) for i in range(8)]
    return {"name": "FloorMoneys", "children": notes}


def street():
    ground = [block("Square", (0.0, -0.5, 20.0), (30.0, 1.0, 70.0), "Square"),
              block("SideStreet", (11.5, -0.49, 20.0), (6.0, 1.0, 70.0), "Road")]
    traffic = [{"name": "Traffic%d" % (i + 1), "transform": {"position": vec((11.5, 0.0, -30.0 - 10.0 * i))},
                "children": [block("Body", (0.0, 0.7, 0.0), (1.8, 1.0, 4.2), colour),
                             block("Cabin", (0.0, 1.4, -0.3), (1.6, 0.5, 2.2), "Glass", solid=False)]}
               for i, colour in enumerate(("Van", "Door", "Column", "Tower"))]
    children = ground + bank() + traffic + [robber_car(), floor_moneys(), money_air()]
    children += [robber(i + 1, x) for i, x in enumerate(DOORS_X)] + [double(i) for i in range(1, 4)]
    children += [civilian(*b) for b in BYSTANDERS]
    return [{"name": "Street", "components": [{"type": "NavigationSurface"}], "children": children}]


# ---- The cutscenes ----------------------------------------------------------------------------------

OPEN_LENGTH = 6.0
RANDOM_LENGTH = 40.0
DRIVE_LENGTH = 12.0
END_LENGTH = 3.0


def open13():
    camera = camera_track("Across the square to the bank",
                          [(0.0, (4.0, 6.0, -4.0)), (OPEN_LENGTH, (0.0, 3.0, 2.0))],
                          [(0.0, (15.0, -30.0, 0.0)), (OPEN_LENGTH, (8.0, -10.0, 0.0))])
    lines = [(0.6, 2, "Three robbers out of the bank, heading for the van at the end of the square."),
             (2.6, 1, "Police want them alive."),
             (4.2, 2, "Then wound them: arms and legs only. Stop all three before they board.")]
    cut = shapes.opening_cut("Open13", OPEN_LENGTH, lines)
    fields = cut["clips"][0]["fields"]
    for i in range(1, 4):
        fields["roleRobber%d" % i] = "Street/RoleRobber%d" % i
        fields["robber%d" % i] = "Street/Robber%d" % i
    fields["floorMoneys"] = "Street/FloorMoneys"
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def random_vehicles():
    subs = [{"time": 10.0 * i, "subCG": "CG/Traffic%d" % (i + 1)} for i in range(4)]
    cut = {"name": "Traffic", "clips": [{"type": "ClipAssetRandomVehicles", "name": "RandomVehicles", "start": 0.0,
                                         "duration": RANDOM_LENGTH, "fields": {"sceneRefSubClips": subs}}]}
    return {"duration": RANDOM_LENGTH, "wrapMode": "NONE", "tracks": [cut]}


def drive(i):
    name = "Street/Traffic%d" % i
    track = {"type": "TransformTrack", "name": "Up the side street", "target": name, "interpolation": 1,
             "positionKeys": keys([(0.0, (11.5, 0.0, -20.0)), (DRIVE_LENGTH, (11.5, 0.0, 70.0))]),
             "rotationKeys": keys([(0.0, (0.0, 0.0, 0.0)), (DRIVE_LENGTH, (0.0, 0.0, 0.0))])}
    return {"duration": DRIVE_LENGTH, "wrapMode": "NONE", "tracks": [track]}


def ending(kind, fields, camera):
    cut = {"name": "Cut", "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0.0, "duration": END_LENGTH,
                                     "fields": dict({"cgCam": "CG/CGCamera", "director": "CG/" + kind,
                                                     "finalVCam": "CG/FinalVCam"}, **fields)}]}
    return {"duration": END_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def escape():
    camera = camera_track("The van pulls away", [(0.0, (6.0, 3.0, 28.0)), (END_LENGTH, (5.0, 2.5, 31.0))],
                          [(0.0, (10.0, -20.0, 0.0)), (END_LENGTH, (8.0, -25.0, 0.0))])
    return ending("Escape", {"robberCar": "Street/RobberCar"}, camera)


def arrest():
    camera = camera_track("Over the square", [(0.0, (0.0, 8.0, 0.0)), (END_LENGTH, (0.0, 7.0, 6.0))],
                          [(0.0, (25.0, 0.0, 0.0)), (END_LENGTH, (25.0, 0.0, 0.0))])
    return ending("Arrest", {}, camera)


def scene():
    drives = ["Traffic%d" % i for i in range(1, 5)]
    heard = {"shotEffect": {"affectedNpc": ["Street/" + b[0] for b in BYSTANDERS]}}
    stage = shapes.rig(PLAYER_AT, MIDDAY, ["Open13", "RandomVehicles", "Escape", "Arrest"] + drives, "Stage13",
                       player_fields=heard)
    # The final shot looks down the square at the van.
    stage[2]["overrides"].append({"path": "FinalVCam", "transform": {
        "position": vec((6.0, 4.0, 24.0)), "rotation": vec((12.0, -20.0, 0.0))}})
    return {"objects": street() + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage13.json"), scene())
    write(os.path.join(SEQUENCES, "Open13.json"), open13())
    write(os.path.join(SEQUENCES, "RandomVehicles.json"), random_vehicles())
    for n in range(1, 5):
        write(os.path.join(SEQUENCES, "Traffic%d.json" % n), drive(n))
    write(os.path.join(SEQUENCES, "Escape.json"), escape())
    write(os.path.join(SEQUENCES, "Arrest.json"), arrest())
