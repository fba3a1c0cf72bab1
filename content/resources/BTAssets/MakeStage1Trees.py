#!/usr/bin/env python3
"""Writes the trees of stage 1, the harbour meeting, beside this script:

- Stage01.xml, the stage controller, one turn for the whole stage: the opening, the shooting
  guide, then the first phase: a watch over the player, Henry and the three bodyguards, for 30 s.
  The player shot loses the stage (PlayerDead, FAIL_PLAYER_DEAD); Henry shot loses it
  (FAIL_HENRY_DEAD); the bodyguards all down or the 30 s out, HenryBossAppear brings Frank out
  (he is kept switched off until then by the controller's CallNpc) and the second phase watches
  the player, Henry and Frank for 20 s: Frank dead finishes BEAT_TARGET and wins (FrankDead,
  SUCCESS); the 20 s out, Frank kills Henry (BossKillHenry, FAIL_HENRY_DEAD: the clip does not
  mark Henry, so the controller sends the failure).
- npc_guard_shooter.xml, the bodyguards: alerted (a shot heard) and with a line to the player,
  they fire on him; calm, they hold their posts.
- npc_walk_in.xml, Frank: walks the last steps to his mark ("Stage/FrankMark") and stays there.
Run: python3 MakeStage1Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, finish, idle_for, killed, objects, selector, sequence, watch  # noqa: E402

BEAT_TARGET = 2
SUCCESS, FAIL_PLAYER_DEAD, FAIL_HENRY_DEAD = 1, 2, 3
GUIDE_SHOOT = 0
GUARDS = ["Guard1", "Guard2", "Guard3"]
GUARDS_TIME = 30.0  # scene seconds after the guide before Frank comes out anyway
FRANK_TIME = 20.0   # scene seconds after he is out before he turns on Henry


def controller():
    player_dead = sequence(killed(["Player"]), cut("PlayerDead"), end(FAIL_PLAYER_DEAD))
    henry_dead = sequence(killed(["Henry"]), end(FAIL_HENRY_DEAD))
    # The hit view holds time nearly still for 3 s of real time: a short wait in scene time lets
    # it play before the cutscene takes the view.
    settle = idle_for(0.05)
    frank_dead = sequence(killed(["Frank"]), finish(BEAT_TARGET), settle, cut("FrankDead"), end(SUCCESS))
    too_late = sequence(cut("BossKillHenry"), end(FAIL_HENRY_DEAD))
    phase2 = sequence(watch(killed(["Player"]), killed(["Henry"]), killed(["Frank"]), idle_for(FRANK_TIME)),
                      selector(player_dead, henry_dead, frank_dead, too_late))
    frank_comes = sequence(cut("HenryBossAppear"), task("CallNpc", {"npcList": objects(["Frank"])}), phase2)
    phase1 = sequence(watch(killed(["Player"]), killed(["Henry"]), killed(GUARDS), idle_for(GUARDS_TIME)),
                      selector(player_dead, henry_dead, frank_comes))
    write("Stage01", sequence(cut("Open1"), task("Guide", {"_guideType": GUIDE_SHOOT}), phase1), False)


def guard_shooter():
    fire = sequence(task(BT + "InAlert", {"_ignoreTargetDodge": True}), task(BT + "TargetInLine"), task("MyShoot"))
    post = task(BT + "While", None, task(BT + "Inverter", None, task(BT + "InAlert")), task("MyGuard"))
    write("npc_guard_shooter", selector(fire, post), True)


def walk_in():
    mark = {"target": {"_dynamic": False, "name": "0:Stage/FrankMark"}}
    write("npc_walk_in", sequence(task("MyWalkTo", mark), task(BT + "Idle")), False)


if __name__ == "__main__":
    controller()
    guard_shooter()
    walk_in()
