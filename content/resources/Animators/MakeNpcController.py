#!/usr/bin/env python3
"""Writes Npc.json beside this script: the animator controller of the non-player characters.

Layers:
- "Base": standing, walking (on duty), running (in combat), crouching, prone, and the one-off
  animations the character's commands and hit reactions trigger: ladders, jumps, falls, injury,
  death, throws, dodges, waits, alerts.
- "Shoot": the upper body firing. "Shoot" starts the firing state of the current cover status
  and pose (StandShoot, CrouchShoot, ProneShoot, UpDownShoot, or a lean out of a corner cover);
  each returns to "Aim"; back on duty the layer falls back to "Null".
- "PointerToTarget": vertical aiming at the target, weighted in by the combat state.

The state behaviours (game/world/SMB*.h) do the timed work: the firing states fire at the shoot
data's normalized times, the corner states lean out and back, "Aim" faces the target and, back on
duty, rests the shooting layer; ladders and jumps align to their links; "CallAlert" barks; the
villain's "ReleaseHostage" (played by cutscenes, as are "TurnToTarget" and "TurnToMove") lets the
hostage go and shoots her.

Five documents: Npc.json (riflemen and civilians), NpcPistol.json (pistol shots from the corner of a
cover, without leaning out), NpcRpg.json (the rocket launcher: a warning as it is raised, the
rocket at the shot's time, then a reload), Dog.json (the guard dog, which barks once as it
begins to wait by a corpse) and Villain.json (the pistol's, with a "Release" that lets the hostage
go and then shoots her, SMBVillainRelease).

The states play the humanoid rig's clips (resources/Clips/Humanoid); a state's length is the seconds
of one cycle, its clip stretched to it. The upper-body layers move only the spine, chest, neck,
head, arms and hands.
Run: python3 MakeNpcController.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "templates"))
import MakeHumanoidRig as rig  # noqa: E402  (its compact JSON writer)

HERE = os.path.dirname(os.path.abspath(__file__))

TRIGGERS = ["Shoot", "Injury", "Dead", "LadderUpStart", "LadderUpEnd", "LadderDownStart", "LadderDownEnd",
            "JumpStart", "JumpEnd", "Fall", "Land", "Release", "Frozen", "Dodge", "Reload", "WaitStart",
            "WaitEnd", "CallAlert", "Taunt", "Throw"]
PARAMETERS = ([{"name": "AgentState", "kind": "INT"}, {"name": "Moving", "kind": "FLOAT"},
               {"name": "AgentPose", "kind": "FLOAT"}, {"name": "CoverStatus", "kind": "INT"},
               {"name": "RndVal", "kind": "INT"}, {"name": "VerticalAngleToTarget", "kind": "FLOAT"},
               {"name": "CivilianDuty", "kind": "FLOAT"}, {"name": "CivilianCombat", "kind": "FLOAT"}]
              + [{"name": t, "kind": "TRIGGER"} for t in TRIGGERS])

# AgentPose is pose x 0.5: stand 0, crouch 0.5, prone 1.
STANDING = [{"parameter": "AgentPose", "mode": "LESS", "threshold": 0.25}]
CROUCHING = [{"parameter": "AgentPose", "mode": "GREATER", "threshold": 0.25},
             {"parameter": "AgentPose", "mode": "LESS", "threshold": 0.75}]
PRONE = [{"parameter": "AgentPose", "mode": "GREATER", "threshold": 0.75}]
MOVING = [{"parameter": "Moving", "mode": "GREATER", "threshold": 0.5}]
STILL = [{"parameter": "Moving", "mode": "LESS", "threshold": 0.5}]
ON_DUTY = [{"parameter": "AgentState", "mode": "EQUALS", "threshold": 0}]
NOT_ON_DUTY = [{"parameter": "AgentState", "mode": "NOT_EQUAL", "threshold": 0}]
UPPER_BODY = ["Spine", "Chest", "Neck", "Head", "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm",
              "RightLowerArm", "RightHand"]


def go(to, conditions=(), duration=0.2):
    return {"to": to, "conditions": list(conditions), "duration": duration}


def after(to, duration=0.2):
    """When the state's clip has played once."""
    return {"to": to, "hasExitTime": True, "exitTime": 1.0, "duration": duration}


