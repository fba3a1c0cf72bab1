#!/usr/bin/env python3
"""Writes stage 1, the harbour meeting, beside this script: Stage1.json and its cutscenes
../sequences/Open1.json (the opening), HenryBossAppear.json (Frank arrives), FrankDead.json,
BossKillHenry.json and PlayerDead.json.

- Night on a long quay: the water, a warehouse, stacks of containers, bollards and lamps, and far
  down the quay the crane whose cabin holds the player, over 80 units from the meeting, so that a
  shot at Frank can be shown in bullet time; the paved apron before the warehouse is the
  navigation surface ("Stage", with Frank's mark on it).
- Henry (Civilian.json, talking; frozen when shooting starts) waits in front of the warehouse;
  his pistol is a prop beside him that the success cutscene puts away.
- Three bodyguards (Soldier.json, two rifles and a pistol, the tree BTAssets/npc_guard_shooter)
  at their posts round the meeting. The rifle has no silencer: a shot wakes them, and a moment
  later they fire on the crane.
- Frank (Soldier.json, a pistol, every predicted hit on him in bullet time, the tree
  BTAssets/npc_walk_in) is kept switched off by the controller until HenryBossAppear brings him
  out of the warehouse through his double "roleFrank"; then he walks the last steps to his mark.
- "StageController", whose tree (BTAssets/Stage01, MakeStage1Trees.py) decides the result.
Run: python3 MakeStage1.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StageParts as shapes  # noqa: E402
from StageParts import activation_track, camera_track, point, shot, transform_track, vec, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEQUENCES = os.path.join(HERE, "..", "sequences")
NIGHT = "#10182AFF"
COLOURS = {"Quay": (0.36, 0.35, 0.33), "Water": (0.06, 0.14, 0.22), "Shed": (0.42, 0.30, 0.22),
           "Roof": (0.24, 0.24, 0.26), "Red": (0.62, 0.14, 0.10), "Blue": (0.12, 0.26, 0.50),
           "Green": (0.18, 0.40, 0.22), "Crane": (0.86, 0.66, 0.10), "Steel": (0.30, 0.31, 0.33),
           "Lamp": (1.0, 0.88, 0.56), "Door": (0.20, 0.16, 0.12), "Paving": (0.44, 0.42, 0.38),
           "Olive": (0.33, 0.37, 0.22)}
UNLIT = {"Lamp"}

# The crane's cabin, looking along +z down the quay: Frank's mark lies 82.5 units off, beyond the
# 70 units within which no shot is shown in bullet time.
PLAYER_AT = (0.0, 10.0, -70.0)
SCOPE_HEIGHT = 1.5               # the cabin's floor below the scope, where the third-person model stands
HENRY_AT = (-1.0, 0.0, 12.0)
FRANK_AT = (1.0, 0.0, 12.0)       # Frank's mark, facing Henry
FRANK_DOOR = (0.0, 0.0, 20.4)     # where his double steps out of the warehouse
FRANK_HANDOVER = (0.8, 0.0, 14.0)  # where the double stops and Frank walks on
AUTO_RIFLE, PISTOL = 2, 3
GUARDS = [("Guard1", (-6.0, 0.0, 15.0), 150.0, AUTO_RIFLE), ("Guard2", (6.0, 0.0, 15.0), 210.0, AUTO_RIFLE),
          ("Guard3", (3.0, 0.0, 18.0), 180.0, PISTOL)]
PISTOL_ANIMATOR = {"path": ".", "component": "Animator", "fields": {"controllerPath": "Animators/NpcPistol"}}


def material(colour):
    return shapes.material(colour, COLOURS[colour], "Unlit" if colour in UNLIT else None)


def block(name, center, size, colour, solid=True, rotation=None):
    return shapes.shape(name, "Cube", center, size, material(colour), rotation, solid)


def quay():
    parts = [block("Ground", (0.0, -0.5, -25.0), (50.0, 1.0, 106.0), "Quay"),
             block("Water", (-30.0, -1.2, -25.0), (10.0, 0.2, 126.0), "Water", solid=False),
             block("Shed", (0.0, 3.0, 25.0), (24.0, 6.0, 8.0), "Shed"),
             block("ShedRoof", (0.0, 6.2, 25.0), (25.0, 0.4, 9.0), "Roof"),
             block("ShedDoor", (0.0, 1.8, 20.95), (5.0, 3.6, 0.1), "Door", solid=False)]
    for i, (x, z, colour) in enumerate([(-12.0, 10.0, "Red"), (-12.0, 16.0, "Blue"), (12.0, 9.0, "Green"),
                                        (12.0, 15.0, "Red")]):
        parts.append(block("Container%d" % i, (x, 1.3, z), (2.5, 2.6, 6.0), colour))
    parts.append(block("ContainerTop", (-12.0, 3.9, 13.0), (2.5, 2.6, 6.0), "Green"))
    for i, x in enumerate((-8.0, 8.0)):
        parts.append(block("LampPost%d" % i, (x, 2.0, 8.0), (0.15, 4.0, 0.15), "Steel"))
        parts.append(shapes.shape("Lamp%d" % i, "Sphere", (x, 4.1, 8.0), (0.5, 0.5, 0.5), material("Lamp"), solid=False))
    # Down the quay towards the crane, clear of the line from the cabin to the apron.
    for i, (x, z, colour) in enumerate([(-14.0, -20.0, "Blue"), (-14.0, -27.0, "Green"), (15.0, -40.0, "Red")]):
        parts.append(block("FarContainer%d" % i, (x, 1.3, z), (2.5, 2.6, 6.0), colour))
    for i, z in enumerate(range(-64, 17, 8)):
        parts.append(shapes.shape("Bollard%d" % i, "Cylinder", (-24.0, 0.3, float(z)), (0.5, 0.3, 0.5), material("Steel")))
    return {"name": "Quay", "children": parts}


def apron():
    """The paving before the warehouse, all the characters walk on, and Frank's mark."""
    slab = block("Apron", (0.0, 0.025, 14.5), (18.0, 0.05, 14.0), "Paving")
    mark = point("FrankMark", FRANK_AT, 270.0)
    return {"name": "Stage", "components": [{"type": "NavigationSurface"}], "children": [slab, mark]}


