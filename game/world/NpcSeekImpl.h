#pragma once
// Base of the game's tasks that walk the own character to one target (an object or a point):
// the walk animation stops on arrival, and a goal no path leads to fails the task, where the stock
// seek would stand still and report it reached.
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavigationPath.h"
#include "framework/ai/tasks/Seek.h"
#include "game/world/NpcMovementImpl.h"

class NpcSeekImpl : public NpcMovementImpl<Daruvex::AI::BT::SeekImpl> {
 public:
  NpcSeekImpl();

  void OnArrived() override;
  TaskStatus Run() override;

 protected:
  // The stock start step, then the check for a path to the goal (logged once while it lasts).
  void StartSeeking();
  // The object the target names; null while it names none.
  engine::SceneObject* TargetObject() const { return target.Value().Get(); }

 private:
  bool HasPathToGoal();

  engine::NavigationPath path_;  // reused by every start's check
  bool noPath_ = false;
  bool reportedNoPath_ = false;
};
