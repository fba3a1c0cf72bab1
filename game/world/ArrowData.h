#pragma once
// One kind of overhead marker and the template its markers are made from (the template carries an
// `Arrow`).
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/GameEnums.h"

class ArrowData : public engine::Reflected {
 public:
  ArrowType arrowType = ArrowType::NONE;
  engine::Ref<engine::SceneObject> arrowTemplate;

  void VisitFields(engine::FieldVisitor& v) override;
};
