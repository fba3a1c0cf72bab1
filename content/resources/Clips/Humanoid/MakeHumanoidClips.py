#!/usr/bin/env python3
"""Writes the humanoid bone clips beside this script, one JSON document per clip, for the rig of
templates/HumanoidRig.json (hips 1 unit up, legs 0.44 + 0.42 + 0.08 long, facing +z).

The rig's bones and JSON layout come from templates/MakeHumanoidRig.py. A clip is a list of key
poses; a pose gives bones Euler angles in degrees (z, then x, then y, as the engine applies them)
and the hips a position. On this rig +x bends the spine forward and swings a
hanging limb backward, so a leg or arm swings forward with -x, a knee bends with +x and an elbow
with -x; +z tips a bone's top toward the figure's left (-x). Every axis a clip keys is keyed at every
key pose, from the stance where the pose does not say; tangents are smooth (central differences),
wrapping round on looping clips and flat at the ends of the others.
Run: python3 MakeHumanoidClips.py
"""
import importlib.util
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))


def load_rig():
    """The rig's script, for its bones and its JSON layout."""
    path = os.path.join(OUT, "..", "..", "..", "templates", "MakeHumanoidRig.py")
    spec = importlib.util.spec_from_file_location("MakeHumanoidRig", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


RIG = load_rig()
HIPS_HEIGHT = dict((bone, position) for bone, _, position in RIG.BONES)["Hips"][1]

STANCE = {
    "LeftUpperArm": (0, 0, -8), "RightUpperArm": (0, 0, 8),
    "LeftLowerArm": (-10, 0, 0), "RightLowerArm": (-10, 0, 0),
}


def pose(base=None, **bones):
    """A pose: `base` (the stance by default) with the given bones replaced; hips_pos=(x, y, z)."""
    p = dict(STANCE if base is None else base)
    p.update(bones)
    return p


def mirror(p):
    """The same pose with left and right swapped (y and z turns change sign)."""
    out = {}
    for bone, v in p.items():
        if bone == "hips_pos":
            out[bone] = (-v[0], v[1], v[2])
            continue
        other = bone.replace("Left", "#").replace("Right", "Left").replace("#", "Right")
        out[other] = (v[0], -v[1], -v[2])
    return out


# ---- Key poses ---------------------------------------------------------------------------------

# The torso turns the left shoulder forward; both arms point ahead of the right shoulder.
AIM = pose(
    Spine=(0, 15, 0), Chest=(2, 5, 0), Head=(4, -18, 0),
    RightUpperArm=(-82, -25, 10), RightLowerArm=(-35, 0, 0), RightHand=(0, 0, -10),
    LeftUpperArm=(-78, -5, 0), LeftLowerArm=(-18, 0, 0),
    LeftUpperLeg=(-8, 0, -5), RightUpperLeg=(6, 0, 5), RightLowerLeg=(6, 0, 0))

CROUCH = pose(
    hips_pos=(0, 0.62, -0.08), Spine=(24, 0, 0), Chest=(6, 0, 0), Head=(-26, 0, 0),
    LeftUpperLeg=(-80, 0, -6), LeftLowerLeg=(95, 0, 0), LeftFoot=(-15, 0, 0),
    RightUpperLeg=(-70, 0, 6), RightLowerLeg=(100, 0, 0), RightFoot=(-30, 0, 0),
    RightUpperArm=(-50, -10, 8), RightLowerArm=(-60, 0, 0),
    LeftUpperArm=(-55, 20, 0), LeftLowerArm=(-50, 0, 0))

PRONE = pose(
    Hips=(90, 0, 0), hips_pos=(0, 0.13, 0.2), Neck=(-35, 0, 0), Head=(-40, 0, 0),
    LeftUpperLeg=(0, 0, -8), RightUpperLeg=(0, 0, 8), LeftFoot=(70, 0, 0), RightFoot=(70, 0, 0),
    RightUpperArm=(-150, -15, 12), RightLowerArm=(-35, 0, 0),
    LeftUpperArm=(-155, 20, -10), LeftLowerArm=(-30, 0, 0))

LYING_ON_BACK = pose(
    Hips=(-90, 0, 0), hips_pos=(0, 0.13, -0.45), Head=(-8, 25, 0),
    LeftUpperArm=(-20, 0, -70), RightUpperArm=(-30, 0, 75), LeftLowerArm=(-25, 0, 0), RightLowerArm=(-10, 0, 0),
    LeftUpperLeg=(-12, 0, -10), LeftLowerLeg=(18, 0, 0), RightUpperLeg=(-3, 0, 6), RightLowerLeg=(5, 0, 0),
    LeftFoot=(-20, 0, 0), RightFoot=(-25, 0, 0))

FACE_DOWN_HANDS_ON_HEAD = pose(
    Hips=(90, 0, 0), hips_pos=(0, 0.13, 0.2), Neck=(-10, 0, 0), Head=(-15, 0, 0),
    LeftUpperArm=(-165, 0, -35), RightUpperArm=(-165, 0, 35), LeftLowerArm=(-125, 0, 0), RightLowerArm=(-125, 0, 0),
    LeftFoot=(70, 0, 0), RightFoot=(70, 0, 0))

WALK_CONTACT = pose(
    hips_pos=(0, 0.99, 0), Spine=(2, 4, 0),
    LeftUpperLeg=(-25, 0, 0), LeftLowerLeg=(6, 0, 0), LeftFoot=(-8, 0, 0),
    RightUpperLeg=(20, 0, 0), RightLowerLeg=(25, 0, 0), RightFoot=(12, 0, 0),
    LeftUpperArm=(20, 0, -8), RightUpperArm=(-20, 0, 8), RightLowerArm=(-25, 0, 0))
WALK_PASS = pose(
    hips_pos=(0, 1.02, 0), Spine=(2, 0, 0),
    LeftUpperLeg=(2, 0, 0), LeftLowerLeg=(6, 0, 0), RightUpperLeg=(-12, 0, 0), RightLowerLeg=(50, 0, 0),
    RightFoot=(8, 0, 0))

RUN_CONTACT = pose(
    hips_pos=(0, 0.96, 0), Spine=(12, 8, 0), Head=(-8, -6, 0),
    LeftUpperLeg=(-45, 0, 0), LeftLowerLeg=(20, 0, 0), LeftFoot=(-10, 0, 0),
    RightUpperLeg=(35, 0, 0), RightLowerLeg=(60, 0, 0), RightFoot=(25, 0, 0),
    LeftUpperArm=(40, 0, -10), LeftLowerArm=(-70, 0, 0), RightUpperArm=(-45, 0, 10), RightLowerArm=(-90, 0, 0))
RUN_FLIGHT = pose(
    hips_pos=(0, 1.03, 0), Spine=(12, 0, 0), Head=(-8, 0, 0),
    LeftUpperLeg=(-10, 0, 0), LeftLowerLeg=(40, 0, 0), RightUpperLeg=(-30, 0, 0), RightLowerLeg=(95, 0, 0),
    LeftUpperArm=(10, 0, -10), LeftLowerArm=(-80, 0, 0), RightUpperArm=(-15, 0, 10), RightLowerArm=(-80, 0, 0))

CLIMB = pose(
    Spine=(6, 0, 0), Head=(-15, 0, 0),
    LeftUpperArm=(-165, 0, -5), LeftLowerArm=(-20, 0, 0), RightUpperArm=(-120, 0, 5), RightLowerArm=(-50, 0, 0),
    LeftUpperLeg=(-10, 0, 0), LeftLowerLeg=(20, 0, 0), RightUpperLeg=(-75, 0, 0), RightLowerLeg=(95, 0, 0))

CROUCHED_TAKEOFF = pose(
    hips_pos=(0, 0.84, 0), Spine=(25, 0, 0), LeftUpperLeg=(-45, 0, 0), RightUpperLeg=(-45, 0, 0),
    LeftLowerLeg=(75, 0, 0), RightLowerLeg=(75, 0, 0), LeftFoot=(-28, 0, 0), RightFoot=(-28, 0, 0),
    LeftUpperArm=(35, 0, -10), RightUpperArm=(35, 0, 10))

LEAN_LEFT = pose(
    AIM, hips_pos=(-0.06, 1.0, 0), Spine=(0, 15, 14), Chest=(2, 5, 12), Head=(4, -18, -18),
    LeftUpperLeg=(-8, 0, -14), RightUpperLeg=(6, 0, 10))

# ---- Clips: (name, length, loop, [(time, pose), ...]) -------------------------------------------

CLIPS = [
    ("Idle", 2.0, True, [
        (0.0, pose()),
        (1.0, pose(Spine=(1, 0, 0), Chest=(3, 0, 0), Head=(-2, 0, 0),
                   LeftUpperArm=(2, 0, -9), RightUpperArm=(2, 0, 9))),
        (2.0, pose())]),
    ("Walk", 1.0, True, [
        (0.0, WALK_CONTACT), (0.25, WALK_PASS), (0.5, mirror(WALK_CONTACT)), (0.75, mirror(WALK_PASS)),
        (1.0, WALK_CONTACT)]),
    ("Run", 0.7, True, [
        (0.0, RUN_CONTACT), (0.175, RUN_FLIGHT), (0.35, mirror(RUN_CONTACT)), (0.525, mirror(RUN_FLIGHT)),
        (0.7, RUN_CONTACT)]),
    ("Crouch", 2.0, True, [
        (0.0, CROUCH), (1.0, pose(CROUCH, Chest=(9, 0, 0), Head=(-29, 0, 0))), (2.0, CROUCH)]),
    ("Prone", 2.0, True, [
        (0.0, PRONE), (1.0, pose(PRONE, Chest=(-3, 0, 0))), (2.0, PRONE)]),
    ("Aim", 2.0, True, [
        (0.0, AIM), (1.0, pose(AIM, Chest=(3, 5, 0))), (2.0, AIM)]),
    ("Shoot", 0.3, False, [
        (0.0, AIM),
        (0.05, pose(AIM, Chest=(-6, 5, 0), Head=(0, -18, 0), RightUpperArm=(-94, -25, 10), LeftUpperArm=(-88, -5, 0))),
        (0.3, AIM)]),
    ("Reload", 1.6, False, [
        (0.0, AIM),
        (0.25, pose(AIM, RightUpperArm=(-45, -15, 10), RightLowerArm=(-70, 0, 0),
                    LeftUpperArm=(-20, 20, 0), LeftLowerArm=(-35, 0, 0), Head=(20, -10, 0))),
        (0.75, pose(AIM, RightUpperArm=(-45, -15, 10), RightLowerArm=(-70, 0, 0),
                    LeftUpperArm=(12, 0, -12), LeftLowerArm=(-60, 0, 0), Head=(25, -10, 0))),
        (1.15, pose(AIM, RightUpperArm=(-45, -15, 10), RightLowerArm=(-70, 0, 0),
                    LeftUpperArm=(-40, 25, 0), LeftLowerArm=(-85, 0, 0), Head=(20, -10, 0))),
        (1.6, AIM)]),
    ("Hit", 0.6, False, [
        (0.0, pose()),
        (0.1, pose(hips_pos=(0, 1.0, -0.06), Spine=(-14, 0, 0), Chest=(-10, 0, 0), Head=(-22, 0, 0),
                   LeftUpperArm=(-20, 0, -32), RightUpperArm=(-20, 0, 32))),
        (0.6, pose())]),
    ("Death", 1.4, False, [
        (0.0, pose()),
        (0.3, pose(hips_pos=(0, 0.86, -0.05), Spine=(-15, 0, 0), Head=(-20, 0, 0),
                   LeftLowerLeg=(40, 0, 0), RightLowerLeg=(30, 0, 0), LeftUpperLeg=(-15, 0, 0),
                   LeftUpperArm=(-30, 0, -30), RightUpperArm=(-30, 0, 30))),
        (0.8, pose(Hips=(-50, 0, 0), hips_pos=(0, 0.42, -0.25), Spine=(-10, 0, 0), Head=(-15, 10, 0),
                   LeftUpperLeg=(-40, 0, -6), RightUpperLeg=(-35, 0, 6), LeftLowerLeg=(60, 0, 0),
                   RightLowerLeg=(55, 0, 0), LeftUpperArm=(-40, 0, -55), RightUpperArm=(-40, 0, 60))),
        (1.2, LYING_ON_BACK),
        (1.4, pose(LYING_ON_BACK, Head=(-4, 28, 0)))]),
    ("CoverLeanLeft", 2.0, True, [
        (0.0, LEAN_LEFT), (1.0, pose(LEAN_LEFT, Chest=(3, 5, 12))), (2.0, LEAN_LEFT)]),
    ("CoverLeanRight", 2.0, True, [
        (0.0, mirror(LEAN_LEFT)), (1.0, pose(mirror(LEAN_LEFT), Chest=(3, -5, -12))), (2.0, mirror(LEAN_LEFT))]),
    ("LadderClimb", 1.0, True, [
        (0.0, CLIMB), (0.5, mirror(CLIMB)), (1.0, CLIMB)]),
    ("Jump", 0.9, False, [
        (0.0, pose()),
        (0.15, CROUCHED_TAKEOFF),
        (0.35, pose(LeftUpperLeg=(10, 0, 0), RightUpperLeg=(14, 0, 0), LeftFoot=(30, 0, 0), RightFoot=(30, 0, 0),
                    LeftUpperArm=(-150, 0, -15), RightUpperArm=(-150, 0, 15))),
        (0.55, pose(Spine=(10, 0, 0), LeftUpperLeg=(-70, 0, 0), RightUpperLeg=(-65, 0, 0),
                    LeftLowerLeg=(100, 0, 0), RightLowerLeg=(95, 0, 0),
                    LeftUpperArm=(-90, 0, -20), RightUpperArm=(-90, 0, 20))),
        (0.75, CROUCHED_TAKEOFF),
        (0.9, pose())]),
    ("Talk", 2.4, True, [
        (0.0, pose(RightUpperArm=(-20, 0, 8), RightLowerArm=(-70, 0, 0))),
        (0.6, pose(RightUpperArm=(-28, 15, 8), RightLowerArm=(-90, 0, 0), Head=(5, -8, 0))),
        (1.2, pose(LeftUpperArm=(-25, 0, -10), LeftLowerArm=(-75, 0, 0), Head=(-3, 8, 0))),
        (1.8, pose(LeftUpperArm=(-10, 0, -8), LeftLowerArm=(-40, 0, 0), RightLowerArm=(-30, 0, 0), Head=(3, 0, 0))),
        (2.4, pose(RightUpperArm=(-20, 0, 8), RightLowerArm=(-70, 0, 0)))]),
    ("LieDown", 3.0, True, [
        (0.0, FACE_DOWN_HANDS_ON_HEAD), (1.5, pose(FACE_DOWN_HANDS_ON_HEAD, Chest=(-3, 0, 0))),
        (3.0, FACE_DOWN_HANDS_ON_HEAD)]),
    ("Throw", 1.1, False, [
        (0.0, pose()),
        (0.35, pose(Spine=(-8, 28, 0), RightUpperArm=(-200, 0, 20), RightLowerArm=(-95, 0, 0),
                    LeftUpperArm=(-70, 10, 0), LeftUpperLeg=(-25, 0, 0), RightUpperLeg=(10, 0, 0))),
        (0.55, pose(Spine=(12, -25, 0), Chest=(10, 0, 0), RightUpperArm=(-80, 0, 10), RightLowerArm=(-10, 0, 0),
                    LeftUpperArm=(10, 0, -12), LeftUpperLeg=(-25, 0, 0), RightUpperLeg=(10, 0, 0))),
        (1.1, pose())]),
]


# ---- Curves -------------------------------------------------------------------------------------

def tangents(times, values, loop):
    n = len(times)
    out = []
    for i in range(n):
        if 0 < i < n - 1:
            out.append((values[i + 1] - values[i - 1]) / (times[i + 1] - times[i - 1]))
        elif loop and n > 2:
            # The last key repeats the first: both take the slope across the seam.
            length = times[-1] - times[0]
            out.append((values[1] - values[-2]) / (times[1] - times[0] + length - times[-2]))
        else:
            out.append(0.0)
    return out


def curve(times, values, loop):
    ts = tangents(times, values, loop)
    keys = [{"time": t, "value": round(v, 4), "inTangent": round(s, 4), "outTangent": round(s, 4)}
            for t, v, s in zip(times, values, ts)]
    return {"keys": keys}


def bone_rest(bone):
    return {"hips_pos": (0.0, HIPS_HEIGHT, 0.0)}.get(bone, (0.0, 0.0, 0.0))


def clip_document(name, length, loop, keys):
    times = [t for t, _ in keys]
    bones = {}
    for channel in sorted({c for _, p in keys for c in p}):
        rest = bone_rest(channel)
        series = [p.get(channel, STANCE.get(channel, rest)) for _, p in keys]
        axes = {}
        for a, axis in enumerate("xyz"):
            values = [s[a] for s in series]
            if any(abs(v - rest[a]) > 1e-9 for v in values):
                axes[axis] = curve(times, values, loop)
        if not axes:
            continue
        bone, part = ("Hips", "position") if channel == "hips_pos" else (channel, "rotation")
        bones.setdefault(bone, {"bone": bone})[part] = axes
    return {"name": name, "length": length, "bones": list(bones.values())}


def main():
    for name, length, loop, keys in CLIPS:
        assert math.isclose(keys[-1][0], length), name
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(RIG.compact(clip_document(name, length, loop, keys)) + "\n")


if __name__ == "__main__":
    main()