def crane():
    """The crane's legs and boom, and the open cabin round the scope (a frame only: nothing in it
    stops a shot either way). The third-person model of bullet time stands on the cabin's floor."""
    x, y, z = PLAYER_AT
    floor = y - SCOPE_HEIGHT
    return {"name": "Crane", "children": [
        block("LegWest", (x - 3.0, (floor - 0.3) / 2, z), (0.4, floor - 0.3, 0.4), "Crane"),
        block("LegEast", (x + 3.0, (floor - 0.3) / 2, z), (0.4, floor - 0.3, 0.4), "Crane"),
        block("Floor", (x, floor - 0.15, z - 0.5), (6.4, 0.3, 2.4), "Crane"),
        block("Boom", (x, y + 1.6, z + 6.0), (0.6, 0.6, 16.0), "Crane", solid=False),
        block("CabinRoof", (x, y + 0.9, z - 0.5), (2.0, 0.1, 2.0), "Steel", solid=False)]}


def henry():
    pistol = block("HenryPistol", (HENRY_AT[0] + 0.3, 1.0, HENRY_AT[2] + 0.2), (0.05, 0.12, 0.22), "Steel", solid=False)
    man = {"template": "Civilian", "name": "Henry",
           "transform": {"position": vec(HENRY_AT), "rotation": vec((0.0, 90.0, 0.0))},
           "overrides": [{"path": ".", "component": "Civilian", "fields": {"_dutyIdleType": 1, "_combatIdleType": 0}}]}
    return [man, pistol]


def frank():
    # Where his double stops; the controller switches him off until HenryBossAppear shows him.
    return {"template": "Soldier", "name": "Frank",
            "transform": {"position": vec(FRANK_HANDOVER), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": [{"path": ".", "component": "Npc", "fields": {"weaponType": PISTOL, "rateOfShowBulletTimeOnHit": 100}},
                          {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                           "fields": {"_btAsset": "BTAssets/npc_walk_in"}}, PISTOL_ANIMATOR]}


def role_frank():
    """Frank's cutscene double: out of the door and down the apron, then fallen at his mark."""
    recolour = [{"path": p + "/Shape", "component": "MeshRenderer", "fields": {"materials": [material("Olive")]}}
                for p in ("Hips/Spine", "Hips/Spine/Chest")]
    return {"template": "HumanoidRig", "name": "roleFrank", "active": False,
            "transform": {"position": vec(FRANK_DOOR), "rotation": vec((0.0, 180.0, 0.0))}, "overrides": recolour}


