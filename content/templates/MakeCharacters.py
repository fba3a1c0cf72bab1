#!/usr/bin/env python3
"""Writes the character templates beside this script: Soldier.json (a rifleman), Civilian.json
(an unarmed bystander).

Each is a human figure of primitive shapes on the human bones, about 1.8 units tall, standing on
its root's origin and facing +z. Every bone object is named after its bone and is unscaled; its
look hangs under it as "Shape" (or as alternative looks that the Appearance component picks
from), so what is put on a bone follows it. Every bone carries the hit box that bullets strike:
a collider tagged "Head", "Body" or "Limb" on the layer "Character", with the hit reaction that
names the character's root, and a kinematic rigid body joined to its parent's for the ragdoll.
The rifle hangs under the right hand with its muzzle, its silencer and the point where cases
leave it.

The root carries the animator (controller "Animators/Npc", bones mapped by name), the animator
parameter ids, a voice, a navigation agent that leaves links to the link agent, the link agent
(ladders and big jumps), an idle behaviour tree, the ragdoll switch, the appearance and the
character itself. The head's hit box also carries the sight and the hearing: what sees and hears
the character, and what it senses with, is its head.
Run: python3 MakeCharacters.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

COLOURS = {
    "Skin": (0.86, 0.68, 0.55),
    "Olive": (0.33, 0.37, 0.22),
    "Khaki": (0.62, 0.56, 0.40),
    "Camo": (0.30, 0.33, 0.26),
    "Trousers": (0.24, 0.25, 0.30),
    "Boots": (0.16, 0.12, 0.10),
    "Helmet": (0.28, 0.31, 0.22),
    "Beret": (0.45, 0.08, 0.08),
    "Gun": (0.12, 0.12, 0.13),
    "Shirt": (0.70, 0.55, 0.45),
    "Jeans": (0.20, 0.28, 0.45),
    "Hair": (0.20, 0.14, 0.08),
}

# (bone, parent, local position); left is -x.
BONES = [
    ("Hips", None, (0.0, 1.0, 0.0)),
    ("Spine", "Hips", (0.0, 0.1, 0.0)),
    ("Chest", "Spine", (0.0, 0.22, 0.0)),
    ("Neck", "Chest", (0.0, 0.3, 0.0)),
    ("Head", "Neck", (0.0, 0.08, 0.0)),
]
for side, sign in (("Left", -1.0), ("Right", 1.0)):
    BONES += [
        (side + "UpperArm", "Chest", (0.22 * sign, 0.26, 0.0)),
        (side + "LowerArm", side + "UpperArm", (0.0, -0.29, 0.0)),
        (side + "Hand", side + "LowerArm", (0.0, -0.26, 0.0)),
        (side + "UpperLeg", "Hips", (0.1 * sign, -0.06, 0.0)),
        (side + "LowerLeg", side + "UpperLeg", (0.0, -0.44, 0.0)),
        (side + "Foot", side + "LowerLeg", (0.0, -0.42, 0.0)),
    ]

# Shape of each bone: (mesh, offset, scale, colour). Capsules and cylinders are 2 long at scale 1.
SHAPES = {
    "Hips": ("Cube", (0.0, 0.0, 0.0), (0.32, 0.18, 0.2), "Trousers"),
    "Spine": ("Cube", (0.0, 0.11, 0.0), (0.3, 0.22, 0.18), "Olive"),
    "Chest": ("Cube", (0.0, 0.15, 0.0), (0.38, 0.3, 0.22), "Olive"),
    "Neck": ("Cylinder", (0.0, 0.04, 0.0), (0.09, 0.04, 0.09), "Skin"),
    "Head": ("Sphere", (0.0, 0.12, 0.01), (0.22, 0.25, 0.24), "Skin"),
    "UpperArm": ("Capsule", (0.0, -0.145, 0.0), (0.09, 0.145, 0.09), "Olive"),
    "LowerArm": ("Capsule", (0.0, -0.13, 0.0), (0.08, 0.13, 0.08), "Olive"),
    "Hand": ("Cube", (0.0, -0.06, 0.0), (0.05, 0.12, 0.09), "Skin"),
    "UpperLeg": ("Capsule", (0.0, -0.22, 0.0), (0.14, 0.22, 0.14), "Trousers"),
    "LowerLeg": ("Capsule", (0.0, -0.21, 0.0), (0.11, 0.21, 0.11), "Trousers"),
    "Foot": ("Cube", (0.0, -0.04, 0.05), (0.1, 0.08, 0.24), "Boots"),
}
TAGS = {"Head": "Head", "Neck": "Body", "Chest": "Body", "Spine": "Body", "Hips": "Body"}
MASSES = {"Hips": 12.0, "Spine": 8.0, "Chest": 12.0, "Neck": 1.0, "Head": 5.0, "UpperArm": 2.0,
          "LowerArm": 1.5, "Hand": 0.5, "UpperLeg": 7.0, "LowerLeg": 4.0, "Foot": 1.0}


def compact(value, indent=0):
    """JSON with every container that fits in 110 columns on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + compact(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "}"
    return "[\n" + ",\n".join(pad + compact(v, indent + 1) for v in value) + "]"


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def kind(bone):
    return bone.replace("Left", "").replace("Right", "")


def look(name, mesh, offset, scale, colour, active=True):
    r, g, b = COLOURS[colour]
    node = {
        "name": name,
        "transform": {"position": vec(offset), "scale": vec(scale)},
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": mesh}},
            {"type": "MeshRenderer", "fields": {"materials": [{"name": colour, "color": {"r": r, "g": g, "b": b, "a": 1}}]}},
        ],
    }
    if not active:
        node["active"] = False
    return node


