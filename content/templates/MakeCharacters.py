#!/usr/bin/env python3
"""Writes the character templates beside this script: Soldier.json (a rifleman), Civilian.json (an
unarmed bystander), Pedestrian.json (a walker in a street's stream, with a hidden tattoo that marks
the one the player must find), Dog.json (a guard dog that smells corpses), Villain.json (a gunman
holding a hostage), Hostage.json (the clerk he holds), Pilot.json (the boss's helicopter pilot,
whose every hit box carries the pilot's own hit reaction) and BadGuy.json (a bus bomber), all built
on the humanoid rig (HumanoidRig.json, MakeHumanoidRig.py).

Each is an instance of the rig whose overrides make it a character:
- every bone becomes a hit box: a collider matching the bone's shape, tagged "Head", "Body" or "Limb"
  on the layer "Character", with the character's hit reaction (BulletHitAgent) naming its root;
  twelve of them carry a kinematic rigid body joined to the one above for the ragdoll (the neck,
  hands and feet ride on their parents' bodies);
- the senses: a small trigger sphere inside the head on the layer "Sense", which the sight and
  smell of other characters and the sound events look for, carrying the sight and the hearing (the
  dog finds corpses by its nose, a smell, and keeps its sight shut: other characters still need it
  there to see the dog, dead or alive);
  the root has the line renderer the sight draws to a corpse;
- the looks: alternative heads, bodies and legs that the Appearance component picks from, and the
  soldier's olive sleeves;
- the soldier's rifle under the right hand, held level and forward in the aiming pose, with its
  muzzle, its silencer and the point where cases leave it;
- the animator plays the characters' controller "Animators/Npc" on the rig's clips (the dog its own
  "Animators/Dog", which barks as the dog begins to wait by a corpse).
The root adds the animator parameter ids, a voice, a navigation agent that leaves links to the link
agent, the link agent (ladders and big jumps), an idle behaviour tree, the ragdoll switch, the
appearance and the character itself.
Run: python3 MakeCharacters.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeHumanoidRig as rig  # noqa: E402

CLIPS = os.path.join(HERE, "..", "resources", "Clips", "Humanoid")

COLOURS = {
    "Olive": (0.33, 0.37, 0.22),
    "Camo": (0.30, 0.33, 0.26),
    "Khaki": (0.62, 0.56, 0.40),
    "Trousers": (0.24, 0.25, 0.30),
    "Helmet": (0.28, 0.31, 0.22),
    "Beret": (0.45, 0.08, 0.08),
    "Gun": (0.12, 0.12, 0.13),
    "Shirt": (0.70, 0.55, 0.45),
    "Jeans": (0.20, 0.28, 0.45),
    "Hair": (0.20, 0.14, 0.08),
    "Coat": (0.36, 0.30, 0.26),
    "Ink": (0.05, 0.10, 0.30),
    "Fur": (0.45, 0.30, 0.16),
    "Nose": (0.08, 0.06, 0.05),
}
TAGS = {"Head": "Head", "Neck": "Body", "Chest": "Body", "Spine": "Body", "Hips": "Body"}
MASSES = {"Hips": 12.0, "Spine": 8.0, "Chest": 13.0, "Head": 5.0, "UpperArm": 2.0, "LowerArm": 2.0,
          "UpperLeg": 7.0, "LowerLeg": 5.0}
# The ragdoll's bodies; the neck, the hands and the feet ride on their parents'. Twelve bodies, about
# what ragdolls usually have, keep a crowd of posed characters cheap to follow.
BODIES = {bone for bone, _, _ in rig.BONES if bone.replace("Left", "").replace("Right", "") in MASSES}
vec = rig.vec

# Layers as content/build.json names them.
IGNORE_RAYCAST, CHARACTER, BULLET, SENSE = 2, 8, 10, 12
# What hides a character from sight: the scenery, not characters (a ray to a bone ends inside that
# bone's own hit box), bullets and cases in flight, or the sense triggers.
SIGHT_BLOCKERS = 0xFFFFFFFF & ~((1 << IGNORE_RAYCAST) | (1 << CHARACTER) | (1 << BULLET) | (1 << SENSE))


def paths():
    p = {}
    for bone, parent, _ in rig.BONES:
        p[bone] = bone if parent is None else p[parent] + "/" + bone
    return p


PATHS = paths()
PARENTS = {bone: parent for bone, parent, _ in rig.BONES}


def kind(bone):
    return bone.replace("Left", "").replace("Right", "")


# ---- Rotations, as the engine composes Euler angles: y, then x, then z ------------------------------

def axis_angle(axis, degrees):
    h = math.radians(degrees) / 2.0
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def euler(d):
    return mul(mul(axis_angle((0, 1, 0), d[1]), axis_angle((1, 0, 0), d[0])), axis_angle((0, 0, 1), d[2]))


def to_euler(q):
    w, x, y, z = q
    # Entries of the rotation matrix R = Ry * Rx * Rz.
    r02 = 2 * (x * z + w * y)
    r12 = 2 * (y * z - w * x)
    r22 = 1 - 2 * (x * x + y * y)
    r10 = 2 * (x * y + w * z)
    r11 = 1 - 2 * (x * x + z * z)
    return (round(math.degrees(math.asin(max(-1.0, min(1.0, -r12)))), 3), round(math.degrees(math.atan2(r02, r22)), 3),
            round(math.degrees(math.atan2(r10, r11)), 3))


def clip_rotation(clip, bone):
    """A bone's local rotation at the clip's start."""
    with open(os.path.join(CLIPS, clip + ".json")) as f:
        doc = json.load(f)
    for b in doc["bones"]:
        if b["bone"] == bone:
            r = b.get("rotation", {})
            return tuple(r[a]["keys"][0]["value"] if a in r and r[a].get("keys") else 0.0 for a in "xyz")
    return (0.0, 0.0, 0.0)


def held_level(clip, bone):
    """The local rotation under `bone` that points +z straight ahead in the clip's pose."""
    q = (1.0, 0.0, 0.0, 0.0)
    chain = []
    while bone is not None:
        chain.append(bone)
        bone = PARENTS[bone]
    for b in reversed(chain):
        q = mul(q, euler(clip_rotation(clip, b)))
    w, x, y, z = q
    return to_euler((w, -x, -y, -z))


