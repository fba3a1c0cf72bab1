#!/usr/bin/env python3
"""Writes stage 2, "Lobby Standoff", beside this script: Stage2.json, its controller's tree
(../resources/BTAssets/Stage02.xml) and its two cutscenes (../sequences/Open2.json and SecurityEye.json).

- A jeweller's lobby across a wide square, seen through its shop window (glass on "BulletThrough",
  so shots reach the room and still leave their mark on it). A gunman ("Villain") holds a clerk
  ("Hostage") against the back wall beneath a security camera on the ceiling; three customers lie
  on the floor. The back wall, the floor, the ceiling and the counter are his anger zone: every
  bullet striking them within 8 units angers him, and at his count he shoots her. His body lets
  bullets through while he holds her.
- The security camera ("SecurityEye"): its first hit plays "CG/SecurityEye", in which it crashes down
  and the villain lets her go (Release): then his body can be hit and a hit on him is shown in
  bullet time, but his release ends with a shot at her unless he falls first.
- The player across the square, about 89 units from him, its view at the start on the camera; the stage's managers (StageRig.json) and the cutscene rig (CutsceneRig.json) with the
  two cutscenes' directors and the opening's shots.
- "StageController", whose tree (BTAssets/Stage02) opens the stage and watches the two.
Run: python3 MakeStage2.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(CONTENT, "templates"))
sys.path.insert(0, os.path.join(CONTENT, "resources", "BTAssets"))
import MakeCharacters as chars  # noqa: E402
import MakeCharacterTrees as trees  # noqa: E402
import StageParts as shapes  # noqa: E402
import StageTrees as st  # noqa: E402
from StageParts import look_at, vec, write  # noqa: E402

PLAYER_AT = (0.0, 1.6, -80.0)  # the scope's height; the feet are on the pavement
VILLAIN_AT = (0.0, 0.0, 8.8)
HOSTAGE_AT = (-0.55, 0.0, 8.5)
EYE_AT = (0.0, 3.7, 9.4)  # the security camera's middle, under the ceiling
CRASH_TIME = 0.5  # the camera is down and the villain lets her go
CUSTOMERS = [("Customer1", (-4.0, 0.0, 3.0), 70.0), ("Customer2", (-1.6, 0.0, 2.2), 200.0),
             ("Customer3", (4.2, 0.0, 4.0), 300.0)]
COLOURS = {"Pavement": (0.55, 0.55, 0.52), "Road": (0.22, 0.22, 0.24), "Facade": (0.72, 0.66, 0.56),
           "Roof": (0.40, 0.36, 0.33), "Marble": (0.86, 0.84, 0.80), "Wall": (0.80, 0.74, 0.62),
           "Ceiling": (0.92, 0.92, 0.90), "Counter": (0.35, 0.22, 0.14), "Gold": (0.85, 0.68, 0.20),
           "Steel": (0.25, 0.26, 0.28), "Lens": (0.05, 0.05, 0.08), "Blood": (0.45, 0.02, 0.02)}
# Customers lie still: LISTEN on duty, LAY_DOWN when the first shot panics them.
LISTEN, LAY_DOWN = 2, 3


def material(colour, alpha=1.0, shader=None):
    return shapes.material(colour, COLOURS.get(colour, (0.7, 0.85, 0.9)), shader, alpha)


def block(name, center, size, colour, hit="BulletHit", fields=None, tag=None):
    """A box of the engine's cube with its collider and hit reaction."""
    o = shapes.shape(name, "Cube", center, size, material(colour), hit={"type": hit, "fields": fields or {}})
    if tag:
        o["tag"] = tag
    return o


def anger(name, center, size, colour):
    """A surface of the villain's anger zone: a bullet striking it close to him counts."""
    return block(name, center, size, colour, "BulletHitHostageVillainRange", {"_villain": "Villain"})