def hit_box(bone):
    mesh, offset, scale, _ = SHAPES[kind(bone)]
    if mesh == "Cube":
        return {"type": "BoxCollider", "fields": {"size": vec(scale), "center": vec(offset)}}
    if mesh == "Sphere":
        return {"type": "SphereCollider", "fields": {"radius": 0.5 * max(scale), "center": vec(offset)}}
    return {"type": "CapsuleCollider",
            "fields": {"radius": 0.5 * scale[0], "height": 2.0 * scale[1], "direction": 1, "center": vec(offset)}}


def joint(parent, paths, position):
    return {"type": "CharacterJoint", "fields": {
        "connectedBody": {"path": paths[parent], "type": "RigidBody"},
        "anchor": vec((0.0, 0.0, 0.0)), "axis": vec((0.0, 1.0, 0.0)), "swingAxis": vec((1.0, 0.0, 0.0)),
        "lowTwistLimit": -20, "highTwistLimit": 20, "swing1Limit": 40, "swing2Limit": 40}}


def body(looks):
    """The bones with their hit boxes and looks; `looks` maps a bone to its look children."""
    nodes, paths, roots = {}, {}, []
    for bone, parent, position in BONES:
        paths[bone] = bone if parent is None else paths[parent] + "/" + bone
        components = [hit_box(bone), {"type": "RigidBody", "fields": {"mass": MASSES[kind(bone)], "isKinematic": True}}]
        if parent is not None:
            components.append(joint(parent, paths, position))
        components.append({"type": "BulletHit", "fields": {"rootObj": "."}})
        if bone == "Head":
            components += [{"type": "Sight", "fields": {"npc": "."}}, {"type": "Hear", "fields": {"npc": "."}}]
        children = looks.get(bone)
        if children is None:
            mesh, offset, scale, colour = SHAPES[kind(bone)]
            children = [look("Shape", mesh, offset, scale, colour)]
        node = {"name": bone, "tag": TAGS.get(kind(bone), "Limb"), "layer": "Character",
                "transform": {"position": vec(position)}, "components": components, "children": list(children)}
        nodes[bone] = node
        (roots if parent is None else nodes[parent]["children"]).append(node)
    return nodes, paths, roots