# ---- Parts ---------------------------------------------------------------------------------------------

def look(name, mesh, offset, scale, colour, active=True, rotation=None):
    r, g, b = COLOURS[colour]
    transform = {"position": vec(offset), "scale": vec(scale)}
    if rotation:
        transform["rotation"] = vec(rotation)
    node = {"name": name, "transform": transform, "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"materials": [{"name": colour, "color": {"r": r, "g": g, "b": b, "a": 1}}]}},
    ]}
    if not active:
        node["active"] = False
    return node


def recolour(bone, colour):
    r, g, b = COLOURS[colour]
    return {"path": PATHS[bone] + "/Shape", "component": "MeshRenderer",
            "fields": {"materials": [{"name": colour, "color": {"r": r, "g": g, "b": b, "a": 1}}]}}


def hit_box(bone, trigger=False):
    mesh, offset, scale, _ = rig.SHAPES[kind(bone)]
    if mesh == "Cube":
        box = {"type": "BoxCollider", "fields": {"size": vec(scale), "center": vec(offset)}}
    elif mesh == "Sphere":
        box = {"type": "SphereCollider", "fields": {"radius": 0.5 * max(scale), "center": vec(offset)}}
    else:
        box = {"type": "CapsuleCollider",
               "fields": {"radius": 0.5 * scale[0], "height": 2.0 * scale[1], "direction": 1, "center": vec(offset)}}
    if trigger:
        box["fields"]["isTrigger"] = True
    return box


def body_of(bone):
    """The bone whose rigid body carries this bone's hit box: its own, or its nearest ancestor's."""
    while bone not in BODIES:
        bone = PARENTS[bone]
    return bone


