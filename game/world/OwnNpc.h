#pragma once
// The character a game behaviour-tree task acts for: the Npc on the tree's own object.
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/ai/TaskImplBase.h"
#include "game/world/Npc.h"

// Looked up in a task's wake step. A tree on an object without an Npc is a data error: it is
// logged, naming the task and the object, and the task gets an empty handle (its steps then fail).
engine::Ref<Npc> FindOwnNpc(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName);
