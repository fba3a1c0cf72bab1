/*
 * Looks up the player's PlayerTaskMgr on each run and hands it _taskType, so the action ends
 * within a single tick.
 */
#include "game/world/FinishTask.h"

#include "game/flow/PlayerTaskMgr.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/TaskLookups.h"

Daruvex::AI::BT::TaskStatus FinishTaskImpl::Run() {
  engine::World* world = TaskWorld(*this);
  PlayerTaskMgr* tasks = world != nullptr ? PlayerTaskMgr::Find(*world) : nullptr;
  if (tasks == nullptr) {
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "FinishTask: no PlayerTaskMgr on the object tagged \"Player\"");
    return Daruvex::AI::BT::TaskStatus::FAILURE;
  }
  tasks->FinishTask(_taskType);
  // Reached whenever a tracker exists; what the tracker did with the type does not alter the
  // status.
  return Daruvex::AI::BT::TaskStatus::SUCCESS;
}

void FinishTaskImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_taskType", _taskType); }