def square():
    """The square between the player's roof and the shop, and the buildings round it."""
    return {"name": "Square", "children": [
        block("Pavement", (0.0, -0.5, -55.0), (120.0, 1.0, 110.0), "Pavement"),
        block("Road", (0.0, 0.01, -30.0), (120.0, 0.02, 14.0), "Road"),
        block("Kiosk", (0.0, 1.5, -86.0), (8.0, 3.0, 6.0), "Roof"),
        block("LeftShop", (-22.0, 5.0, 6.0), (26.0, 10.0, 12.0), "Facade"),
        block("RightShop", (22.0, 5.0, 6.0), (26.0, 10.0, 12.0), "Facade"),
        block("Upstairs", (0.0, 7.5, 6.0), (18.0, 5.0, 12.0), "Facade"),
    ]}


def lobby():
    """The jeweller's lobby: inside x -8..8, z 0..10, 4 high; the window in the front wall."""
    glass = block("Window", (0.0, 2.35, 0.0), (10.0, 3.1, 0.05), "Glass", tag="Glass")
    glass["layer"] = "BulletThrough"
    glass["components"][1]["fields"]["materials"] = [material("Glass", 0.25, "Transparent")]
    blood = {"name": "WallBlood", "active": False,
             "transform": {"position": vec((0.3, 1.5, 9.94)), "rotation": vec((0.0, 180.0, 0.0)),
                           "scale": vec((0.9, 0.7, 1.0))},
             "components": [{"type": "MeshFilter", "fields": {"mesh": "Quad"}},
                            {"type": "MeshRenderer", "fields": {"materials": [material("Blood", 1.0, "Unlit")]}}]}
    return {"name": "Lobby", "children": [
        anger("Floor", (0.0, -0.05, 5.0), (16.0, 0.1, 10.0), "Marble"),
        anger("BackWall", (0.0, 2.0, 10.1), (16.0, 4.0, 0.2), "Wall"),
        anger("Ceiling", (0.0, 4.05, 5.0), (16.0, 0.1, 10.0), "Ceiling"),
        anger("Counter", (-4.0, 0.55, 6.0), (4.0, 1.1, 0.8), "Counter"),
        block("LeftWall", (-8.1, 2.0, 5.0), (0.2, 4.0, 10.0), "Wall"),
        block("RightWall", (8.1, 2.0, 5.0), (0.2, 4.0, 10.0), "Wall"),
        block("FrontLeft", (-6.5, 2.0, 0.0), (3.0, 4.0, 0.2), "Facade"),
        block("FrontRight", (6.5, 2.0, 0.0), (3.0, 4.0, 0.2), "Facade"),
        block("Sill", (0.0, 0.4, 0.0), (10.0, 0.8, 0.2), "Facade"),
        block("Lintel", (0.0, 3.95, 0.0), (10.0, 0.1, 0.2), "Facade"),
        block("Showcase", (5.0, 0.5, 7.5), (2.5, 1.0, 1.0), "Gold", tag="Glass"),
        glass, blood]}


def security_eye():
    """The camera under the ceiling above the villain; its first hit plays its cutscene."""
    eye = block("SecurityEye", EYE_AT, (0.6, 0.4, 0.6), "Steel", "BulletHitSecurityEye",
                {"_cg": {"path": "CG/SecurityEye", "type": "SequenceDirector"}}, tag="Metal")
    eye["children"] = [shapes.shape("Lens", "Cube", (0.0, -0.1, -0.55), (0.5, 0.5, 0.2), material("Lens"), solid=False)]
    return eye


def villain():
    paths = [chars.PATHS[bone] for bone, _, _ in chars.rig.BONES]
    overrides = [{"path": ".", "component": "Villain", "fields": {"hostage": "Hostage", "arrowType": 1}}]
    overrides += [{"path": p, "component": "BulletHitHostageVillain", "fields": {"_wallBlood": "Lobby/WallBlood"}}
                  for p in paths]
    return {"template": "Villain", "name": "Villain",
            "transform": {"position": vec(VILLAIN_AT), "rotation": vec((0.0, 180.0, 0.0))}, "overrides": overrides}


def hostage():
    paths = [chars.PATHS[bone] for bone, _, _ in chars.rig.BONES]
    overrides = [{"path": p, "component": "BulletHitHostage", "fields": {"_villain": "Villain"}} for p in paths]
    return {"template": "Hostage", "name": "Hostage",
            "transform": {"position": vec(HOSTAGE_AT), "rotation": vec((0.0, 160.0, 0.0))}, "overrides": overrides}