def guard(name, at, yaw, weapon):
    # Bullet time stays off for them: HenryBossAppear would leave it running.
    overrides = [{"path": ".", "component": "Npc", "fields": {
                     "weaponType": weapon, "rateOfShowBulletTimeOnHit": 0, "shootAccuracyOffset": 1.5,
                     "aiInfo": {"shootTime": 4.0}}},
                 {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent",
                  "fields": {"_btAsset": "BTAssets/npc_guard_shooter"}}]
    if weapon == PISTOL:
        overrides.append(PISTOL_ANIMATOR)
    return {"template": "Soldier", "name": name, "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
            "overrides": overrides}


# ---- The cutscenes ----------------------------------------------------------------------------------

OPEN_LENGTH = 7.0
APPEAR_LENGTH = 6.0
END_LENGTH = 3.0
PLAYER, HENRY, FRANK = 1, 2, 3  # speakers
ACTIVE, INACTIVE = 1, 2          # the double's state after its span


def open1():
    camera = camera_track("Along the quay to the meeting",
                          [(0.0, (-18.0, 8.0, -6.0)), (3.5, (-6.0, 3.0, 4.0)), (OPEN_LENGTH, (0.0, 2.0, 6.0))],
                          [(0.0, (18.0, 40.0, 0.0)), (3.5, (8.0, 30.0, 0.0)), (OPEN_LENGTH, (4.0, 0.0, 0.0))])
    lines = [(0.8, HENRY, "Frank's three men are here. He comes out when they say it's clear."),
             (3.4, PLAYER, "I have you from the crane. No silencer on this rifle."),
             (5.2, HENRY, "Then shoot only if you must. Frank first, when he shows.")]
    cut = shapes.opening_cut("Open1", OPEN_LENGTH, lines)
    return {"duration": OPEN_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera]}


def cut_track(kind, length, fields, dialogs=None):
    f = {"cgCam": "CG/CGCamera", "director": "CG/" + kind}
    f.update(fields)
    if dialogs:
        f["sceneRefDialogs"] = [{"time": t, "role": r, "words": w} for t, r, w in dialogs]
    return {"name": "Cut", "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0.0, "duration": length,
                                      "fields": f}]}


def double_shown(length, after):
    return activation_track("Frank's double shown", "roleFrank", [(0.0, length)], after)


def double_moves(name, positions, rotations):
    return transform_track(name, "roleFrank", positions, rotations)


def henry_boss_appear():
    """Frank's double out of the warehouse door and down the apron; at the end Frank stands where
    it stopped. Bullet time is left as it is."""
    walk = double_moves("Frank walks out", [(0.0, FRANK_DOOR), (1.0, FRANK_DOOR), (5.5, FRANK_HANDOVER)],
                        [(0.0, (0.0, 180.0, 0.0)), (1.0, (0.0, 173.0, 0.0)), (APPEAR_LENGTH, (0.0, 173.0, 0.0))])
    camera = camera_track("Frank comes out", [(0.0, (-4.0, 2.2, 8.0)), (APPEAR_LENGTH, (-3.5, 2.0, 8.5))],
                          [(0.0, (5.0, 18.0, 0.0)), (APPEAR_LENGTH, (8.0, 38.0, 0.0))])
    lines = [(1.2, FRANK, "Henry. You came alone, I hope."),
             (3.0, HENRY, "As agreed. You brought it?"),
             (4.6, PLAYER, "That's Frank. Drop him before he draws.")]
    cut = cut_track("HenryBossAppear", APPEAR_LENGTH, {"roleFrank": "roleFrank", "frank": "Frank"}, lines)
    return {"duration": APPEAR_LENGTH, "wrapMode": "NONE",
            "tracks": [cut, camera, walk, double_shown(APPEAR_LENGTH, INACTIVE)]}


def ending(kind, fields, camera, tracks=(), dialogs=None):
    cut = cut_track(kind, END_LENGTH, fields, dialogs)
    return {"duration": END_LENGTH, "wrapMode": "NONE", "tracks": [cut, camera] + list(tracks)}