def bone_override(bone, hit="BulletHitAgent", trigger=False, hit_fields=None):
    components = [hit_box(bone, trigger)]
    if bone in BODIES:
        components.append({"type": "RigidBody", "fields": {"mass": MASSES[kind(bone)], "isKinematic": True}})
    parent = body_of(PARENTS[bone]) if PARENTS[bone] is not None and bone in BODIES else None
    if parent is not None:
        components.append({"type": "CharacterJoint", "fields": {
            "connectedBody": {"path": PATHS[parent], "type": "RigidBody"},
            "anchor": vec((0.0, 0.0, 0.0)), "axis": vec((0.0, 1.0, 0.0)), "swingAxis": vec((1.0, 0.0, 0.0)),
            "lowTwistLimit": -20, "highTwistLimit": 20, "swing1Limit": 40, "swing2Limit": 40}})
    components.append({"type": hit, "fields": dict({"rootObj": "."}, **(hit_fields or {}))})
    return {"path": PATHS[bone], "tag": TAGS.get(kind(bone), "Limb"), "layer": "Character", "components": components}


def senses(nose=False):
    """The head's sense trigger, at the middle of the head's hit box and well inside it, so that a
    bullet always meets the hit box first. A nose comes with a shut sight."""
    _, offset, scale, _ = rig.SHAPES["Head"]
    return {"path": PATHS["Head"], "children": [{
        "name": "Sense", "layer": "Sense", "transform": {"position": vec(offset)}, "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": round(0.3 * min(scale), 4)}},
            {"type": "Sight", "fields": dict({"npc": ".", "senseLayerMask": 1 << SENSE, "blockLayerMask": SIGHT_BLOCKERS},
                                             **({"active": False} if nose else {}))},
            {"type": "Hear", "fields": {"npc": "."}},
        ] + ([{"type": "Smell", "fields": {"npc": ".", "senseLayerMask": 1 << SENSE}}] if nose else [])}]}


def alternatives(bone, parts):
    """Hides the rig's own shape of the bone and adds the alternatives, all hidden."""
    return [{"path": PATHS[bone] + "/Shape", "active": False}, {"path": PATHS[bone], "children": parts}]


def rifle():
    return {
        "name": "Rifle", "transform": {"position": vec((0.0, -0.06, 0.0)), "rotation": vec(held_level("Aim", "RightHand"))},
        "children": [
            look("Shape", "Cube", (0.0, 0.0, 0.15), (0.05, 0.1, 0.75), "Gun"),
            {"name": "Muzzle", "transform": {"position": vec((0.0, 0.02, 0.55))}},
            {"name": "Capsule", "transform": {"position": vec((0.04, 0.03, 0.2))}},
            {"name": "Silencer", "transform": {"position": vec((0.0, 0.02, 0.65))}, "children": [
                look("Shape", "Cylinder", (0.0, 0.0, 0.0), (0.04, 0.1, 0.04), "Gun", rotation=(90.0, 0.0, 0.0)),
                {"name": "Muzzle", "transform": {"position": vec((0.0, 0.0, 0.11))}},
            ]},
        ],
    }


def navigation():
    return [
        {"type": "NavigationAgent", "fields": {"speed": 1.0, "angularSpeed": 360.0, "acceleration": 8.0,
                                               "radius": 0.3, "height": 1.8, "autoTraverseOffMeshLink": False}},
        {"type": "Daruvex.AI.Locomotion.NavMeshOffLinkAgent", "fields": {
            "_fallData": {"speed": 4.0, "traceType": 1, "parabolaHeight": 0.3},
            "_jumpData": {"speed": 4.0, "traceType": 1, "parabolaHeight": 0.6},
            "_manualLinks": [
                {"areaName": "Ladder", "data": {"speed": 1.2, "traceType": 0}},
                {"areaName": "BigJump", "data": {"speed": 5.0, "traceType": 1, "parabolaHeight": 1.0}},
            ]}},
    ]