def customers():
    return [{"template": "Civilian", "name": name,
             "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))},
             "overrides": [{"path": ".", "component": "Civilian",
                            "fields": {"_dutyIdleType": LISTEN, "_combatIdleType": LAY_DOWN}}]}
            for name, at, yaw in CUSTOMERS]


# The opening's shots: (name, where, what it looks at).
SHOTS = [("Street", (9.0, 6.0, -45.0), (0.0, 2.0, 5.0)),
         ("Standoff", (2.2, 1.8, 4.5), (-0.2, 1.4, 8.7)),
         ("Camera", (-1.5, 1.6, 5.5), EYE_AT)]


def cutscene_rig():
    shots = [shapes.shot(name, at, look_at(at, target), 45.0) for name, at, target in SHOTS]
    directors = [shapes.director(kind) for kind in ("Open2", "SecurityEye")]
    return {"template": "CutsceneRig", "overrides": [
        {"path": "", "children": [{"name": "Shots", "children": shots}] + directors}]}


def scene():
    heard = {"shotEffect": {"affectedNpc": [{"path": n, "type": "Civilian"} for n, _, _ in CUSTOMERS]}}
    # The cameras keep their templates' clear colours; the cutscene rig is the stage's own, its
    # players beside its shots.
    player, rig, _, controller = shapes.rig(PLAYER_AT, None, [], "Stage02", heard, look_at(PLAYER_AT, EYE_AT), 1.6)
    objects = [square(), lobby(), security_eye(), player, rig, cutscene_rig(), controller, villain(), hostage()]
    return {"objects": objects + customers()}


# ---- The controller's tree ------------------------------------------------------------------------

def controller_tree():
    """Opening; then watch the hostage and the villain; whoever falls first decides the stage. A
    felled villain is most likely seen in bullet time: the result waits a moment of game time for
    its hit view (time nearly stands still in it)."""
    dispatch = st.selector(st.sequence(st.killed(["Hostage"]), st.end(4)),
                           st.sequence(st.killed(["Villain"]), st.finish(2), st.idle_for(0.05), st.end(1)))
    return st.sequence(st.cut("Open2"), st.watch(st.killed(["Hostage"]), st.killed(["Villain"])), dispatch)


# ---- The cutscenes --------------------------------------------------------------------------------

def open2():
    lines = [(0.5, 4, "Nobody moves! One more step and she's finished!"),
             (2.2, 5, "Please... I have a daughter..."),
             (4.0, 1, "Through the glass he's a ghost. The camera over his head, though...")]
    cut = shapes.opening_cut("Open2", 6, lines, start=0)
    camera = shapes.shots_track("The square, the standoff, the camera",
                                [(0, 2, "CG/Shots/Street"), (2, 2, "CG/Shots/Standoff"), (4, 2, "CG/Shots/Camera")])
    lying = [shapes.animator_track(name + " lies down", name, [(0, 2, "AgentPose", 1.0)]) for name, _, _ in CUSTOMERS]
    return {"duration": 6, "wrapMode": "NONE", "tracks": [cut, camera] + lying}


def security_eye_cut():
    clip = {"type": "ClipAssetSecurityEye", "name": "SecurityEye", "start": 0, "duration": 1, "fields": {
        "villain": "Villain", "crashTime": CRASH_TIME}}
    x, y, z = EYE_AT
    fall = shapes.transform_track("The camera crashes down", "SecurityEye",
                                  [(0, EYE_AT), (CRASH_TIME, (x + 0.8, 0.2, z - 0.6))],
                                  [(0, (0.0, 0.0, 0.0)), (CRASH_TIME, (70.0, 30.0, 40.0))])
    return {"duration": 1, "wrapMode": "NONE", "tracks": [{"name": "Cut", "clips": [clip]}, fall]}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage2.json"), scene())
    trees.HERE = os.path.join(CONTENT, "resources", "BTAssets")
    trees.write("Stage02", controller_tree(), False)
    write(os.path.join(CONTENT, "sequences", "Open2.json"), open2())
    write(os.path.join(CONTENT, "sequences", "SecurityEye.json"), security_eye_cut())
