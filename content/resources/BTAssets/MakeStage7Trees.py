#!/usr/bin/env python3
"""Writes the trees of stage 7, line 7, beside this script:

- Stage07.xml, the stage controller: the opening, then a watch over the bus and the two bombers.
  The bus HIT (the tank, the bomb, or a bomber's detonation) plays BusBomb and loses the stage
  (FAIL_BUS_DEAD); both bombers HIT first wins it (BEAT_ALL_ENEMIES, BadGuiesDead, SUCCESS). The
  bus is asked first: a bomber felled after the bomb went off does not win. The whole stage is one
  turn: once a result is sent the tree stays idle.
- Stage07Bus.xml: the bus drives its route until it is HIT.
Run: python3 MakeStage7Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

BEAT_ALL_ENEMIES = 1
SUCCESS, FAIL_BUS_DEAD = 1, 5
BUS = [{"_dynamic": False, "name": "0:Bus"}]
BOMBERS = [{"_dynamic": False, "name": "0:Bus/Bomber1"}, {"_dynamic": False, "name": "0:Bus/Bomber2"}]


def killed(targets):
    return task(BT + "IsKilled", {"targets": targets})


def controller():
    blown = task(BT + "Sequence", None, killed(BUS), cut("BusBomb"), end(FAIL_BUS_DEAD))
    won = task(BT + "Sequence", None, killed(BOMBERS), task("FinishTask", {"_taskType": BEAT_ALL_ENEMIES}),
               cut("BadGuiesDead"), end(SUCCESS))
    root = task(BT + "Sequence", None, cut("Open7"),
                task(BT + "ParallelSelector", None, until(killed(BUS)), until(killed(BOMBERS))),
                task(BT + "Selector", None, blown, won))
    write("Stage07", root, False)


def bus():
    write("Stage07Bus", task(BT + "While", None, task(BT + "Inverter", None, killed(BUS)), task("CarTravel")), True)


if __name__ == "__main__":
    controller()
    bus()
