"""The pieces the stage scripts build their scenes and sequences from: vectors, materials, shapes
of the engine's meshes (solid ones with a unit box collider and a bullet reaction), the rig every
stage stands on (player, managers, cutscene rig with the stage's sequence players, controller),
the opening's cutscene track, the cutscene camera's moves, the key lists of transform tracks, and
the document writer."""
import json


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def material(name, rgb, shader=None, alpha=1):
    r, g, b = rgb
    m = {"name": name, "color": {"r": r, "g": g, "b": b, "a": alpha}}
    if shader:
        m["shader"] = shader
    return m


def shape(name, mesh, center, size, look, rotation=None, solid=True, hit=None):
    """A mesh scaled to `size`; a solid one stops bullets with `hit` (a plain BulletHit unless
    given)."""
    transform = {"position": vec(center), "scale": vec(size)}
    if rotation:
        transform["rotation"] = vec(rotation)
    o = {"name": name, "transform": transform, "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"materials": [look]}}]}
    if solid:
        o["components"] += [{"type": "BoxCollider", "fields": {"size": vec((1.0, 1.0, 1.0))}}, hit or {"type": "BulletHit"}]
    return o


def rig(player_at, clear_colour, sequences, controller_tree, player_fields=None):
    """The player at `player_at`, the stage's managers with the third-person model below the scope,
    the cutscene rig with one player per sequence, and "StageController" running `controller_tree`;
    every camera clears to `clear_colour`."""
    x, y, z = player_at
    overrides = [{"path": ".", "component": "Player", "fields": player_fields}] if player_fields else []
    player = {"template": "Player", "transform": {"position": vec(player_at)}, "overrides": overrides + [
        {"path": "Main Camera", "component": "Camera", "fields": {"clearColor": clear_colour}}]}
    managers = {"template": "StageRig", "overrides": [
        {"path": "ArrowMgr", "component": "ArrowMgr", "fields": {"watcher": "Player"}},
        {"path": "BulletTime", "component": "Camera", "fields": {"clearColor": clear_colour}},
        {"path": "Player3rd", "transform": {"position": vec((x, y - 1.5, z))}}]}
    players = [{"name": name, "components": [{"type": "SequenceDirector", "fields": {"sequence": name, "playOnStart": False}}]}
               for name in sequences]
    cg = {"template": "CutsceneRig", "overrides": [
        {"path": "CGCamera", "component": "Camera", "fields": {"clearColor": clear_colour}}], "children": players}
    controller = {"name": "StageController", "components": [
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/" + controller_tree}}]}
    return [player, managers, cg, controller]


def opening_cut(name, length, lines):
    """The opening's own track: its kind ("ClipAsset" + `name`) on the cutscene camera and player,
    speaking `lines` of (time, role, words)."""
    return {"name": "Cut", "clips": [{"type": "ClipAsset" + name, "name": name, "start": 0.0, "duration": length,
                                     "fields": {"cgCam": "CG/CGCamera", "director": "CG/" + name,
                                                "sceneRefDialogs": [{"time": t, "role": r, "words": w}
                                                                    for t, r, w in lines]}}]}


def camera_track(name, positions, rotations):
    """A smooth move of the cutscene camera through `positions` and `rotations` of (time, vector)."""
    return {"type": "TransformTrack", "name": name, "target": "CG/CGCamera", "interpolation": 1,
            "positionKeys": keys(positions), "rotationKeys": keys(rotations)}


def keys(pairs):
    return [{"time": t, "value": vec(v)} for t, v in pairs]


def write(path, document):
    with open(path, "w") as f:
        f.write(json.dumps(document, indent=1) + "\n")
