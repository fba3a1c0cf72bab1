#pragma once
// An elevator of bullet-proof glass. A bullet that meets the glass within a little of one of its
// holes flies on through; its hit reaction (BulletHitElevator) marks where the last bullet struck.
#include <vector>

#include "engine/core/Ref.h"
#include "game/world/Agent.h"

namespace engine {
class Transform;
}

class Elevator : public engine::CopyableComponent<Elevator, Agent> {
 public:
  engine::Ref<engine::Transform> firstShotHole;   // the hole already in the glass
  engine::Ref<engine::Transform> secondShotHole;  // the mark of the last strike
  std::vector<engine::Ref<engine::Transform>> holes;  // where bullets pass; the first hole from the start

  // Only lists the first hole: the elevator fires nothing, so it looks up no weapon.
  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