def on(trigger):
    return [{"parameter": trigger}]


def state(name, clip, length, loop=False, transitions=(), behaviours=()):
    s = {"name": name}
    if clip:
        s["clip"] = clip
    s.update({"length": length, "loop": loop})
    if behaviours:
        s["behaviours"] = [{"type": b} for b in behaviours]
    if transitions:
        s["transitions"] = list(transitions)
    return s


def base_layer(bark_while_waiting=False, villain=False):
    stand_moves = [go("Walk", MOVING + ON_DUTY), go("Run", MOVING + NOT_ON_DUTY)]
    states = [
        state("Idle", "Idle", 2.0, True, stand_moves + [go("Crouch", CROUCHING, 0.3), go("Prone", PRONE, 0.5)]),
        state("Walk", "Walk", 1.0, True, [go("Idle", STILL), go("Run", NOT_ON_DUTY), go("Crouch", CROUCHING, 0.3)]),
        state("Run", "Run", 0.7, True, [go("Idle", STILL), go("Walk", ON_DUTY), go("Crouch", CROUCHING, 0.3)]),
        state("Crouch", "Crouch", 2.0, True,
              [go("CrouchWalk", MOVING), go("Idle", STANDING, 0.3), go("Prone", PRONE, 0.5)]),
        state("CrouchWalk", "Crouch", 1.0, True, [go("Crouch", STILL), go("Idle", STANDING, 0.3)]),
        state("Prone", "Prone", 2.0, True, [go("Crouch", CROUCHING, 0.5), go("Idle", STANDING, 0.5)]),
        state("LadderUp", "LadderClimb", 1.0, True, [go("LadderUpEnd", on("LadderUpEnd"), 0.1)], ["SMBLadder"]),
        state("LadderUpEnd", "LadderClimb", 0.6, False, [after("Idle")]),
        state("LadderDown", "LadderClimb", 1.0, True, [go("Idle", on("LadderDownEnd"), 0.2)], ["SMBLadder"]),
        state("Jump", "Jump", 0.8, True, [go("Idle", on("JumpEnd"), 0.1)], ["SMBJump"]),
        state("Fall", "Jump", 0.8, True, [go("Land", on("Land"), 0.05)], ["SMBJump"]),
        state("Land", "Jump", 0.3, False, [after("Idle", 0.1)]),
        state("Injury", "Hit", 0.6, False, [after("Idle")]),
        state("Dead", "Death", 1.2),
        state("Throw", "Throw", 1.0, False, [after("Idle")]),
        state("Dodge", "Crouch", 0.5, False, [after("Idle")]),
        state("Frozen", "Idle", 2.0, True),
        # The villain lets his hostage go and, unless he is hit first, shoots her from half of it on.
        state("Release", "Talk", 2.5, False, [after("Idle")], ["SMBVillainRelease"]) if villain
        else state("Release", "Talk", 1.0, False, [after("Idle")]),
        state("Wait", "Idle", 2.0, True, [go("Idle", on("WaitEnd"))], ["SMBBark"] if bark_while_waiting else []),
        state("CallAlert", "Talk", 1.5, False, [after("Idle")], ["SMBTurnToTarget", "SMBBark"]),
        state("Taunt", "Talk", 1.5, False, [after("Idle")], ["SMBTurnToTarget"]),
        state("ReleaseHostage", "Talk", 2.0, False, [after("Idle")], ["SMBVillainRelease"]),
        state("TurnToTarget", "Idle", 1.0, False, [after("Idle")], ["SMBTurnToTarget"]),
        state("TurnToMove", "Walk", 2.0, False, [after("Idle")], ["SMBTurnToMove"]),
    ]
    once = [("Dead", "Dead", 0.2), ("Injury", "Injury", 0.1), ("LadderUpStart", "LadderUp", 0.1),
            ("LadderDownStart", "LadderDown", 0.1), ("JumpStart", "Jump", 0.1), ("Fall", "Fall", 0.1),
            ("Throw", "Throw", 0.2), ("Dodge", "Dodge", 0.1), ("Frozen", "Frozen", 0.2),
            ("Release", "Release", 0.2), ("WaitStart", "Wait", 0.2), ("CallAlert", "CallAlert", 0.2),
            ("Taunt", "Taunt", 0.2)]
    anys = [dict(go(to, on(trigger), d), canTransitionToSelf=False) for trigger, to, d in once]
    return {"name": "Base", "defaultState": "Idle", "states": states, "anyStateTransitions": anys}


