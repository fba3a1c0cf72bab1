#!/usr/bin/env python3
"""Writes the rail run's trees (stage 9) beside this script, on the helpers of MakeCharacterTrees.py:

- Stage09.xml, the stage controller, one turn for the whole stage: the opening cutscene, then the
  pick-up truck brought in; the stage watches for the player's death, the truck shot to pieces or
  its whole crew down. The player dead ends it (FAIL_PLAYER_DEAD); otherwise the truck is stopped
  (STOP_CAR), its men are beaten (BEAT_ALL_ENEMIES), the truck burns as the train rolls on
  (TruckDead) and the stage ends (SUCCESS).
- Stage09Crew.xml: a gunman in the truck's bed. Calm, he calls the alarm and two seconds later
  fights; alerted and with a line to the player, he fires.
- Stage09Rocket.xml: the bed's rocket gunner: as a gunman, one rocket and a wait in place of a burst.
The characters restart their trees after every turn.
Run: python3 MakeStage09Trees.py
"""
from MakeCharacterTrees import BT, task, while_calm, write
from StageTrees import cut, end, finish, killed, objects, selector, sequence, watch

SUCCESS, FAIL_PLAYER_DEAD = 1, 2  # combat results
BEAT_ALL_ENEMIES, STOP_CAR = 1, 3  # task types
TRUCK = "PickUpTruck"
CREW = ["Gunman1", "Gunman2", "Gunman3", "RocketMan", "Driver"]
PATH = {"Gunman1": TRUCK + "/Gunman1", "Gunman2": TRUCK + "/Gunman2", "Gunman3": TRUCK + "/Gunman3",
        "RocketMan": TRUCK + "/RocketMan", "Driver": TRUCK + "/Driver"}


def stage09():
    crew = [PATH[n] for n in CREW]
    root = sequence(
        cut("Open9"),
        task("CallNpc", {"npcList": objects([TRUCK])}),
        watch(killed(["Player"]), killed([TRUCK]), killed(crew)),
        selector(sequence(killed(["Player"]), end(FAIL_PLAYER_DEAD)),
                 sequence(finish(STOP_CAR), finish(BEAT_ALL_ENEMIES), cut("TruckDead"), end(SUCCESS))))
    write("Stage09", root, False)


CALL_ALARM = while_calm(task("MakeAlert", {"_callDelay": 2.0}))


def crew(name, shoot):
    fire = sequence(task(BT + "InAlert"), task(BT + "TargetInLine"), shoot)
    write(name, selector(fire, CALL_ALARM), True)


if __name__ == "__main__":
    stage09()
    crew("Stage09Crew", task("MyShoot"))
    crew("Stage09Rocket", task("MyShootSingle", {"_time": 7.0}))
