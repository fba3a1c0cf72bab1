#!/usr/bin/env python3
"""Writes the quarry's trees (stage 8) beside this script, on the helpers of MakeCharacterTrees.py:

- Stage08.xml, the stage controller, one turn for the whole stage: the opening cutscene, then the
  first wave brought in; the stage watches for the player's death or the wave's fall. The player
  dead ends it (FAIL_PLAYER_DEAD); the wave down calls the second, shows the player its rocket
  gunner, and watches again; both waves down finish BEAT_ALL_ENEMIES and end it (SUCCESS).
- CoverRifle.xml: a rifleman. Calm, he calls the alarm and three seconds later fights; alerted, he fires
  from a corner, up-down or crouch cover for his shoot time, then runs crouching to another; without
  a cover he runs to one.
- Pistolman.xml: fires once the player is within his pistol's reach, else closes in to his cover;
  calm, he holds his post.
- Grenadier.xml: alerted, he throws his two smoke grenades, then moves between his two spots; calm,
  he calls the alarm.
- RpgGunner.xml: alerted and with a line to the player, one rocket and a wait; without a line he
  runs to his cover; calm, he calls the alarm.
The characters restart their trees after every turn; a calm branch is held only while the
character is still not alerted.
Run: python3 MakeStage08Trees.py
"""
import MakeCharacterTrees as trees
from MakeCharacterTrees import BT, task, while_calm, write
from StageTrees import cut, end, killed, objects, selector, sequence, watch

SUCCESS, FAIL_PLAYER_DEAD = 1, 2  # combat results
BEAT_ALL_ENEMIES = 1  # task type
LEFT_CORNER, RIGHT_CORNER, UP_DOWN, CROUCH = 1, 2, 3, 4  # cover statuses
WAVE1 = ["Rifleman1", "Rifleman2", "Rifleman3", "Rifleman4", "Pistolman"]
WAVE2 = ["Rifleman5", "Rifleman6", "Grenadier", "RpgGunner"]


def alerted():
    return task(BT + "InAlert")


def stage08():
    player_dead = lambda: sequence(killed(["Player"]), end(FAIL_PLAYER_DEAD))
    second_wave = sequence(
        task("CallNpc", {"npcList": objects(WAVE2)}),
        task("LookAt", {"_target": {"_dynamic": False, "name": "0:RpgGunner"}, "_fov": 20.0, "_duration": 2.0}),
        watch(killed(["Player"]), killed(WAVE1 + WAVE2)),
        selector(player_dead(), sequence(task("FinishTask", {"_taskType": BEAT_ALL_ENEMIES}), end(SUCCESS))))
    root = sequence(
        cut("Open8"),
        task("CallNpc", {"npcList": objects(WAVE1)}),
        watch(killed(["Player"]), killed(WAVE1)),
        selector(player_dead(), second_wave))
    write("Stage08", root, False)


# The camp takes three seconds to find where the fire comes from.
CALL_ALARM = while_calm(task("MakeAlert", {"_callDelay": 3.0}))


def cover_rifle():
    covered = selector(*[task(BT + "HasCover", {"_coverStatus": c}) for c in (LEFT_CORNER, RIGHT_CORNER, UP_DOWN, CROUCH)])
    fight = sequence(alerted(), covered, task("MyShoot"), task("MySeek", {"crouch": True}))
    take_cover = sequence(alerted(), task("MySeek", {"crouch": True}))
    write("CoverRifle", selector(fight, take_cover, CALL_ALARM), True)


def pistolman():
    fire = sequence(alerted(), task(BT + "TargetInShootDistance"), task("MyShoot"))
    close_in = sequence(alerted(), task("MySeek", {"crouch": False}))
    write("Pistolman", selector(fire, close_in, trees.BACK_TO_POST), True)


def grenadier():
    spots = {"targets": objects(["SmokeSpotA", "SmokeSpotB"]), "_Crouch": True}
    smoke = sequence(alerted(), task("Throw", {"_throwTimes": [0.0, 4.0], "_finishDelay": 3.0}),
                     task("MySeekRandom", spots))
    write("Grenadier", selector(smoke, CALL_ALARM), True)


def rpg_gunner():
    rocket = sequence(alerted(), task(BT + "TargetInLine"), task("MyShootSingle", {"_time": 8.0}))
    take_cover = sequence(alerted(), task("MySeek", {"crouch": False}))
    write("RpgGunner", selector(rocket, take_cover, CALL_ALARM), True)


if __name__ == "__main__":
    stage08()
    cover_rifle()
    pistolman()
    grenadier()
    rpg_gunner()
