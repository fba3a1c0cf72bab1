"""The pieces the stage controllers' trees are made of: a condition waited for, a cutscene played
from the cutscene rig, and the stage's result sent."""
from MakeCharacterTrees import BT, task


def until(condition):
    return task(BT + "UntilSuccess", None, condition)


def cut(name, wait=True):
    return task(BT + "PlayCG", {"cg": {"_dynamic": False, "name": "0:CG/" + name}, "waitUntilPlayDone": wait})


def end(result):
    return task("CombatResult", {"_combatResultType": result})