def rifle():
    """Held in the right hand, pointing forward; the hand hangs at the hip."""
    return {
        "name": "Rifle", "transform": {"position": vec((0.0, -0.08, 0.25))},
        "children": [
            look("Shape", "Cube", (0.0, 0.0, 0.0), (0.05, 0.1, 0.75), "Gun"),
            {"name": "Muzzle", "transform": {"position": vec((0.0, 0.02, 0.4))}},
            {"name": "Capsule", "transform": {"position": vec((0.04, 0.03, 0.05))}},
            {"name": "Silencer", "transform": {"position": vec((0.0, 0.02, 0.5))}, "children": [
                look("Shape", "Cylinder", (0.0, 0.0, 0.0), (0.04, 0.1, 0.04), "Gun"),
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


def character(name, tag, role, role_fields, looks, appearance, extra_children):
    nodes, paths, roots = body(looks)
    for bone, child in extra_children:
        nodes[bone]["children"].append(child)
    components = [
        {"type": "Animator", "fields": {
            "controllerPath": "Animators/Npc",
            "boneMap": [{"bone": bone, "transform": paths[bone]} for bone, _, _ in BONES]}},
        {"type": "AnimParamsNpc"},
        {"type": "AudioSource", "fields": {"playOnCreate": False, "spatialBlend": 1.0}},
    ] + navigation() + [
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Idle"}},
        {"type": "Daruvex.Effect.RagDoll"},
        {"type": "Appearance", "fields": {k: [paths[b] + "/" + n for b, n in v] for k, v in appearance.items()}},
        {"type": role, "fields": dict(role_fields, sight={"path": paths["Head"], "type": "Sight"},
                                      hear={"path": paths["Head"], "type": "Hear"})},
    ]
    template = {"root": {"name": name, "tag": tag, "components": components, "children": roots}}
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        f.write(compact(template) + "\n")


def soldier():
    head = SHAPES["Head"]
    chest = SHAPES["Chest"]
    hips = SHAPES["Hips"]
    looks = {
        "Head": [look("Shape", *head),
                 look("Helmet", "Sphere", (0.0, 0.2, 0.0), (0.26, 0.16, 0.28), "Helmet", False),
                 look("Beret", "Cylinder", (0.03, 0.25, 0.0), (0.2, 0.03, 0.22), "Beret", False)],
        "Chest": [look("Olive", chest[0], chest[1], chest[2], "Olive", False),
                  look("Camo", chest[0], chest[1], chest[2], "Camo", False)],
        "Hips": [look("Trousers", hips[0], hips[1], hips[2], "Trousers", False),
                 look("Khaki", hips[0], hips[1], hips[2], "Khaki", False)],
    }
    appearance = {"_heads": [("Head", "Helmet"), ("Head", "Beret")],
                  "_bodies": [("Chest", "Olive"), ("Chest", "Camo")],
                  "_legs": [("Hips", "Trousers"), ("Hips", "Khaki")]}
    hand = "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand"
    fields = {
        "weaponType": 2,  # AUTO_RIFLE
        "muzzlePeerNoSilencer": hand + "/Rifle/Muzzle",
        "muzzlePeerSilencer": hand + "/Rifle/Silencer/Muzzle",
        "silencer": hand + "/Rifle/Silencer",
        "gunCapsule": hand + "/Rifle/Capsule",
        "shootAccuracyOffset": 0.3,
        "headObj": "Hips/Spine/Chest/Neck/Head",
    }
    character("Soldier", "Enemy", "Npc", fields, looks, appearance, [("RightHand", rifle())])


def civilian():
    chest = SHAPES["Chest"]
    hips = SHAPES["Hips"]
    head = SHAPES["Head"]
    looks = {
        "Head": [look("Shape", *head), look("Hair", "Sphere", (0.0, 0.18, -0.02), (0.23, 0.16, 0.25), "Hair", False)],
        "Chest": [look("Shirt", chest[0], chest[1], chest[2], "Shirt", False)],
        "Hips": [look("Jeans", hips[0], hips[1], hips[2], "Jeans", False)],
    }
    appearance = {"_heads": [("Head", "Hair")], "_bodies": [("Chest", "Shirt")], "_legs": [("Hips", "Jeans")]}
    fields = {"_dutyIdleType": 1, "_combatIdleType": 1, "headObj": "Hips/Spine/Chest/Neck/Head"}  # TALK, COWER
    character("Civilian", "Civilian", "Civilian", fields, looks, appearance, [])


if __name__ == "__main__":
    soldier()
    civilian()
