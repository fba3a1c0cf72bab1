#!/usr/bin/env python3
"""Writes stage 4, the crossroads, beside this script: Stage4.json and its cutscenes
../sequences/Open4.json, KillerDead.json and KillerKillHenry.json.

- The block: a daytime junction under a navigation surface ("Streets"): asphalt, pavements, four
  buildings in the middle of the block, the café with its table on the near pavement, and a fire
  hydrant at the kerb beside it.
- The player (Player.json) up the street, looking along it at the café; the stage's managers
  (StageRig.json, shots passing the cars' bodies as glass) and the cutscene rig (CutsceneRig.json)
  with the three cutscenes' players.
- Henry (Civilian.json, on the phone) at the café, shown when the opening ends; four people on the
  pavements.
- The hit-man Jack (Jack.json) seated in the dark saloon ("KillerCar", Car.json, his car's
  driver), which drives round the block (eight waypoints, past the hydrant) with three cars of
  traffic, all on the "Vehicles" layer where each car looks for the one ahead. A shot at the
  hydrant sprays every car within 5 units into a skid; Jack, stopped, is easy to hit.
- "StageController", whose tree (BTAssets/Stage04, MakeStage4Trees.py) decides the result.
Run: python3 MakeStage4.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeStage3 as yard  # noqa: E402  (the colour table and its shapes)
import StageParts as parts  # noqa: E402
from MakeStage3 import block, shape  # noqa: E402
from StageParts import point, transform_track, vec, write  # noqa: E402

SEQUENCES = os.path.join(HERE, "..", "sequences")
PLAYER_AT = (0.0, 1.05, -24.0)  # the scope level with the chest of a driver seated in a car
DAY = "#8FB8DEFF"
yard.COLOURS.update({"Pavement": (0.62, 0.61, 0.58), "Brick": (0.58, 0.30, 0.22), "Stucco": (0.80, 0.74, 0.60),
                     "Slate": (0.36, 0.40, 0.46), "Awning": (0.20, 0.45, 0.30), "Table": (0.85, 0.85, 0.82),
                     "Saloon": (0.10, 0.10, 0.12), "Taxi": (0.90, 0.72, 0.10), "Van": (0.85, 0.86, 0.88),
                     "Grass": (0.32, 0.50, 0.26), "Suit": (0.18, 0.18, 0.22)})

# The loop round the block, driven clockwise seen from above: along the near street to the right.
LANE_Y = 0.05  # the cars ride a little above the asphalt, so the ray each casts ahead meets the next car's box
LOOP = [(-20.0, 6.0), (0.0, 6.0), (20.0, 6.0), (20.0, 21.0), (20.0, 36.0), (0.0, 36.0), (-20.0, 36.0), (-20.0, 21.0)]
HYDRANT_AT = (6.0, 8.5)  # at the kerb of the block, 2.5 units from the near lane
HENRY_AT = (-6.0, 10.0)  # at the café on the block's corner, across the near street
# (name, colour, where, yaw, the first waypoint ahead): a quarter of the loop apart.
CARS = [("KillerCar", "Saloon", (-20.0, 6.0), 90.0, 1), ("Taxi", "Taxi", (15.0, 6.0), 90.0, 2),
        ("Van", "Van", (20.0, 36.0), -90.0, 5), ("Sedan", "Slate", (-15.0, 36.0), -90.0, 6)]
PEOPLE = [("Passerby1", (-14.0, 1.0), 90.0, 1), ("Passerby2", (-13.0, 1.4), -90.0, 2),
          ("Passerby3", (13.0, 1.2), 180.0, 0), ("Passerby4", (-24.0, 20.0), 0.0, 0)]
JACK_SEAT = (0.0, -0.45, -0.3)  # in the car: his chest behind the cabin glass
TIME_OF = {"Open4": 7.0, "KillerDead": 3.0, "KillerKillHenry": 3.0}


def streets():
    children = [block("Ground", (0.0, -0.5, 20.0), (80.0, 1.0, 70.0), "Asphalt"),
                block("NearPavement", (0.0, 0.075, 1.5), (64.0, 0.15, 5.0), "Pavement"),
                block("WestPavement", (-26.0, 0.075, 21.0), (5.0, 0.15, 40.0), "Pavement"),
                block("Block", (0.0, 0.075, 21.0), (34.0, 0.15, 24.0), "Grass")]
    for i, (x, z, w, d, h, colour) in enumerate([(-10.0, 16.0, 10.0, 8.0, 8.0, "Brick"), (9.0, 15.0, 12.0, 7.0, 12.0, "Stucco"),
                                                 (-9.0, 27.0, 12.0, 6.0, 14.0, "Slate"), (10.0, 27.0, 9.0, 7.0, 6.0, "Brick")]):
        children.append(block("Building%d" % (i + 1), (x, h / 2.0, z), (w, h, d), colour))
    hx, hz = HENRY_AT
    children += [block("CafeWall", (hx, 2.0, 11.5), (10.0, 4.0, 1.0), "Stucco"),
                 block("Awning", (hx, 3.0, 10.2), (10.0, 0.1, 2.6), "Awning"),
                 shape("Table", "Cylinder", (hx + 0.8, 0.5, hz + 0.2), (0.8, 0.5, 0.8), "Table")]
    return {"name": "Streets", "components": [{"type": "NavigationSurface"}], "children": children}


def route():
    return {"name": "Route", "children": [point("W%d" % (i + 1), (x, LANE_Y, z)) for i, (x, z) in enumerate(LOOP)]}


def car(name, colour, at, yaw, ahead):
    order = [(ahead + i) % len(LOOP) for i in range(len(LOOP))]
    fields = {"path": ["Route/W%d" % (i + 1) for i in order], "speed": 10.0, "rotSpeed": 10.0}
    overrides = [{"path": ".", "layer": "Vehicles"},
                 {"path": ".", "component": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Stage04Car"}},
                 {"path": "Body", "component": "MeshRenderer", "fields": {"materials": [yard.material(colour)]}}]
    if name == "KillerCar":
        fields["_driver"] = {"path": "KillerCar/Jack", "type": "Npc"}
        overrides.append({"path": ".", "children": [jack(), role_killer()]})
    overrides.append({"path": ".", "component": "Car", "fields": fields})
    return {"template": "Car", "name": name, "transform": {"position": vec((at[0], LANE_Y, at[1])),
                                                           "rotation": vec((0.0, yaw, 0.0))}, "overrides": overrides}


def jack():
    return {"template": "Jack", "name": "Jack", "transform": {"position": vec(JACK_SEAT)},
            "overrides": [{"path": ".", "component": "Npc", "fields": {"arrowType": 1, "rateOfShowBulletTimeOnHit": 100}},
                          {"path": ".", "component": "NavigationAgent", "fields": {"speed": 0.0}}]}


def double(name, colour, at, yaw, active=False):
    recolour = [{"path": p + "/Shape", "component": "MeshRenderer", "fields": {"materials": [yard.material(colour)]}}
                for p in ("Hips/Spine", "Hips/Spine/Chest")]
    return {"template": "HumanoidRig", "name": name, "active": active,
            "transform": {"position": vec(at), "rotation": vec((0.0, yaw, 0.0))}, "overrides": recolour}


def role_killer():
    """Jack slumped over the wheel, for his end."""
    d = double("roleKiller", "Suit", JACK_SEAT, 0.0)
    d["transform"]["rotation"] = vec((35.0, 0.0, 0.0))
    return d


def henry():
    x, z = HENRY_AT
    # Active from the start, so that the controller finds him, but out of sight behind the café
    # until the opening's end puts him where his double sat down.
    return {"template": "Civilian", "name": "Henry",
            "transform": {"position": vec((x, 0.15, 14.0)), "rotation": vec((0.0, 180.0, 0.0))},
            "overrides": [{"path": ".", "component": "Civilian", "fields": {"_dutyIdleType": 4}}]}


def person(name, at, yaw, duty):
    return {"template": "Civilian", "name": name,
            "transform": {"position": vec((at[0], 0.15, at[1])), "rotation": vec((0.0, yaw, 0.0))},
            "overrides": [{"path": ".", "component": "Civilian", "fields": {"_dutyIdleType": duty}}]}


def hydrant():
    x, z = HYDRANT_AT
    return {"template": "Hydrant", "transform": {"position": vec((x, 0.15, z))}}


# ---- The cutscenes ----------------------------------------------------------------------------------

HENRY_WALK = ((-14.0, 0.15, HENRY_AT[1]), (HENRY_AT[0], 0.15, HENRY_AT[1]))


def camera(moves):
    return parts.camera_track("The camera", [(t, p) for t, p, _ in moves], [(t, r) for t, _, r in moves])


def clip(kind, fields):
    return {"name": "Cut", "clips": [{"type": "ClipAsset" + kind, "name": kind, "start": 0.0, "duration": TIME_OF[kind],
                                      "fields": dict({"cgCam": "CG/CGCamera", "director": "CG/" + kind}, **fields)}]}


def sequence(kind, fields, tracks):
    return {"duration": TIME_OF[kind], "wrapMode": "NONE", "tracks": [clip(kind, fields)] + tracks}


def open4():
    """Henry through the scope: he walks along the pavement to the café's table; the handler and the
    marksman speak; the title shows."""
    length = TIME_OF["Open4"]
    (ax, ay, az), (bx, by, bz) = HENRY_WALK
    walk = transform_track("Henry to the café", "roleHenry", [(0.0, HENRY_WALK[0]), (length - 1.0, HENRY_WALK[1])],
                           [(0.0, (0.0, 90.0, 0.0)), (length - 1.0, (0.0, 90.0, 0.0)), (length, (0.0, 180.0, 0.0))])
    shown = parts.activation_track("Henry's double shown", "roleHenry", [(0.0, length)], 2)
    x, y, z = PLAYER_AT
    view = camera([(0.0, (x, y + 1.0, z), (1.0, -14.0, 0.0)), (length, (x, y + 1.0, z), (1.0, -10.0, 0.0))])
    lines = [(0.8, 2, "I'm at the café on the corner. If they want me, this is where."),
             (3.2, 1, "I see you. A dark saloon keeps circling the block."),
             (5.0, 2, "The hydrant by my table. Stop the car and take him.")]
    cut = parts.opening_cut("Open4", length, lines)
    cut["clips"][0]["fields"].update({"roleHenry": "roleHenry", "henry": "Henry"})
    return {"duration": length, "wrapMode": "NONE", "tracks": [cut, view, walk, shown]}


def killer_dead():
    """A wide shot over the junction while Jack's double slumps in the car."""
    view = camera([(0.0, (0.0, 18.0, -14.0), (35.0, 0.0, 0.0)), (TIME_OF["KillerDead"], (0.0, 14.0, -8.0), (40.0, 0.0, 0.0))])
    return sequence("KillerDead", {"killer": "KillerCar/Jack", "roleKiller": "KillerCar/roleKiller"}, [view])


