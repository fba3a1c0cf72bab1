#!/usr/bin/env python3
"""Writes Stage8.json beside this script: the quarry, on the rig every stage shares.

- The quarry: a floor walled on three sides, an earth berm before the player, crates and wall stubs
  the riflemen take cover at (one `Cover` point each, ten in all), and a gantry of two platforms
  4 units up: two ladders lead to them ("Ladder" links) and a leap crosses the gap between them (a
  "BigJump" link). Everything the characters walk on is under "Quarry", the navigation surface.
- The player (Player.json) behind the berm, with its cover pose "Dodge" beside it under the same
  parent; the stage's managers (StageRig.json: the marker watcher is the player, the third-person
  model stands where the player stands) and the cutscene rig (CutsceneRig.json).
- The first wave: four riflemen (Soldier.json) at their covers, each with its overhead marker.
- "StageController", whose tree (BTAssets/Stage08) watches the player and the riflemen.
Run: python3 MakeStage8.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LADDER, BIG_JUMP = 3, 4  # navigation areas
PLAYER_AT = (0.0, 1.6, -30.0)  # the scope's height; the feet are on the floor
COLOURS = {"Rock": (0.55, 0.52, 0.47), "Earth": (0.45, 0.36, 0.25), "Floor": (0.62, 0.58, 0.50),
           "Crate": (0.50, 0.38, 0.22), "Steel": (0.35, 0.37, 0.40), "Rung": (0.25, 0.25, 0.27)}
# Cover points: (name, position, yaw, cover status: 1 left corner, 2 right corner, 3 up-down, 4 crouch).
COVERS = [("CoverA", (-14.0, 0.0, 12.0), 180.0, 4), ("CoverB", (-6.0, 0.0, 16.0), 180.0, 4),
          ("CoverC", (6.0, 0.0, 16.0), 180.0, 4), ("CoverD", (14.0, 0.0, 12.0), 180.0, 4),
          ("CoverE", (-19.0, 0.0, 20.0), 180.0, 1), ("CoverF", (19.0, 0.0, 20.0), 180.0, 2),
          ("CoverG", (0.0, 0.0, 22.0), 180.0, 3), ("CoverH", (-9.0, 4.0, 30.5), 180.0, 4),
          ("CoverI", (9.0, 4.0, 30.5), 180.0, 4), ("CoverJ", (0.0, 0.0, 40.0), 180.0, 3)]
RIFLEMEN = ["CoverA", "CoverB", "CoverC", "CoverD"]


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def block(name, center, size, colour, tag=None):
    r, g, b = COLOURS[colour]
    o = {"name": name, "transform": {"position": vec(center), "scale": vec(size)}, "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"materials": [{"name": colour, "color": {"r": r, "g": g, "b": b, "a": 1}}]}},
        {"type": "BoxCollider", "fields": {"size": vec((1.0, 1.0, 1.0))}},
        {"type": "BulletHit"}]}
    if tag:
        o["tag"] = tag
    return o


def point(name, at, yaw=0.0):
    return {"name": name, "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))}}


def link(name, start, end, area):
    """An off-mesh link of the quarry with its two ends as children (paths from the scene's root)."""
    at = "Quarry/" + name
    return {"name": name, "components": [{"type": "NavigationLink", "fields": {
        "startTransform": at + "/Start", "endTransform": at + "/End", "area": area}}],
        "children": [point("Start", start), point("End", end)]}


def ladder(name, foot, top):
    x, _, z = foot
    rails = [block("Rail" + side, (x + dx, top[1] / 2, z), (0.08, top[1], 0.08), "Rung")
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
        ladder("LadderLeft", (-11.0, 0.0, 28.6), (-11.0, 4.0, 30.6)),
        ladder("LadderRight", (11.0, 0.0, 28.6), (11.0, 4.0, 30.6)),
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


def riflemen():
    where = {name: (at, yaw) for name, at, yaw, _ in COVERS}
    men = []
    for i, cover in enumerate(RIFLEMEN):
        at, yaw = where[cover]
        men.append({"template": "Soldier", "name": "Rifleman%d" % (i + 1),
                    "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
                    "overrides": [{"path": ".", "component": "Npc", "fields": {"arrowType": 1}}]})
    return men


def scene():
    x, y, z = PLAYER_AT
    player = {"template": "Player", "transform": {"position": vec(PLAYER_AT)},
              "overrides": [{"path": ".", "component": "Player", "fields": {"_dodge": "Dodge"}}]}
    rig = {"template": "StageRig", "overrides": [
        {"path": "ArrowMgr", "component": "ArrowMgr", "fields": {"watcher": "Player"}},
        {"path": "Player3rd", "transform": {"position": vec((x, y - 1.6, z))}}]}
    berm = block("Berm", (0.0, 0.5, z + 2.5), (14.0, 1.0, 2.0), "Earth")
    controller = {"name": "StageController", "components": [
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Stage08"}}]}
    objects = [quarry(), berm, player, point("Dodge", (x, 0.8, z - 0.2)), rig, {"template": "CutsceneRig"},
               controller] + covers() + riflemen()
    return {"objects": objects}


if __name__ == "__main__":
    with open(os.path.join(HERE, "Stage8.json"), "w") as f:
        f.write(json.dumps(scene(), indent=1) + "\n")
