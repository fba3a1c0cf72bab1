#!/usr/bin/env python3
"""Writes the stage controller of stage 1, the harbour meeting, beside this script: Stage01.xml.

The opening, the shooting guide, then a watch over the player, Henry and Frank with Frank's
patience as the clock (the bodyguards all down tick their own task on the way). The player shot
by the bodyguards, the stage is lost (PlayerDead, FAIL_PLAYER_DEAD); Henry shot, it is lost (FAIL_HENRY_DEAD); Frank dead, it is won (BEAT_TARGET,
FrankDead, SUCCESS); the clock out, Frank kills Henry (BossKillHenry, FAIL_HENRY_DEAD: the clip
does not mark Henry, so the controller sends the failure). The whole stage is one turn.
Run: python3 MakeStage1Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

BEAT_ALL_ENEMIES, BEAT_TARGET = 1, 2
SUCCESS, FAIL_PLAYER_DEAD, FAIL_HENRY_DEAD = 1, 2, 3
GUIDE_SHOOT = 0
FRANK_PATIENCE = 30.0  # scene seconds after the guide before Frank turns on Henry


def killed(*names):
    return task(BT + "IsKilled", {"targets": [{"_dynamic": False, "name": "0:" + n} for n in names]})


def controller():
    # The hit view holds time nearly still for 3 s of real time: a short wait in scene time lets
    # it play before the cutscene takes the view.
    settle = task(BT + "Repeater", {"time": 0.05}, task(BT + "Idle"))
    clock = task(BT + "Repeater", {"time": FRANK_PATIENCE}, task(BT + "Idle"))
    player_dead = task(BT + "Sequence", None, killed("Player"), cut("PlayerDead"), end(FAIL_PLAYER_DEAD))
    henry_dead = task(BT + "Sequence", None, killed("Henry"), end(FAIL_HENRY_DEAD))
    won = task(BT + "Sequence", None, killed("Frank"), task("FinishTask", {"_taskType": BEAT_TARGET}), settle,
               cut("FrankDead"), end(SUCCESS))
    # The bodyguards all down ticks their task and keeps the watch going.
    guards_down = task(BT + "Sequence", None, until(killed("Guard1", "Guard2", "Guard3")),
                       task("FinishTask", {"_taskType": BEAT_ALL_ENEMIES}),
                       task(BT + "Repeater", {"time": 2 * FRANK_PATIENCE}, task(BT + "Idle")))
    too_late = task(BT + "Sequence", None, cut("BossKillHenry"), end(FAIL_HENRY_DEAD))
    root = task(BT + "Sequence", None, cut("Open1"), task("Guide", {"_guideType": GUIDE_SHOOT}),
                task(BT + "ParallelSelector", None, until(killed("Player")), until(killed("Henry")),
                     until(killed("Frank")), clock, guards_down),
                task(BT + "Selector", None, player_dead, henry_dead, won, too_late))
    write("Stage01", root, False)


if __name__ == "__main__":
    controller()
