"""The pieces the stage scripts build their scenes and sequences from: vectors, materials, shapes
of the engine's meshes (solid ones with a unit box collider and a bullet reaction), empty points
and the cutscenes' virtual cameras, the rig every stage stands on (player, managers, cutscene rig
with the stage's sequence players, controller), the opening's cutscene track, the cutscene
camera's moves and shots, the other tracks of the sequences, the key lists of transform tracks, a
rocket gunner's rocket, and the document writer."""
import json
import math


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


def point(name, at, yaw=0.0, rotation=None):
    """An empty object at `at`, turned `yaw` degrees about y, or by the Euler degrees `rotation`."""
    return {"name": name, "transform": {"position": vec(at), "rotation": vec(rotation or (0.0, yaw, 0.0))}}


def look_at(at, target, digits=4):
    """Euler degrees (x pitch down, y yaw) that turn +z at `at` toward `target`, rounded to `digits`."""
    dx, dy, dz = (target[i] - at[i] for i in range(3))
    return (round(math.degrees(math.atan2(-dy, math.hypot(dx, dz))), digits),
            round(math.degrees(math.atan2(dx, dz)), digits), 0.0)


def shot(name, at, rotation, fov):
    """A virtual camera of the cutscenes at `at`, turned by `rotation`, seeing `fov` degrees."""
    return dict(point(name, at, rotation=rotation),
                components=[{"type": "VirtualCamera", "fields": {"lens": {"fieldOfView": fov}}}])


def rig(player_at, clear_colour, sequences, controller_tree, player_fields=None, player_rotation=None,
        scope_height=1.5, cutscene_children=()):
    """The player at `player_at` (turned by `player_rotation`, when given), the stage's managers with
    the third-person model on the player's feet, `scope_height` below the scope, the cutscene rig
    with one player per sequence and `cutscene_children` after them, and "StageController" running
    `controller_tree`; every camera clears to `clear_colour`, or to its template's colour when it
    is None."""
    def cleared(path):
        """The camera at `path` clearing to the stage's colour; none where the template's holds."""
        if clear_colour is None:
            return []
        return [{"path": path, "component": "Camera", "fields": {"clearColor": clear_colour}}]

    x, y, z = player_at
    transform = {"position": vec(player_at)}
    if player_rotation:
        transform["rotation"] = vec(player_rotation)
    player = {"template": "Player", "transform": transform}
    overrides = ([{"path": ".", "component": "Player", "fields": player_fields}] if player_fields else []) + \
        cleared("Main Camera")
    if overrides:
        player["overrides"] = overrides
    managers = {"template": "StageRig", "overrides": [
        {"path": "ArrowMgr", "component": "ArrowMgr", "fields": {"watcher": "Player"}}] + cleared("BulletTime") + [
        {"path": "Player3rd", "transform": {"position": vec((x, y - scope_height, z))}}]}
    cg = {"template": "CutsceneRig", "overrides": cleared("CGCamera"),
          "children": [director(name) for name in sequences] + list(cutscene_children)}
    return [player, managers, cg, controller(controller_tree)]


def director(sequence):
    """The cutscene rig's player of `sequence`, left for the stage's controller to start."""
    return {"name": sequence, "components": [
        {"type": "SequenceDirector", "fields": {"sequence": sequence, "playOnStart": False}}]}


def controller(tree):
    """"StageController", running the stage's tree `tree` (a name under BTAssets/)."""
    return {"name": "StageController", "components": [
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/" + tree}}]}


def opening_cut(name, length, lines, start=0.0, fields=None):
    """The opening's own track: its kind ("ClipAsset" + `name`) on the cutscene camera and player,
    with the kind's own `fields`, speaking `lines` of (time, role, words); its clip starts at
    `start`, the start of the sequence (some stages' documents write it as the whole number 0)."""
    dialogs = [{"time": t, "role": r, "words": w} for t, r, w in lines]
    return {"name": "Cut", "clips": [{"type": "ClipAsset" + name, "name": name, "start": start, "duration": length,
                                     "fields": dict({"cgCam": "CG/CGCamera", "director": "CG/" + name},
                                                    **(fields or {}), sceneRefDialogs=dialogs)}]}


def camera_track(name, positions, rotations):
    """A smooth move of the cutscene camera through `positions` and `rotations` of (time, vector)."""
    return transform_track(name, "CG/CGCamera", positions, rotations)


def transform_track(name, target, positions, rotations, interpolation=1):
    """A move of the object at the scene path `target` through `positions` and `rotations` of (time,
    vector), even between keys unless `interpolation` says otherwise (0 stepped, 2 eased)."""
    return {"type": "TransformTrack", "name": name, "target": target, "interpolation": interpolation,
            "positionKeys": keys(positions), "rotationKeys": keys(rotations)}


def shots_track(name, shots):
    """The cutscene camera driven from virtual cameras: `shots` of (start, duration, the camera's scene
    path); shots that touch cut, shots that overlap blend."""
    return {"type": "CameraTrack", "name": name, "target": "CG/CGCamera",
            "shots": [{"start": s, "duration": d, "camera": c} for s, d, c in shots]}


def activation_track(name, target, spans, post):
    """`target` active inside `spans` of (start, duration), and left as `post` (PostPlayback) says."""
    return {"type": "ActivationTrack", "name": name, "target": target, "postPlayback": post,
            "spans": [{"start": s, "duration": d} for s, d in spans]}


def animator_track(name, target, events):
    """`events` of (time, action, parameter, value) on `target`'s animator."""
    return {"type": "AnimatorTrack", "name": name, "target": target,
            "events": [{"time": t, "action": a, "name": n, "value": v} for t, a, n, v in events]}


def held_rocket(hand):
    """The override that puts a rocket gunner's rocket, "FakeRocket", in the hand at `hand` (a path in
    his rig): he shows it until he fires."""
    return {"path": hand, "children": [{"name": "FakeRocket", "transform": {"position": vec((0.0, 0.05, 0.6))},
                                        "components": [{"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
                                                       {"type": "MeshRenderer", "fields": {"materials": [
                                                           material("Steel", (0.3, 0.32, 0.25))]}}]}]}


def keys(pairs):
    return [{"time": t, "value": vec(v)} for t, v in pairs]


def write(path, document, text=None):
    """Writes `document` as JSON indented by one space, or as the function `text` makes it."""
    text = text or (lambda d: json.dumps(d, indent=1))
    with open(path, "w") as f:
        f.write(text(document) + "\n")
