#pragma once
// The scene-object form of a shared variable; a static one is resolved from its name at load.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ai/SharedVariable.h"

namespace Daruvex::AI::BT {

class SharedSceneObject final : public SharedVariable<engine::Ref<engine::SceneObject>> {
 public:
  SharedSceneObject() = default;
  SharedSceneObject(Blackboard* blackboard, bool dynamic) : SharedVariable(blackboard, dynamic) {}
};

}  // namespace Daruvex::AI::BT
