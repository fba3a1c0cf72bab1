#!/usr/bin/env python3
"""Writes the rig every stage scene shares, beside this script:
- StageRig.json: the stage's managers, one object each under "StageRig": the shot pipeline
  (BulletMgr), bullet time on its own camera (off until a shot starts it, with its motion blur and
  the third-person model of the player it shows first), the hit effects (an instance of
  HitFXMgr.json), the sound maker with its sound sphere and the marker manager with its four marker
  templates. The model stands where the player stands and lies on the layer "Player3rd", which only
  the bullet-time camera draws; a stage moves "StageRig/Player3rd" to its player and names the
  marker manager's watcher (the player, whose object carries a collider).
- CutsceneRig.json: "CG", the cutscene camera (off until a cutscene switches it on) and the final
  virtual camera of the ending cutscenes; a stage adds one sequence player per cutscene under
  "CG", named after its kind ("CG/Open8"), not playing on start.
The player itself is Player.json.
Run: python3 MakeStageRig.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeCharacters as chars  # noqa: E402
import MakeHumanoidRig as rig  # noqa: E402

vec = rig.vec
# Every layer but "Gun" (11) and "Player3rd" (13): what the player's and the cutscene's cameras draw.
SCENE_MASK = 0xFFFFFFFF & ~(1 << 11) & ~(1 << 13)
# Every layer but "Gun": the bullet-time camera also shows the third-person model.
BULLET_TIME_MASK = 0xFFFFFFFF & ~(1 << 11)
# Shots hit everything but "Ignore Raycast" (2) and "Bullet" (10); glass on "BulletThrough" (9) lets
# them through.
BULLET_MASK = 0xFFFFFFFF & ~(1 << 2) & ~(1 << 10)
BULLET_THROUGH_MASK = 1 << 9
SENSE_MASK = 1 << 12  # the layer of the sense triggers, where the hearing is
MARKERS = [(1, "ArrowEnemy"), (2, "ArrowTimer"), (3, "ArrowAlert"), (4, "ArrowConfuse")]


def on_layer(node, layer):
    node["layer"] = layer
    for child in node.get("children", []):
        on_layer(child, layer)
    return node


def player_third_person():
    """The marksman seen from outside, aiming his rifle, with the silencer the player may use."""
    gun = chars.PATHS["RightHand"] + "/Rifle"
    overrides = [{"path": ".", "component": "Animator", "fields": {"controllerPath": "Animators/Player3rd"}}]
    overrides += [chars.recolour(b, "Camo") for b in ("Chest", "Spine", "LeftUpperArm", "RightUpperArm")]
    for bone, _, _ in rig.BONES:
        overrides += [{"path": chars.PATHS[bone], "layer": "Player3rd"},
                      {"path": chars.PATHS[bone] + "/Shape", "layer": "Player3rd"}]
    overrides.append({"path": chars.PATHS["RightHand"], "children": [on_layer(chars.rifle(), "Player3rd")]})
    model = {"template": "HumanoidRig", "name": "Player3rd", "layer": "Player3rd", "overrides": overrides,
             "children": [{"name": "FakeBulletCam", "transform": {
                 "position": vec((0.6, 1.7, -1.6)), "rotation": vec((8.0, -12.0, 0.0))}}]}
    fields = {"player3rd": "Player3rd", "silencer": "Player3rd/" + gun + "/Silencer",
              "animator": {"path": "Player3rd", "type": "Animator"},
              "muzzlePeerSilencer": "Player3rd/" + gun + "/Silencer/Muzzle",
              "muzzlePeerNoSilencer": "Player3rd/" + gun + "/Muzzle",
              "capsule": "Player3rd/" + gun + "/Capsule",
              "fakeBulletCam": "Player3rd/FakeBulletCam", "aimVerticalAngle": 0.0}
    return model, fields


def stage_rig():
    model, third = player_third_person()
    bullet_time = {"name": "BulletTime", "components": [
        {"type": "Camera", "enabled": False, "fields": {"fieldOfView": 30.0, "nearClipPlane": 0.05, "depth": 2.0,
                                                        "cullingMask": BULLET_TIME_MASK}},
        {"type": "MotionBlurEffect", "enabled": False},
        {"type": "BulletTime", "fields": {"player3rd": third}}]}
    markers = [{"arrowType": t, "arrowTemplate": {"template": n}} for t, n in MARKERS]
    children = [
        {"name": "BulletMgr", "components": [{"type": "BulletMgr", "fields": {
            "bulletColliderLayerMask": BULLET_MASK, "bulletColliderThroughLayerMask": BULLET_THROUGH_MASK}}]},
        bullet_time,
        {"template": "HitFXMgr"},
        {"name": "SoundMaker", "components": [{"type": "SoundMaker", "fields": {
            "_listenerLayerMask": SENSE_MASK, "_soundSphereTemplate": {"template": "SoundSphere"},
            "_soundSpreadSpeed": 60.0}}]},
        {"name": "ArrowMgr", "components": [{"type": "ArrowMgr", "fields": {"_arrowTemplates": markers}}]},
        model,
    ]
    return {"root": {"name": "StageRig", "children": children}}


def cutscene_rig():
    camera = {"name": "CGCamera", "components": [
        {"type": "Camera", "enabled": False, "fields": {"fieldOfView": 50.0, "depth": 3.0, "cullingMask": SCENE_MASK}},
        {"type": "AudioListener", "enabled": False}]}
    final = {"name": "FinalVCam", "components": [{"type": "VirtualCamera", "fields": {"lens": {"fieldOfView": 40.0}}}]}
    return {"root": {"name": "CG", "children": [camera, final]}}


def write(name, template):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        f.write(rig.compact(template) + "\n")


if __name__ == "__main__":
    write("StageRig", stage_rig())
    write("CutsceneRig", cutscene_rig())