def cover_is(status):
    return [{"parameter": "CoverStatus", "mode": "EQUALS", "threshold": status}]


def shoot_layer(weapon):
    """The upper body's firing for a weapon: "rifle", "pistol" or "rpg"."""
    if weapon == "rpg":
        fires, length, then = ["SMBShoot", "SMBRpgStart", "SMBRpgEnd"], 2.0, "Reload"
    else:
        fires, length, then = ["SMBShoot"], 0.6, "Aim"
    states = [
        state("Null", "", 1.0, True),
        state("Aim", "Aim", 1.0, True, behaviours=["SMBAim", "SMBShootLayer"]),
        state("StandShoot", "Shoot", length, False, [after(then, 0.1)], fires),
        state("CrouchShoot", "Shoot", length, False, [after(then, 0.1)], fires),
        state("ProneShoot", "Shoot", length + 0.1, False, [after(then, 0.1)], fires),
        state("UpDownShoot", "Shoot", length + 0.2, False, [after(then, 0.1)], fires),
        state("Reload", "Reload", 1.5, False, [after("Aim", 0.2)], ["SMBReloadRpg"] if weapon == "rpg" else []),
    ]
    for side in ("Left", "Right"):
        lean = "CoverLean" + side
        if weapon == "pistol":
            states.append(state("ShootCover%s" % side, "Shoot", 0.8, False, [after("Aim", 0.1)],
                                ["SMBCoverShootPistol"]))
            continue
        states += [
            state("ShootCover%sStart" % side, lean, 0.4, False, [after("ShootCover%s" % side, 0.05)], ["SMBCoverShoot"]),
            state("ShootCover%s" % side, lean, 0.8, False, [after("ShootCover%sEnd" % side, 0.05)], ["SMBCoverShoot"]),
            state("ShootCover%sEnd" % side, lean, 0.4, False, [after("Aim", 0.1)], ["SMBCoverShoot"]),
        ]
    corner = "" if weapon == "pistol" else "Start"
    # CoverStatus: NONE 0, LEFT_CORNER 1, RIGHT_CORNER 2, UP_DOWN 3, CROUCH 4, PRONE 5.
    fire = [("StandShoot", cover_is(0) + STANDING), ("CrouchShoot", cover_is(0) + CROUCHING),
            ("ProneShoot", cover_is(0) + PRONE), ("ShootCoverLeft" + corner, cover_is(1)),
            ("ShootCoverRight" + corner, cover_is(2)), ("UpDownShoot", cover_is(3)), ("CrouchShoot", cover_is(4)),
            ("ProneShoot", cover_is(5))]
    anys = [dict(go(to, on("Shoot") + conditions, 0.05), canTransitionToSelf=False) for to, conditions in fire]
    anys.append(dict(go("Reload", on("Reload"), 0.2), canTransitionToSelf=False))
    return {"name": "Shoot", "defaultWeight": 1.0, "defaultState": "Null", "boneMask": UPPER_BODY, "states": states,
            "anyStateTransitions": anys}


def pointer_layer():
    return {"name": "PointerToTarget", "defaultWeight": 0.0, "defaultState": "PointerToTarget", "boneMask": UPPER_BODY,
            "states": [state("PointerToTarget", "Aim", 1.0, True, behaviours=["SMBCombat"])]}


def main():
    for name, weapon in (("Npc", "rifle"), ("NpcPistol", "pistol"), ("NpcRpg", "rpg"), ("Dog", "rifle"),
                         ("Villain", "pistol")):
        controller = {"name": name, "clipFolder": "Clips/Humanoid", "parameters": PARAMETERS,
                      "layers": [base_layer(name == "Dog", name == "Villain"), shoot_layer(weapon), pointer_layer()]}
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            f.write(rig.compact(controller, width=110) + "\n")


if __name__ == "__main__":
    main()
