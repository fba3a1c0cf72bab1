/*
 * Writes text to the engine log at the level logError selects, passing the owner's scene object
 * along, and succeeds either way.
 */
#include "framework/ai/tasks/Log.h"

#include "engine/core/Log.h"

namespace Daruvex::AI::BT {

TaskStatus LogImpl::Run() {
  if (logError) {
    engine::Log::Error(text, GetSceneObject());
  } else {
    engine::Log::Info(text, GetSceneObject());
  }
  return TaskStatus::SUCCESS;
}

void LogImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "text", text);
  engine::VisitField(v, "logError", logError);
}

}  // namespace Daruvex::AI::BT
