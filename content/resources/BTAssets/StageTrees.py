"""The pieces the stage controllers' trees are made of: a condition waited for, a time waited out,
a cutscene played from the cutscene rig, a task of the stage done and the stage's result sent; the
scene's objects named, their deaths watched, and the composites."""
from MakeCharacterTrees import BT, task


def until(condition):
    return task(BT + "UntilSuccess", None, condition)


def idle_for(seconds):
    """SUCCESS once `seconds` of game time have passed."""
    return task(BT + "Repeater", {"time": seconds, "returnStatusOnExpire": 1}, task(BT + "Idle"))


def cut(name, wait=True):
    return task(BT + "PlayCG", {"cg": {"_dynamic": False, "name": "0:CG/" + name}, "waitUntilPlayDone": wait})


def finish(task_type):
    return task("FinishTask", {"_taskType": task_type})


def end(result):
    return task("CombatResult", {"_combatResultType": result})


def objects(names):
    return [{"_dynamic": False, "name": "0:" + n} for n in names]


def killed(names):
    return task(BT + "IsKilled", {"targets": objects(names)})


def watch(*conditions, seconds=None):
    """Ends as soon as one condition holds, ending the watch of the others; given `seconds`, ends
    once they have passed too."""
    clock = [] if seconds is None else [idle_for(seconds)]
    return task(BT + "ParallelSelector", None, *([until(c) for c in conditions] + clock))


def sequence(*children):
    return task(BT + "Sequence", None, *children)


def selector(*children):
    return task(BT + "Selector", None, *children)
