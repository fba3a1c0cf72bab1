#pragma once
// Keeps the listed start-up objects (canvas, flow controller, data manager, scene manager)
// alive across scene loads.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Global final : public engine::CopyableComponent<Global> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> globalObjects;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFirstFrame() override;
};