def meeting_camera(name):
    return camera_track(name, [(0.0, (-5.0, 2.5, 6.0)), (END_LENGTH, (-4.0, 2.0, 8.0))],
                        [(0.0, (10.0, 35.0, 0.0)), (END_LENGTH, (8.0, 30.0, 0.0))])


def frank_dead():
    """Frank's double falls at his mark and stays down for the last view; Henry puts his pistol
    away."""
    x, y, z = FRANK_AT
    # The double turns about its feet: on its back, its half thickness above the ground.
    fall = double_moves("Frank falls", [(0.0, FRANK_AT), (0.4, FRANK_AT), (1.0, (x, y + 0.15, z))],
                        [(0.0, (0.0, 270.0, 0.0)), (0.4, (0.0, 270.0, 0.0)), (1.0, (-80.0, 270.0, 0.0))])
    fields = {"finalVCam": "CG/FinalVCam", "frank": "Frank", "henryPistol": "HenryPistol", "henryPistolHideTime": 1.5}
    return ending("FrankDead", fields, meeting_camera("Over the meeting"), [fall, double_shown(END_LENGTH, ACTIVE)],
                  [(0.5, HENRY, "Clean shot. I'm walking out.")])


def boss_kill_henry():
    """Frank's double at his mark, turned on Henry."""
    stand = double_moves("Frank turns on Henry", [(0.0, FRANK_AT), (END_LENGTH, FRANK_AT)],
                         [(0.0, (0.0, 270.0, 0.0)), (END_LENGTH, (0.0, 270.0, 0.0))])
    return ending("BossKillHenry", {"finalVCam": "CG/FinalVCamHenry", "frank": "Frank"}, meeting_camera("Henry falls"),
                  [stand, double_shown(END_LENGTH, ACTIVE)])


def player_dead():
    x, y, z = PLAYER_AT
    camera = camera_track("Up at the cabin", [(0.0, (x + 6.0, 2.0, z + 8.0)), (END_LENGTH, (x + 4.0, 2.5, z + 6.0))],
                          [(0.0, (-38.0, 215.0, 0.0)), (END_LENGTH, (-46.0, 210.0, 0.0))])
    return ending("PlayerDead", {"finalVCam": "CG/FinalVCamPlayer"}, camera)


def final_views():
    """The last views of the endings: over the meeting (FinalVCam, the rig's own), close on Henry,
    and up at the crane's cabin."""
    x, y, z = PLAYER_AT
    # Each looks a little above what it shows, which stays below the result's banner.
    views = [("FinalVCamHenry", (-3.0, 1.8, 8.0), (0.0, 24.0, 0.0)),
             ("FinalVCamPlayer", (x + 4.0, 2.5, z + 6.0), (-55.0, 210.0, 0.0))]
    return [shot(name, at, rotation, 40.0) for name, at, rotation in views]


SEQUENCES_OF_STAGE = ["Open1", "HenryBossAppear", "FrankDead", "BossKillHenry", "PlayerDead"]


def scene():
    player_fields = {"useSilencer": False, "shotEffect": {"affectedNpc": [g[0] for g in GUARDS],
                                                          "resultTarget": "Player", "minDelay": 1.0, "maxDelay": 2.0}}
    stage = shapes.rig(PLAYER_AT, NIGHT, SEQUENCES_OF_STAGE, "Stage01", player_fields, scope_height=SCOPE_HEIGHT)
    stage[2]["overrides"].append({"path": "FinalVCam", "transform": {
        "position": vec((-6.0, 2.5, 4.0)), "rotation": vec((4.0, 38.0, 0.0))}})
    stage[2]["children"] += final_views()
    people = henry() + [frank(), role_frank()] + [guard(*g) for g in GUARDS]
    # The apron (with Frank's mark) comes before the characters whose trees name it.
    return {"objects": [quay(), apron(), crane()] + people + stage}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage1.json"), scene())
    write(os.path.join(SEQUENCES, "Open1.json"), open1())
    write(os.path.join(SEQUENCES, "HenryBossAppear.json"), henry_boss_appear())
    write(os.path.join(SEQUENCES, "FrankDead.json"), frank_dead())
    write(os.path.join(SEQUENCES, "BossKillHenry.json"), boss_kill_henry())
    write(os.path.join(SEQUENCES, "PlayerDead.json"), player_dead())
