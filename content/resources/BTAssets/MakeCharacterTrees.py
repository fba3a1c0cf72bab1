#!/usr/bin/env python3
"""Writes the characters' behaviour trees beside this script, as the stages use them:

- Guard.xml: holds his post. A corpse in sight raises the alarm (MakeAlert: the ALERT marker, a
  call, then the player as target); once alerted (a shot heard, an alarm called) he fights: he
  fires at the player while he has a line to him, and stands his ground when he has none.
- Sentry.xml: holds his post and listens. A heard sound sends him running to its point under the
  confusion marker; there he searches round it until he is alerted, and then fights as the guard.
- Dog.xml: a guard dog. A corpse it smells draws it to the body's hips, where it waits and barks
  (its controller's waiting state); then it trots back to where it was posted.
- Walker.xml: walks once to its mark, the scene object in its blackboard's "mark" (set by the
  stage that places the walker), and stays there.

The guard, the sentry and the dog restart their trees after every turn, so each turn asks their
questions again; a branch that runs (a walk back, an alarm, a search) is held only while "While"
finds the character still not alerted, and the fight is held only while he is.
Run: python3 MakeCharacterTrees.py
"""
import json
import os
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
BT = "Daruvex.AI.BT."


def task(cls, params=None, *children):
    """A node; a leaf (an action or a condition) always carries its parameters, if only "{}"."""
    if params is None and not children:
        params = {}
    return {"cls": cls, "params": params, "children": list(children)}


def xml(node, pos):
    """A task element, its children placed one row below it, side by side."""
    x, y = pos
    attrs = " ClassName=%s NodeData=%s" % (quoteattr(node["cls"]),
                                          quoteattr(json.dumps({"pos": {"x": x, "y": y}}, separators=(",", ":"))))
    if node["params"] is not None:
        attrs += " TaskParams=%s" % quoteattr(json.dumps(node["params"], separators=(",", ":")))
    inner = "".join(xml(c, (x + i, y + 1)) for i, c in enumerate(node["children"]))
    return "<Task%s>%s</Task>" % (attrs, inner) if inner else "<Task%s/>" % attrs


def write(name, root, restart, variables=()):
    params = json.dumps({"restartOnTurnCompleted": restart, "shareVariableNames": list(variables)},
                        separators=(",", ":"))
    doc = "<BehaviorTree BTParams=%s><Trunk>%s</Trunk><ApartBranches/></BehaviorTree>\n" % (
        quoteattr(params), xml(task(BT + "EntryTask", None, root), (0, 0)))
    with open(os.path.join(HERE, name + ".xml"), "w") as f:
        f.write(doc)


def while_alerted(body):
    return task(BT + "While", None, task(BT + "InAlert"), body)


def while_calm(body):
    return task(BT + "While", None, task(BT + "Inverter", None, task(BT + "InAlert")), body)


# The fight: fire while there is a line to the target; without one the turn ends and the next asks again.
FIGHT = while_alerted(task("MyShoot"))
BACK_TO_POST = while_calm(task("MyGuard", {"arriveDistance": 0.3}))


def guard():
    alarm = while_calm(task(BT + "Sequence", None, task(BT + "FoundNewCorpse"), task("MakeAlert", {"_callDelay": 2.0})))
    write("Guard", task(BT + "Selector", None, FIGHT, alarm, BACK_TO_POST), True)


def sentry():
    search = {"minWanderDistance": 3.0, "maxWanderDistance": 6.0, "minPauseDuration": 1.0, "maxPauseDuration": 2.0}
    listen = while_calm(task(BT + "Sequence", None, task(BT + "HeardSound"), task("MySeekSound", {"arriveDistance": 0.5}),
                             task("MySearch", search)))
    write("Sentry", task(BT + "Selector", None, FIGHT, listen, BACK_TO_POST), True)


def dog():
    find = task(BT + "Sequence", None, task(BT + "FoundNewCorpse"), task("MyDogWalkTo", {"arriveDistance": 0.8}),
                task("MyDogWait", {"_waitTime": 20.0}))
    write("Dog", task(BT + "Selector", None, find, task("MyGuard", {"arriveDistance": 0.3})), True)


def walker():
    mark = {"target": {"_dynamic": True, "name": "mark"}, "arriveDistance": 0.3}
    write("Walker", task(BT + "Sequence", None, task("MyWalkTo", mark)), False, ["mark"])


if __name__ == "__main__":
    guard()
    sentry()
    dog()
    walker()
