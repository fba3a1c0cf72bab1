#!/usr/bin/env python3
"""Writes the trees of stage 13, the bank job, beside this script: Stage13.xml (the controller) and
Stage13Robber1.xml ... (each robber's run to his door of the getaway car).

The opening, then the side street's traffic (not waited for), then a watch over the three robbers:
one killed loses the stage (FAIL_TARGET_DEAD); one in the car loses it (Escape,
FAIL_TARGET_ESCAPED); all three wounded wins it (BEAT_ALL_ENEMIES, Arrest, SUCCESS).
Run: python3 MakeStage13Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

BEAT_ALL_ENEMIES = 1
SUCCESS, FAIL_TARGET_DEAD, FAIL_TARGET_ESCAPED = 1, 9, 6
ROBBERS = [{"_dynamic": False, "name": "0:Street/Robber%d" % i} for i in range(1, 4)]


def controller():
    dead = lambda r: task(BT + "IsDead", {"targets": [r]})  # noqa: E731
    escaped = lambda r: task(BT + "IsEscaped", {"npc": r})  # noqa: E731
    injured = lambda: task(BT + "IsInjuried", {"targets": ROBBERS})  # noqa: E731
    watch = [until(dead(r)) for r in ROBBERS] + [until(escaped(r)) for r in ROBBERS] + [until(injured())]
    lost_dead = task(BT + "Sequence", None, task(BT + "Selector", None, *[dead(r) for r in ROBBERS]),
                     end(FAIL_TARGET_DEAD))
    lost_escape = task(BT + "Sequence", None, task(BT + "Selector", None, *[escaped(r) for r in ROBBERS]),
                       cut("Escape"), end(FAIL_TARGET_ESCAPED))
    won = task(BT + "Sequence", None, injured(), task("FinishTask", {"_taskType": BEAT_ALL_ENEMIES}),
               cut("Arrest"), end(SUCCESS))
    root = task(BT + "Sequence", None, cut("Open13"), cut("RandomVehicles", wait=False),
                task(BT + "ParallelSelector", None, *watch),
                task(BT + "Selector", None, lost_dead, lost_escape, won))
    write("Stage13", root, False)


def robbers():
    for i in range(1, 4):
        door = {"_dynamic": False, "name": "0:Street/RobberCar/Door%d" % i}
        write("Stage13Robber%d" % i, task("MySeek", {"crouch": False, "target": door, "arriveDistance": 0.3}), True)


if __name__ == "__main__":
    controller()
    robbers()
