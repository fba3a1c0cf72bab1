#!/usr/bin/env python3
"""Writes Stage9.json beside this script: the rail run, on the rig every stage shares.

- The train: a boxcar under the player with a roof hatch to duck behind (the player's cover pose
  "Dodge"), the cars before and after it, the rails; the train stands still while the scenery
  streams past it: three strips (`Scroll`) of sleepers and rocks, dunes and cacti, and far mesas,
  the nearer the faster. The sand under them is one still slab below height 1.
- The pick-up truck (PickUpTruck.json) racing alongside, its driver in the cab and four gunmen in
  its bed (three rifles, one rocket launcher) whose corpses go once they lie still in the sand
  (`FallAndDisappear`); every bullet on its hull takes hit points off it, and at none the truck and
  all its riders are down. Hidden until the opening ends; fire and smoke wait on it for its end.
- The player (Player.json) on the boxcar's roof; the stage's managers (StageRig.json) and the
  cutscene rig (CutsceneRig.json) with the opening's double of the truck.
- "StageController", whose tree (BTAssets/Stage09) plays the opening, calls the truck, and ends the
  stage through "CG/TruckDead" or at the player's death; "CG/Open9" plays the opening
  (content/sequences/Open9.json) and "CG/TruckDead" the truck's end (TruckDead.json).
Run: python3 MakeStage9.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "templates"))
import MakeCharacters as chars  # noqa: E402  (the rig's bone paths)
import StageParts as shapes  # noqa: E402
from StageParts import point, vec, write  # noqa: E402

ROOF = 3.6  # the boxcar's roof: the player's feet
PLAYER_AT = (0.0, ROOF + 1.6, 0.0)  # the scope's height
TRUCK_AT = (0.0, 0.0, 14.0)
TRUCK_YAW = -90.0  # the truck heads along -x, as the train does
BED_TOP = 0.85  # the bed's floor, in the truck's frame
COLOURS = {"Sand": (0.78, 0.66, 0.45), "Car": (0.45, 0.2, 0.14), "Roof": (0.35, 0.17, 0.12),
           "Rail": (0.3, 0.3, 0.32), "Sleeper": (0.32, 0.24, 0.16), "Rock": (0.55, 0.45, 0.35),
           "Dune": (0.85, 0.72, 0.5), "Cactus": (0.3, 0.45, 0.22), "Mesa": (0.62, 0.38, 0.26),
           "Fire": (1.0, 0.45, 0.1), "Smoke": (0.2, 0.2, 0.2)}
# The strips: (name, speed, tile spacing, the shapes of one tile). The wrap jumps 1000 units, a
# whole number of tiles, so the strips never show a seam.
RIFLE, RPG = 2, 4  # weapon types
# The bed's men, in the truck's frame: (name, position, weapon, tree).
CREW = [("Gunman1", (-0.5, BED_TOP, -0.5), RIFLE, "Stage09Crew"),
        ("Gunman2", (0.5, BED_TOP, -1.3), RIFLE, "Stage09Crew"),
        ("Gunman3", (-0.5, BED_TOP, -2.1), RIFLE, "Stage09Crew"),
        ("RocketMan", (0.5, BED_TOP, -0.3), RPG, "Stage09Rocket")]
# A rifle bullet takes 100: two hits on the hull stop the truck.
TRUCK_HP = 200.0
DRIVER_AT = (-0.45, 0.2, 1.3)
OPENING = 7.0
TRUCK_DEAD = 4.0
PLAYER, HENRY = 1, 2  # role types


def shape(name, mesh, center, size, colour, collider=False):
    return shapes.shape(name, mesh, center, size, shapes.material(colour, COLOURS[colour]), solid=collider)


def strip(name, speed, spacing, tile, reach):
    """A row of tiles every `spacing` units, scrolled within [-500, 500): wherever the strip stands,
    its tiles cover the world from -`reach` to `reach` along x."""
    children = []
    half = 500.0 + reach
    for i in range(int(2 * half / spacing) + 1):
        x = -half + i * spacing
        for j, (mesh, (dx, y, z), size, colour) in enumerate(tile(i)):
            children.append(shape("%s%d_%d" % (name, i, j), mesh, (x + dx, y, z), size, colour))
    return {"name": name, "components": [{"type": "Scroll", "fields": {"_min": -500.0, "_max": 500.0, "speed": speed}}],
            "children": children}


def near_tile(i):
    """Sleepers under the rails, and a rock by the track now and then."""
    out = [("Cube", (0.0, 0.05, 0.0), (0.4, 0.1, 3.0), "Sleeper")]
    if i % 3 == 0:
        out.append(("Sphere", (1.0, 0.2, 6.0 + (i % 3) * 4.0), (1.2, 0.8, 1.0), "Rock"))
    return out


def mid_tile(i):
    out = [("Sphere", (0.0, 0.0, 30.0 + (i % 4) * 6.0), (14.0, 4.0 + (i % 3), 8.0), "Dune")]
    if i % 2 == 0:
        out.append(("Cylinder", (6.0, 1.5, 22.0), (0.6, 1.5, 0.6), "Cactus"))
    return out


def far_tile(i):
    return [("Cube", (0.0, 5.0 + (i % 3) * 2.0, 280.0 + (i % 2) * 40.0), (40.0, 10.0 + (i % 3) * 4.0, 30.0), "Mesa")]


def train():
    x, y, z = 0.0, ROOF, 0.0
    cars = []
    for i, cx in enumerate((-13.0, 0.0, 13.0)):
        cars.append(shape("Car%d" % i, "Cube", (cx, 2.1, 0.0), (12.0, 3.0, 3.0), "Car", collider=True))
        cars.append(shape("Roof%d" % i, "Cube", (cx, ROOF - 0.05, 0.0), (12.2, 0.1, 3.2), "Roof"))
    rails = [shape("Rail" + side, "Cube", (0.0, 0.15, dz), (60.0, 0.15, 0.1), "Rail") for side, dz in (("L", -0.7), ("R", 0.7))]
    hatch = shape("Hatch", "Cube", (x, y + 0.55, z + 0.8), (1.6, 1.1, 0.6), "Roof", collider=True)
    sound = {"type": "AudioSource", "fields": {"playOnCreate": True, "loop": True, "volume": 0.3,
                                                "clip": {"path": "media/vehicles/sounds/TrainRumble.wav"}}}
    return {"name": "Train", "components": [sound], "children": cars + rails + [hatch]}


def crewman(name, at, weapon, tree):
    npc = {"arrowType": 1, "weaponType": weapon, "alwayseRagDollOnHit": True}
    overrides = [{"path": ".", "component": "Npc", "fields": npc},
                 {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/" + tree}},
                 {"path": ".", "components": [{"type": "FallAndDisappear"}]}]
    if weapon == RPG:
        overrides.append({"path": ".", "component": "Animator", "fields": {"controllerPath": "Animators/NpcRpg"}})
        hand = chars.PATHS["RightHand"]
        overrides.append(shapes.held_rocket(hand))
        npc["fakeRocket"] = "PickUpTruck/" + name + "/" + hand + "/FakeRocket"
    # They face the train (-z in the world): the truck's frame is turned by TRUCK_YAW.
    return {"template": "Soldier", "name": name, "transform": {"position": vec(at), "rotation": vec((0.0, 180.0 - TRUCK_YAW, 0.0))},
            "overrides": overrides}


def driver():
    return {"template": "Soldier", "name": "Driver", "transform": {"position": vec(DRIVER_AT)}, "overrides": [
        {"path": ".", "component": "Npc", "fields": {"weaponType": 0}},
        {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Idle"}}]}


def truck():
    riders = ["PickUpTruck/" + c[0] for c in CREW] + ["PickUpTruck/Driver"]
    wreck = [dict(shape("Fire", "Sphere", (0.0, 1.8, 1.6), (1.4, 1.0, 1.4), "Fire"), active=False),
             dict(shape("Smoke", "Sphere", (0.0, 3.2, 1.2), (2.4, 2.0, 2.4), "Smoke"), active=False)]
    return {"template": "PickUpTruck", "transform": {"position": vec(TRUCK_AT), "rotation": vec((0.0, TRUCK_YAW, 0.0))},
            "overrides": [{"path": ".", "component": "PickUpTruck", "fields": {"hp": TRUCK_HP, "maxHP": TRUCK_HP}},
                          {"path": "Hull", "component": "BulletHitVehicle", "fields": {"_riders": riders}},
                          {"path": ".", "children": [crewman(*c) for c in CREW] + [driver()] + wreck}]}


def cutscene_rig():
    """The cutscene rig: the opening's shots and the truck's double that draws up beside the train,
    and the shot the truck's end is seen from."""
    x, y, z = PLAYER_AT
    shots = {"name": "Open9Shots", "children": [
        shapes.shot("Wide", (-30.0, 14.0, 30.0), (20.0, 135.0, 0.0), 55.0),
        shapes.shot("Roof", (x - 1.5, y + 0.6, z - 3.0), (8.0, 20.0, 0.0), 45.0)]}
    end_shot = shapes.shot("TruckDeadShot", (-8.0, 6.0, 4.0), (14.0, 40.0, 0.0), 50.0)
    double = {"name": "RoleTruck", "transform": {"position": vec((-30.0, 0.0, TRUCK_AT[2])),
                                                 "rotation": vec((0.0, TRUCK_YAW, 0.0))}, "children": [
        shape("Bed", "Cube", (0.0, 0.6, -1.2), (2.0, 0.5, 2.6), "Rail"),
        shape("Cab", "Cube", (0.0, 1.1, 1.3), (2.0, 1.2, 2.0), "Car")]}
    directors = [shapes.director(n) for n in ("Open9", "TruckDead")]
    return {"template": "CutsceneRig", "overrides": [{"path": ".", "children": directors + [shots, end_shot, double]}]}


