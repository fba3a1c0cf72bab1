#include "framework/foundation/extend/BehaviourExtend.h"

#include "engine/core/Component.h"

namespace Daruvex::Extend {

bool BehaviourExtend::IsActive(const engine::Component* behavior) {
  return behavior != nullptr && behavior->Enabled() && behavior->GetSceneObject().ActiveInHierarchy();
}

}  // namespace Daruvex::Extend
