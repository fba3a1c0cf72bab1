#pragma once
// Keeps the object it sits on (with its whole tree) alive through scene loads.
#include "engine/core/Component.h"

namespace Daruvex::Pattern {

class GlobalSceneObject : public engine::CopyableComponent<GlobalSceneObject> {
 public:
  void OnCreate() override;
};

}  // namespace Daruvex::Pattern
