#!/usr/bin/env python3
"""Writes Stage8.json beside this script: the quarry, on the rig every stage shares.

- The quarry: a floor walled on three sides, an earth berm before the player, crates and wall stubs
  the riflemen take cover at (one `Cover` point each, ten in all), and a gantry of two platforms
  4 units up: two ladders lead to them ("Ladder" links) and a leap crosses the gap between them (a
  "BigJump" link). Everything the characters walk on is under "Quarry", the navigation surface.
- The player (Player.json) behind the berm, with its cover pose "Dodge" beside it under the same
  parent; the stage's managers (StageRig.json: the marker watcher is the player, the third-person
  model stands where the player stands) and the cutscene rig (CutsceneRig.json).
- The first wave, brought in after the opening: four riflemen and a pistolman standing about the
  camp, each with its overhead marker and the covers it may run to. The second wave, brought in
  once the first has fallen: two riflemen bound for the gantry (up a ladder, across the leap), a
  grenadier with his two smoke throws, and a rocket gunner.
- The berm takes rockets: its earth erupts (EarthBurst.json) with a blast.
- "StageController", whose tree (BTAssets/Stage08) plays the opening, calls the waves and ends the
  stage; "CG/Open8" plays the opening (content/sequences/Open8.json) from its shots and doubles.
The opening's sequence goes to content/sequences/Open8.json.
Run: python3 MakeStage8.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "templates"))
import MakeCharacters as chars  # noqa: E402  (the rig's bone paths)
import StageParts as shapes  # noqa: E402
from StageParts import point, vec, write  # noqa: E402
LADDER, BIG_JUMP = 3, 4  # navigation areas
PLAYER_AT = (0.0, 1.6, -30.0)  # the scope's height; the feet are on the floor
COLOURS = {"Rock": (0.55, 0.52, 0.47), "Earth": (0.45, 0.36, 0.25), "Floor": (0.62, 0.58, 0.50),
           "Crate": (0.50, 0.38, 0.22), "Steel": (0.35, 0.37, 0.40), "Rung": (0.25, 0.25, 0.27)}
# Cover points: (name, position, yaw, cover status: 1 left corner, 2 right corner, 3 up-down, 4 crouch).
COVERS = [("CoverA", (-14.0, 0.0, 12.0), 180.0, 4), ("CoverB", (-6.0, 0.0, 16.0), 180.0, 4),
          ("CoverC", (6.0, 0.0, 16.0), 180.0, 4), ("CoverD", (14.0, 0.0, 12.0), 180.0, 4),
          ("CoverE", (-9.0, 0.0, 2.0), 180.0, 1), ("CoverF", (19.0, 0.0, 20.0), 180.0, 2),
          ("CoverG", (0.0, 0.0, 22.0), 180.0, 3), ("CoverH", (-9.0, 4.0, 30.5), 180.0, 4),
          ("CoverI", (-4.0, 4.0, 30.5), 180.0, 4), ("CoverJ", (0.0, 0.0, 40.0), 180.0, 3)]
# The first wave stands in the open about the camp (so the opening shots find them standing) and
# knows where to run: (name, template, post, covers, tree, fields of its Npc).
RIFLE, PISTOL, RPG = 2, 3, 4  # weapon types
WAVE1 = [
    ("Rifleman1", (-14.0, 0.0, 8.0), ["CoverA", "CoverE"], "CoverRifle", {}),
    ("Rifleman2", (-5.0, 0.0, 9.0), ["CoverB", "CoverG"], "CoverRifle", {}),
    ("Rifleman3", (5.0, 0.0, 9.0), ["CoverC", "CoverG"], "CoverRifle", {}),
    ("Rifleman4", (14.0, 0.0, 8.0), ["CoverD", "CoverF"], "CoverRifle", {}),
    ("Pistolman", (0.0, 0.0, 6.0), ["CoverE"], "Pistolman", {"weaponType": PISTOL}),
]
# The second wave waits out of sight until it is called. Both riflemen make for the left
# platform: one up the left ladder, one up the right and across the leap.
WAVE2 = [
    ("Rifleman5", (24.0, 0.0, 34.0), ["CoverI"], "CoverRifle", {"verticalPointerToTarget": True}),
    ("Rifleman6", (-16.0, 0.0, 46.0), ["CoverH"], "CoverRifle", {"verticalPointerToTarget": True}),
    ("Grenadier", (3.0, 0.0, 38.0), ["CoverJ"], "Grenadier", {}),
    ("RpgGunner", (12.0, 0.0, 26.0), ["CoverF"], "RpgGunner", {"weaponType": RPG, "shootAccuracyOffset": 2.0}),
]
# The grenadier's two places to throw from after his smoke.
SMOKE_SPOTS = [("SmokeSpotA", (-6.0, 0.0, 36.0)), ("SmokeSpotB", (6.0, 0.0, 36.0))]
# The opening's doubles: (name, where they stand at the start, yaw); the sequence walks them.
DOUBLES = [("Patrol1", (-10.0, 0.0, 6.0), 90.0), ("Patrol2", (8.0, 0.0, 10.0), 270.0)]
# The opening's length in seconds, and its speakers (role types).
OPENING = 8.5
PLAYER, HENRY = 1, 2
# Seconds each rifleman fires from a cover before it runs to another.
SHOOT_TIME = 8.0
PISTOL_RANGE = 35.0
CONTROLLERS = {PISTOL: "Animators/NpcPistol", RPG: "Animators/NpcRpg"}


GANTRY_FACE = 30.0  # the near edge of the gantry's platforms


def block(name, center, size, colour):
    return shapes.shape(name, "Cube", center, size, shapes.material(colour, COLOURS[colour]))


def link(name, start, end, area):
    """An off-mesh link of the quarry with its two ends as children (paths from the scene's root)."""
    at = "Quarry/" + name
    return {"name": name, "components": [{"type": "NavigationLink", "fields": {
        "startTransform": at + "/Start", "endTransform": at + "/End", "area": area}}],
        "children": [point("Start", start), point("End", end)]}


def ladder(name, foot, top):
    """The rails stand against the gantry's face, clear of the foot: posts on the walkable floor
    would cut the mesh round the foot and leave the link unconnected."""
    x = foot[0]
    rails = [block("Rail" + side, (x + dx, top[1] / 2, GANTRY_FACE - 0.1), (0.08, top[1], 0.08), "Rung")
             for side, dx in (("L", -0.3), ("R", 0.3))]
    rungs = link(name, foot, top, LADDER)
    rungs["children"] += rails
    return rungs


def quarry():
    children = [
        block("Floor", (0.0, -0.5, 12.0), (80.0, 1.0, 96.0), "Floor"),
        block("BackWall", (0.0, 6.0, 61.0), (80.0, 12.0, 2.0), "Rock"),
        block("LeftWall", (-41.0, 6.0, 12.0), (2.0, 12.0, 96.0), "Rock"),
        block("RightWall", (41.0, 6.0, 12.0), (2.0, 12.0, 96.0), "Rock"),
        block("GantryLeft", (-7.0, 3.75, 32.0), (10.0, 0.5, 4.0), "Steel"),
        block("GantryRight", (7.0, 3.75, 32.0), (10.0, 0.5, 4.0), "Steel"),
        ladder("LadderLeft", (-11.0, 0.0, 29.0), (-11.0, 4.0, 30.6)),
        ladder("LadderRight", (11.0, 0.0, 29.0), (11.0, 4.0, 30.6)),
        link("GantryLeap", (-2.4, 4.0, 32.0), (2.4, 4.0, 32.0), BIG_JUMP),
    ]
    # What each cover point stands behind: crates before the crouch covers, wall stubs beside the
    # corners, a low wall before the up-down ones.
    for name, (x, y, z), _, status in COVERS:
        if y > 0.0:
            continue  # the gantry's rail is its cover
        if status == 4:
            children.append(block(name + "Crate", (x, 0.6, z - 1.0), (1.6, 1.2, 1.0), "Crate"))
        elif status in (1, 2):
            side = 1.0 if status == 1 else -1.0
            children.append(block(name + "Stub", (x + side * 1.0, 1.5, z - 0.6), (1.2, 3.0, 1.2), "Rock"))
        else:
            children.append(block(name + "Wall", (x, 0.55, z - 1.0), (3.0, 1.1, 0.6), "Rock"))
    return {"name": "Quarry", "components": [{"type": "NavigationSurface"}], "children": children}


def covers():
    return [dict(point(name, at, yaw), components=[{"type": "Cover", "fields": {"coverStatus": status}}])
            for name, at, yaw, status in COVERS]


def smoke_flight(name, side):
    """A smoke grenade's flight from the grenadier's hand to the ground before the berm."""
    x0, _, z0 = dict((n, at) for n, at, *_ in WAVE2)["Grenadier"]
    keys = lambda a, b, c: {"keys": [{"time": 0.0, "value": a}, {"time": 0.6, "value": b}, {"time": 1.2, "value": c}]}
    to_x, to_z = side * 4.0, -24.0
    return {"name": name, "length": 1.2, "curves": [{"path": "", "target": 0,
            "x": keys(x0, (x0 + to_x) / 2, to_x), "y": keys(1.8, 9.0, 0.1), "z": keys(z0, (z0 + to_z) / 2, to_z)}]}


def enemy(name, at, covers, tree, fields):
    npc = dict({"arrowType": 1, "aiInfo": {"readyToCovers": covers, "shootTime": SHOOT_TIME,
                                             "maxShootDistance": PISTOL_RANGE if tree == "Pistolman" else 0.0}},
               **fields)
    overrides = [{"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/" + tree}}]
    weapon = fields.get("weaponType", RIFLE)
    if weapon in CONTROLLERS:
        overrides.append({"path": ".", "component": "Animator", "fields": {"controllerPath": CONTROLLERS[weapon]}})
    if weapon == RPG:
        hand = chars.PATHS["RightHand"]
        overrides.append(shapes.held_rocket(hand))
        npc["fakeRocket"] = name + "/" + hand + "/FakeRocket"
    if tree == "Grenadier":
        npc["_smokeGrenadeAnimations"] = [smoke_flight("SmokeLeft", -1.0), smoke_flight("SmokeRight", 1.0)]
    overrides.insert(0, {"path": ".", "component": "Npc", "fields": npc})
    return {"template": "Soldier", "name": name, "transform": {"position": vec(at), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": overrides}


def enemies():
    return [enemy(*e) for e in WAVE1 + WAVE2]


def cutscene_rig():
    """The cutscene rig with the opening's player, its two shots and the doubles that walk the camp in
    it (the stage's own men come in only after it)."""
    x, y, z = PLAYER_AT
    shots = {"name": "Open8Shots", "children": [
        shapes.shot("Wide", (-24.0, 16.0, -8.0), (24.0, 40.0, 0.0), 55.0),
        shapes.shot("Berm", (x + 1.2, y + 0.4, z - 2.5), (4.0, -4.0, 0.0), 40.0)]}
    doubles = {"name": "Doubles", "children": [
        {"template": "HumanoidRig", "name": name, "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
         "overrides": [chars.recolour(b, "Olive") for b in ("Chest", "Spine", "LeftUpperArm", "RightUpperArm")]}
        for name, at, yaw in DOUBLES]}
    return {"template": "CutsceneRig",
            "overrides": [{"path": ".", "children": [shapes.director("Open8"), shots, doubles]}]}


def scene():
    x, y, z = PLAYER_AT
    # No silencer: the first shot wakes the camp, after a moment of echo round the quarry walls.
    shot_effect = {"affectedNpc": [e[0] for e in WAVE1 + WAVE2], "resultTarget": "Player", "minDelay": 2.0,
                   "maxDelay": 3.0}
    # The cameras keep their templates' clear colours; the cutscene rig is the stage's own.
    player, rig, _, controller = shapes.rig(PLAYER_AT, None, [], "Stage08", {
        "_dodge": "Dodge", "useSilencer": False, "shotEffect": shot_effect}, scope_height=1.6)
    berm = block("Berm", (0.0, 0.5, z + 2.5), (14.0, 1.0, 2.0), "Earth")
    berm["components"][-1] = {"type": "BulletHitEarthMound", "fields": {
        "_explosionTemplate": {"template": "EarthBurst"}, "_explosionSound": {"path": "media/weapons/sounds/EarthBlast.wav"}}}
    berm["components"].append({"type": "AudioSource", "fields": {"playOnCreate": False}})
    objects = [quarry(), berm, player, point("Dodge", (x, 0.8, z - 0.2)), rig, cutscene_rig(),
               controller] + covers() + enemies() + [point(n, at) for n, at in SMOKE_SPOTS]
    return {"objects": objects}


def opening():
    """Open8: a wide shot over the camp as the doubles walk their rounds, then down behind the berm
    beside the player; the title, and the words that start the raid."""
    cut = shapes.opening_cut("Open8", OPENING, [
        (1.5, HENRY, "Militia camp, bottom of the quarry. They sleep in shifts."),
        (4.0, PLAYER, "I see a patrol. More by the gantry."),
        (6.0, HENRY, "Once you fire, they all come. Keep your head below the berm.")], start=0)
    camera = shapes.shots_track("Over the camp, then the berm", [(0, 5.5, "CG/Open8Shots/Wide"),
                                                                 (4.5, OPENING - 4.5, "CG/Open8Shots/Berm")])
    walks = []
    for name, (x, y, z), yaw in DOUBLES:
        step = 1.0 if yaw == 90.0 else -1.0
        walks.append({"type": "TransformTrack", "name": name + " walks", "target": "CG/Doubles/" + name, "positionKeys": [
            {"time": 0, "value": vec((x, y, z))}, {"time": OPENING, "value": vec((x + step * OPENING, y, z))}]})
        walks.append(shapes.animator_track(name + " strides", "CG/Doubles/" + name, [(0, 2, "Moving", 1.0)]))
    shown = shapes.activation_track("Doubles only in the opening", "CG/Doubles", [(0, OPENING)], 2)
    return {"duration": OPENING, "wrapMode": "NONE", "tracks": [cut, camera] + walks + [shown]}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage8.json"), scene())
    write(os.path.join(HERE, "..", "sequences", "Open8.json"), opening())
