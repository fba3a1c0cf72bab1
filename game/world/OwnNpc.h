#pragma once
// The character a game behaviour-tree task acts for: the Npc on the tree's own object.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/world/Npc.h"
#include "game/world/OwnComponent.h"

// Looked up in a task's wake step; without one the task gets an empty handle, and the fault is
// logged (FindOwn).
inline engine::Ref<Npc> FindOwnNpc(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName) {
  return FindOwn<Npc>(task, taskName, "Npc");
}
