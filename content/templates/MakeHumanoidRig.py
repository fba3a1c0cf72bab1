#!/usr/bin/env python3
"""Writes HumanoidRig.json beside this script: a human figure of primitive shapes on the human
bones, about 1.8 units tall, standing on its root's origin and facing +z.

Each bone object is named after its bone ("Hips", "LeftUpperArm", ...) and carries one child
"Shape" with the bone's mesh, so the bone's own transform stays unscaled: whatever is put on a bone
(a collider, a weapon under "RightHand") follows it without its shape's scale. The animator maps
every bone and plays the controller "Animators/Humanoid" (clips in resources/Clips/Humanoid).

Characters are built on the rig where they are used, as an instance whose overrides tag bones and
add parts to them, e.g.
  {"template": "HumanoidRig", "overrides": [
    {"path": "Hips/Spine/Chest/Neck/Head", "tag": "Head", "components": [{"type": "SphereCollider"}]},
    {"path": "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand", "children": [{"name": "Rifle"}]}]}
Run: python3 MakeHumanoidRig.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "HumanoidRig.json")

COLOURS = {
    "Skin": (0.86, 0.68, 0.55),
    "Shirt": (0.25, 0.42, 0.62),
    "Trousers": (0.24, 0.25, 0.30),
    "Boots": (0.16, 0.12, 0.10),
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
    "Spine": ("Cube", (0.0, 0.11, 0.0), (0.3, 0.22, 0.18), "Shirt"),
    "Chest": ("Cube", (0.0, 0.15, 0.0), (0.38, 0.3, 0.22), "Shirt"),
    "Neck": ("Cylinder", (0.0, 0.04, 0.0), (0.09, 0.04, 0.09), "Skin"),
    "Head": ("Sphere", (0.0, 0.12, 0.01), (0.22, 0.25, 0.24), "Skin"),
    "UpperArm": ("Capsule", (0.0, -0.145, 0.0), (0.09, 0.145, 0.09), "Shirt"),
    "LowerArm": ("Capsule", (0.0, -0.13, 0.0), (0.08, 0.13, 0.08), "Shirt"),
    "Hand": ("Cube", (0.0, -0.06, 0.0), (0.05, 0.12, 0.09), "Skin"),
    "UpperLeg": ("Capsule", (0.0, -0.22, 0.0), (0.14, 0.22, 0.14), "Trousers"),
    "LowerLeg": ("Capsule", (0.0, -0.21, 0.0), (0.11, 0.21, 0.11), "Trousers"),
    "Foot": ("Cube", (0.0, -0.04, 0.05), (0.1, 0.08, 0.24), "Boots"),
}


def compact(value, indent=0, width=100):
    """JSON with every container that fits in `width` columns on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + compact(v, indent + 1, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "}"
    return "[\n" + ",\n".join(pad + compact(v, indent + 1, width) for v in value) + "]"


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def shape(bone):
    mesh, offset, scale, colour = SHAPES[bone.replace("Left", "").replace("Right", "")]
    r, g, b = COLOURS[colour]
    return {
        "name": "Shape",
        "transform": {"position": vec(offset), "scale": vec(scale)},
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": mesh}},
            {"type": "MeshRenderer", "fields": {"materials": [{"name": colour, "color": {"r": r, "g": g, "b": b, "a": 1}}]}},
        ],
    }


def main():
    nodes = {}
    paths = {}
    roots = []
    for bone, parent, position in BONES:
        node = {"name": bone, "transform": {"position": vec(position)}, "children": [shape(bone)]}
        nodes[bone] = node
        paths[bone] = bone if parent is None else paths[parent] + "/" + bone
        (roots if parent is None else nodes[parent]["children"]).append(node)
    rig = {"root": {
        "name": "HumanoidRig",
        "components": [{"type": "Animator", "fields": {
            "controllerPath": "Animators/Humanoid",
            "boneMap": [{"bone": bone, "transform": paths[bone]} for bone, _, _ in BONES],
        }}],
        "children": roots,
    }}
    with open(OUT, "w") as f:
        f.write(compact(rig) + "\n")


if __name__ == "__main__":
    main()
