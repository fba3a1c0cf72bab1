#pragma once
// One entry of the impact effects: the collider tag it is for and the effect's template.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class HitFXData : public engine::Reflected {
 public:
  std::string tag;
  engine::Ref<engine::SceneObject> hitFXTemplate;

  void VisitFields(engine::FieldVisitor& v) override;
};
