#pragma once
// Keeps an object turned toward the main camera: every frame it looks at the point the camera
// sees it from (the camera's position for a perspective camera), with the world's up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Daruvex::UI {

class Billboard : public engine::CopyableComponent<Billboard> {
 public:
  // The object to turn.
  engine::Ref<engine::Transform> trans;

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::UI
