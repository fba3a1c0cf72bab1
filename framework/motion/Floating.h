#pragma once
// Bobs its object along an axis around a base position or a base object, following the moving
// goal smoothly: the bob's period is 2 pi seconds of game time, `_speed` only sets how quickly
// the object follows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Daruvex::Movement {

class Floating : public engine::CopyableComponent<Floating> {
 public:
  engine::Vector3 _axis{0.0f, 0.0f, 0.0f};  // world-space bobbing axis, normalised when used
  float _floatRange = 0.0f;                  // amplitude in scene units
  float _speed = 1.0f;                       // fraction of the way to the goal per second
  // Centre of the bob without a base object: the object's position before its first frame
  // unless moved (the player moves it after a dodge).
  engine::Vector3 basePos{0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Transform> baseObj;  // when set, the bob is centred on it as it moves

  Floating() = default;
  Floating(const Floating& other);

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::Movement
