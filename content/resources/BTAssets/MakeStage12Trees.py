#!/usr/bin/env python3
"""Writes the stage controller of stage 12, the glass elevator, beside this script: Stage12.xml.

The opening starts without waiting (it hands the stage over while it plays on), then a watch
over the boss and Henry. The boss dead (a bullet through the glass's hole), the stage is won
(BEAT_TARGET, BossDead); Henry shot, it is lost (FAIL_HENRY_DEAD); the opening over (the elevator
at the roof, Henry marked ESCAPED), the boss is away (FAIL_TARGET_ESCAPED). The whole stage is one
turn: once a result is sent the tree stays idle.
Run: python3 MakeStage12Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

BEAT_TARGET = 2
SUCCESS, FAIL_TARGET_ESCAPED, FAIL_HENRY_DEAD = 1, 6, 3
BOSS = [{"_dynamic": False, "name": "0:Elevator/Boss"}]
HENRY = [{"_dynamic": False, "name": "0:Henry"}]


def controller():
    boss_killed = lambda: task(BT + "IsKilled", {"targets": BOSS})  # noqa: E731
    henry_killed = lambda: task(BT + "IsKilled", {"targets": HENRY})  # noqa: E731
    escaped = lambda: task(BT + "IsEscaped", {"npc": HENRY[0]})  # noqa: E731
    # The hit view holds time nearly still for 3 s of real time: a short wait in scene time lets
    # it play before the cutscene takes the view.
    settle = task(BT + "Repeater", {"time": 0.05}, task(BT + "Idle"))
    won = task(BT + "Sequence", None, boss_killed(), task("FinishTask", {"_taskType": BEAT_TARGET}), settle,
               cut("BossDead"), end(SUCCESS))
    lost_henry = task(BT + "Sequence", None, henry_killed(), end(FAIL_HENRY_DEAD))
    lost_boss = task(BT + "Sequence", None, escaped(), end(FAIL_TARGET_ESCAPED))
    root = task(BT + "Sequence", None, cut("Open12", wait=False),
                task(BT + "ParallelSelector", None, until(boss_killed()), until(henry_killed()), until(escaped())),
                task(BT + "Selector", None, won, lost_henry, lost_boss))
    write("Stage12", root, False)


if __name__ == "__main__":
    controller()
