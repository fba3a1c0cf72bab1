/*
 * Finds the Npc on the task's own object, or logs an error naming the task and the object.
 */
#include "game/world/OwnNpc.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

engine::Ref<Npc> FindOwnNpc(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName) {
  if (Npc* npc = task.GetComponent<Npc>()) return npc;
  const engine::SceneObject* owner = task.GetSceneObject();
  engine::Log::Error(fmt::format("{0}: '{1}' has no Npc: the task fails", taskName,
                                 owner != nullptr ? owner->Name() : std::string("(no owner)")),
                     owner);
  // An empty handle does not stop the task by itself; the caller must test it before use.
  return {};
}
