#!/usr/bin/env python3
"""Writes the player's two animator controllers beside this script:
- PlayerRifle.json, on the first-person rifle (the player's own object): "Fire" on layer 0, which
  the player plays from its start at every shot, back to "Idle" once it has played;
- Player3rd.json, on the third-person model that bullet time shows: the marksman aiming standing,
  crouching or prone by "AgentPose" (the player's pose as a plain number: 0, 1, 2), the trigger
  "Shoot" firing once, and "VerticalAngleToTarget" kept for the aim.
Both carry the parameters the player's animator ids name (AnimParamsPlayer); "Fire" is a state.
Run: python3 MakePlayerControllers.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "templates"))
sys.path.insert(0, HERE)
import MakeHumanoidRig as rig  # noqa: E402  (its compact JSON writer)
from MakeNpcController import after, go, on, state  # noqa: E402  (transitions and states)

PARAMETERS = [{"name": "Reload", "kind": "TRIGGER"},
              {"name": "AgentPose", "kind": "FLOAT"}, {"name": "Shoot", "kind": "TRIGGER"},
              {"name": "VerticalAngleToTarget", "kind": "FLOAT"}]
STANDING = [{"parameter": "AgentPose", "mode": "LESS", "threshold": 0.5}]
CROUCHING = [{"parameter": "AgentPose", "mode": "GREATER", "threshold": 0.5},
             {"parameter": "AgentPose", "mode": "LESS", "threshold": 1.5}]
PRONE = [{"parameter": "AgentPose", "mode": "GREATER", "threshold": 1.5}]


def rifle():
    # No bones: the states only time the shot (the camera's shake is the visible recoil).
    states = [state("Idle", None, 1.0, True), state("Fire", None, 0.25, False, [after("Idle", 0.05)])]
    return {"name": "PlayerRifle", "parameters": PARAMETERS,
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states}]}


def third_person():
    fire = go("Shoot", on("Shoot"), 0.05)
    states = [
        state("Aim", "Aim", 2.0, True, [go("Crouch", CROUCHING, 0.3), go("Prone", PRONE, 0.5), fire]),
        state("Crouch", "Crouch", 2.0, True, [go("Aim", STANDING, 0.3), go("Prone", PRONE, 0.5), fire]),
        state("Prone", "Prone", 2.0, True, [go("Crouch", CROUCHING, 0.5), go("Aim", STANDING, 0.5), fire]),
        state("Shoot", "Shoot", 0.6, False, [after("Aim", 0.1)]),
    ]
    return {"name": "Player3rd", "clipFolder": "Clips/Humanoid", "parameters": PARAMETERS,
            "layers": [{"name": "Base", "defaultState": "Aim", "states": states}]}


def write(controller):
    with open(os.path.join(HERE, controller["name"] + ".json"), "w") as f:
        f.write(rig.compact(controller) + "\n")


if __name__ == "__main__":
    write(rifle())
    write(third_person())
