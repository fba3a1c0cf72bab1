#!/usr/bin/env python3
"""Writes stage 5, the ridge duel, beside this script: Stage5.json and its cutscenes
../sequences/Open5.json (the opening) and PlayerShotDead.json (the player's death).

- A mountain pass at dusk: the player's ledge with the rock he lies behind (his cover pose "Dodge"
  beside him under the same parent), the valley floor, and the far slope's ledge ("Ridge", the
  navigation surface) 80 units away with three hides on it: two rock lips to lie behind (PRONE) and
  a boulder to rise over (UP_DOWN).
- The enemy sniper, switched off by the controller's call until the opening ends, stands by his first hide; he takes three
  seconds to find the player, fires single shots and crawls to another hide.
- The stage's managers (StageRig.json) and the cutscene rig with "CG/Open5" and "CG/PlayerShotDead".
- "StageController", whose tree (BTAssets/Stage05, MakeStage5Trees.py) decides the result.
Run: python3 MakeStage5.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import camera_track, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
DUSK = "#B0786AFF"
COLOURS = {"Rock": (0.48, 0.44, 0.40), "Granite": (0.36, 0.35, 0.36), "Grass": (0.33, 0.38, 0.22),
           "Scree": (0.56, 0.50, 0.42), "Snow": (0.92, 0.92, 0.95)}
PLAYER_AT = (0.0, 1.6, -40.0)  # the scope's height above the player's ledge
RIDGE_Y = 6.0                   # the far ledge's walking height
RIDGE_Z = 42.0
SNIPER_AT = (-4.0, RIDGE_Y, RIDGE_Z + 1.0)  # behind his hides, standing
PRONE, UP_DOWN = 5, 3
# The hides: (name, position, cover status); all face the player (yaw 180).
HIDES = [("HideA", (-8.0, RIDGE_Y, RIDGE_Z), PRONE), ("HideB", (0.0, RIDGE_Y, RIDGE_Z), UP_DOWN),
         ("HideC", (8.0, RIDGE_Y, RIDGE_Z), PRONE)]
SNIPER = 1  # weapon type


def material(colour):
    return shapes.material(colour, COLOURS[colour])


def block(name, center, size, colour, solid=True, rotation=None):
    return shapes.shape(name, "Cube", center, size, material(colour), rotation=rotation, solid=solid)


def terrain():
    parts = [block("Valley", (0.0, -0.5, 0.0), (120.0, 1.0, 140.0), "Grass"),
             block("Slope", (0.0, RIDGE_Y / 2 - 1.0, RIDGE_Z + 4.0), (60.0, RIDGE_Y, 14.0), "Scree",
                   rotation=(-8.0, 0.0, 0.0), solid=False),
             block("Peak", (0.0, 18.0, RIDGE_Z + 22.0), (90.0, 36.0, 10.0), "Granite"),
             block("PeakSnow", (0.0, 36.2, RIDGE_Z + 22.0), (90.0, 0.6, 10.2), "Snow", solid=False),
             block("PlayerRock", (0.0, 0.5, PLAYER_AT[2] + 1.6), (3.0, 1.0, 1.2), "Rock")]
    return {"name": "Terrain", "children": parts}


def ridge():
    """The far ledge the sniper walks on, with what each hide lies behind."""
    # The hides lie at the ledge's lip: further back its edge would cut a lying man's line.
    parts = [block("Ledge", (0.0, RIDGE_Y - 0.5, RIDGE_Z + 3.2), (40.0, 1.0, 8.0), "Scree")]
    # The hides' rocks only hide him from view: solid, they would cut his own line to the player
    # (a man lying or crouching behind them looks from below their top).
    for name, (x, y, z), status in HIDES:
        if status == PRONE:
            parts.append(block(name + "Lip", (x, y + 0.15, z - 0.4), (2.0, 0.3, 0.4), "Rock", solid=False))
        else:
            parts.append(block(name + "Boulder", (x, y + 0.55, z - 0.5), (2.4, 1.1, 0.6), "Granite", solid=False))
    return {"name": "Ridge", "components": [{"type": "NavigationSurface"}], "children": parts}


def hides():
    return [{"name": name, "transform": {"position": vec(at), "rotation": vec((0.0, 180.0, 0.0))},
             "components": [{"type": "Cover", "fields": {"coverStatus": status}}]} for name, at, status in HIDES]


def sniper():
    npc = {"weaponType": SNIPER, "shootAccuracyOffset": 0.4, "rateOfShowBulletTimeOnHit": 100,
           "verticalPointerToTarget": True, "arrowType": 1,
           "aiInfo": {"readyToCovers": [h[0] for h in HIDES], "maxShootDistance": 0.0}}
    return {"template": "Soldier", "name": "Sniper",
            "transform": {"position": vec(SNIPER_AT), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": [{"path": ".", "component": "Npc", "fields": npc},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/Stage05Sniper"}}]}


# ---- The cutscenes ----------------------------------------------------------------------------------

OPEN_LENGTH = 8.0
DEAD_LENGTH = 3.0


def open5():
    x, y, z = PLAYER_AT
    camera = camera_track("Over the pass to the far ridge",
                          [(0.0, (-20.0, 14.0, -50.0)), (5.0, (-4.0, 10.0, 10.0)), (OPEN_LENGTH, (x + 1.0, y + 0.6, z - 3.0))],
                          [(0.0, (12.0, 30.0, 0.0)), (5.0, (6.0, 0.0, 0.0)), (OPEN_LENGTH, (2.0, 0.0, 0.0))])
    lines = [(0.8, 2, "Their marksman is on the far ridge. Three hides up there, he uses them all."),
             (3.5, 1, "Eighty metres, wind from the left."),
             (5.5, 2, "When he takes aim, get behind the rock. Then take your shot.")]
    cut = shapes.opening_cut("Open5", OPEN_LENGTH, lines)
    cut["clips"][0]["fields"]["sniper"] = "Sniper"
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def player_shot_dead():
    x, y, z = PLAYER_AT
    camera = camera_track("Down on the player", [(0.0, (x + 3.0, y + 2.0, z - 4.0)), (DEAD_LENGTH, (x + 2.0, y + 4.0, z - 2.0))],
                          [(0.0, (25.0, -30.0, 0.0)), (DEAD_LENGTH, (50.0, -30.0, 0.0))])
    cut = {"name": "Cut", "clips": [{"type": "ClipAssetPlayerShotDead", "name": "PlayerShotDead", "start": 0.0,
                                     "duration": DEAD_LENGTH,
                                     "fields": {"cgCam": "CG/CGCamera", "director": "CG/PlayerShotDead",
                                                "finalVCam": "CG/FinalVCam"}}]}
    return {"duration": DEAD_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def scene():
    x, y, z = PLAYER_AT
    # No silencer: the first shot tells the sniper where the player lies.
    fields = {"_dodge": "Dodge", "useSilencer": False,
              "shotEffect": {"affectedNpc": ["Sniper"], "resultTarget": "Player", "minDelay": 1.0, "maxDelay": 2.0}}
    stage = shapes.rig(PLAYER_AT, DUSK, ["Open5", "PlayerShotDead"], "Stage05", fields)
    stage[2]["overrides"].append({"path": "FinalVCam", "transform": {
        "position": vec((x + 2.0, y + 4.0, z - 2.0)), "rotation": vec((50.0, -30.0, 0.0))}})
    dodge = {"name": "Dodge", "transform": {"position": vec((x, 0.8, z - 0.2))}}
    return {"objects": [terrain(), ridge()] + hides() + [sniper(), dodge] + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage5.json"), scene())
    write(os.path.join(SEQUENCES, "Open5.json"), open5())
    write(os.path.join(SEQUENCES, "PlayerShotDead.json"), player_shot_dead())
