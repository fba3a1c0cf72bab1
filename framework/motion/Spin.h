#pragma once
// Turns its object about an axis of its own at a fixed angular speed.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Daruvex::Movement {

class Spin : public engine::CopyableComponent<Spin> {
 public:
  engine::Vector3 axis{0.0f, 1.0f, 0.0f};  // in the object's own space
  float _speed = 10.0f;                     // degrees per second

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::Movement
