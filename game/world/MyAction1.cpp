/*
 * Copies one scene object per run: the task ends on its first tick, so it does not copy again
 * until the tree runs it anew.
 */
#include "game/world/MyAction1.h"

#include "engine/core/World.h"
#include "game/world/TaskLookups.h"

Daruvex::AI::BT::TaskStatus MyAction1Impl::Run() {
  const engine::SceneObject* original = go.Value().Get();
  if (original == nullptr) {
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "MyAction1: no object to copy", GetSceneObject());
    return Daruvex::AI::BT::TaskStatus::FAILURE;
  }
  // The copy is made in the original's own world, and no reference to it is kept.
  original->GetWorld().Instantiate(*original);
  return Daruvex::AI::BT::TaskStatus::SUCCESS;
}

void MyAction1Impl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "go", go);
  engine::VisitField(v, "abc", abc);
  engine::VisitField(v, "tar", tar);
}
