#pragma once
// A non-player character's designer-set behaviour data, read by its behaviour-tree tasks.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AIInfo : public engine::Reflected {
 public:
  std::vector<engine::Ref<engine::Transform>> readyToCovers;
  std::vector<engine::Ref<engine::Transform>> patrolPath;
  bool fixedWanderCenter = false;
  float shootTime = 0.0f;
  // 0: no limit.
  float maxShootDistance = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;
};
