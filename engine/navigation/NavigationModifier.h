#pragma once
// Sets the navigation area of the colliders on this object and under it, or leaves them out.
#include "engine/core/Component.h"

namespace engine {

class NavigationModifier final : public CopyableComponent<NavigationModifier> {
 public:
  int area = 0;
  bool ignoreFromBuild = false;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
