#!/usr/bin/env python3
"""Writes the ridge duel's trees (stage 5) beside this script:

- Stage05.xml, the stage controller, one turn for the whole stage: the opening (which brings the
  sniper out), then a watch over the player and the sniper. The player shot ends it with his death
  scene (FAIL_PLAYER_DEAD); the sniper dead finishes BEAT_TARGET and ends it (SUCCESS) once the
  hit view has played.
- Stage05Sniper.xml, the sniper: alerted and with a line to the player, single shots for four
  seconds, then a crawl to another hide; alerted without a line, a crawl to a hide; calm, three
  seconds of taking aim (his ALERT marker, the player's cue to duck) before he is alerted. A player
  who keeps in cover is given five to ten seconds before the sniper lets him go and takes aim
  again.
Run: python3 MakeStage5Trees.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeCharacterTrees import BT, task, write  # noqa: E402
from StageTrees import cut, end, until  # noqa: E402

BEAT_TARGET = 2
SUCCESS, FAIL_PLAYER_DEAD = 1, 2
PLAYER = [{"_dynamic": False, "name": "0:Player"}]
SNIPER = [{"_dynamic": False, "name": "0:Sniper"}]


def controller():
    player_killed = lambda: task(BT + "IsKilled", {"targets": PLAYER})  # noqa: E731
    sniper_killed = lambda: task(BT + "IsKilled", {"targets": SNIPER})  # noqa: E731
    # The hit view holds time nearly still for 3 s of real time: a short wait in scene time lets
    # it play before the result takes the view.
    settle = task(BT + "Repeater", {"time": 0.05}, task(BT + "Idle"))
    lost = task(BT + "Sequence", None, player_killed(), cut("PlayerShotDead"), end(FAIL_PLAYER_DEAD))
    won = task(BT + "Sequence", None, sniper_killed(), task("FinishTask", {"_taskType": BEAT_TARGET}), settle,
               end(SUCCESS))
    # The call keeps the sniper switched off from the tree's load (while the scene still finds him
    # by name) until the opening's end shows him.
    root = task(BT + "Sequence", None, cut("Open5"), task("CallNpc", {"npcList": SNIPER}),
                task(BT + "ParallelSelector", None, until(player_killed()), until(sniper_killed())),
                task(BT + "Selector", None, lost, won))
    write("Stage05", root, False)


def sniper():
    waiting = {"_minWaitTimeOnTargetDodge": 5.0, "_maxWaitTimeOnTargetDodge": 10.0}
    fire = task(BT + "Sequence", None, task(BT + "InAlert", waiting), task(BT + "TargetInLine"),
                task("MyShootSingle", {"_time": 4.0}), task("MySeek", {"crouch": True}))
    # Prone moves would crawl at no speed: every move is made crouching.
    relocate = task(BT + "Sequence", None, task(BT + "InAlert", waiting), task("MySeek", {"crouch": True}))
    # Calm, one call at a time: the call ends the turn a moment after it is made, so a player who
    # was let go while in cover is looked for again (a held call would never call twice).
    calm = task(BT + "Sequence", None, task(BT + "Inverter", None, task(BT + "InAlert", waiting)),
                task(BT + "Repeater", {"time": 3.2, "returnStatusOnExpire": 1},
                     task("MakeAlert", {"_callDelay": 3.0})))
    write("Stage05Sniper", task(BT + "Selector", None, fire, relocate, calm), True)


if __name__ == "__main__":
    controller()
    sniper()
