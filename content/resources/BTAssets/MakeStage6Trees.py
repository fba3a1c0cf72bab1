#!/usr/bin/env python3
"""Writes the trees of stage 6, flushing out, beside this script:

- Stage06.xml, the stage controller: the opening, then a watch over Alex. Dead at once, the
  stage is won; spooked (the glass was shot, so he has the player as his target), the view turns
  to him and the stage is lost (FAIL_TARGET_ALERT); sent out by the car's alarm, his check plays
  (AlexCheck, which finishes SHOW_TARGET and at its end gives him the player as target), then a
  second watch: dead, the stage is won (BEAT_TARGET, AlexDead); through the gate, lost
  (FAIL_TARGET_ESCAPED). The whole stage is one turn: once a result is sent the tree stays idle.
- Stage06Alex.xml: Alex strolls in his room; while he checks his car the timeline moves him and
  he stands; once he has a target he runs (the combat run) for the gate.
Run: python3 MakeStage6Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

SHOW_TARGET, BEAT_TARGET = 4, 2
SUCCESS, FAIL_TARGET_ESCAPED, FAIL_TARGET_ALERT = 1, 6, 7
ALEX = [{"_dynamic": False, "name": "0:Alex"}]


def killed():
    return task(BT + "IsKilled", {"targets": ALEX})


def won():
    """The hit view holds time nearly still for 3 s of real time: a short wait in scene time lets
    it play before the cutscene takes the view."""
    settle = task(BT + "Repeater", {"time": 0.05}, task(BT + "Idle"))
    return task(BT + "Sequence", None, killed(), task("FinishTask", {"_taskType": BEAT_TARGET}), settle,
                cut("AlexDead"), end(SUCCESS))


def controller():
    alerted = task(BT + "AnybodyInAlert", {"npcList": ALEX})
    checking = task(BT + "InCheck", {"targets": ALEX})
    escaped = task(BT + "IsEscaped", {"npc": ALEX[0]})
    lost_alert = task(BT + "Sequence", None, alerted,
                      task("LookAt", {"_target": ALEX[0], "_duration": 2.0}), end(FAIL_TARGET_ALERT))
    lost_escape = task(BT + "Sequence", None, escaped, end(FAIL_TARGET_ESCAPED))
    flushed = task(BT + "Sequence", None, checking, cut("AlexCheck", wait=False),
                   task(BT + "ParallelSelector", None, until(killed()), until(escaped)),
                   task(BT + "Selector", None, won(), lost_escape))
    root = task(BT + "Sequence", None, cut("Open6"),
                task(BT + "ParallelSelector", None, until(killed()), until(alerted), until(checking)),
                task(BT + "Selector", None, won(), lost_alert, flushed))
    write("Stage06", root, False)


def alex():
    seen = task(BT + "IsTargetSeen")
    checking = task(BT + "InCheck", {"targets": ALEX})
    run = task(BT + "Sequence", None, seen, task("MySeek", {"target": {"_dynamic": False, "name": "0:Villa/Gate"},
                                                             "arriveDistance": 0.3}))
    stand = task(BT + "While", None, checking, task(BT + "Idle"))
    stroll = task(BT + "While", None, task(BT + "Inverter", None, task(BT + "Selector", None, seen, checking)),
                  task("MyWander", {"minWanderDistance": 0.5, "maxWanderDistance": 1.5,
                                    "minPauseDuration": 2.0, "maxPauseDuration": 4.0}))
    write("Stage06Alex", task(BT + "Selector", None, run, stand, stroll), True)


if __name__ == "__main__":
    controller()
    alex()
