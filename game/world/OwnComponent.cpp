/*
 * Backs the FindOwn template, which comes here only after its lookup has failed, so a successful
 * lookup logs nothing.
 */
#include "game/world/OwnComponent.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void ReportNoOwnComponent(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName,
                          std::string_view typeName) {
  // The owner can be null; the message then says "(no owner)".
  const engine::SceneObject* owner = task.GetSceneObject();
  engine::Log::Error(fmt::format("{0}: '{1}' has no {2}: the task fails", taskName,
                                 owner != nullptr ? owner->Name() : std::string("(no owner)"), typeName),
                     owner);
}