def scene():
    x, y, z = PLAYER_AT
    # The cameras keep their templates' clear colours; the cutscene rig is the stage's own.
    player, rig, _, controller = shapes.rig(PLAYER_AT, None, [], "Stage09", {"_dodge": "Dodge"}, scope_height=1.6)
    sand = shape("Sand", "Cube", (0.0, -0.5, 40.0), (2000.0, 1.0, 400.0), "Sand", collider=True)
    scenery = [strip("Near", 100.0, 5.0, near_tile, 150.0), strip("Mid", 60.0, 25.0, mid_tile, 250.0),
               strip("Far", 20.0, 50.0, far_tile, 400.0)]
    objects = [sand] + scenery + [train(), player, point("Dodge", (x, ROOF + 0.8, z - 0.2)), rig, cutscene_rig(),
                                  truck(), controller]
    return {"objects": objects}


def opening():
    """Open9: wide over the desert as the truck draws up to the train, then onto the roof beside the
    player; the title, and the words that start the fight."""
    cut = shapes.opening_cut("Open9", OPENING, [
        (1.5, HENRY, "The cargo is in the third car. They want it back."),
        (4.0, PLAYER, "Pick-up truck, coming up on the left. Four in the back."),
        (5.5, HENRY, "One has a launcher. Duck behind the hatch.")],
        start=0, fields={"roleTruck": "CG/RoleTruck", "trainSound": "Train"})
    camera = shapes.shots_track("Over the desert, then the roof", [(0, 4.5, "CG/Open9Shots/Wide"),
                                                                   (3.5, OPENING - 3.5, "CG/Open9Shots/Roof")])
    tx, ty, tz = TRUCK_AT
    draw_up = {"type": "TransformTrack", "name": "The truck draws up", "target": "CG/RoleTruck", "positionKeys": [
        {"time": 0, "value": vec((tx - 30.0, ty, tz))}, {"time": OPENING, "value": vec(TRUCK_AT)}]}
    return {"duration": OPENING, "wrapMode": "NONE", "tracks": [cut, camera, draw_up]}


def truck_dead():
    """TruckDead: the truck stops bobbing and drops back as the scenery rolls to a stand; fire, then
    smoke, break out on the wreck."""
    cut = {"name": "Cut", "clips": [{"type": "ClipAssetTruckDead", "name": "TruckDead", "start": 0, "duration": TRUCK_DEAD,
                                     "fields": {"cgCam": "CG/CGCamera", "director": "CG/TruckDead",
                                                "finalVCam": "CG/TruckDeadShot", "fire": "PickUpTruck/Fire",
                                                "smoke": "PickUpTruck/Smoke", "truck": "PickUpTruck/Hull",
                                                "scroll1": "Near",
                                                "scroll2": "Mid",
                                                "scroll3": "Far",
                                                "startFireTimer": 0.5, "startSmokeTimer": 1.2, "rollTime": 3.0}}]}
    camera = shapes.shots_track("On the wreck", [(0, TRUCK_DEAD, "CG/TruckDeadShot")])
    return {"duration": TRUCK_DEAD, "wrapMode": "NONE", "tracks": [cut, camera]}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage9.json"), scene())
    for name, make in (("Open9", opening), ("TruckDead", truck_dead)):
        write(os.path.join(HERE, "..", "sequences", name + ".json"), make())