def character(name, tag, role, role_fields, looks, appearance, extra=(), children=(), nose=False,
              controller="Animators/Npc", hit="BulletHitAgent", trigger=False, cry=None, hit_fields=None):
    head = PATHS["Head"]
    sense = head + "/Sense"
    voice = {"type": "AudioSource", "fields": {"playOnCreate": False, "spatialBlend": 1.0}}
    if cry:
        # Switched off until the character dies, when it plays at once; heard across a square.
        voice = {"type": "AudioSource", "enabled": False, "fields": {"clip": {"path": cry}, "spatialBlend": 0.3}}
    components = [
        {"type": "AnimParamsNpc"},
        voice,
        {"type": "LineRenderer", "fields": {"startWidth": 0.02, "endWidth": 0.02}},
    ] + list(extra) + navigation() + [
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Idle"}},
        {"type": "Daruvex.Effect.RagDoll"},
        {"type": "Appearance", "fields": {k: [PATHS[b] + "/" + n for b, n in v] for k, v in appearance.items()}},
        {"type": role, "fields": dict(role_fields, headObj=head, sight={"path": sense, "type": "Sight"},
                                      hear={"path": sense, "type": "Hear"},
                                      **({"smell": {"path": sense, "type": "Smell"}} if nose else {}))},
    ]
    overrides = [{"path": ".", "component": "Animator", "fields": {"controllerPath": controller}}]
    overrides += [bone_override(bone, hit, trigger, hit_fields) for bone, _, _ in rig.BONES]
    overrides.append(senses(nose))
    overrides += looks
    template = {"root": {"template": "HumanoidRig", "name": name, "tag": tag, "components": components,
                         "overrides": overrides}}
    if children:
        template["root"]["children"] = list(children)
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        f.write(rig.compact(template) + "\n")


