#!/usr/bin/env python3
"""Writes the trees of stage 4, the crossroads, beside this script:

- Stage04.xml, the stage controller: the opening through the scope, then one watch over Henry, the
  hit-man Jack and the time he has left. Henry down loses the stage (FAIL_HENRY_DEAD); Jack down
  finishes BEAT_TARGET, lets the hit view's slowed time settle, plays the killer's end and wins
  it; when the time runs out Jack guns Henry down in a cutscene and the stage is lost. The whole
  stage is one turn: once a result is sent the tree stays idle.
- Stage04Car.xml, every car of the loop round the block: it drives on, waits behind a car close
  ahead, and a crash (the sprayed hydrant) or a dead driver makes it skid to a halt for good; the
  tree closes, since the skid hands the car back to its duty and the drive would resume.
Run: python3 MakeStage4Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, finish, killed, selector, sequence, until  # noqa: E402

BEAT_TARGET = 2
SUCCESS, FAIL_HENRY_DEAD = 1, 3
TIME_LIMIT = 45.0  # seconds of play before Jack's time comes
VEHICLES = 1 << 14


def controller():
    timer = task(BT + "Repeater", {"time": TIME_LIMIT}, task(BT + "Idle"))
    watch = task(BT + "ParallelSelector", None, until(killed(["Henry"])), until(killed(["KillerCar/Jack"])), timer)
    # The hit view holds time nearly still for 3 s of real time; a few hundredths of scaled time
    # let it play before the cutscene stops it.
    settle = task(BT + "Repeater", {"time": 0.05}, task(BT + "Idle"))
    henry_down = sequence(killed(["Henry"]), end(FAIL_HENRY_DEAD))
    jack_down = sequence(killed(["KillerCar/Jack"]), finish(BEAT_TARGET), settle, cut("KillerDead"), end(SUCCESS))
    too_late = sequence(cut("KillerKillHenry"), end(FAIL_HENRY_DEAD))
    root = sequence(cut("Open4"), watch, selector(henry_down, jack_down, too_late))
    write("Stage04", root, False)


def car():
    crashed = task(BT + "Selector", None, task(BT + "InCarCrash"), task(BT + "IsCarDriverDead"))
    too_close = task(BT + "IsCarTooClose", {"minDistanceFromPreCar": 6.0, "maxDistanceFromPreCar": 9.0,
                                            "layerMask": VEHICLES})

    def calm(*more):
        return task(BT + "Sequence", None, task(BT + "Inverter", None, task(BT + "InCarCrash")),
                    task(BT + "Inverter", None, task(BT + "IsCarDriverDead")), *more)
    skid = task(BT + "Sequence", None, crashed, task("CarCrash", {"time": 2.0}), task(BT + "CloseBT"))
    wait = task(BT + "While", None, calm(too_close), task("CarWait"))
    drive = task(BT + "While", None, calm(task(BT + "Inverter", None, too_close)), task("CarTravel"))
    write("Stage04Car", task(BT + "Selector", None, skid, wait, drive), True)


if __name__ == "__main__":
    controller()
    car()