def killer_kill_henry():
    """Close on the café: Henry's double falls by the table."""
    hx, hy, hz = HENRY_WALK[1]
    length = TIME_OF["KillerKillHenry"]
    view = camera([(0.0, (hx + 4.0, 2.5, hz - 7.0), (10.0, -30.0, 0.0)), (length, (hx + 3.0, 2.0, hz - 5.0), (15.0, -30.0, 0.0))])
    fall = transform_track("Henry falls", "roleHenry",
                           [(0.0, HENRY_WALK[1]), (0.6, HENRY_WALK[1]), (1.2, (hx, hy - 0.8, hz + 0.6))],
                           [(0.0, (0.0, 180.0, 0.0)), (0.6, (0.0, 180.0, 0.0)), (1.2, (-80.0, 180.0, 0.0))])
    return sequence("KillerKillHenry", {"henry": "Henry", "roleHenry": "roleHenry"}, [view, fall])


def scene():
    x, y, z = PLAYER_AT
    rig = parts.rig(PLAYER_AT, DAY, list(TIME_OF), "Stage04")
    # Shots pass the cars' bodies (on "Vehicles", like glass) to the driver inside.
    rig[1]["overrides"].append({"path": "BulletMgr", "component": "BulletMgr",
                                "fields": {"bulletColliderThroughLayerMask": 512 | (1 << 14)}})
    stand = block("Stand", (x, -0.5, z), (6.0, 1.0, 6.0), "Concrete")
    objects = [streets(), stand] + rig + [route(), hydrant(), henry(),
               double("roleHenry", "Suit", HENRY_WALK[0], 90.0)]
    objects += [car(*c) for c in CARS] + [person(*p) for p in PEOPLE]
    return {"objects": objects}


if __name__ == "__main__":
    write(os.path.join(HERE, "Stage4.json"), scene())
    write(os.path.join(SEQUENCES, "Open4.json"), open4())
    write(os.path.join(SEQUENCES, "KillerDead.json"), killer_dead())
    write(os.path.join(SEQUENCES, "KillerKillHenry.json"), killer_kill_henry())