def soldier():
    chest, hips = rig.SHAPES["Chest"], rig.SHAPES["Hips"]
    looks = [recolour(b, "Olive") for b in ("Spine", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm")]
    looks += [{"path": PATHS["Head"], "children": [
        look("Helmet", "Sphere", (0.0, 0.2, 0.0), (0.26, 0.16, 0.28), "Helmet", False),
        look("Beret", "Cylinder", (0.03, 0.25, 0.0), (0.2, 0.03, 0.22), "Beret", False)]}]
    looks += alternatives("Chest", [look("Olive", chest[0], chest[1], chest[2], "Olive", False),
                                    look("Camo", chest[0], chest[1], chest[2], "Camo", False)])
    looks += alternatives("Hips", [look("Trousers", hips[0], hips[1], hips[2], "Trousers", False),
                                   look("Khaki", hips[0], hips[1], hips[2], "Khaki", False)])
    looks.append({"path": PATHS["RightHand"], "children": [rifle()]})
    appearance = {"_heads": [("Head", "Helmet"), ("Head", "Beret")],
                  "_bodies": [("Chest", "Olive"), ("Chest", "Camo")],
                  "_legs": [("Hips", "Trousers"), ("Hips", "Khaki")]}
    gun = PATHS["RightHand"] + "/Rifle"
    fields = {
        "weaponType": 2,  # AUTO_RIFLE
        "muzzlePeerNoSilencer": gun + "/Muzzle",
        "muzzlePeerSilencer": gun + "/Silencer/Muzzle",
        "silencer": gun + "/Silencer",
        "gunCapsule": gun + "/Capsule",
        "shootAccuracyOffset": 0.3,
    }
    character("Soldier", "Enemy", "Npc", fields, looks, appearance)


def civilian():
    chest, hips = rig.SHAPES["Chest"], rig.SHAPES["Hips"]
    looks = [{"path": PATHS["Head"], "children": [
        look("Hair", "Sphere", (0.0, 0.18, -0.02), (0.23, 0.16, 0.25), "Hair", False)]}]
    looks += alternatives("Chest", [look("Shirt", chest[0], chest[1], chest[2], "Shirt", False)])
    looks += alternatives("Hips", [look("Jeans", hips[0], hips[1], hips[2], "Jeans", False)])
    appearance = {"_heads": [("Head", "Hair")], "_bodies": [("Chest", "Shirt")], "_legs": [("Hips", "Jeans")]}
    fields = {"_dutyIdleType": 1, "_combatIdleType": 1}  # TALK, COWER
    character("Civilian", "Civilian", "Civilian", fields, looks, appearance)


def pedestrian():
    chest, hips = rig.SHAPES["Chest"], rig.SHAPES["Hips"]
    looks = [{"path": PATHS["Head"], "children": [
        look("Hair", "Sphere", (0.0, 0.18, -0.02), (0.23, 0.16, 0.25), "Hair", False)]}]
    looks += alternatives("Chest", [look("Coat", chest[0], chest[1], chest[2], "Coat", False),
                                    look("Shirt", chest[0], chest[1], chest[2], "Shirt", False)])
    looks += alternatives("Hips", [look("Jeans", hips[0], hips[1], hips[2], "Jeans", False)])
    # The tattoo: a dark patch on the outside of the right forearm, shown only on the marked target.
    looks.append({"path": PATHS["RightLowerArm"], "children": [
        look("Tatoo", "Cube", (0.055, -0.12, 0.0), (0.01, 0.08, 0.05), "Ink", False)]})
    appearance = {"_heads": [("Head", "Hair")], "_bodies": [("Chest", "Coat"), ("Chest", "Shirt")],
                  "_legs": [("Hips", "Jeans")]}
    # What touches a street's exit trigger and tells the pedestrian he got away: a small ball
    # between the feet, carried by a kinematic body on the root. It lies on the layer bullets never
    # hit, so shots still meet the hit boxes.
    body = {"type": "RigidBody", "fields": {"isKinematic": True}}
    feet = {"name": "Feet", "layer": "Bullet", "transform": {"position": vec((0.0, 0.15, 0.0))},
            "components": [{"type": "SphereCollider", "fields": {"radius": 0.15}}]}
    character("Pedestrian", "Civilian", "Pedestrian", {}, looks, appearance, extra=[body], children=[feet])


def pilot():
    """The boss's helicopter pilot: unarmed, in a flight suit and helmet. A shot anywhere on him
    kills him (BulletHitBossHelicopterDriver): the blood on the canopy ("Blood", hidden) shows and he
    falls as a ragdoll."""
    looks = [recolour(b, "Olive") for b, _, _ in rig.BONES if b not in ("Head", "LeftHand", "RightHand")]
    looks.append({"path": PATHS["Head"], "children": [
        look("Helmet", "Sphere", (0.0, 0.2, 0.0), (0.26, 0.16, 0.28), "Helmet")]})
    blood = look("Blood", "Sphere", (0.0, 1.5, 0.3), (0.5, 0.5, 0.05), "Beret", False)
    character("Pilot", "Enemy", "Npc", {"weaponType": 0}, looks, {}, children=[blood],
              hit="BulletHitBossHelicopterDriver", hit_fields={"_blood": "Blood"})


def dog():
    """A guard dog in brown fur with a snout: unarmed, it finds corpses by their smell, walks to them
    and barks (its controller's waiting state). Only humanoid clips exist, so it stands and walks on
    the rig's two legs."""
    looks = [recolour(b, "Fur") for b, _, _ in rig.BONES]
    looks.append({"path": PATHS["Head"], "children": [
        look("Snout", "Cube", (0.0, 0.06, 0.16), (0.1, 0.08, 0.14), "Fur"),
        look("Tip", "Cube", (0.0, 0.08, 0.235), (0.04, 0.03, 0.02), "Nose"),
        look("LeftEar", "Cube", (-0.08, 0.2, 0.0), (0.04, 0.1, 0.03), "Fur"),
        look("RightEar", "Cube", (0.08, 0.2, 0.0), (0.04, 0.1, 0.03), "Fur")]})
    character("Dog", "Enemy", "Npc", {"weaponType": 0}, looks, {}, nose=True, controller="Animators/Dog")


def pistol():
    return {
        "name": "Pistol", "transform": {"position": vec((0.0, -0.08, 0.02)), "rotation": vec(held_level("Aim", "RightHand"))},
        "children": [
            look("Shape", "Cube", (0.0, 0.0, 0.05), (0.04, 0.09, 0.2), "Gun"),
            {"name": "Muzzle", "transform": {"position": vec((0.0, 0.02, 0.16))}},
            {"name": "Capsule", "transform": {"position": vec((0.03, 0.03, 0.05))}},
            {"name": "Silencer", "active": False, "transform": {"position": vec((0.0, 0.02, 0.2))}, "children": [
                {"name": "Muzzle", "transform": {"position": vec((0.0, 0.0, 0.08))}}]},
        ],
    }


def villain():
    """A gunman in a dark coat with a pistol, holding a hostage: his hit boxes are triggers (bullets
    fly through him) until he lets her go, and their reaction (BulletHitHostageVillain) takes a hit
    only then. A stage names his hostage and the wall his blood splashes."""
    looks = [recolour(b, "Coat") for b in ("Spine", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm")]
    looks += [recolour("Chest", "Coat"), recolour("Hips", "Trousers")]
    looks.append({"path": PATHS["Head"], "children": [
        look("Beret", "Cylinder", (0.03, 0.25, 0.0), (0.2, 0.03, 0.22), "Beret")]})
    looks.append({"path": PATHS["RightHand"], "children": [pistol()]})
    gun = PATHS["RightHand"] + "/Pistol"
    colliders = [{"path": PATHS[bone], "type": hit_box(bone)["type"]} for bone, _, _ in rig.BONES]
    fields = {"weaponType": 3,  # PISTOL
              "muzzlePeerNoSilencer": gun + "/Muzzle", "muzzlePeerSilencer": gun + "/Silencer/Muzzle",
              "silencer": gun + "/Silencer", "gunCapsule": gun + "/Capsule", "colliders": colliders}
    character("Villain", "Enemy", "Villain", fields, looks, {}, controller="Animators/Villain",
              hit="BulletHitHostageVillain", trigger=True)


def bad_guy():
    """A bomber in a dark jacket with a pistol: his hit boxes carry BulletHitBadGuy, whose felling
    hit starts his mate's bomb timer. A stage names his mate and his bus."""
    looks = [recolour(b, "Coat") for b in ("Chest", "Spine", "LeftUpperArm", "RightUpperArm")]
    looks.append(recolour("Hips", "Jeans"))
    looks.append({"path": PATHS["RightHand"], "children": [pistol()]})
    gun = PATHS["RightHand"] + "/Pistol"
    fields = {"weaponType": 3,  # PISTOL
              "muzzlePeerNoSilencer": gun + "/Muzzle", "muzzlePeerSilencer": gun + "/Silencer/Muzzle",
              "silencer": gun + "/Silencer", "gunCapsule": gun + "/Capsule"}
    character("BadGuy", "Enemy", "BadGuy", fields, looks, {}, hit="BulletHitBadGuy")


def hostage():
    """The clerk a villain holds: unarmed; a shot at her freezes him (BulletHitHostage, whose villain
    a stage names). Her voice is her cry when he kills her (media/characters/MakeCharacterSounds.py)."""
    chest, hips = rig.SHAPES["Chest"], rig.SHAPES["Hips"]
    looks = [{"path": PATHS["Head"], "children": [
        look("Hair", "Sphere", (0.0, 0.15, -0.04), (0.25, 0.22, 0.27), "Hair")]}]
    looks += [recolour(b, "Shirt") for b in ("Chest", "Spine")]
    looks.append(recolour("Hips", "Khaki"))
    character("Hostage", "Civilian", "Npc", {"weaponType": 0}, looks, {}, hit="BulletHitHostage",
              cry="media/characters/sounds/Cry.wav")


if __name__ == "__main__":
    soldier()
    civilian()
    pedestrian()
    dog()
    villain()
    hostage()
    pilot()
    bad_guy()
