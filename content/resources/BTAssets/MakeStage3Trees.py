#!/usr/bin/env python3
"""Writes the trees of stage 3, the silent yard, beside this script:

- Stage03.xml, the stage controller: the opening cutscene, the sensor guide, then one watch over
  the six guards. A guard who raised the alarm ends the stage: the view turns to him (or midway
  to the body he found) and the stage is lost (FAIL_TARGET_ALERT); all six down finishes the task
  and wins it. The whole stage is one turn: once a result is sent the tree stays idle.
- Stage03Post.xml, Stage03Patrol.xml, Stage03Loiter.xml: the guards, who differ only in their duty
  (holding the post, walking the rounds, strolling about a spot). A body in sight raises the
  alarm (the ALERT marker, 2 s later the player as target); the dog's bark draws a guard to the
  dog; any other sound draws him to its point, where he searches for 6 s. A walk toward a sound
  gives way to a body seen on the way.
- Stage03Dog.xml: the dog strolls; a body it smells draws it to the hips, where it waits 20 s and
  barks (its controller's waiting state), which the guards within 20 units hear.
Run: python3 MakeStage3Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, finish, killed, objects, selector, sequence, watch  # noqa: E402

GUARDS = ["GateGuardL", "GateGuardR", "PatrolWest", "PatrolEast", "LoiterYard", "LoiterTrucks"]
BARK, OPEN_GUIDE_SENSOR, BEAT_ALL_ENEMIES = 1, 1, 1
SUCCESS, FAIL_TARGET_ALERT = 1, 7


def controller():
    anybody_alert = task(BT + "AnybodyInAlert", {"npcList": objects(GUARDS)})
    look = task("LookAtAlertman", {"_alertmen": objects(GUARDS), "_fov": 20.0, "_duration": 3.0})
    lost = sequence(anybody_alert, look, end(FAIL_TARGET_ALERT))
    won = sequence(killed(GUARDS), finish(BEAT_ALL_ENEMIES), end(SUCCESS))
    guide = task("Guide", {"_guideType": OPEN_GUIDE_SENSOR})
    root = sequence(cut("Open3"), guide, watch(anybody_alert, killed(GUARDS)), selector(lost, won))
    write("Stage03", root, False)


def unless_corpse(body):
    return task(BT + "While", None, task(BT + "Inverter", None, task(BT + "FoundNewCorpse")), body)


def guard(name, duty):
    seek = {"arriveDistance": 0.5}
    search = {"minWanderDistance": 2.0, "maxWanderDistance": 4.0, "minPauseDuration": 1.0, "maxPauseDuration": 2.0}
    alarm = task(BT + "Sequence", None, task(BT + "FoundNewCorpse"), task("MakeAlert", {"_callDelay": 2.0}))
    bark = task(BT + "Sequence", None, task(BT + "HeardSoundOfType", {"_hearSoundType": BARK}),
                unless_corpse(task("MySeekSound", seek)))
    noise = task(BT + "Sequence", None, task(BT + "HeardSound"), unless_corpse(task("MySeekSound", seek)),
                 task(BT + "Repeater", {"time": 6.0}, task("MySearch", search)))
    calm = task(BT + "While", None,
                task(BT + "Inverter", None,
                     task(BT + "Selector", None, task(BT + "FoundNewCorpse"), task(BT + "HeardSound"))),
                duty)
    write(name, task(BT + "Selector", None, alarm, bark, noise, calm), True)


def dog():
    find = task(BT + "Sequence", None, task(BT + "FoundNewCorpse"), task("MyDogWalkTo", {"arriveDistance": 0.8}),
                task("MyDogWait", {"_waitTime": 20.0}))
    stroll = unless_corpse(task("MyWander", {"minWanderDistance": 2.0, "maxWanderDistance": 5.0,
                                             "minPauseDuration": 2.0, "maxPauseDuration": 4.0}))
    write("Stage03Dog", task(BT + "Selector", None, find, stroll), True)


if __name__ == "__main__":
    controller()
    guard("Stage03Post", task("MyGuard", {"arriveDistance": 0.3}))
    guard("Stage03Patrol", task("MyPatrol", {"waypointPauseDuration": 4.0}))
    guard("Stage03Loiter", task("MyWander", {"minWanderDistance": 1.5, "maxWanderDistance": 3.0,
                                             "minPauseDuration": 3.0, "maxPauseDuration": 6.0}))
    dog()
